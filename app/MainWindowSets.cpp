// MainWindow: the question-set list's commands, its context menu, clicks and drag reordering.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MChangeDirectionsDlg.h"
#include "MDocument.h"
#include "MPrompts.h"
#include "MReadOnlyGenerator.h"
#include "MScreenAssignment.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

namespace {

// Carries out the commands on question sets, which arrive from the context menu, shortcuts, clicks
// and dragging in the set list. createQuestionSetActions makes one action per command, and each
// slot finds its set through CurrentListSet and works on the current document. Commands that
// replace or delete questions first make the worksheet view forget its selection, and those that
// change questions or their order renumber before SetModified. List rows and the document's sets
// share one order, so a row also serves as a position in the document.
constexpr int32_t kSpaceStep = 144; // twips: a tenth of an inch
constexpr int32_t kMultipleChoice = 8;
constexpr int32_t kFreeResponse = 9;
// A set of two questions keeps its order with chance 1/2 per try; this many tries never all fail.
constexpr int kScrambleTries = 1000;

// These two keys are named because the command table and FilterSetShortcut must agree on them.
const QKeySequence kFreeResponseKey(Qt::ALT + Qt::Key_F);
const QKeySequence kIncreaseSpaceKey(Qt::ALT + Qt::Key_Plus);

} // namespace

// Meant to run once for a window: it appends to m_setActions, so a second call would add every
// action and connection again.
void MainWindow::createQuestionSetActions()
{
    struct Command
    {
        // Untranslated source text; QT_TR_NOOP only marks it for translation, and tr() in the loop
        // below looks it up.
        const char* text;
        QList<QKeySequence> keys;
        void (MainWindow::*slot)();
    };
    // The entries must stand in the order of the SetCommand values, because m_setActions is
    // indexed with those values. An entry in the wrong place would have the context menu enable or
    // disable another command.
    const Command commands[SetCommandCount] = {
        {QT_TR_NOOP("Change options for this set"), {}, &MainWindow::onSetModify},
        {QT_TR_NOOP("Regenerate this set"), {QKeySequence(Qt::ALT + Qt::Key_8)}, &MainWindow::onSetRegenerate},
        {QT_TR_NOOP("Delete this set"), {QKeySequence(Qt::ALT + Qt::Key_Delete)}, &MainWindow::onSetDelete},
        {QT_TR_NOOP("Change the directions"), {}, &MainWindow::onSetChangeDirections},
        {QT_TR_NOOP("Change to free response"), {kFreeResponseKey}, &MainWindow::onSetToFreeResponse},
        {QT_TR_NOOP("Change to multiple choice"), {QKeySequence(Qt::ALT + Qt::Key_M)},
         &MainWindow::onSetToMultipleChoice},
        {QT_TR_NOOP("Scramble questions"), {QKeySequence(Qt::ALT + Qt::Key_Q)}, &MainWindow::onSetScrambleQuestions},
        {QT_TR_NOOP("Scramble choices"), {QKeySequence(Qt::ALT + Qt::Key_C)}, &MainWindow::onSetScrambleChoices},
        {QT_TR_NOOP("Increase space"), {kIncreaseSpaceKey, QKeySequence(Qt::ALT + Qt::Key_Equal)},
         &MainWindow::onSetIncreaseSpace},
        {QT_TR_NOOP("Decrease space"), {QKeySequence(Qt::ALT + Qt::Key_Minus)}, &MainWindow::onSetDecreaseSpace},
        {QT_TR_NOOP("Move up"), {QKeySequence(Qt::ALT + Qt::Key_Up)}, &MainWindow::onSetMoveUp},
        {QT_TR_NOOP("Move down"), {QKeySequence(Qt::ALT + Qt::Key_Down)}, &MainWindow::onSetMoveDown},
        {QT_TR_NOOP("Highlight these questions\tShift-Click"), {}, &MainWindow::onSetHighlight},
    };
    m_setMenu = new QMenu(this);
    for (const Command& command : commands) {
        auto* action = new QAction(tr(command.text), this);
        action->setShortcuts(command.keys);
        // Adding the action to the window itself makes its shortcuts work while the menu is
        // closed.
        addAction(action);
        connect(action, &QAction::triggered, this, command.slot);
        m_setActions.append(action);
    }
    // Menu order with a rule after the 4th, 8th, 10th and 12th entries.
    for (int i = 0; i < SetCommandCount; ++i) {
        m_setMenu->addAction(m_setActions.at(i));
        if (i == SetChangeDirections || i == SetScrambleChoices || i == SetDecreaseSpace || i == SetMoveDown)
            m_setMenu->addSeparator();
    }

    QListWidget* list = m_ui->currentGenerators;
    connect(list, &QListWidget::itemActivated, this, &MainWindow::onSetModify);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &MainWindow::questionSetContextMenu);
    // A line dragged to a new place is reported as a move of rows. The rebuild in
    // RefreshQuestionSetList takes lines out and adds them instead, so it does not call the slot
    // again.
    connect(list->model(), &QAbstractItemModel::rowsMoved, this, &MainWindow::onSetDragAndDrop);
}

