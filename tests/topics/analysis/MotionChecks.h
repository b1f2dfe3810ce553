// MotionChecks: the answer of a motion question read back item by item and checked against its
// position function s alone: values by evaluation and central differences, displacement and distance
// by quadrature of v and |v|, the maximum speed by dense sampling, and the times and intervals by
// sign sampling of v, a and v·a.
#pragma once

#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"

#include "MDiffAppMotionLineGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"

#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace MotionChecks {

using G = MDiffAppMotionLineGenerator;

// s and its derivatives by differences.
struct Kinematics
{
    // Each function returns false where it has no value and otherwise puts the value in its second
    // argument.
    RealFunction s;
    RealFunction v;
    RealFunction a;
};

// v and a come from s by differences and not from the set's own derivatives, so a wrong derivative
// in an answer cannot confirm itself. The lambdas hold a copy of s, because k is returned and
// outlives this call.
inline Kinematics KinematicsOf(const MExpression& s)
{
    Kinematics k;
    k.s = FunctionOf(s);
    const RealFunction S = k.s;
    k.v = [S](double t, double& y) { return RichardsonDerivative(S, t, 1, y, 1e-2); };
    // The step is wider than for v because a second difference divides the rounding error by the
    // square of the step. Central differences at t = 0 also evaluate s at negative times.
    k.a = [S](double t, double& y) { return RichardsonDerivative(S, t, 2, y, 5e-2); };
    return k;
}

// Turns a failed evaluation into NaN, which Near refuses, so a point without a value shows up as a
// fault and not as a stray number.
inline double Value(const RealFunction& f, double t)
{
    double y = NAN;
    return f(t, y) ? y : NAN;
}

// The tolerance is relative to y, the expected value, but does not shrink below that for 1: at y =
// 500 the default allows 5e-4, at y = 0.2 it allows 1e-6. NaN and infinities are never near
// anything.
inline bool Near(double x, double y, double tolerance = 1e-6)
{
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x - y) <= tolerance * std::fmax(1.0, std::fabs(y));
}

// An infinite value counts as no number, so a bound or a time written as infinity fails to read.
inline bool NumberOf(const MExpression& e, double& x)
{
    return e.Evaluate(x, 0, 0) && std::isfinite(x);
}

// The rows of the correct answer: its one vertical list.
inline std::vector<const MMathList*> AnswerRows(const MMathList& answer)
{
    // Stays empty unless the answer is exactly one vertical list, and Run reports an empty result
    // as a fault. The rows are pointers into the answer, which has to outlive them.
    std::vector<const MMathList*> rows;
    const MMathObject* item = answer.GetCount() == 1 ? answer.GetAt(0) : nullptr;
    if (!item || item->GetType() != MathObjectVerticalList)
        return rows;
    const auto* list = static_cast<const MVerticalList*>(item->GetPrintable());
    for (int i = 0; i < list->GetRowCount(); ++i)
        rows.push_back(list->GetRow(i));
    return rows;
}

// The letter of a left side s(T), v(t), a(T): the function its evaluation names.
inline QChar LetterOf(const MExpression& left)
{
    const QString text = QString::fromUtf8(left.ToText().GetString());
    // The marker is seven characters long, so the letter stands at + 7: a text with "eval [ v"
    // gives 'v'. Without the marker the result is a null character.
    const int at = text.indexOf("eval [ ");
    return at >= 0 && at + 7 < text.size() ? text[at + 7] : QChar();
}

// Gives an empty string for a null item or one that is no text, so callers can compare with a
// label without testing the kind first.
inline QString TextOf(const MMathObject* item)
{
    return item && item->GetType() == MathObjectText ? QString::fromUtf8(item->GetText()->GetString()) : QString();
}

