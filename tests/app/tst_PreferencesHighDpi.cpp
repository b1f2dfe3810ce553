// Tests of the preference pages' pictures and the about-box logo at device pixel ratio 2.
#include "TestMain.h"
#include "LookAt.h"
#include "MAboutBox.h"
#include "MPreferencePageFunctions.h"
#include "MPreferencePageLayout.h"
#include "MScalingPixmapWidget.h"
#include "ShellFixtures.h"

#include "ui_MAboutBox.h"
#include "ui_MPreferencePageFunctions.h"
#include "ui_MPreferencePageLayout.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

class TestPreferencesHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void doubleResolutionIcons();
    void doubleResolutionLogo();
};

void TestPreferencesHighDpi::initTestCase()
{
    StartShellGlobals();
    // As the main window does, so icons are drawn from their high-resolution pixmaps.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Run with QT_SCALE_FACTOR=2.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestPreferencesHighDpi::doubleResolutionIcons()
{
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageLayout layout(&prefs);
    QCOMPARE(layout.devicePixelRatio(), 2);
    QCOMPARE(layout.form()->spacious->icon().availableSizes(), QList<QSize>{ QSize(200, 260) });
    QCOMPARE(layout.form()->tight->icon().availableSizes(), QList<QSize>{ QSize(200, 260) });
    MPreferencePageFunctions notation(&prefs);
    const struct
    {
        QRadioButton* button;
        QSize size;
    } buttons[] = {
        { notation.form()->floor, QSize(40, 56) },        { notation.form()->bracket, QSize(36, 56) },
        { notation.form()->hollow, QSize(36, 56) },       { notation.form()->combSubscript, QSize(46, 40) },
        { notation.form()->combFunction, QSize(86, 40) }, { notation.form()->vectBold, QSize(120, 36) },
        { notation.form()->vectArrow, QSize(120, 36) },
    };
    for (const auto& b : buttons) {
        QCOMPARE(b.button->icon().availableSizes(), QList<QSize>{ b.size });
        QCOMPARE(b.button->icon().pixmap(b.button->iconSize()).devicePixelRatio(), 2.0);
    }
    notation.show();
    QVERIFY(!SaveLookAt(&notation, "notation-2x.png").isEmpty());
}

void TestPreferencesHighDpi::doubleResolutionLogo()
{
    MAboutBox box;
    const QPixmap logo = box.form()->banner->pixmap();
    QCOMPARE(logo.devicePixelRatio(), 2.0);
    QCOMPARE(logo.size(), QSize(1298, 220));
    QCOMPARE(box.form()->banner->sizeHint(), QSize(649, 110));
    box.show();
    QVERIFY(!SaveLookAt(&box, "about-box-2x.png").isEmpty());
}

WS_TEST_MAIN(TestPreferencesHighDpi)
#include "tst_PreferencesHighDpi.moc"
