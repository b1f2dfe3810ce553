// Tests of the platform interfaces: the toolkit's printer description and clock, and the scripted stand-ins.
#include "TestMain.h"
#include "MClock.h"
#include "MFileDialogs.h"
#include "MPrinterDescriber.h"
#include "MPrompts.h"
#include "MSystemFacts.h"
#include "ScriptedClock.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedPrinterDescriber.h"
#include "ScriptedPrompts.h"
#include "ScriptedSystemFacts.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreTheToolkits();
    void scriptedInstancesInstallAndRestore();
    void promptsAnswerInOrderAndRecord();
    void promptsCountWhatTheScriptMissed();
    void dialogDriverFillsAndEnds();
    void inputBoxes();
    void scriptedClockSteps();
    void systemClockMovesForward();
    void qtDescriberReadsAPrinter();
    void scriptedDescriberDescribesChosenDevices();
    void fileDialogsGivePreparedPaths();
    void systemFacts();
    void toolkitBoxKeepsHyphenatedWordsWhole();
};

void TestPlatform::defaultsAreTheToolkits()
{
    QVERIFY(dynamic_cast<MQtPrompts*>(MPrompts::Current()));
    QVERIFY(dynamic_cast<MSystemClock*>(MClock::Current()));
    QVERIFY(dynamic_cast<MQtPrinterDescriber*>(MPrinterDescriber::Current()));
    QVERIFY(dynamic_cast<MQtFileDialogs*>(MFileDialogs::Current()));
}

void TestPlatform::scriptedInstancesInstallAndRestore()
{
    // The pointer is kept so that the last check can ask for the very same instance, not merely
    // one of the same class.
    MPrompts* toolkit = MPrompts::Current();
    {
        ScriptedPrompts outer;
        QCOMPARE(MPrompts::Current(), &outer);
        {
            ScriptedPrompts inner;
            QCOMPARE(MPrompts::Current(), &inner);
        }
        QCOMPARE(MPrompts::Current(), &outer);
        ScriptedClock clock(QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
        ScriptedPrinterDescriber printers;
        ScriptedFileDialogs files;
        QCOMPARE(MClock::Current(), &clock);
        QCOMPARE(MPrinterDescriber::Current(), &printers);
        QCOMPARE(MFileDialogs::Current(), &files);
    }
    QCOMPARE(MPrompts::Current(), toolkit);
    QVERIFY(dynamic_cast<MSystemClock*>(MClock::Current()));
    QVERIFY(dynamic_cast<MQtPrinterDescriber*>(MPrinterDescriber::Current()));
    QVERIFY(dynamic_cast<MQtFileDialogs*>(MFileDialogs::Current()));
}

// Answers are used up first in, first out, one for each prompt, and the records follow the order
// of the calls. Pending counts answers left over and Unanswered counts prompts that found none; a
// finished script leaves both at zero.
void TestPlatform::promptsAnswerInOrderAndRecord()
{
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    prompts.AnswerButton(QMessageBox::No);
    prompts.AnswerButton(QMessageBox::Retry);
    prompts.AnswerButton(QMessageBox::Yes);
    MPrompts* p = MPrompts::Current();
    QCOMPARE(p->Information(nullptr, "Info", "one"), QMessageBox::Ok);
    // The percent signs must come back unchanged in the record, which shows that the text is not
    // treated as a format string.
    QCOMPARE(p->Question(nullptr, "Ask", "two %s %n"), QMessageBox::No);
    QCOMPARE(p->Warning(nullptr, "Warn", "three", QMessageBox::Retry | QMessageBox::Cancel), QMessageBox::Retry);
    QCOMPARE(p->Critical(nullptr, "Bad", "four"), QMessageBox::Yes);
    QCOMPARE(prompts.Pending(), 0);
    QCOMPARE(prompts.Unanswered(), 0);
    const QList<ScriptedPrompts::Record>& seen = prompts.Seen();
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0].kind, QString("information"));
    QCOMPARE(seen[1].kind, QString("question"));
    QCOMPARE(seen[1].title, QString("Ask"));
    QCOMPARE(seen[1].text, QString("two %s %n"));
    QCOMPARE(seen[2].kind, QString("warning"));
    QCOMPARE(seen[3].kind, QString("critical"));
}