// The times of a solution set, ascending.
inline std::vector<double> Times(const MMathObject* item)
{
    std::vector<double> times;
    if (!item || item->GetType() != MathObjectSolutionSet)
        return times;
    const auto* set = static_cast<const MSolutionSet*>(item->GetPrintable());
    for (int i = 0; i < set->GetCount(); ++i) {
        MExpression e;
        double x = NAN;
        // A value that does not evaluate is left out, so the list comes out shorter and the
        // comparison of times sees the difference.
        if (set->GetValue(i, e) && NumberOf(e, x))
            times.push_back(x);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The zeros of f in (0, 16) where its sign changes, by a fine grid refined by bisection.
inline std::vector<double> SignChanges(const RealFunction& f)
{
    std::vector<double> roots;
    // The step is 16 / 3200 = 0.005. Two crossings inside one step cancel out and go unseen, so
    // the functions must not turn that quickly.
    const int n = 3200;
    // The grid stands off the rational times the functions turn at.
    const double shift = 0.3137;
    // The first sample lies at about 0.0016, so a zero at t = 0 itself is not found here.
    // GeneralFault tests that point separately for the acceleration.
    double previous = Value(f, 16.0 * shift / n);
    for (int i = 1; i <= n; ++i) {
        // The shift would carry the last point to about 16.0016; the cap keeps it just inside 16.
        const double t0 = 16.0 * (i - 1 + shift) / n, t1 = std::fmin(16.0 * (i + shift) / n, 16.0 - 1e-4);
        const double y = Value(f, t1);
        // Both ends need a finite value, so no change of sign is looked for across a point where f
        // failed.
        if (std::isfinite(previous) && std::isfinite(y) && previous != 0 && ((previous > 0) != (y > 0))) {
            double r = NAN;
            if (BisectRoot(f, t0, t1, r, 1e-11))
                roots.push_back(r);
        }
        previous = y;
    }
    return roots;
}

// Pairs the times by position, so both lists must be ascending, as Times and SignChanges return
// them. The tolerance is absolute and far wider than the 1e-11 of the bisection, which leaves room
// for the error of the differences.
inline bool SameTimes(const std::vector<double>& listed, const std::vector<double>& found)
{
    if (listed.size() != found.size())
        return false;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (std::fabs(listed[i] - found[i]) > 1e-6)
            return false;
    }
    return true;
}

// One interval of a condition item: lo < t < hi (hi infinite for t > lo), and whether it is closed at 0.
struct Interval
{
    // closedAtZero records the relation at the lower end whatever lo is; IntervalFault looks at it
    // only where lo is 0.
    double lo = 0, hi = 0;
    bool closedAtZero = false;
};

// Reads two shapes: a single inequality with the bound on its right, and a compound one with lo on
// the left of its first part and hi on the right of its second. 0 ≤ t < 3 gives lo 0, hi 3,
// closed. Another relation, such as a closed upper end, makes it fail.
inline bool ReadCondition(const MMathObject* item, Interval& in)
{
    if (item && item->GetType() == MathObjectInequality) {
        const auto* q = static_cast<const MInequality*>(item->GetPrintable());
        if (!NumberOf(q->GetRight(), in.lo))
            return false;
        in.hi = std::numeric_limits<double>::infinity();
        in.closedAtZero = q->GetRelation() == RelationGreaterOrEqual;
        return q->GetRelation() == RelationGreater || in.closedAtZero;
    }
    if (item && item->GetType() == MathObjectCompoundInequality) {
        const auto* c = static_cast<const MCompoundInequality*>(item->GetPrintable());
        if (!NumberOf(c->GetFirst().GetLeft(), in.lo) || !NumberOf(c->GetSecond().GetRight(), in.hi))
            return false;
        in.closedAtZero = c->GetFirst().GetRelation() == RelationLessOrEqual;
        return c->GetSecond().GetRelation() == RelationLess;
    }
    return false;
}

// The intervals after the label up to the next ", " followed by a label, or "Never"; the index moves
// past them.
inline bool ReadIntervals(const MMathList& row, int& i, std::vector<Interval>& out)
{
    // "Never" succeeds with no interval added; whether that is right is left to IntervalFault,
    // which sees both signs together.
    if (TextOf(row.GetAt(i)) == "Never") {
        ++i;
        return true;
    }
    while (i < row.GetCount()) {
        Interval in;
        // An item that is no condition ends the list if an interval was read before it, but is a
        // failure in first place.
        if (!ReadCondition(row.GetAt(i), in))
            return !out.empty();
        out.push_back(in);
        ++i;
        // The same ", " separates two intervals and two labelled parts, so the item after it
        // decides. In "0 < t < 1", ", ", "t > 3", ", ", "Speeding up: " the first comma is
        // skipped, while the index stops on the second, where the caller expects it.
        if (i + 1 < row.GetCount() && TextOf(row.GetAt(i)) == ", " && row.GetAt(i + 1)->GetType() != MathObjectText)
            ++i;
        else
            break;
    }
    return true;
}

// The intervals of a sign: f has that sign inside each; they and the other sign's tile (0, ∞) at the
// sign changes of f; each is closed at 0 exactly when closed says.
inline QString IntervalFault(const RealFunction& f, const std::vector<Interval>& positive,
                             const std::vector<Interval>& negative, bool closed, const char* what)
{
    // The two signs are merged and ordered by lower end, so the tiling can be checked between
    // neighbours whichever sign they have.
    std::vector<Interval> all = positive;
    all.insert(all.end(), negative.begin(), negative.end());
    std::sort(all.begin(), all.end(), [](const Interval& x, const Interval& y) { return x.lo < y.lo; });
    for (size_t k = 0; k < all.size(); ++k) {
        const Interval& in = all[k];
        // The merged list no longer tells the sign, so it is found again by looking for the same
        // ends in the positive list. Exact comparison is enough, as the ends are copies.
        const bool isPositive = std::find_if(positive.begin(), positive.end(), [&](const Interval& p) {
                                    return p.lo == in.lo && p.hi == in.hi;
                                }) != positive.end();
        // Sampling needs a finite end, so an interval without one is sampled over 40 units from
        // its start.
        const double hi = std::isinf(in.hi) ? in.lo + 40 : in.hi;
        if (SampledSign(f, in.lo, hi, 200, 0.0) != (isPositive ? 1 : -1))
            return QString("%1: the sign on (%2, %3) is not %4").arg(what).arg(in.lo).arg(in.hi).arg(isPositive ? "+" : "-");
        if (in.lo == 0 && in.closedAtZero != closed)
            return QString("%1: (0, %2) is %3 at 0").arg(what).arg(in.hi).arg(in.closedAtZero ? "closed" : "open");
        // These three checks make the tiling: start at 0, each interval beginning where the one
        // before ends, and the last one infinite. 0 to 2, 2 to 5 and 5 to ∞ pass; without the
        // middle one the gap after 2 is reported. An interval listed under both signs fails too,
        // as its copy does not begin at its end.
        if (k == 0 && in.lo != 0)
            return QString("%1: the intervals start at %2").arg(what).arg(in.lo);
        if (k + 1 < all.size() && std::fabs(all[k + 1].lo - in.hi) > 1e-9)
            return QString("%1: a gap after %2").arg(what).arg(in.hi);
        if (k + 1 == all.size() && !std::isinf(in.hi))
            return QString("%1: the last interval ends at %2").arg(what).arg(in.hi);
    }
    // One sign may be "Never", with the other covering all of (0, ∞), but not both.
    if (all.empty())
        return QString("%1: no intervals").arg(what);
    return QString();
}

// The total distance: quadrature of |v| between the sign changes of v on [A, B].
inline bool Distance(const Kinematics& k, double A, double B, double& d)
{
    // Between cuts v keeps one sign, so the size of its integral is the distance of that piece.
    // For v = t - 2 on [0, 6] the pieces are -2 and 8: the distance is 10 where the displacement
    // is 6. Integrating v piece by piece also spares the quadrature the corners of |v|.
    std::vector<double> cuts{A};
    for (double r : SignChanges(k.v))
        if (r > A && r < B)
            cuts.push_back(r);
    cuts.push_back(B);
    d = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        double piece = 0;
        if (!AdaptiveIntegral(k.v, cuts[i], cuts[i + 1], piece, 1e-5))
            return false;
        d += std::fabs(piece);
    }
    return true;
}

