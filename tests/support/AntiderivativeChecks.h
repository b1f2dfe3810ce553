// AntiderivativeChecks: what every question asking for an antiderivative must be, checked by numbers
// alone, apart from the engine that made the choices and the frame's own comparisons. A choice reads
// F + C (or C alone); F differentiated by central differences must agree with the question's integrand
// wherever both have values, at five points at least (trigonometric functions in radians), within a
// tolerance scaled to the values; exactly one choice is such an F; none is blank, none reads like
// another, and no two are equal or apart by a constant (they would be one family). Questions are made
// under the watchdog.
#pragma once

#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MIntegral.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QtCore/QString>
#include <QtTest/QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace AntiderivativeChecks {

// The integrand and the variable of the question's integral, the first item of its row.
inline bool QuestionIntegral(const MExpQuestion& q, MExpression& integrand, char& variable)
{
    const MMathList row = q.GetQuestionList();
    const MMathObject* first = row.GetCount() > 0 ? row.GetAt(0) : nullptr;
    const MExpression* e = first && first->GetType() == MathObjectExpression ? first->GetExpression() : nullptr;
    const MIntegral* integral = e ? e->GetIntegral() : nullptr;
    if (!integral || !integral->GetIntegrand() || !integral->GetVariable())
        return false;
    integrand = *integral->GetIntegrand();
    variable = integral->GetVariable()->SoleVariable();
    return variable != 0;
}

// The antiderivative a choice row states: the expression before the closing " + " and C, 0 when the row
// closes with C alone; false when it does not close with the constant C. A choice that is a column of
// rows states it in its last row.
inline bool ChoiceAntiderivative(const MMathList& choice, MExpression& antiderivative)
{
    // A choice of several rows (the parts used, then the integral = F + C) states F in its last row.
    const MMathList* lastRow = &choice;
    const MMathObject* only = choice.GetCount() == 1 ? choice.GetAt(0) : nullptr;
    if (only && only->GetType() == MathObjectVerticalList && only->GetPrintable()) {
        const auto* rows = static_cast<const MVerticalList*>(only->GetPrintable());
        lastRow = rows->GetRowCount() > 0 ? rows->GetRow(rows->GetRowCount() - 1) : nullptr;
        if (!lastRow)
            return false;
    }
    const MMathList& row = *lastRow;
    const int n = row.GetCount();
    const MMathObject* last = n > 0 ? row.GetAt(n - 1) : nullptr;
    if (!last || last->GetType() != MathObjectExpression || !last->GetExpression()
        || !last->GetExpression()->IsIdentical(MExpression("C")))
        return false;
    const MMathObject* plus = n > 1 ? row.GetAt(n - 2) : nullptr;
    if (!plus || plus->GetType() != MathObjectText || !plus->GetText() || !(*plus->GetText() == " + ")) {
        antiderivative = MExpression(0);
        return true;
    }
    const MMathObject* f = n > 2 ? row.GetAt(n - 3) : nullptr;
    if (!f || f->GetType() != MathObjectExpression || !f->GetExpression())
        return false;
    antiderivative = *f->GetExpression();
    return true;
}

// 2 x 200 sample points, magnitudes from 1e-7 to 1e5 of either sign: the narrow domains of inverse
// functions of inner functions have some.
inline const std::vector<double>& Grid()
{
    static const std::vector<double> grid = [] {
        std::vector<double> points;
        const int count = 200;
        for (int k = 0; k < count; ++k) {
            const double magnitude = 1.0173 * std::pow(10.0, -7.0 + 12.0 * k / (count - 1));
            points.push_back(magnitude);
            points.push_back(-1.0311 * magnitude);
        }
        return points;
    }();
    return grid;
}

// A function of the variable, trigonometric functions in radians.
inline RealFunction RadianFunction(const MExpression& e, char variable)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return [copy, variable](double x, double& y) { return copy.Evaluate(y, variable, x) && std::isfinite(y); };
}

// A sample point and the step of the difference quotients there.
struct SamplePoint
{
    double x;
    double h;
};

// wanted of the points, spread evenly over them in order; all of them when there are no more.
inline std::vector<SamplePoint> SpreadPoints(const std::vector<SamplePoint>& smooth, int wanted)
{
    if (int(smooth.size()) <= wanted)
        return smooth;
    std::vector<SamplePoint> spread;
    for (int i = 0; i < wanted; ++i)
        spread.push_back(smooth[size_t(i) * (smooth.size() - 1) / size_t(wanted - 1)]);
    return spread;
}

