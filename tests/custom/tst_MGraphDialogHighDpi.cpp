// Tests of the graphing utility at device pixel ratios 2 and 3: the size picture and the panel's look.
#include "TestMain.h"
#include "LookAt.h"
#include "app/ShellFixtures.h"

#include "MGraphDialog.h"

#include "ui_MGraphDialog.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace MGraphDialogHighDpiTest {

class TestMGraphDialogHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizePicture();
};

void TestMGraphDialogHighDpi::initTestCase()
{
    StartShellGlobals();
    // Makes QIcon hand out pixmaps in device pixels at ratios above 1. It is set before a dialog
    // is built, and if the ratio check below fails, QtTest skips the test functions.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Run with QT_SCALE_FACTOR=2 or 3.
    QVERIFY(qApp->devicePixelRatio() == 2.0 || qApp->devicePixelRatio() == 3.0);
}

void TestMGraphDialogHighDpi::sizePicture()
{
    MGraphDialog d;
    QLabel* label = d.form()->sizeLabel;
    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
    // Only ratio 2 has a picture: 30 device pixels divided by 2 give the label's 15. At ratio 3
    // the label must hold no pixmap.
    if (qApp->devicePixelRatio() == 2.0) {
        QCOMPARE(label->size(), QSize(15, 15));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(15, 15));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Read after the window is exposed, because a layout has its final geometry only once it
        // has been activated.
        const QRect panel = d.form()->verticalLayout_2->geometry();
        QVERIFY(!SaveLookAt(d.centralWidget()->grab(panel).toImage(), "graph-panel-ratio-2.png").isEmpty());
    } else {
        QVERIFY(picture.isNull());
    }
}

} // namespace MGraphDialogHighDpiTest

WS_TEST_MAIN(MGraphDialogHighDpiTest::TestMGraphDialogHighDpi)
#include "tst_MGraphDialogHighDpi.moc"
