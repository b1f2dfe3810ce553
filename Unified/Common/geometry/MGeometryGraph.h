// MGeometryGraph: the coordinate plane: a shape whose children are its axes, grid, tick labels, curves,
// marks and figures, with the window it shows and the page size that window is mapped to.
#pragma once

#include "MShape.h"

#include "CString.h"

#include <cstdint>

class MEquation;
class MExpression;
class MInequality;
class MLineSegment;
class MMathObject;
class MUserGraphElement;
class MOrderedPair;
class MPiecewiseFunction;
class MPoint;
class MPointElement;
class MPolyLine;
class MSimplePolygon;
class MVector;
struct IntervalBounds;

// Graph units map to page units by pure scales, no offset: (x, y) lies at (x sx, y sy) with
// sx = W / (xmax - xmin) and sy = H / (ymax - ymin). A window of no width or height, or a page size that
// is not a positive finite number, has no usable scales: the transforms then give 0 (and the page-to-graph
// conversions 0), and every operation that needs the scales adds nothing. The children always draw.
class MGeometryGraph : public MShape
{
    DECLARE_SERIAL(MGeometryGraph)

public:
    enum TickType : int32_t { TickNumbers = 1, TickDegrees = 2, TickPiMultiples = 3 };
    // Neighbouring ticks stay at least this many page units apart.
    static constexpr double MinTickSpacing = 170.0;
    // How far BuildAxes sets a tick number off its axis: below the x axis, left of the y axis.
    static constexpr double TickLabelOffset = 7.0;

    explicit MGeometryGraph(const CString& name = CString());
    // SetWindow (height before width), the names "x" and "y", then BuildAxes with the options.
    MGeometryGraph(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double pageHeight, double pageWidth,
                   bool showAxisNames, bool showGrid, bool equalScales, bool showTickLabels, const CString& name,
                   int32_t xTickType, int32_t yTickType, bool wholeStepsOnly);
    MGeometryGraph(const MGeometryGraph& other);
    MGeometryGraph& operator=(const MGeometryGraph& other);
    ~MGeometryGraph() override;

    // The shape record, schema 2, W, H, the window, the two axis names (schema 1 reads as "x" and "y").
    // Tick types and grid steps are not stored.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    // ---- Transforms and window tests
    virtual bool ElementPageToGraph(MGeometryElement& element);
    virtual bool ShapeGraphToPage(MGeometryElement& element);
    virtual MPoint& PageToGraph(MPoint& point) const;
    virtual MPoint PageVectorToGraphPoint(MVector& vector) const;
    virtual MPoint& GraphToPage(MPoint& point) const;
    virtual MPoint GraphToPagePoint(const MPoint& point) const;
    virtual MPoint GraphVectorToPagePoint(MVector& vector) const;
    virtual double XLengthToPage(double x) const;
    virtual double YLengthToPage(double y) const;
    // The edges belong to the window.
    virtual bool IsInWindow(double x, double y) const;
    virtual bool ContainsPoint(const MPoint& point) const;
    // The curve of a function of one letter (MGeometryGraphCurves.cpp): returns the "Curve" shape, or
    // null when nothing was drawn. The expression is the caller's copy; colours are 0x00BBGGRR.
    virtual MShape* GraphFunction(MExpression expression, int32_t curveColour, int32_t markColour,
                                  int32_t functionOfX, int32_t markDiscontinuities, int32_t verticalAsymptotes,
                                  int32_t horizontalAsymptote, double minimumStep, const IntervalBounds* domain);

    // ---- Window and page size
    // The page height comes before the page width.
    void SetWindow(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double pageHeight, double pageWidth);
    void GetWindow(int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax) const;
    double GetPageWidth() const { return m_pageWidth; }
    double GetPageHeight() const { return m_pageHeight; }
    // xmax - xmin and ymax - ymin, computed in 64 bits.
    double XRange() const;
    double YRange() const;
    // Both ranges positive and both page sizes positive finite numbers.
    bool HasUsableScales() const;
    void SetXAxisName(const CString& text) { m_xAxisName = text; }
    void SetYAxisName(const CString& text) { m_yAxisName = text; }
    const CString& GetXAxisName() const { return m_xAxisName; }
    const CString& GetYAxisName() const { return m_yAxisName; }
    int32_t GetXTickType() const { return m_xTickType; }
    int32_t GetYTickType() const { return m_yTickType; }
    // Major x, major y, minor x, minor y as BuildAxes last chose them; -1 when unset.
    double GetGridStep(int index) const;

    // ---- Content in graph units
    // Mapped to page units and appended; null, the element deleted, without usable scales.
    MGeometryElement* AddInGraphUnits(MGeometryElement* element);
    MSimplePolygon* AddPolygonInGraphUnits(MSimplePolygon* polygon);
    // A dot at the point, or null outside the window.
    MPointElement* AddPointInGraphUnits(const MPoint& point);
    // Within margin page units of the window's edge, or outside it.
    bool IsNearBorder(const MPoint& point, double margin) const;
    // Where the segment crosses an edge of the window (the lines x = xmin, x = xmax, y = ymax, y = ymin
    // tried in that order, each strictly between the ends and met inside the window's side).
    bool WindowEdgeCrossing(double x1, double y1, double x2, double y2, double& x, double& y) const;
    // The open circle of a hole: a white dot under a circle of radius 40; null outside the window.
    MShape* AddHoleMarker(const MPoint& point, int32_t colour);
    // The dots of a slope field at the multiples of the steps; nothing for steps that are not positive
    // finite numbers or a lattice of more than MaxLatticePoints.
    void AddDotLattice(double dx, double dy);
    // The filled point of an ordered pair that evaluates to numbers; null otherwise or outside the window.
    MPointElement* AddOrderedPairPoint(const MOrderedPair& pair);
    // Degrees on an axis ticked in degrees, radians on a number axis and one ticked in multiples of pi,
    // on the expression and its children.
    void ApplyAngleUnit(MExpression& expression, bool forXAxis) const;
    // That display option (AngleDegrees or AngleRadians) for the axis.
    int32_t AngleUnitOf(bool forXAxis) const;

    // ---- Axes, grid, tick labels (MGeometryGraphAxes.cpp)
    // The step of an axis of page length L and range R, the exact form in step; 1 for a length or range
    // that is not a positive finite number.
    double ChooseTickStep(double pageLength, double range, MExpression& step, int32_t tickType,
                          bool wholeStepsOnly) const;
    void BuildAxes(bool showAxisNames, bool showGrid, bool equalScales, bool showTickLabels, int32_t xTickType,
                   int32_t yTickType, bool wholeStepsOnly);
    // The dashed line x = c (or y = c) across the window with a rotation symbol; null outside.
    MLineSegment* AddVerticalRotationAxis(double c, double size);
    MLineSegment* AddHorizontalRotationAxis(double c, double size);
    // Once everything is drawn (MGeometryGraphLabelRoom.cpp), on a plane or a shape copied from one: every
    // tick label that a line or mark of the plane or of the overlay drawn over it comes near (a curve or
    // region boundary, a slope mark, an arrowhead, an asymptote, an axis of rotation, a point: anything
    // but the axes, the grid and shading) moves to the nearest clear place beside its tick, further from
    // its axis or across it but never along it, the numbers of one axis all on one side of it (numbers
    // laid out before start again from where BuildAxes sets them); an axis whose numbers find no room
    // there sets them all beyond the drawing's left or bottom edge, each at its tick, when fewer are
    // struck there, and a number still struck is left out. An axis name moves off the axis's end, clear
    // of the marks and of the numbers. Numbers the overlay carries about the plane's axes are laid out
    // with the plane's; the figure around the plane (a frame, the other planes beside it) counts as well.
    // Returns how many labels moved or went.
    static int KeepAxisLabelsClear(MShape& plane, MShape* overlay = nullptr, MShape* around = nullptr);

    // ---- Curves (MGeometryGraphCurves.cpp)
    // A hole marker at the pair's value; null when a coordinate does not evaluate or lies outside.
    MShape* PlotPoint(const MOrderedPair& pair, int32_t colour);
    MShape* BuildCurve(const MExpression& expression, int32_t colour, double samplingDistance, int32_t functionOfX,
                       double minimumStep, const IntervalBounds* domain, int32_t markFlag, int32_t markColour);
    void AdvanceSample(double& t, double& previousT, double step, int32_t functionOfX) const;
    bool RefineCurveStart(const MExpression& expression, double t, double y, double& tOut, double& yOut,
                          double searchWidth, int32_t functionOfX) const;
    void MarkJumpEnds(const MExpression& expression, int32_t functionOfX, char letter, double t, double previousT,
                      int32_t colour, int32_t markFlag, bool found, int32_t kindAtPrevious, int32_t kindAtT,
                      double upperEnd);
    MShape* MarkDiscontinuities(const MExpression& expression, int32_t markColour, int32_t functionOfX,
                                int32_t holes, int32_t asymptotes, const IntervalBounds* domain);
    // Returned, not added.
    MLineSegment* AddAsymptoteLine(const MExpression& expression, int32_t markColour, int32_t functionOfX) const;

