// GraphLabelChecks: the ink of a figure's tick numbers and axis names against the marks the topic drew:
// every tick label and axis name's inked box with a little room about it, and the pixels the figure's
// own marks paint there. The axes with their arrowheads, the grid, translucent shading and the labels
// themselves are not marks; the curves and region boundaries (along an axis too),
// arrowheads, asymptotes, point marks, slope marks, axes of rotation with their symbols and every
// other line a topic draws are. Besides, the numbers of an axis sit on one side of it, an axis name
// keeps clear of the numbers, every number stands at the tick it names (its centre along the axis
// within a tenth of a grid step of it), and a plane that draws nothing but its axes and grid reads
// number for number as an empty plane of its window.
#pragma once

#include "LookAt.h"
#include "PropertyScale.h"
#include "TopicClassRows.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MGeometryElement.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "MPreferences.h"
#include "PainterUtilities.h"

#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace GraphLabelChecks {

inline QString NameOf(const MGeometryElement& e)
{
    return QString::fromUtf8(e.GetName().GetString());
}

// "x = 2 Label", "y = -1.5 Label", "X-Axis Label", with or without the graph's name before them.
inline bool IsAxisLabel(const MGeometryElement& e)
{
    static const QRegularExpression tick("(^|\\s)[xy] = \\S+ Label$");
    const QString name = NameOf(e);
    return name.endsWith("X-Axis Label") || name.endsWith("Y-Axis Label") || tick.match(name).hasMatch();
}

inline bool IsAxisOrGrid(const MGeometryElement& e)
{
    static const QRegularExpression grid("(^|\\s)[xy] = [-+0-9.e]+$");
    const QString name = NameOf(e);
    return name.endsWith("X-Axis Group") || name.endsWith("Y-Axis Group") || name.endsWith("X-Axis")
        || name.endsWith("Y-Axis") || grid.match(name).hasMatch();
}

inline bool IsShading(const MGeometryElement& e)
{
    const auto* polygon = dynamic_cast<const MSimplePolygon*>(&e);
    return polygon && e.Style().GetAlpha() < 255;
}

// The line of an axis.
struct AxisLine
{
    bool horizontal;
    double at, from, to;  // y = at (or x = at) from one end to the other
};

inline bool AxisLineOf(const MGeometryElement& e, AxisLine& line)
{
    const QString name = NameOf(e);
    const bool x = name.endsWith("X-Axis") || name.endsWith("X-Axis Group");
    const auto* axis = dynamic_cast<const MLineSegment*>(&e);
    if ((!x && !name.endsWith("Y-Axis") && !name.endsWith("Y-Axis Group")) || !axis || !axis->GetSegment())
        return false;
    const MPoint& a = axis->GetSegment()->GetStart();
    const MPoint& b = axis->GetSegment()->GetEnd();
    line = x ? AxisLine{true, a.y, std::min(a.x, b.x), std::max(a.x, b.x)}
             : AxisLine{false, a.x, std::min(a.y, b.y), std::max(a.y, b.y)};
    return true;
}

// The marks alone: labels, axes, grid and shading taken out, at any depth.
inline void KeepMarks(MShape& shape)
{
    for (int i = shape.GetCount() - 1; i >= 0; --i) {
        MGeometryElement* child = shape.GetAt(i);
        if (dynamic_cast<MLabel*>(child) || IsAxisOrGrid(*child) || IsShading(*child))
            shape.RemoveAt(i);
        else if (auto* inner = dynamic_cast<MShape*>(child))
            KeepMarks(*inner);
    }
}

// The tick labels and axis names, each with its own axis's line where it is a number.
struct AxisLabel
{
    const MLabel* label;
    bool hasAxis;
    AxisLine axis;
    const MShape* plane;
    int tickAxis;  // 0 x, 1 y, -1 an axis name
};