// The first expression of the row after item i (the exact value of a rounded answer).
inline bool FirstNumberAfter(const MMathList& row, int i, double& x)
{
    // The search starts after item i and stops at the first item that holds a number, passing over
    // the texts between. It fails if there is none.
    for (int j = i + 1; j < row.GetCount(); ++j) {
        const MMathObject* item = row.GetAt(j);
        if (item->GetType() == MathObjectExpression)
            return NumberOf(*item->GetExpression(), x);
        // A rounded answer: the exact value, then = or ≈ the value to three decimals.
        if (item->GetType() == MathObjectEquation || item->GetType() == MathObjectApproximation) {
            // The item is cast to its own class first; an approximation is then used through its
            // MEquation base, so both forms are read alike.
            const MEquation* eq = item->GetType() == MathObjectEquation
                                      ? static_cast<const MEquation*>(item->GetPrintable())
                                      : static_cast<const MApproximation*>(item->GetPrintable());
            double rounded = NAN;
            // Callers get the exact left side, so their tolerance can be finer than three
            // decimals. The rounded side must lie within half a unit of the third decimal, with a
            // little slack for ties: for 7.07107 the value 7.071 passes and 7.07 does not.
            return NumberOf(eq->GetLeft(), x) && NumberOf(eq->GetRight(), rounded) && std::fabs(rounded - x) <= 5.0001e-4;
        }
    }
    return false;
}

