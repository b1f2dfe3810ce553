// MDocument: scaling the number of questions, shared among the sets in proportion to their sizes.
#include "MDocument.h"

#include "DocumentHelpers.h"
#include "MCustomQuestionGenerator.h"
#include "MGenerator.h"
#include "MPrompts.h"
#include "MReadOnlyGenerator.h"
#include "MWaitCursor.h"
#include "MainWindowHook.h"
#include "NumberHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVector>
#include <QtWidgets/QApplication>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-13;
constexpr int32_t kMaximumPerSet = 100;
// The weight of a set that keeps its count whatever the total.
constexpr double kFixedWeight = 1.0;
// The weight of a set whose share rounds to nothing, so that relative errors stay defined.
constexpr double kEmptyWeight = 0.75;

bool IsCustom(const MGenerator* set)
{
    return dynamic_cast<const MCustomQuestionGenerator*>(set) != nullptr;
}

bool IsZero(double x)
{
    return std::fabs(x) < kTolerance;
}

// One entry per set in list order.
struct ScaleTable
{
    QVector<int32_t> current;
    QVector<int32_t> minimum;
    QVector<int32_t> maximum;
    QVector<double> weight;
    int32_t currentTotal = 0;
    int32_t minimumTotal = 0;
    int32_t maximumTotal = 0;
};

ScaleTable BuildTable(const CObList& sets)
{
    ScaleTable t;
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next) {
        const MGenerator* set = SetAt(sets, pos);
        const int32_t count = set->CountNumberedQuestions();
        int32_t maximum = kMaximumPerSet;
        double weight = 0.0;
        if (IsCustom(set)) {
            maximum = 1;
            weight = kFixedWeight;
        } else if (IsReadOnly(set)) {
            maximum = count;
        }
        t.current << count;
        t.minimum << 1;
        t.maximum << maximum;
        t.weight << weight;
        t.currentTotal += count;
        t.minimumTotal += 1;
        t.maximumTotal += maximum;
    }
    return t;
}

// The set whose count moved by step misses its ideal by the smallest part of it; -1 when none can move.
int BestToMove(const ScaleTable& t, int step)
{
    int best = -1;
    double bestError = 0.0;
    for (int i = 0; i < t.current.size(); ++i) {
        const bool canMove = step > 0 ? t.current[i] < t.maximum[i] : t.current[i] > t.minimum[i];
        if (!canMove)
            continue;
        const double error = std::fabs(t.weight[i] - (t.current[i] + step)) / t.weight[i];
        if (best < 0 || error < bestError) {
            best = i;
            bestError = error;
        }
    }
    return best;
}

void Inform(const QString& title, const QString& text)
{
    MPrompts::Current()->Information(DialogParent(), title, text, QMessageBox::Ok);
}

} // namespace

void MDocument::GetScaleLimits(int32_t& current, int32_t& minimum, int32_t& maximum) const
{
    const ScaleTable t = BuildTable(m_sets);
    current = t.currentTotal;
    minimum = t.minimumTotal;
    maximum = t.maximumTotal;
}

bool MDocument::ScaleQuestionCount(int32_t total)
{
    if (m_sets.IsEmpty())
        return false;
    ScaleTable t = BuildTable(m_sets);
    if (total == t.currentTotal)
        return false;
    if (total < t.minimumTotal) {
        Inform(tr("Quantity Too Low"),
               tr("The minimum number of questions that you can scale to is %1.").arg(t.minimumTotal)
                   + QLatin1Char('\n') + tr("Shorten the assignment by deleting some question sets and then try again."));
        return false;
    }
    if (total > t.maximumTotal) {
        Inform(tr("Quantity Too High"),
               tr("You can only scale the number of questions into the range %1 to %2.")
                       .arg(t.minimumTotal)
                       .arg(t.maximumTotal)
                   + QLatin1Char('\n') + tr("Custom questions cannot be duplicated.") + QLatin1Char('\n')
                   + tr("Question sets from other programs can only be shortened."));
        return false;
    }

    // Without a question there are no proportions: the sets that scale share what the fixed ones leave.
    int proportional = 0;
    int32_t fixedTotal = 0;
    for (int i = 0; i < t.weight.size(); ++i) {
        if (IsZero(t.weight[i]))
            ++proportional;
        else
            fixedTotal += t.current[i];
    }
    const bool noProportions = t.currentTotal == 0;
    const double ratio = noProportions ? 0.0 : double(total) / t.currentTotal;
    const double equalShare = proportional > 0 ? double(total - fixedTotal) / proportional : 0.0;

    int32_t sum = 0;
    for (int i = 0; i < t.current.size(); ++i) {
        if (IsZero(t.weight[i])) {
            double ideal = noProportions ? equalShare : t.current[i] * ratio;
            if (ideal < 0.0)
                ideal = 0.0;
            t.current[i] = RoundToInt(ideal);
            t.weight[i] = IsZero(ideal) ? kEmptyWeight : ideal;
            t.current[i] = std::max(t.minimum[i], std::min(t.current[i], t.maximum[i]));
        }
        sum += t.current[i];
    }

    for (; sum < total; ++sum) {
        const int i = BestToMove(t, +1);
        if (i < 0) {
            Inform(tr("Scaling Error 1"), tr("Unable to make that many questions."));
            return true;
        }
        ++t.current[i];
    }
    for (; sum > total; --sum) {
        const int i = BestToMove(t, -1);
        if (i < 0) {
            Inform(tr("Scaling Error 2"), tr("Unable to make so few questions."));
            return true;
        }
        --t.current[i];
    }

    MWaitCursor wait;
    int i = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next, ++i) {
        MGenerator* set = SetAt(m_sets, pos);
        if (IsCustom(set))
            continue; // its one question is the user's own: making it again would lose it
        if (IsReadOnly(set)) {
            while (set->GetQuestionCount() > t.current[i]) {
                if (!set->DeleteLastQuestion()) {
                    wait.Pause();
                    Inform(tr("Scaling Error 3"), tr("Failed to shorten read-only question set."));
                    wait.Resume();
                    break;
                }
            }
            continue;
        }
        // The set shows its own wait cursor, and lifts it when it has to ask whether to keep trying.
        wait.Pause();
        set->GenerateQuestions(t.current[i], true, false);
        wait.Resume();
    }
    return true;
}
