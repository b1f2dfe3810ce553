// CrossSectionReading: a known cross sections problem read back from its printed text, independently of
// the topic's code: the base as the text names it (its sizes from the equations or the description),
// the axis and the cross section's area factor, and the volume by quadrature of K·s² with the chord s
// worked out from that base.
#pragma once

#include "AccumulationChecks.h"
#include "NumericChecks.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace CrossSectionReading {

// Holds what Read recovers from a printed question. Flatten first turns the question into one line
// of words with numbered math items, Read matches that line against the known phrasings of the
// base to get chords, limits and boundary curves, then takes the axis and the area factor from the
// closing sentence and integrates. The values -1 and 0 mean not read yet. A caller must look at
// fault first: when it is not empty, Read stopped early and the other fields may be only partly
// filled.
struct ReadProblem
{
    int base = -1;         // 0 semicircle, 1 circle, 2 ellipse, 3 parabola
    bool byFormula = true;
    int axis = -1;         // 0 across the x-axis, 1 the y-axis
    // A slice with chord s has area K·s²; 0 doubles as the mark of an unknown shape.
    double K = 0;
    double volume = 0;
    // The base's boundary as the text states it: above and below the slice at x, over [xLow, xHigh].
    std::function<double(double)> top, bottom;
    // Limits in x even when the slices run across the y-axis, since top and bottom are functions
    // of x.
    double xLow = 0, xHigh = 0;
    QString words;         // the text, math items as #n
    QString fault;         // what could not be read
};

// The text with every math item as "#n", blanks collapsed, and the items in order.
inline void Flatten(const MMathList& list, QString& words, std::vector<const MMathObject*>& items)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const MMathObject* item = list.GetAt(i);
        // Rows of a vertical list are flattened in place with the same items vector, so the
        // numbering runs on through nested lists. The blank added after a row keeps its last word
        // from joining the first word of the next.
        if (item->GetType() == MathObjectVerticalList) {
            const auto* lines = static_cast<const MVerticalList*>(item->GetPrintable());
            for (int r = 0; r < lines->GetRowCount(); ++r) {
                Flatten(*lines->GetRow(r), words, items);
                words += ' ';
            }
        } else if (item->GetType() == MathObjectText) {
            words += QString::fromUtf8(item->GetText()->GetString());
        } else {
            // The number is the item's index in items, so it must be taken before the push. The
            // blanks around it survive as single ones after simplified(), which is why the
            // patterns in Read expect a space before a full stop or -axis that follows an item.
            words += QString(" #%1 ").arg(items.size());
            items.push_back(item);
        }
    }
}

inline bool ExpressionNumber(const MMathObject* item, double& value)
{
    // Evaluated without a variable, so only an expression that is a plain number passes; a null
    // item, another item type or a non-finite value gives false.
    return item && item->GetType() == MathObjectExpression && item->GetExpression()->Evaluate(value, 0, 0)
           && std::isfinite(value);
}

inline const MEquation* EquationOf(const MMathObject* item)
{
    // Null for a missing item or one that is not an equation, so callers test the pointer before
    // using either side.
    return item && item->GetType() == MathObjectEquation ? static_cast<const MEquation*>(item->GetPrintable()) : nullptr;
}

// e at x and y.
inline bool ValueAtXY(const MExpression& e, double x, double y, double& value)
{
    const char only = e.SoleVariable();
    // A constant takes this path too; the x handed over then has no effect, as with the right side
    // of a circle's equation.
    if (only == 'x' || (only == 0 && e.CountVariables(true, true) == 0))
        return e.Evaluate(value, 'x', x) && std::isfinite(value);
    if (only == 'y')
        return e.Evaluate(value, 'y', y) && std::isfinite(value);
    // With both letters present the numbers are put into a copy, leaving e untouched, and the
    // result is simplified to a constant. For x² + y² at (1, 2) that gives 5.
    MExpression c(e);
    c.ReplaceSubexpression(MExpression("x"), MExpression(x));
    c.ReplaceSubexpression(MExpression("y"), MExpression(y));
    c.Simplify(MSimplifyMode::Standard);
    return c.Evaluate(value, 0, 0) && std::isfinite(value);
}

