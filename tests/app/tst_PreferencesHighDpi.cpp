// Tests of the preference pages' pictures and the about-box logo at device pixel ratio 2, and at 3, where
// the normal pictures are used.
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

// Compares the pictures carried by the preference pages' radio buttons and by the about box's
// banner with the sizes expected at the running device pixel ratio. initTestCase has to run first,
// as it starts the shell globals and sets the pixmap attribute that the widgets are then built
// under. Both tests turn the ratio into a factor for the expected pixel sizes, and end by saving a
// picture of what they showed.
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
    // Run with QT_SCALE_FACTOR=2 or 3.
    QVERIFY(qApp->devicePixelRatio() == 2.0 || qApp->devicePixelRatio() == 3.0);
}

void TestPreferencesHighDpi::doubleResolutionIcons()
{
    // Ratio 3 falls to 1, so the layout pictures must be 200 by 260 pixels at ratio 2 but 100 by
    // 130 at ratio 3.
    const int scale = qApp->devicePixelRatio() == 2.0 ? 2 : 1;
    // A local copy, declared before the pages that are given its address so that it outlives them.
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageLayout layout(&prefs);
    QCOMPARE(layout.form()->spacious->icon().availableSizes(), QList<QSize>{ QSize(100, 130) * scale });
    QCOMPARE(layout.form()->tight->icon().availableSizes(), QList<QSize>{ QSize(100, 130) * scale });
    MPreferencePageFunctions notation(&prefs);
    const struct
    {
        QRadioButton* button;
        QSize size;
    } buttons[] = {
        { notation.form()->floor, QSize(20, 28) },        { notation.form()->bracket, QSize(18, 28) },
        { notation.form()->hollow, QSize(18, 28) },       { notation.form()->combSubscript, QSize(23, 20) },
        { notation.form()->combFunction, QSize(43, 20) }, { notation.form()->vectBold, QSize(60, 18) },
        { notation.form()->vectArrow, QSize(60, 18) },
    };
    for (const auto& b : buttons) {
        QCOMPARE(b.button->icon().availableSizes(), QList<QSize>{ b.size * scale });
        if (scale == 2)
            QCOMPARE(b.button->icon().pixmap(b.button->iconSize()).devicePixelRatio(), 2.0);
    }
    notation.show();
    QVERIFY(!SaveLookAt(&notation, QString("notation-%1x.png").arg(qApp->devicePixelRatio())).isEmpty());
}

void TestPreferencesHighDpi::doubleResolutionLogo()
{
    const int scale = qApp->devicePixelRatio() == 2.0 ? 2 : 1;
    MAboutBox box;
    const QPixmap logo = box.form()->banner->pixmap();
    QCOMPARE(logo.devicePixelRatio(), double(scale));
    QCOMPARE(logo.size(), QSize(649, 110) * scale);
    // The hint is in logical pixels: 1298 by 220 divided by ratio 2 gives the same 649 by 110 as
    // the normal picture at ratio 1.
    QCOMPARE(box.form()->banner->sizeHint(), QSize(649, 110));
    box.show();
    QVERIFY(!SaveLookAt(&box, QString("about-box-%1x.png").arg(qApp->devicePixelRatio())).isEmpty());
}

WS_TEST_MAIN(TestPreferencesHighDpi)
#include "tst_PreferencesHighDpi.moc"
