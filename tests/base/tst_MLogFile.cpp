// Tests of MLogFile: line format, levels, indentation, trimming, write failures and the toolkit message handler.
#include "TestMain.h"
#include "MLogFile.h"

#include <QtTest/QtTest>

// Writes through a log class into a temporary folder, reads the file back and compares it line by
// line. Every test runs between init, which makes a fresh folder, and cleanup, which unregisters
// the current log and deletes the folder. The tests of write failures register a second log
// through SetCurrent and look for the error report there. The message handler tests also swap the
// process-wide Qt handler and have to put the old one back before their final checks can end the
// function early.
class TestMLogFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineFormat();
    void levels_data();
    void levels();
    void newlinesAroundTextAreTrimmed();
    void indentation();
    void trimsToMaximumLines();
    void unwritableFolderIsReported();
    void unopenableFileIsReported();
    void messageHandler_data();
    void messageHandler();
    void toolkitMessagesAreRouted();

private:
    QString PathOf(const char* name) const { return m_dir->filePath(name); }
    static QByteArray Contents(const QString& path);
    static QStringList Lines(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

QByteArray TestMLogFile::Contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing log and an empty one look alike to
    // callers. A test that must tell them apart asks QFile::exists.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList TestMLogFile::Lines(const QString& path)
{
    QString text = QString::fromUtf8(Contents(path));
    // One final newline is dropped so that it does not become an empty last entry: "a\nb\n" gives
    // two lines. Splitting an empty text would still give one entry, hence the separate case.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split('\n');
}

void TestMLogFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestMLogFile::cleanup()
{
    // The tests register logs that are local variables, so the pointer is cleared here, also when
    // a failed check left the test early.
    MLogFile::SetCurrent(nullptr);
    m_dir.reset();
}

void TestMLogFile::lineFormat()
{
    MLogFile log(CString(PathOf("sub/dir/debug.log")), 1, 1);
    // The folders sub and dir do not exist yet; the log has to create them before it writes.
    QVERIFY(log.log(1, "loaded %s with %i sets", "a%s.qz-tb", 3));
    QStringList lines = Lines(PathOf("sub/dir/debug.log"));
    QCOMPARE(lines.size(), 1);
    // The outside text is an argument, so its "%s" is written as it stands.
    QRegularExpression form("^(\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d)  \\(I\\) loaded a%s\\.qz-tb with 3 sets$");
    QRegularExpressionMatch match = form.match(lines.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(0)));
    // The pattern accepts any digits, so parsing is what rejects a month 13.
    QVERIFY(QDateTime::fromString(match.captured(1), "MM/dd/yy hh:mm:ss").isValid());
}

void TestMLogFile::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("line");
    QTest::newRow("debug dropped") << 0 << QString();
    QTest::newRow("information") << 1 << "(I) text";
    QTest::newRow("warning") << 2 << "(W) text";
    QTest::newRow("error") << 3 << "(!) text";
    QTest::newRow("unknown level") << 5 << "    text";
    QTest::newRow("negative level dropped") << -1 << QString();
}

void TestMLogFile::levels()
{
    QFETCH(int, level);
    QFETCH(QString, line);
    MLogFile log(CString(PathOf("debug.log")), 1, 0);
    // A dropped level is no failure: add returns true, and the file is not even created.
    QVERIFY(log.add(level, "text", true));
    if (line.isEmpty())
        QVERIFY(!QFile::exists(PathOf("debug.log")));
    else
        QCOMPARE(Lines(PathOf("debug.log")), QStringList{line});
}

void TestMLogFile::newlinesAroundTextAreTrimmed()
{
    MLogFile log(CString(PathOf("debug.log")), 1, 0);
    QVERIFY(log.add(1, "\n\nfirst\nsecond\n\n", true));
    // Newlines at both ends go and one is put back; the inner one stays, and the second line gets
    // no mark.
    QCOMPARE(Contents(PathOf("debug.log")), QByteArray("(I) first\nsecond\n"));
}

