// MFancyText: a printable run of text in a font of its own (family, size, style flags, colour).
#include "MFancyText.h"

#include "MathFonts.h"
#include "NumberHelpers.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_SERIAL(MFancyText, CObject, 1)

namespace {

const int32_t FancyTextVersion = 1;
const char* const DefaultFamily = "Times New Roman";
const int32_t DefaultSize = 12;
// 0x002AB5FC: red 0xFC, green 0xB5, blue 0x2A, an orange.
const int32_t UnparsedColour = 2799100;
// Page units per point.
const int64_t UnitsPerPoint = 20;
// A stored size is kept as it is; the font made from it stays within what the toolkit lays out
// (1000 points is taller than any page).
const int64_t LargestFontPoints = 1000;
// Descenders and brackets: a run holding one keeps its depth.
const char* const DescendingCharacters = "gjpqy()";

QColor ColourOf(int32_t colour)
{
    const uint32_t c = uint32_t(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

// ---------------------------------------------------------------- construction

MFancyText::MFancyText()
    : m_style(FancyBold | FancyItalic)
    , m_size(DefaultSize)
    , m_family(DefaultFamily)
    , m_colour(0)
{
}

MFancyText::MFancyText(const CString& text, int32_t style, int32_t size, const CString& family, int32_t colour)
    : m_text(text)
    , m_style(style)
    , m_size(size)
    , m_family(family)
    , m_colour(colour)
{
}

MFancyText::MFancyText(const CString& text, const QFont& font)
    : m_text(text)
    , m_style(0)
    , m_size(std::abs(FontPixelSize(font) / 20))
    , m_family(font.family())
    , m_colour(0)
{
    if (font.style() != QFont::StyleNormal)
        m_style |= FancyItalic;
    if (font.underline())
        m_style |= FancyUnderline;
    if (font.weight() > 57)
        m_style |= FancyBold;
}

MFancyText::MFancyText(const MFancyText& other)
    : CObject()
    , MPrintable()
    , m_text(other.m_text)
    , m_style(other.m_style)
    , m_size(other.m_size)
    , m_family(other.m_family)
    , m_colour(other.m_colour)
{
}

MFancyText& MFancyText::operator=(const MFancyText& other)
{
    m_text = other.m_text;
    m_style = other.m_style;
    m_size = other.m_size;
    m_family = other.m_family;
    m_colour = other.m_colour;
    return *this;
}

MFancyText::~MFancyText() = default;

MFancyText MFancyText::CreateUnparsedMarker(const CString& text)
{
    return MFancyText(text, FancyUnderline, DefaultSize, DefaultFamily, UnparsedColour);
}

// ---------------------------------------------------------------- archive

void MFancyText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(FancyTextVersion);
        ar.WriteString(m_text);
        ar.WriteInt32(m_style);
        ar.WriteInt32(m_size);
        ar.WriteString(m_family);
        ar.WriteInt32(m_colour);
        return;
    }
    if (ReadCheckedInt32(ar) > FancyTextVersion)
        ThrowFutureVersionException();
    // Read everything first, so that a record cut short leaves the run as it was.
    CString text = ReadCheckedString(ar);
    const int32_t style = ReadCheckedInt32(ar);
    const int32_t size = ReadCheckedInt32(ar);
    CString family = ReadCheckedString(ar);
    const int32_t colour = ReadCheckedInt32(ar);
    m_text = std::move(text);
    m_style = style;
    m_size = size;
    m_family = std::move(family);
    m_colour = colour;
}

// ---------------------------------------------------------------- queries

bool MFancyText::IsEqual(const MFancyText& other) const
{
    return m_text == other.m_text && m_style == other.m_style && m_size == other.m_size
        && m_family == other.m_family && m_colour == other.m_colour;
}

bool MFancyText::IsUnparsedMarker() const
{
    return m_style == FancyUnderline && m_size == DefaultSize && m_colour == UnparsedColour
        && m_family.CompareNoCase(DefaultFamily) == 0;
}

QFont MFancyText::MakeFont() const
{
    QFont font(m_family.ToQString());
    // A size of 0 or less has no pixel size; the toolkit would ignore it with a warning.
    const int64_t points = std::min<int64_t>(m_size, LargestFontPoints);
    if (points > 0)
        font.setPixelSize(int(points * UnitsPerPoint));
    if (m_style & FancyItalic)
        font.setStyle(QFont::StyleItalic);
    if (m_style & FancyBold)
        font.setWeight(75);
    if (m_style & FancyUnderline)
        font.setUnderline(true);
    return font;
}

// ---------------------------------------------------------------- printing

MPrintExtent MFancyText::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    const QFont font = MakeFont();
    const bool drawing = painter && pen && !measureOnly;
    const MPenPosition start = pen ? *pen : MPenPosition();
    if (painter) {
        painter->save();
        painter->setPen(QPen(ColourOf(m_colour)));
    }
    MPrintExtent extent = DrawText(painter, font, m_text.ToQString(), pen, measureOnly);

    // Trim the toolkit's line height to the ink: a seventh off the top, and the depth too unless
    // something descends (an italic Q's tail counts as descending).
    const int32_t depth = extent.Depth();
    const int32_t cut = extent.Height() / 7;
    if (m_text.FindOneOf(DescendingCharacters) >= 0) {
        extent.SetHeight(extent.Height() - cut);
    } else if (!((m_style & FancyItalic) && m_text.FindChar('Q') >= 0)) {
        extent.SetHeight(extent.Height() - cut - depth);
        extent.SetDepth(0);
    }

    if (drawing && (m_style & FancyOverline)) {
        const int width = std::max(MulDivRounded(20, std::abs(FontPixelSize(font)), 240), 0);
        QPen line(ColourOf(m_colour));
        line.setWidth(width);
        painter->setPen(line);
        const double raise = double(int64_t(extent.Ascent()) * 23 / 20);
        painter->drawLine(QPointF(start.x, start.y + raise), QPointF(pen->x, pen->y + raise));
    }
    if (painter)
        painter->restore();
    return extent;
}