// Gives the set of the current line, or null when there is no current line or the document no
// longer holds the set. Every command has to test for null before it uses the result.
MGenerator* MainWindow::CurrentListSet() const
{
    QListWidgetItem* item = m_ui->currentGenerators->currentItem();
    if (!item)
        return nullptr;
    auto* set = item->data(Qt::UserRole).value<MGenerator*>();
    // A line is only trusted while the document still holds its set.
    return set && MDocument::Current()->GetSets().Find(set) ? set : nullptr;
}

// A row outside the list is ignored, such as -1 from a list without a current line, or a row that
// has gone since it was noted.
void MainWindow::MakeRowCurrent(int row)
{
    QListWidget* list = m_ui->currentGenerators;
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

// ---- The context menu and the clicks

void MainWindow::questionSetContextMenu(const QPoint& position)
{
    QListWidget* list = m_ui->currentGenerators;
    QListWidgetItem* item = list->itemAt(position);
    if (!item)
        return;
    // The commands work on the current line, so the line under the pointer has to become current
    // before the menu opens.
    list->setCurrentItem(item);
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = list->row(item);
    const bool editable = !dynamic_cast<MReadOnlyGenerator*>(set);
    m_setActions.at(SetModify)->setEnabled(editable);
    m_setActions.at(SetRegenerate)->setEnabled(editable);
    m_setActions.at(SetScrambleQuestions)->setEnabled(set->GetQuestionCount() > 1);
    m_setActions.at(SetMoveUp)->setEnabled(row > 0);
    m_setActions.at(SetMoveDown)->setEnabled(row < list->count() - 1);
    // The position is given in the coordinates of the list's viewport, so that is what must
    // convert it. The call returns only after the menu has closed.
    m_setMenu->exec(list->viewport()->mapToGlobal(position));
    // A disabled action ignores its shortcut too, so the limits set for this line must not outlast
    // the menu. Their slots test for a neighbour or a second question themselves.
    for (SetCommand command : {SetMoveUp, SetMoveDown, SetScrambleQuestions})
        m_setActions.at(command)->setEnabled(true);
}

void MainWindow::on_currentGenerators_clicked(const QModelIndex&)
{
    MGenerator* set = CurrentListSet();
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    // A plain click only makes the line current. Shift selects the set's questions in the
    // worksheet, and Ctrl with Shift adds them to the selection there.
    if (!set || !(keys & Qt::ShiftModifier))
        return;
    if (keys & Qt::ControlModifier)
        screenAssignment()->selectSetAdditional(set);
    else
        screenAssignment()->selectSetExclusive(set);
    screenAssignment()->ensureVisible(set);
}

// Handles two keys by calling their slots directly, which also works when several shortcuts share
// a key and Qt would trigger none of them. True uses up the event; false lets it take its normal
// way.
bool MainWindow::FilterSetShortcut(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    // Only shortcuts of this window: a dialog's own Alt+F mnemonic stays its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    MScreenAssignment* view = screenAssignment();
    const bool viewCommand = view && view->ownsQuestionAction(watched);
    // The event counts when it is aimed at one of the set actions, at a question action of the
    // worksheet view, or at a widget inside this window.
    if (!m_setActions.contains(qobject_cast<QAction*>(watched)) && !viewCommand
        && !(widget && widget->window() == this))
        return false;
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    if (key == kFreeResponseKey) {
        onSetToFreeResponse();
        return true;
    }
    // The worksheet's own plus key too; the equals keys always reach their commands.
    const bool increase = key == kIncreaseSpaceKey || (viewCommand && key == QKeySequence(Qt::Key_Plus));
    // With questions selected in the worksheet the key is left to its usual target. With none
    // selected, or without a view, it widens the current set.
    if (increase && (!view || view->selectedQuestions().isEmpty())) {
        onSetIncreaseSpace();
        return true;
    }
    return false;
}

// ---- The commands

void MainWindow::onSetModify()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    MDocument* doc = MDocument::Current();
    // Accepting the dialog replaces the set's questions.
    screenAssignment()->forgetSelection();
    // Without a true result the worksheet is neither renumbered nor marked as changed, though the
    // selection has already been dropped.
    if (doc->EditQuestionSet(set)) {
        doc->RenumberQuestions();
        doc->SetModified(true);
    }
}

void MainWindow::onSetRegenerate()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    // Noted before the change, because the set may get a new line in the refresh and the current
    // mark would go with the old one.
    const int row = m_ui->currentGenerators->currentRow();
    MDocument* doc = MDocument::Current();
    // The old questions go while the generation still repaints.
    screenAssignment()->forgetSelection();
    set->GenerateQuestions(0, true, false);
    // Renumbering comes before SetModified, so whatever reacts to the change finds the final
    // numbers.
    doc->RenumberQuestions();
    doc->SetModified(true);
    MakeRowCurrent(row);
}

void MainWindow::onSetDelete()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    QListWidget* list = m_ui->currentGenerators;
    const int row = list->currentRow();
    // Makes the next line current, or the previous one for the last line, while the old line still
    // exists. Of three lines, deleting row 0 makes row 1 current, and deleting row 2 makes row 1
    // current.
    if (row + 1 < list->count())
        list->setCurrentRow(row + 1);
    else if (row - 1 >= 0)
        list->setCurrentRow(row - 1);
    MDocument* doc = MDocument::Current();
    // The view may still refer to questions of this set, so it has to let go of them before the
    // set is deleted.
    screenAssignment()->forgetSelection();
    CObList& sets = doc->GetSets();
    // The set is unlinked before it is deleted, so the document's list never holds a pointer to a
    // deleted set.
    sets.RemoveAt(sets.Find(set));
    delete set;
    doc->RenumberQuestions();
    doc->SetModified(true);
}

void MainWindow::onSetChangeDirections()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    // Kept as a copy, because the document call after the dialog needs the old text as well as the
    // new.
    const CString oldDirections = set->GetDirections();
    MChangeDirectionsDlg dialog(this);
    dialog.setDirections(oldDirections);
    if (MPrompts::Current()->ExecDialog(&dialog) != QDialog::Accepted)
        return;
    MDocument* doc = MDocument::Current();
    // The worksheet is marked as changed only when the call reports a change.
    if (doc->ChangeSharedDirections(set, oldDirections, dialog.directions(), false))
        doc->SetModified(true);
}

void MainWindow::onSetToFreeResponse()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    set->SetQuestionFormat(kFreeResponse);
    MDocument::Current()->SetModified(true);
    MakeRowCurrent(row);
}

void MainWindow::onSetToMultipleChoice()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    set->SetQuestionFormat(kMultipleChoice);
    MDocument::Current()->SetModified(true);
    MakeRowCurrent(row);
}

