// MGenerator: flowing a set onto pages: its directions block, its questions, the tight variant and its answer-key entries.
#include "MGenerator.h"

#include "ClampToInt32.h"
#include "InkItem.h"
#include "MDocument.h"
#include "MMathList.h"
#include "MQuestion.h"
#include "NumberHelpers.h"
#include "PageFlowCursor.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <climits>

namespace {

// Twips.
constexpr int32_t kBelowDirections = 200;
constexpr int32_t kDirectionsWeight = 700;
// Own-width placement: the cursor makes as many columns as blocks of this width allow.
constexpr int kLayoutOwnWidth = 0;
constexpr int kLayoutFullWidth = 1;

// A filter of 0 draws every page. The filter decides only about drawing: blocks on other pages are
// still measured and placed, so page breaks fall in the same places with and without it.
bool PassesFilter(int32_t pageFilter, const PageFlowCursor& cursor)
{
    return pageFilter == 0 || cursor.GetPage() == pageFilter;
}

// Nothing has been placed on the cursor's page yet.
bool PageIsEmpty(const PageFlowCursor& cursor)
{
    // Vertical positions fall below zero down the page, so an untouched page with a top margin of
    // 720 has its row bottom at -720. The horizontal test also rules out a first row that already
    // has a block in it.
    return cursor.GetRowBottom() == -cursor.GetMargins().top && cursor.GetX() == cursor.GetMargins().left;
}

// The recorded area includes the gap below the directions. The sum is made in 64 bits and clamped,
// so a huge height cannot overflow.
MHitRecord DirectionsHit(const CPoint& at, const MPrintExtent& d, int32_t page)
{
    MHitRecord hit;
    hit.SetPlace(page, at);
    hit.SetSize(d.Width(), ClampToInt32(int64_t(d.Height()) + kBelowDirections));
    return hit;
}

} // namespace

// Measures or draws the same block, depending on measureOnly. A caller must pass the same width
// both times, or the drawn lines would break differently from the measured ones. Empty directions
// give an empty extent and draw nothing.
MPrintExtent MGenerator::BuildDirectionsBlock(QPainter* painter, const CPoint& pen, bool measureOnly,
                                              DirectionsWidth width)
{
    const CString directions = GetDirections();
    if (directions.IsEmpty())
        return MPrintExtent();
    const int32_t usable = MDocument::Current()->GetUsableSize().x;
    int32_t blockWidth = usable;
    // With 10800 usable twips the half block is 5200 wide and the third 3400; the 200 taken off
    // leaves room between neighbours.
    if (width == DirectionsHalf)
        blockWidth = usable / 2 - 200;
    else if (width == DirectionsThird)
        blockWidth = usable / 3 - 200;
    MMathList list;
    // The markup gets 35/40 of the block width: 4550 twips for a block of 5200.
    list.SetMarkup(directions, MulDivRounded(blockWidth, 35, 40), painter);
    list.SetFontWeight(kDirectionsWeight);
    MPenPosition at(pen.x, pen.y);
    if (measureOnly)
        return list.print(painter, &at, 1);
    InkItemScope item(painter, "directions");
    return list.print(painter, &at, 0);
}

// Each block is measured at the origin, placed by the cursor and then drawn where it landed. The
// result holds the width of the directions, 0 when none were placed, and the sum of all heights; a
// combined block returns its own size instead.
CPoint MGenerator::LayOutQuestionSet(QPainter* painter, PageFlowCursor& cursor, bool directionsShared,
                                     int32_t pageFilter, MGenerator* following)
{
    if (m_questions.IsEmpty())
        return CPoint(0, 0);
    // Decided before anything is placed, because the combined layout has to start from the
    // untouched cursor.
    if (ShouldCombineDirections(painter, cursor, directionsShared, following))
        return LayOutCombined(painter, cursor, pageFilter);

    int64_t heightSum = 0;
    int32_t directionsWidth = 0;
    if (!directionsShared && HasDirections()) {
        const MPrintExtent d = BuildDirectionsBlock(painter, CPoint(0, 0), true, DirectionsFull);
        const int64_t blockHeight = int64_t(d.Height()) + kBelowDirections;
        const CPoint first = GetQuestionAt(0)->PrintQuestion(painter, CPoint(0, 0), true, true, false);
        // Directions never stand alone at the foot of a page; a page with nothing on it gains
        // nothing from a fresh one.
        CPoint together(d.Width(), ClampToInt32(blockHeight + first.y));
        // Tests the directions together with the first question. With directions of 600, the gap
        // of 200 and a question of 1500, the page needs 2300 free twips, or both move to a new
        // one.
        if (!cursor.WouldFit(together, kLayoutFullWidth) && !PageIsEmpty(cursor))
            cursor.NewPage();
        // Only the directions are placed here, since the loop below places the first question
        // along with the others.
        CPoint size(d.Width(), ClampToInt32(blockHeight));
        CPoint at;
        cursor.Place(size, at, kLayoutFullWidth);
        if (PassesFilter(pageFilter, cursor)) {
            // The cursor gives the top of the block but the text is drawn from its baseline, so
            // the pen goes down by the ascent: a top of -1000 and an ascent of 180 give -1180.
            BuildDirectionsBlock(painter, CPoint(at.x, ClampToInt32(int64_t(at.y) - d.Ascent())), false,
                                 DirectionsFull);
            m_directionsHit = DirectionsHit(at, d, cursor.GetPage());
        }
        directionsWidth = d.Width();
        heightSum += blockHeight;
    }

    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = QuestionAt(pos);
        CPoint size = q->PrintQuestion(painter, CPoint(0, 0), true, true, false);
        // Taken from the measurement before size is handed to the cursor, so the sum counts the
        // question's own height.
        const int32_t height = size.y;
        CPoint at;
        cursor.Place(size, at, kLayoutOwnWidth);
        // Recorded for questions on filtered pages too, so their places are known even when only
        // one page is drawn.
        q->SetPlacement(cursor.GetPage(), at);
        if (PassesFilter(pageFilter, cursor))
            q->PrintQuestion(painter, at, false, true, false);
        heightSum += height;
    }
    return CPoint(directionsWidth, ClampToInt32(heightSum));
}