void TestMLogFile::indentation()
{
    MLogFile log(CString(PathOf("debug.log")), 1, 0);
    MLogFile::SetCurrent(&log);
    log.m_linePrefix += "   ";
    log.m_linePrefix += "   ";
    log.log(2, "nested");
    QVERIFY(log.removeFromPrefix("   "));
    QCOMPARE(log.m_linePrefix, CString("   "));
    QVERIFY(log.removeFromPrefix(""));
    QCOMPARE(log.m_linePrefix, CString("   "));
    // The prefix does not end in "x", so the call returns false, keeps the prefix and logs a
    // warning. That warning is itself indented by the three blanks still in place.
    QVERIFY(!log.removeFromPrefix("x"));
    QCOMPARE(log.m_linePrefix, CString("   "));
    QVERIFY(log.removeFromPrefix("   "));
    QVERIFY(!log.removeFromPrefix("   "));
    QCOMPARE(log.m_linePrefix, CString(""));
    QCOMPARE(Lines(PathOf("debug.log")),
             (QStringList{"(W)       nested", "(W)    MLogFile::removeFromPrefix: Unable to find 'x' at end of '   '",
                          "(W) MLogFile::removeFromPrefix: Unable to find '   ' at end of ''"}));
}

void TestMLogFile::trimsToMaximumLines()
{
    QString path = PathOf("debug.log");
    {
        // Leaving the inner block closes the file, so the lines are on disk before the log opens
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 9999; ++i)
            file.write(QByteArray::number(i) + "\n");
    }
    MLogFile log(CString(path), 1, 0);
    QCOMPARE(log.GetMaximumLines(), 10000);

    QVERIFY(log.log(1, "line %i", 10000));
    QStringList lines = Lines(path);
    QCOMPARE(lines.size(), 10000);
    QCOMPARE(lines.first(), QString("1"));

    QVERIFY(log.log(1, "line %i", 10001));
    lines = Lines(path);
    // 10001 lines are one too many: "1" goes, 10000 stay, and two marker lines on top make 10002.
    QCOMPARE(lines.size(), 10002);
    QCOMPARE(lines.at(0), QString("...Beginning has been removed..."));
    QCOMPARE(lines.at(1), QString(32, '-'));
    QCOMPARE(lines.at(2), QString("2"));
    QCOMPARE(lines.last(), QString("(I) line 10001"));

    // The old marker counts as lines: it goes, with the oldest line, under a fresh marker.
    QVERIFY(log.log(1, "line %i", 10002));
    lines = Lines(path);
    // 10002 lines plus the new one are 10003, so three go: the two marker lines and "2". With a
    // fresh marker the total is 10002 again.
    QCOMPARE(lines.size(), 10002);
    QCOMPARE(lines.at(0), QString("...Beginning has been removed..."));
    QCOMPARE(lines.at(1), QString(32, '-'));
    QCOMPARE(lines.at(2), QString("3"));
    QCOMPARE(lines.at(10000), QString("(I) line 10001"));
    QCOMPARE(lines.last(), QString("(I) line 10002"));
    QCOMPARE(lines.count("...Beginning has been removed..."), 1);
}

