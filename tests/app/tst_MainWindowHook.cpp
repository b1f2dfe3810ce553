// Tests of the main window the globals hand the lower layers as the parent of their dialogs.
#include "TestMain.h"
#include "MApplicationGlobals.h"
#include "MainWindowHook.h"

#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

class TestMainWindowHook : public QObject
{
    Q_OBJECT

private slots:
    void followsTheGlobals();
};

void TestMainWindowHook::followsTheGlobals()
{
    // None before the window exists, the window while it lives, none again once it is gone.
    QVERIFY(!MainWindowForDialogs());
    auto* window = new QWidget;
    theApp.m_mainWindow = window;
    QCOMPARE(MainWindowForDialogs(), window);
    delete window;
    QVERIFY(!MainWindowForDialogs());
}

WS_TEST_MAIN(TestMainWindowHook)
#include "tst_MainWindowHook.moc"
