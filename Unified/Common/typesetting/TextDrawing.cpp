// TextDrawing: Symbol glyph codes, DrawText with fixed vertical metrics and stretched glyphs.
#include "TextDrawing.h"

#include "ClampToInt32.h"
#include "MFontCache.h"
#include "MathFonts.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Half away from zero; NaN gives 0 and values beyond int32 are clamped.
int RoundHalfAway(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = v < 0.0 ? v - 0.5 : v + 0.5;
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int>(r);
}

// a * b / c in 64 bits, rounded half away from zero; a when c is 0.
int MulDivRoundedOr(int a, int b, int c)
{
    if (c == 0)
        return a;
    const int64_t p = int64_t(a) * b;
    const int64_t q = (p < 0) != (c < 0) ? (p - c / 2) / c : (p + c / 2) / c;
    return ClampToInt32(q);
}

// Puts back the world transform that a drawing step changed; cheaper than saving the whole state.
void RestoreWorld(QPainter* painter, const QTransform& world, bool worldEnabled)
{
    painter->setWorldTransform(world);
    if (!worldEnabled)
        painter->setWorldMatrixEnabled(false);
}

// The painter a drawing scope holds, its font before the scope, and the font DrawText last set on it with
// the painter's resolved copy of that font (which changes when anyone else sets a font).
struct DrawingScope
{
    QPainter* painter = nullptr;
    int depth = 0;
    QFont saved;
    bool hasSet = false;
    QFont set;
    QFont resolved;
};

thread_local DrawingScope t_scope;

// Sets font on the painter unless the scope knows it is already set; false when no scope holds the painter
// (the caller then restores the painter's font itself).
bool SetScopedFont(QPainter* painter, const QFont& font)
{
    if (t_scope.depth == 0 || t_scope.painter != painter)
        return false;
    if (t_scope.hasSet && t_scope.set.isCopyOf(font) && t_scope.set.resolve() == font.resolve()
        && painter->font().isCopyOf(t_scope.resolved))
        return true;
    painter->setFont(font);
    t_scope.set = font;
    t_scope.resolved = painter->font();
    t_scope.hasSet = true;
    return true;
}

void AdvancePen(MPenPosition* pen, int width)
{
    pen->x = ClampToInt32(int64_t(pen->x) + width);
}

} // namespace

QString SymbolGlyph(int code)
{
    static const ushort greek[] = {0x61, 0x62, 0x67, 0x64, 0x65, 0x7A, 0x68, 0x69, 0x6B, 0x6C, 0x6D,
                                   0x6E, 0x78, 0x6F, 0x72, 0x73, 0x74, 0x75, 0x66, 0x63, 0x79, 0x77};
    ushort c = 0;
    switch (code) {
    case 1: c = 0x2013; break;
    case 2: c = 0xD6; break;
    case 3: c = 0xA3; break;
    case 4: c = 0xB3; break;
    case 5: c = 0xE6; break;
    case 6: c = 0xE7; break;
    case 7: c = 0xE8; break;
    case 8: c = 0xF6; break;
    case 9: c = 0xF7; break;
    case 10: c = 0xF8; break;
    case 11: c = 0x2B; break;
    case 12: c = 0x2D; break;
    case 13: c = 0x3D; break;
    case 14: c = 0x3E; break;
    case 15: c = 0x3C; break;
    case 16: c = 0xD7; break;
    case 17: c = 0xB4; break;
    case 18: c = 0xB8; break;
    case 40: c = 0xEC; break;
    case 41: c = 0xEF; break;
    case 42: c = 0xED; break;
    case 43: c = 0xFC; break;
    case 44: c = 0xFD; break;
    case 45: c = 0xFE; break;
    case 46: c = 0xEE; break;
    case 47: c = 0xBD; break;
    case 48: c = 0x70; break;
    case 49: c = 0xBB; break;
    case 50: c = 0x71; break;
    case 51: c = 0xA5; break;
    case 74: c = 0x53; break;
    case 75:
    case 76: c = 0xBC; break;
    case 77: c = 0xAE; break;
    case 78: c = 0xB9; break;
    case 79: c = 0xF2; break;
    case 80: c = 0x44; break;
    case 81: c = 0x40; break;
    default:
        if (code >= 52 && code <= 73)
            c = greek[code - 52];
        break;
    }
    return c ? QString(QChar(c)) : QStringLiteral("?");
}

MTextDrawingScope::MTextDrawingScope(QPainter* painter)
{
    if (!painter || (t_scope.depth > 0 && t_scope.painter != painter))
        return;
    if (t_scope.depth == 0) {
        t_scope.painter = painter;
        t_scope.saved = painter->font();
        t_scope.hasSet = false;
    }
    ++t_scope.depth;
    m_active = true;
}

MTextDrawingScope::~MTextDrawingScope()
{
    if (!m_active || --t_scope.depth > 0)
        return;
    if (t_scope.hasSet)
        t_scope.painter->setFont(t_scope.saved);
    t_scope = DrawingScope();
}