inline QString AtTimeFault(const G& set, const MTopicRecord& o, const Kinematics& k, const std::vector<const MMathList*>& rows)
{
    double T = NAN;
    // The time must be a whole number from 2 to 8.
    if (!NumberOf(set.LastTime(), T) || T < 2 || T > 8 || T != std::floor(T))
        return QString("the time %1").arg(T);
    if (rows.size() != 1)
        return QString("%1 rows").arg(rows.size());
    const MMathList& row = *rows[0];
    // Collects one letter for each item in the order met, with 'S' for speed as 's' is the
    // position. Comparing it with the expected string at the end catches an item that is missing,
    // extra, repeated or out of order.
    QString seen;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item->GetType() == MathObjectEquation) {
            const auto* eq = static_cast<const MEquation*>(item->GetPrintable());
            const QString left = QString::fromUtf8(eq->GetLeft().ToText().GetString());
            double value = NAN;
            if (!NumberOf(eq->GetRight(), value))
                return "an equation without a number: " + left;
            const QChar letter = LetterOf(eq->GetLeft());
            // A letter other than s or v is compared with the acceleration; if it is not 'a'
            // either, the string of seen items gives it away at the end.
            const double expected = letter == 's' ? Value(k.s, T) : letter == 'v' ? Value(k.v, T) : Value(k.a, T);
            if (!Near(value, expected))
                return QString("%1 = %2, expected %3").arg(left).arg(value).arg(expected);
            seen += letter;
        } else if (TextOf(item) == "speed at ") {
            double value = NAN;
            // Passing i + 1 skips the item right after the label as well, so that item is not
            // taken for the speed.
            if (!FirstNumberAfter(row, i + 1, value) || !Near(value, std::fabs(Value(k.v, T))))
                return QString("speed %1, expected %2").arg(value).arg(std::fabs(Value(k.v, T)));
            seen += 'S';
        }
    }
    QString expected;
    if (o.Int(G::PositionAtField))
        expected += 's';
    if (o.Int(G::VelocityAtField))
        expected += 'v';
    if (o.Int(G::SpeedAtField))
        expected += 'S';
    if (o.Int(G::AccelerationAtField))
        expected += 'a';
    return seen == expected ? QString() : QString("items %1, expected %2").arg(seen, expected);
}