inline void CollectAxisLabels(const MShape& shape, std::vector<AxisLabel>& labels)
{
    AxisLine own[2] = {};
    bool has[2] = {false, false};
    for (int i = 0; i < shape.GetCount(); ++i) {
        AxisLine line{};
        if (AxisLineOf(*shape.GetAt(i), line)) {
            own[line.horizontal ? 0 : 1] = line;
            has[line.horizontal ? 0 : 1] = true;
        }
    }
    static const QRegularExpression tick("(^|\\s)([xy]) = \\S+ Label$");
    for (int i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* child = shape.GetAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(child)) {
            if (!IsAxisLabel(*label))
                continue;
            const QRegularExpressionMatch m = tick.match(NameOf(*label));
            const int axis = m.hasMatch() ? (m.captured(2) == "x" ? 0 : 1) : -1;
            labels.push_back({label, axis >= 0 && has[axis], axis >= 0 ? own[axis] : AxisLine{}, &shape, axis});
        } else if (const auto* inner = dynamic_cast<const MShape*>(child)) {
            CollectAxisLabels(*inner, labels);
        }
    }
}

// The ink of a tick label or an axis name: its inked bounds as the label reports them, and the pixels
// its content paints where it is drawn (an italic letter's tail or hook reaches past its typeset box,
// and the reported inked box is placed as the typeset one is, not where the ink lies). One picture
// gives both: the inked extent runs from the first painted column to the end of the advance and from
// the lowest painted row to the topmost. A null rectangle where the label has no bounds.
inline QRect InkBounds(const MLabel& label)
{
    int32_t a = 0, b = 0, c = 0, d = 0;
    const CRect painted = label.ContentInkRect();
    const MPrintExtent typeset = label.ContentExtent(false);
    if (painted.left == 0 && painted.right == 0 && painted.top == 0 && painted.bottom == 0)
        return label.GetBoundsFor(typeset, 0, 0, a, b, c, d) ? QRect(QPoint(a, c), QPoint(b, d)) : QRect();
    const MPrintExtent inked(typeset.Width() - painted.left, painted.top - painted.bottom, -painted.bottom);
    if (!label.GetBoundsFor(inked, 0, 0, a, b, c, d))
        return QRect();
    QRect box(QPoint(a, c), QPoint(b, d));
    if (label.GetRotation() == 0) {
        const MPoint origin = label.TextOrigin(typeset);
        const int x = int(std::trunc(origin.x)), y = int(std::trunc(origin.y));
        box |= QRect(QPoint(x + painted.left, y + painted.bottom), QPoint(x + painted.right, y + painted.top));
    }
    return box;
}

// The axis labels of a figure and their ink, measured once for all the checks of the figure.
struct AxisLabelInks
{
    std::vector<AxisLabel> labels;
    std::vector<QRect> ink;  // null where a label has no bounds

    explicit AxisLabelInks(const MShape& figure)
    {
        CollectAxisLabels(figure, labels);
        for (const AxisLabel& item : labels)
            ink.push_back(InkBounds(*item.label));
    }
};

// Five page units a pixel: a mark 10 units clear of a label's ink never reaches its box.
constexpr double Zoom = 3.0;
constexpr int32_t PixelUnits = 5;
// What the ink of a number or an axis name keeps from a mark, so that no line ends on it; a number's
// room stops short of the middle of its own axis (by the pixel a line's faint edge may share with it).
constexpr int32_t Clearance = 15;

