// GraphLabelChecks: the ink of a figure's tick numbers and axis names against the marks the topic drew:
// every tick label and axis name's inked box with a little room about it, and the pixels the figure's
// own marks paint there. The axes with their arrowheads, the grid, translucent shading and the labels
// themselves are not marks; the curves and region boundaries (along an axis too),
// arrowheads, asymptotes, point marks, slope marks, axes of rotation with their symbols and every
// other line a topic draws are. Besides, the numbers of an axis sit on one side of it and an axis name
// keeps clear of the numbers.
#pragma once

#include "LookAt.h"
#include "PropertyScale.h"
#include "TopicClassRows.h"

#include "MExpQuestion.h"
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

// Five page units a pixel: a mark 10 units clear of a label's ink never reaches its box.
constexpr double Zoom = 3.0;
constexpr int32_t PixelUnits = 5;
// What the ink of a number or an axis name keeps from a mark, so that no line ends on it; a number's
// room stops short of the middle of its own axis (by the pixel a line's faint edge may share with it).
constexpr int32_t Clearance = 15;

// The names of the tick labels and axis names that the figure's marks paint into or come within the
// clearance of, with the pixels.
inline QStringList CoveredAxisLabels(const MShape& figure)
{
    QStringList covered;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!figure.GetBounds(0, 0, minX, maxX, minY, maxY, false))
        return covered;
    std::vector<AxisLabel> labels;
    CollectAxisLabels(figure, labels);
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
    for (const AxisLabel& item : labels) {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (!item.label->GetBounds(0, 0, a, b, c, d, true))
            continue;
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
// sides of it, and an axis name so near a number that the two read as one word.
inline QStringList LabelLayoutFaults(const MShape& figure)
{
    QStringList faults;
    std::vector<AxisLabel> labels;
    CollectAxisLabels(figure, labels);
    auto inkOf = [](const MLabel& label, QRect& box) {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (!label.GetBounds(0, 0, a, b, c, d, true))
            return false;
        box = QRect(QPoint(a, c), QPoint(b, d));
        return true;
    };
    for (const AxisLabel& item : labels) {
        QRect box;
        if (!inkOf(*item.label, box))
            continue;
        if (item.tickAxis < 0) {
            const int room = 40;
            for (const AxisLabel& other : labels) {
                QRect o;
                if (other.tickAxis >= 0 && inkOf(*other.label, o)
                    && o.intersects(box.adjusted(-room, -room, room, room)))
                    faults << QString("%1 next to %2").arg(NameOf(*item.label), NameOf(*other.label));
            }
            continue;
        }
        if (!item.hasAxis)
            continue;
        const double across = item.axis.horizontal ? box.center().y() : box.center().x();
        for (const AxisLabel& other : labels) {
            QRect o;
            if (other.plane != item.plane || other.tickAxis != item.tickAxis || !inkOf(*other.label, o))
                continue;
            const double otherAcross = item.axis.horizontal ? o.center().y() : o.center().x();
            if ((across < item.axis.at) != (otherAcross < item.axis.at)) {
                faults << QString("%1 and %2 on both sides of their axis")
                              .arg(NameOf(*item.label), NameOf(*other.label));
                break;
            }
        }
    }
    return faults;
}

// The figure as the question prints it with its answers: the question's graph and the answer's red
// marks over it; the multiple-choice figure and the graphs of the shown choices, each on its own.
inline std::vector<MShape> FiguresOf(const MExpQuestion& q)
{
    std::vector<MShape> figures;
    if (q.GetShape()) {
        MShape combined;
        combined.AddCopy(*q.GetShape());
        if (q.GetAnswerShape())
            combined.AddCopy(*q.GetAnswerShape());
        figures.push_back(combined);
    }
    if (q.GetMultipleChoiceShape())
        figures.push_back(*q.GetMultipleChoiceShape());
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        if (!q.GetChoice(i, choice))
            continue;
        for (int k = 0; k < choice.GetCount(); ++k) {
            const MMathObject* item = choice.GetAt(k);
            if (item->GetType() == MathObjectShape && item->GetPrintable())
                figures.push_back(*static_cast<const MShape*>(item->GetPrintable()));
        }
    }
    return figures;
}

// Every box of the options that asks for a graph, a sketch, a slope field or the function's curve.
inline void AskForGraphs(MTopicOptions& options)
{
    const MTopicFieldTable& table = options.m_settings.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const QString control = QString::fromLatin1(table.fields[i].control ? table.fields[i].control : "");
        if (table.fields[i].kind == MTopicField::Flag
            && (control.contains("GRAPH") || control.contains("SKETCH") || control.contains("SLOPE")
                || control.contains("FUNCTION")))
            options.m_settings.SetInt(int(i), 1);
    }
}

// The topic's questions with every graph it offers, for each preset, in free response and multiple
// choice, a few seeds each: no tick number and no axis name under a mark.
inline void RunGraphLabelRow()
{
    QFETCH(QString, className);
    MPreferences::Current()->SetDefaults();
    CRuntimeClass* record = TopicClassRecord(className);
    QVERIFY(record);
    std::unique_ptr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<MTopicGenerator*>(made.get());
    QVERIFY(set);
    MTopicOptions* options = set->TopicOptions();
    QStringList faults;
    int figures = 0;
    const char* presets[] = {"easy", "medium", "hard"};
    for (int preset = 0; preset < 3; ++preset) {
        for (int format = 0; format < 2; ++format) {
            if (preset == 0)
                options->setEasyOptions();
            else if (preset == 1)
                options->setMediumOptions();
            else
                options->setHardOptions();
            AskForGraphs(*options);
            options->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format);
            for (int seed = 1; seed <= PropertyCount(2); ++seed) {
                std::srand(unsigned(1000 * preset + 100 * format + seed));
                std::unique_ptr<MQuestion> q(set->CreateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(q.get());
                if (!question || question->IsInvalid())
                    continue;
                question->SetAnswersShown(true);
                for (const MShape& figure : FiguresOf(*question)) {
                    ++figures;
                    const QStringList covered = CoveredAxisLabels(figure) + LabelLayoutFaults(figure);
                    if (!covered.isEmpty() && faults.size() < 10)
                        faults << QString("%1 %2 seed %3: %4")
                                      .arg(presets[preset], format ? "choice" : "free")
                                      .arg(seed)
                                      .arg(covered.join(", "));
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 figures:\n").arg(faults.size()).arg(figures)
                                          + faults.join("\n")));
}

// The question with its answers at twice the page's size, written for looking at; its figures are
// checked as the rows check them.
inline void LookAtQuestion(MExpQuestion& question, int width, int height, const QString& fileName)
{
    question.SetAnswersShown(true);
    for (const MShape& figure : FiguresOf(question)) {
        const QStringList faults = CoveredAxisLabels(figure) + LabelLayoutFaults(figure);
        QVERIFY2(faults.isEmpty(), qPrintable(fileName + ": " + faults.join(", ")));
    }
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 2.0);
    CPoint pen(20, 20);
    DeviceToLogicalPoint(&painter, pen);
    question.PrintQuestion(&painter, pen, false, true, false);
    painter.end();
    QVERIFY(!SaveLookAt(image, fileName).isEmpty());
}

} // namespace GraphLabelChecks
