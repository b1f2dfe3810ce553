// Tests of Print and Print to PDF in the real window: answer kinds, page ranges, versions and their files, failures.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "LookAt.h"
#include "NumberHelpers.h"
#include "PdfTools.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedPrintDialogs.h"
#include "ScriptedPrompts.h"

#include "CArchive.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "ProgramInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtTest/QtTest>

namespace {

// The print options a test chooses; the driver fills the dialog with them and presses OK.
struct Choice
{
    int toPrint = 0; // 0 both, 1 just the assignment, 2 just the answers
    // The index in the dialog's list: 0 the answer sheet, 1 the odd answers, 2 the answers in
    // context. PrintPageCount takes the same numbers as its kind, and 3 for no answers.
    int ansFormat = 0;
    // The count includes the worksheet itself as version 1, so 3 means two further versions.
    int versions = 1;
    bool regenerate = true;
    bool scrambleQuestions = false;
    bool saveVersions = false;
};

// Returns a function that runs later, when the options dialog opens. It captures the choice by
// value, so the caller's Choice may change or go away before then. The widgets are found by object
// name, so renaming one in the dialog breaks the tests that use this. Its return value is the
// dialog's result.
std::function<int(QDialog*)> Choose(const Choice& c)
{
    return [c](QDialog* d) {
        d->findChild<QComboBox*>("toPrint")->setCurrentIndex(c.toPrint);
        d->findChild<QComboBox*>("ansFormat")->setCurrentIndex(c.ansFormat);
        d->findChild<QLineEdit*>("numVersions")->setText(QString::number(c.versions));
        d->findChild<QCheckBox*>("regenQuestions")->setChecked(c.regenerate);
        d->findChild<QCheckBox*>("scrambleQuestions")->setChecked(c.scrambleQuestions);
        // Not part of Choice: the scrambling of choices is switched off in every test, whatever
        // the dialog would start with.
        d->findChild<QCheckBox*>("scrambleChoices")->setChecked(false);
        d->findChild<QCheckBox*>("saveVersions")->setChecked(c.saveVersions);
        return int(QDialog::Accepted);
    };
}

// Every question's answer is value × 10, and the values run from 101, so no answer is a question's word.
QStringList AnswersIn(const QString& text)
{
    QStringList found;
    // Four digits that begin with 1 and end with 0, standing alone as a word: 1010 and 1250 match,
    // while 101 and 10100 don't. Matches come back in the order of the text, with repeats kept.
    const QRegularExpression answer(QStringLiteral("\\b1[0-9]{2}0\\b"));
    for (auto it = answer.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

} // namespace

// Every test, and every data row, works in a window of its own made by init and closed by cleanup.
// A test builds the worksheet, queues the answers to the dialogs, runs the window's print command
// and then looks at the files, at the prompts seen and at the worksheet, which is compared with
// its payload from before the print.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pdfPagesAndAnswers_data();
    void pdfPagesAndAnswers();
    void pdfNameGetsItsExtension_data();
    void pdfNameGetsItsExtension();
    void pdfOfAnAddedExtensionAsksBeforeReplacing_data();
    void pdfOfAnAddedExtensionAsksBeforeReplacing();
    void printerPageRange_data();
    void printerPageRange();
    void cancelledDialogsDrawNothing_data();
    void cancelledDialogsDrawNothing();
    void versionsAreSavedAndTheWorksheetComesBack();
    void versionsOfAnUnsavedWorksheetAskForItsName();
    void unwritableVersionFileIsReported();
    void unwritablePdfIsReported_data();
    void unwritablePdfIsReported();
    void printerThatCannotStartIsReported();
    void lookAtTwoVersions();

private:
    // Two free-response sets of 7 and 5 questions with room to write: two pages and part of a third.
    MDocument* Worksheet(int format = 9);
    // Runs Print to PDF with the choice into the file, answering the one message box expected (a report or a
    // question) with the button given; the prompts stay for inspection.
    void PrintToPdf(const Choice& choice, const QString& path, ScriptedPrompts& prompts,
                    QMessageBox::StandardButton answer = QMessageBox::NoButton);
    // Runs Print likewise, the print dialog sending it to the file typed.
    void PrintToFile(const Choice& choice, const QString& typed, ScriptedPrompts& prompts,
                     QMessageBox::StandardButton answer = QMessageBox::NoButton);
    // Either of them: the one of the printer when it is true.
    void PrintOrPdf(bool printer, const Choice& choice, const QString& typed, ScriptedPrompts& prompts,
                    QMessageBox::StandardButton answer = QMessageBox::NoButton);

    MainWindow* m_window = nullptr;
    // One folder serves the whole class, so each test and data row needs file names of its own;
    // most rows build theirs from the data tag.
    QTemporaryDir m_dir;
};

void TestPrinting::initTestCase()
{
    StartShellGlobals();
    QVERIFY(m_dir.isValid());
    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
}

void TestPrinting::init()
{
    QVERIFY(OpenFreshWindow(m_window, QSize(1000, 800)));
}

void TestPrinting::cleanup()
{
    CloseFreshWindow(m_window);
}

// Fills the document of the open window, so it has to run after init. The pointer returned belongs
// to the document's owner and must not be deleted by a test.
MDocument* TestPrinting::Worksheet(int format)
{
    MDocument* doc = FreshWorksheet({});
    int value = 101;
    for (int size : {7, 5}) {
        StandInTopic* set = StandInSet(0, size == 7 ? "Answer each question." : "Simplify.", 4000);
        // Each set gets 12 consecutive values, more than it has questions: 101 to 112 for the
        // first and, after the step of 20, 121 to 132 for the second. The ranges don't overlap,
        // and the answers stay within 1010 to 1320, the shape that AnswersIn looks for.
        QVector<int32_t> table;
        for (int i = 0; i < 12; ++i)
            table << value + i;
        value += 20;
        set->SetTable(table);
        for (int i = 0; i < size; ++i)
            set->AddQuestion(set->CreateQuestion());
        // 9 is free response and 8 is multiple choice; the page counts and the way answers look on
        // paper depend on it.
        set->SetQuestionFormat(format);
        doc->AddSet(set);
    }
    doc->Heading().m_title = "Unit 4 Quiz";
    // Revealed answers and the modified mark are set so that the tests can tell whether printing
    // puts both back. With neither set, a print that cleared them would go unnoticed.
    doc->SetAnswersRevealed(true);
    doc->RenumberQuestions();
    doc->SetModified(true);
    // Emptied last, so that an entry found after a print can only have come from the print.
    m_window->resetUndoHistory();
    return doc;
}

void TestPrinting::PrintToPdf(const Choice& choice, const QString& path, ScriptedPrompts& prompts,
                              QMessageBox::StandardButton answer)
{
    // The scripted answers must be in place before the command runs. This object lives until the
    // function ends, so it covers the whole print; the prompts belong to the caller, who reads
    // them afterwards.
    ScriptedFileDialogs files;
    files.AnswerPath(path);
    prompts.AnswerDialog(Choose(choice));
    // The button is queued after the options dialog, the order in which the two appear. Without a
    // button no message box is expected, and the caller sees an unexpected one in the count of
    // prompts.
    if (answer != QMessageBox::NoButton)
        prompts.AnswerButton(answer);
    // The slot is called by name, and the call is false when the window has no such slot. A
    // failing check in this helper returns only from the helper, so the calling test runs on and
    // needs checks of its own.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_to_PDF_triggered"));
    QCOMPARE(files.Unanswered(), 0);
}

void TestPrinting::PrintToFile(const Choice& choice, const QString& typed, ScriptedPrompts& prompts,
                               QMessageBox::StandardButton answer)
{
    // The printer's own name, which the dialog replaces by the one typed: never written.
    const QString preset = m_dir.filePath("preset.pdf");
    ScriptedPrintDialogs printers(preset);
    printers.AnswerPrintToFile(typed);
    prompts.AnswerDialog(Choose(choice));
    if (answer != QMessageBox::NoButton)
        prompts.AnswerButton(answer);
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_triggered"));
    QCOMPARE(printers.Unanswered(), 0);
    // One dialog serves the whole job, however many versions are printed.
    QCOMPARE(printers.Offers().size(), 1);
    QVERIFY(!QFile::exists(preset));
}

void TestPrinting::PrintOrPdf(bool printer, const Choice& choice, const QString& typed, ScriptedPrompts& prompts,
                              QMessageBox::StandardButton answer)
{
    // Both helpers take the same arguments, so one set of data rows can cover the two commands.
    if (printer)
        PrintToFile(choice, typed, prompts, answer);
    else
        PrintToPdf(choice, typed, prompts, answer);
}

void TestPrinting::pdfPagesAndAnswers_data()
{
    QTest::addColumn<int>("toPrint");
    QTest::addColumn<int>("ansFormat");
    QTest::addColumn<int>("format");
    // Every kind on free response, whose answers are text; multiple choice, whose questions are taller,
    // for the page counts with the assignment.
    for (int format : {9, 8}) {
        const char* kind = format == 9 ? "free response" : "multiple choice";
        for (int toPrint : {0, 2}) {
            // Multiple choice is printed only together with the assignment, which leaves four rows
            // for it and seven for free response.
            if (format == 8 && toPrint == 2)
                continue;
            const char* what = toPrint == 0 ? "with the assignment" : "answers only";
            QTest::addRow("answer sheet, %s, %s", what, kind) << toPrint << 0 << format;
            QTest::addRow("odd answers, %s, %s", what, kind) << toPrint << 1 << format;
            QTest::addRow("answers in context, %s, %s", what, kind) << toPrint << 2 << format;
        }
        // The answer format has no effect on this row, because printing just the assignment makes
        // the kind 3.
        QTest::addRow("assignment only, %s", kind) << 1 << 0 << format;
    }
}

void TestPrinting::pdfPagesAndAnswers()
{
    QFETCH(int, toPrint);
    QFETCH(int, ansFormat);
    QFETCH(int, format);
    MDocument* doc = Worksheet(format);
    // The worksheet as it would be saved, taken before printing; the comparison at the end finds
    // any change that a print leaves behind.
    const QByteArray before = SavedPayload();
    // The kind to ask the document about: printing just the assignment is 3 whatever answer format
    // the dialog holds, and otherwise the format's index is the kind.
    const int kind = toPrint == 1 ? 3 : ansFormat;
    const bool assignment = toPrint != 2;
    const int expected = doc->PrintPageCount(kind, assignment);
    // The measure is a fraction of pages, so it is rounded up: two full pages and part of a third
    // make 3.
    const int assignmentPages = CeilToInt(doc->MeasurePageCount(false, false));
    QVERIFY2(assignmentPages >= 3, "the worksheet should fill two pages and part of a third");

    // The tag keeps the file names of the rows apart, with its blanks turned into underscores.
    const QString path = m_dir.filePath(QString("kinds-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
    ScriptedPrompts prompts;
    Choice choice;
    choice.toPrint = toPrint;
    choice.ansFormat = ansFormat;
    PrintToPdf(choice, path, prompts);
    QCOMPARE(prompts.Unanswered(), 0);
    // The options dialog is the one prompt; a second would be a report or a question that nobody
    // expected.
    QCOMPARE(prompts.Seen().size(), 1);

    QCOMPARE(PdfPages(path), expected);
    QCOMPARE(PdfInfoField(path, "Title"), ProgramInfo::Current()->m_productNameTr + " - Unit 4 Quiz");
    // Answers follow the assignment: after 3 assignment pages they begin on page 4, and without
    // the assignment on page 1.
    const int firstAnswerPage = assignment ? assignmentPages + 1 : 1;
    for (int page = 1; page <= expected; ++page) {
        const QString text = PdfPageText(path, page);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString("page %1 is empty").arg(page)));
        const QStringList answers = AnswersIn(text);
        if (page < firstAnswerPage) {
            // Multiple-choice questions show their choices, whose values look like answers.
            if (format == 9)
                QVERIFY2(answers.isEmpty(), qPrintable(QString("page %1 shows %2").arg(page).arg(answers.join(' '))));
            // This is a match on the beginning, so "Question 10" or "Question 12" satisfies it on
            // pages that don't show the first question.
            QVERIFY(text.contains("Question 1"));
        } else if (format == 9) {
            QVERIFY2(!answers.isEmpty(), qPrintable(QString("answer page %1 shows no answer").arg(page)));
        }
    }
    // Kind 1 is the odd answers. A full sheet would show as many answers as there are questions,
    // so a smaller count shows that some were left out.
    if (kind == 1 && format == 9) {
        // The odd-only sheet leaves out question 2's answer (value 102).
        QString sheet;
        for (int page = firstAnswerPage; page <= expected; ++page)
            sheet += PdfPageText(path, page);
        QVERIFY(AnswersIn(sheet).size() < doc->GetQuestionCount());
    }
    // The worksheet, its answers on screen and its modified mark are as before.
    QVERIFY(SavedPayload() == before);
    QVERIFY(doc->AreAnswersRevealed());
    QVERIFY(doc->IsModified());
    // Whatever the print did to the worksheet on its way must not be left as a step that the user
    // could undo.
    QVERIFY(m_window->IsUndoStackEmpty());
}

void TestPrinting::pdfNameGetsItsExtension_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // What counts is whether the name ends in ".pdf", in capitals or not. Any other ending is kept
    // as part of the name, so "notes.txt" becomes "notes.txt.pdf" and "UNIT.PDF" stays as typed.
    const struct
    {
        const char* tag;
        const char* typed;
        const char* written;
    } names[] = {
        {"no extension", "Calc5_context", "Calc5_context.pdf"},
        {"a dot in the name", "Quiz 3.v2", "Quiz 3.v2.pdf"},
        {"another extension", "notes.txt", "notes.txt.pdf"},
        {"pdf", "Unit 4.pdf", "Unit 4.pdf"},
        {"PDF in capitals", "UNIT.PDF", "UNIT.PDF"},
        {"Pdf mixed", "unit.Pdf", "unit.Pdf"},
    };
    // Print to PDF names the file in a file dialog; Print, in the print dialog's file output.
    for (bool printer : {false, true}) {
        for (const auto& name : names) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(printer ? "print to file" : "PDF", name.tag)))
                << printer << QString(name.typed) << QString(name.written);
        }
    }
}