inline ReadProblem Read(const MMathList& question)
{
    ReadProblem p;
    std::vector<const MMathObject*> items;
    Flatten(question, p.words, items);
    p.words = p.words.simplified();
    const QString& w = p.words;
    // Turns the captured number of a #n back into the math item it stands for, or null when the
    // index is out of range.
    auto item = [&](const QRegularExpressionMatch& m, int group) -> const MMathObject* {
        const int n = m.captured(group).toInt();
        return n >= 0 && n < int(items.size()) ? items[size_t(n)] : nullptr;
    };
    auto match = [&](const char* pattern) {
        // Compiled patterns are kept between calls, keyed by the pointer and not by the
        // characters. This works because callers pass string literals; a reused buffer would find
        // the pattern compiled for its earlier contents.
        static std::map<const char*, QRegularExpression> compiled;
        auto it = compiled.find(pattern);
        if (it == compiled.end())
            it = compiled.emplace(pattern, QRegularExpression(pattern)).first;
        return it->second.match(w);
    };

    // Chord s(t) across the slice at t, and the limits of t.
    std::function<double(double)> chordAcrossX, chordAcrossY;
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    auto circular = [&](double r, bool half) {
        // The radius is captured by value because these functions are used after circular has
        // returned. A slice across the x-axis of a semicircle runs from 0 up to the arc, hence the
        // factor 1 in place of 2, while a slice across the y-axis has the full width in both
        // cases. The max with 0 stops rounding at the ends from putting a negative number under
        // the root.
        chordAcrossX = [r, half](double x) { return (half ? 1 : 2) * std::sqrt(std::max(0.0, r * r - x * x)); };
        chordAcrossY = [r](double y) { return 2 * std::sqrt(std::max(0.0, r * r - y * y)); };
        xLow = -r, xHigh = r, yLow = half ? 0 : -r, yHigh = r;
        p.top = [r](double x) { return std::sqrt(std::max(0.0, r * r - x * x)); };
        p.bottom = [r, half](double x) { return half ? 0.0 : -std::sqrt(std::max(0.0, r * r - x * x)); };
    };
    if (!w.startsWith("The base of a solid is the region enclosed by ")) {
        p.fault = "no opening";
        return p;
    }
    QRegularExpressionMatch m;
    if ((m = match("enclosed by the semicircle #(\\d+) and the #(\\d+) -axis\\.")).hasMatch()) {
        const MEquation* e = EquationOf(item(m, 1));
        double r = 0, half = 0;
        // The value at 0 gives the radius, and a second point proves the curve is an arc: for r =
        // 4 the value at 2 must be √12, about 3.464. The flat side must lie on the x-axis, as
        // circular assumes.
        if (!e || !ValueAtXY(e->Right(), 0, 0, r) || !ValueAtXY(e->Right(), r / 2, 0, half)
            || std::fabs(half - std::sqrt(0.75) * r) > 1e-9 || item(m, 2)->GetExpression()->SoleVariable() != 'x') {
            p.fault = "the semicircle's equation";
            return p;
        }
        p.base = 0;
        circular(r, true);
    } else if ((m = match("enclosed by a semicircle with a radius of #(\\d+) , lying flat on the #(\\d+) -axis\\.")).hasMatch()) {
        double r = 0;
        if (!ExpressionNumber(item(m, 1), r) || item(m, 2)->GetExpression()->SoleVariable() != 'x') {
            p.fault = "the semicircle's radius";
            return p;
        }
        p.base = 0;
        p.byFormula = false;
        circular(r, true);
    } else if ((m = match("enclosed by the circle #(\\d+) \\.")).hasMatch()) {
        const MEquation* e = EquationOf(item(m, 1));
        double rr = 0, left = 0;
        // The right side is r², so the root is taken below. The left side at (1, 2) must be 1 + 4
        // = 5, which rules out unequal weights on x² and y².
        if (!e || !ValueAtXY(e->Right(), 0, 0, rr) || !ValueAtXY(e->Left(), 1, 2, left) || std::fabs(left - 5) > 1e-12) {
            p.fault = "the circle's equation";
            return p;
        }
        p.base = 1;
        circular(std::sqrt(rr), false);
    } else if ((m = match("enclosed by a circle with a (radius|diameter) of #(\\d+) \\.")).hasMatch()) {
        double size = 0;
        if (!ExpressionNumber(item(m, 2), size)) {
            p.fault = "the circle's size";
            return p;
        }
        p.base = 1;
        p.byFormula = false;
        circular(m.captured(1) == "radius" ? size : size / 2, false);
    } else if ((m = match("enclosed by the ellipse #(\\d+) \\.")).hasMatch()) {
        const MEquation* e = EquationOf(item(m, 1));
        double one = 0, overP = 0, overQ = 0;
        // With a right side of exactly 1, the left side at (1, 0) is 1/P and at (0, 1) is 1/Q. For
        // x²/9 + y²/4 = 1 this gives P = 9 and Q = 4, so x runs over [-3, 3] and y over [-2, 2].
        if (!e || !ValueAtXY(e->Right(), 0, 0, one) || one != 1 || !ValueAtXY(e->Left(), 1, 0, overP)
            || !ValueAtXY(e->Left(), 0, 1, overQ) || overP <= 0 || overQ <= 0) {
            p.fault = "the ellipse's equation";
            return p;
        }
        const double P = 1 / overP, Q = 1 / overQ;  // x²/P + y²/Q = 1
        p.base = 2;
        chordAcrossX = [P, Q](double x) { return 2 * std::sqrt(std::max(0.0, Q * (1 - x * x / P))); };
        chordAcrossY = [P, Q](double y) { return 2 * std::sqrt(std::max(0.0, P * (1 - y * y / Q))); };
        xLow = -std::sqrt(P), xHigh = std::sqrt(P), yLow = -std::sqrt(Q), yHigh = std::sqrt(Q);
        p.top = [P, Q](double x) { return std::sqrt(std::max(0.0, Q * (1 - x * x / P))); };
        p.bottom = [P, Q](double x) { return -std::sqrt(std::max(0.0, Q * (1 - x * x / P))); };
    } else if ((m = match("enclosed by an ellipse with a major axis of #(\\d+) along the #(\\d+) -axis and a minor "
                          "axis of #(\\d+) \\.")).hasMatch()) {
        double major = 0, minor = 0;
        if (!ExpressionNumber(item(m, 1), major) || !ExpressionNumber(item(m, 3), minor) || major <= minor) {
            p.fault = "the ellipse's axes";
            return p;
        }
        const bool alongX = item(m, 2)->GetExpression()->SoleVariable() == 'x';
        // The text gives full axes, so they are halved before squaring: 10 along x with a minor
        // axis of 6 gives P = 25 and Q = 9.
        const double P = std::pow((alongX ? major : minor) / 2, 2), Q = std::pow((alongX ? minor : major) / 2, 2);
        p.base = 2;
        p.byFormula = false;
        chordAcrossX = [P, Q](double x) { return 2 * std::sqrt(std::max(0.0, Q * (1 - x * x / P))); };
        chordAcrossY = [P, Q](double y) { return 2 * std::sqrt(std::max(0.0, P * (1 - y * y / Q))); };
        xLow = -std::sqrt(P), xHigh = std::sqrt(P), yLow = -std::sqrt(Q), yHigh = std::sqrt(Q);
        p.top = [P, Q](double x) { return std::sqrt(std::max(0.0, Q * (1 - x * x / P))); };
        p.bottom = [P, Q](double x) { return -std::sqrt(std::max(0.0, Q * (1 - x * x / P))); };
    } else if ((m = match("enclosed by #(\\d+) and #(\\d+) \\.")).hasMatch()) {
        // Two parabolas or lines y = c0 + c2·x², read off at 0, 1 and (as a check) 2.
        const MEquation* e1 = EquationOf(item(m, 1));
        const MEquation* e2 = EquationOf(item(m, 2));
        double c[2][3];
        for (int k = 0; k < 2; ++k) {
            const MEquation* e = k ? e2 : e1;
            if (!e || e->Left().SoleVariable() != 'y' || !ValueAtXY(e->Right(), 0, 0, c[k][0])
                || !ValueAtXY(e->Right(), 1, 0, c[k][1]) || !ValueAtXY(e->Right(), 2, 0, c[k][2])
                || std::fabs(c[k][2] - (c[k][0] + 4 * (c[k][1] - c[k][0]))) > 1e-9) {
                p.fault = "the parabola's equations";
                return p;
            }
        }
        // The curve that is higher at x = 0 is the upper one. Equal heights fall through to the
        // test A <= C below and are refused.
        const int up = c[0][0] > c[1][0] ? 0 : 1;
        const double A = c[up][0], B = A - c[up][1];          // upper: A − B x²
        const double C = c[1 - up][0], D = c[1 - up][1] - C;  // lower: C + D x²
        // The upper curve may not open upward nor the lower one downward, and at least one must
        // bend, so the region is closed and the division for X is by a positive number.
        if (B < 0 || D < 0 || B + D <= 0 || A <= C) {
            p.fault = "the parabola's region";
            return p;
        }
        p.base = 3;
        // The curves meet where A − B·x² = C + D·x². For 9 − x² and 1 + x² that is x² = 8/2, so X
        // = 2.
        const double X = std::sqrt((A - C) / (B + D));
        chordAcrossX = [=](double x) { return (A - B * x * x) - (C + D * x * x); };
        chordAcrossY = [=](double y) {
            // Each curved boundary limits x² and the tighter limit wins. For 9 − x² and 1 + x² at
            // y = 3 the limits are 6 and 2, so the chord is 2√2. A straight boundary sets no
            // limit, and since B + D > 0 at least one limit replaces the start value.
            double t = 1e300;  // the largest x² of the slice
            if (B > 0)
                t = std::min(t, (A - y) / B);
            if (D > 0)
                t = std::min(t, (y - C) / D);
            return 2 * std::sqrt(std::max(0.0, t));
        };
        xLow = -X, xHigh = X, yLow = C, yHigh = A;
        p.top = [=](double x) { return A - B * x * x; };
        p.bottom = [=](double x) { return C + D * x * x; };
    } else {
        p.fault = "no base";
        return p;
    }

    p.xLow = xLow;
    p.xHigh = xHigh;
    // The pattern runs to the end of the text, so the sentence on the cross sections must come
    // last and its remainder names the shape.
    if (!(m = match("Cross-sections perpendicular to the #(\\d+) -axis are (.*)$")).hasMatch()) {
        p.fault = "no cross sections";
        return p;
    }
    const char letter = item(m, 1) ? item(m, 1)->GetExpression()->SoleVariable() : 0;
    p.axis = letter == 'x' ? 0 : (letter == 'y' ? 1 : -1);
    const QString kind = m.captured(2);
    const double pi = std::acos(-1.0);
    // The chord s is a side, diameter, leg or hypotenuse of the shape. A semicircle on diameter s
    // has area π(s/2)²/2 = πs²/8, and a right isosceles triangle on hypotenuse s has height s/2
    // and so area s²/4.
    if (kind == "squares.")
        p.K = 1;
    else if (kind.startsWith("rectangles with heights twice that of the side in the #"))
        p.K = 2;
    else if (kind.startsWith("rectangles with heights half that of the side in the #"))
        p.K = 0.5;
    else if (kind == "semicircles.")
        p.K = pi / 8;
    else if (kind == "equilateral triangles.")
        p.K = std::sqrt(3.0) / 4;
    else if (kind == "isosceles right triangles with the hypotenuse in the base.")
        p.K = 0.25;
    else if (kind.startsWith("isosceles right triangles with one leg in the #"))
        p.K = 0.5;
    // Catches an axis letter other than x or y as well as a shape that matched none of the
    // phrases.
    if (p.axis < 0 || p.K == 0) {
        p.fault = "the cross sections: " + kind;
        return p;
    }
    const std::function<double(double)>& chord = p.axis ? chordAcrossY : chordAcrossX;
    const double K = p.K;
    // The limits must belong to the same axis as the chord. For a circle of radius 3 with squares
    // across the x-axis, s² = 4(9 − x²) and the integral over [-3, 3] is 144.
    if (!AdaptiveIntegral([&](double t, double& v) {
            const double s = chord(t);
            v = K * s * s;
            return true;
        }, p.axis ? yLow : xLow, p.axis ? yHigh : xHigh, p.volume, 1e-11, 50))
        p.fault = "no volume";
    return p;
}

} // namespace CrossSectionReading