inline QString IntervalFault(const G& set, const MTopicRecord& o, const Kinematics& k,
                             const std::vector<const MMathList*>& rows)
{
    const double A = set.LastStart(), B = set.LastEnd();
    // Written as a negation so that NaN at either end fails too, since comparisons with NaN are
    // false.
    if (!(0 <= A && A < B && B <= 16))
        return QString("the interval [%1, %2]").arg(A).arg(B);
    QString seen;
    for (const MMathList* row : rows) {
        const QString label = TextOf(row->GetAt(0));
        if (label == "Maximum speed: ") {
            double value = NAN;
            if (!FirstNumberAfter(*row, 0, value))
                return "no maximum speed";
            // The maximum is sought on |v|, because the greatest speed may fall where v is at its
            // most negative. The lambda refers to k and is used only within this call.
            const RealFunction speed = [&k](double t, double& y) {
                if (!k.v(t, y))
                    return false;
                y = std::fabs(y);
                return true;
            };
            double x = 0, y = 0;
            SampledExtremum(speed, A, B, true, x, y, 3200);
            if (!Near(value, y, 1e-6))
                return QString("maximum speed %1, sampled %2 at %3").arg(value).arg(y).arg(x);
            // The times are read from the last item of the row, after the value.
            const std::vector<double> times = Times(row->GetAt(row->GetCount() - 1));
            if (times.empty())
                return "no times of the maximum speed";
            for (double t : times) {
                // Each listed time must lie in [A, B], with a little slack for rounding at the
                // ends, and must reach the sampled maximum.
                if (t < A - 1e-12 || t > B + 1e-12 || !Near(Value(speed, t), y, 1e-6))
                    return QString("the speed at %1 is %2, the maximum %3").arg(t).arg(Value(speed, t)).arg(y);
            }
            // Every sample at the maximum lies by a listed time.
            for (int i = 0; i <= 3200; ++i) {
                const double t = A + (B - A) * i / 3200;
                // The loop above finds times listed wrongly; this one finds times left out. Only
                // samples within 1e-7 of the maximum, relative to it, count. Near a peak of 10
                // that falls off as d²/2, that means d up to about 0.0014, well inside the 0.02
                // allowed around a listed time.
                if (Value(speed, t) < y * (1 - 1e-7))
                    continue;
                if (std::none_of(times.begin(), times.end(), [&](double c) { return std::fabs(c - t) < 0.02; }))
                    return QString("the speed at %1 reaches the maximum %2 but is not listed").arg(t).arg(y);
            }
            seen += 'M';
        } else if (label == "Displacement: ") {
            double value = NAN;
            // Checked in two ways: here as s(B) - s(A), then as the integral of v, which also ties
            // the numeric v to s.
            if (!FirstNumberAfter(*row, 0, value) || !Near(value, Value(k.s, B) - Value(k.s, A)))
                return QString("displacement %1, expected %2").arg(value).arg(Value(k.s, B) - Value(k.s, A));
            double integral = 0;
            if (!AdaptiveIntegral(k.v, A, B, integral, 1e-5) || !Near(value, integral, 1e-5))
                return QString("displacement %1, quadrature of v %2").arg(value).arg(integral);
            // The displacement must be whole, and the row just its label and one item, so a
            // displacement with a rounded form beside it fails.
            if (value != std::floor(value) || row->GetCount() != 2)
                return "a displacement that is no integer shown alone";
            seen += 'D';
        } else if (label == "Distance traveled: ") {
            double value = NAN, d = NAN;
            // The tolerance is wider than for the values taken straight from s, to match the 1e-5
            // asked of the quadrature.
            if (!FirstNumberAfter(*row, 0, value) || !Distance(k, A, B, d) || !Near(value, d, 1e-5))
                return QString("distance %1, quadrature of |v| %2").arg(value).arg(d);
            seen += 'T';
        } else {
            // A row with another label fails at once, whereas AtTimeFault and GeneralFault pass
            // over items they do not know.
            return "an unknown row " + label;
        }
    }
    QString expected;
    if (o.Int(G::MaxSpeedField))
        expected += 'M';
    if (o.Int(G::DisplacementField))
        expected += 'D';
    if (o.Int(G::DistanceField))
        expected += 'T';
    return seen == expected ? QString() : QString("rows %1, expected %2").arg(seen, expected);
}

