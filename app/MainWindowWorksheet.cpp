// MainWindow: the commands on the whole worksheet: answers, formats, scrambling, heading, numbering, length,
// page setup, undo and redo, help, feedback and the graph utility.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MDocument.h"
#include "MHeadingOptions.h"
#include "MPreferences.h"
#include "MPrintDialogs.h"
#include "MPrompts.h"
#include "MQueryNumQuestionsDlg.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "MSuppliedDialogs.h"
#include "NumberHelpers.h"
#include "OpenHelpPage.h"
#include "PageSetupCheck.h"
#include "ProgramInfo.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace MainWindowWorksheet {

// Carries out the menu and button commands that act on the worksheet as a whole and brings the
// screen into line afterwards. Handlers that change the worksheet call the current MDocument and
// then SetModified(true); a cancelled dialog or a refused change returns before that mark.
// Commands that make questions again first have the view forget its selection, and call docChanged
// themselves if the document reports failure. The length buttons turn a measured page count into a
// whole target for FitToPages. Undo and redo note the paper before restoring, to tell whether the
// screen pages need a new size.
constexpr int32_t kFreeResponse = 9;
constexpr int32_t kMultipleChoice = 8;
// A double, so that dividing whole twips keeps the fraction: 720 / 1440.0 is 0.5 inch, where
// integer division would give 0.
constexpr double kTwipsPerInch = 1440.0;
// A worksheet this close below a whole number of pages already fills its last page.
constexpr double kNearlyFull = 0.035;

} // namespace MainWindowWorksheet