    // ---- Riemann bars and slope fields (MGeometryGraphBars.cpp)
    // Methods 0 left, 1 right, 2 midpoint, 3 trapezoid, 4 minimum, 5 maximum. The "Bars" shape (appended),
    // or null: also for a bar width that is not a positive finite number or more than MaxBars bars.
    MShape* DrawRiemannBars(MExpression expression, int32_t method, double start, double end, double dx,
                            int32_t strokeColour, int32_t strokeAlpha, int32_t fillColour, int32_t fillAlpha);
    // dy/dx = F with v standing for the independent variable and y for the dependent one; marks inside
    // the open rectangle xLow..xHigh by yLow..yHigh. Nothing for bad steps or more than MaxLatticePoints.
    void DrawSlopeField(const MExpression* slope, const MExpression* variable, int32_t colour, double dx,
                        double dy, double xLow, double xHigh, double yLow, double yHigh);

    // ---- Region shading (MGeometryGraphShading.cpp)
    // Shading modes of one curve: above it (right of a function of y), below it (left), between it and 0.
    enum ShadingMode : int32_t { ShadeAbove = 0, ShadeBelow = 1, ShadeToZero = 2 };
    // The shading shape (already appended) of translucent filled runs, or null when nothing was drawable.
    // At most MaxShadeSamples samples a call: nothing is shaded beyond them.
    MShape* ShadeCurveRange(MExpression expression, int32_t mode, double start, double end, int32_t functionOfX,
                            int32_t colour, int32_t alpha);
    MShape* ShadeBetweenRange(MExpression first, MExpression second, double start, double end,
                              int32_t functionOfX, int32_t colour, int32_t alpha);
    MShape* ShadeCurveOverWindow(const MExpression* expression, int32_t mode, int32_t functionOfX, int32_t colour,
                                 int32_t alpha);
    MShape* ShadeCurveBetween(const MExpression* expression, int32_t mode, MExpression start, MExpression end,
                              int32_t functionOfX, int32_t colour, int32_t alpha);
    MShape* ShadeBetweenOverWindow(const MExpression* first, const MExpression* second, int32_t functionOfX,
                                   int32_t colour, int32_t alpha);
    MShape* ShadeBetweenCurves(const MExpression* first, const MExpression* second, const MExpression& start,
                               const MExpression& end, int32_t functionOfX, int32_t colour, int32_t alpha);
    // The range clamped to the window along the parameter axis, then ordered, and the window's value range;
    // false for an empty range.
    bool ClampShadeRange(double& start, double& end, double& valueMin, double& valueMax,
                         int32_t functionOfX) const;
    // The common region of several functions of x with modes 0 and 1 (MGeometryGraphInequalities.cpp).
    MShape* ShadeSystemRange(const MExpression* functions, const int32_t* modes, int32_t count, double start,
                             double end, int32_t functionOfX, int32_t colour, int32_t alpha);

    // ---- Inequalities (MGeometryGraphInequalities.cpp)
    // "Inequality": its "Boundary" and its "Shading"; null when it has no drawable form.
    MShape* DrawInequality(const MInequality* inequality, int32_t curveColour, int32_t markColour,
                           int32_t shadingColour, int32_t alpha, int32_t markDiscontinuities,
                           int32_t verticalAsymptotes, int32_t horizontalAsymptote, double minimumStep);
    // "System of Inequalities": the numbered boundaries and the common region; null when any member fails.
    MShape* DrawInequalitySystem(const MInequality* inequalities, int32_t count, int32_t curveColour,
                                 int32_t markColour, int32_t shadingColour, int32_t alpha,
                                 int32_t markDiscontinuities, int32_t verticalAsymptotes,
                                 int32_t horizontalAsymptote, double minimumStep, int32_t angleUnitFlag);