// The file is written under the name with ".pdf", the only file in its folder.
void TestPrinting::pdfNameGetsItsExtension()
{
    QFETCH(bool, printer);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Worksheet();
    // Each row has its own folder, since the test demands that exactly one file is in it.
    QDir folder(m_dir.filePath(QString("named-%1").arg(QTest::currentDataTag())));
    QVERIFY(folder.mkpath("."));
    ScriptedPrompts prompts;
    Choice choice;
    choice.toPrint = 1;
    if (printer) {
        PrintToFile(choice, folder.filePath(typed), prompts);
    } else {
        // Spelled out here instead of calling PrintToPdf, because the file dialog's title and the
        // name it suggests are checked too, and PrintToPdf keeps its dialogs to itself.
        ScriptedFileDialogs files;
        files.AnswerPath(folder.filePath(typed));
        prompts.AnswerDialog(Choose(choice));
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_to_PDF_triggered"));
        QCOMPARE(files.Seen(), QStringList{"save: Print to PDF"});
        // The name suggested for a worksheet that was never saved comes from its heading's title.
        QVERIFY(files.Directories().first().endsWith("/Unit 4 Quiz"));
    }
    QCOMPARE(prompts.Seen().size(), 1);
    // Hidden files are listed as well, so a leftover under a name that begins with a dot would
    // show up. The file under the name as typed must not be there either.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QCOMPARE(PdfPages(folder.filePath(written)), MDocument::Current()->PrintPageCount(3, true));
}

