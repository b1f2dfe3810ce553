// MathFonts: the default math font, the fonts derived from it, fixed vertical metrics, rule pens
// and the spacing corrections after italic letters. Sizes are page units (pixel size 240 = 12 pt).
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPen>

class QPainter;

// The shared default math font ("Times New Roman", pixel size 240), made on the first call, which
// must come after the application object exists. It lives in DefaultMathFontSlot: the application
// globals' member, which they own and delete.
QFont* DefaultMathFont();
// Deletes the shared font and empties the slot (for owners and tests); the next call makes a new one.
// The derived fonts and measured widths remembered so far are dropped with it.
void ReleaseDefaultMathFont();

QFont ItalicFont(const QFont& font);
// A copy with the italic style off.
QFont UprightFont(const QFont& font);
QFont SymbolFont(const QFont& font, bool italic);
// Pixel size 8 s / 12: exponents and subscripts.
QFont ScriptFont(const QFont& font);
// "Symbol" at pixel size 140: axis and number-line labels.
QFont SmallSymbolFont();
QFont CopyFont(const QFont& font);
// Pixel size 12 s / 20.
QFont ThreeFifthsFont(const QFont& font);
// Upright "Symbol" at pixel size s / 2.
QFont HalfSymbolFont(const QFont& font);
// The requested family starts with "Symbol" (case-sensitive); the resolved face is not consulted.
bool IsSymbolFont(const QFont& font);
// The pixel size s; a font sized in points counts 20 units per point.
int FontPixelSize(const QFont& font);
// 7 s / 12: the pixel size of a variable's subscript.
int SubscriptPixelSize(const QFont& font);
// "PreferDefault | PreferQuality" and the like, for diagnostics.
QString StyleStrategyText(int flags);

// Fixed vertical metrics from the pixel size alone; the toolkit's metrics are never used.
// Symbol: ascent s, depth 53 s / 240, line (293 s + 120) / 240; others: 9 s / 10, 29 s / 120,
// (274 s + 120) / 240.
int FontAscent(const QFont& font);
int FontDepth(const QFont& font);
int FontLineHeight(const QFont& font);
// 3 FontLineHeight / 5: where quotients and matrices place their rules and gaps.
int FontMidHeight(const QFont& font);
// FontLineHeight / 25.
int FontRuleWidth(const QFont& font);
// The painter's pen colour, width FontRuleWidth, miter join, flat cap.
QPen RulePen(QPainter* painter, const QFont& font);
// Width s / 24, flat cap, miter join.
QPen FontPen(const QFont& font, const QColor& colour);

// Extra space before the first letter of a product of variables; code is a letter or a symbol code.
int ItalicLeadingSpace(int space, int code);
// Extra space after a letter.
int ItalicTrailingSpace(int space, int code);

// The one-character strings the typesetting metrics are measured from.
namespace ReferenceText {
inline constexpr const char Space[] = " ";
inline constexpr const char Q[] = "Q";
inline constexpr const char X[] = "x";
inline constexpr const char M[] = "m";
inline constexpr const char H[] = "h";
} // namespace ReferenceText

// Start-up check that "Times New Roman" and "Symbol" resolve to faces with the glyphs the typesetter
// draws (for "Symbol", a face in the classic Symbol encoding). Returns an empty text when both do,
// otherwise the warning, which it has also written to the log (level 2). Needs the application object.
QString CheckMathFonts();
// The check of one family: the letters, digits and signs of the text font, or (symbolEncoding) the
// glyph table in the classic Symbol encoding. Empty when the resolved face has them all.
QString CheckMathFont(const QString& family, bool symbolEncoding);