    // ---- Math objects (MGeometryGraphMathObject.cpp)
    // The element added for an expression, equation, inequality, pair, two-tuple or shape; null otherwise.
    MGeometryElement* DrawMathObject(const MMathObject& object, int32_t colour, double thickness);
    // A linear equation in x and y as an arrowed segment across the window; null when it is not one.
    MLineSegment* DrawLinearEquation(MEquation equation);

    // ---- User graph commands (MGeometryGraphUserCommands.cpp)
    // Each takes over the values (released in every case); null with one message on failure, leaving
    // the plane unchanged.
    MGeometryElement* UserLine(double* values, int32_t count, int32_t colour, double thickness, CString& error);
    MGeometryElement* UserRect(double* values, int32_t count, int32_t colour, double thickness, CString& error);
    MGeometryElement* UserTriangle(double* values, int32_t count, int32_t colour, double thickness,
                                   CString& error);
    MGeometryElement* UserCircle(double* values, int32_t count, int32_t colour, double thickness,
                                 CString& error);
    MGeometryElement* UserEllipse(double* values, int32_t count, int32_t colour, double thickness,
                                  CString& error);
    // The sweep is clamped to one full turn.
    MGeometryElement* UserArc(double* values, int32_t count, int32_t colour, double thickness, CString& error);
    // One command text of the user graph language; the error text is emptied first and holds at most one
    // message. Null also when the function or piecewise route drew.
    MGeometryElement* DrawUserCommand(CString text, int32_t colour, double thickness, CString name,
                                      CString& error);
    MGeometryElement* DrawSimpleUserCommand(CString text, int32_t colour, double thickness, CString name,
                                            CString& error);
    MShape* DrawUserSystem(CString text, int32_t colour, double thickness, CString name, CString& error);
    bool DrawUserFunction(CString text, int32_t colour, double thickness, CString name, CString& error);
    bool DrawUserPiecewise(CString text, int32_t colour, double thickness, CString name, CString& error);
    MShape* DrawUserShadeBetween(CString text, int32_t colour, double thickness, CString name, CString& error);
    // The element's command drawn here; its result link and error text are set from the outcome.
    MGeometryElement* DrawUserElement(MUserGraphElement& element, CString& error);

    // Work limits: samples of one curve, bars of one call, points of one lattice.
    static constexpr int64_t MaxSamples = 100000;
    static constexpr int64_t MaxBars = 100000;
    static constexpr int64_t MaxLatticePoints = 100000;
    // Samples of one shading call.
    static constexpr int64_t MaxShadeSamples = 100000;

private:
    struct LatticeRange
    {
        double first = 0;
        int64_t count = 0;
    };
    // The multiples of the steps in the window; false for bad steps, no scales or too many points.
    bool LatticeRanges(double dx, double dy, LatticeRange& columns, LatticeRange& rows) const;
    double ScaleX() const;
    double ScaleY() const;
    // The reciprocal scales, 0 without usable scales.
    double InverseScaleX() const;
    double InverseScaleY() const;
    // The point (t, v) of a function of x, or (v, t) of a function of y.
    static MPoint Oriented(double t, double v, int32_t functionOfX);
    void FinishAtEdge(MPolyLine& piece, const MPoint& sample) const;
    // The runs of drawable samples from start to end, step 0.01: sample(t, upper, lower) says whether t is
    // drawable and gives its boundaries in graph units. Appended to the plane; null without a run.
    template <class Sample>
    MShape* ShadeRuns(double start, double end, int32_t functionOfX, int32_t colour, int32_t alpha,
                      const Sample& sample);
    // Draws the piecewise function, in the x axis's angle unit, on a copy of the plane and moves only what
    // it added here.
    void GraphPiecewiseHere(MPiecewiseFunction& function, int32_t colour, double thickness);

    double m_pageWidth = 0.0;
    double m_pageHeight = 0.0;
    int32_t m_xmin = 0;
    int32_t m_xmax = 0;
    int32_t m_ymin = 0;
    int32_t m_ymax = 0;
    int32_t m_xTickType = TickNumbers;
    int32_t m_yTickType = TickNumbers;
    CString m_xAxisName;
    CString m_yAxisName;
    double m_gridSteps[4] = {-1.0, -1.0, -1.0, -1.0};
};
