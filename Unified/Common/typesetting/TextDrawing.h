// TextDrawing: the Symbol-font glyph table and the measuring and drawing of strings and stretched glyphs.
#pragma once

#include "MPenPosition.h"
#include "MPrintExtent.h"

#include <QtCore/QString>

class QFont;
class QPainter;

// One character at its position in the classic Symbol encoding (code 1: an en dash); unknown codes "?".
// The string must be drawn in a Symbol font.
QString SymbolGlyph(int code);

// Measures, or draws with the baseline at pen->y, one string. Width from the toolkit; height and depth
// from the fixed metrics of the font's pixel size. Drawing advances pen->x by the width. The painter's
// font is restored; a null painter measures with the font alone.
MPrintExtent DrawText(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                      int measureOnly);

// While one of these lives for a painter, DrawText leaves the font it set on the painter between calls and
// sets it again only when another font is asked for (or something else changed the painter's font); the
// painter's font is put back when the outermost scope ends. A formula drawn in one go switches fonts far
// less often that way.
class MTextDrawingScope
{
public:
    explicit MTextDrawingScope(QPainter* painter);
    ~MTextDrawingScope();
    MTextDrawingScope(const MTextDrawingScope&) = delete;
    MTextDrawingScope& operator=(const MTextDrawingScope&) = delete;

private:
    bool m_active = false;
};

// Draws a bracket, brace or integral glyph stretched to the height of target (rotated by angleDegrees,
// clockwise on the page); adjust makes the visible part of the glyph span the target. The result has
// the stretched width and the target's height and depth.
MPrintExtent DrawStretchedText(QPainter* painter, const QFont& font, const QString& text,
                               MPenPosition* pen, const MPrintExtent& target, int adjust,
                               int measureOnly, int widenPercent, double angleDegrees);

// "(" when opening is non-zero, else ")", stretched to the target.
MPrintExtent DrawParenthesis(QPainter* painter, MPenPosition* pen, const QFont& font,
                             const MPrintExtent& target, int opening, int measureOnly);