void TestPrinting::pdfOfAnAddedExtensionAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("replace");
    QTest::newRow("PDF, replaced") << false << true;
    QTest::newRow("PDF, kept") << false << false;
    QTest::newRow("print to file, replaced") << true << true;
    QTest::newRow("print to file, kept") << true << false;
}

// The dialog asked about the name as typed; the file with the extension is asked about here.
void TestPrinting::pdfOfAnAddedExtensionAsksBeforeReplacing()
{
    QFETCH(bool, printer);
    QFETCH(bool, replace);
    Worksheet();
    const QString pdf = m_dir.filePath(QString("existing-%1.pdf").arg(QTest::currentDataTag()));
    {
        // The inner block closes the file, and so flushes it, before the print looks at it.
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    ScriptedPrompts prompts;
    Choice choice;
    choice.toPrint = 1;
    // The last four characters are ".pdf", so the name typed is that of the existing file without
    // its extension. No file has the typed name, and a question can only be about the name with
    // the extension added.
    PrintOrPdf(printer, choice, pdf.chopped(4), prompts, replace ? QMessageBox::Yes : QMessageBox::No);
    QCOMPARE(prompts.Unanswered(), 0);
    // The options dialog comes first and the question second; the file or print dialog is recorded
    // elsewhere and doesn't count here.
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen().at(1).kind, QString("question"));
    QVERIFY(prompts.Seen().at(1).text.contains(QDir::toNativeSeparators(pdf)));
    QVERIFY(!QFile::exists(pdf.chopped(4)));
    if (replace) {
        QCOMPARE(PdfPages(pdf), MDocument::Current()->PrintPageCount(3, true));
    } else {
        // After a No the older file must still hold its bytes exactly, not merely exist.
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older file"));
    }
}