// A prompt without a fitting answer returns at once and is counted instead of waiting for a user:
// message boxes give NoButton, dialogs give Rejected. The three misses here are the question, the
// information box and the dialog.
void TestPlatform::promptsCountWhatTheScriptMissed()
{
    ScriptedPrompts prompts;
    QCOMPARE(prompts.Question(nullptr, "Ask", "unscripted"), QMessageBox::NoButton);
    prompts.AnswerText("wrong kind");
    QCOMPARE(prompts.Information(nullptr, "Info", "still unscripted"), QMessageBox::NoButton);
    QDialog dialog;
    QCOMPARE(prompts.ExecDialog(&dialog), int(QDialog::Rejected));
    QCOMPARE(prompts.Unanswered(), 3);
    // The answer of the wrong kind stays for the prompt it was meant for.
    QCOMPARE(prompts.Pending(), 1);
    // The text answer was passed over by the information box and the dialog and is taken here. The
    // null pointer shows that a caller need not ask whether the box was accepted.
    QCOMPARE(prompts.GetText(nullptr, "T", "L", "old", nullptr), QString("wrong kind"));
}

void TestPlatform::dialogDriverFillsAndEnds()
{
    ScriptedPrompts prompts;
    QDialog dialog;
    dialog.setObjectName("sample");
    dialog.setWindowTitle("Sample Dialog");
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("edit");
    QString textOnAccept;
    // Reads the field at the moment the dialog is accepted, so the text is there only if the
    // driver filled it in before the dialog ended, and only if the dialog ended with its usual
    // signal.
    connect(&dialog, &QDialog::accepted, this, [&] { textOnAccept = edit->text(); });
    // A dialog answer is either a function that works on the dialog and returns the result code,
    // or, as in the next answer, the bare code.
    prompts.AnswerDialog([](QDialog* d) {
        // The lookup goes by object name, so it depends on the setObjectName call above.
        d->findChild<QLineEdit*>("edit")->setText("typed");
        return int(QDialog::Accepted);
    });
    prompts.AnswerDialog(QDialog::Rejected);
    QCOMPARE(MPrompts::Current()->ExecDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(textOnAccept, QString("typed"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Cleared so that text left from the first run cannot hide whether the rejected run sent the
    // accepted signal.
    textOnAccept.clear();
    edit->setText("again");
    QCOMPARE(MPrompts::Current()->ExecDialog(&dialog), int(QDialog::Rejected));
    QVERIFY(textOnAccept.isEmpty());
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen()[0].kind, QString("dialog"));
    QCOMPARE(prompts.Seen()[0].title, QString("Sample Dialog"));
    // A dialog has no message text, so its record carries the object name there and the window
    // title as title.
    QCOMPARE(prompts.Seen()[0].text, QString("sample"));
}

// The second argument of an answer tells whether the box was accepted. A cancelled box gives back
// the value it was opened with, "old" or 3, and not the scripted one.
void TestPlatform::inputBoxes()
{
    ScriptedPrompts prompts;
    prompts.AnswerText("new name");
    prompts.AnswerText("ignored", false);
    prompts.AnswerInt(500);
    prompts.AnswerInt(7, false);
    bool ok = false;
    QCOMPARE(prompts.GetText(nullptr, "Rename", "Name:", "old", &ok), QString("new name"));
    QVERIFY(ok);
    QCOMPARE(prompts.GetText(nullptr, "Rename", "Name:", "old", &ok), QString("old"));
    QVERIFY(!ok);
    // The scripted 500 is above the allowed range of 1 to 99, so it is brought down to 99, as a
    // real spin box could not return more.
    QCOMPARE(prompts.GetInt(nullptr, "Count", "How many:", 3, 1, 99, 1, &ok), 99);
    QVERIFY(ok);
    QCOMPARE(prompts.GetInt(nullptr, "Count", "How many:", 3, 1, 99, 1, &ok), 3);
    QVERIFY(!ok);
    QCOMPARE(prompts.Seen()[2].kind, QString("int"));
    QCOMPARE(prompts.Seen()[2].text, QString("How many:"));
    QCOMPARE(prompts.Unanswered(), 0);
}

// Time moves only by script. Each reading returns the current time and then adds the step, and
// Now, Today and MonotonicMs share that one time line.
void TestPlatform::scriptedClockSteps()
{
    const QDateTime start(QDate(2021, 6, 30), QTime(23, 59, 59));
    ScriptedClock fixed(start);
    QCOMPARE(MClock::Current()->Now(), start);
    QCOMPARE(MClock::Current()->Now(), start);
    QCOMPARE(MClock::Current()->MonotonicMs(), int64_t(0));
    fixed.SetStep(1500);
    QCOMPARE(MClock::Current()->MonotonicMs(), int64_t(0));
    QCOMPARE(MClock::Current()->MonotonicMs(), int64_t(1500));
    // The two readings since SetStep have added 1500 ms each, so the third is 3000 ms after the
    // start.
    QCOMPARE(MClock::Current()->Now(), start.addMSecs(3000));
    // This reading falls 4500 ms after 23:59:59, at 00:00:03.5 on the next day, so the date has
    // moved on to July 1.
    QCOMPARE(MClock::Current()->Today(), QDate(2021, 7, 1));
    fixed.Advance(60000);
    // Four stepped readings make 6000 ms and Advance adds 60000. Advance is not a reading, so the
    // count is three before SetStep, four after it and this one.
    QCOMPARE(MClock::Current()->MonotonicMs(), int64_t(66000));
    QCOMPARE(fixed.Readings(), 8);
}

void TestPlatform::systemClockMovesForward()
{
    MSystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.Now();
    // A whole minute is allowed between the two wall clock readings, so a slow machine does not
    // fail the test.
    QVERIFY(qAbs(now.msecsTo(before)) < 60000);
    const int64_t a = clock.MonotonicMs();
    QTest::qWait(20);
    const int64_t b = clock.MonotonicMs();
    QVERIFY(a >= 0);
    // Asks for only 10 of the 20 ms waited, which leaves room for coarse timers.
    QVERIFY(b >= a + 10);
}

void TestPlatform::qtDescriberReadsAPrinter()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the test run on a machine with no printer installed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath("out.pdf");
    printer.setOutputFileName(file);
    // The last argument holds the minimum margins in the order left, top, right, bottom. Their
    // four different values would show up a swapped side as well as a wrong unit.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter,
                                      QMarginsF(25.4, 12.7, 6.35, 2.54)));
    MPrinterDescription d;
    MQtPrinterDescriber describer;
    QVERIFY(describer.Describe(&printer, &d));
    QVERIFY(d.pdfFormat);
    QCOMPARE(d.outputFileName, file);
    QCOMPARE(d.name, printer.printerName());
    // The minimum margins were given in millimetres: 1, 0.5, 0.25 and 0.1 inch.
    QVERIFY(qAbs(d.minimumMarginsInches.left() - 1.0) < 1e-9);
    QVERIFY(qAbs(d.minimumMarginsInches.top() - 0.5) < 1e-9);
    QVERIFY(qAbs(d.minimumMarginsInches.right() - 0.25) < 1e-9);
    QVERIFY(qAbs(d.minimumMarginsInches.bottom() - 0.1) < 1e-9);

    // An image is a paint device but not a printer. Describe must return false for it, as for
    // null, and leave the caller's description as it was.
    QImage image(10, 10, QImage::Format_ARGB32);
    MPrinterDescription untouched;
    untouched.name = "kept";
    QVERIFY(!describer.Describe(&image, &untouched));
    QCOMPARE(untouched.name, QString("kept"));
    QVERIFY(!describer.Describe(nullptr, &untouched));
}

