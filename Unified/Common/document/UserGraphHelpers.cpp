// UserGraphHelpers: what the question graph and the choice graph records share.
#include "UserGraphHelpers.h"

#include "MGraphSettings.h"
#include "MUserGraphElementList.h"

#include "MGeometryGraph.h"

#include "MMathList.h"
#include "MVerticalList.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"

// Keeps in one place the steps that two kinds of graph record have in common, from checking the
// stored schema and resetting plane and elements to joining text with a graph and logging repaired
// values. Each function works only on its arguments.
void ReadUserGraphSchema(CArchive& ar)
{
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
}

void ResetUserGraphPlane(MGraphSettings& settings, double size)
{
    settings.SetPhysicalSize(size, size);
    settings.SetRanges(-8, 8, -8, 8);
    settings.SetAxisOptions(1, 1, 0, 1, 0);
}

void ResetUserGraphList(MUserGraphElementList& list, int32_t colour)
{
    // The list is filled up first so that the setters below reach the added elements too.
    list.EnsureCount(2);
    list.SetColourAll(colour);
    list.SetCommandAll(CString());
    list.SetThicknessAll(1.0);
}

MMathList StackTextAndGraph(const MMathList& text, MGeometryGraph* graph, bool belowText)
{
    auto* stack = new MVerticalList;
    // The flag speaks of the graph: true puts the text in row 0 and the graph in row 1 - 0 = 1,
    // false swaps them.
    const int textRow = belowText ? 0 : 1;
    stack->EnsureRows(2);
    *stack->GetRow(textRow, true) = text;
    stack->GetRow(1 - textRow, true)->AddShape(graph);
    MMathList row;
    row.AddOwned(new MMathObject(stack));
    return row;
}

void LogUserGraphRepairs(const char* record, const CString& changes)
{
    if (!changes.IsEmpty())
        MLogFile::Current()->log(2, "%s read with values no panel offers, repaired: %s", record, changes.GetString());
}