void TestPrinting::printerPageRange_data()
{
    QTest::addColumn<int>("toPrint");
    QTest::addColumn<int>("ansFormat");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<bool>>("answerPages"); // of the pages written
    // A range of 0 to 0 stands for no range at all: three assignment pages and one answer sheet,
    // four pages in the file.
    QTest::newRow("all pages") << 0 << 0 << 0 << 0 << QList<bool>{false, false, false, true};
    // The file holds only the range. Its first page is page 3 of the job, without answers, and its
    // second is page 4, the sheet.
    QTest::newRow("last assignment page and the sheet") << 0 << 0 << 3 << 4 << QList<bool>{false, true};
    QTest::newRow("answer sheet alone") << 2 << 0 << 1 << 1 << QList<bool>{true};
    // In context the answers take pages of their own after the three of the assignment, so page 4
    // is the first that shows any.
    QTest::newRow("in context, second half") << 0 << 2 << 4 << 5 << QList<bool>{true, true};
    // The assignment alone has 3 pages, so 2 to 9 is cut to pages 2 and 3.
    QTest::newRow("past the end is cut") << 1 << 0 << 2 << 9 << QList<bool>{false, false};
}

void TestPrinting::printerPageRange()
{
    QFETCH(int, toPrint);
    QFETCH(int, ansFormat);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<bool>, answerPages);
    MDocument* doc = Worksheet();
    // The lists in the data rows rest on these two counts. If the worksheet's layout changes, the
    // test stops here instead of failing on single pages.
    QCOMPARE(CeilToInt(doc->MeasurePageCount(false, false)), 3);
    QCOMPARE(doc->PrintPageCount(0, true), 4);
    const QByteArray before = SavedPayload();
    const QString path = m_dir.filePath(QString("range-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
    ScriptedPrintDialogs printers(path);
    printers.AnswerPrint(from, to);
    ScriptedPrompts prompts;
    Choice choice;
    choice.toPrint = toPrint;
    choice.ansFormat = ansFormat;
    prompts.AnswerDialog(Choose(choice));
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_triggered"));

    QCOMPARE(printers.Offers().size(), 1);
    const MPrintRangeOffer offer = printers.Offers().first();
    QVERIFY(offer.offerRange);
    QCOMPARE(offer.firstPage, 1);
    // The dialog is offered the length of the whole job, whatever range the answer then picks.
    QCOMPARE(offer.lastPage, doc->PrintPageCount(toPrint == 1 ? 3 : ansFormat, toPrint != 2));
    QCOMPARE(PdfPages(path), answerPages.size());
    // The pages of the file count from 1 and the list from 0, so page 1 is compared with entry 0.
    for (int page = 1; page <= answerPages.size(); ++page)
        QCOMPARE(!AnswersIn(PdfPageText(path, page)).isEmpty(), answerPages.at(page - 1));
    QVERIFY(SavedPayload() == before);
}

void TestPrinting::cancelledDialogsDrawNothing_data()
{
    QTest::addColumn<QString>("cancelled");
    QTest::newRow("print options") << "options";
    QTest::newRow("print dialog") << "print";
    QTest::newRow("PDF name") << "pdf";
}

void TestPrinting::cancelledDialogsDrawNothing()
{
    QFETCH(QString, cancelled);
    Worksheet();
    const QByteArray before = SavedPayload();
    const QString path = m_dir.filePath("cancelled-" + cancelled + ".pdf");
    // Print dialogs, file dialogs and prompts are scripted in every row, though a row answers only
    // those it should reach.
    ScriptedPrintDialogs printers(path);
    ScriptedFileDialogs files;
    ScriptedPrompts prompts;
    if (cancelled == "options") {
        prompts.AnswerDialog(int(QDialog::Rejected));
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_triggered"));
        // A cancel at the options ends the command before a printer has been made.
        QCOMPARE(printers.PrintersMade(), 0);
    } else if (cancelled == "print") {
        prompts.AnswerDialog(Choose(Choice()));
        printers.AnswerCancel();
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_triggered"));
    } else {
        prompts.AnswerDialog(Choose(Choice()));
        // An empty path is what a cancelled file dialog returns.
        files.AnswerPath(QString());
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_to_PDF_triggered"));
    }
    QVERIFY(!QFile::exists(path));
    // The pattern also finds a file written under a changed name, and looks at what the earlier
    // rows may have left in the shared folder.
    QVERIFY(QDir(m_dir.path()).entryList({"cancelled-*"}).isEmpty());
    QVERIFY(SavedPayload() == before);
    QCOMPARE(prompts.Seen().size(), 1);
}

void TestPrinting::versionsAreSavedAndTheWorksheetComesBack()
{
    MDocument* doc = Worksheet();
    const QString quiz = m_dir.filePath("Quiz.qz-tb");
    // The worksheet needs a file name first: the versions are saved beside it, and without one the
    // command would ask for it.
    QVERIFY(m_window->saveFile(quiz));
    // The sets now draw at random, so regenerating a version changes the worksheet and the later
    // check that it came back means something. The cast holds because Worksheet adds only
    // StandInTopic sets.
    for (MGenerator* set : {SetAtIndex(doc, 0), SetAtIndex(doc, 1)})
        static_cast<StandInTopic*>(set)->SetDrawAtRandom(true);
    // Saving cleared the mark, so it is set again; otherwise the test couldn't tell whether a
    // named worksheet stays modified through the print.
    doc->SetModified(true);
    m_window->resetUndoHistory();
    const QByteArray before = SavedPayload();
    QCOMPARE(doc->GetVersionId(), 1);
    // Pages of one version with its answer sheet. Each version has to take the same number, so the
    // PDF holds three times this.
    const int onePrint = doc->PrintPageCount(0, true);

    const QString pdf = m_dir.filePath("versions.pdf");
    ScriptedPrompts prompts;
    Choice choice;
    choice.versions = 3;
    choice.saveVersions = true;
    PrintToPdf(choice, pdf, prompts);
    QCOMPARE(prompts.Seen().size(), 1);

    QCOMPARE(PdfPages(pdf), 3 * onePrint);
    QCOMPARE(m_window->currentFileName(), quiz);
    QVERIFY(SavedPayload() == before);
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(doc->GetVersionId(), 1);
    QVERIFY(m_window->IsUndoStackEmpty());
    // Version 1 is the worksheet itself, which already has its file, so numbering of the saved
    // versions starts at 2.
    QVERIFY(!QFile::exists(m_dir.filePath("Quiz 1.qz-tb")));
    for (int version : {2, 3}) {
        const QString name = m_dir.filePath(QString("Quiz %1.qz-tb").arg(version));
        QVERIFY2(QFile::exists(name), qPrintable(name));
        // Each version is loaded into a document of its own, which leaves the one in the window
        // untouched. It is reset before the archive is read into it.
        MDocument other;
        other.Reset();
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The archive reads through the open file, so the file has to be opened first and stay
        // alive until the archive is closed.
        CArchive ar(&file, ArchiveLoad);
        QVERIFY(other.Serialize(ar));
        ar.Close();
        QCOMPARE(other.GetVersionId(), version);
        QCOMPARE(other.GetQuestionCount(), doc->GetQuestionCount());
        QCOMPARE(other.GetHeading().m_title, CString("Unit 4 Quiz"));
        // Each version fits the length the worksheet had.
        QCOMPARE(CeilToInt(other.MeasurePageCount(false, false)), CeilToInt(doc->MeasurePageCount(false, false)));
    }
    // Three versions end at number 3; a fourth file would mean one round too many.
    QVERIFY(!QFile::exists(m_dir.filePath("Quiz 4.qz-tb")));
}

void TestPrinting::versionsOfAnUnsavedWorksheetAskForItsName()
{
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    QDir folder(m_dir.filePath("unsaved"));
    QVERIFY(folder.mkpath("."));

    // Cancelling the name writes nothing at all.
    {
        ScriptedFileDialogs files;
        ScriptedPrompts prompts;
        Choice choice;
        choice.versions = 2;
        choice.saveVersions = true;
        // The answers are used in the order queued: first the name of the PDF, then the
        // worksheet's name, where the empty path is the cancel.
        files.AnswerPath(folder.filePath("cancelled.pdf"));
        files.AnswerPath(QString());
        prompts.AnswerDialog(Choose(choice));
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_to_PDF_triggered"));
        QCOMPARE(files.Seen(), (QStringList{"save: Print to PDF", "save: Save As"}));
        // The PDF's name had been accepted by then, yet no PDF may appear: both names are settled
        // before anything is written.
        QVERIFY(folder.entryList(QDir::Files).isEmpty());
        QVERIFY(SavedPayload() == before);
        QVERIFY(doc->IsModified());
    }
    // A chosen name saves the worksheet and then each new version beside it.
    ScriptedFileDialogs files;
    ScriptedPrompts prompts;
    Choice choice;
    choice.versions = 2;
    // Here the second version comes from scrambling the questions and not from making new ones,
    // the other way to get a version.
    choice.regenerate = false;
    choice.scrambleQuestions = true;
    choice.saveVersions = true;
    files.AnswerPath(folder.filePath("two.pdf"));
    files.AnswerPath(folder.filePath("Test.qz-tb"));
    prompts.AnswerDialog(Choose(choice));
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_to_PDF_triggered"));
    // Listed by name, where the blank sorts before the dot and so puts "Test 2.qz-tb" ahead of
    // "Test.qz-tb". Version 1 is the worksheet's own file and gets no number.
    QCOMPARE(folder.entryList(QDir::Files), (QStringList{"Test 2.qz-tb", "Test.qz-tb", "two.pdf"}));
    // The worksheet was saved under the chosen name on the way, which clears its mark. A worksheet
    // that already had a name is not saved by the print and stays modified.
    QVERIFY(!doc->IsModified());
    QCOMPARE(m_window->currentFileName(), folder.filePath("Test.qz-tb"));
}

void TestPrinting::unwritableVersionFileIsReported()
{
    MDocument* doc = Worksheet();
    QVERIFY(m_window->saveFile(m_dir.filePath("Blocked.qz-tb")));
    // A folder where the second version's file would go.
    QVERIFY(QDir(m_dir.path()).mkpath("Blocked 2.qz-tb"));
    // Set after the save, so that the last check can tell whether the failed version disturbed the
    // mark.
    doc->SetModified(true);
    const QByteArray before = SavedPayload();
    ScriptedPrompts prompts;
    Choice choice;
    choice.versions = 3;
    choice.saveVersions = true;
    PrintToPdf(choice, m_dir.filePath("blocked.pdf"), prompts, QMessageBox::Ok);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen().at(1).kind, QString("warning"));
    QCOMPARE(prompts.Seen().at(1).title, QString("Unable to Save Versions"));
    QVERIFY(prompts.Seen().at(1).text.contains("Blocked 2.qz-tb"));
    // Only the version that failed is named. Version 3 was still written after it, and the PDF
    // holds all three versions, so one blocked file doesn't stop the rest of the job.
    QVERIFY(!prompts.Seen().at(1).text.contains("Blocked 3.qz-tb"));
    QVERIFY(QFile::exists(m_dir.filePath("Blocked 3.qz-tb")));
    QCOMPARE(PdfPages(m_dir.filePath("blocked.pdf")), 3 * doc->PrintPageCount(0, true));
    QVERIFY(SavedPayload() == before);
    QVERIFY(doc->IsModified());
}

