// MDocument: editing question sets and their shared directions, and the hit tests of the page view.
#include "MDocument.h"

#include "DocumentHelpers.h"
#include "DeepCopy.h"
#include "MGenerator.h"
#include "MPrompts.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include "PainterUtilities.h"

namespace {

// Edits question sets through their option dialog, carries changed directions on to the sets that
// shared them, and finds what lies under a point of the page. Editing changes the given set in
// place, then may loop over clones that join the list only once accepted. Sharing and hit testing
// follow the same rule: neighbouring sets with equal directions form one run, and sets without
// questions do not interrupt it.
constexpr int kResultOk = 1;
constexpr int kResultAddAndContinue = 909;

// The main window when there is one: boxes are modal to it.
QWidget* ActiveWindowParent()
{
    // Without a widget application there is no active window to ask for, and the box gets no
    // parent.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

} // namespace

// ---- Shared directions

bool MDocument::ChangeSharedDirections(MGenerator* set, const CString& oldText, const CString& newText,
                                       bool suppressQuestion)
{
    if (oldText == newText || !set)
        return false;
    POSITION pos = m_sets.Find(set);
    if (!pos)
        return false;
    // The given set changes whatever the user answers; the question concerns only the sets after
    // it.
    set->SetCustomDirections(newText);
    bool asked = suppressQuestion;
    for (pos = pos->next; pos; pos = pos->next) {
        MGenerator* following = SetAt(m_sets, pos);
        // Compares with the text from before the edit, so the caller must have kept it. With old
        // text X and following sets X, an empty Y, X, Z, X, the first two X sets change, Z ends
        // the run and the last X stays.
        if (following->GetDirections() != oldText) {
            // An empty set prints nothing, so it does not end the run of shared directions.
            if (following->GetQuestionCount() == 0)
                continue;
            break;
        }
        // Asked at the first match only, so nothing appears when no following set shares the text.
        // A refusal leaves all of them unchanged.
        if (!asked) {
            const QMessageBox::StandardButton answer = MPrompts::Current()->Question(
                ActiveWindowParent(), tr("Shared Directions"),
                tr("Do you also want to change the directions for the question sets after this one that have "
                   "been sharing its directions?"),
                QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes)
                break;
            asked = true;
        }
        following->SetCustomDirections(newText);
    }
    return true;
}

// ---- Editing a set

bool MDocument::EditQuestionSet(MGenerator* set)
{
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set) || !m_sets.Find(set))
        return false;
    CString buttonText(tr("Edit && Continue"));
    MGenerator* current = set;
    MGenerator* madeFrom = nullptr;
    int32_t count = set->GetQuestionCount();
    bool any = false;
    for (;;) {
        // Read before the dialog, which may replace the directions; the comparison below needs the
        // earlier text.
        const CString oldDirections = current->GetDirections();
        int result = current->RunOptionsDialog(true, true, count, buttonText);
        if (result == kResultOk || result == kResultAddAndContinue) {
            if (current == set) {
                const CString newDirections = current->GetDirections();
                if (newDirections != oldDirections && current->UsesCustomDirections())
                    ChangeSharedDirections(current, oldDirections, newDirections, false);
                // Find() locates the set this clone was made from, so additions keep their order:
                // S, then S1, then S2. Once inserted, the clone belongs to the document.
                any = true;
            } else if (POSITION at = m_sets.Find(madeFrom)) {
                m_sets.InsertAfter(at, current);
                any = true;
            } else {
                MPrompts::Current()->Warning(ActiveWindowParent(), QStringLiteral("Error 21786"),
                                             QStringLiteral("Failed to insert new generator into list."));
                delete current;
                break;
            }
        } else if (current != set) {
            // A cancelled clone is in no list and is deleted here; the original belongs to the
            // document and must not be. Sets accepted in earlier passes stay, and the result
            // remains true.
            delete current;
        }
        if (result != kResultAddAndContinue)
            break;

        buttonText = CString(tr("Add && Continue"));
        auto* copy = dynamic_cast<MGenerator*>(CloneViaArchive(current));
        if (!copy)
            break;
        // The count must be taken before the questions are deleted; it is passed to the next
        // dialog.
        count = copy->GetQuestionCount();
        copy->DeleteAllListObjects();
        copy->StartAsNextSet();
        copy->SetAnswersShown(m_answersRevealed != 0);
        madeFrom = current;
        current = copy;
    }
    return any;
}

// ---- Hit tests

bool MDocument::HitTestHeading(int32_t page, const CPoint& point, CRect& rect) const
{
    // The image is never shown: it only gives the painter something to measure on, as page 0 draws
    // nothing.
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    PageFlowCursor cursor = GetPageCursor();
    // Holds no point until the heading is found on the page.
    CRect block(0, 0, -1, 0);
    PlaceHeading(cursor, HeadingParts(&painter, 0), page, &block);
    // Edges count as inside. As y grows upwards, a point is outside when above top or below
    // bottom. rect is written only on a hit.
    if (point.x < block.left || point.x > block.right || point.y > block.top || point.y < block.bottom)
        return false;
    rect = block;
    return true;
}

MGenerator* MDocument::HitTestDirections(int32_t page, const CPoint& point, CRect& rect) const
{
    CString previous;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = SetAt(m_sets, pos);
        // Skipped before previous is updated, so sets X, empty Y, X still treat the last X as a
        // repeat.
        if (set->GetQuestionCount() == 0)
            continue;
        const CString directions = set->GetDirections();
        const bool shared = directions == previous;
        previous = directions;
        // A repeated block is not printed: its record is from an older layout.
        if (!shared && set->HitTestDirections(page, point, rect))
            return set;
    }
    return nullptr;
}

MQuestion* MDocument::HitTestQuestion(int32_t page, const CPoint& point, CRect& rect) const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* question = nullptr;
        // Sets are tried in worksheet order and the first hit wins.
        if (SetAt(m_sets, pos)->HitTestQuestion(page, point, rect, question))
            return question;
    }
    return nullptr;
}