// Up to `wanted` points of the grid, spread over those where f has a value, each with the largest step
// of 1e-4, 1e-5, ... (down to 1e-7 |x|) within which f changes by less than 1 % (of 1 at least) up to
// two steps either side (so no pole or domain edge is near), in grid order; with alsoDefined, only
// points where that has a value too (an antiderivative defined on part of f's domain). Near 0 the steps
// start at |x| / 8: a difference across 0 (of |x|^(8/5), say) is no slope at x.
inline std::vector<SamplePoint> SmoothPoints(const MExpression& f, char variable, int wanted = 16,
                                             const MExpression* alsoDefined = nullptr)
{
    const RealFunction fx = RadianFunction(f, variable);
    const RealFunction gx = alsoDefined ? RadianFunction(*alsoDefined, variable) : RealFunction();
    std::vector<SamplePoint> smooth;
    for (double x : Grid()) {
        double y = 0, other = 0;
        if (!fx(x, y) || std::fabs(y) > 1e9 || (gx && !gx(x, other)))
            continue;
        const double scale = 1e-2 * std::max(1.0, std::fabs(y));
        for (double h = std::min(1e-4, std::fabs(x) / 8); h >= 1e-7 * std::fabs(x); h /= 10) {
            // Several offsets with no common measure: a function oscillating far faster than the step
            // (cos of a huge u) can come back near its value at two offsets by chance, not at all. Offsets
            // that are all multiples of one (0.1 h) are fooled by a period that divides it.
            bool flat = true;
            for (double offset : {-1.9319, -1.4142, -0.7071, 0.6180, 1.2599, 1.7321}) {
                double near = 0;
                flat = flat && fx(x + offset * h, near) && std::fabs(near - y) <= scale;
            }
            if (flat) {
                smooth.push_back({x, h});
                break;
            }
        }
    }
    return SpreadPoints(smooth, wanted);
}