void TestMLogFile::unwritableFolderIsReported()
{
    MLogFile application(CString(PathOf("app.log")), 1, 0);
    MLogFile::SetCurrent(&application);
    {
        // A plain file stands where a folder is needed, so creating the path must fail.
        QFile blocker(PathOf("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    MLogFile broken(CString(PathOf("plain/sub/debug.log")), 1, 0);
    QVERIFY(!broken.log(1, "lost"));
    QCOMPARE(Lines(PathOf("app.log")), QStringList{"(!) Failed to create path: " + PathOf("plain/sub")});

    // Without reporting, nothing is added anywhere.
    QVERIFY(!broken.add(1, "lost", false));
    QCOMPARE(Lines(PathOf("app.log")).size(), 1);
}

void TestMLogFile::unopenableFileIsReported()
{
    MLogFile application(CString(PathOf("app.log")), 1, 0);
    MLogFile::SetCurrent(&application);
    // The parent folder exists, so the path is fine and the failure comes only when a folder is
    // opened as a file.
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    MLogFile broken(CString(PathOf("folder")), 1, 0);
    QVERIFY(!broken.log(2, "lost %s", "entry"));
    QStringList lines = Lines(PathOf("app.log"));
    QCOMPARE(lines.size(), 2);
    // The system's own error text follows the colon and varies, so only the start and the end are
    // checked.
    QVERIFY2(lines.at(0).startsWith("(!) MLogFile::add: Error opening file (" + PathOf("folder") + ": "),
             qPrintable(lines.at(0)));
    // The recorded line carries its own newline.
    QVERIFY(lines.at(0).endsWith(") to record '(W) lost entry"));
    QCOMPARE(lines.at(1), QString("'"));
}

void TestMLogFile::messageHandler_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");
    QTest::newRow("toolkit warning") << int(QtWarningMsg) << QByteArray("src/widgets/kernel/qwidget") << 120
                                     << "boom" << "(W) boom    (qwidget:120)";
    QTest::newRow("toolkit debug without context") << int(QtDebugMsg) << QByteArray() << 0 << "qt says"
                                                   << "(I) qt says";
    QTest::newRow("toolkit debug, capital") << int(QtDebugMsg) << QByteArray() << 0 << "QWidget says"
                                            << "(I) QWidget says";
    QTest::newRow("own debug dropped") << int(QtDebugMsg) << QByteArray() << 0 << "mine" << QString();
    QTest::newRow("own debug with file dropped") << int(QtDebugMsg) << QByteArray("app/main.cpp") << 4
                                                 << "quiet" << QString();
    QTest::newRow("toolkit debug by file") << int(QtDebugMsg) << QByteArray("/x/qfile.cpp") << 5 << "d"
                                           << "(I) d    (qfile.cpp:5)";
    QTest::newRow("info, file only") << int(QtInfoMsg) << QByteArray("app/main.cpp") << 0 << "hello"
                                     << "(I) hello    (main.cpp)";
    QTest::newRow("critical, line only") << int(QtCriticalMsg) << QByteArray() << 7 << "bad"
                                         << "(!) bad    (line 7)";
    // The message must not serve as a format string, or "%s" would read an argument that is not
    // there.
    QTest::newRow("percent signs kept") << int(QtWarningMsg) << QByteArray() << 0 << "100%s %n"
                                        << "(W) 100%s %n";
}

void TestMLogFile::messageHandler()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(QString, written);
    MLogFile log(CString(PathOf("debug.log")), 1, 0);
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    InstallLogMessageHandler(&log);
    // The log stays the target, but the previous handler is active again, so only the direct call
    // below reaches the log.
    qInstallMessageHandler(previous);

    QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line, nullptr, "default");
    LogMessageHandler(QtMsgType(type), context, message);
    InstallLogMessageHandler(nullptr);
    qInstallMessageHandler(previous);
    QCOMPARE(Lines(PathOf("debug.log")), written.isEmpty() ? QStringList() : QStringList{written});
}

void TestMLogFile::toolkitMessagesAreRouted()
{
    MLogFile log(CString(PathOf("debug.log")), 1, 0);
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    InstallLogMessageHandler(&log);
    qWarning("routed %d", 5);
    qDebug("dropped");
    // Undone before the checks, because a failing check returns at once and would leave the
    // handler with a destroyed log.
    InstallLogMessageHandler(nullptr);
    qInstallMessageHandler(previous);
    QStringList lines = Lines(PathOf("debug.log"));
    QCOMPARE(lines.size(), 1);
    // Qt may record file and line with the message, depending on the build, so the end is left
    // open.
    QVERIFY2(lines.at(0).startsWith("(W) routed 5"), qPrintable(lines.at(0)));
}

WS_TEST_GUILESS_MAIN(TestMLogFile)
#include "tst_MLogFile.moc"
