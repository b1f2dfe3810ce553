// MGeometryGraph: construction, the record, the graph-to-page transforms, window tests and markers.
#include "MGeometryGraph.h"

#include "GeometryArchive.h"
#include "MPointElement.h"
#include "MSimpleCircle.h"
#include "MSimplePolygon.h"

#include "MExpression.h"
#include "MOrderedPair.h"
#include "MPoint.h"
#include "MVector.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <cmath>

// Maps a whole-number window of graph coordinates onto a page area and places content given in
// graph units on it. The scales are computed on request from the window and page size, so
// SetWindow must come before content is added; what is already on the page is not rescaled. The
// Add methods test HasUsableScales, convert to page units and then hand the element to the MShape
// base. Markers and lattice dots convert just their position and keep a fixed size on the page.
IMPLEMENT_SERIAL(MGeometryGraph, MShape, 1)

namespace {

constexpr int32_t GeometryGraphSchema = 2;

// The finite test is needed for infinity, which would pass v > 0; NaN fails either way.
bool GraphIsPositiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

// Hole marker: a white dot that blanks the curve under a circle in the mark colour.
constexpr int32_t HoleBlankWidth = 80;
// Half of the blank's width of 80, so the white dot spans the circle's diameter.
constexpr double HoleRadius = 40;
constexpr int32_t HoleCircleWidth = 20;
// Slope-field dots.
constexpr double LatticeDotRadius = 6;
// Twice the radius: a stroke 12 wide on a radius of 6 reaches the centre and closes the ring into
// a full dot.
constexpr int32_t LatticeDotWidth = 12;

} // namespace

// ---------------------------------------------------------------- construction

MGeometryGraph::MGeometryGraph(const CString& name)
    : MShape(name)
    , m_xAxisName("x")
    , m_yAxisName("y")
{
}

MGeometryGraph::MGeometryGraph(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double pageHeight,
                               double pageWidth, bool showAxisNames, bool showGrid, bool equalScales,
                               bool showTickLabels, const CString& name, int32_t xTickType, int32_t yTickType,
                               bool wholeStepsOnly)
    : MGeometryGraph(name)
{
    // The window goes in before the axes are built, because the scales come from these fields. The
    // page height precedes the width here and in SetWindow.
    SetWindow(xmin, xmax, ymin, ymax, pageHeight, pageWidth);
    BuildAxes(showAxisNames, showGrid, equalScales, showTickLabels, xTickType, yTickType, wholeStepsOnly);
}

// Starts from a default graph so the members hold values before the assignment replaces them.
MGeometryGraph::MGeometryGraph(const MGeometryGraph& other)
    : MGeometryGraph(CString())
{
    *this = other;
}

MGeometryGraph& MGeometryGraph::operator=(const MGeometryGraph& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    m_pageWidth = other.m_pageWidth;
    m_pageHeight = other.m_pageHeight;
    m_xmin = other.m_xmin;
    m_xmax = other.m_xmax;
    m_ymin = other.m_ymin;
    m_ymax = other.m_ymax;
    m_xTickType = other.m_xTickType;
    m_yTickType = other.m_yTickType;
    m_xAxisName = other.m_xAxisName;
    m_yAxisName = other.m_yAxisName;
    // The grid steps and tick types are copied here but are not in the archive record, so
    // Serialize leaves them alone.
    for (int i = 0; i < 4; ++i)
        m_gridSteps[i] = other.m_gridSteps[i];
    return *this;
}

MGeometryGraph::~MGeometryGraph() = default;

// ---------------------------------------------------------------- archiving

void MGeometryGraph::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(GeometryGraphSchema);
        // Width comes before height in the record, the reverse of SetWindow's parameters; the
        // reads below keep the same order.
        ar.WriteDouble(m_pageWidth);
        ar.WriteDouble(m_pageHeight);
        ar.WriteInt32(m_xmin);
        ar.WriteInt32(m_xmax);
        ar.WriteInt32(m_ymin);
        ar.WriteInt32(m_ymax);
        ar.WriteString(m_xAxisName);
        ar.WriteString(m_yAxisName);
        return;
    }
    const int32_t schema = SerializeSchema(ar, GeometryGraphSchema);
    // Read whole before anything changes.
    const double width = ReadCheckedDouble(ar);
    const double height = ReadCheckedDouble(ar);
    const int32_t xmin = ReadCheckedInt32(ar);
    const int32_t xmax = ReadCheckedInt32(ar);
    const int32_t ymin = ReadCheckedInt32(ar);
    const int32_t ymax = ReadCheckedInt32(ar);
    // Schema 1 has no axis names, so such a record gets these defaults.
    CString xName("x");
    CString yName("y");
    if (schema >= 2) {
        xName = ReadCheckedString(ar);
        yName = ReadCheckedString(ar);
    }
    m_pageWidth = width;
    m_pageHeight = height;
    m_xmin = xmin;
    m_xmax = xmax;
    m_ymin = ymin;
    m_ymax = ymax;
    m_xAxisName = xName;
    m_yAxisName = yName;
}