inline QString GeneralFault(const MTopicRecord& o, const Kinematics& k, const std::vector<const MMathList*>& rows)
{
    // v·a has the sign of the change of speed, as it is half the derivative of v²: positive while
    // speeding up, negative while slowing down.
    const RealFunction va = [&k](double t, double& y) {
        double v = 0, a = 0;
        if (!k.v(t, v) || !k.a(t, a))
            return false;
        y = v * a;
        return true;
    };
    const double v0 = Value(k.v, 0.0);
    // The limit is tighter than the 1e-6 used for a, whose second differences carry more rounding
    // error.
    const bool vZeroAtZero = std::fabs(v0) < 1e-7;
    // a changes sign at 0 when it is 0 there and has opposite signs either side.
    const bool aTurnAtZero = std::fabs(Value(k.a, 0.0)) < 1e-6 && Value(k.a, -1e-2) * Value(k.a, 1e-2) < 0;
    const bool vertical = o.Int(G::LineField) != 0;
    QString seen;
    for (const MMathList* row : rows) {
        // A row may hold several items, so the scan goes on after each one; texts that match no
        // branch are passed over.
        for (int i = 0; i < row->GetCount(); ++i) {
            const MMathObject* item = row->GetAt(i);
            const QString text = TextOf(item);
            if (item->GetType() == MathObjectEquation) {
                const auto* eq = static_cast<const MEquation*>(item->GetPrintable());
                const QString left = QString::fromUtf8(eq->GetLeft().ToText().GetString());
                const RealFunction g = FunctionOf(eq->GetRight());
                const bool velocity = LetterOf(eq->GetLeft()) == 'v';
                const RealFunction& expected = velocity ? k.v : k.a;
                // The stated function is compared with the differences of s at times spread from 0
                // to 15.2, so its form does not matter, only its values.
                for (double t : {0.0, 0.7, 2.5, 5.1, 9.3, 15.2}) {
                    if (!Near(Value(g, t), Value(expected, t), 1e-6))
                        return QString("%1 at %2: %3, expected %4").arg(left).arg(t).arg(Value(g, t)).arg(Value(expected, t));
                }
                seen += velocity ? 'v' : 'a';
            } else if (text == "Changes direction: " || text == "Changes direction at: ") {
                std::vector<double> listed;
                // The times stand three items after the label. The form without "at" must be
                // followed by "Never" and leaves the list empty, so it fails if v does change
                // sign.
                if (text == "Changes direction at: ")
                    listed = Times(row->GetAt(i + 3));
                else if (TextOf(row->GetAt(i + 1)) != "Never")
                    return "no \"Never\"";
                // Only crossings count: a v such as (t - 3)², which touches zero and keeps its
                // sign, gives no change of direction.
                if (!SameTimes(listed, SignChanges(k.v)))
                    return QString("direction changes %1 listed, %2 found").arg(listed.size()).arg(SignChanges(k.v).size());
                seen += 'C';
            } else if (text == "Moving left: " || text == "Moving down: ") {
                // The words follow the line: down and up on a vertical one, left and right on a
                // horizontal one.
                if (text != (vertical ? "Moving down: " : "Moving left: "))
                    return "the line's words: " + text;
                std::vector<Interval> negative, positive;
                int j = i + 1;
                // ReadIntervals leaves j on the ", " before the second label; both have to be
                // there before the second list is read.
                if (!ReadIntervals(*row, j, negative) || TextOf(row->GetAt(j)) != ", "
                    || TextOf(row->GetAt(j + 1)) != (vertical ? "Moving up: " : "Moving right: "))
                    return "the moving intervals do not read";
                j += 2;
                if (!ReadIntervals(*row, j, positive))
                    return "the moving intervals do not read";
                // The first interval includes t = 0 unless v is 0 there, since the object is then
                // at rest and moves in neither direction.
                const QString fault = IntervalFault(k.v, positive, negative, !vZeroAtZero, "moving");
                if (!fault.isEmpty())
                    return fault;
                // The loop adds one to i, so this makes it go on at j, just after the intervals
                // read.
                i = j - 1;
                seen += 'M';
            } else if (text == "Acceleration zero:  Never" || text == "Acceleration zero at: ") {
                // Here "Never" is part of the label's own text, unlike in the change of direction,
                // so the list stays empty without looking further.
                std::vector<double> listed;
                if (text == "Acceleration zero at: ")
                    listed = Times(row->GetAt(i + 3));
                std::vector<double> found;
                // SignChanges begins just after 0, so a zero at 0 is tested alone. It goes in
                // first to keep the list ascending for SameTimes.
                if (std::fabs(Value(k.a, 0.0)) < 1e-6)
                    found.push_back(0.0);
                for (double r : SignChanges(k.a))
                    found.push_back(r);
                if (!SameTimes(listed, found))
                    return QString("acceleration zeros: %1 listed, %2 found").arg(listed.size()).arg(found.size());
                seen += 'Z';
            } else if (text == "Slowing down: ") {
                std::vector<Interval> down, up;
                int j = i + 1;
                if (!ReadIntervals(*row, j, down) || TextOf(row->GetAt(j)) != ", " || TextOf(row->GetAt(j + 1)) != "Speeding up: ")
                    return "the speed intervals do not read";
                j += 2;
                if (!ReadIntervals(*row, j, up))
                    return "the speed intervals do not read";
                // 0 is left out when v is 0 there or a turns there. With s = t³ + t the product
                // v·a is 0 at 0 and positive after it, so speeding up starts with t > 0, not t ≥
                // 0.
                const QString fault = IntervalFault(va, up, down, !vZeroAtZero && !aTurnAtZero, "speed");
                if (!fault.isEmpty())
                    return fault;
                i = j - 1;
                seen += 'S';
            }
        }
    }
    QString expected;
    // The order of this table is the order the items must have in the answer; a swapped pair fails
    // although each item is right.
    const std::pair<int, char> items[] = {{G::VelocityFunctionField, 'v'}, {G::AccelerationFunctionField, 'a'},
                                          {G::ChangesDirectionField, 'C'}, {G::MovingIntervalsField, 'M'},
                                          {G::AccelerationZeroField, 'Z'}, {G::SpeedIntervalsField, 'S'}};
    for (const auto& item : items)
        if (o.Int(item.first))
            expected += item.second;
    return seen == expected ? QString() : QString("items %1, expected %2").arg(seen, expected);
}