// The names of the tick labels and axis names that the figure's marks paint into or come within the
// clearance of, with the pixels.
inline QStringList CoveredAxisLabels(const MShape& figure, const AxisLabelInks& inks)
{
    QStringList covered;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!figure.GetBounds(0, 0, minX, maxX, minY, maxY, false))
        return covered;
    const std::vector<AxisLabel>& labels = inks.labels;
    if (labels.empty())
        return covered;
    MShape marks(figure);
    KeepMarks(marks);

    const int margin = 20;
    const int w = int((maxX - minX) * Zoom / 15.0) + 2 * margin;
    const int h = int((maxY - minY) * Zoom / 15.0) + 2 * margin;
    QImage image(w, h, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, Zoom);
    CPoint corner(margin, margin);
    DeviceToLogicalPoint(&painter, corner);
    const CPoint pen(corner.x - minX, corner.y - maxY);
    marks.Draw(&painter, pen, false);
    for (size_t i = 0; i < labels.size(); ++i) {
        const AxisLabel& item = labels[i];
        const QRect& ink = inks.ink[i];
        if (ink.isNull())
            continue;
        const int32_t a = ink.left(), b = ink.right(), c = ink.top(), d = ink.bottom();
        int32_t lo[2] = {a - Clearance, c - Clearance}, hi[2] = {b + Clearance, d + Clearance};
        if (item.hasAxis) {
            const int k = item.axis.horizontal ? 1 : 0;
            const int32_t at = int32_t(std::lround(item.axis.at));
            const int32_t inkLo = k ? c : a, inkHi = k ? d : b;
            if (inkHi <= at)
                hi[k] = std::max(inkHi, std::min(hi[k], at - PixelUnits));
            else if (inkLo >= at)
                lo[k] = std::min(inkLo, std::max(lo[k], at + PixelUnits));
        }
        CRect box(pen.x + lo[0], pen.y + hi[1], pen.x + hi[0], pen.y + lo[1]);
        LogicalToDeviceRect(&painter, box);
        int pixels = 0;
        for (int y = std::max(0, int(box.top)); y <= std::min(h - 1, int(box.bottom)); ++y) {
            for (int x = std::max(0, int(box.left)); x <= std::min(w - 1, int(box.right)); ++x) {
                const QRgb p = image.pixel(x, y);
                // Faint edge pixels of a mark just outside the box are not ink on it.
                if (std::min({qRed(p), qGreen(p), qBlue(p)}) < 160)
                    ++pixels;
            }
        }
        if (pixels > 0)
            covered << QString("%1 (%2 px)").arg(NameOf(*item.label)).arg(pixels);
    }
    return covered;
}

// What reads wrong in the figure's numbers besides a mark on them: an axis whose numbers sit on both
// sides of it or a number across it, and an axis name so near a number that the two read as one word.
inline QStringList LabelLayoutFaults(const AxisLabelInks& inks)
{
    QStringList faults;
    const std::vector<AxisLabel>& labels = inks.labels;
    const std::vector<QRect>& ink = inks.ink;
    std::vector<bool> inked;
    for (const QRect& box : ink)
        inked.push_back(!box.isNull());
    for (size_t i = 0; i < labels.size(); ++i) {
        const AxisLabel& item = labels[i];
        if (!inked[i])
            continue;
        const QRect& box = ink[i];
        if (item.tickAxis < 0) {
            const int room = 40;
            for (size_t j = 0; j < labels.size(); ++j) {
                if (labels[j].tickAxis >= 0 && inked[j] && ink[j].intersects(box.adjusted(-room, -room, room, room)))
                    faults << QString("%1 next to %2").arg(NameOf(*item.label), NameOf(*labels[j].label));
            }
            continue;
        }
        if (!item.hasAxis)
            continue;
        const double across = item.axis.horizontal ? box.center().y() : box.center().x();
        // A number's ink keeps off its own axis's line (by the pixel a line's faint edge may share).
        const int inkLo = item.axis.horizontal ? box.top() : box.left();
        const int inkHi = item.axis.horizontal ? box.bottom() : box.right();
        if (inkLo < item.axis.at - PixelUnits && inkHi > item.axis.at + PixelUnits)
            faults << QString("%1 across its axis").arg(NameOf(*item.label));
        for (size_t j = 0; j < labels.size(); ++j) {
            const AxisLabel& other = labels[j];
            if (other.plane != item.plane || other.tickAxis != item.tickAxis || !inked[j])
                continue;
            const double otherAcross = item.axis.horizontal ? ink[j].center().y() : ink[j].center().x();
            if ((across < item.axis.at) != (otherAcross < item.axis.at)) {
                faults << QString("%1 and %2 on both sides of their axis")
                              .arg(NameOf(*item.label), NameOf(*other.label));
                break;
            }
        }
    }
    return faults;
}

