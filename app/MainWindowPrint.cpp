// MainWindow: Print and Print to PDF, several versions of the worksheet and the files saved for them.
#include "MainWindow.h"

#include "MDocument.h"
#include "MPrintDialogs.h"
#include "MFileDialogs.h"
#include "MPrintOptionsDlg.h"
#include "MPrompts.h"
#include "MScreenAssignment.h"
#include "NumberHelpers.h"
#include "PainterUtilities.h"
#include "ProgramInfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>

namespace {

// Prints the worksheet to a printer or a PDF, in one or several versions, and can save the further
// versions as files. Both commands run the options dialog, set up a paged device here and give it
// to printDocument, which owns the painter and loops over the versions; printOneVersion turns
// output pages into document pages. The versions are made by changing the one current document, so
// a copy is stored in memory first and loaded back after the loop. A PDF replaces an older file
// only when printDocument has returned true and the commit succeeds.
void ApplyPaper(QPagedPaintDevice* device, const MDocument& doc)
{
    device->setPageSize(QPageSize(QPageSize::PageSizeId(doc.GetPaperSize())));
    device->setPageOrientation(doc.GetOrientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// A title from a worksheet someone sent must not lead the version files into another folder.
QString FileNameFromTitle(const CString& title)
{
    // Drops the separators and the other characters listed, so "Grades 7/8: Test" becomes "Grades
    // 78 Test". Without separators the title can only be part of a name inside the chosen folder.
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*]"));
    return QString::fromUtf8(title.GetString()).remove(forbidden);
}

} // namespace

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options;
    if (MPrompts::Current()->ExecDialog(&options) != 1)
        return;
    MDocument* doc = MDocument::Current();
    std::unique_ptr<QPrinter> printer = MPrintDialogs::Current()->MakePrinter();
    ApplyPaper(printer.get(), *doc);
    MPrintRangeOffer offer;
    // A page range is offered for a single version only. The count is raised to at least 1, so the
    // range offered is never empty.
    if (options.NumVersions() == 1) {
        offer.offerRange = true;
        offer.lastPage = std::max(1, doc->PrintPageCount(options.AnswerMode(), options.PrintsAssignment()));
    }
    // Zero stands for no limit: printOneVersion raises a first page below 1 to 1 and takes a last
    // page below 1 as the final page.
    int fromPage = 0;
    int toPage = 0;
    if (MPrintDialogs::Current()->RunPrintDialog(this, printer.get(), offer, &fromPage, &toPage)
        && CompletePrintFileName(this, printer.get(), tr("Print")))
        printDocument(printer.get(), options, fromPage, toPage);
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options;
    if (MPrompts::Current()->ExecDialog(&options) != 1)
        return;
    const QString chosen = MFileDialogs::Current()->GetSaveFileName(
        this, tr("Print to PDF"), startDirectory() + QLatin1Char('/') + suggestedFileName(),
        QStringLiteral("PDF (*.pdf)"), nullptr);
    if (chosen.isEmpty())
        return;
    const QString fileName = PdfFileToWrite(this, tr("Print to PDF"), chosen);
    if (fileName.isEmpty())
        return;

    // Written beside any old file of that name and put in its place only when complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportUnwritablePdf(this, fileName, file.errorString());
        return;
    }
    MDocument* doc = MDocument::Current();
    bool drawn = false;
    {
        // The writer has a block of its own so that it is destroyed, and has finished with the
        // file, before the file is committed or cancelled below.
        QPdfWriter writer(&file);
        ApplyPaper(&writer, *doc);
        writer.setTitle(ProgramInfo::Current()->m_productNameTr + QStringLiteral(" - ")
                        + QString::fromUtf8(doc->GetHeading().m_title.GetString()));
        const int last = doc->PrintPageCount(options.AnswerMode(), options.PrintsAssignment());
        drawn = printDocument(&writer, options, 1, last);
    }
    if (!drawn) {
        // Discards what was written and keeps any older PDF of that name. No message is needed
        // here: printDocument has shown its own, or the user cancelled Save As.
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        ReportUnwritablePdf(this, fileName, file.errorString());
}

