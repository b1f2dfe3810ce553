// Tests of the update-available dialog: its texts, "Update Now", the Details link, and the box that stops the
// automatic check whichever button closes the dialog.
#include "TestMain.h"
#include "LookAt.h"
#include "OnlineFixtures.h"
#include "ScriptedBrowser.h"
#include "ScriptedPrompts.h"

#include "MOnlineServicesSupply.h"
#include "MWinUpdateAvailableDlg.h"
#include "ui_MWinUpdateAvailableDlg.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

// The texts and the Details link are tested on a dialog built directly, reached through form().
// The effect of the box is tested through MOnlineServicesSupply::RunUpdateAvailableDialog(),
// because there the return value and the stored preference count, and a scripted answer plays the
// user while that call is running.
class TestMWinUpdateAvailableDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void texts_data();
    void texts();
    void stopAutomaticChecks_data();
    void stopAutomaticChecks();
    void detailsOpenTheUpdatePage();
    void lookAtIt();
};

void TestMWinUpdateAvailableDlg::initTestCase()
{
    StartShellGlobals();
}

void TestMWinUpdateAvailableDlg::init()
{
    // stopAutomaticChecks() changes the automatic-check preference, so each test and each data row
    // starts from the defaults again.
    MPreferences::Current()->SetDefaults();
}

void TestMWinUpdateAvailableDlg::texts_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("runningText");
    QTest::newRow("2.05 and 2.10") << "2.05" << "2.10" << "You are using version 2.05.";
    QTest::newRow("3.0 printed with two parts") << "3.0" << "3.01" << "You are using version 3.00.";
    QTest::newRow("four parts") << "2.16.20.3" << "2.17" << "You are using version 2.16.20.03.";
}

void TestMWinUpdateAvailableDlg::texts()
{
    QFETCH(QString, running);
    QFETCH(QString, newest);
    QFETCH(QString, runningText);
    // In place before the dialog is built, since no call hands the running version to the dialog.
    // Only the new version is passed in.
    RunningVersion version(running);
    MWinUpdateAvailableDlg dialog;
    dialog.setNewVersion(newest);
    QCOMPARE(dialog.windowTitle(), QString("Update Available"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.form()->newVersion->text(), QString("Version %1 is now available.").arg(newest));
    QCOMPARE(dialog.form()->currentVersion->text(), runningText);
    QCOMPARE(dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->text(), QString("Update Now"));
    QVERIFY(dialog.form()->buttonBox->button(QDialogButtonBox::Cancel));
    QCOMPARE(dialog.form()->stopAutoChecks->text(), QString("Stop automatically checking for updates"));
    QVERIFY(!dialog.form()->stopAutoChecks->isChecked());
}

void TestMWinUpdateAvailableDlg::stopAutomaticChecks_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("checkingBefore");
    QTest::addColumn<bool>("accepted");
    // Follows from the box alone: 0 when ticked and 1 when not, whatever the button and whatever
    // the value before.
    QTest::addColumn<int>("checkingAfter");

    QTest::newRow("ticked, Update Now") << true << "ok" << 1 << true << 0;
    QTest::newRow("ticked, Cancel") << true << "cancel" << 1 << false << 0;
    // Escape rejects the dialog like Cancel, and the tick still counts.
    QTest::newRow("ticked, Escape") << true << "escape" << 1 << false << 0;
    QTest::newRow("unticked, Update Now") << false << "ok" << 1 << true << 1;
    QTest::newRow("unticked, Cancel") << false << "cancel" << 1 << false << 1;
    QTest::newRow("unticked turns checks on again") << false << "cancel" << 0 << false << 1;
}

void TestMWinUpdateAvailableDlg::stopAutomaticChecks()
{
    QFETCH(bool, tick);
    QFETCH(QString, close);
    QFETCH(int, checkingBefore);
    QFETCH(bool, accepted);
    QFETCH(int, checkingAfter);
    MPreferences::Current()->m_autoCheckForUpdates = checkingBefore;
    ScriptedPrompts prompts;
    QString shownVersion;
    // Runs inside RunUpdateAvailableDialog() below, while the dialog exists. What is checked
    // later, such as the label text, has to be copied out here.
    prompts.AnswerDialog([&](QDialog* dialog) {
        auto* offer = qobject_cast<MWinUpdateAvailableDlg*>(dialog);
        // Another dialog is turned away and leaves shownVersion empty, so the comparison of the
        // version text fails.
        if (!offer)
            return int(QDialog::Rejected);
        shownVersion = offer->form()->newVersion->text();
        offer->show();
        if (tick)
            QTest::mouseClick(offer->form()->stopAutoChecks, Qt::LeftButton);
        if (close == "ok")
            offer->form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        else if (close == "cancel")
            offer->form()->buttonBox->button(QDialogButtonBox::Cancel)->click();
        else
            QTest::keyClick(offer, Qt::Key_Escape);
        // The click or key has already closed the dialog at this point, so its own result is
        // passed on: Accepted for "ok", Rejected for the other two.
        return offer->result();
    });
    MOnlineServicesSupply services;
    QCOMPARE(services.RunUpdateAvailableDialog(nullptr, "2.50"), accepted);
    QCOMPARE(shownVersion, QString("Version 2.50 is now available."));
    QCOMPARE(MPreferences::Current()->m_autoCheckForUpdates, checkingAfter);
}

void TestMWinUpdateAvailableDlg::detailsOpenTheUpdatePage()
{
    ScriptedBrowser browser;
    MWinUpdateAvailableDlg dialog;
    // The label's signal is emitted directly, which avoids having to hit the link text with the
    // mouse.
    emit dialog.form()->details->linkActivated("1");
    QCOMPARE(browser.Opened(), QList<QUrl>{QUrl(ProgramInfo::Current()->m_updatePage)});
    // Without a browser, a warning over the dialog names the page.
    ScriptedPrompts prompts;
    // The answer is queued before the link is activated, because the warning appears during that
    // signal and needs its button then.
    prompts.AnswerButton(QMessageBox::Ok);
    browser.RefuseAll();
    emit dialog.form()->details->linkActivated("1");
    QCOMPARE(prompts.Seen().size(), 1);
    QVERIFY(prompts.Seen().first().text.contains(ProgramInfo::Current()->m_updatePage));
}

void TestMWinUpdateAvailableDlg::lookAtIt()
{
    RunningVersion version("2.49");
    MWinUpdateAvailableDlg dialog;
    dialog.setNewVersion("2.50");
    dialog.show();
    // The picture is taken only once the window is really on screen, so that it shows a laid-out
    // dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!SaveLookAt(&dialog, "update-available.png").isEmpty());
}

WS_TEST_MAIN(TestMWinUpdateAvailableDlg)
#include "tst_MWinUpdateAvailableDlg.moc"
