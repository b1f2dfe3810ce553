// GeometricNotation: the small figures of school-geometry notation inside math text: the letters in
// italics with a bar, arrowheads, an arc or a sign before them, and the congruence sign.
#pragma once

#include "MMathList.h"

#include "CString.h"

class MMathObject;

// Every figure is a shape typeset with its y = 0 on the row's baseline (alignment code 3), its origin
// where the letters start; all but the congruence sign record their markup (MShape::GetManualEdit), so
// the row writes back as the same text. Page units, y up.

// Rows holding one figure item: [line AB] (arrows at both ends), [ray AB] (at the right end), [segment AB].
MMathList BuildLineNotation(const CString& letters);
MMathList BuildRayNotation(const CString& letters);
MMathList BuildSegmentNotation(const CString& letters);
// The bar over the letters row, with arrowheads at either end; a row holding the figure, unnamed and
// without a markup record.
MMathList BuildBarNotation(const MMathList& letters, bool endArrow, bool startArrow);
// The bare italic letters recording [measure of segment AB]; a new item.
MMathObject* BuildSegmentMeasureNotation(const CString& letters);
// An arc over the letters; the prefix "m" or "l" (any case) is shown before it and recorded as
// [measure of arc AB] or [length of arc AB], any other prefix is shown and recorded as [arc AB].
MMathList BuildArcNotation(const CString& letters, const CString& prefix);
// The angle sign before the letters, with an "m" before it when measure is set.
MMathList BuildAngleNotation(const CString& letters, int measure);
MMathList BuildCircleNotation(const CString& letters);
MMathList BuildTriangleNotation(const CString& letters);
// The sign in the "Symbol" font; a new item owning its figure, with no markup record.
MMathObject* BuildCongruenceSign();