MPrintExtent DrawText(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                      int measureOnly)
{
    int width = 0;
    MFontCache* cache = MFontCache::ForThisThread();
    const bool known = cache && cache->Advance(painter, font, text, width);
    // Blanks are drawn too: PDF output keeps them as text.
    if (painter && !measureOnly && pen) {
        QFont previous;
        const bool scoped = SetScopedFont(painter, font);
        if (!scoped) {
            previous = painter->font();
            painter->setFont(font);
        }
        // Text is laid out y-down: flip locally so the baseline lands on pen->y of the y-up page.
        const QTransform world = painter->worldTransform();
        const bool worldEnabled = painter->worldMatrixEnabled();
        painter->scale(1.0, -1.0);
        // On an image the glyphs shaped once are drawn again; other engines (PDF) get the text itself.
        qreal baseline = 0;
        const QList<QGlyphRun>* runs = cache && painter->paintEngine()
                && painter->paintEngine()->type() == QPaintEngine::Raster
            ? cache->GlyphRuns(painter, font, text, baseline)
            : nullptr;
        if (runs) {
            const QPointF origin(pen->x, -double(pen->y) - baseline);
            for (const QGlyphRun& run : *runs)
                painter->drawGlyphRun(origin, run);
        } else {
            painter->drawText(QPointF(pen->x, -double(pen->y)), text);
        }
        RestoreWorld(painter, world, worldEnabled);
        if (!known)
            width = painter->fontMetrics().horizontalAdvance(text);
        if (!scoped)
            painter->setFont(previous);
    } else if (!known) {
        if (painter) {
            const QFont previous = painter->font();
            painter->setFont(font);
            width = painter->fontMetrics().horizontalAdvance(text);
            painter->setFont(previous);
        } else {
            width = QFontMetrics(font).horizontalAdvance(text);
        }
    }
    const int depth = FontDepth(font);
    if (!measureOnly && pen && painter)
        AdvancePen(pen, width);
    return MPrintExtent(width, ClampToInt32(int64_t(FontAscent(font)) + depth), depth);
}

MPrintExtent DrawStretchedText(QPainter* painter, const QFont& font, const QString& text,
                               MPenPosition* pen, const MPrintExtent& target, int adjust,
                               int measureOnly, int widenPercent, double angleDegrees)
{
    const MPrintExtent natural = DrawText(painter, font, text, pen, 1);
    const int64_t wt = natural.width;
    const int64_t ht = natural.height;
    const bool symbol = IsSymbolFont(font);

    // Wider in proportion to the stretch, then to 46 % (Symbol) or 82 % of that.
    int64_t m = ht != 0 ? int64_t(target.height) * wt * widenPercent / ht : 0;
    m /= 100;
    const int width = RoundHalfAway(double(wt + m) * (symbol ? 46 : 82) / 100.0);
    const MPrintExtent result(width, target.height, target.depth);
    if (measureOnly || !painter || !pen)
        return result;

    const int s = FontPixelSize(font);
    double cornerX = pen->x;
    double cornerY = double(pen->y) + target.Ascent();
    int boxHeight = target.height;
    if (adjust) {
        // Taller than the target, so that the glyph's visible part (not its side bearings) spans it.
        const int a = symbol ? RoundHalfAway(300.0 * s / 240.0) : RoundHalfAway(285.0 * s / 240.0);
        const int b = symbol ? s / 4 : RoundHalfAway(45.0 * s / 225.0);
        boxHeight = MulDivRoundedOr(target.height, a, a - b);
        cornerY += RoundHalfAway(boxHeight - 1.015 * target.height);
    }

    if (wt > 0 && ht > 0) {
        const QFont previous = painter->font();
        const QTransform world = painter->worldTransform();
        const bool worldEnabled = painter->worldMatrixEnabled();
        painter->setFont(font);
        // The natural box (x right, y down) rotated about its top-left corner, scaled, then placed at c.
        painter->translate(cornerX, cornerY);
        painter->scale(1.0, -1.0);
        painter->scale(double(width) / double(wt), double(boxHeight) / double(ht));
        painter->rotate(angleDegrees);
        // Top-aligned in the natural box by the fixed ascent, not by the substitute face's own.
        painter->drawText(QPointF(0.0, FontAscent(font)), text);
        RestoreWorld(painter, world, worldEnabled);
        painter->setFont(previous);
    }
    AdvancePen(pen, width);
    return result;
}

MPrintExtent DrawParenthesis(QPainter* painter, MPenPosition* pen, const QFont& font,
                             const MPrintExtent& target, int opening, int measureOnly)
{
    return DrawStretchedText(painter, font, opening ? QStringLiteral("(") : QStringLiteral(")"), pen,
                             target, 1, measureOnly, 15, 0.0);
}