MGeometryElement* MGeometryGraph::CopyElement() const
{
    return new MGeometryGraph(*this);
}

// ---------------------------------------------------------------- window and scales

void MGeometryGraph::SetWindow(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double pageHeight,
                               double pageWidth)
{
    // Stores the values unchecked; an empty or inverted window, or a bad page size, shows up later
    // in HasUsableScales.
    m_xmin = xmin;
    m_xmax = xmax;
    m_ymin = ymin;
    m_ymax = ymax;
    m_pageHeight = pageHeight;
    m_pageWidth = pageWidth;
}

void MGeometryGraph::GetWindow(int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax) const
{
    xmin = m_xmin;
    xmax = m_xmax;
    ymin = m_ymin;
    ymax = m_ymax;
}

// Subtracts in 64 bits, since a window from -2000000000 to 2000000000 spans more than int32 holds.
// An inverted window gives a negative range.
double MGeometryGraph::XRange() const
{
    return double(int64_t(m_xmax) - int64_t(m_xmin));
}

double MGeometryGraph::YRange() const
{
    return double(int64_t(m_ymax) - int64_t(m_ymin));
}

// The gate for placing content: it guarantees that both scales divide by a positive range and that
// the inverse scales divide by a non-zero page size.
bool MGeometryGraph::HasUsableScales() const
{
    return XRange() > 0 && YRange() > 0 && GraphIsPositiveFinite(m_pageWidth) && GraphIsPositiveFinite(m_pageHeight);
}

// An index outside 0 to 3 gives -1.
double MGeometryGraph::GetGridStep(int index) const
{
    return index >= 0 && index < 4 ? m_gridSteps[index] : -1.0;
}

// Page units per graph unit: a width of 7200 over -10 to 10 gives 360. An empty or inverted window
// gives 0 instead of a division by zero.
double MGeometryGraph::ScaleX() const
{
    return XRange() > 0 && std::isfinite(m_pageWidth) ? m_pageWidth / XRange() : 0.0;
}

double MGeometryGraph::ScaleY() const
{
    return YRange() > 0 && std::isfinite(m_pageHeight) ? m_pageHeight / YRange() : 0.0;
}

// Graph units per page unit, 20 / 7200 in the same example. It guards the page size and not the
// range, so it is the reciprocal of ScaleX only when the scales are usable: an inverted window
// gives a negative value here and 0 there.
double MGeometryGraph::InverseScaleX() const
{
    return std::isfinite(m_pageWidth) && m_pageWidth != 0 ? XRange() / m_pageWidth : 0.0;
}

double MGeometryGraph::InverseScaleY() const
{
    return std::isfinite(m_pageHeight) && m_pageHeight != 0 ? YRange() / m_pageHeight : 0.0;
}

// ---------------------------------------------------------------- transforms

bool MGeometryGraph::ElementPageToGraph(MGeometryElement& element)
{
    element.MapLinear(MVector(InverseScaleX(), 0), MVector(0, InverseScaleY()));
    return true;
}

bool MGeometryGraph::ShapeGraphToPage(MGeometryElement& element)
{
    // Scaling without a shift: graph (0, 0) stays at page (0, 0) whatever the window. At 360 per
    // unit, a window starting at x = 2 starts at page x = 720. The result is true even with a
    // scale of 0, so callers test the scales first.
    element.MapLinear(MVector(ScaleX(), 0), MVector(0, ScaleY()));
    return true;
}

// Changes the point itself and returns a reference to it; a second call would scale it again.
MPoint& MGeometryGraph::PageToGraph(MPoint& point) const
{
    point.x *= InverseScaleX();
    point.y *= InverseScaleY();
    return point;
}

// Scales the caller's vector in place as well as returning the result as a point.
MPoint MGeometryGraph::PageVectorToGraphPoint(MVector& vector) const
{
    vector.x *= InverseScaleX();
    vector.y *= InverseScaleY();
    return MPoint(vector.x, vector.y);
}

MPoint& MGeometryGraph::GraphToPage(MPoint& point) const
{
    point.x *= ScaleX();
    point.y *= ScaleY();
    return point;
}

// Unlike GraphToPage, this leaves its argument unchanged.
MPoint MGeometryGraph::GraphToPagePoint(const MPoint& point) const
{
    return MPoint(point.x * ScaleX(), point.y * ScaleY());
}

