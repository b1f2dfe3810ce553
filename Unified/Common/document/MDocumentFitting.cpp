// MDocument: fitting the worksheet to a number of pages through the space after its questions.
#include "MDocument.h"

#include "DocumentHelpers.h"
#include "MGenerator.h"
#include "MPrompts.h"
#include "MQueryLengthDlg.h"
#include "MQuestion.h"
#include "MWaitCursor.h"
#include "MainWindowHook.h"
#include "NumberHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kGrowStep = 50;
constexpr int32_t kTrimStep = 5;
// The grown spacing stays this far below a whole usable page.
constexpr int32_t kGrowHeadroom = 298;
// A page never ends closer to its bottom margin than this.
constexpr int32_t kMinimumReserve = 74;

void AdjustEverySet(CObList& sets, int32_t delta)
{
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next)
        SetAt(sets, pos)->AdjustSpaceAfterAll(delta);
}

// The lowest bottom edge (y up, so the most negative) of the questions still on the page, from 0.
int32_t LowestEdge(const QList<MQuestion*>& questions, int32_t page)
{
    int32_t lowest = 0;
    for (const MQuestion* q : questions) {
        const MHitRecord& hit = q->GetHitRecord();
        if (hit.page == page)
            lowest = std::min(lowest, hit.y - hit.height);
    }
    return lowest;
}

} // namespace

QList<int32_t> MDocument::GetQuestionSpaces() const
{
    QList<int32_t> spaces;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const MGenerator* set = SetAt(m_sets, pos);
        for (int i = 0; i < set->GetQuestionCount(); ++i)
            spaces.append(set->GetQuestionAt(i)->GetSpaceAfter());
    }
    return spaces;
}

void MDocument::SetQuestionSpaces(const QList<int32_t>& spaces)
{
    int at = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = SetAt(m_sets, pos);
        for (int i = 0; i < set->GetQuestionCount() && at < spaces.size(); ++i)
            set->GetQuestionAt(i)->SetSpaceAfter(spaces.at(at++));
    }
}

bool MDocument::FitToPages(double target, bool interactive)
{
    // Without a question there is no spacing to change, and nothing could reach the target.
    if (!std::isfinite(target) || GetQuestionCount() == 0)
        return true;
    MWaitCursor wait;

    const QList<int32_t> savedSpaces = GetQuestionSpaces();
    // Cancel must give back the sets' own spacing too: new questions take it.
    std::vector<int32_t> savedSetSpaces;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        savedSetSpaces.push_back(SetAt(m_sets, pos)->GetSpacePerQuestion());

    SetSpaceAfterAll(0);
    const double minimum = MeasurePageCount(false, false);
    if (target <= minimum) {
        if (!interactive)
            return true;
        int32_t suggestion = CeilToInt(minimum);
        if (suggestion - minimum < 0.1)
            ++suggestion;
        MQueryLengthDlg dialog(DialogParent());
        dialog.SetLength(minimum, suggestion);
        wait.Pause();
        const int answer = MPrompts::Current()->ExecDialog(&dialog);
        wait.Resume();
        if (answer == MQueryLengthDlg::ShortestResult)
            return true;
        if (answer != MQueryLengthDlg::RoundUpResult) {
            SetQuestionSpaces(savedSpaces);
            size_t i = 0;
            for (POSITION pos = m_sets.GetHeadPosition(); pos && i < savedSetSpaces.size(); pos = pos->next)
                SetAt(m_sets, pos)->SetSpacePerQuestion(savedSetSpaces[i++]);
            return true;
        }
        target = suggestion;
    }

    double pages = minimum;
    int32_t added = 0;
    const int32_t limit = GetUsableSize().y - kGrowHeadroom;
    while (target > pages && added < limit) {
        AdjustEverySet(m_sets, kGrowStep);
        added += kGrowStep;
        pages = MeasurePageCount(false, false);
    }
    // Every space is "added" now; once it is back at 0 trimming can do no more.
    while (pages > target && added > 0) {
        AdjustEverySet(m_sets, -kTrimStep);
        added -= kTrimStep;
        pages = MeasurePageCount(false, false);
    }

    const int32_t full = FloorToInt(target + 0.0005);
    // Below one page there is no full page to spread; page 1 is the partial one.
    if (full >= 1)
        RespaceAllPages(full);
    if (std::fabs(target - full) >= 1e-13)
        RespacePage(full + 1, target - full);
    return true;
}

void MDocument::RespaceAllPages(int32_t count)
{
    // Spreading a page keeps its questions on it, so no question goes past the last page of now.
    const int32_t last = CeilToInt(MeasurePageCount(false, false));
    if (count <= 0 || count > last)
        count = last;
    for (int32_t page = 1; page <= count; ++page)
        RespacePage(page, 1.0);
}

void MDocument::RespacePage(int32_t page, double fraction)
{
    if (page < 1)
        return;
    QList<MQuestion*> questions;
    GetQuestionsOnPage(page, questions);
    if (questions.isEmpty())
        return;

    // The flow ends above the foot band.
    CRect rect = GetPrintableRect();
    rect.bottom += GetFootBand();
    const int32_t usable = std::abs(rect.bottom - rect.top);
    const int32_t reserve = std::max(RoundToInt(usable * (1.0 - fraction)), kMinimumReserve);
    const int32_t room = LowestEdge(questions, page) - rect.bottom - reserve;
    const int32_t share = room / questions.size();
    if (share == 0)
        return;
    for (MQuestion* q : questions)
        q->AdjustSpaceAfter(share);
    MeasurePageCount(false, false);

    // Space after a question beside another in its row, or after the page's last one, moves nothing.
    const int32_t roomLeft = LowestEdge(questions, page) - rect.bottom - reserve;
    const int32_t gaps = (room - roomLeft) / share;
    if (gaps == 0)
        return;
    for (MQuestion* q : questions)
        q->AdjustSpaceAfter(roomLeft / gaps);
    MeasurePageCount(false, false);
}
