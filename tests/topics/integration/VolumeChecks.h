// VolumeChecks: what the questions of the two solids-of-revolution topics state, read independently of
// the topics' code: a choice's set-up (each integral by quadrature times the product of the constants
// written just before it), its value row, the curves a question shows, and volumes of regions between
// two curves by disks or washers and by shells.
#pragma once

#include "AccumulationChecks.h"
#include "DefiniteChecks.h"
#include "NumericChecks.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MIntegral.h"

#include <cmath>
#include <vector>

namespace VolumeChecks {

constexpr double Pi = 3.14159265358979323846;

// The sum over the rows of each integral times the constants before it; false without an integral.
inline bool SetUpValue(const MMathList& choice, double& value)
{
    value = 0;
    int integrals = 0;
    for (const MMathList* row : AccumulationChecks::RowsOf(choice)) {
        double factor = 1;
        for (int i = 0; i < row->GetCount(); ++i) {
            const MMathObject* item = row->GetAt(i);
            if (!item || item->GetType() != MathObjectExpression) {
                factor = 1;
                continue;
            }
            const MExpression* e = item->GetExpression();
            double c = 0;
            if (const MIntegral* integral = e->GetIntegral()) {
                double v = 0;
                if (!DefiniteChecks::IntegralValue(*integral, v))
                    return false;
                value += factor * v;
                ++integrals;
                factor = 1;
            } else if (DefiniteChecks::NumberOf(*e, c)) {
                factor *= c;
            } else {
                factor = 1;
            }
        }
    }
    return integrals > 0;
}

// The choice of the answer form find (0 set-up, 1 value, 2 both) states the volume.
inline bool StatesVolume(const MMathList& choice, int find, double expected)
{
    double v = 0;
    if (find != 1 && (!SetUpValue(choice, v) || !DefiniteChecks::SameNumber(v, expected)))
        return false;
    if (find != 0 && (!AccumulationChecks::StatedValue(choice, v) || !DefiniteChecks::SameNumber(v, expected)))
        return false;
    return true;
}

// The right sides of the question's first two equations (the bounding curves), in radians.
inline bool ShownCurves(const MExpQuestion& q, MExpression& first, MExpression& second, char& letter)
{
    const MMathList asked = q.GetQuestionList();
    const std::vector<const MMathList*> rows = AccumulationChecks::RowsOf(asked);
    if (rows.empty())
        return false;
    std::vector<const MEquation*> equations;
    for (int i = 0; i < rows[0]->GetCount(); ++i)
        if (rows[0]->GetAt(i)->GetType() == MathObjectEquation)
            equations.push_back(static_cast<const MEquation*>(rows[0]->GetAt(i)->GetPrintable()));
    if (equations.size() != 2)
        return false;
    first = equations[0]->Right();
    second = equations[1]->Right();
    first.SetDisplayOption(AngleRadians);
    second.SetDisplayOption(AngleRadians);
    letter = equations[0]->Left().SoleVariable();
    return letter != 0 && equations[1]->Left().SoleVariable() == letter;
}

inline bool ValueAt(const MExpression& e, double at, double& y)
{
    MExpression radians(e);
    radians.SetDisplayOption(AngleRadians);
    return radians.EvaluateAt(&at, y, 0) && std::isfinite(y);
}

// π ∫ |(f − k)² − (g − k)²| from a to b: disks or washers about the line at k.
inline bool WasherVolume(const MExpression& f, const MExpression& g, double k, double a, double b, double& volume)
{
    const RealFunction h = [&](double t, double& y) {
        double p = 0, q = 0;
        if (!ValueAt(f, t, p) || !ValueAt(g, t, q))
            return false;
        y = std::fabs((p - k) * (p - k) - (q - k) * (q - k));
        return true;
    };
    double integral = 0;
    if (!AdaptiveIntegral(h, a, b, integral, 1e-11, 50))
        return false;
    volume = Pi * integral;
    return true;
}

// 2π ∫ |t − k|·|f − g| from a to b: shells about the line at k.
inline bool ShellVolume(const MExpression& f, const MExpression& g, double k, double a, double b, double& volume)
{
    const RealFunction h = [&](double t, double& y) {
        double p = 0, q = 0;
        if (!ValueAt(f, t, p) || !ValueAt(g, t, q))
            return false;
        y = std::fabs(t - k) * std::fabs(p - q);
        return true;
    };
    double integral = 0;
    if (!AdaptiveIntegral(h, a, b, integral, 1e-11, 50))
        return false;
    volume = 2 * Pi * integral;
    return true;
}

} // namespace VolumeChecks
