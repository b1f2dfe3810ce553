// GraphLabelChecks: the ink of a figure's tick numbers and axis names against the marks the topic drew:
// every tick label and axis name's inked box, and the pixels the figure's own marks paint inside it.
// The axes with their arrowheads, the grid, translucent shading, the curves' own lines and the labels
// themselves are not marks; arrowheads, asymptotes, point marks, slope marks, axes of rotation with
// their symbols and every other line a topic draws are.
#pragma once

#include "LookAt.h"
#include "PropertyScale.h"
#include "TopicClassRows.h"

#include "MExpQuestion.h"
#include "MGeometryElement.h"
#include "MLabel.h"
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

// The marks alone: labels, axes, grid and shading taken out, at any depth.
inline void KeepMarks(MShape& shape)
{
    for (int i = shape.GetCount() - 1; i >= 0; --i) {
        MGeometryElement* child = shape.GetAt(i);
        const bool curveLine = dynamic_cast<MSimplePolyLine*>(child) && !dynamic_cast<MSimplePolygon*>(child);
        if (dynamic_cast<MLabel*>(child) || IsAxisOrGrid(*child) || IsShading(*child) || curveLine)
            shape.RemoveAt(i);
        else if (auto* inner = dynamic_cast<MShape*>(child))
            KeepMarks(*inner);
    }
}

inline void CollectAxisLabels(const MShape& shape, std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* child = shape.GetAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(child)) {
            if (IsAxisLabel(*label))
                labels.push_back(label);
        } else if (const auto* inner = dynamic_cast<const MShape*>(child)) {
            CollectAxisLabels(*inner, labels);
        }
    }
}

// Five page units a pixel: a mark 10 units clear of a label's ink never reaches its box.
constexpr double Zoom = 3.0;

// The names of the tick labels and axis names that the figure's marks paint into, with the pixels.
inline QStringList CoveredAxisLabels(const MShape& figure)
{
    QStringList covered;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!figure.GetBounds(0, 0, minX, maxX, minY, maxY, false))
        return covered;
    std::vector<const MLabel*> labels;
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
    for (const MLabel* label : labels) {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (!label->GetBounds(0, 0, a, b, c, d, true))
            continue;
        CRect box(pen.x + a, pen.y + d, pen.x + b, pen.y + c);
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
            covered << QString("%1 (%2 px)").arg(NameOf(*label)).arg(pixels);
    }
    return covered;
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
                    const QStringList covered = CoveredAxisLabels(figure);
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
    for (const MShape& figure : FiguresOf(question))
        QVERIFY2(CoveredAxisLabels(figure).isEmpty(), qPrintable(fileName));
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