void TestPrinting::unwritablePdfIsReported_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<QString>("where");
    // Five kinds of bad path, each through both commands, ten rows in all. Both commands must give
    // the same report.
    for (bool printer : {false, true}) {
        const QString command = printer ? "print to file" : "PDF";
        QTest::newRow(qPrintable(command + ", missing folder")) << printer << "missing";
        QTest::newRow(qPrintable(command + ", missing folder, no extension")) << printer << "missing, no extension";
        QTest::newRow(qPrintable(command + ", read-only folder")) << printer << "read-only";
        QTest::newRow(qPrintable(command + ", the name of a folder")) << printer << "folder";
        QTest::newRow(qPrintable(command + ", only an extension")) << printer << "extension";
    }
}

void TestPrinting::unwritablePdfIsReported()
{
    QFETCH(bool, printer);
    QFETCH(QString, where);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    QString path;
    if (where == "missing") {
        path = m_dir.filePath("no such folder/out.pdf");
    } else if (where == "missing, no extension") {
        path = m_dir.filePath("no such folder/out");
    } else if (where == "folder") {
        // mkpath also succeeds when the folder is already there, which the second command's row
        // relies on, since both rows use the same temporary folder.
        QVERIFY(QDir(m_dir.path()).mkpath("a folder.pdf"));
        path = m_dir.filePath("a folder.pdf");
    } else if (where == "extension") {
        // A folder of its own, so that the check at the end can ask for it to be empty, hidden
        // files included.
        QDir alone(m_dir.filePath("extension only"));
        QVERIFY(alone.mkpath("."));
        path = alone.filePath(".pdf");
    } else {
        QDir locked(m_dir.filePath("locked"));
        QVERIFY(locked.mkpath("."));
        // The owner may list and enter the folder but not create a file in it.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        path = locked.filePath("out.pdf");
        // The superuser writes anywhere: a folder of the kernel's stands in.
        QFile probe(locked.filePath("probe"));
        // If the probe can be created, the permissions don't hold for this user. The probe is
        // removed again and the path goes where even the superuser can't create a file.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            path = "/proc/out.pdf";
        }
    }
    ScriptedPrompts prompts;
    Choice choice;
    // With two versions, the count of prompts below also shows that the failure is reported once
    // and not once for each version.
    choice.versions = 2;
    PrintOrPdf(printer, choice, path, prompts, QMessageBox::Ok);
    // The file named is the one that would have been written.
    const QString file = where == "missing, no extension" ? path + ".pdf" : path;
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen().at(1).kind, QString("critical"));
    QCOMPARE(prompts.Seen().at(1).title, QString("Unable to Write PDF"));
    // Only the beginning is compared. The reason after the colon comes from the failure and
    // differs between the rows.
    QVERIFY2(prompts.Seen().at(1).text.startsWith(QString("The PDF file %1 could not be written: ")
                                                      .arg(QDir::toNativeSeparators(file))),
             qPrintable(prompts.Seen().at(1).text));
    // In the folder row something does exist under that name, the folder itself, so the check is
    // left out there.
    QVERIFY(where == "folder" || !QFile::exists(file));
    if (where == "extension")
        QVERIFY(QDir(m_dir.filePath("extension only")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(SavedPayload() == before);
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());
}

