// CurveSketchingChecks: what the curve-sketching tests check of a question: the intercepts, the
// asymptotes the function was built with, the points, intervals and extrema of its analysis, the
// "No ..." lines, the rows of its label and its graph choices.
#pragma once

#include "IntervalChecks.h"

#include "MDiffAppCurveSketchingGenerator.h"

#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MShape.h"

namespace CurveSketchingChecks {

using namespace IntervalChecks;
using C = MDiffAppCurveSketchingGenerator;

inline ExtremaChecks::PointRows PointRowsOf(const MMathList& minima, const MMathList& maxima)
{
    ExtremaChecks::PointRows rows;
    rows.ok = true;
    for (int k = 0; k < 2; ++k) {
        const MMathList& list = k == 0 ? minima : maxima;
        for (int i = 0; i < list.GetCount(); ++i) {
            const MMathObject* item = list.GetAt(i);
            if (!item || item->GetType() != MathObjectOrderedPair)
                continue;
            const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
            ExtremaChecks::Point p{0, 0};
            if (!NumberOf(pair->GetX(), p.x) || !NumberOf(pair->GetY(), p.y)) {
                rows.ok = false;
                rows.fault = "a pair without numbers";
            }
            (k == 0 ? rows.minima : rows.maxima).push_back(p);
        }
    }
    return rows;
}

// The rows' plain texts joined by " | ".
inline QString RowsText(const MVerticalList& rows)
{
    QStringList texts;
    for (int r = 0; r < rows.GetRowCount(); ++r)
        texts << QString::fromUtf8(rows.GetRow(r)->ToPlainText().GetString());
    return texts.join(" | ");
}

// What is wrong with the analysis of the question made last. Empty when nothing is.
inline QString AnalysisFault(const C& set)
{
    const MTopicRecord& o = set.Options();
    const C::Sketch& s = set.LastSketch();
    const C::Analysis& a = set.LastAnalysis();
    const Function f(s.f);
    const QString text = RowsText(set.LastRows());
    auto says = [&](const char* line) { return text.contains(line); };
    const std::vector<double> vertical = ValuesOf(s.vertical);

    // The rows: one per line, the halves of the paired lines on their own rows on a large graph.
    const bool large = o.Int(C::GraphSizeField) == 1;
    int rows = 0;
    for (int field : {C::FindInterceptsField, C::FindIncDecField, C::FindConcavityField, C::FindExtremaField})
        rows += o.Int(field) ? (large ? 2 : 1) : 0;
    for (int field : {C::FindCriticalPointsField, C::FindInflectionPointsField})
        rows += o.Int(field);
    if (o.Int(C::FindAsymptotesField))
        rows += s.slant.IsNotEqual(MExpression(0)) ? 3 : 2;
    if (set.LastRows().GetRowCount() != rows)
        return QString("%1 rows, %2 expected: %3").arg(set.LastRows().GetRowCount()).arg(rows).arg(text);

    if (o.Int(C::FindInterceptsField)) {
        for (double z : ValuesOf(a.zeros)) {
            double y = 0;
            if (!f.At(z, y) || std::fabs(y) > 1e-9 * std::max(1.0, std::fabs(z)))
                return QString("f(%1) = %2 at an x-intercept").arg(z).arg(y);
        }
        double y0 = 0;
        const bool defined = f.At(0, y0);
        const std::vector<double> y = ValuesOf(a.yIntercept);
        if (defined != (y.size() == 1) || (defined && !ExtremaChecks::SameNumber(y[0], y0)))
            return QString("the y-intercept is not f(0) = %1").arg(defined ? QString::number(y0) : QString("none"));
        if (says("No y-intercepts.") != y.empty() || says("No x-intercepts.") != (a.zeros.GetCount() == 0))
            return "a \"No ...-intercepts.\" line where the sets say otherwise: " + text;
        // No x-intercept stated: f keeps one sign on the grid.
        if (a.zeros.GetCount() == 0) {
            bool have = false, positive = false;
            for (int i = 0; i <= 4000; ++i) {
                double v = 0;
                if (!f.At(-10 + i * 0.005 + 0.00071, v) || Near(-10 + i * 0.005, vertical, 0.02)) {
                    have = false;
                    continue;
                }
                if (have && (v > 0) != positive && std::fabs(v) < 1e3)
                    return QString("f changes sign near %1, but no x-intercept is stated").arg(-10 + i * 0.005);
                have = true;
                positive = v > 0;
            }
        }
    }
    if (o.Int(C::FindAsymptotesField)) {
        for (double v : vertical) {
            // The nearest offset with a value on either side decides: at 1e-6 from a pole of x^3 the
            // denominator, 1e-18, is below what the evaluator divides by.
            double l = 0, r = 0;
            bool left = false, right = false;
            for (const double offset : {1e-6, 1e-4, 1e-3}) {
                left = f.At(v - offset, l);
                right = f.At(v + offset, r);
                if (left || right)
                    break;
            }
            if (!UndefinedAt(f, v) || !((left && std::fabs(l) > 1e4) || (right && std::fabs(r) > 1e4)))
                return QString("|f| stays below 10^4 near the vertical asymptote %1").arg(v);
        }
        for (double u : ScanUndefined(f, -9.99, 9.99, false)) {
            if (!Near(u, vertical, 1e-6))
                return QString("f has no value at %1, which is no stated vertical asymptote").arg(u);
        }
        for (double h : ValuesOf(s.horizontal)) {
            for (double x : {1e5, -1e5}) {
                double y = 0;
                if (f.At(x, y) && std::fabs(y - h) > 1e-3 * std::max(1.0, std::fabs(h)))
                    return QString("f(%1) = %2 is far from the horizontal asymptote %3").arg(x).arg(y).arg(h);
            }
        }
        if (s.slant.IsNotEqual(MExpression(0))) {
            const Function line(s.slant);
            for (double x : {1e5, -1e5}) {
                double y = 0, l = 0;
                if (!f.At(x, y) || !line.At(x, l) || std::fabs(y - l) > 1e-3)
                    return QString("f - the slant line is %1 at %2").arg(y - l).arg(x);
            }
        }
        if (says("No vertical asymptotes exist.") != vertical.empty()
            || says("No horizontal asymptotes exist.") != (s.horizontal.GetCount() == 0))
            return "a \"No ... asymptotes exist.\" line where the sets say otherwise: " + text;
        // None stated: f does not settle at either end.
        if (s.horizontal.GetCount() == 0) {
            for (double x : {1e5, -1e5}) {
                double y1 = 0, y2 = 0;
                if (f.At(x, y1) && f.At(2 * x, y2) && std::fabs(y2 - y1) < 1e-6)
                    return QString("f settles near %1 at %2 without a horizontal asymptote").arg(y1).arg(x);
            }
        }
    }
    const struct {
        int order;
        int pointsField;
        int intervalsField;
        const MSolutionSet& points;
        const MMathList& positive;
        const MMathList& negative;
        const char* none;
    } parts[] = {{1, C::FindCriticalPointsField, C::FindIncDecField, a.critical, a.increasing, a.decreasing,
                  "No critical points exist."},
                 {2, C::FindInflectionPointsField, C::FindConcavityField, a.inflection, a.concaveUp, a.concaveDown,
                  "No inflection points exist."}};
    for (const auto& p : parts) {
        const std::vector<double> points = ValuesOf(p.points);
        if (o.Int(p.pointsField)) {
            const QString fault = PointsFault(f, p.order, points, vertical, false);
            if (!fault.isEmpty())
                return fault;
            if (says(p.none) != points.empty())
                return QString("a \"%1\" line where the set says otherwise: ").arg(p.none) + text;
        }
        if (o.Int(p.intervalsField)) {
            std::vector<double> boundaries = points;
            boundaries.insert(boundaries.end(), vertical.begin(), vertical.end());
            const QString fault =
                IntervalFault(f, p.order, SpansOf(p.positive), SpansOf(p.negative), boundaries, -10.0, 10.0);
            if (!fault.isEmpty())
                return fault;
        }
    }
    if (o.Int(C::FindExtremaField)) {
        const QString fault = ExtremaChecks::RelativeFault(s.f, false, PointRowsOf(a.minima, a.maxima));
        if (!fault.isEmpty())
            return fault;
        if (says("No relative minima.") != (a.minima.GetCount() == 0)
            || says("No relative maxima.") != (a.maxima.GetCount() == 0))
            return "a \"No relative ...\" line where the lists say otherwise: " + text;
    }
    return QString();
}

// The analysis label of a choice or figure shape, right of the graph of that page size (the tick labels
// stand inside it); null when it has none.
inline const MLabel* LabelOf(const MShape& shape, double pageSize = 1872)
{
    for (int i = 0; i < shape.GetCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(shape.GetAt(i));
        if (label && label->GetAnchor().x > pageSize / 2 + 1)
            return label;
    }
    return nullptr;
}

// The shape a choice row holds alone; null for another row (a fallback integer).
inline const MShape* ShapeOf(const MMathList& row)
{
    if (row.GetCount() != 1 || row.GetAt(0)->GetType() != MathObjectShape)
        return nullptr;
    return static_cast<const MShape*>(row.GetAt(0)->GetPrintable());
}

// What is wrong with the choices: the correct one is no graph with the answer's label, two choices are
// equal, or a graph choice lacks its label while the answer has rows. Empty when nothing is.
inline QString ChoicesFault(const MExpQuestion& q, bool withRows)
{
    const int n = q.GetAvailableChoices();
    if (n < 2)
        return QString("%1 choices").arg(n);
    for (int i = 0; i < n; ++i) {
        MMathList row;
        q.GetChoice(i, row);
        const MShape* shape = ShapeOf(row);
        if (!shape) {
            if (i == q.GetCorrectChoice())
                return "the correct choice is no graph";
            if (row.GetCount() != 1 || row.GetAt(0)->GetType() != MathObjectExpression)
                return QString("choice %1 is neither a graph nor a number").arg(i);
        } else if (withRows != (LabelOf(*shape) != nullptr)) {
            return QString("choice %1 %2 its analysis").arg(i).arg(withRows ? "lacks" : "has");
        }
        for (int j = 0; j < i; ++j) {
            MMathList other;
            q.GetChoice(j, other);
            const MShape* otherShape = ShapeOf(other);
            if (shape && otherShape && shape->IsEqual(*otherShape))
                return QString("choices %1 and %2 are the same graph").arg(j).arg(i);
            if (!shape && !otherShape && ChoiceChecks::ChoiceText(q, i) == ChoiceChecks::ChoiceText(q, j))
                return QString("choices %1 and %2 read the same").arg(j).arg(i);
        }
    }
    return QString();
}

} // namespace CurveSketchingChecks
