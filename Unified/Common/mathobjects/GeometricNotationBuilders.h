// GeometricNotationBuilders: the builders of the geometry notations in markup ([segment AB], [angle ABC],
// ...), which the figure layer supplies; the row reader calls them through this table.
#pragma once

#include "MMathList.h"

#include "CString.h"

class MMathObject;

// The figure layer fills these in at start-up. Without it every entry is null and the reader reads
// notation groups as ordinary math objects.
struct MGeometricNotationBuilders
{
    // A row holding one figure item.
    MMathList (*line)(const CString& letters) = nullptr;
    MMathList (*ray)(const CString& letters) = nullptr;
    MMathList (*segment)(const CString& letters) = nullptr;
    // prefix "m", "l" or empty.
    MMathList (*arc)(const CString& letters, const CString& prefix) = nullptr;
    MMathList (*angle)(const CString& letters, int measure) = nullptr;
    MMathList (*circle)(const CString& letters) = nullptr;
    MMathList (*triangle)(const CString& letters) = nullptr;
    // One new item, owned by the caller.
    MMathObject* (*segmentMeasure)(const CString& letters) = nullptr;
    MMathObject* (*congruence)() = nullptr;
};

MGeometricNotationBuilders& GeometricNotationBuilders();
