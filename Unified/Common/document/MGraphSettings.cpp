// MGraphSettings: construction, copies, the record, repairs and the graph it makes.
#include "MGraphSettings.h"

#include "UserGraphHelpers.h"

#include "MGeometryGraph.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <cmath>

namespace MGraphSettingsFile {

constexpr int32_t Schema = 1;
// In twips, so two inches; the same value that a new record starts with.
constexpr double DefaultSize = 2880;

// Appends to what is already noted, with a comma from the second entry on: "xMin 5 -> 0, xUnits 7
// -> 1".
void Note(CString& changes, const char* member, const CString& from, const CString& to)
{
    if (!changes.IsEmpty())
        changes += ", ";
    changes += member;
    changes += " ";
    changes += from;
    changes += " -> ";
    changes += to;
}

// Seventeen significant digits tell any two different doubles apart, so a logged change never
// shows the same number twice.
CString Number(double value)
{
    CString text;
    text.Format("%.17g", value);
    return text;
}

CString Number(int32_t value)
{
    CString text;
    text.Format("%d", int(value));
    return text;
}

// The test for unusable values comes first, so infinity gets the default size and not the largest
// one. A finite 200000 is cut to the maximum of 129600. Nothing is noted when the value stands.
void RepairSize(CString& changes, const char* member, double& size)
{
    double repaired = size;
    if (!std::isfinite(size) || size <= 0)
        repaired = DefaultSize;
    else if (size > MGraphSettings::MaxPhysicalSize)
        repaired = MGraphSettings::MaxPhysicalSize;
    if (repaired == size)
        return;
    Note(changes, member, Number(size), Number(repaired));
    size = repaired;
}

// The low end of a window lies in [-MaxWindowEnd, 0], the high end in [0, MaxWindowEnd].
void RepairEnd(CString& changes, const char* member, int32_t& end, bool low)
{
    // The value moves to the nearest allowed end: an xMin of 5 becomes 0, and one of -2000000
    // becomes -1000000.
    const int32_t least = low ? -MGraphSettings::MaxWindowEnd : 0;
    const int32_t most = low ? 0 : MGraphSettings::MaxWindowEnd;
    const int32_t repaired = end < least ? least : (end > most ? most : end);
    if (repaired == end)
        return;
    Note(changes, member, Number(end), Number(repaired));
    end = repaired;
}

// Unlike a window end, a code has no nearest valid neighbour in meaning, so 0 and 7 both become 1.
void RepairUnit(CString& changes, const char* member, int32_t& code)
{
    if (code >= 1 && code <= 3)
        return;
    Note(changes, member, Number(code), Number(int32_t(1)));
    code = 1;
}

} // namespace MGraphSettingsFile

// Negative values become 1 too. That keeps the meaning, because CreateGraph treats every non-zero
// flag as set.
void MGraphSettings::RepairFlag(CString& changes, const char* member, int32_t& flag)
{
    if (flag == 0 || flag == 1)
        return;
    MGraphSettingsFile::Note(changes, member, MGraphSettingsFile::Number(flag), MGraphSettingsFile::Number(int32_t(1)));
    flag = 1;
}

MGraphSettings::MGraphSettings() = default;

// A QObject cannot be copied, so the base starts fresh: the copy has no parent and no connections.
MGraphSettings::MGraphSettings(const MGraphSettings& other)
    : QObject()
{
    CopyValues(other);
}

// Only the values change; the object keeps its parent and its signal connections.
MGraphSettings& MGraphSettings::operator=(const MGraphSettings& other)
{
    if (this != &other)
        CopyValues(other);
    return *this;
}

MGraphSettings::~MGraphSettings() = default;

// Copying, assignment and loading all go through here. A new value member must be added to this
// list as well as to Serialize, or it would be read from a record and then lost.
void MGraphSettings::CopyValues(const MGraphSettings& other)
{
    physicalWidth = other.physicalWidth;
    physicalHeight = other.physicalHeight;
    xMin = other.xMin;
    xMax = other.xMax;
    yMin = other.yMin;
    yMax = other.yMax;
    xUnits = other.xUnits;
    yUnits = other.yUnits;
    xAxisName = other.xAxisName;
    yAxisName = other.yAxisName;
    graphName = other.graphName;
    labelAxes = other.labelAxes;
    drawGrid = other.drawGrid;
    squareAspectRatio = other.squareAspectRatio;
    labelScale = other.labelScale;
    noFractionalGridlines = other.noFractionalGridlines;
}

// ---------------------------------------------------------------- the record

void MGraphSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order of these writes is the record format, and the reads below must follow it
        // exactly. The schema number comes first so that it can be checked before any value is
        // read.
        ar.WriteInt32(MGraphSettingsFile::Schema);
        ar.WriteDouble(physicalWidth);
        ar.WriteDouble(physicalHeight);
        ar.WriteInt32(xMin);
        ar.WriteInt32(xMax);
        ar.WriteInt32(yMin);
        ar.WriteInt32(yMax);
        ar.WriteInt32(xUnits);
        ar.WriteInt32(yUnits);
        ar.WriteString(xAxisName);
        ar.WriteString(yAxisName);
        ar.WriteString(graphName);
        ar.WriteInt32(labelAxes);
        ar.WriteInt32(drawGrid);
        ar.WriteInt32(squareAspectRatio);
        ar.WriteInt32(labelScale);
        ar.WriteInt32(noFractionalGridlines);
        return;
    }
    ReadUserGraphSchema(ar);
    // The whole record is read before any member changes, so a record cut short leaves this one as it was.
    MGraphSettings read;
    // The fields carry no names in the record, so one read out of place would shift all that
    // follow.
    read.physicalWidth = ReadCheckedDouble(ar);
    read.physicalHeight = ReadCheckedDouble(ar);
    read.xMin = ReadCheckedInt32(ar);
    read.xMax = ReadCheckedInt32(ar);
    read.yMin = ReadCheckedInt32(ar);
    read.yMax = ReadCheckedInt32(ar);
    read.xUnits = ReadCheckedInt32(ar);
    read.yUnits = ReadCheckedInt32(ar);
    read.xAxisName = ReadCheckedString(ar);
    read.yAxisName = ReadCheckedString(ar);
    read.graphName = ReadCheckedString(ar);
    read.labelAxes = ReadCheckedInt32(ar);
    read.drawGrid = ReadCheckedInt32(ar);
    read.squareAspectRatio = ReadCheckedInt32(ar);
    read.labelScale = ReadCheckedInt32(ar);
    read.noFractionalGridlines = ReadCheckedInt32(ar);
    // Repaired while still in the temporary, so this object never holds a value that no panel
    // offers, not even for a moment.
    LogUserGraphRepairs("Graph settings", read.RepairUnofferedValues());
    CopyValues(read);
}

// Each value is checked on its own and the changes are listed in the order below. A second call
// finds nothing left to repair and returns an empty text.
CString MGraphSettings::RepairUnofferedValues()
{
    using namespace MGraphSettingsFile;
    CString changes;
    RepairSize(changes, "physicalWidth", physicalWidth);
    RepairSize(changes, "physicalHeight", physicalHeight);
    RepairEnd(changes, "xMin", xMin, true);
    RepairEnd(changes, "xMax", xMax, false);
    RepairEnd(changes, "yMin", yMin, true);
    RepairEnd(changes, "yMax", yMax, false);
    RepairUnit(changes, "xUnits", xUnits);
    RepairUnit(changes, "yUnits", yUnits);
    RepairFlag(changes, "labelAxes", labelAxes);
    RepairFlag(changes, "drawGrid", drawGrid);
    RepairFlag(changes, "squareAspectRatio", squareAspectRatio);
    RepairFlag(changes, "labelScale", labelScale);
    RepairFlag(changes, "noFractionalGridlines", noFractionalGridlines);
    return changes;
}

// ---------------------------------------------------------------- the graph

MGeometryGraph* MGraphSettings::CreateGraph() const
{
    // A record set in code may hold what no panel offers; a page of many feet would take long to draw.
    MGraphSettings usable(*this);
    // Done on the copy because this record is const and must keep what was set. The list of
    // changes is dropped, so drawing logs nothing, unlike loading.
    usable.RepairUnofferedValues();
    auto* graph = new MGeometryGraph(usable.graphName);
    // The height goes before the width here, the reverse of SetPhysicalSize.
    graph->SetWindow(usable.xMin, usable.xMax, usable.yMin, usable.yMax, usable.physicalHeight, usable.physicalWidth);
    graph->SetXAxisName(usable.xAxisName);
    graph->SetYAxisName(usable.yAxisName);
    graph->BuildAxes(usable.labelAxes != 0, usable.drawGrid != 0, usable.squareAspectRatio != 0,
                     usable.labelScale != 0, usable.xUnits, usable.yUnits, usable.noFractionalGridlines != 0);
    return graph;
}

// ---------------------------------------------------------------- setters

void MGraphSettings::SetPhysicalSize(double width, double height)
{
    // No check happens here and no signal is sent: unusable sizes are stored, and CreateGraph
    // repairs them in its own copy.
    physicalWidth = width;
    physicalHeight = height;
}

void MGraphSettings::SetRanges(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    // The ends are not compared or swapped; a low end above 0 stays in the record until a repair
    // moves it to 0.
    xMin = xmin;
    xMax = xmax;
    yMin = ymin;
    yMax = ymax;
}

void MGraphSettings::SetAxisOptions(int32_t labelAxesFlag, int32_t drawGridFlag, int32_t squareAspectRatioFlag,
                                    int32_t labelScaleFlag, int32_t noFractionalGridlinesFlag)
{
    // Any integer is accepted. The last flag works in reverse: 1 takes the gridlines between whole
    // units away.
    labelAxes = labelAxesFlag;
    drawGrid = drawGridFlag;
    squareAspectRatio = squareAspectRatioFlag;
    labelScale = labelScaleFlag;
    noFractionalGridlines = noFractionalGridlinesFlag;
}

void MGraphSettings::SetUnits(int32_t xUnitCode, int32_t yUnitCode)
{
    // A code outside 1 to 3 is stored too, and drawn as plain numbers.
    xUnits = xUnitCode;
    yUnits = yUnitCode;
}

void MGraphSettings::SetStandardSize(double width, double height)
{
    // In inches, whereas SetPhysicalSize takes twips: a width of 2 here matches 2880 there. It is
    // not written to the record.
    standardWidth = width;
    standardHeight = height;
}