// The planes of a figure: the shapes that hold an x and a y axis, at any depth.
inline void CollectPlanes(const MShape& shape, std::vector<const MShape*>& planes)
{
    int axes = 0;
    for (int i = 0; i < shape.GetCount(); ++i) {
        AxisLine line{};
        if (AxisLineOf(*shape.GetAt(i), line))
            axes |= line.horizontal ? 1 : 2;
    }
    if (axes == 3)
        planes.push_back(&shape);
    for (int i = 0; i < shape.GetCount(); ++i) {
        if (const auto* inner = dynamic_cast<const MShape*>(shape.GetAt(i)))
            CollectPlanes(*inner, planes);
    }
}

// The axis (0 x, 1 y) and the value of a tick number, read from its name: "y = -3/2 Label" is the
// y axis's -1.5, "x = pi/4 Label" the x axis's 0.785...; false for any other label.
inline bool TickOf(const MLabel& label, int& axis, double& value, QString& text)
{
    static const QRegularExpression tick("(^|\\s)([xy]) = (\\S+) Label$");
    const QRegularExpressionMatch m = tick.match(NameOf(label));
    if (!m.hasMatch())
        return false;
    axis = m.captured(2) == "x" ? 0 : 1;
    text = m.captured(3);
    const MExpression e{CString(text)};
    return e.IsValid() && e.Evaluate(value, 'x', 0.0) && std::isfinite(value);
}

// Where a plane's ticks lie along its axes: at the grid line of the value, else by the plane's window
// and page size; a plane copied without its window and drawn without a grid (a choice's slope field)
// tells it only by its numbers, and there the scale is the middle one of its numbers' (a number moved
// along the axis stands out of it). The tolerance is a tenth of the grid step (of the least tick
// spacing where the step is not known).
struct PlaneTicks
{
    AxisLine line[2] = {};
    double unit[2] = {0, 0};       // page units a graph unit, 0 when unknown
    double tolerance[2] = {17, 17};
    std::vector<std::pair<double, double>> grid[2];  // value, page place

    explicit PlaneTicks(const MShape& plane)
    {
        static const QRegularExpression gridName("(^|\\s)([xy]) = ([-+0-9.e]+)$");
        for (int i = 0; i < plane.GetCount(); ++i) {
            const MGeometryElement* child = plane.GetAt(i);
            AxisLine axis{};
            if (AxisLineOf(*child, axis)) {
                line[axis.horizontal ? 0 : 1] = axis;
                continue;
            }
            const auto* segment = dynamic_cast<const MSimpleLineSegment*>(child);
            const QRegularExpressionMatch m = gridName.match(NameOf(*child));
            if (segment && m.hasMatch()) {
                const int k = m.captured(2) == "x" ? 0 : 1;
                grid[k].emplace_back(m.captured(3).toDouble(), k ? segment->GetStart().y : segment->GetStart().x);
            }
        }
        if (const auto* graph = dynamic_cast<const MGeometryGraph*>(&plane); graph && graph->HasUsableScales()) {
            unit[0] = graph->GetPageWidth() / graph->XRange();
            unit[1] = graph->GetPageHeight() / graph->YRange();
            MExpression scratch;
            const double sx = graph->ChooseTickStep(graph->GetPageWidth(), graph->XRange(), scratch,
                                                    graph->GetXTickType(), false);
            const double sy = graph->ChooseTickStep(graph->GetPageHeight(), graph->YRange(), scratch,
                                                    graph->GetYTickType(), false);
            tolerance[0] = sx * unit[0] / 10;
            tolerance[1] = sy * unit[1] / 10;
        } else {
            for (int k = 0; k < 2; ++k) {
                std::vector<double> ratios;
                for (int i = 0; i < plane.GetCount() && grid[k].empty(); ++i) {
                    const auto* label = dynamic_cast<const MLabel*>(plane.GetAt(i));
                    int axis = 0;
                    double value = 0;
                    QString text;
                    int32_t a = 0, b = 0, c = 0, d = 0;
                    if (label && TickOf(*label, axis, value, text) && axis == k && value != 0
                        && label->GetBounds(0, 0, a, b, c, d, false))
                        ratios.push_back(((k ? (c + d) : (a + b)) / 2.0 - line[k ? 0 : 1].at) / value);
                }
                if (!ratios.empty()) {
                    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
                    unit[k] = ratios[ratios.size() / 2];
                }
                std::vector<double> at;
                for (const auto& g : grid[k])
                    at.push_back(g.second);
                std::sort(at.begin(), at.end());
                if (at.size() > 1) {
                    double least = at[1] - at[0];
                    for (size_t i = 2; i < at.size(); ++i)
                        least = std::min(least, at[i] - at[i - 1]);
                    tolerance[k] = least / 10;
                }
            }
        }
    }

