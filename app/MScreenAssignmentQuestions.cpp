// MScreenAssignment: the commands on the selected questions, their shortcuts and the question context menu.
#include "MScreenAssignment.h"

#include "MainWindow.h"

#include "ClipboardPicture.h"
#include "MClock.h"
#include "MCustomQuestionGenerator.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"
#include "MSuppliedDialogs.h"
#include "NumberHelpers.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace MScreenAssignmentQuestions {

constexpr int32_t kSpaceStep = 144; // twips: a tenth of an inch
// The two format codes that the menu tests with GetFormat and ChangeSelectedFormat writes. A
// question with any other code enables neither conversion.
constexpr int32_t kMultipleChoice = 8;
constexpr int32_t kFreeResponse = 9;
// The picture is drawn at 400 % and keeps this many pixels of transparent margin around the ink.
constexpr double kExportZoom = 4.0;
// The same zoom as kExportZoom, in the percent MeasureRenderedArea takes. Change both together, or
// the measured bounds no longer fit what is drawn.
constexpr int kExportZoomPercent = 400;
constexpr int kExportMargin = 10;

// False for a null set too, because dynamic_cast of a null pointer yields null.
bool IsReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

bool IsCustomQuestionSet(const MGenerator* set)
{
    return dynamic_cast<const MCustomQuestionGenerator*>(set) != nullptr;
}

} // namespace MScreenAssignmentQuestions

