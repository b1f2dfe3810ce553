// MGraph: construction, features, answer colouring, equality and the archive record.
#include "MGraph.h"

#include "GeometryArchive.h"
#include "MGraphFunction.h"
#include "MGraphPoint.h"
#include "MVerticalLine.h"

#include "MEquation.h"
#include "MLinearEquation.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <cmath>

// Keeps an integer window with three lists of features (functions, vertical lines and points) and
// copies, compares, recolours and archives them. Adding a feature stores a heap copy that the
// graph owns until ClearFeatures deletes it. The lists hold untyped pointers, so each template
// helper must be called with the class that its list holds. Copying and assignment share one step
// that only appends, so the lists must be empty before it runs. Loading gathers the whole record
// in locals before it changes the graph.
IMPLEMENT_SERIAL(MGraph, CObject, 1)

namespace {

constexpr int32_t GraphVersion = 1;
constexpr int32_t DefaultShade = 0xDCDCDC;
constexpr int32_t AnswerShade = 0xC8C8FF;
constexpr int32_t AnswerFunctionColour = 0x0A0AFF;
constexpr int32_t AnswerLineColour = 0x0505F0;
constexpr int32_t AnswerPointColour = 0x0000FF;
// Features made from linear equations.
constexpr int32_t EquationColour = 0xD20000;
constexpr int32_t EquationWidth = 25;

// The casts check nothing at run time, so T must be the class the list really holds.
template <class T>
T* FeatureAt(POSITION pos)
{
    return static_cast<T*>(static_cast<CObject*>(pos->element));
}

// Each element leaves the list before it is deleted, so the list ends empty and keeps no pointer
// to a freed object.
template <class T>
void DeleteAll(CObList& list)
{
    while (!list.IsEmpty())
        delete static_cast<T*>(list.RemoveHead());
}

// The two lists must be different ones: appended to itself, a list would grow as fast as the loop
// walks it.
template <class T>
void AppendCopies(CObList& list, const CObList& from)
{
    for (POSITION pos = from.GetHeadPosition(); pos; pos = pos->next)
        list.AddTail(new T(*FeatureAt<const T>(pos)));
}

// Same count, and each of ours has an equal one in theirs.
template <class T>
bool ListsMatch(const CObList& mine, const CObList& theirs)
{
    if (mine.GetCount() != theirs.GetCount())
        return false;
    // Order does not matter, so {A, B} matches {B, A}, and two empty lists match.
    for (POSITION pos = mine.GetHeadPosition(); pos; pos = pos->next) {
        bool found = false;
        for (POSITION other = theirs.GetHeadPosition(); other && !found; other = other->next)
            found = FeatureAt<const T>(pos)->IsEqual(*FeatureAt<const T>(other));
        if (!found)
            return false;
    }
    return true;
}

template <class T>
void Recolour(CObList& list, int32_t colour)
{
    for (POSITION pos = list.GetHeadPosition(); pos; pos = pos->next)
        FeatureAt<T>(pos)->SetColour(colour);
}

// The class must be exactly this one: null or an object of a derived class fails. Loading passes
// these three tests to ReadOwnedList, and the later casts rely on them.
bool IsFunction(const CObject* object)
{
    return object && object->GetRuntimeClass() == RUNTIME_CLASS(MGraphFunction);
}

bool IsVerticalLine(const CObject* object)
{
    return object && object->GetRuntimeClass() == RUNTIME_CLASS(MVerticalLine);
}

bool IsPoint(const CObject* object)
{
    return object && object->GetRuntimeClass() == RUNTIME_CLASS(MGraphPoint);
}

// A feature record is at least its version, colour, width and style.
constexpr int64_t FeatureRecordBytes = 16;

} // namespace

// ---------------------------------------------------------------- construction

MGraph::MGraph()
    : MGraph(-5, 5, -5, 5, 3.0, 3.0)
{
}