void TestPlatform::scriptedDescriberDescribesChosenDevices()
{
    ScriptedPrinterDescriber printers;
    QImage a(4, 4, QImage::Format_ARGB32);
    QImage b(4, 4, QImage::Format_ARGB32);
    printers.SetDescription(&a, ScriptedPrinterDescriber::OrdinaryPrinter("Office"));
    MPrinterDescription d;
    QVERIFY(MPrinterDescriber::Current()->Describe(&a, &d));
    QCOMPARE(d.name, QString("Office"));
    QCOMPARE(d.minimumMarginsInches, QMarginsF(0.25, 0.25, 0.25, 0.25));
    QVERIFY(!d.pdfFormat);
    QVERIFY(d.outputFileName.isEmpty());
    QVERIFY(!MPrinterDescriber::Current()->Describe(&b, &d));
    MPrinterDescription any;
    any.name = "Everything";
    // The general description serves devices that have none of their own: b now gets "Everything",
    // while a keeps "Office".
    printers.DescribeEveryDevice(any);
    QVERIFY(MPrinterDescriber::Current()->Describe(&b, &d));
    QCOMPARE(d.name, QString("Everything"));
    QVERIFY(MPrinterDescriber::Current()->Describe(&a, &d));
    QCOMPARE(d.name, QString("Office"));
    // The refused question about b counts as well.
    QCOMPARE(printers.Questions(), 4);
}