    // The page place of the tick of that value along the axis; false when the plane does not tell it.
    bool PlaceOf(int axis, double value, double& at) const
    {
        for (const auto& g : grid[axis]) {
            if (std::fabs(g.first - value) <= 1e-9 * std::max(1.0, std::fabs(value))) {
                at = g.second;
                return true;
            }
        }
        if (unit[axis] <= 0)
            return false;
        // Along the x axis from the y axis's line, along the y axis from the x axis's.
        at = line[axis == 0 ? 1 : 0].at + value * unit[axis];
        return true;
    }
};

// The numbers of the figure's planes that stand away from their ticks along the axis, by more than a
// tenth of a grid step, and those whose tick the plane does not tell.
inline QStringList OffTickNumbers(const MShape& figure, int* checked = nullptr)
{
    QStringList faults;
    std::vector<const MShape*> planes;
    CollectPlanes(figure, planes);
    for (const MShape* plane : planes) {
        const PlaneTicks ticks(*plane);
        for (int i = 0; i < plane->GetCount(); ++i) {
            const auto* label = dynamic_cast<const MLabel*>(plane->GetAt(i));
            int axis = 0;
            double value = 0;
            QString text;
            if (!label || !IsAxisLabel(*label) || NameOf(*label).endsWith("Axis Label"))
                continue;
            double tick = 0;
            if (!TickOf(*label, axis, value, text) || !ticks.PlaceOf(axis, value, tick)) {
                faults << QString("%1 names no tick the plane shows").arg(NameOf(*label));
                continue;
            }
            int32_t a = 0, b = 0, c = 0, d = 0;
            if (!label->GetBounds(0, 0, a, b, c, d, false))
                continue;
            if (checked)
                ++*checked;
            const double centre = axis == 0 ? (a + b) / 2.0 : (c + d) / 2.0;
            if (std::fabs(centre - tick) > ticks.tolerance[axis])
                faults << QString("%1 %2 off its tick along the axis (a tenth of the step is %3)")
                              .arg(NameOf(*label))
                              .arg(centre - tick, 0, 'f', 0)
                              .arg(ticks.tolerance[axis], 0, 'f', 0);
        }
    }
    return faults;
}

// Whether the plane draws nothing but its axes, its grid and their labels.
inline bool IsBlankPlane(const MShape& plane)
{
    for (int i = 0; i < plane.GetCount(); ++i) {
        const MGeometryElement* child = plane.GetAt(i);
        const auto* label = dynamic_cast<const MLabel*>(child);
        if (!(label && IsAxisLabel(*label)) && !IsAxisOrGrid(*child))
            return false;
    }
    return true;
}

// The tick numbers of the plane, each with its layout box measured from where the axes cross, by name.
inline QMap<QString, QRect> AxisLabelBoxes(const MShape& plane)
{
    QMap<QString, QRect> boxes;
    std::vector<AxisLabel> labels;
    CollectAxisLabels(plane, labels);
    const PlaneTicks ticks(plane);
    const int ox = int(std::lround(ticks.line[1].at)), oy = int(std::lround(ticks.line[0].at));
    for (const AxisLabel& item : labels) {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (item.tickAxis >= 0 && item.label->GetBounds(0, 0, a, b, c, d, false))
            boxes.insert(NameOf(*item.label), QRect(QPoint(a - ox, c - oy), QPoint(b - ox, d - oy)));
    }
    return boxes;
}

