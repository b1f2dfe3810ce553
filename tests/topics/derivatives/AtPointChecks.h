// AtPointChecks: the numeric checks of the inverse-function and tangent-line answers, made apart from the
// engine's calculus: derivatives by Richardson differences, inverses by bisection, horizontal tangents by
// a scan of f'.
#pragma once

#include "NumericChecks.h"
#include "RatesChecks.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MOrderedPair.h"

#include <QtCore/QString>

#include <cmath>
#include <vector>

namespace at_point_checks {

// The expression's only variable set to x, in radians.
inline RealFunction RadiansFunction(const MExpression& e)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return [copy](double x, double& y) { return copy.EvaluateAt(&x, y, 0) && std::isfinite(y); };
}

inline bool Close(double a, double b, double tolerance = 1e-6)
{
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// The right side of the row's first equation; null when it has none.
inline const MExpression* FirstRight(const MMathList& row)
{
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item && item->GetType() == MathObjectEquation)
            return &static_cast<const MEquation*>(item->GetPrintable())->Right();
    }
    return nullptr;
}

inline bool HasText(const MMathList& row, const char* text)
{
    return QString::fromUtf8(row.ToPlainText().GetString()).contains(QString::fromUtf8(text));
}

// The points of a row: its ordered pairs, as numbers.
inline std::vector<std::pair<double, double>> PointsOf(const MMathList& row)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item || item->GetType() != MathObjectOrderedPair)
            continue;
        const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
        points.push_back({rates_checks::ValueOf(pair->GetX()), rates_checks::ValueOf(pair->GetY())});
    }
    return points;
}

// The zeros of g on [low, high] where it changes sign between samples and is small at the bisected
// root (a sign change across a pole is none).
inline std::vector<double> ScanZeros(const RealFunction& g, double low, double high, int n = 4000)
{
    std::vector<double> zeros;
    double previous = NAN;
    double px = low;
    for (int i = 0; i <= n; ++i) {
        const double x = low + (high - low) * i / n;
        double y = NAN;
        if (!g(x, y))
            y = NAN;
        if (std::isfinite(y) && y == 0) {
            zeros.push_back(x);
        } else if (std::isfinite(y) && std::isfinite(previous) && previous != 0 && (y > 0) != (previous > 0)) {
            double root = 0, at = NAN;
            if (BisectRoot(g, px, x, root) && g(root, at) && std::fabs(at) < 1e-6)
                zeros.push_back(root);
        }
        previous = y;
        px = x;
    }
    return zeros;
}

} // namespace at_point_checks