// Returns true when the output was drawn and finished. Version files that could not be saved, or a
// worksheet that could not be restored, bring a message but do not change the result.
bool MainWindow::printDocument(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int firstPage,
                               int lastPage)
{
    MDocument* doc = MDocument::Current();
    // Null when the device is a PDF writer. Only a printer job is aborted here; for a PDF the
    // caller drops the file when it gets false.
    auto* printer = dynamic_cast<QPrinter*>(device);
    const int versions = std::max(1, int(options.NumVersions()));
    const bool saveVersions = versions > 1 && options.SaveEachVersion();
    // Version files take their folder and name from the worksheet's own file, so an unnamed
    // worksheet has to be saved first. Cancelling that ends the printing.
    if (saveVersions && m_currentFileName.isEmpty() && !on_actionSaveAs_triggered()) {
        if (printer)
            printer->abort();
        return false;
    }

    // Read after a possible Save As and before the versions change the document, so that the right
    // state is put back at the end.
    const bool modified = doc->IsModified();
    // The versions change the worksheet; without a copy to come back to, none is drawn.
    QBuffer copy;
    if (versions > 1 && !doc->StoreToDevice(&copy)) {
        if (printer)
            printer->abort();
        MPrompts::Current()->Critical(this, tr("Unable to Print"),
                                      tr("The assignment could not be copied for its versions; nothing was "
                                         "printed."));
        return false;
    }

    // Page coordinates are measured from the paper's edge: the device draws from its smallest margins.
    QPageLayout layout = device->pageLayout();
    // The margins are read and set in inches, and the translation below relies on that unit.
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF margins = layout.minimumMargins();
    device->setPageMargins(margins, QPageLayout::Inch);
    QPainter painter;
    if (!painter.begin(device)) {
        MPrompts::Current()->Critical(this, tr("Unable to Print"),
                                      tr("The printer or the PDF file could not be started; nothing was "
                                         "printed."));
        return false;
    }
    PreparePainter(&painter, 0, 1.0);
    // Moves the origin from the margin corner back to the paper's edge, at 1440 units to the inch:
    // a left margin of 0.25 inch shifts x by -360. This has to follow PreparePainter, since the
    // shift is measured in the coordinates set up there.
    painter.translate(-margins.left() * 1440.0, margins.top() * 1440.0);

    // The length of the worksheet before any change, fractions included; every further version is
    // fitted to it.
    const double length = doc->MeasurePageCount(false, false);
    QString directory;
    QString base;
    QString suffix;
    if (saveVersions) {
        const QFileInfo current(m_currentFileName);
        directory = current.canonicalPath();
        if (directory.isEmpty())
            directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!directory.endsWith(QLatin1Char('/')) && !directory.endsWith(QLatin1Char('\\')))
            directory += QLatin1Char('/');
        // Takes everything before the last dot. With "algebra.unit1.abc" the base is
        // "algebra.unit1" and the suffix "abc", so the version with id 3 is saved as
        // "algebra.unit1 3.abc".
        base = current.completeBaseName();
        if (base.isEmpty())
            base = FileNameFromTitle(doc->GetHeading().m_title);
        suffix = current.suffix();
        if (suffix.isEmpty())
            suffix = ProgramInfo::Current()->m_documentExtension;
    }
    if (versions > 1) {
        // The versions replace the questions the view may hold.
        screenAssignment()->forgetSelection();
    }

    // Failed names are collected so that one message after the loop lists them together.
    QStringList unsaved;
    const int answerKind = options.AnswerMode();
    const bool includeAssignment = options.PrintsAssignment();
    // With three versions, pass 0 prints the worksheet as it stands and passes 1 and 2 print
    // changed ones, which are also saved if asked. The change for the next version comes at the
    // end of a pass, so the last pass makes none.
    for (int i = 0; i < versions; ++i) {
        printOneVersion(&painter, firstPage, lastPage, answerKind, includeAssignment, i == 0);
        if (versions == 1)
            break;
        if (i > 0 && saveVersions) {
            const QString name =
                directory + base + QStringLiteral(" %1.").arg(doc->GetVersionId()) + suffix;
            if (!doc->StoreToFile(name))
                unsaved << QDir::toNativeSeparators(name);
        }
        if (i + 1 < versions) {
            doc->ApplyVersionChanges(options.VariationFlags());
            doc->FitToPages(length, false);
            doc->SetVersionId(doc->GetVersionId() + 1);
        }
    }

    if (versions > 1) {
        if (!doc->LoadFromDevice(&copy))
            MPrompts::Current()->Critical(this, tr("Unable to Print"),
                                          tr("The assignment could not be restored after printing its "
                                             "versions."));
        // Printing is no undo step; the view still follows the restored worksheet.
        disconnect(doc, SIGNAL(changed()), this, SLOT(onDocumentChanged()));
        doc->SetModified(modified);
        connect(doc, SIGNAL(changed()), this, SLOT(onDocumentChanged()));
        // Called directly because the slot that would have refreshed the window was disconnected.
        RefreshWindow();
    }
    const bool ended = painter.end();
    if (!unsaved.isEmpty()) {
        MPrompts::Current()->Warning(this, tr("Unable to Save Versions"),
                                     tr("These versions could not be saved:\n%1").arg(unsaved.join('\n')));
    }
    if (!ended) {
        MPrompts::Current()->Critical(this, tr("Unable to Print"), tr("The output could not be finished."));
        return false;
    }
    return true;
}

