// MathFonts: fonts of the typesetter, their fixed metrics and pens, and the start-up font check.
#include "MathFonts.h"

#include "ClampToInt32.h"
#include "MFontCache.h"
#include "TextDrawing.h"

#include "DefaultMathFontSlot.h"
#include "MLogFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QtEndian>
#include <QtGui/QFontInfo>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Pixel sizes below 1 are refused by the toolkit; keep the font usable instead.
QFont WithPixelSize(const QFont& font, int64_t size)
{
    QFont copy(font);
    copy.setPixelSize(static_cast<int>(std::clamp<int64_t>(size, 1, INT32_MAX)));
    return copy;
}

QFont NewSymbolFont(int pixelSize)
{
    QFont font(QStringLiteral("Symbol"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

int64_t PixelSize64(const QFont& font)
{
    // Widened to 64 bits so that callers can multiply by factors such as 293 before dividing
    // without overflowing int.
    return FontPixelSize(font);
}

// True when the face addresses its glyphs by the classic Symbol encoding: either through a Microsoft
// symbol cmap (platform 3, encoding 0), or (as the URW stand-in does) with a Unicode cmap that places the
// symbols at the Latin-1 positions and has no real Greek or relation characters. A Unicode face drawing
// the same codes would show Latin letters where the typesetter expects Greek and signs.
bool UsesSymbolEncoding(const QRawFont& raw)
{
    // A face without this table yields an empty array and is judged by the character test at the
    // end.
    const QByteArray cmap = raw.fontTable("cmap");
    if (cmap.size() >= 4) {
        const auto* bytes = reinterpret_cast<const uchar*>(cmap.constData());
        const int tables = qFromBigEndian<quint16>(bytes + 2);
        for (int i = 0; i < tables; ++i) {
            // The table starts with a 4-byte header holding the count at offset 2, followed by
            // 8-byte records that each begin with platform and encoding.
            const int at = 4 + 8 * i;
            // The count comes from the font itself, so a truncated table must end the loop before
            // a read past the data.
            if (at + 4 > cmap.size())
                break;
            if (qFromBigEndian<quint16>(bytes + at) == 3 && qFromBigEndian<quint16>(bytes + at + 2) == 0)
                return true;
        }
    }
    // These are the Greek small pi and the less-or-equal sign; a face that has either one counts
    // as Unicode.
    return !raw.supportsCharacter(QChar(0x03C0)) && !raw.supportsCharacter(QChar(0x2264));
}

// The characters of text that the resolved face of font cannot draw, as hexadecimal codes.
QStringList MissingCharacters(const QRawFont& raw, const QString& text)
{
    QStringList missing;
    for (QChar c : text) {
        if (!raw.supportsCharacter(c))
            missing << QStringLiteral("0x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return missing;
}

QString CheckFontFaces(const QString& family, const QString& needed, bool symbolEncoding)
{
    QFont font(family);
    font.setPixelSize(240);
    // The toolkit may substitute another family for one that is not installed, so the warning
    // names the face really used.
    const QString resolved = QFontInfo(font).family();
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return QStringLiteral("Font \"%1\" resolves to no usable face.").arg(family);
    QStringList problems;
    if (symbolEncoding && !UsesSymbolEncoding(raw))
        problems << QStringLiteral("it is not in the Symbol encoding");
    const QStringList missing = MissingCharacters(raw, needed);
    if (!missing.isEmpty())
        problems << QStringLiteral("it lacks the characters %1").arg(missing.join(QLatin1Char(' ')));
    if (problems.isEmpty())
        return QString();
    // The three-argument arg replaces all the places in one pass, so a percent sequence inside a
    // family name is not substituted again.
    return QStringLiteral("Font \"%1\" resolves to \"%2\", but %3; formulas will not print correctly.")
        .arg(family, resolved, problems.join(QStringLiteral(" and ")));
}

} // namespace

QFont* DefaultMathFont()
{
    // The slot is the application globals' member once they exist; they own and delete the font.
    QFont*& font = DefaultMathFontSlot();
    // font is a reference to the slot, so the assignment fills the slot itself and later calls
    // return the same object until it is released.
    if (!font) {
        font = new QFont(QStringLiteral("Times New Roman"));
        font->setPixelSize(240);
        font->setStyleStrategy(QFont::PreferQuality);
    }
    return font;
}

void ReleaseDefaultMathFont()
{
    MFontCache::DropAll();
    QFont*& font = DefaultMathFontSlot();
    delete font;
    // An empty slot makes the next DefaultMathFont build a new font. Pointers obtained before the
    // release must not be used any more.
    font = nullptr;
}

namespace {

QFont MakeItalic(const QFont& font)
{
    QFont copy(font);
    copy.setItalic(true);
    return copy;
}

QFont MakeUpright(const QFont& font)
{
    QFont copy(font);
    copy.setItalic(false);
    return copy;
}

QFont MakeSymbol(const QFont& font, bool italic)
{
    QFont copy(font);
    copy.setFamily(QStringLiteral("Symbol"));
    copy.setItalic(italic);
    return copy;
}

QFont MakeSymbolUpright(const QFont& font)
{
    return MakeSymbol(font, false);
}

QFont MakeSymbolItalic(const QFont& font)
{
    return MakeSymbol(font, true);
}

QFont MakeScript(const QFont& font)
{
    // Multiplying before dividing keeps the precision: 240 gives 160, and 100 gives 66.
    return WithPixelSize(font, 8 * PixelSize64(font) / 12);
}

QFont MakeThreeFifths(const QFont& font)
{
    return WithPixelSize(font, 12 * PixelSize64(font) / 20);
}

QFont MakeHalfSymbol(const QFont& font)
{
    // 240 gives 120. A size of 1 halves to 0, which WithPixelSize raises back to 1.
    return WithPixelSize(MakeSymbol(font, false), PixelSize64(font) / 2);
}

QFont Derive(const QFont& font, MFontCache::Derivation kind, QFont (*make)(const QFont&))
{
    MFontCache* cache = MFontCache::ForThisThread();
    // kind and make must always be paired the same way, because the cache runs make only on the
    // first request and then answers by base font and kind. Without a cache for this thread, make
    // runs each time.
    return cache ? cache->Derived(font, kind, make) : make(font);
}

} // namespace

QFont ItalicFont(const QFont& font)
{
    return Derive(font, MFontCache::Derivation::Italic, MakeItalic);
}

QFont UprightFont(const QFont& font)
{
    return Derive(font, MFontCache::Derivation::Upright, MakeUpright);
}

QFont SymbolFont(const QFont& font, bool italic)
{
    // The slant needs two kinds and two makers, since a maker receives nothing but the base font.
    return italic ? Derive(font, MFontCache::Derivation::SymbolItalic, MakeSymbolItalic)
                  : Derive(font, MFontCache::Derivation::SymbolUpright, MakeSymbolUpright);
}

QFont ScriptFont(const QFont& font)
{
    return Derive(font, MFontCache::Derivation::Script, MakeScript);
}

QFont SmallSymbolFont()
{
    return NewSymbolFont(140);
}

QFont CopyFont(const QFont& font)
{
    return font;
}

QFont ThreeFifthsFont(const QFont& font)
{
    return Derive(font, MFontCache::Derivation::ThreeFifths, MakeThreeFifths);
}

QFont HalfSymbolFont(const QFont& font)
{
    return Derive(font, MFontCache::Derivation::HalfSymbol, MakeHalfSymbol);
}

bool IsSymbolFont(const QFont& font)
{
    // Tests the requested family, not the face it resolves to. The prefix match also accepts
    // longer names such as "Symbol MT".
    return font.family().startsWith(QLatin1String("Symbol"), Qt::CaseSensitive);
}

int FontPixelSize(const QFont& font)
{
    // pixelSize is -1 for a font set in points. Such a size is converted at 20 units to the point,
    // so 12 points give 240.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const double points = font.pointSizeF();
    // Written as a negation so that NaN also ends here.
    if (!(points > 0.0))
        return 0;
    return static_cast<int>(std::min(std::round(points * 20.0), 2147483647.0));
}

int SubscriptPixelSize(const QFont& font)
{
    // 240 gives 140, a little smaller than the 160 of ScriptFont.
    return ClampToInt32(7 * PixelSize64(font) / 12);
}

QString StyleStrategyText(int flags)
{
    static const struct {
        int flag;
        const char* name;
    } names[] = {
        {0x1, "PreferDefault"},     {0x2, "PreferBitmap"},      {0x4, "PreferDevice"},
        {0x8, "PreferOutline"},     {0x10, "ForceOutline"},     {0x100, "NoAntialias"},
        {0x80, "PreferAntialias"},  {0x200, "OpenGLCompatible"}, {0x8000, "NoFontMerging"},
        {0x20, "PreferMatch"},      {0x40, "PreferQuality"},    {0x400, "ForceIntegerMetrics"},
    };
    QString text;
    for (const auto& entry : names) {
        // Names come out in table order, not by bit value, and unknown bits are skipped. For
        // 0x8040 the result is "NoFontMerging| PreferQuality", after the leading bar and space are
        // cut off.
        if (flags & entry.flag)
            text += QStringLiteral("| ") + QLatin1String(entry.name);
    }
    return text.isEmpty() ? text : text.mid(2);
}

int FontAscent(const QFont& font)
{
    const int64_t s = PixelSize64(font);
    // Fixed proportions instead of the metrics of the installed face: at size 240, a Symbol font
    // gives 240 and any other 216.
    return ClampToInt32(IsSymbolFont(font) ? s : 9 * s / 10);
}

int FontDepth(const QFont& font)
{
    const int64_t s = PixelSize64(font);
    // At size 240 this is 53 for Symbol and 58 otherwise.
    return ClampToInt32(IsSymbolFont(font) ? 53 * s / 240 : 29 * s / 120);
}

int FontLineHeight(const QFont& font)
{
    const int64_t s = PixelSize64(font);
    // 293 and 274 are the ascent plus depth at size 240. Adding 120 rounds to nearest, whereas
    // FontAscent and FontDepth truncate, so their sum can fall short: a text font of size 160 has
    // 144 + 38 = 182 but a line height of 183.
    return ClampToInt32(IsSymbolFont(font) ? (293 * s + 120) / 240 : (274 * s + 120) / 240);
}

int FontMidHeight(const QFont& font)
{
    // Three fifths of the line height: a text font of size 240 gives 3 * 274 / 5 = 164.
    return ClampToInt32(3 * int64_t(FontLineHeight(font)) / 5);
}

int FontRuleWidth(const QFont& font)
{
    // Size 240 gives 10 for text. Line heights below 25 give 0, which the toolkit draws as a
    // one-pixel line at any scale.
    return FontLineHeight(font) / 25;
}

QPen RulePen(QPainter* painter, const QFont& font)
{
    // Rules take the colour the painter is drawing with, so they match the text around them.
    const QColor colour = painter ? painter->pen().color() : QColor(Qt::black);
    return QPen(colour, FontRuleWidth(font), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPen FontPen(const QFont& font, const QColor& colour)
{
    return QPen(colour, FontPixelSize(font) / 24, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

int ItalicLeadingSpace(int space, int code)
{
    // Widened so that 4 * s cannot overflow. With a space of 60, 'f' gets 48 in front, and a code
    // not listed gets 0.
    const int64_t s = space;
    switch (code) {
    case 3: // infinity
        return ClampToInt32(s / 3);
    case 'M':
    case 'N':
    case 'g':
    case 'x':
        return ClampToInt32(s / 5);
    case 'f':
        return ClampToInt32(4 * s / 5);
    case 'j':
        return ClampToInt32(3 * s / 5);
    case 'p':
        return ClampToInt32(s / 2);
    case 'y':
        return ClampToInt32(2 * s / 5);
    default:
        return 0;
    }
}

int ItalicTrailingSpace(int space, int code)
{
    // The trailing fractions differ from the leading ones: with a space of 60, 'f' gets 54 behind
    // it and theta 33.
    const int64_t s = space;
    switch (code) {
    case 1: // pi
        return ClampToInt32(s / 4);
    case 2: // theta
        return ClampToInt32(11 * s / 20);
    case 'F': case 'H': case 'I': case 'J': case 'K': case 'S': case 'U':
    case 'V': case 'W': case 'X': case 'Y': case 'Z': case 'd':
        return ClampToInt32(s / 3);
    case 'M':
    case 'N':
        return ClampToInt32(2 * s / 5);
    case 'T':
        return ClampToInt32(s / 2);
    case 'f':
        return ClampToInt32(9 * s / 10);
    case 'j':
    case 'l':
        return ClampToInt32(s / 5);
    default:
        return 0;
    }
}

QString CheckMathFont(const QString& family, bool symbolEncoding)
{
    if (symbolEncoding) {
        // Every character of the glyph table except the en dash, which is drawn in the text font.
        QString glyphs;
        for (int code = 2; code <= 81; ++code) {
            const QString glyph = SymbolGlyph(code);
            // Codes that yield "?" are left out, and a glyph shared by several codes is added
            // once, so a warning does not list it twice.
            if (glyph != QLatin1String("?") && !glyphs.contains(glyph))
                glyphs += glyph;
        }
        return CheckFontFaces(family, glyphs, true);
    }
    QString letters = QStringLiteral("0123456789()[]{}+-=.,:;!|/ ");
    for (char c = 'a'; c <= 'z'; ++c)
        letters += QLatin1Char(c);
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += QLatin1Char(c);
    // Code 1, which the Symbol check skips, is tested here with the letters.
    letters += SymbolGlyph(1);
    return CheckFontFaces(family, letters, false);
}

QString CheckMathFonts()
{
    QStringList warnings;
    for (const QString& warning : {CheckMathFont(QStringLiteral("Times New Roman"), false),
                                   CheckMathFont(QStringLiteral("Symbol"), true)}) {
        if (!warning.isEmpty())
            warnings << warning;
    }
    const QString text = warnings.join(QLatin1Char('\n'));
    // The text is passed as an argument to "%s", not as the format, so a percent sign in a font
    // name is logged literally. Nothing is logged when both fonts pass.
    if (!text.isEmpty())
        MLogFile::Current()->log(2, "%s", text.toUtf8().constData());
    return text;
}