void TestPrinting::printerThatCannotStartIsReported()
{
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    // A file printer given no file: it refuses to start, as a printer gone offline does.
    ScriptedPrintDialogs printers{QString()};
    printers.AnswerPrint();
    ScriptedPrompts prompts;
    Choice choice;
    // More than one version also means that the dialog offers no page range, which is checked
    // below; with a single version it does offer one.
    choice.versions = 2;
    prompts.AnswerDialog(Choose(choice));
    prompts.AnswerButton(QMessageBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPrint_triggered"));
    QCOMPARE(printers.Offers().size(), 1);
    QVERIFY(!printers.Offers().first().offerRange);
    // The options dialog and one report: the failure is not announced again for the second
    // version.
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen().at(1).title, QString("Unable to Print"));
    QVERIFY(SavedPayload() == before);
    QVERIFY(doc->IsModified());
}

void TestPrinting::lookAtTwoVersions()
{
    MDocument* doc = Worksheet(8);
    // Prints the version's identifier in the heading, which the last two checks look for.
    doc->Heading().m_includeVersion = true;
    const QString pdf = LookAtPath("printing-two-versions.pdf");
    // The look-at folder is not the temporary one, so a file from an earlier run may be there.
    // With it gone, the page count is that of this print.
    QFile::remove(pdf);
    ScriptedPrompts prompts;
    Choice choice;
    choice.versions = 2;
    PrintToPdf(choice, pdf, prompts);
    const int pages = PdfPages(pdf);
    QCOMPARE(pages, 2 * doc->PrintPageCount(0, true));
    const QString prefix = LookAtPath("printing-two-versions");
    // Pictures of an earlier run are removed first, since a run with fewer pages would not
    // overwrite the last of them and old and new would stand side by side.
    for (const QString& old : QDir(QFileInfo(prefix).path()).entryList({"printing-two-versions-*.png"}))
        QFile::remove(QFileInfo(prefix).dir().filePath(old));
    QCOMPARE(PdfPagePictures(pdf, prefix, 40).size(), pages);
    // The second version's answer sheet carries its own identifier.
    QVERIFY(PdfPageText(pdf, pages).contains("(ID: 2)"));
    // Both versions have the same length, so half of the pages is the last page of the first
    // version: with 10 pages, page 5 ends version 1 and page 10 ends version 2.
    QVERIFY(PdfPageText(pdf, pages / 2).contains("(ID: 1)"));
}

WS_TEST_MAIN(TestPrinting)
#include "tst_Printing.moc"
