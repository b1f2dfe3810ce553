// MainWindow: the refresh after every change of the worksheet, and the window's event filter.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MDocument.h"
#include "MLogFile.h"
#include "MScreenAssignment.h"

#include <QtGui/QFileOpenEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace {

// Brings the window into line with the document after a change, and filters events before they
// reach their targets. onDocumentChanged saves the undo state first, because the refresh reads the
// undo stacks to enable Undo and Redo. RefreshWindow then takes the modified mark, commands,
// counts, set list and column box from the current document. eventFilter deals with the search and
// scroll keys, file-open events, set shortcuts and the dock's close, and leaves the rest to
// MUndoRedoWindow.
constexpr int FreeResponse = 9;
constexpr int MultipleChoice = 8;

bool PunchHolesFit(int paper)
{
    // A4, Letter, A3 and A5.
    return paper == 0 || paper == 2 || paper == 8 || paper == 9;
}

} // namespace

void MainWindow::onDocumentChanged(bool doSaveUndoState)
{
    if (doSaveUndoState)
        saveUndoState();
    RefreshWindow();
}

void MainWindow::RefreshWindow()
{
    MDocument* doc = MDocument::Current();
    setWindowModified(doc->IsModified());
    updateActions();
    updateStatusCounts();
    RefreshQuestionSetList();
    // The box counts from 0, so a worksheet with two columns selects index 1.
    m_columnsCombo->setCurrentIndex(doc->GetNumColumns() - 1);
}

void MainWindow::updateActions()
{
    MDocument* doc = MDocument::Current();
    const bool any = doc->GetQuestionCount() > 0;
    for (QAction* action : {m_ui->actionToggleAnswers, m_ui->actionScrambleChoices, m_ui->actionScrambleQuestions,
                            m_ui->actionRespace, m_ui->actionPresentation_View})
        action->setEnabled(any);
    // This button may not exist, unlike the other controls used here.
    if (m_desiredLengthButton)
        m_desiredLengthButton->setEnabled(any);
    m_ui->onePageLonger->setEnabled(any);
    m_ui->respaceWithinEachPage->setEnabled(any);
    // Each of the two format commands is off when every set already has its format, as it would
    // change nothing.
    m_ui->actionAllFreeResponse->setEnabled(any && !doc->AllSetsHaveFormat(FreeResponse));
    m_ui->actionAllMultipleChoice->setEnabled(any && !doc->AllSetsHaveFormat(MultipleChoice));
    const bool regenerable = any && !doc->AllSetsCustomOrReadOnly();
    m_ui->actionRegenerateAll->setEnabled(regenerable);
    m_ui->actionScale->setEnabled(regenerable);
    // Spaces that differ leave room to shorten; only a shared 0 does not.
    m_ui->onePageShorter->setEnabled(any && doc->GetCommonSpaceAfter() != 0);
    m_ui->actionUndo->setEnabled(!IsUndoStackEmpty());
    m_ui->actionRedo->setEnabled(!IsRedoStackEmpty());
    m_ui->actionPunchHoles->setEnabled(PunchHolesFit(doc->GetPaperSize()));
    EnableSuppliedCommands();
}

void MainWindow::updateStatusCounts()
{
    MDocument* doc = MDocument::Current();
    m_ui->statusNumPagesLabel->setText(tr("%1 pages").arg(doc->MeasurePageCount(false, false), 0, 'f', 2));
    m_ui->statusNumQuestionsLabel->setText(tr("%n question(s)", nullptr, doc->GetQuestionCount()));
    m_ui->statusNumSetsLabel->setText(tr("Current question sets (%1):").arg(doc->GetNonEmptySetCount()));
}

// Rebuilds the list in document order but reuses a line whose text and set both still match. That
// keeps the current line across a refresh. A set whose count or description changed gets a new
// line, so the current mark can be lost; the set commands restore it by row.
void MainWindow::RefreshQuestionSetList()
{
    QListWidget* list = m_ui->currentGenerators;
    const CObList& sets = MDocument::Current()->GetSets();
    if (sets.IsEmpty()) {
        list->clear();
        return;
    }
    // Later used as an address only, since clear() deletes this line if it was not taken out. The
    // new lines are created before clear(), so none of them can have been given the same address.
    QListWidgetItem* current = list->currentItem();
    QList<QListWidgetItem*> items;
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next) {
        // The cast checks nothing and relies on the document's list holding only MGenerator
        // objects.
        auto* set = static_cast<MGenerator*>(sets.GetAt(pos));
        const QString text = QStringLiteral("%1 \u00D7 %2")
                                 .arg(QString::number(set->GetQuestionCount()), set->GetDescription().ToQString());
        QListWidgetItem* item = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* candidate = list->item(row);
            if (candidate->text() == text && candidate->data(Qt::UserRole).value<MGenerator*>() == set) {
                // Taking the line out passes its ownership to this function, so clear() below does
                // not delete it; addItem() gives it back to the list.
                item = list->takeItem(row);
                break;
            }
        }
        if (!item) {
            item = new QListWidgetItem(text);
            item->setData(Qt::UserRole, QVariant::fromValue(set));
            item->setToolTip(text);
        }
        items.append(item);
    }
    list->clear();
    for (QListWidgetItem* item : qAsConst(items))
        list->addItem(item);
    if (current && items.contains(current))
        list->setCurrentItem(current);
}

// Lets the arrow and Enter keys typed in the search box work the topic list. True tells
// eventFilter that the key is used up.
bool MainWindow::FilterSearchKeys(QKeyEvent* event)
{
    QListWidget* topics = m_ui->listWidget;
    const int key = event->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        const int last = topics->count() - 1;
        int row = topics->currentRow();
        // With no current topic either arrow goes to row 0. Otherwise the step stays within the
        // list: with five topics, Down on row 4 remains on row 4.
        if (row < 0)
            row = 0;
        else
            row = std::max(0, std::min(row + (key == Qt::Key_Down ? 1 : -1), last));
        topics->setCurrentRow(row);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int row = topics->currentRow();
        if (row >= 0 && row < topics->count()) {
            // Activating the row in the list is what a double click would do.
            emit topics->itemActivated(topics->currentItem());
            return true;
        }
    }
    // Other keys, and Enter without a current topic, go on to the search box.
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->searchFilter && event->type() == QEvent::KeyPress) {
        if (FilterSearchKeys(static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (watched == m_ui->scrollArea && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
        if (key == Qt::Key_Home) {
            bar->setValue(bar->minimum());
            return true;
        }
        if (key == Qt::Key_End) {
            bar->setValue(bar->maximum());
            return true;
        }
    }
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        MLogFile* log = MLogFile::Current();
        if (!open->file().isEmpty()) {
            // The user may cancel here to keep unsaved work. The event still counts as handled, as
            // it does when the file name is empty.
            if (maybeSave()) {
                log->log(1, "File open event, file name = %s", open->file().toUtf8().constData());
                loadFile(open->file());
            }
        } else {
            log->log(1, "File open event, file name is empty");
            log->log(1, "File open event, url = %s", open->url().toString().toUtf8().constData());
        }
        return true;
    }
    if (FilterSetShortcut(watched, event))
        return true;
    if (watched == m_ui->dockWidget && event->type() == QEvent::Close) {
        // Ignoring the event and reporting it as handled keeps the dock panel from being closed.
        event->ignore();
        return true;
    }
    return MUndoRedoWindow::eventFilter(watched, event);
}