// Every plane of the figure that draws nothing but its axes and grid against an empty plane of its
// window, page and ticks: a number placed otherwise, missing or added. (An axis name may make room
// for the numbers of a plane beside it.)
inline QStringList BlankPlaneFaults(const MShape& figure, int* compared = nullptr)
{
    QStringList faults;
    std::vector<const MShape*> planes;
    CollectPlanes(figure, planes);
    for (const MShape* plane : planes) {
        const auto* graph = dynamic_cast<const MGeometryGraph*>(plane);
        if (!graph || !IsBlankPlane(*plane))
            continue;
        const QMap<QString, QRect> drawn = AxisLabelBoxes(*plane);
        if (drawn.isEmpty())
            continue;
        if (compared)
            ++*compared;
        MGeometryGraph empty(*graph);
        empty.RemoveAllElements();
        empty.BuildAxes(false, true, false, true, graph->GetXTickType(), graph->GetYTickType(), false);
        const QMap<QString, QRect> expected = AxisLabelBoxes(empty);
        // A plane moved on the page may round its boxes a unit the other way.
        auto same = [](const QRect& p, const QRect& q) {
            return std::abs(p.left() - q.left()) <= 1 && std::abs(p.right() - q.right()) <= 1
                && std::abs(p.top() - q.top()) <= 1 && std::abs(p.bottom() - q.bottom()) <= 1;
        };
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!drawn.contains(it.key()))
                faults << QString("%1 missing on a blank plane").arg(it.key());
            else if (!same(drawn.value(it.key()), it.value()))
                faults << QString("%1 on a blank plane moved by (%2, %3)")
                              .arg(it.key())
                              .arg(drawn.value(it.key()).center().x() - it.value().center().x())
                              .arg(drawn.value(it.key()).center().y() - it.value().center().y());
        }
        for (const QString& name : drawn.keys()) {
            if (!expected.contains(name))
                faults << QString("%1 on a blank plane that an empty one does not have").arg(name);
        }
    }
    return faults;
}

// One figure as a copy of the question prints it, held in a shape of its own so that the planes keep
// their class.
struct PrintedFigure
{
    QString copy;
    MShape figure;
    bool assignment = false;  // the copy without answers
};

inline PrintedFigure Held(const QString& copy, const MGeometryElement& element, bool assignment = false)
{
    PrintedFigure f{copy, MShape(), assignment};
    f.figure.Add(element.CopyElement());
    return f;
}

// The figures of both copies: the question's figure as printed without answers (the answer's figure
// not drawn) and as the answer key prints it; the multiple-choice figure and the graphs of the choices.
inline std::vector<PrintedFigure> FiguresOf(const MExpQuestion& q)
{
    std::vector<PrintedFigure> figures;
    if (q.GetShape())
        figures.push_back(Held("assignment", *q.GetShape(), true));
    if (q.GetShape() && q.GetAnswerShape())
        figures.push_back(Held("key", *q.GetAnswerKeyShape()));
    if (q.GetMultipleChoiceShape())
        figures.push_back(Held("choice figure", *q.GetMultipleChoiceShape()));
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        if (!q.GetChoice(i, choice))
            continue;
        for (int k = 0; k < choice.GetCount(); ++k) {
            const MMathObject* item = choice.GetAt(k);
            if (item->GetType() == MathObjectShape && item->GetPrintable())
                figures.push_back(Held(QString("choice %1").arg(i), *static_cast<const MShape*>(item->GetPrintable())));
        }
    }
    return figures;
}

// Everything that reads wrong in the numbers of one printed figure; how many numbers were measured at
// their ticks and how many blank planes against an empty one are counted where asked.
inline QStringList FigureFaults(const PrintedFigure& f, int* checked = nullptr, int* compared = nullptr)
{
    const AxisLabelInks inks(f.figure);
    QStringList faults =
        CoveredAxisLabels(f.figure, inks) + LabelLayoutFaults(inks) + OffTickNumbers(f.figure, checked);
    if (f.assignment)
        faults += BlankPlaneFaults(f.figure, compared);
    return faults;
}

