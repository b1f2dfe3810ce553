// MElementStyle: construction, the record, pens and brushes, and the text forms.
#include "MElementStyle.h"

#include "NumberHelpers.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtCore/QVector>

#include <cmath>

// Holds a colour, a width and a packed style word, and turns them into Qt pens and brushes on
// request. These fields are what gets archived, compared and described. The kept pen and brush are
// only brought up to date by MakePen and MakeBrush, so the setters leave them alone and a changed
// style shows after the next such call. The pattern, cap and join are cut out of the one word by
// masks, for drawing and for text alike.
IMPLEMENT_SERIAL(MElementStyle, CObject, 1)

namespace {

constexpr int32_t StyleSchema = 2;
constexpr int32_t DefaultWidth = 10;
// Under the masks below, this has pattern 0 and cap 0, with only the join bits set.
constexpr int32_t DefaultStyleWord = 0x2000;
// The style word holds the pattern in bits 0 to 3, the cap in bits 8 to 11 and the join in bits 12
// to 15.
constexpr int32_t PatternMask = 0xF;
constexpr int32_t CapMask = 0xF00;
constexpr int32_t JoinMask = 0xF000;

struct NamedColour
{
    const char* name;
    // Red sits in the low byte: 0x2AB5FD is red 253, green 181, blue 42.
    int32_t bgr;
};

// Tried in this order; the first match names the colour.
const NamedColour NamedColours[] = {
    {"Red", 0x0000FF},     {"DarkRed", 0x0505F0}, {"VeryDarkRed", 0x0F0FC8}, {"Blue", 0xFF0000},
    {"DarkBlue", 0xAA0000}, {"Green", 0x00FF00},  {"DarkGreen", 0x00AA00},   {"White", 0xFFFFFF},
    {"Orange", 0x2AB5FD},  {"Gray", 0x969696},    {"DarkGray", 0x323232},    {"Yellow", 0x03F2FD},
    {"Black", 0x000000},
};

int32_t ClampAlpha(int32_t alpha)
{
    return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

// The toolkit refuses pen widths outside 0 .. 32767 (keeping the pen's old one).
constexpr double MaxPenWidth = 32767.0;

// Truncated toward zero into the widths a pen takes; NaN gives 0.
int32_t TruncatedWidth(double w)
{
    // The negated test also catches NaN, whose conversion to an integer is undefined.
    if (!(w > 0))
        return 0;
    // Tested before the cast, so a huge width cannot overflow the integer.
    if (w >= MaxPenWidth)
        return int32_t(MaxPenWidth);
    return static_cast<int32_t>(w);
}

const char* PatternWord(int32_t word)
{
    switch (word & PatternMask) {
    case PatternSolid:
        return "Solid";
    case PatternDash:
        return "Dash";
    case PatternDot:
        return "Dot";
    case PatternDashDot:
        return "DashDot";
    case PatternDashDotDot:
        return "DashDotDot";
    case PatternBigDash:
        return "BigDash";
    // Style words are loaded and set without a check, so unknown bits need a word too.
    default:
        return "Style?";
    }
}

const char* CapWord(int32_t word)
{
    switch (word & CapMask) {
    case CapRound:
        return "Round";
    case CapSquare:
        return "Square";
    case CapFlat:
        return "Flat";
    default:
        return "Endcap?";
    }
}

const char* JoinWord(int32_t word)
{
    switch (word & JoinMask) {
    case JoinRound:
        return "Round";
    case JoinBevel:
        return "Bevel";
    case JoinMiter:
        return "Miter";
    default:
        return "Join?";
    }
}

} // namespace

int32_t ColourToBgr(const QColor& colour)
{
    // The alpha does not fit this form and is dropped; whoever needs it must carry it separately,
    // as Serialize does.
    return int32_t(colour.red()) | (int32_t(colour.green()) << 8) | (int32_t(colour.blue()) << 16);
}

QColor BgrToColour(int32_t colour, int32_t alpha)
{
    // Bits above the low 24 of the colour are ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, ClampAlpha(alpha));
}

// ---------------------------------------------------------------- construction

MElementStyle::MElementStyle()
    : m_colour(0, 0, 0, 255)
    , m_width(DefaultWidth)
    , m_styleWord(DefaultStyleWord)
    , m_pen(m_colour)
    , m_brush(m_colour, Qt::SolidPattern)
{
}

// The pen and brush stay at the black defaults until MakePen and MakeBrush run.
MElementStyle::MElementStyle(int32_t colour, int32_t width, int32_t pattern)
    : MElementStyle()
{
    SetColour(colour, 255);
    m_width = width;
    SetPattern(pattern);
}

MElementStyle::MElementStyle(const MElementStyle& other)
    : CObject()
    , m_colour(other.m_colour)
    , m_width(other.m_width)
    , m_styleWord(other.m_styleWord)
    , m_pen(other.m_pen)
    , m_brush(other.m_brush)
{
}

MElementStyle& MElementStyle::operator=(const MElementStyle& other)
{
    // Without this test, self-assignment would reset the style before copying from it.
    if (this == &other)
        return *this;
    Reset();
    m_colour = other.m_colour;
    m_width = other.m_width;
    m_styleWord = other.m_styleWord;
    m_pen = other.m_pen;
    m_brush = other.m_brush;
    return *this;
}

void MElementStyle::Reset()
{
    m_colour = QColor(0, 0, 0, 255);
    m_width = DefaultWidth;
    m_styleWord = DefaultStyleWord;
    m_pen = QPen(m_colour);
    m_brush = QBrush(m_colour, Qt::SolidPattern);
}

// ---------------------------------------------------------------- the record

void MElementStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(StyleSchema);
        ar.WriteInt32(GetColour());
        ar.WriteInt32(m_width);
        ar.WriteInt32(m_styleWord);
        // Stored last because version 1 records end at the style word; the loader takes those as
        // opaque.
        ar.WriteInt32(m_colour.alpha());
        return;
    }
    const int32_t schema = ReadCheckedInt32(ar);
    if (schema > StyleSchema)
        ThrowFutureVersionException();
    // All fields are read into locals and the alpha is checked before any member changes, so a
    // failed load leaves the style as it was.
    const int32_t colour = ReadCheckedInt32(ar);
    const int32_t width = ReadCheckedInt32(ar);
    const int32_t word = ReadCheckedInt32(ar);
    int32_t alpha = 255;
    if (schema >= 2) {
        alpha = ReadCheckedInt32(ar);
        // A writer never stores an alpha outside 0..255.
        if (alpha < 0 || alpha > 255)
            MArchiveCorruptData().raise();
    }
    SetColour(colour, alpha);
    m_width = width;
    // Assigned directly, because SetPattern would replace the stored cap and join for a word that
    // equals a plain pattern.
    m_styleWord = word;
}

