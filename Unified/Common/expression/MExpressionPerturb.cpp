// MExpression: random perturbation of the constants of a tree, for wrong answers that look right.
#include "MExpression.h"

#include "MMatrix.h"
#include "MSimplifyOptions.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Offsets are drawn in tenths for non-integers, so ten times the amplitude must stay an int.
constexpr int32_t MaxAmplitude = INT32_MAX / 10;

int32_t UsableAmplitude(int32_t amplitude)
{
    const int64_t a = std::llabs(int64_t(amplitude));
    return int32_t(std::min<int64_t>(a, MaxAmplitude));
}

} // namespace

void MExpression::PerturbConstants(int32_t amplitude, int32_t chancePercent, int32_t keepNonNegative,
                                   int32_t skipLogBase)
{
    MarkDirty();
    const int32_t a = UsableAmplitude(amplitude);

    if (m_type == NodeMatrix) {
        if (!m_matrix)
            return;
        MMatrix perturbed(*m_matrix);
        for (int32_t r = 1; r <= perturbed.GetRows(); ++r) {
            for (int32_t c = 1; c <= perturbed.GetColumns(); ++c) {
                if (MExpression* entry = perturbed.At(r, c))
                    entry->PerturbConstants(a, chancePercent, keepNonNegative, 0);
            }
        }
        *m_matrix = perturbed;
        return;
    }

    if (m_type == NodeTerm) {
        if (!PercentChance(chancePercent))
            return;
        const double v = m_term.GetCoefficient().GetValue();
        // A coefficient without a finite value (a division by zero) has nothing to move.
        if (!IsFinite(v))
            return;
        double moved = IsNearlyInteger(v, 1e-11) ? v + RandomInt(-a, a) : v + RandomInt(-10 * a, 10 * a) / 10.0;
        if (keepNonNegative && moved < 0)
            moved = -moved;
        m_term.SetCoefficient(MNumber(moved));
        m_term.Normalize(MSimplifyMode::Shortest);
        return;
    }

    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (!child)
            continue;
        // The exponent of a power and the index of a root are never changed.
        if ((m_type == NodePower && i == 1) || (m_type == NodeRoot && i == 0))
            continue;
        if (m_type == NodeLog && i == 0 && skipLogBase)
            continue;
        // A radicand is kept non-negative.
        const int32_t keep = m_type == NodeRoot && i == 1 ? 1 : keepNonNegative;
        child->PerturbConstants(a, chancePercent, keep, skipLogBase);
    }
}

void MExpression::PerturbConstantsByPercent(int32_t percent, int32_t minimumAmplitude, int32_t chancePercent,
                                            int32_t keepNonNegative)
{
    double value = 0;
    const bool evaluated = Evaluate(value, 0, 0.0);
    const int32_t scaled = evaluated ? RoundToInt(std::fabs(double(percent) * value / 100.0)) : 0;
    const int32_t amplitude = evaluated && scaled >= minimumAmplitude ? scaled : minimumAmplitude;
    PerturbConstants(amplitude, chancePercent, keepNonNegative, 0);
}