MPoint MGeometryGraph::GraphVectorToPagePoint(MVector& vector) const
{
    vector.x *= ScaleX();
    vector.y *= ScaleY();
    return MPoint(vector.x, vector.y);
}

// There is no shift between the two systems, so this serves for coordinates as well as lengths;
// AddDotLattice uses it that way.
double MGeometryGraph::XLengthToPage(double x) const
{
    return x * ScaleX();
}

double MGeometryGraph::YLengthToPage(double y) const
{
    return y * ScaleY();
}

// The edges belong to the window, and a NaN coordinate fails the comparisons.
bool MGeometryGraph::IsInWindow(double x, double y) const
{
    return double(m_xmin) <= x && x <= double(m_xmax) && double(m_ymin) <= y && y <= double(m_ymax);
}

bool MGeometryGraph::ContainsPoint(const MPoint& point) const
{
    return IsInWindow(point.x, point.y);
}

// ---------------------------------------------------------------- content in graph units

MGeometryElement* MGeometryGraph::AddInGraphUnits(MGeometryElement* element)
{
    if (!element)
        return nullptr;
    // The graph owns the element from the call on, even on failure: after null the caller must not
    // use or delete it. Going on with a scale of 0 would flatten the element onto an axis or the
    // origin.
    if (!HasUsableScales()) {
        delete element;
        return nullptr;
    }
    // Scaled before it is added, so the children of the graph are in page units.
    ShapeGraphToPage(*element);
    return Add(element);
}

MSimplePolygon* MGeometryGraph::AddPolygonInGraphUnits(MSimplePolygon* polygon)
{
    if (!polygon)
        return nullptr;
    // Same ownership rule as AddInGraphUnits: the polygon is deleted when it cannot be placed.
    if (!HasUsableScales()) {
        delete polygon;
        return nullptr;
    }
    for (int i = 0; i < polygon->GetPointCount(); ++i) {
        MPoint p;
        polygon->GetPointAt(i, p);
        // GraphVectorToPagePoint scales its argument in place, so it gets a temporary vector and
        // the point it returns goes back into the polygon.
        MVector v(p.x, p.y);
        polygon->SetPointAt(i, GraphVectorToPagePoint(v));
    }
    Add(polygon);
    return polygon;
}

MPointElement* MGeometryGraph::AddPointInGraphUnits(const MPoint& point)
{
    // Tested in graph units before anything is allocated, so a refused point leaves nothing to
    // free.
    if (!ContainsPoint(point) || !HasUsableScales())
        return nullptr;
    auto* mark = new MPointElement(point);
    ShapeGraphToPage(*mark);
    Add(mark);
    return mark;
}

bool MGeometryGraph::IsNearBorder(const MPoint& point, double margin) const
{
    // The margin is in page units, so it looks equally wide on both axes whatever their scales. At
    // 360 per unit a margin of 90 is 0.25: in a window from -10 to 10, x = 9.8 is near the border
    // and 9.75 is not. Points outside the window count as near.
    const double mx = margin * InverseScaleX();
    if (point.x < m_xmin + mx || point.x > m_xmax - mx)
        return true;
    const double my = margin * InverseScaleY();
    return point.y < m_ymin + my || point.y > m_ymax - my;
}

bool MGeometryGraph::WindowEdgeCrossing(double x1, double y1, double x2, double y2, double& x, double& y) const
{
    // A line counts only where the segment meets the window's side on it: a segment that leaves past a
    // corner would otherwise end on the line's extension, outside the window.
    auto strictlyBetween = [](double c, double a, double b) { return (a < c && c < b) || (b < c && c < a); };
    // The sides are tried in a fixed order, left, right, top, bottom, and the first hit wins. A
    // segment crossing two sides therefore gets the earlier one in this order, not the one closer
    // to its start.
    const double verticals[2] = {double(m_xmin), double(m_xmax)};
    for (double c : verticals) {
        if (strictlyBetween(c, x1, x2)) {
            // Being strictly between x1 and x2 rules out x1 == x2, so the division is by a
            // non-zero value. In a window of -10 to 10 both ways, (0, 0) to (20, 10) meets x = 10
            // at y = 5.
            const double cy = y1 + (y2 - y1) / (x2 - x1) * (c - x1);
            if (cy >= m_ymin && cy <= m_ymax) {
                x = c;
                y = cy;
                return true;
            }
        }
    }
    const double horizontals[2] = {double(m_ymax), double(m_ymin)};
    for (double c : horizontals) {
        if (strictlyBetween(c, y1, y2)) {
            const double cx = x1 + (x2 - x1) / (y2 - y1) * (c - y1);
            // From (0, 0) to (20, 30) the side x = 10 is refused at y = 15, and the top y = 10 is
            // met at x = 6.67.
            if (cx >= m_xmin && cx <= m_xmax) {
                x = cx;
                y = c;
                return true;
            }
        }
    }
    return false;
}