// ---------------------------------------------------------------- fields

void MElementStyle::SetPattern(int32_t pattern)
{
    switch (pattern) {
    case PatternSolid:
    case PatternDash:
    case PatternDot:
    case PatternDashDot:
    case PatternDashDotDot:
    case PatternBigDash:
        // A plain pattern replaces the whole word, so an earlier cap or join is lost.
        m_styleWord = pattern | CapFlat | JoinMiter;
        break;
    case -1:
        m_styleWord = DefaultStyleWord;
        break;
    default:
        // Any other value is taken as a complete style word, with its own cap and join bits and no
        // masking.
        m_styleWord = pattern;
        break;
    }
}

void MElementStyle::SetColour(int32_t colour, int32_t alpha)
{
    m_colour = BgrToColour(colour, alpha);
}

void MElementStyle::ScaleWidth(double factor)
{
    // The rounded result is stored, so repeated scaling drifts: 10 scaled by 0.33 gives 3, and 3
    // scaled by 3 gives 9.
    m_width = RoundToInt(double(m_width) * factor);
}

int32_t MElementStyle::GetColour() const
{
    return ColourToBgr(m_colour);
}

bool MElementStyle::IsEqual(const MElementStyle& other) const
{
    // The pen and brush are left out, since they may lag behind the fields and two equal styles
    // could then differ.
    return m_colour == other.m_colour && m_width == other.m_width && m_styleWord == other.m_styleWord;
}

