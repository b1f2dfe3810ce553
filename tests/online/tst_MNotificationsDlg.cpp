// Tests of the notification dialog and its clickable picture: what a click opens, the cursor, the Close button,
// and a picture of double resolution.
#include "TestMain.h"
#include "LookAt.h"
#include "NotificationFixtures.h"
#include "ScriptedBrowser.h"

#include "MClickableLabel.h"
#include "MNotificationsDlg.h"
#include "ui_MNotificationsDlg.h"

#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

namespace tst_MNotificationsDlg {

// Goes through encoded image data, as a downloaded picture would. loadFromData() leaves the pixmap
// null if the data cannot be decoded, and the size checks would then fail.
QPixmap Picture(const QSize& size)
{
    QPixmap pixmap;
    pixmap.loadFromData(NotificationPicture(size));
    return pixmap;
}

} // namespace tst_MNotificationsDlg

using namespace tst_MNotificationsDlg;

class TestMNotificationsDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void clicks_data();
    void clicks();
    void labelReportsEveryPress();
    void doubleResolutionAtNormalSize();
    void closeRejects();
    void lookAtIt();
};

// The label must show the picture alone, with no text left from the form. Checking the number of
// buttons as well as Close rules out any extra button.
void TestMNotificationsDlg::form()
{
    MNotificationsDlg dialog(Picture(QSize(240, 120)), QUrl());
    QCOMPARE(dialog.windowTitle(), QString("Veskor Software Notification"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.form()->imageLabel->text(), QString());
    QCOMPARE(dialog.form()->imageLabel->pixmap(Qt::ReturnByValue).size(), QSize(240, 120));
    QCOMPARE(dialog.form()->buttonBox->buttons().size(), 1);
    QVERIFY(dialog.form()->buttonBox->button(QDialogButtonBox::Close));
}

void TestMNotificationsDlg::clicks_data()
{
    QTest::addColumn<QUrl>("click");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << QUrl("https://www.veskor-software.example/graph-paper") << true;
    QTest::newRow("http") << QUrl("http://www.veskor-software.example/graph-paper") << true;
    QTest::newRow("none") << QUrl() << false;
    QTest::newRow("not valid") << QUrl("http://[::1") << false;
    QTest::newRow("a local file") << QUrl("file:///home/teacher/notes.txt") << false;
    QTest::newRow("a program's scheme") << QUrl("x-launcher://run?cmd=format") << false;
    QTest::newRow("a script") << QUrl("javascript:alert(1)") << false;
    QTest::newRow("mail") << QUrl("mailto:sales@veskor-software.example") << false;
}

void TestMNotificationsDlg::clicks()
{
    QFETCH(QUrl, click);
    QFETCH(bool, opens);
    // Stands ready before the first click, so that opened addresses are recorded in its list.
    ScriptedBrowser browser;
    MNotificationsDlg dialog(Picture(QSize(240, 120)), click);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MClickableLabel* label = dialog.form()->imageLabel;
    // The hand cursor has to follow the same rule as the click: a refused address must not look
    // clickable.
    QCOMPARE(label->cursor().shape(), opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Three clicks show that the picture stays active after the first one and that each click
    // opens the address again.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(label, Qt::LeftButton);
    // The parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    QCOMPARE(browser.Opened(), opens ? (QList<QUrl>{click, click, click}) : QList<QUrl>());
    // The dialog stays open.
    QVERIFY(dialog.isVisible());
}

// The label itself filters nothing: any button counts, and the signal comes with the press and not
// with the release. Which addresses may open is tested apart from this, in clicks().
void TestMNotificationsDlg::labelReportsEveryPress()
{
    MClickableLabel label;
    QSignalSpy clicked(&label, &MClickableLabel::clicked);
    label.show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(&label, button);
    QCOMPARE(clicked.count(), 3);
    // A release alone is no press.
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 3);
}

void TestMNotificationsDlg::doubleResolutionAtNormalSize()
{
    QPixmap doubled = Picture(QSize(480, 240));
    // A ratio of 2 makes 480 by 240 pixels count as 240 by 120 in layout units. It is set before
    // the dialog receives the pixmap, which carries the ratio with it.
    doubled.setDevicePixelRatio(2.0);
    MNotificationsDlg dialog(doubled, QUrl());
    QCOMPARE(dialog.form()->imageLabel->sizeHint(), QSize(240, 120));
}

void TestMNotificationsDlg::closeRejects()
{
    MNotificationsDlg dialog(Picture(QSize(240, 120)), QUrl("https://www.veskor-software.example/"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.form()->buttonBox->button(QDialogButtonBox::Close)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // Shown again so that Escape meets an open dialog. Both ways out must end in Rejected, so
    // callers need not tell them apart.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestMNotificationsDlg::lookAtIt()
{
    MNotificationsDlg dialog(Picture(QSize(300, 150)), QUrl("https://www.veskor-software.example/"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // An empty result from SaveLookAt() counts as failure. Nothing compares the picture itself; it
    // is saved for a person to look at.
    QVERIFY(!SaveLookAt(&dialog, "notification-dialog.png").isEmpty());
}

// Pixmaps and widgets need a GUI application, so this test cannot use the guiless main of the
// other two.
WS_TEST_MAIN(TestMNotificationsDlg)
#include "tst_MNotificationsDlg.moc"
