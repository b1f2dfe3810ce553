// Tests of opening web pages through an opener program: its exit status, its one argument, its time.
#include "TestMain.h"
#include "MBrowser.h"
#include "ScriptedPrompts.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace BrowserTest {

const QUrl& Page()
{
    // Characters a shell would act on reach the opener as text.
    static const QUrl url(QStringLiteral("https://help.example/a b;c/index.html?q=$(touch x)&r=`id`#/home"));
    return url;
}

class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openerEnds_data();
    void openerEnds();
    void openerThatTakesItsTimeDoesNotHoldTheWindow();
    void desktopInstanceReadsTheExitStatus();

private:
    // An executable shell script in the temporary folder that writes its arguments to args-<name> first.
    QString Opener(const QString& name, const QString& then);
    QStringList ArgumentsSeen(const QString& name) const;
    static bool OpenersRunning() { return !qApp->findChildren<QProcess*>().isEmpty(); }

    QTemporaryDir m_dir;
};

void TestBrowser::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestBrowser::Opener(const QString& name, const QString& then)
{
    const QString path = m_dir.filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n%2\n")
                     .arg(m_dir.filePath("args-" + name), then)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList TestBrowser::ArgumentsSeen(const QString& name) const
{
    QFile file(m_dir.filePath("args-" + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestBrowser::openerEnds_data()
{
    QTest::addColumn<QString>("then"); // the script's last line; empty for a program of the system
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("warned");
    QTest::newRow("shows the page") << "exit 0" << "" << false;
    QTest::newRow("exits 1") << "exit 1" << "" << true;
    QTest::newRow("finds no method") << "echo 'no method available' >&2; exit 3" << "" << true;
    QTest::newRow("is killed") << "kill -9 $$" << "" << true;
    QTest::newRow("the system's false") << "" << "/bin/false" << true;
    QTest::newRow("no such program") << "" << "/no/such/opener" << true;
}

// The failure of an opener that ran is told when it ends, once, with the warning that names the address.
void TestBrowser::openerEnds()
{
    QFETCH(QString, then);
    QFETCH(QString, program);
    QFETCH(bool, warned);
    const QString name = QString(QTest::currentDataTag()).replace(' ', '-');
    if (program.isEmpty())
        program = Opener(name, then);
    QVERIFY(!program.isEmpty());
    if (program.startsWith("/bin/") && !QFile::exists(program))
        QSKIP("the system has no such program");
    MProcessBrowser opener(program);
    MBrowser* previous = MBrowser::Current();
    MBrowser::SetCurrent(&opener);
    ScriptedPrompts prompts;
    if (warned)
        prompts.AnswerButton(QMessageBox::Ok);
    const bool started = OpenInBrowser(Page(), nullptr);
    MBrowser::SetCurrent(previous);
    QCOMPARE(started, QFile::exists(program));
    QTRY_VERIFY(!OpenersRunning());
    QTest::qWait(20);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(prompts.Seen().first().kind, QString("warning"));
        QCOMPARE(prompts.Seen().first().title, QString("Browser Not Started"));
        QVERIFY(prompts.Seen().first().text.contains(Page().toString()));
    }
    if (!then.isEmpty())
        QCOMPARE(ArgumentsSeen(name), (QStringList{"1", Page().toString(QUrl::FullyEncoded)}));
}

// The window goes on while the opener runs; its failure is told when it ends, to a window that may be gone.
void TestBrowser::openerThatTakesItsTimeDoesNotHoldTheWindow()
{
    MProcessBrowser opener(Opener("slow", "sleep 1; exit 4"));
    MBrowser* previous = MBrowser::Current();
    MBrowser::SetCurrent(&opener);
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    auto* window = new QWidget;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(OpenInBrowser(Page(), window));
    MBrowser::SetCurrent(previous);
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString("%1 ms").arg(clock.elapsed())));
    QVERIFY(OpenersRunning());
    QCOMPARE(prompts.Seen().size(), 0);
    delete window;
    QTRY_COMPARE_WITH_TIMEOUT(prompts.Seen().size(), 1, 10000);
    QVERIFY(clock.elapsed() >= 900);
    QVERIFY(prompts.Seen().first().text.contains(Page().toString()));
    QTRY_VERIFY(!OpenersRunning());
}

// On this desktop the toolkit's instance runs xdg-open and hears its exit status.
void TestBrowser::desktopInstanceReadsTheExitStatus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QVERIFY(!Opener("xdg-open", "exit 3").isEmpty());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_dir.path().toUtf8() + ':' + path);
    MDesktopBrowser desktop;
    MBrowser* previous = MBrowser::Current();
    MBrowser::SetCurrent(&desktop);
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    const bool started = OpenInBrowser(Page(), nullptr);
    MBrowser::SetCurrent(previous);
    qputenv("PATH", path);
    QVERIFY(started);
    QTRY_COMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().title, QString("Browser Not Started"));
    QCOMPARE(ArgumentsSeen("xdg-open"), (QStringList{"1", Page().toString(QUrl::FullyEncoded)}));
    QTRY_VERIFY(!OpenersRunning());
#else
    QSKIP("xdg-open is the opener of the free desktops");
#endif
}

} // namespace BrowserTest

WS_TEST_MAIN(BrowserTest::TestBrowser)
#include "tst_Browser.moc"