// ---------------------------------------------------------------- pens and brushes

QPen MElementStyle::MakePen()
{
    // The preference scales only the pen, not the stored width: 10 at a thickness of 0.75 gives
    // 7.5, cut to 7. A result below 1 becomes 0, which Qt draws as a cosmetic line one pixel wide.
    m_pen.setWidth(TruncatedWidth(double(m_width) * MPreferences::Current()->m_lineThickness));
    m_pen.setColor(m_colour);
    switch (m_styleWord & PatternMask) {
    case PatternSolid:
        m_pen.setStyle(Qt::SolidLine);
        break;
    case PatternDash:
        m_pen.setStyle(Qt::DashLine);
        break;
    case PatternDot:
        m_pen.setStyle(Qt::DotLine);
        break;
    case PatternDashDot:
        m_pen.setStyle(Qt::DashDotLine);
        break;
    case PatternDashDotDot:
        m_pen.setStyle(Qt::DashDotDotLine);
        break;
    case PatternBigDash:
        m_pen.setStyle(Qt::CustomDashLine);
        // Qt counts dash lengths in pen widths, so at width 10 this is a dash of 50 and a gap of
        // 40.
        m_pen.setDashPattern(QVector<qreal>{5, 4});
        break;
    // Bits without a case leave the kept pen's line style as it stood; the cap and join below work
    // the same way.
    default:
        break;
    }
    switch (m_styleWord & CapMask) {
    case CapRound:
        m_pen.setCapStyle(Qt::RoundCap);
        break;
    case CapSquare:
        m_pen.setCapStyle(Qt::SquareCap);
        break;
    case CapFlat:
        m_pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        break;
    }
    switch (m_styleWord & JoinMask) {
    case JoinRound:
        m_pen.setJoinStyle(Qt::RoundJoin);
        break;
    case JoinBevel:
        m_pen.setJoinStyle(Qt::BevelJoin);
        break;
    case JoinMiter:
        m_pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        break;
    }
    return m_pen;
}

QBrush MElementStyle::MakeBrush()
{
    // Only the colour is refreshed; the fill pattern stays as it was.
    m_brush.setColor(m_colour);
    return m_brush;
}

// ---------------------------------------------------------------- text forms

CString MElementStyle::ColourName() const
{
    // Only opaque colours get a name, so that transparency is not hidden: red at half strength
    // reads RGBA(255, 0, 0, 128).
    if (m_colour.alpha() == 255) {
        const int32_t bgr = GetColour();
        for (const NamedColour& named : NamedColours) {
            if (named.bgr == bgr)
                return CString(named.name);
        }
    }
    CString text;
    text.Format("RGBA(%i, %i, %i, %i)", m_colour.red(), m_colour.green(), m_colour.blue(), m_colour.alpha());
    return text;
}

CString MElementStyle::PatternText() const
{
    CString text;
    // The join comes before the cap in the text: SetPattern(PatternDash) reads Dash-Miter-Flat.
    text.Format("%s-%s-%s", PatternWord(m_styleWord), JoinWord(m_styleWord), CapWord(m_styleWord));
    return text;
}

CString MElementStyle::Describe() const
{
    CString text;
    // The temporary strings live until the call ends, so their buffers stay valid while
    // formatting. A red dashed style of width 20 reads 20 x Red x Dash-Miter-Flat.
    text.Format("%i x %s x %s", int(m_width), ColourName().GetString(), PatternText().GetString());
    return text;
}
