// Tests of the two notices: their forms, and the preference each turns off when accepted.
#include "TestMain.h"
#include "MJustAHeadingDlg.h"
#include "MPreferences.h"
#include "MReadOnlyGeneratorWarningDlg.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

namespace NoticesTest {

// Runs two notice dialogs through one set of checks: how the form looks, and what closing it does
// to a preference. A test row carries only a class name, which NoticeOf turns into a way to make
// the dialog, the preference it governs and the settings key it writes. Before each case the
// settings group is removed and both preferences are set to 1, so a 0 or a stored key can come
// only from the dialog under test.
struct Notice
{
    // Makes a dialog without a parent; the caller owns it.
    std::function<QDialog*()> make;
    // A pointer to the member rather than its value, so the preference is read after the dialog
    // has acted.
    int32_t MPreferences::*preference;
    QString key;
};

// Any name but the first gives the read-only notice. A mistyped name shows up in forms(), which
// compares the object name.
Notice NoticeOf(const QString& name)
{
    if (name == "MJustAHeadingDlg")
        return {[] { return new MJustAHeadingDlg; }, &MPreferences::m_warnOnHeadingClick, "Defaults/WarnOnHeadingClick"};
    return {[] { return new MReadOnlyGeneratorWarningDlg; }, &MPreferences::m_showReadOnlyNotice,
            "Defaults/ShowReadOnlyNotice"};
}

QCheckBox* Box(QDialog* dialog)
{
    return dialog->findChild<QCheckBox*>("dontShowAgain");
}

// Clicks the real button instead of calling accept(), so the connection from the button to the
// dialog is tested too.
void PressOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void forms_data();
    void forms();
    void accepting_data();
    void accepting();
};

void TestNotices::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings made without arguments finds its store by these two names, so they must be set
    // before init first uses one.
    QCoreApplication::setOrganizationName("Notices Test");
    QCoreApplication::setApplicationName("tst_Notices");
}

void TestNotices::init()
{
    // Removes the whole group, and with it both notices' keys.
    QSettings().remove("Defaults");
    MPreferences::Current()->m_warnOnHeadingClick = 1;
    MPreferences::Current()->m_showReadOnlyNotice = 1;
}

void TestNotices::forms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("heading") << "MJustAHeadingDlg" << "Not a Topic" << QSize(400, 118)
                             << QStringList{"What you selected is just a heading.  Please select a topic below this "
                                            "heading to generate questions."};
    QTest::newRow("read-only") << "MReadOnlyGeneratorWarningDlg" << "Read-Only Questions" << QSize(434, 229)
                               << QStringList{"Some questions in this assignment are from a different program, or a "
                                              "newer version of this program.  You will be able to move, delete, and "
                                              "toggle them between free response and multiple choice, but you will "
                                              "not be able to regenerate them.",
                                              "This is indicated by text like [Ruv1] in front of the question set's "
                                              "description."};
}

void TestNotices::forms()
{
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    std::unique_ptr<QDialog> dialog(NoticeOf(name).make());
    QCOMPARE(dialog->objectName(), name);
    QTEST(dialog->windowTitle(), "title");
    QTEST(dialog->size(), "size");
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog->findChild<QLabel*>("label")->text(), texts.value(0));
    // Only the read-only notice has a second label.
    if (texts.size() > 1)
        QCOMPARE(dialog->findChild<QLabel*>("label_2")->text(), texts.value(1));
    QVERIFY(dialog->findChild<QLabel*>("label")->wordWrap());
    QCOMPARE(Box(dialog.get())->text(), QString("Don't show this again"));
    // Ticked from the start, so a plain OK already turns the notice off.
    QVERIFY(Box(dialog.get())->isChecked());
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    // With OK as the only button, closing the window is the one way out that does not accept.
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
}

void TestNotices::accepting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("action");  // 0 OK ticked, 1 OK unticked, 2 closed
    QTest::addColumn<int>("wantPreference");
    QTest::addColumn<bool>("wantWritten");
    for (const char* name : {"MJustAHeadingDlg", "MReadOnlyGeneratorWarningDlg"}) {
        QTest::addRow("%s, OK with the box ticked", name) << name << 0 << 0 << true;
        QTest::addRow("%s, OK with the box unticked", name) << name << 1 << 1 << false;
        QTest::addRow("%s, closed", name) << name << 2 << 1 << false;
    }
}

void TestNotices::accepting()
{
    QFETCH(QString, name);
    QFETCH(int, action);
    const Notice notice = NoticeOf(name);
    std::unique_ptr<QDialog> dialog(notice.make());
    // Shown first, because a dialog that was never shown would pass the visibility check below
    // without having closed.
    dialog->show();
    if (action == 1)
        Box(dialog.get())->setChecked(false);
    if (action == 2)
        dialog->close();
    else
        PressOk(dialog.get());
    QVERIFY(!dialog->isVisible());
    QTEST(int(MPreferences::Current()->*notice.preference), "wantPreference");
    QSettings settings;
    // Unticked and closed dialogs must leave the key out altogether, not store a 1.
    QTEST(settings.contains(notice.key), "wantWritten");
    if (settings.contains(notice.key))
        QCOMPARE(settings.value(notice.key).toInt(), 0);
}

} // namespace NoticesTest

WS_TEST_MAIN(NoticesTest::TestNotices)
#include "tst_Notices.moc"