// The items of a find mode, one a row of the property tests: each alone, then all together (-1).
inline std::vector<int> ItemsOf(int find)
{
    // A mode other than the first two gets the items of the general one.
    switch (find) {
    case G::AtTime:
        return {G::PositionAtField, G::VelocityAtField, G::SpeedAtField, G::AccelerationAtField};
    case G::OverInterval:
        return {G::MaxSpeedField, G::DisplacementField, G::DistanceField};
    default:
        return {G::VelocityFunctionField, G::AccelerationFunctionField, G::ChangesDirectionField,
                G::MovingIntervalsField, G::AccelerationZeroField, G::SpeedIntervalsField};
    }
}

inline void AddRows(std::initializer_list<int> finds)
{
    // Run takes 0, 1 and 2 as quadratic, cubic and quartic, and modes is indexed by the find mode
    // itself, so the order of both arrays has to follow those values.
    static const char* const degrees[] = {"quadratic", "cubic", "quartic"};
    static const char* const modes[] = {"in general", "at a time", "over an interval"};
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("item");
    // Each mode gives a row for each item and one for all of them, for each degree: the four items
    // at a time make 5 rows a degree, 15 in all.
    for (int find : finds)
        for (int d = 0; d < 3; ++d) {
            const std::vector<int> items = ItemsOf(find);
            for (int item : items)
                QTest::addRow("%s, %s, %s", degrees[d], modes[find], G::Fields().fields[size_t(item)].name) << d << find << item;
            QTest::addRow("%s, %s, all", degrees[d], modes[find]) << d << find << -1;
        }
}

