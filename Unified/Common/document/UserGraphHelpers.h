// UserGraphHelpers: what the question graph and the choice graph records share.
#pragma once

#include "CString.h"

#include <cstdint>

class CArchive;
class MGeometryGraph;
class MGraphSettings;
class MMathList;
class MUserGraphElementList;

// Reads a graph record's schema: a later one than 1 raises the future-version error; 0 reads as 1.
void ReadUserGraphSchema(CArchive& ar);
// The plane's size (twips, square), the -8 to 8 window and the default options.
void ResetUserGraphPlane(MGraphSettings& settings, double size);
// At least two elements, every one with an empty command, thickness 1 and the colour (0x00BBGGRR).
void ResetUserGraphList(MUserGraphElementList& list, int32_t colour);
// A row holding one stack of two rows: the text then the graph, or the graph then the text. The graph
// is owned by the stack from here on.
MMathList StackTextAndGraph(const MMathList& text, MGeometryGraph* graph, bool belowText);
// The warning of a record read with values no panel offers; nothing when changes is empty.
void LogUserGraphRepairs(const char* record, const CString& changes);