void TestPlatform::fileDialogsGivePreparedPaths()
{
    ScriptedFileDialogs files;
    files.AnswerPath("/tmp/a.qz-tb");
    // An empty path is a prepared answer that stands for a cancelled dialog. The third call finds
    // no answer and returns the same empty path, so only Unanswered tells the two apart.
    files.AnswerPath(QString());
    MFileDialogs* f = MFileDialogs::Current();
    QCOMPARE(f->GetOpenFileName(nullptr, "Open", QString(), "*.qz-tb", nullptr), QString("/tmp/a.qz-tb"));
    QVERIFY(f->GetSaveFileName(nullptr, "Save As", QString(), QString(), nullptr).isEmpty());
    QVERIFY(f->GetSaveFileName(nullptr, "Save Again", QString(), QString(), nullptr).isEmpty());
    QCOMPARE(files.Seen(), QStringList({"open: Open", "save: Save As", "save: Save Again"}));
    QCOMPARE(files.Unanswered(), 1);
}

void TestPlatform::systemFacts()
{
    QVERIFY(dynamic_cast<MQtSystemFacts*>(MSystemFacts::Current()));
    // The offscreen platform has one screen; the desktop is that screen.
    QCOMPARE(MSystemFacts::Current()->ScreenCount(), 1);
    QCOMPARE(MSystemFacts::Current()->DesktopSize(), QGuiApplication::primaryScreen()->virtualSize());
    QVERIFY(!MSystemFacts::Current()->DesktopSize().isEmpty());
    {
        ScriptedSystemFacts facts(QSize(3840, 1080), 2, "Fennick PageMaster 450");
        QCOMPARE(MSystemFacts::Current(), &facts);
        QCOMPARE(MSystemFacts::Current()->DesktopSize(), QSize(3840, 1080));
        QCOMPARE(MSystemFacts::Current()->ScreenCount(), 2);
        QCOMPARE(MSystemFacts::Current()->DefaultPrinterMakeAndModel(), QString("Fennick PageMaster 450"));
    }
    QVERIFY(dynamic_cast<MQtSystemFacts*>(MSystemFacts::Current()));
}

void TestPlatform::toolkitBoxKeepsHyphenatedWordsWhole()
{
    const QString text("This file is being saved in a new format with the extension 'qz-tb'.");
    QString shown;
    QStringList broken;
    // Queued before the box opens, because Information does not return until the box is closed.
    // The box's own event loop runs this function, which measures the label and then accepts the
    // box. The locals it captures by reference are still alive then.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        shown = label ? label->text() : QString();
        // Laid out as the label lays it out, at every width from one word to the whole text: no line
        // ends in the middle of "qz-tb".
        const QFontMetrics metrics(label ? label->font() : box->font());
        for (int width = metrics.horizontalAdvance("extension"); width <= metrics.horizontalAdvance(shown) + 2;
             width += 3) {
            QTextLayout layout(shown, label ? label->font() : box->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            // A line has no length until setLineWidth has laid it out, so the width is set before
            // the piece is read. An invalid line marks the end of the text.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                const QString piece = shown.mid(line.textStart(), line.textLength());
                if (piece.endsWith("qz-"))
                    broken << piece;
            }
            layout.endLayout();
        }
        box->accept();
    });
    MQtPrompts toolkit;
    toolkit.Information(nullptr, "New File Name", text);
    QVERIFY(!shown.isEmpty());
    // The box puts the invisible word joiner U+2060 into the text to hold hyphenated words
    // together. With the joiners taken out, the text must equal what was passed in.
    QCOMPARE(QString(shown).remove(QChar(0x2060)), text);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(" | ")));
}

WS_TEST_MAIN(TestPlatform)
#include "tst_Platform.moc"