MShape* MGeometryGraph::AddHoleMarker(const MPoint& point, int32_t colour)
{
    if (!ContainsPoint(point) || !HasUsableScales())
        return nullptr;
    // Just the centre is converted. The parts are built in page units and go in through Add, so
    // the circle stays round when the axis scales differ.
    const MPoint p = GraphToPagePoint(point);
    auto* marker = new MShape;
    auto* blank = new MPointElement(p);
    blank->Style().SetColour(0xFFFFFF, 255);
    blank->Style().SetWidth(HoleBlankWidth);
    marker->Add(blank);
    auto* circle = new MSimpleCircle(p, HoleRadius);
    circle->Style().SetWidth(HoleCircleWidth);
    // SetColour takes 0x00BBGGRR, so the top byte is cleared: 0x010000FF becomes 0x0000FF.
    circle->Style().SetColour(colour & 0xFFFFFF, 255);
    marker->Add(circle);
    Add(marker);
    return marker;
}

void MGeometryGraph::AddDotLattice(double dx, double dy)
{
    LatticeRange columns;
    LatticeRange rows;
    if (!LatticeRanges(dx, dy, columns, rows))
        return;
    for (int64_t a = 0; a < columns.count; ++a) {
        // Multiplying the index by the step keeps rounding errors from adding up across the
        // lattice.
        const double x = (columns.first + double(a)) * dx;
        for (int64_t b = 0; b < rows.count; ++b) {
            const double y = (rows.first + double(b)) * dy;
            auto* dot = new MSimpleCircle(XLengthToPage(x), YLengthToPage(y), LatticeDotRadius);
            dot->Style().SetColour(0, 255);
            dot->Style().SetWidth(LatticeDotWidth);
            dot->Style().SetPattern(PatternSolid);
            Add(dot);
        }
    }
}

bool MGeometryGraph::LatticeRanges(double dx, double dy, LatticeRange& columns, LatticeRange& rows) const
{
    if (!GraphIsPositiveFinite(dx) || !GraphIsPositiveFinite(dy) || !HasUsableScales())
        return false;
    // i from trunc(min / d) while i <= max / d; counted in whole numbers so that no step is lost to rounding.
    auto range = [](int32_t low, int32_t high, double d, LatticeRange& out) {
        // Truncation is toward zero: from -5 to 5 with a step of 2, first is -2 and last is 2,
        // which gives five positions from -4 to 4.
        const double first = std::trunc(low / d);
        const double last = std::floor(high / d);
        // Below 1e15 whole numbers are exact in a double and the count fits int64. A tiny step can
        // make the quotient infinite, and the negated test refuses that as well.
        if (!(std::fabs(first) < 1e15 && std::fabs(last) < 1e15) || last < first)
            return false;
        out.first = first;
        out.count = int64_t(last - first) + 1;
        return true;
    };
    if (!range(m_xmin, m_xmax, dx, columns) || !range(m_ymin, m_ymax, dy, rows))
        return false;
    // Multiplied as doubles, because two counts near 2e15 would overflow int64. On false the
    // ranges may already be filled in and must not be used.
    return double(columns.count) * double(rows.count) <= double(MaxLatticePoints);
}

MPointElement* MGeometryGraph::AddOrderedPairPoint(const MOrderedPair& pair)
{
    double x = 0;
    double y = 0;
    // A coordinate without a numeric value gives null, the same answer as a point outside the
    // window.
    if (!pair.GetX().Evaluate(x, 0, 0.0) || !pair.GetY().Evaluate(y, 0, 0.0))
        return nullptr;
    return AddPointInGraphUnits(MPoint(x, y));
}

void MGeometryGraph::ApplyAngleUnit(MExpression& expression, bool forXAxis) const
{
    expression.SetDisplayOption(AngleUnitOf(forXAxis));
}

int32_t MGeometryGraph::AngleUnitOf(bool forXAxis) const
{
    // sin(x) on a plain number axis is the wave of the calculus class, not a curve in degrees.
    const int32_t type = forXAxis ? m_xTickType : m_yTickType;
    // Tick types other than TickDegrees all come out as radians.
    return type == TickDegrees ? AngleDegrees : AngleRadians;
}

MPoint MGeometryGraph::Oriented(double t, double v, int32_t functionOfX)
{
    // t is the independent variable: t = 2, v = 5 gives (2, 5) for a function of x and (5, 2) for
    // a function of y.
    return functionOfX ? MPoint(t, v) : MPoint(v, t);
}