// The points where |f| is largest, count of them, that are not in points already, appended to it.
inline void AddLargestPoints(const MExpression& f, char variable, const std::vector<SamplePoint>& from, size_t count,
                             std::vector<SamplePoint>& points)
{
    const RealFunction fx = RadianFunction(f, variable);
    std::vector<std::pair<double, SamplePoint>> sized;
    for (const SamplePoint& p : from) {
        double y = 0;
        if (fx(p.x, y))
            sized.push_back({std::fabs(y), p});
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    size_t added = 0;
    for (const auto& s : sized) {
        if (added == count)
            break;
        if (std::none_of(points.begin(), points.end(), [&](const SamplePoint& p) { return p.x == s.second.x; })) {
            points.push_back(s.second);
            ++added;
        }
    }
}

// The sum of the absolute values of the terms of e at x (terms of nested sums included): the size the
// rounding of e's value goes with, however its terms cancel.
inline double AbsoluteScale(const MExpression& e, char variable, double x)
{
    if (e.GetNodeType() == NodeSum) {
        double sum = 0;
        for (int i = 0; i < e.GetChildCount(); ++i)
            sum += AbsoluteScale(*e.GetChild(i), variable, x);
        return sum;
    }
    double y = 0;
    return RadianFunction(e, variable)(x, y) ? std::fabs(y) : 0.0;
}

// How F' compares with f at the points where F' has a value.
struct Agreement
{
    int agreeing = 0;
    int disagreeing = 0;
    QString first;  // the first disagreement
};

inline void Compare(Agreement& a, double x, double slope, double expected, double tolerance, const char* how)
{
    if (std::fabs(slope - expected) <= tolerance) {
        ++a.agreeing;
        return;
    }
    if (a.disagreeing++ == 0)
        a.first = QString("at %1 the %2 slope is %3, the integrand %4").arg(x).arg(how).arg(slope).arg(expected);
}

// How far slope - f moves from difference (their difference at x) when x moves by each of the parts of
// itself: a true difference of slopes moves only by as much as the move, rounding afresh by more. False
// when a value is missing at a moved point.
inline bool SpreadUnderMoves(const RealFunction& slopeAt, const RealFunction& fx, double x, double difference,
                             std::initializer_list<double> moves, double& spread)
{
    spread = 0;
    for (const double move : moves) {
        const double moved = x * (1 + move);
        double s = 0, e = 0;
        if (!slopeAt(moved, s) || !fx(moved, e))
            return false;
        spread = std::max(spread, std::fabs((s - e) - difference));
    }
    return true;
}

// F' by central differences (two Richardson steps) against f, within the error the estimate shows:
// how far it moves with the step halved or the point moved by 1e-9 of itself (which changes only the
// rounding). A point where that error is large (F too noisy there, from cancellations in it) is passed
// over.
inline Agreement NumericAgreement(const MExpression& antiderivative, const MExpression& f, char variable,
                                  const std::vector<SamplePoint>& points)
{
    const RealFunction Fx = RadianFunction(antiderivative, variable);
    const RealFunction fx = RadianFunction(f, variable);
    Agreement a;
    for (const SamplePoint& p : points) {
        double expected = 0, slope = 0, value = 0;
        if (!fx(p.x, expected) || !Fx(p.x, value) || !RichardsonDerivative(Fx, p.x, 1, slope, p.h / 2))
            continue;
        // F one value to the last bit across the step, where a slope like f's would move it by many units
        // of its last place: its formula rounds to steps wider than the differences here (the arc secant
        // of a secant near 1), and its differences say nothing.
        double before = 0, after = 0;
        if (Fx(p.x - p.h, before) && Fx(p.x + p.h, after) && before == value && after == value
            && std::fabs(expected) * p.h > 64 * DBL_EPSILON * std::fabs(value))
            continue;
        double error = 0;
        bool estimated = true;
        for (const SamplePoint& other : {SamplePoint{p.x, p.h}, SamplePoint{p.x * (1 + 1e-9), p.h / 2},
                                         SamplePoint{p.x * (1 - 1e-9), p.h / 2}}) {
            double s = 0;
            estimated = estimated && RichardsonDerivative(Fx, other.x, 1, s, other.h);
            error = std::max(error, std::fabs(s - slope));
        }
        const double allowed = 1e-6 * std::max(1.0, std::fabs(expected));
        // A noisy estimate says nothing of agreement, but a difference far beyond its noise is still one.
        if (!estimated || error > 1e3 * allowed) {
            if (estimated && std::fabs(slope - expected) > 1e3 * error + allowed)
                Compare(a, p.x, slope, expected, 1e3 * error + allowed, "numeric");
            continue;
        }
        // Rounding of the differences grows with the size of F's terms over h.
        const double rounding = 200 * DBL_EPSILON * AbsoluteScale(antiderivative, variable, p.x) / p.h;
        double tolerance = allowed + 10 * error + rounding;
        if (std::fabs(slope - expected) > tolerance) {
            // Moves of 1e-9 can leave F rounded alike (a formula that rounds to steps wider than that);
            // moves of 1e-6 and 1e-5 round it afresh, and change a true difference of slopes only by as
            // much. Made only here: nearly every point agrees at once.
            const RealFunction numericSlope = [&](double at, double& s) {
                return RichardsonDerivative(Fx, at, 1, s, p.h / 2);
            };
            double spread = 0;
            const bool spreadKnown =
                SpreadUnderMoves(numericSlope, fx, p.x, slope - expected, {1e-6, -1e-6, 1e-5, -1e-5}, spread);
            if (spreadKnown && spread > 1e3 * allowed) {
                if (std::fabs(slope - expected) > 1e3 * spread + allowed)
                    Compare(a, p.x, slope, expected, 1e3 * spread + allowed, "numeric");
                continue;
            }
            if (spreadKnown)
                tolerance += 10 * spread;
        }
        Compare(a, p.x, slope, expected, tolerance, "numeric");
    }
    return a;
}

// F is an antiderivative of f by central differences: five points agree and none disagrees.
inline bool IsNumericAntiderivative(const MExpression& antiderivative, const MExpression& f, char variable,
                                    const std::vector<SamplePoint>& points, QString* why = nullptr)
{
    const Agreement a = NumericAgreement(antiderivative, f, variable, points);
    if (why)
        *why = a.disagreeing ? a.first : QString("%1 points agree").arg(a.agreeing);
    return a.disagreeing == 0 && a.agreeing >= 5;
}

// F is an antiderivative of f by central differences at points spread over f's domain where F has values.
inline bool IsAntiderivative(const MExpression& antiderivative, const MExpression& f, char variable,
                             QString* why = nullptr)
{
    const std::vector<SamplePoint> points = SmoothPoints(f, variable, 16, &antiderivative);
    return IsNumericAntiderivative(antiderivative, f, variable, points, why);
}

// a - b is one constant at every grid point where both have values, and three such points exist; the
// constant (read where the values are smallest, so rounding least) is written to difference.
inline bool DifferByConstant(const MExpression& a, const MExpression& b, char variable, double& difference)
{
    const RealFunction fa = RadianFunction(a, variable);
    const RealFunction fb = RadianFunction(b, variable);
    std::vector<std::pair<double, double>> differences;  // difference, scale
    size_t reference = 0;
    for (double x : Grid()) {
        double va = 0, vb = 0;
        if (!fa(x, va) || !fb(x, vb))
            continue;
        differences.push_back({va - vb, std::max({1.0, std::fabs(va), std::fabs(vb)})});
        // Far apart already: no rounding makes that.
        const auto& first = differences.front();
        if (std::fabs(differences.back().first - first.first) > 1e-3 * (differences.back().second + first.second))
            return false;
        if (differences.back().second < differences[reference].second)
            reference = differences.size() - 1;
    }
    if (differences.size() < 3)
        return false;
    difference = differences[reference].first;
    const double referenceScale = differences[reference].second;
    for (const auto& d : differences) {
        if (std::fabs(d.first - difference) > 1e-8 * (d.second + referenceScale))
            return false;
    }
    return true;
}

// What is wrong with the question: invalid, no integral, a choice blank, not closing with C, read like
// another, equal to another or apart from it by a constant, or the marked choice not the one
// antiderivative among them. Empty when nothing is.
inline QString AntiderivativeFault(const MExpQuestion& q)
{
    if (q.IsInvalid())
        return "the question is marked invalid";
    MExpression f;
    char x = 0;
    if (!QuestionIntegral(q, f, x))
        return "the question row opens with no integral";
    const int n = q.GetAvailableChoices();
    const int correct = q.GetCorrectChoice();
    if (n < 2 || correct < 0 || correct >= n)
        return QString("the correct choice %1 is not among the %2 available").arg(correct).arg(n);
    // Many points for the wrong choices: one may agree with f where both tend to the same slope (far
    // out, say) and be told apart only elsewhere. The points where f is largest too: a steep f
    // (120x^9 10^(3x^10 - 10)) is negligible at all but a few points of the grid, and there only a
    // wrong slope shows.
    const std::vector<SamplePoint> smooth = SmoothPoints(f, x, std::numeric_limits<int>::max());
    std::vector<SamplePoint> points = SpreadPoints(smooth, 64);
    AddLargestPoints(f, x, smooth, 8, points);
    std::vector<MExpression> stated;
    for (int i = 0; i < n; ++i) {
        const QString text = ChoiceChecks::ChoiceText(q, i);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        MMathList row;
        q.GetChoice(i, row);
        MExpression F;
        if (!ChoiceAntiderivative(row, F))
            return QString("choice %1 (%2) does not end with C").arg(i).arg(text);
        QString why;
        if (i == correct && !IsAntiderivative(F, f, x, &why))
            return QString("the marked choice %1 (%2) is no antiderivative: %3").arg(i).arg(text, why);
        if (i != correct && IsNumericAntiderivative(F, f, x, points))
            return QString("choice %1 (%2) is an antiderivative too").arg(i).arg(text);
        for (int j = 0; j < i; ++j) {
            if (text == ChoiceChecks::ChoiceText(q, j))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
            double difference = 0;
            if (DifferByConstant(F, stated[size_t(j)], x, difference))
                return QString("choices %1 and %2 (%3 and %4) %5")
                    .arg(j)
                    .arg(i)
                    .arg(ChoiceChecks::ChoiceText(q, j), text,
                         std::fabs(difference) < 1e-9 ? QString("are equal")
                                                       : QString("differ by the constant %1").arg(difference));
        }
        stated.push_back(F);
    }
    return QString();
}

// Seeded questions of the set, each made within the watchdog and free of faults; `more` checks the
// topic's own facts of each. The label and the seed name a failure.
inline void CheckSeededQuestions(MGenerator& set, unsigned firstSeed, int count, const QString& label,
                                 const std::function<void(const MExpQuestion&, const QString& where)>& more = nullptr)
{
    for (int k = 0; k < count; ++k) {
        const unsigned seed = firstSeed + 7919u * unsigned(k);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString where =
            QString("%1, seed %2: %3").arg(label).arg(seed).arg(QString::fromUtf8(question->GetQuestionText().GetString()));
        const QString fault = AntiderivativeFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        if (more) {
            more(*question, where);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace AntiderivativeChecks
