// DiffEqChecks: what the differential equation tests read off a question (the equation, the initial
// condition, the parts of an answer) and check numerically, apart from the generators: that a function
// solves dy/dx = f, that an implicit line holds along it, which choices answer the question, and what
// the planes hold (slope marks, dots, curves, dotted parts).
#pragma once

#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "ScriptedClock.h"
#include "TopicChecks.h"

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolyLine.h"
#include "MShape.h"
#include "MTopicOptions.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MVerticalList.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace DiffEqChecks {

constexpr double kInf = std::numeric_limits<double>::infinity();

inline QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

// ---------------------------------------------------------------- values

// C with the subscript 1, the constant an implicit line may have of its own.
inline MExpression SubscriptedConstant()
{
    return MExpression(MTerm(MVariableEntry('C', 1, new MMathObject(MExpression(1)))));
}

// The value of e at x (the letter), C given its value, in radians; false when it has none.
inline bool ValueAt(const MExpression& e, char letter, double x, double& out, double c = 0)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    copy.SubstituteVariable('C', MExpression(c), 0);
    return copy.Evaluate(out, letter, x) && std::isfinite(out);
}

// The value of f at (x, y).
inline bool SlopeAt(const MExpression& f, char letter, double x, double y, double& out)
{
    MExpression copy(f);
    copy.SetDisplayOption(AngleRadians);
    copy.SubstituteVariable('y', MExpression(y), 0);
    return copy.Evaluate(out, letter, x) && std::isfinite(out);
}

inline double ConstantValue(const MExpression& e, double c = 0)
{
    double v = NAN;
    return ValueAt(e, 0, 0, v, c) ? v : NAN;
}

inline bool Close(double a, double b, double tolerance = 1e-7)
{
    return std::fabs(a - b) <= tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// ---------------------------------------------------------------- reading rows

// The lines of a row: the rows of its one vertical list, or the row itself.
inline std::vector<std::vector<const MMathObject*>> Lines(const MMathList& list)
{
    std::vector<std::vector<const MMathObject*>> lines;
    auto itemsOf = [](const MMathList& row) {
        std::vector<const MMathObject*> items;
        for (int i = 0; i < row.GetCount(); ++i)
            items.push_back(row.GetAt(i));
        return items;
    };
    if (const MVerticalList* rows = list.GetSingleVerticalList()) {
        for (int r = 0; r < rows->GetRowCount(); ++r) {
            if (const MMathList* row = rows->GetRow(r))
                lines.push_back(itemsOf(*row));
        }
    } else {
        lines.push_back(itemsOf(list));
    }
    return lines;
}

inline const MEquation* EquationOf(const MMathObject* item)
{
    return item && item->GetType() == MathObjectEquation ? static_cast<const MEquation*>(item->GetPrintable())
                                                         : nullptr;
}

inline bool IsText(const MMathObject* item, const char* text)
{
    return item && item->GetType() == MathObjectText && item->GetText() && *item->GetText() == text;
}

// What a question shows: dy/dx = f, its conditions, and y(x0) = y0 for a particular solution.
struct ShownQuestion
{
    MExpression f;
    bool hasInitial = false;
    MExpression x0;
    MExpression y0;
    int conditions = 0;
};

inline bool ReadQuestion(const MExpQuestion& q, ShownQuestion& shown, QString& why)
{
    const MMathList list = q.GetQuestionList();
    const auto lines = Lines(list);
    if (lines.size() != 1 || lines[0].empty()) {
        why = "the question is not one row";
        return false;
    }
    const auto& items = lines[0];
    const MEquation* equation = EquationOf(items[0]);
    if (!equation) {
        why = "the question does not open with the equation";
        return false;
    }
    const int type = equation->Left().GetNodeType();
    if (type != NodeLeibniz && type != NodeLagrange) {
        why = "the equation's left side is no derivative";
        return false;
    }
    shown.f = equation->Right();
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i]->GetType() == MathObjectInequality)
            ++shown.conditions;
        const MEquation* initial = EquationOf(items[i]);
        if (!initial)
            continue;
        const MEvaluation* at = initial->Left().GetEvaluation();
        const auto* row = at ? dynamic_cast<const MMathList*>(at->GetLowerRow()) : nullptr;
        const MExpression* x0 = row ? row->GetSingleExpression() : nullptr;
        if (!x0) {
            why = "the initial condition names no x";
            return false;
        }
        shown.hasInitial = true;
        shown.x0 = *x0;
        shown.y0 = initial->Right();
    }
    return true;
}

// The parts of an answer row: an implicit line G(y) = F (with its constant's value), the explicit
// solutions (two joined by " or "), the domain statement and the value of C.
struct ShownAnswer
{
    bool hasImplicit = false;
    MExpression implicitLeft;
    MExpression implicitRight;
    bool hasImplicitConstant = false;
    MExpression implicitConstant;  // the constant's letter (C or C with a subscript)
    MExpression implicitConstantValue;
    std::vector<MExpression> solutions;
    bool hasDomain = false;
    MExpression lower;  // the infinity symbol's absence: a missing end is not set
    MExpression upper;
    bool hasLower = false;
    bool hasUpper = false;
    bool hasC = false;
    MExpression cValue;
};

inline bool ReadExplicitLine(const std::vector<const MMathObject*>& items, char letter, ShownAnswer& a, QString& why)
{
    bool afterOr = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const MMathObject* item = items[i];
        if (IsText(item, ", "))
            continue;
        if (IsText(item, " or ")) {
            afterOr = true;
            continue;
        }
        if (const MEquation* equation = EquationOf(item)) {
            const MExpression& left = equation->Left();
            if (left.GetNodeType() == NodeTerm && left.SoleVariable() == 'C' && i > 0) {
                a.hasC = true;
                a.cValue = equation->Right();
            } else if (a.solutions.empty() || afterOr) {
                a.solutions.push_back(equation->Right());
                afterOr = false;
            } else {
                why = "an explicit line with a second equation";
                return false;
            }
            continue;
        }
        if (item->GetType() == MathObjectInequality) {
            const auto* inequality = static_cast<const MInequality*>(item->GetPrintable());
            a.hasDomain = true;
            const bool less = inequality->GetRelation() == 40;
            if (inequality->Left().SoleVariable() != letter) {
                why = "a domain statement about another letter";
                return false;
            }
            (less ? a.upper : a.lower) = inequality->Right();
            (less ? a.hasUpper : a.hasLower) = true;
            continue;
        }
        if (item->GetType() == MathObjectCompoundInequality) {
            const auto* both = static_cast<const MCompoundInequality*>(item->GetPrintable());
            a.hasDomain = a.hasLower = a.hasUpper = true;
            a.lower = both->GetFirst().Left();
            a.upper = both->GetSecond().Right();
            continue;
        }
        why = "an item the answer should not hold";
        return false;
    }
    if (a.solutions.empty()) {
        why = "no explicit solution";
        return false;
    }
    return true;
}

inline bool ReadAnswer(const MMathList& row, char letter, ShownAnswer& a, QString& why)
{
    const auto lines = Lines(row);
    if (lines.empty() || lines.size() > 2) {
        why = QString("%1 lines").arg(lines.size());
        return false;
    }
    if (lines.size() == 2) {
        a.hasImplicit = true;
        const auto& items = lines[0];
        const MEquation* implicit = items.empty() ? nullptr : EquationOf(items[0]);
        if (!implicit) {
            why = "the implicit line holds no equation";
            return false;
        }
        a.implicitLeft = implicit->Left();
        a.implicitRight = implicit->Right();
        for (size_t i = 1; i < items.size(); ++i) {
            if (const MEquation* constant = EquationOf(items[i])) {
                a.hasImplicitConstant = true;
                a.implicitConstant = constant->Left();
                a.implicitConstantValue = constant->Right();
            }
        }
    }
    return ReadExplicitLine(lines.back(), letter, a, why);
}

// The domain as numbers (C given its value); +-infinity where no end is stated.
inline void DomainOf(const ShownAnswer& a, double c, double& lower, double& upper)
{
    lower = a.hasLower ? ConstantValue(a.lower, c) : -kInf;
    upper = a.hasUpper ? ConstantValue(a.upper, c) : kInf;
}

// ---------------------------------------------------------------- solving

// y = (u)^2 solves a square-root equation only where u is not negative.
inline bool NegativeSquareBase(const MExpression& s, char letter, double x, double c)
{
    double base = 0;
    return s.GetNodeType() == NodePower && s.GetChild(1)->EqualsInteger(2)
           && ValueAt(*s.GetChild(0), letter, x, base, c) && base < 0;
}

// y = s solves dy/dx = f at sample points of (lower, upper) clipped to the window: the central
// difference of s equals f at (x, s(x)) wherever s has a value below 1e6 in size; a point of the
// interval where s has no value is a fault when strict. compared counts the points.
inline bool SolvesOn(const MExpression& s, char letter, const MExpression& f, double lower, double upper, double c,
                     bool strict, int& compared, QString& why)
{
    const double a = std::max(lower, -4.0), b = std::min(upper, 4.0);
    if (!(a < b))
        return true;
    const RealFunction y = [&](double x, double& v) { return ValueAt(s, letter, x, v, c); };
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        const double x = a + (b - a) * (i + 0.5) / n;
        double v = 0;
        if (!y(x, v)) {
            MExpression copy(s);
            copy.SetDisplayOption(AngleRadians);
            copy.SubstituteVariable('C', MExpression(c), 0);
            double raw = 0;
            if (strict && !(copy.Evaluate(raw, letter, x) && std::isinf(raw))) {
                why = QString("%1 has no value at %2 inside its domain").arg(Text(s)).arg(x);
                return false;
            }
            continue;
        }
        if (std::fabs(v) > 1e6)
            continue;
        if (NegativeSquareBase(s, letter, x, c))
            continue;
        // Steps that would leave the interval are made smaller; a point where two steps disagree lies
        // too near a vertical tangent for the difference to tell the slope.
        const double room = std::min(x - a, b - x);
        const double h = std::min(1e-3 * std::max(1.0, std::fabs(x)), room / 4);
        double slope = 0, finer = 0, right = 0;
        if (!(h > 1e-9) || !RichardsonDerivative(y, x, 1, slope, h) || !RichardsonDerivative(y, x, 1, finer, h / 8)
            || !SlopeAt(f, letter, x, v, right))
            continue;
        if (std::fabs(slope) > 1e5 || !Close(slope, finer, 1e-8))
            continue;
        if (!Close(slope, right, 1e-5)) {
            why = QString("at x = %1 (C = %2) y = %3 has slope %4, the equation says %5")
                      .arg(x).arg(c).arg(Text(s)).arg(slope).arg(right);
            return false;
        }
        ++compared;
    }
    return true;
}

// G(y(x)) - R(x) is the same number at every sample point of the interval where both have values
// (that number when given); compared counts the points.
inline bool ImplicitHolds(const MExpression& g, const MExpression& r, const MExpression& s, char letter,
                          double lower, double upper, double c, double rc, const double* expected, int& compared,
                          QString& why)
{
    const double a = std::max(lower, -4.0), b = std::min(upper, 4.0);
    double first = expected ? *expected : NAN;
    // The line's own constant (C with a subscript) takes the value too.
    MExpression right(r);
    right.ReplaceSubexpression(SubscriptedConstant(), MExpression(rc));
    for (int i = 0; i < 24; ++i) {
        const double x = a + (b - a) * (i + 0.5) / 24;
        double y = 0, left = 0, rightValue = 0;
        if (!ValueAt(s, letter, x, y, c) || std::fabs(y) > 1e6 || NegativeSquareBase(s, letter, x, c))
            continue;
        MExpression gy(g);
        gy.SubstituteVariable('y', MExpression(y), 0);
        if (!ValueAt(gy, letter, x, left) || !ValueAt(right, letter, x, rightValue, rc))
            continue;
        if (std::fabs(left) > 1e6 || std::fabs(rightValue) > 1e6)
            continue;
        const double d = left - rightValue;
        if (std::isnan(first))
            first = d;
        if (!Close(d, first, 1e-6)) {
            why = QString("the implicit line %1 = %2 is off by %3 at x = %4 (C = %5)")
                      .arg(Text(g), Text(r)).arg(d - first).arg(x).arg(c);
            return false;
        }
        ++compared;
    }
    return true;
}

// Whether a choice answers the question: a general choice whose explicit solutions solve the equation
// for several values of C; a particular one whose domain holds x0, which passes through y0 and solves
// the equation on its domain.
inline bool AnswersQuestion(const ShownAnswer& a, const ShownQuestion& q, char letter)
{
    QString why;
    if (!q.hasInitial) {
        for (const MExpression& s : a.solutions) {
            int compared = 0;
            bool solves = true;
            for (double c : {-1.7, 0.6, 1.9})
                solves = solves && SolvesOn(s, letter, q.f, -kInf, kInf, c, false, compared, why);
            if (solves && compared >= 3)
                return true;
        }
        return false;
    }
    const double c = a.hasC ? ConstantValue(a.cValue) : 0;
    double lower = 0, upper = 0;
    DomainOf(a, c, lower, upper);
    const double x0 = ConstantValue(q.x0), y0 = ConstantValue(q.y0);
    double at = 0;
    if (!(lower < x0 && x0 < upper) || !ValueAt(a.solutions[0], letter, x0, at, c) || !Close(at, y0, 1e-9))
        return false;
    int compared = 0;
    return SolvesOn(a.solutions[0], letter, q.f, lower, upper, c, false, compared, why) && compared >= 3;
}

// Two answers that say the same: the same parts, their expressions equal by value.
inline bool SameAnswer(const ShownAnswer& a, const ShownAnswer& b)
{
    using ChoiceChecks::SameValue;
    if (a.solutions.size() != b.solutions.size() || a.hasLower != b.hasLower || a.hasUpper != b.hasUpper
        || a.hasC != b.hasC)
        return false;
    for (size_t i = 0; i < a.solutions.size(); ++i) {
        if (!SameValue(a.solutions[i], b.solutions[i]))
            return false;
    }
    if ((a.hasLower && !SameValue(a.lower, b.lower)) || (a.hasUpper && !SameValue(a.upper, b.upper)))
        return false;
    return !a.hasC || SameValue(a.cValue, b.cValue);
}

// A blank choice, two that read the same or say the same, or not exactly one that answers the question.
inline QString ChoiceFault(const MExpQuestion& q, const ShownQuestion& shown, char letter)
{
    const int n = q.GetAvailableChoices();
    if (n != 5)
        return QString("%1 choices").arg(n);
    std::vector<ShownAnswer> answers(static_cast<size_t>(n));
    int right = 0;
    for (int i = 0; i < n; ++i) {
        const QString text = ChoiceChecks::ChoiceText(q, i);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        MMathList row;
        q.GetChoice(i, row);
        QString why;
        if (!ReadAnswer(row, letter, answers[size_t(i)], why))
            return QString("choice %1 (%2): %3").arg(i).arg(text, why);
        const bool answers_ = AnswersQuestion(answers[size_t(i)], shown, letter);
        if (answers_ != (i == q.GetCorrectChoice()))
            return QString("choice %1 (%2) %3").arg(i).arg(text, answers_ ? "answers the question but is not marked"
                                                                        : "is marked but does not answer it");
        right += answers_;
        for (int j = 0; j < i; ++j) {
            if (text == ChoiceChecks::ChoiceText(q, j))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
            if (SameAnswer(answers[size_t(i)], answers[size_t(j)]))
                return QString("choices %1 and %2 say the same: %3 and %4").arg(j).arg(i)
                    .arg(ChoiceChecks::ChoiceText(q, j), text);
        }
    }
    return right == 1 ? QString() : QString("%1 choices answer the question").arg(right);
}

// ---------------------------------------------------------------- planes

inline const MGeometryGraph* PlaneOf(const MShape* shape)
{
    return dynamic_cast<const MGeometryGraph*>(shape);
}

// Every element of the tree, depth first (shapes too).
inline void ForEachElement(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit)
{
    for (int i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* e = shape.GetAt(i);
        if (!e)
            continue;
        visit(*e);
        if (const auto* child = dynamic_cast<const MShape*>(e))
            ForEachElement(*child, visit);
    }
}

// A slope mark: its centre in graph units and its slope.
struct SlopeMark
{
    double x;
    double y;
    double angle;  // radians, -pi/2 .. pi/2
};

inline double Scale(const MGeometryGraph& g)
{
    return g.GetPageWidth() / g.XRange();
}

// The marks of a figure drawn at scale page units per graph unit (a plane's copy in a choice is a plain
// figure).
inline std::vector<SlopeMark> SlopeMarks(const MShape& g, double s, int32_t colour)
{
    std::vector<SlopeMark> marks;
    ForEachElement(g, [&](const MGeometryElement& e) {
        const auto* segment = dynamic_cast<const MSimpleLineSegment*>(&e);
        if (!segment || e.Style().GetColour() != colour)
            return;
        const MPoint& a = segment->GetStart();
        const MPoint& b = segment->GetEnd();
        double angle = std::atan2(b.y - a.y, b.x - a.x);
        if (angle > M_PI / 2)
            angle -= M_PI;
        if (angle <= -M_PI / 2)
            angle += M_PI;
        marks.push_back({(a.x + b.x) / 2 / s, (a.y + b.y) / 2 / s, angle});
    });
    return marks;
}

inline std::vector<SlopeMark> SlopeMarks(const MGeometryGraph& g, int32_t colour)
{
    return SlopeMarks(g, Scale(g), colour);
}

// Small circles of the colour: the dots of a lattice (black) or the vertical marks of a field.
inline std::vector<MPoint> Dots(const MGeometryGraph& g, int32_t colour)
{
    std::vector<MPoint> dots;
    const double s = Scale(g);
    ForEachElement(g, [&](const MGeometryElement& e) {
        const auto* circle = dynamic_cast<const MSimpleCircle*>(&e);
        if (circle && circle->GetRadius() < 10 && e.Style().GetColour() == colour)
            dots.push_back(MPoint(circle->GetCentre().x / s, circle->GetCentre().y / s));
    });
    return dots;
}

// The number of multiples of the step within -half .. half.
inline int LatticeCount(double step, int half)
{
    return 2 * int(std::floor(half / step + 1e-9)) + 1;
}

// Every slope mark sits on the lattice of the steps with f's slope there; none where f has no value;
// one at every lattice point of the open rectangle where f has a value.
inline QString SlopeFieldFault(const MShape& g, double scale, int32_t xmax, int32_t ymax, int32_t colour,
                               const MExpression& f, char letter, double dx, double dy, double yLow, double yHigh)
{
    const std::vector<SlopeMark> marks = SlopeMarks(g, scale, colour);
    std::vector<std::pair<int, int>> seen;
    for (const SlopeMark& m : marks) {
        const int i = int(std::lround(m.x / dx)), j = int(std::lround(m.y / dy));
        if (std::fabs(m.x - i * dx) > 1e-6 || std::fabs(m.y - j * dy) > 1e-6)
            return QString("a mark at (%1, %2) off the lattice").arg(m.x).arg(m.y);
        double slope = 0;
        if (!SlopeAt(f, letter, i * dx, j * dy, slope))
            return QString("a mark at (%1, %2), where %3 has no value").arg(m.x).arg(m.y).arg(Text(f));
        if (std::fabs(std::atan(slope) - m.angle) > 1e-6)
            return QString("the mark at (%1, %2) has slope %3, f has %4").arg(m.x).arg(m.y).arg(std::tan(m.angle)).arg(slope);
        seen.push_back({i, j});
    }
    for (int i = -int(std::floor(xmax / dx + 1e-9)); i * dx <= xmax + 1e-9; ++i) {
        for (int j = -int(std::floor(ymax / dy + 1e-9)); j * dy <= ymax + 1e-9; ++j) {
            const double x = i * dx, y = j * dy;
            double slope = 0;
            if (!(yLow < y && y < yHigh) || !SlopeAt(f, letter, x, y, slope))
                continue;
            if (std::find(seen.begin(), seen.end(), std::make_pair(i, j)) == seen.end())
                return QString("no mark at (%1, %2), where f is %3").arg(x).arg(y).arg(slope);
        }
    }
    return marks.empty() ? QString("no slope marks") : QString();
}

inline QString SlopeFieldFault(const MGeometryGraph& g, int32_t colour, const MExpression& f, char letter, double dx,
                               double dy, double yLow, double yHigh)
{
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    g.GetWindow(xmin, xmax, ymin, ymax);
    return SlopeFieldFault(g, Scale(g), xmax, ymax, colour, f, letter, dx, dy, yLow, yHigh);
}

// The curve shapes of the colour on the plane, in order.
inline std::vector<const MShape*> Curves(const MGeometryGraph& g, int32_t colour)
{
    std::vector<const MShape*> curves;
    for (int i = 0; i < g.GetCount(); ++i) {
        const auto* shape = dynamic_cast<const MShape*>(g.GetAt(i));
        if (shape && shape->GetName() == "Curve" && shape->Style().GetColour() == colour)
            curves.push_back(shape);
    }
    return curves;
}

// The points of a curve's pieces in graph units, piece by piece.
inline std::vector<std::vector<MPoint>> Pieces(const MGeometryGraph& g, const MShape& curve)
{
    std::vector<std::vector<MPoint>> pieces;
    const double s = Scale(g);
    ForEachElement(curve, [&](const MGeometryElement& e) {
        const auto* line = dynamic_cast<const MSimplePolyLine*>(&e);
        if (!line)
            return;
        std::vector<MPoint> points;
        for (int i = 0; i < line->GetPointCount(); ++i) {
            MPoint p;
            if (line->GetPointAt(i, p))
                points.push_back(MPoint(p.x / s, p.y / s));
        }
        pieces.push_back(points);
    });
    return pieces;
}

// The curve lies on y = s within the interval, and covers every point of the interval where s stays
// well inside the window.
inline QString CurveFault(const MGeometryGraph& g, const MShape& curve, const MExpression& s, char letter, double lower,
                          double upper)
{
    const auto pieces = Pieces(g, curve);
    const double a = std::max(lower, -4.0), b = std::min(upper, 4.0);
    for (const auto& piece : pieces) {
        for (const MPoint& p : piece) {
            if (p.x < a - 0.06 || p.x > b + 0.06)
                return QString("a curve point at x = %1 outside %2 .. %3").arg(p.x).arg(a).arg(b);
        }
    }
    for (int i = 1; i < 40; ++i) {
        const double x = a + (b - a) * i / 40;
        double y = 0;
        if (!ValueAt(s, letter, x, y) || std::fabs(y) > 3.8)
            continue;
        // Where the curve turns steep near an edge the samples may stop short.
        double slope = 0;
        const RealFunction f = [&](double t, double& v) { return ValueAt(s, letter, t, v); };
        if (!RichardsonDerivative(f, x, 1, slope, 1e-4) || std::fabs(slope) > 20)
            continue;
        const bool covered = std::any_of(pieces.begin(), pieces.end(), [&](const std::vector<MPoint>& piece) {
            return !piece.empty() && piece.front().x <= x + 1e-9 && x <= piece.back().x + 1e-9;
        });
        if (!covered)
            return QString("the curve of %1 misses x = %2 (y = %3)").arg(Text(s)).arg(x).arg(y);
    }
    return pieces.empty() ? QString("the curve has no pieces") : QString();
}

// A dotted curve: pattern 2 at twice the solid width, in every part.
inline QString DottedFault(const MShape& curve, int32_t solidWidth)
{
    QString fault;
    auto check = [&](const MGeometryElement& e) {
        if (!fault.isEmpty())
            return;
        if ((e.Style().GetStyleWord() & 0xF) != 2)
            fault = QString("a part with pattern %1").arg(e.Style().GetStyleWord() & 0xF);
        else if (e.Style().GetWidth() != 2 * solidWidth)
            fault = QString("a part %1 wide, the curve %2").arg(e.Style().GetWidth()).arg(solidWidth);
    };
    check(curve);
    ForEachElement(curve, check);
    return fault;
}

// ---------------------------------------------------------------- a whole question

// What is wrong with a question that asks for a solution of the kind (0 general, 1 particular, 2
// particular shown in general form): the answer must solve the equation (a general one for C = -2 .. 2)
// and its implicit line hold along it; a particular one must hold x0 in its domain, pass through y0
// (|y0| <= 3) and solve the equation throughout its domain; then the choices. Empty when nothing is.
inline QString SolutionFault(const MExpQuestion& q, char letter, int kind)
{
    ShownQuestion shown;
    QString why;
    if (!ReadQuestion(q, shown, why))
        return why;
    if (shown.hasInitial != (kind != 0))
        return QString("the question %1 an initial condition").arg(shown.hasInitial ? "has" : "lacks");
    MMathList row;
    q.GetChoice(q.GetCorrectChoice(), row);
    ShownAnswer a;
    if (!ReadAnswer(row, letter, a, why))
        return "the answer: " + why;
    if (kind == 0) {
        if (a.hasDomain || a.hasC)
            return "a general answer with a domain or a value of C";
        for (const MExpression& s : a.solutions) {
            int compared = 0, implicitCompared = 0;
            for (int c = -2; c <= 2; ++c) {
                if (!SolvesOn(s, letter, shown.f, -kInf, kInf, c, false, compared, why))
                    return why;
                if (a.hasImplicit
                    && !ImplicitHolds(a.implicitLeft, a.implicitRight, s, letter, -kInf, kInf, c, 0, nullptr,
                                      implicitCompared, why))
                    return why;
            }
            if (compared < 3 || (a.hasImplicit && implicitCompared < 3))
                return QString("%1 has too few points to compare").arg(Text(s));
        }
        return ChoiceFault(q, shown, letter);
    }
    if (a.solutions.size() != 1)
        return "a particular answer with two solutions";
    if (a.hasC != (kind == 2))
        return QString("the answer %1 the value of C").arg(a.hasC ? "states" : "lacks");
    const double c = kind == 2 ? ConstantValue(a.cValue) : 0;
    const double x0 = ConstantValue(shown.x0), y0 = ConstantValue(shown.y0);
    if (!std::isfinite(x0) || !std::isfinite(y0) || std::fabs(y0) > 3 + 1e-12)
        return QString("the initial condition y(%1) = %2").arg(x0).arg(y0);
    double lower = 0, upper = 0;
    DomainOf(a, c, lower, upper);
    if (!(lower < x0 && x0 < upper))
        return QString("x0 = %1 lies outside the domain %2 .. %3").arg(x0).arg(lower).arg(upper);
    double at = 0;
    if (!ValueAt(a.solutions[0], letter, x0, at, c) || !Close(at, y0, 1e-9))
        return QString("the answer gives %1 at x0, not %2").arg(at).arg(y0);
    int compared = 0;
    if (!SolvesOn(a.solutions[0], letter, shown.f, lower, upper, c, true, compared, why))
        return why;
    if (compared < 3)
        return QString("only %1 points to compare").arg(compared);
    if (a.hasImplicit) {
        const double rc = a.hasImplicitConstant ? ConstantValue(a.implicitConstantValue) : c;
        const double zero = 0;
        int implicitCompared = 0;
        if (!ImplicitHolds(a.implicitLeft, a.implicitRight, a.solutions[0], letter, lower, upper, c, rc, &zero,
                           implicitCompared, why))
            return why;
        if (implicitCompared < 3)
            return QString("the implicit line has only %1 points").arg(implicitCompared);
    }
    return ChoiceFault(q, shown, letter);
}

// What the question's planes should hold.
struct ExpectedPlanes
{
    bool fieldOnQuestion = false;
    double dx = 0.5;
    double dy = 0.5;
    double yLow = -5;
    double yHigh = 5;
    int32_t xTicks = 1;
    int32_t yTicks = 1;
    bool curve = false;          // a particular solution's curve
    bool curveOnQuestion = false;
    MExpression solution;        // with C given its value
    double lower = -kInf;
    double upper = kInf;
    int dotted = 0;              // dotted curves after the solid one
};

// The curve the planes should show: the answer's solution with its value of C, over its domain.
inline void ExpectAnswerCurve(const MExpQuestion& q, char letter, ExpectedPlanes& e)
{
    MMathList row;
    q.GetChoice(q.GetCorrectChoice(), row);
    ShownAnswer a;
    QString why;
    ReadAnswer(row, letter, a, why);
    const double c = a.hasC ? ConstantValue(a.cValue) : 0;
    e.solution = a.solutions.empty() ? MExpression() : a.solutions[0];
    e.solution.SubstituteVariable('C', MExpression(c), 0);
    DomainOf(a, c, e.lower, e.upper);
}