// Any window and size is accepted here; IsValidWindow judges them when the graph is measured or
// drawn.
MGraph::MGraph(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double height, double width)
    : m_xmin(xmin)
    , m_xmax(xmax)
    , m_ymin(ymin)
    , m_ymax(ymax)
    , m_height(height)
    , m_width(width)
    , m_showGrid(1)
    , m_showNumbers(1)
    , m_highlighted(0)
    , m_shadeColour(DefaultShade)
{
}

MGraph::MGraph(const MGraph& other)
    : CObject()
    , MPrintable()
    , m_xmin(other.m_xmin)
    , m_xmax(other.m_xmax)
    , m_ymin(other.m_ymin)
    , m_ymax(other.m_ymax)
    , m_height(other.m_height)
    , m_width(other.m_width)
    , m_showGrid(other.m_showGrid)
    , m_showNumbers(other.m_showNumbers)
    , m_highlighted(other.m_highlighted)
    , m_shadeColour(other.m_shadeColour)
{
    // The lists start empty here, so appending gives exactly the other graph's features, in their
    // present colours.
    CopyFeatureLists(other);
}

MGraph& MGraph::operator=(const MGraph& other)
{
    // Without this test ClearFeatures would delete the very features that are about to be copied.
    if (this == &other)
        return *this;
    ClearFeatures();
    m_xmin = other.m_xmin;
    m_xmax = other.m_xmax;
    m_ymin = other.m_ymin;
    m_ymax = other.m_ymax;
    m_height = other.m_height;
    m_width = other.m_width;
    m_showGrid = other.m_showGrid;
    m_showNumbers = other.m_showNumbers;
    m_highlighted = other.m_highlighted;
    m_shadeColour = other.m_shadeColour;
    CopyFeatureLists(other);
    return *this;
}

MGraph::~MGraph()
{
    ClearFeatures();
}

// ---------------------------------------------------------------- features

void MGraph::AddFunction(const MGraphFunction& function)
{
    m_functions.AddTail(new MGraphFunction(function));
}

void MGraph::AddVerticalLine(const MVerticalLine& line)
{
    m_verticalLines.AddTail(new MVerticalLine(line));
}

void MGraph::AddPoint(const MGraphPoint& point)
{
    m_points.AddTail(new MGraphPoint(point));
}

void MGraph::AddLinearEquation(const MLinearEquation& equation)
{
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    equation.GetCoefficients(a, b, c);
    if (b != 0) {
        MEquation form;
        equation.ToEquation(form);
        AddFunction(MGraphFunction(form.GetRight(), EquationColour, EquationWidth, GraphStyleSolid,
                                   GraphRelationEquals));
        return;
    }
    // 0 x + 0 y = c is no line: x = c / 0 would not be finite.
    if (a == 0)
        return;
    // Both numbers are converted before the division, so 2 x = 1 gives x = 0.5 and not the 0 of an
    // integer division.
    AddVerticalLine(MVerticalLine(double(c) / double(a), EquationColour, EquationWidth, GraphStyleSolid,
                                  GraphRelationEquals));
}

// Pointers taken from the lists earlier dangle after this call.
void MGraph::ClearFeatures()
{
    DeleteAll<MGraphFunction>(m_functions);
    DeleteAll<MVerticalLine>(m_verticalLines);
    DeleteAll<MGraphPoint>(m_points);
}

// The window, the size, the grid and number options and the highlighted flag stay this graph's
// own.
void MGraph::CopyFeatures(const MGraph& other)
{
    if (&other == this)
        return;
    ClearFeatures();
    m_shadeColour = other.m_shadeColour;
    CopyFeatureLists(other);
}

void MGraph::CopyFeatureLists(const MGraph& other)
{
    AppendCopies<MGraphFunction>(m_functions, other.m_functions);
    AppendCopies<MVerticalLine>(m_verticalLines, other.m_verticalLines);
    AppendCopies<MGraphPoint>(m_points, other.m_points);
}

// ---------------------------------------------------------------- answer colouring and equality

void MGraph::SetHighlighted(bool highlighted)
{
    const int32_t flag = highlighted ? 1 : 0;
    // A repeated call does nothing, so features added after the first one keep their own colours
    // unless ApplyHighlightColours is called directly.
    if (flag == m_highlighted)
        return;
    m_highlighted = flag;
    if (highlighted)
        ApplyHighlightColours();
}