// Every box of the options that asks for a graph, a sketch, a slope field or the function's curve.
// With blankOnly, "Provide a blank graph" alone, every other of those boxes off: the graph on which
// the answer is drawn for the key only. False when the options have no such box.
inline bool AskForGraphs(MTopicOptions& options, bool blankOnly = false)
{
    const MTopicFieldTable& table = options.m_settings.Table();
    bool blank = false;
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const QString control = QString::fromLatin1(table.fields[i].control ? table.fields[i].control : "");
        if (table.fields[i].kind == MTopicField::Flag
            && (control.contains("GRAPH") || control.contains("SKETCH") || control.contains("SLOPE")
                || control.contains("FUNCTION"))) {
            const bool on = !blankOnly || control == "IDC_CHECK_GRAPH";
            options.m_settings.SetInt(int(i), on ? 1 : 0);
            blank = blank || control == "IDC_CHECK_GRAPH";
        }
    }
    return !blankOnly || blank;
}

// The topic's questions with every graph it offers, and with the blank graph alone, for each preset,
// in free response and multiple choice, a few seeds each, every copy's figures as printed: no tick
// number and no axis name under a mark, every number at its tick, a blank plane as an empty one.
inline void RunGraphLabelRow()
{
    QFETCH(QString, className);
    MPreferences::Current()->SetDefaults();
    std::unique_ptr<MGenerator> made = NewTopicSet(className);
    auto* set = dynamic_cast<MTopicGenerator*>(made.get());
    QVERIFY(set);
    MTopicOptions* options = set->TopicOptions();
    QStringList faults;
    int figures = 0;
    const char* presets[] = {"easy", "medium", "hard"};
    for (int run = 0; run < 12; ++run) {
        const int preset = run / 4, format = run / 2 % 2;
        const bool blankOnly = run % 2 == 1;
        {
            if (preset == 0)
                options->setEasyOptions();
            else if (preset == 1)
                options->setMediumOptions();
            else
                options->setHardOptions();
            if (!AskForGraphs(*options, blankOnly))
                continue;
            options->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format);
            for (int seed = 1; seed <= PropertyCount(2); ++seed) {
                std::srand(unsigned(1000 * preset + 100 * format + seed));
                std::unique_ptr<MQuestion> q(set->CreateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(q.get());
                if (!question || question->IsInvalid())
                    continue;
                question->SetAnswersShown(true);
                for (const PrintedFigure& figure : FiguresOf(*question)) {
                    ++figures;
                    const QStringList found = FigureFaults(figure);
                    if (!found.isEmpty() && faults.size() < 10)
                        faults << QString("%1 %2%3 seed %4, %5: %6")
                                      .arg(presets[preset], format ? "choice" : "free", blankOnly ? " blank" : "")
                                      .arg(seed)
                                      .arg(figure.copy, found.join(", "));
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 figures:\n").arg(faults.size()).arg(figures)
                                          + faults.join("\n")));
}

// The question as it is shown now (with or without its answers), printed at twice the page's size on a
// white picture of that many pixels.
inline QImage PrintedAtTwice(MExpQuestion& question, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 2.0);
    CPoint pen(20, 20);
    DeviceToLogicalPoint(&painter, pen);
    question.PrintQuestion(&painter, pen, false, true, false);
    painter.end();
    return image;
}

// The question with its answers at twice the page's size, written for looking at; its figures are
// checked as the rows check them.
inline void LookAtQuestion(MExpQuestion& question, int width, int height, const QString& fileName)
{
    question.SetAnswersShown(true);
    for (const PrintedFigure& figure : FiguresOf(question)) {
        const QStringList faults = FigureFaults(figure);
        QVERIFY2(faults.isEmpty(), qPrintable(fileName + " " + figure.copy + ": " + faults.join(", ")));
    }
    QVERIFY(!SaveLookAt(PrintedAtTwice(question, width, height), fileName).isEmpty());
}

} // namespace GraphLabelChecks
