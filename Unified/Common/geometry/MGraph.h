// MGraph: the small printable coordinate plane of questions and answers: an integer window with a
// grid, arrowed axes, numbers, function curves, vertical lines, points and shaded inequalities.
#pragma once

#include "MPrintable.h"

#include "CObList.h"
#include "CObject.h"
#include "CRuntimeClass.h"

#include <QtGui/QPen>

#include <cstdint>

class MGraphFunction;
class MGraphPoint;
class MLinearEquation;
class MVerticalLine;
class QPainter;
class QRegion;

// Draws in twips with y up, hanging below the pen: the plotting area starts 250 twips right of and below
// the pen. A window that does not contain the origin, or a size that is not a positive finite number of
// inches up to MaxSizeInches, measures and draws as nothing.
class MGraph : public CObject, public MPrintable
{
    DECLARE_SERIAL(MGraph)

public:
    static constexpr double MaxSizeInches = 100.0;

    // Window -5..5 on both axes, 3 by 3 inches, grid and numbers shown, no features.
    MGraph();
    MGraph(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double height, double width);
    // Window, size, flags, shade colour and copies of the features.
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph& other);
    ~MGraph() override;

    // ---- Features (copies are appended)
    void AddFunction(const MGraphFunction& function);
    void AddVerticalLine(const MVerticalLine& line);
    void AddPoint(const MGraphPoint& point);
    // a x + b y = c as the curve of its right side, or as the line x = c / a when b is 0; nothing when
    // a and b are both 0 (no line has that equation).
    void AddLinearEquation(const MLinearEquation& equation);
    void ClearFeatures();
    // Clears, takes the other's shade colour and appends copies of its features.
    void CopyFeatures(const MGraph& other);
    const CObList& Functions() const { return m_functions; }
    const CObList& VerticalLines() const { return m_verticalLines; }
    const CObList& Points() const { return m_points; }

    // ---- Answer colouring
    // Setting the flag recolours every feature for the answer; clearing it restores nothing.
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_highlighted != 0; }
    void ApplyHighlightColours();
    int32_t GetShadeColour() const { return m_shadeColour; }

    // Each feature of every list has an equal one in the other's list, and the counts agree; window,
    // size, flags and colours do not count.
    bool IsEqual(const MGraph& other) const;

    // ---- Window and options
    int32_t GetXMin() const { return m_xmin; }
    int32_t GetXMax() const { return m_xmax; }
    int32_t GetYMin() const { return m_ymin; }
    int32_t GetYMax() const { return m_ymax; }
    double GetHeight() const { return m_height; }
    double GetWidth() const { return m_width; }
    bool ShowsGrid() const { return m_showGrid != 0; }
    bool ShowsNumbers() const { return m_showNumbers != 0; }
    void SetShowGrid(bool show) { m_showGrid = show ? 1 : 0; }
    void SetShowNumbers(bool show) { m_showNumbers = show ? 1 : 0; }
    // The window contains the origin, is not empty, and the size can be drawn.
    bool IsValidWindow() const;

    // ---- Drawing (MGraphPrint.cpp)
    // The tick distance of each axis in window units: the smallest power of ten at least 0.12 inch
    // apart, refined to a fifth or a half while those stay more than 0.12 inch apart. 1 and 1 for an
    // invalid window.
    void TickSteps(int64_t& xStep, int64_t& yStep) const;
    QPen MakeGridPen() const;
    // Width (width x 1440 + 500), height (height x 1440 + 500), depth = height; the pen is not moved.
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Version 1; the window; height; width; show grid; show numbers; the function, vertical-line and point
    // lists. Elements of another class are refused as corrupt data, and the graph is left as it was.
    void Serialize(CArchive& ar) override;

private:
    // The geometry of one drawing: the pen, the plotting area's size in twips and the window's spans.
    struct Frame
    {
        int64_t x0;
        int64_t y0;
        int64_t W;
        int64_t H;
        int64_t xSpan;
        int64_t ySpan;
        int64_t xStep;
        int64_t yStep;
    };
    Frame MakeFrame(const MPenPosition& pen) const;
    void DrawGrid(QPainter* painter, const Frame& f) const;
    void DrawAxes(QPainter* painter, const Frame& f) const;
    void DrawAxisNumbers(QPainter* painter, const Frame& f) const;
    // Region mode builds the shading (false when no feature shades) instead of drawing.
    bool DrawFunctions(QPainter* painter, const Frame& f, bool regionMode, QRegion& region) const;
    bool DrawVerticalLines(QPainter* painter, const Frame& f, bool regionMode, QRegion& region) const;
    void DrawPoints(QPainter* painter, const Frame& f) const;

    void CopyFeatureLists(const MGraph& other);

    int32_t m_xmin;
    int32_t m_xmax;
    int32_t m_ymin;
    int32_t m_ymax;
    double m_height;
    double m_width;
    CObList m_functions;
    CObList m_verticalLines;
    CObList m_points;
    int32_t m_showGrid;
    int32_t m_showNumbers;
    int32_t m_highlighted;
    int32_t m_shadeColour;
};