// This leaves m_highlighted alone, and the grid, axes and numbers go by that flag: called
// directly, it changes just the features and the shading.
void MGraph::ApplyHighlightColours()
{
    m_shadeColour = AnswerShade;
    Recolour<MGraphFunction>(m_functions, AnswerFunctionColour);
    Recolour<MVerticalLine>(m_verticalLines, AnswerLineColour);
    Recolour<MGraphPoint>(m_points, AnswerPointColour);
}

bool MGraph::IsEqual(const MGraph& other) const
{
    return ListsMatch<MGraphFunction>(m_functions, other.m_functions)
        && ListsMatch<MVerticalLine>(m_verticalLines, other.m_verticalLines)
        && ListsMatch<MGraphPoint>(m_points, other.m_points);
}

bool MGraph::IsValidWindow() const
{
    const auto drawable = [](double inches) {
        return std::isfinite(inches) && inches > 0.0 && inches <= MaxSizeInches;
    };
    // The origin may lie on an edge: 0..10 passes, 1..10 does not. The strict comparisons make
    // each span at least 1, which drawing needs because it divides by the spans.
    return m_xmin < m_xmax && m_ymin < m_ymax && m_xmin <= 0 && m_xmax >= 0 && m_ymin <= 0 && m_ymax >= 0
        && drawable(m_height) && drawable(m_width);
}

// ---------------------------------------------------------------- archive

void MGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order must match the reads below. The highlighted flag and the shade colour are not
        // in the record, so a loaded graph keeps the ones it had.
        ar.WriteInt32(GraphVersion);
        ar.WriteInt32(m_xmin);
        ar.WriteInt32(m_xmax);
        ar.WriteInt32(m_ymin);
        ar.WriteInt32(m_ymax);
        ar.WriteDouble(m_height);
        ar.WriteDouble(m_width);
        ar.WriteInt32(m_showGrid);
        ar.WriteInt32(m_showNumbers);
        WriteObjectList(ar, m_functions);
        WriteObjectList(ar, m_verticalLines);
        WriteObjectList(ar, m_points);
        return;
    }
    SerializeSchema(ar, GraphVersion);
    const int32_t xmin = ReadCheckedInt32(ar);
    const int32_t xmax = ReadCheckedInt32(ar);
    const int32_t ymin = ReadCheckedInt32(ar);
    const int32_t ymax = ReadCheckedInt32(ar);
    const double height = ReadCheckedDouble(ar);
    const double width = ReadCheckedDouble(ar);
    const int32_t showGrid = ReadCheckedInt32(ar);
    const int32_t showNumbers = ReadCheckedInt32(ar);

    // Read into scratch lists first, so that a damaged record leaves this graph as it was.
    CObList functions;
    CObList lines;
    CObList points;
    try {
        ReadOwnedList(ar, functions, &IsFunction, FeatureRecordBytes);
        ReadOwnedList(ar, lines, &IsVerticalLine, FeatureRecordBytes);
        ReadOwnedList(ar, points, &IsPoint, FeatureRecordBytes);
    } catch (...) {
        // A list that was not reached is empty, and deleting from it does nothing.
        DeleteAll<MGraphFunction>(functions);
        DeleteAll<MVerticalLine>(lines);
        DeleteAll<MGraphPoint>(points);
        throw;
    }
    // Nothing below reads the archive, so the old features can go.
    ClearFeatures();
    m_xmin = xmin;
    m_xmax = xmax;
    m_ymin = ymin;
    m_ymax = ymax;
    m_height = height;
    m_width = width;
    m_showGrid = showGrid;
    m_showNumbers = showNumbers;
    m_functions.AddTailList(functions);
    m_verticalLines.AddTailList(lines);
    m_points.AddTailList(points);
    // The elements now belong to the member lists. The scratch lists drop their pointers without
    // deleting the objects, which leaves each feature with one owner.
    functions.RemoveAll();
    lines.RemoveAll();
    points.RemoveAll();
}