void MainWindow::onSetScrambleQuestions()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    if (set->GetQuestionCount() > 1) {
        // The work is done in the condition: ScrambleQuestionOrder runs until it reports true or
        // the tries are used up. A single question has no other order, hence the count test before
        // the loop.
        for (int i = 0; i < kScrambleTries && !set->ScrambleQuestionOrder(); ++i) {
        }
        MDocument::Current()->SetModified(true);
    }
    MakeRowCurrent(row);
}

void MainWindow::onSetScrambleChoices()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    set->ScrambleAllChoices();
    MDocument::Current()->SetModified(true);
    MakeRowCurrent(row);
}

void MainWindow::onSetIncreaseSpace()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    set->AdjustSpaceAfterAll(kSpaceStep);
    MDocument::Current()->SetModified(true);
    MakeRowCurrent(row);
}

void MainWindow::onSetDecreaseSpace()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    // The same step as for increasing, with the sign turned round; one call of each asks for +144
    // and then -144 twips.
    set->AdjustSpaceAfterAll(-kSpaceStep);
    MDocument::Current()->SetModified(true);
    MakeRowCurrent(row);
}

// The step must be -1 or +1. Its sign picks the neighbour, and its value is added to the row
// afterwards, so a step of 2 would move the set one place but make the wrong row current.
void MainWindow::MoveCurrentSet(int step)
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    const int row = m_ui->currentGenerators->currentRow();
    MDocument* doc = MDocument::Current();
    CObList& sets = doc->GetSets();
    POSITION at = sets.Find(set);
    POSITION neighbour = step < 0 ? at->prev : at->next;
    // The first set has no neighbour above and the last none below; nothing is changed then and
    // the worksheet is not marked.
    if (!neighbour)
        return;
    // The neighbour's node survives the unlinking of the set's own.
    sets.RemoveAt(at);
    if (step < 0)
        sets.InsertBefore(neighbour, set);
    else
        sets.InsertAfter(neighbour, set);
    doc->RenumberQuestions();
    doc->SetModified(true);
    // The set now stands one row further on: moved up from row 2, it is made current again at row
    // 1.
    MakeRowCurrent(row + step);
}

void MainWindow::onSetMoveUp()
{
    MoveCurrentSet(-1);
}

void MainWindow::onSetMoveDown()
{
    MoveCurrentSet(+1);
}

void MainWindow::onSetHighlight()
{
    MGenerator* set = CurrentListSet();
    if (!set)
        return;
    // Only the view's selection changes, so the worksheet is not marked as modified.
    screenAssignment()->selectSetExclusive(set);
    screenAssignment()->ensureVisible(set);
}

// ---- Drag and drop

void MainWindow::onSetDragAndDrop(const QModelIndex&, int sourceStart, int, const QModelIndex&, int destinationRow)
{
    // The destination is the row before which the line is put, counted before the move. The line's
    // own row and the one after it therefore both mean that the order stays the same.
    MDocument* doc = MDocument::Current();
    CObList& sets = doc->GetSets();
    const int count = sets.GetCount();
    // Only a move of one existing line to a place that changes the order; any other report would take
    // the list and the worksheet apart.
    if (sourceStart < 0 || sourceStart >= count || destinationRow < 0 || destinationRow > count
        || destinationRow == sourceStart || destinationRow == sourceStart + 1) {
        // Puts the lines back into the document's order, since the list may already show the
        // rejected move.
        RefreshQuestionSetList();
        return;
    }
    // The set moved is the one at the source row, whichever line is current.
    POSITION source = sets.FindIndex(sourceStart);
    CObject* set = sets.GetAt(source);
    sets.RemoveAt(source);
    // Rows are counted after the removal here. In A B C D, moving row 0 to destination 3 leaves B
    // C D, and index 1 is C, which gives B C A D. Moving row 3 to destination 1 leaves A B C and
    // inserts before B, which gives A D B C. A downward move has a destination of at least 2, so
    // the index cannot be negative.
    if (sourceStart < destinationRow)
        sets.InsertAfter(sets.FindIndex(destinationRow - 2), set);
    else
        sets.InsertBefore(sets.FindIndex(destinationRow), set);
    doc->RenumberQuestions();
    doc->SetModified(true);
}