// The output consists of the assignment's pages, if included, followed by the answer part. The
// requested range is cut at that border, and each piece is mapped to document pages.
void MainWindow::printOneVersion(QPainter* painter, int firstPage, int lastPage, int answerKind,
                                 bool includeAssignment, bool firstPageOfOutput)
{
    MDocument* doc = MDocument::Current();
    const int total = doc->PrintPageCount(answerKind, includeAssignment);
    // A started page counts as a whole one: a length of 2.3 gives 3 assignment pages, and the
    // answer sheet begins at document page 4.
    const int assignment = CeilToInt(doc->MeasurePageCount(false, false));
    firstPage = std::max(firstPage, 1);
    if (lastPage < 1 || lastPage > total)
        lastPage = total;
    const bool answersShown = doc->AreAnswersRevealed();
    // Only the first page drawn in the whole output can use the page the painter already has open.
    // Once the assignment part is drawn, the answer part gets false.
    bool firstPageOpen = firstPageOfOutput;

    if (includeAssignment && firstPage <= assignment) {
        // The assignment part is drawn without answers whatever the screen shows; the former state
        // is put back straight afterwards.
        doc->SetAnswersRevealed(false);
        doc->PrintPages(painter, firstPage, std::max(firstPage, std::min(assignment, lastPage)), false,
                        firstPageOpen);
        doc->SetAnswersRevealed(answersShown);
        firstPageOpen = false;
    }

    // Output pages of the answer part, then the document pages they are.
    const int answerStart = includeAssignment ? assignment + 1 : 1;
    // The requested range ended inside the assignment, so no answer page is due.
    if (lastPage < answerStart)
        return;
    int from = std::max(firstPage, answerStart);
    int to = lastPage;
    switch (answerKind) {
    case 0:
    case 1:
        // Answer-sheet page k is document page A + k.
        if (!includeAssignment) {
            // With 3 assignment pages left out, output page 1 is document page 4. When they are
            // included, output page 4 is already document page 4 and needs no shift.
            from += assignment;
            to += assignment;
        }
        doc->PrintPages(painter, from, to, answerKind == 1, firstPageOpen);
        break;
    case 2:
        // Output page A + k is assignment page k, drawn with its answers.
        if (includeAssignment) {
            // With 3 assignment pages, output pages 4 to 6 become pages 1 to 3, drawn a second
            // time. Without the assignment the numbers already agree.
            from -= assignment;
            to -= assignment;
        }
        doc->SetAnswersRevealed(true);
        doc->PrintPages(painter, from, to, false, firstPageOpen);
        doc->SetAnswersRevealed(answersShown);
        break;
    default:
        break;
    }
}