// Only tight layout 1 combines, and only for directions that this set prints itself. All trials
// run on copies of the cursor, so asking the question moves nothing.
bool MGenerator::ShouldCombineDirections(QPainter* painter, const PageFlowCursor& cursor, bool directionsShared,
                                         MGenerator* following)
{
    if (directionsShared || !HasDirections() || MDocument::Current()->GetTightLayout() != 1)
        return false;
    // A next set that has no directions, or the same ones, rules out combining.
    if (following && (!following->HasDirections() || following->GetDirections() == GetDirections()))
        return false;
    // First case: the block still fits beside what already stands in the current row.
    if (!cursor.RowIsFull() && CombinedBlockFitsRow(painter, cursor))
        return true;
    // Second case: this block may start a row if the next set's block can then join it. That takes
    // exactly one question here, and PlaceCombinedBlock demands the same of the next set.
    if (!following || GetQuestionCount() != 1)
        return false;
    PageFlowCursor after;
    // The result is ignored on purpose: only the cursor position after the placement matters here.
    PlaceCombinedBlock(painter, cursor, after);
    return following->CombinedBlockFitsRow(painter, after);
}

bool MGenerator::CombinedBlockFitsRow(QPainter* painter, const PageFlowCursor& cursor)
{
    PageFlowCursor scratch;
    return PlaceCombinedBlock(painter, cursor, scratch);
}

// The result says whether the block fits the current row, while out shows where the cursor would
// stand after placing it in any case. Without exactly one question and directions it returns false
// and leaves out as it was.
bool MGenerator::PlaceCombinedBlock(QPainter* painter, const PageFlowCursor& cursor, PageFlowCursor& out)
{
    if (GetQuestionCount() != 1 || !HasDirections())
        return false;
    const MPrintExtent d = BuildDirectionsBlock(painter, CPoint(0, 0), true, DirectionsHalf);
    const CPoint q = GetQuestionAt(0)->PrintQuestion(painter, CPoint(0, 0), true, true, false);
    // Directions stand above the question: 5000 by 400 and 3000 by 1200 make a block of 5000 by
    // 1800, gap included.
    const CPoint size(std::max(d.Width(), q.x), ClampToInt32(int64_t(d.Height()) + kBelowDirections + q.y));
    out = cursor;
    // The cursor works on its own copy, so the fit test below still sees the measured size, and it
    // asks the cursor as it was before the placement.
    CPoint placed = size;
    CPoint at;
    out.Place(placed, at, kLayoutOwnWidth);
    return cursor.FitsInCurrentRow(size);
}

// Must measure as PlaceCombinedBlock does, half width and gap included; otherwise the block placed
// would not be the one that was found to fit.
CPoint MGenerator::LayOutCombined(QPainter* painter, PageFlowCursor& cursor, int32_t pageFilter)
{
    MQuestion* question = GetQuestionAt(0);
    const MPrintExtent d = BuildDirectionsBlock(painter, CPoint(0, 0), true, DirectionsHalf);
    const CPoint q = question->PrintQuestion(painter, CPoint(0, 0), true, true, false);
    const int64_t directionsHeight = int64_t(d.Height()) + kBelowDirections;
    CPoint size(std::max(d.Width(), q.x), ClampToInt32(directionsHeight + q.y));
    CPoint at;
    cursor.Place(size, at, kLayoutOwnWidth);
    const bool drawing = PassesFilter(pageFilter, cursor);
    if (drawing) {
        BuildDirectionsBlock(painter, CPoint(at.x, ClampToInt32(int64_t(at.y) - d.Ascent())), false, DirectionsHalf);
        m_directionsHit = DirectionsHit(at, d, cursor.GetPage());
    }
    // Further down means a smaller value: a top of -1000 with 400 of directions and the gap of 200
    // puts the question at -1600.
    const CPoint questionAt(at.x, ClampToInt32(int64_t(at.y) - directionsHeight));
    question->SetPlacement(cursor.GetPage(), questionAt);
    if (drawing)
        question->PrintQuestion(painter, questionAt, false, true, false);
    return size;
}

// Skipped questions take no room, so the odd entries close up. A number of 0 counts as even and is
// skipped as well.
void MGenerator::LayOutAnswerBlocks(QPainter* painter, PageFlowCursor& cursor, int32_t pageFilter, bool oddOnly)
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = QuestionAt(pos);
        if (oddOnly && q->GetNumber() % 2 == 0)
            continue;
        CPoint size = PrintAnswerEntry(*q, painter, CPoint(0, 0), true);
        CPoint at;
        cursor.Place(size, at, kLayoutOwnWidth);
        if (PassesFilter(pageFilter, cursor))
            PrintAnswerEntry(*q, painter, at, false);
    }
}

// Measuring and drawing both pass through here, so the size reserved and the entry drawn come from
// the same routine.
CPoint MGenerator::PrintAnswerEntry(MQuestion& question, QPainter* painter, const CPoint& pen, bool measureOnly)
{
    return question.PrintAnswer(painter, pen, measureOnly);
}