// One connection to the menu's triggered signal serves all its entries, which
// onDesiredLengthChanged tells apart by their data. Call it once: a second call would connect
// again and run the slot twice for one choice.
void MainWindow::SetUpWorksheetCommands()
{
    if (m_desiredLengthButton && m_desiredLengthButton->menu())
        connect(m_desiredLengthButton->menu(), &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    EnableSuppliedCommands();
}

// The supplied dialogs are function pointers that may be null. They are read at the time of the
// call, so a pointer set later enables its command only when this runs again.
void MainWindow::EnableSuppliedCommands()
{
    const MSuppliedDialogs& supplied = MSuppliedDialogs::Current();
    m_ui->actionFeedback->setEnabled(supplied.runFeedbackDlg != nullptr);
    m_ui->actionGraphAndGraphPaper->setEnabled(supplied.makeGraphDialog != nullptr);
}

// ---- Answers and punch holes: what the screen shows, not the worksheet

void MainWindow::on_actionToggleAnswers_triggered()
{
    MDocument::Current()->toggleAnswers();
    screenAssignment()->redrawAllPages();
    screenAssignment()->repaint();
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences* prefs = MPreferences::Current();
    // The preference is a number, not a bool: any nonzero value turns to 0, and 0 turns to 1.
    prefs->m_showPunchHoles = prefs->m_showPunchHoles ? 0 : 1;
    prefs->Save();
    screenAssignment()->redrawAllPages();
    screenAssignment()->repaint();
}

// ---- Formats, scrambling, heading, regeneration and numbering

void MainWindow::on_actionAllFreeResponse_triggered()
{
    MDocument* doc = MDocument::Current();
    doc->SetAllFormat(MainWindowWorksheet::kFreeResponse);
    doc->SetModified(true);
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    MDocument* doc = MDocument::Current();
    doc->SetAllFormat(MainWindowWorksheet::kMultipleChoice);
    doc->SetModified(true);
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    MDocument* doc = MDocument::Current();
    doc->ScrambleAllChoices();
    doc->SetModified(true);
}

void MainWindow::on_actionScrambleQuestions_triggered()
{
    MDocument* doc = MDocument::Current();
    doc->ScrambleAllQuestions();
    doc->SetModified(true);
}

void MainWindow::on_actionModifyHeading_triggered()
{
    MDocument* doc = MDocument::Current();
    MHeadingOptions dialog(&doc->GetHeading(), this);
    // 1 is the value of QDialog::Accepted. The edited heading is taken from the dialog's own
    // m_heading, and any other result leaves before SetHeading.
    if (MPrompts::Current()->ExecDialog(&dialog) != 1)
        return;
    doc->SetHeading(dialog.m_heading);
    doc->SetModified(true);
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    MDocument* doc = MDocument::Current();
    // Every old question goes; the view must not read them while the sets are made again.
    screenAssignment()->forgetSelection();
    // On failure the method leaves without renumbering or a modified mark, so the view, whose
    // selection is already forgotten, is told here to catch up.
    if (!doc->RegenerateAll(true)) {
        screenAssignment()->docChanged();
        return;
    }
    // Numbers are settled before SetModified, so the change is marked with the questions already
    // in their final numbering.
    doc->RenumberQuestions();
    doc->SetModified(true);
}

void MainWindow::on_actionStartingNumber_triggered()
{
    MDocument* doc = MDocument::Current();
    bool ok = false;
    const int number = MPrompts::Current()->GetInt(this, tr("Starting Number"), tr("Enter number for first question"),
                                                   doc->GetStartNumber(), 1, 999, 1, &ok);
    if (!ok)
        return;
    // The range is enforced again whatever the prompt returns: 1200 would become 999 and 0 would
    // become 1.
    doc->SetStartNumber(std::clamp(number, 1, 999));
    doc->RenumberQuestions();
    doc->SetModified(true);
}

// ---- Length and spacing

void MainWindow::onDesiredLengthChanged(QAction* action)
{
    bool ok = false;
    // The page count travels in the action's data. A null action, or data that is no number,
    // leaves ok false, and zero or negative counts are turned away too, so FitToPages gets at
    // least 1.
    const int pages = action ? action->data().toInt(&ok) : 0;
    if (!ok || pages <= 0)
        return;
    MDocument* doc = MDocument::Current();
    doc->FitToPages(pages, true);
    doc->SetModified(true);
}

void MainWindow::on_actionScale_triggered()
{
    MDocument* doc = MDocument::Current();
    int32_t current = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    doc->GetScaleLimits(current, minimum, maximum);
    MQueryNumQuestionsDlg dialog(this);
    // The order differs from GetScaleLimits: that call fills current, minimum, maximum, while the
    // dialog takes minimum, current, maximum. All are int32_t, so a mix-up would compile.
    dialog.SetQuestionRange(minimum, current, maximum);
    if (MPrompts::Current()->ExecDialog(&dialog) != QDialog::Accepted)
        return;
    // Scaling makes the sets' questions again.
    screenAssignment()->forgetSelection();
    if (!doc->ScaleQuestionCount(dialog.GetRequestedCount())) {
        screenAssignment()->docChanged();
        return;
    }
    doc->RenumberQuestions();
    doc->SetModified(true);
}

void MainWindow::on_actionRespace_triggered()
{
    MDocument* doc = MDocument::Current();
    // A copy taken before the spread, to be compared value by value with the spaces afterwards.
    const QList<int32_t> before = doc->GetQuestionSpaces();
    doc->RespaceAllPages(-1);
    // A spread that moved no space (each page already ends at its reserve, or its room lies beside a
    // question rather than below the lowest one) changed nothing: no undo step, no modified mark.
    if (doc->GetQuestionSpaces() == before)
        return;
    doc->SetModified(true);
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    on_actionRespace_triggered();
}

// Rounds a part-filled last page away: 2.4 pages gives 2, and 1.98 gives 1. At one page or less
// there is no shorter whole count, and 0 tells the caller so.
int MainWindow::OnePageShorterTarget(double pages)
{
    return pages > 1 ? FloorToInt(pages) : 0;
}

// Rounds up to fill the last page: 2.4 pages gives 3. Just below a whole number that would hardly
// lengthen anything, so 1.98, only 0.02 short of 2 and within kNearlyFull, gives 3 instead of 2.
int MainWindow::OnePageLongerTarget(double pages)
{
    const int nearest = RoundToInt(pages);
    if (nearest > pages && nearest - pages < MainWindowWorksheet::kNearlyFull)
        return nearest + 1;
    return CeilToInt(pages);
}

void MainWindow::on_onePageShorter_clicked()
{
    MDocument* doc = MDocument::Current();
    const int target = OnePageShorterTarget(doc->MeasurePageCount(false, false));
    // With no page to lose, the worksheet is tightened by taking away the space after the
    // questions instead.
    if (target > 0)
        doc->FitToPages(target, true);
    else
        doc->SetSpaceAfterAll(0);
    doc->SetModified(true);
}

void MainWindow::on_onePageLonger_clicked()
{
    MDocument* doc = MDocument::Current();
    doc->FitToPages(OnePageLongerTarget(doc->MeasurePageCount(false, false)), true);
    doc->SetModified(true);
}

// ---- Page setup

void MainWindow::on_actionPageSetup_triggered()
{
    using MainWindowWorksheet::kTwipsPerInch;
    MDocument* doc = MDocument::Current();
    MPrintDialogs* dialogs = MPrintDialogs::Current();
    std::unique_ptr<QPrinter> printer = dialogs->MakePrinter();
    if (!printer)
        return;
    // Full-page mode is set before the margins because Qt then accepts values below the printer's
    // own minimum, which standard mode would refuse.
    printer->setFullPage(true);
    // The worksheet's paper code is used directly as Qt's page size id, and is stored back the
    // same way below, so the two numberings must stay the same.
    printer->setPageSize(QPageSize(QPageSize::PageSizeId(doc->GetPaperSize())));
    printer->setPageOrientation(doc->GetOrientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const CRect& margins = doc->GetMargins();
    printer->setPageMargins(QMarginsF(margins.left / kTwipsPerInch, margins.top / kTwipsPerInch,
                                      margins.right / kTwipsPerInch, margins.bottom / kTwipsPerInch),
                            QPageLayout::Inch);
    if (!dialogs->RunPageSetupDialog(this, printer.get()))
        return;

    const QPageLayout layout = printer->pageLayout();
    const QPageSize::PageSizeId paper = layout.pageSize().id();
    const QString title = ProgramInfo::Current()->m_productNameTr;
    // A worksheet keeps a paper by its name; a size without one would silently become Letter.
    if (!layout.isValid() || paper == QPageSize::Custom) {
        MPrompts::Current()->Warning(this, title,
                                     tr("The paper chosen has no standard size. Please choose one of the "
                                        "listed paper sizes; the page setup was not changed."));
        return;
    }
    const QMarginsF inches = layout.margins(QPageLayout::Inch);
    // Converts back to whole twips by rounding, since a product such as 719.9999 would otherwise
    // be cut to 719 and the margin would creep.
    const CRect newMargins(RoundToInt(inches.left() * kTwipsPerInch), RoundToInt(inches.top() * kTwipsPerInch),
                           RoundToInt(inches.right() * kTwipsPerInch), RoundToInt(inches.bottom() * kTwipsPerInch));
    // Paper and orientation are set first because SetMargins judges the margins against them. The
    // old values are kept so that a refusal can put both back, leaving no half-changed page setup.
    const int32_t oldPaper = doc->GetPaperSize();
    const int32_t oldOrientation = doc->GetOrientation();
    doc->SetPaperSize(int32_t(paper));
    doc->SetOrientation(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    if (!doc->SetMargins(newMargins)) {
        doc->SetPaperSize(oldPaper);
        doc->SetOrientation(oldOrientation);
        MPrompts::Current()->Warning(this, title, MarginsLeaveNoRoomMessage());
        return;
    }
    doc->SetModified(true);
}

// ---- Undo and redo

void MainWindow::ShowRestoredSnapshot(int32_t paperBefore, int32_t orientationBefore)
{
    MDocument* doc = MDocument::Current();
    MScreenAssignment* view = screenAssignment();
    RefreshWindow();
    view->clearSelectedQuestions();
    // The restore ran without signals, so the pages never heard of a paper change.
    if (doc->GetPaperSize() != paperBefore || doc->GetOrientation() != orientationBefore) {
        // Screen pages are counted from 1, so the loop includes pageCount() itself.
        for (int n = 1; n <= view->pageCount(); ++n)
            view->page(n)->pixelSizeChanged();
    }
    view->docChanged();
}

void MainWindow::on_actionUndo_triggered()
{
    const MDocument* doc = MDocument::Current();
    // Read before onUndo, because the restore may replace both values and ShowRestoredSnapshot
    // needs the earlier ones to notice a change.
    const int32_t paper = doc->GetPaperSize();
    const int32_t orientation = doc->GetOrientation();
    onUndo();
    ShowRestoredSnapshot(paper, orientation);
}

void MainWindow::on_actionRedo_triggered()
{
    const MDocument* doc = MDocument::Current();
    const int32_t paper = doc->GetPaperSize();
    const int32_t orientation = doc->GetOrientation();
    onRedo();
    ShowRestoredSnapshot(paper, orientation);
}

// ---- Help, feedback and the graph utility

void MainWindow::on_actionHelp_triggered()
{
    OpenHelpPage(0, this);
}

void MainWindow::on_actionFeedback_triggered()
{
    // Checked here as well as in EnableSuppliedCommands, so a call that does not come through the
    // enabled menu entry cannot run a null pointer.
    if (void (*run)(QWidget*) = MSuppliedDialogs::Current().runFeedbackDlg)
        run(this);
}

void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    QWidget* (*make)(QWidget*) = MSuppliedDialogs::Current().makeGraphDialog;
    QWidget* utility = make ? make(this) : nullptr;
    if (!utility)
        return;
    // show() returns at once and no pointer to the window is kept, so Qt must delete it when the
    // user closes it.
    utility->setAttribute(Qt::WA_DeleteOnClose);
    utility->show();
}