// The run of one row: the line and the given function turn with the seed.
inline void Run(int degree, int find, int item, int base)
{
    MPreferences::Current()->SetDefaults();
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::QuadraticField, degree == 0);
    o.SetInt(G::CubicField, degree == 1);
    o.SetInt(G::QuarticField, degree == 2);
    o.SetInt(G::FindWhenField, find);
    // Clears the item fields first, so that none of another mode stays on. The loop runs over
    // field numbers, so it reaches only fields numbered between these two.
    for (int f = G::PositionAtField; f <= G::DistanceField; ++f)
        o.SetInt(f, 0);
    // A negative item turns on all items of the mode, otherwise just the one named.
    for (int f : ItemsOf(find))
        o.SetInt(f, item < 0 || f == item);
    const int count = PropertyCount(base);
    for (int i = 0; i < count; ++i) {
        // Each row has its own block of seeds as long as count is at most 1000 and item is below
        // 99. Degree 1, mode 2 and all items (-1) start at 1200001.
        const unsigned seed = unsigned(1000000 * degree + 100000 * find + 1000 * (item + 1) + i + 1);
        // Line, given function and question type together go through their twelve combinations in
        // twelve questions, since each turns only after the ones before it have gone round. The
        // two graph options turn at their own pace.
        o.SetInt(G::LineField, i % 2);
        o.SetInt(G::GivenFunctionField, (i / 2) % 3);
        o.SetInt(G::QuestionTypeField, (i / 6) % 2);
        o.SetInt(G::BlankGraphsField, (i / 3) % 2);
        o.SetInt(G::GivenGraphField, (i / 5) % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString where = QString("seed %1, s = %2").arg(seed).arg(QString::fromUtf8(set.LastMotion().s.ToText().GetString()));
        // An invalid question fails at once here; the motion topic gets no allowance for them.
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        QCOMPARE(set.LastDegree(), degree);
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const std::vector<const MMathList*> rows = AnswerRows(answer);
        QVERIFY2(!rows.empty(), qPrintable(where + ": no answer rows"));
        // The functions are built anew for each question from its s, the one thing the checks take
        // from the set besides the time or the interval.
        const Kinematics k = KinematicsOf(set.LastMotion().s);
        const QString fault = find == G::AtTime ? AtTimeFault(set, o, k, rows)
                              : find == G::OverInterval ? IntervalFault(set, o, k, rows)
                                                        : GeneralFault(o, k, rows);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault + " in " + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
        const QString choices = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(choices.isEmpty(), qPrintable(where + ": " + choices));
        QCOMPARE(question->GetAvailableChoices(), 5);
        QCOMPARE(question->GetSignature(0), 650);
        QCOMPARE(question->GetSignature(1), set.LastMotion().s.HashCode());
        // The interval's ends belong to the signature in this mode, so they are compared only
        // here.
        if (find == G::OverInterval) {
            QCOMPARE(question->GetSignature(3), set.LastStart());
            QCOMPARE(question->GetSignature(4), set.LastEnd());
        }
    }
}

} // namespace MotionChecks