inline QString PlaneFault(const MExpQuestion& q, char letter, const MExpression& f, const ExpectedPlanes& e)
{
    const MGeometryGraph* plane = PlaneOf(q.GetShape());
    const MGeometryGraph* overlay = PlaneOf(q.GetAnswerShape());
    if (!plane || !overlay)
        return "the question lacks its plane or its overlay";
    for (const MGeometryGraph* g : {plane, overlay}) {
        int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        g->GetWindow(xmin, xmax, ymin, ymax);
        if (xmin != -4 || xmax != 4 || ymin != -4 || ymax != 4 || g->GetPageWidth() != 2880.0
            || g->GetPageHeight() != 2880.0)
            return "a plane with another window or size";
    }
    if (plane->GetXTickType() != e.xTicks || plane->GetYTickType() != e.yTicks)
        return QString("ticks %1, %2").arg(plane->GetXTickType()).arg(plane->GetYTickType());
    if (plane->GetXAxisName() != CString(letter))
        return "the x axis is not named after the variable";
    const MGeometryGraph& field = e.fieldOnQuestion ? *plane : *overlay;
    const int32_t fieldColour = e.fieldOnQuestion ? 0xAA0000 : 0x0505F0;
    const QString fault = SlopeFieldFault(field, fieldColour, f, letter, e.dx, e.dy, e.yLow, e.yHigh);
    if (!fault.isEmpty())
        return "slope field: " + fault;
    const size_t dots = Dots(*plane, 0).size();
    const size_t wanted = e.fieldOnQuestion ? 0 : size_t(LatticeCount(e.dx, 4)) * size_t(LatticeCount(e.dy, 4));
    if (dots != wanted)
        return QString("%1 dots, %2 wanted").arg(dots).arg(wanted);
    if (!e.fieldOnQuestion && !SlopeMarks(*plane, 0xAA0000).empty())
        return "slope marks on the question's plane";
    const MGeometryGraph& target = e.curveOnQuestion ? *plane : *overlay;
    const MGeometryGraph& other = e.curveOnQuestion ? *overlay : *plane;
    const int32_t curveColour = e.curveOnQuestion ? 0xAA0000 : 0x0505F0;
    const std::vector<const MShape*> curves = Curves(target, curveColour);
    if (!e.curve)
        return curves.empty() && Curves(other, 0xAA0000).empty() && Curves(other, 0x0505F0).empty()
                   ? QString() : QString("a curve without a particular solution");
    if (curves.empty())
        return "no curve";
    const QString curveFault = CurveFault(target, *curves[0], e.solution, letter, e.lower, e.upper);
    if (!curveFault.isEmpty())
        return curveFault;
    if ((curves[0]->Style().GetStyleWord() & 0xF) == 2)
        return "the solution's curve is dotted";
    if (int(curves.size()) - 1 > e.dotted)
        return QString("%1 dotted curves, at most %2 wanted").arg(curves.size() - 1).arg(e.dotted);
    for (size_t i = 1; i < curves.size(); ++i) {
        const QString dotted = DottedFault(*curves[i], curves[0]->Style().GetWidth());
        if (!dotted.isEmpty())
            return "dotted part: " + dotted;
    }
    return QString();
}

// The set's directions and title, and the question's own directions, for the options given.
template <class G>
void CheckDirections(int solution, int blank, int field, int curve, const QString& directions, const char* title)
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SolutionKindField, solution);
    o.SetInt(G::BlankGraphField, blank);
    o.SetInt(G::SlopeFieldField, field);
    o.SetInt(G::SolutionCurveField, curve);
    std::srand(5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString(title));
    QString own = directions.trimmed();
    while (own.endsWith('.'))
        own.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
}

// With no redraws allowed a question reports itself invalid and a set falls short, saying so in the
// log; with the usual bound the set is complete.
template <class G>
void CheckExhaustedQuestionFallsShort()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("found nothing fitting"), qPrintable(log.Text()));
    QCOMPARE(set.GenerateQuestions(10, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 10 questions could be generated"), qPrintable(log.Text()));
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

} // namespace DiffEqChecks