// Makes one action per QuestionCommand, in enum order: questionAction and rebuildContextMenu use
// the command's value as the index into m_questionActions. A new command needs its enum entry and
// its row here at the same position.
void MScreenAssignment::createQuestionActions()
{
    struct Command
    {
        const char* text;
        QList<QKeySequence> keys;
        void (MScreenAssignment::*slot)();
    };
    // The enum fixes the array's size. A surplus row fails to compile, but a missing one compiles
    // and leaves a last row with null text and a null slot.
    const Command commands[QuestionCommandCount] = {
        {QT_TR_NOOP("Change options for set"), {}, &MScreenAssignment::onActionQuestionChangeOptions},
        {QT_TR_NOOP("Edit"), {}, &MScreenAssignment::onActionQuestionEdit},
        {QT_TR_NOOP("Regenerate"), {QKeySequence(Qt::Key_Space)}, &MScreenAssignment::onActionQuestionRegen},
        {QT_TR_NOOP("Delete"), {QKeySequence(Qt::Key_Delete)}, &MScreenAssignment::onActionQuestionDelete},
        {QT_TR_NOOP("Change to free response"), {}, &MScreenAssignment::onActionQuestionToFreeResponse},
        {QT_TR_NOOP("Change to multiple-choice"), {}, &MScreenAssignment::onActionQuestionToMultipleChoice},
        {QT_TR_NOOP("Scramble choices"), {}, &MScreenAssignment::onActionQuestionScrambleChoices},
        {QT_TR_NOOP("Increase space"), {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
         &MScreenAssignment::onActionQuestionIncreaseSpace},
        {QT_TR_NOOP("Decrease space"), {QKeySequence(Qt::Key_Minus)}, &MScreenAssignment::onActionQuestionDecreaseSpace},
        {QT_TR_NOOP("Show in presentation mode"), {}, &MScreenAssignment::onActionQuestionPresentationMode},
        {QT_TR_NOOP("Export to clipboard as bitmap"), {}, &MScreenAssignment::onActionQuestionExport},
    };
    for (const Command& command : commands) {
        auto* action = new QAction(tr(command.text), this);
        action->setShortcuts(command.keys);
        connect(action, &QAction::triggered, this, command.slot);
        // Adding the action to the widget is what makes its shortcut work; the menu, which is
        // built only on demand, need not exist for that.
        addAction(action);
        m_questionActions.append(action);
    }
}

// Compares addresses only, so an object of any QObject class may be passed; null gives false.
bool MScreenAssignment::ownsQuestionAction(const QObject* action) const
{
    for (QAction* own : m_questionActions) {
        if (own == action)
            return true;
    }
    return false;
}

// ---- The context menu

void MScreenAssignment::rebuildContextMenu()
{
    using namespace MScreenAssignmentQuestions;
    if (!m_contextMenu)
        m_contextMenu = new QMenu(this);
    // Clearing deletes the menu's own separators but not the commands, which have this widget as
    // their parent and are added again below.
    m_contextMenu->clear();

    const bool one = m_selection.size() == 1;
    bool anyMultipleChoice = false;
    bool anyFreeResponse = false;
    bool anySpace = false;
    QList<MGenerator*> sets;
    // Reads each selected question, so the selection must hold live questions here. A question
    // without a set still counts for format and space but adds nothing to sets.
    for (MQuestion* q : qAsConst(m_selection)) {
        anyMultipleChoice = anyMultipleChoice || q->GetFormat() == kMultipleChoice;
        anyFreeResponse = anyFreeResponse || q->GetFormat() == kFreeResponse;
        anySpace = anySpace || q->GetSpaceAfter() > 0;
        MGenerator* set = m_document ? m_document->FindGeneratorOfQuestion(q) : nullptr;
        if (set && !sets.contains(set))
            sets.append(set);
    }
    const bool anyReadOnly = std::any_of(sets.begin(), sets.end(), IsReadOnly);
    // With no sets at all, all_of is true and any_of is false, so an empty selection leaves
    // Regenerate disabled.
    const bool allReadOnly = std::all_of(sets.begin(), sets.end(), IsReadOnly);
    bool editable = false;
    if (one) {
        MQuestion* q = m_selection.first();
        // A question of a custom set is editable through the set's options, which is the way
        // onActionQuestionEdit takes for it; any other must pass CanEditAsCustomQuestion.
        editable = (!sets.isEmpty() && IsCustomQuestionSet(sets.first())) || CanEditAsCustomQuestion(q);
    }

    const QList<int> groups[] = {{QuestionChangeOptions, QuestionEdit, QuestionRegen, QuestionDelete},
                                 {QuestionToFreeResponse, QuestionToMultipleChoice, QuestionScrambleChoices},
                                 {QuestionIncreaseSpace, QuestionDecreaseSpace},
                                 {QuestionPresentationMode, QuestionExport}};
    for (int g = 0; g < 4; ++g) {
        // The last group works on a single question. Leaving before the separator is added keeps a
        // menu for two or more questions from ending in a stray line.
        if (g == 3 && !one)
            break;
        if (g > 0)
            m_contextMenu->addSeparator();
        for (int command : groups[g])
            m_contextMenu->addAction(m_questionActions.at(command));
    }

    // The states are set on the same actions that carry the shortcuts, so a disabled command does
    // not answer its key either.
    m_questionActions.at(QuestionChangeOptions)->setEnabled(sets.size() == 1 && !anyReadOnly);
    m_questionActions.at(QuestionEdit)->setEnabled(editable);
    // One set that is not read-only is enough, since the command passes over the questions of
    // read-only sets.
    m_questionActions.at(QuestionRegen)->setEnabled(!allReadOnly);
    m_questionActions.at(QuestionToFreeResponse)->setEnabled(anyMultipleChoice);
    m_questionActions.at(QuestionScrambleChoices)->setEnabled(anyMultipleChoice);
    m_questionActions.at(QuestionToMultipleChoice)->setEnabled(anyFreeResponse);
    m_questionActions.at(QuestionDecreaseSpace)->setEnabled(anySpace);
}

void MScreenAssignment::ShowContextMenu(const QPoint& globalPosition)
{
    // Must come before exec: it creates the menu on first use and matches it to the current
    // selection.
    rebuildContextMenu();
    m_contextMenu->exec(globalPosition);
}

// ---- The commands

void MScreenAssignment::onActionQuestionChangeOptions()
{
    using namespace MScreenAssignmentQuestions;
    if (m_selection.size() != 1 || !m_document)
        return;
    clearAllOutlineRects();
    // A copy, because forgetSelection empties the member while the old selection is still needed
    // if the dialog is not accepted.
    const QList<MQuestion*> selection = m_selection;
    MGenerator* set = m_document->FindGeneratorOfQuestion(selection.first());
    if (!set || IsReadOnly(set))
        return;
    // Accepting the dialog replaces the set's questions: nothing may read the old ones meanwhile.
    forgetSelection();
    // On false the old selection comes back, reduced to the questions the document still holds.
    // holdsQuestion does not follow the pointer, so it can be asked even about a question deleted
    // in the meantime.
    if (!m_document->EditQuestionSet(set)) {
        QList<MQuestion*> kept;
        for (MQuestion* q : selection) {
            if (holdsQuestion(q))
                kept.append(q);
        }
        selectQuestionsExclusive(kept);
        return;
    }
    m_document->RenumberQuestions();
    m_document->SetModified(true);
}

void MScreenAssignment::onActionQuestionEdit()
{
    using namespace MScreenAssignmentQuestions;
    if (m_selection.size() != 1 || !m_document)
        return;
    MQuestion* q = m_selection.first();
    MGenerator* set = m_document->FindGeneratorOfQuestion(q);
    if (!set)
        return;
    // Questions of a custom set are edited through the set's own dialog, with the selection
    // handling, renumbering and modified flag that go with it.
    if (IsCustomQuestionSet(set)) {
        onActionQuestionChangeOptions();
        return;
    }
    // The first test keeps the editor from opening on a question it cannot take; a false from the
    // editor leaves the time stamp and the modified flag alone.
    if (!CanEditAsCustomQuestion(q) || !EditAsCustomQuestion(q, window()))
        return;
    // The editor ran its own event loop: the question must still be the worksheet's.
    if (!holdsQuestion(q))
        return;
    q->SetLastModified(MClock::Current()->Now());
    m_document->SetModified(true);
}

void MScreenAssignment::onActionQuestionRegen()
{
    using namespace MScreenAssignmentQuestions;
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selection;
    // The old questions are deleted one by one; the selection must not hold them meanwhile.
    forgetSelection();
    QList<MQuestion*> replacements;
    // A question that no set holds, or whose set is read-only, is passed over. It gets no
    // replacement and so is missing from the new selection as well.
    for (MQuestion* q : selection) {
        MGenerator* set = m_document->FindGeneratorOfQuestion(q);
        if (!set || IsReadOnly(set))
            continue;
        replacements.append(set->RegenerateQuestion(q));
    }
    m_document->RenumberQuestions();
    selectQuestionsExclusive(replacements);
    m_document->SetModified(true);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selection;
    forgetSelection();
    // A reference, so that removing an emptied set below changes the document's own list.
    CObList& sets = m_document->GetSets();
    for (MQuestion* q : selection) {
        // Looked up afresh for each question: an earlier pass may have deleted a set, and a
        // remembered pointer to it would dangle.
        MGenerator* set = m_document->FindGeneratorOfQuestion(q);
        if (!set)
            continue;
        set->DeleteQuestion(q);
        // A set goes with its last question. If both questions of a set of two are selected, the
        // first pass leaves a count of 1 and the set stays; the second leaves 0 and the set is
        // removed.
        if (set->GetQuestionCount() == 0) {
            // The set leaves the list before it is deleted, so the document never lists a freed
            // set.
            sets.RemoveAt(sets.Find(set));
            delete set;
        }
    }
    m_document->RenumberQuestions();
    m_document->SetModified(true);
}

// Gives every selected question the format, whatever it had before, and collects the sets
// concerned without duplicates so that each is checked once.
void MScreenAssignment::ChangeSelectedFormat(int32_t format)
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selection;
    QList<MGenerator*> sets;
    for (MQuestion* q : selection) {
        q->SetFormat(format);
        MGenerator* set = m_document->FindGeneratorOfQuestion(q);
        if (set && !sets.contains(set))
            sets.append(set);
    }
    // A set all of whose questions changed takes the format itself, so its later questions follow.
    for (MGenerator* set : qAsConst(sets)) {
        bool whole = true;
        // Stops at the first unselected question. With two of a set's three questions selected,
        // whole turns false and only those two change; the set keeps its own format.
        for (int i = 0; i < set->GetQuestionCount() && whole; ++i)
            whole = selection.contains(set->GetQuestionAt(i));
        if (whole)
            set->SetQuestionFormat(format);
    }
    m_document->SetModified(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    ChangeSelectedFormat(MScreenAssignmentQuestions::kFreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    ChangeSelectedFormat(MScreenAssignmentQuestions::kMultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selection;
    for (MQuestion* q : selection)
        q->ScrambleChoices(0);
    m_document->SetModified(true);
}

// The delta is in twips and its sign tells the two commands apart. Each selected question is
// adjusted from its own present space, so differences between them are not levelled here.
void MScreenAssignment::AdjustSelectedSpace(int32_t delta)
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> selection = m_selection;
    for (MQuestion* q : selection)
        q->AdjustSpaceAfter(delta);
    m_document->SetModified(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    AdjustSelectedSpace(MScreenAssignmentQuestions::kSpaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    AdjustSelectedSpace(-MScreenAssignmentQuestions::kSpaceStep);
}

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (m_selection.isEmpty() || !m_mainWindow)
        return;
    // With several questions selected, the first in selection order decides, which need not be the
    // lowest number.
    m_mainWindow->openPresentationView(m_selection.first()->GetNumber());
}

void MScreenAssignment::onActionQuestionExport()
{
    using namespace MScreenAssignmentQuestions;
    if (m_selection.size() != 1 || !m_document)
        return;
    MQuestion* q = m_selection.first();
    // Drawing the question for the picture moves its stored position; the layout must keep it.
    const MHitRecord saved = q->GetHitRecord();
    // Read before measuring and drawing, so that the restoring code at the end knows whether the
    // layout was already out of date.
    const bool layoutWasValid = q->IsLayoutValid();

    const CRect bounds = q->MeasureRenderedArea(kExportZoomPercent, true);
    // The 25 extra pixels give room around the ink: bounds from -4 to 396 make a width of 425, and
    // a start at 12 + 4 = 16 puts the ink at 12 to 412, leaving 13 on the right. The subtraction
    // is done in 64 bits so that extreme bounds cannot overflow.
    const int64_t width = int64_t(bounds.right) - bounds.left + 25;
    const int64_t height = int64_t(bounds.bottom) - bounds.top + 25;
    QImage image;
    // Empty or oversized areas leave the image null, which skips drawing and clipboard but still
    // reaches the restoring code. The limit of 2^28 pixels is 1 GiB at four bytes each and keeps
    // both sides within int.
    if (width > 0 && height > 0 && width * height <= int64_t(1) << 28)
        image = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (!image.isNull()) {
        // MeasureImageMargins gets this same value to tell blank pixels from ink, so the fill and
        // the measurement must agree.
        const QRgb background = qRgba(255, 255, 255, 0);
        image.fill(background);
        // The drawing position in page units, converted on a painter set up like the image's.
        CPoint at(12 - bounds.left, 12 - bounds.top);
        {
            // Nothing is drawn on this image; only the painter's transform matters, so its size
            // does not.
            QImage scratch(5, 5, QImage::Format_ARGB32);
            QPainter converting(&scratch);
            PreparePainter(&converting, 0, kExportZoom);
            DeviceToLogicalPoint(&converting, at);
        }
        {
            // The block ends the painter before the image's pixels are measured and copied.
            QPainter painter(&image);
            PreparePainter(&painter, 0, kExportZoom);
            q->PrintQuestion(&painter, at, false, false, true);
        }
        int top = 0, bottom = 0, left = 0, right = 0;
        MeasureImageMargins(image, top, bottom, left, right, background);
        // Margins are counted inward from each edge. For a width of 425 with margins 12 and 13, x0
        // is 2 and x1 is 422: 400 pixels of ink with 10 on either side. The clamps keep the cut
        // inside the image when a margin is narrower than 10.
        const int x0 = std::max(left - kExportMargin, 0);
        const int y0 = std::max(top - kExportMargin, 0);
        const int x1 = std::min(image.width() - right + kExportMargin, image.width());
        const int y1 = std::min(image.height() - bottom + kExportMargin, image.height());
        // A question that drew nothing goes over whole.
        const QImage cut = x1 > x0 && y1 > y0 ? image.copy(x0, y0, x1 - x0, y1 - y0) : image;
        // Passes 384, four times 96, to match the drawing at 400 %.
        PutImageOnClipboardOverWhite(&cut, RoundToInt(kExportZoom * 96.0));
    }

    // Runs whether or not a picture was made, because measuring comes before that is decided.
    q->SetPlacement(saved.page, CPoint(saved.x, saved.y));
    if (q->GetCachedSize().x != saved.width || q->GetCachedSize().y != saved.height) {
        q->SetCachedSize(CPoint(saved.width, saved.height));
        // A layout that was invalid before the export is marked so again, so that putting the old
        // size back does not let it pass for current.
        if (!layoutWasValid)
            q->InvalidateLayout();
    }
}
