// MOrderedPair: the printable (x, y) of two expressions.
#include "MOrderedPair.h"

#include "MMathObject.h"
#include "MPoint.h"

#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QFont>

// Holds two expressions by value and treats them as one ordered unit for comparing, hashing,
// printing and archiving. Printing takes two passes: both coordinates and the comma are measured
// on a scratch pen, then the parentheses are sized from that extent and the parts are drawn.
// GetText and ToText differ in the expression text they use as well as in the outer brackets.
IMPLEMENT_SERIAL(MOrderedPair, CObject, 1)

namespace {

const int32_t OrderedPairVersion = 1;

} // namespace

MOrderedPair::MOrderedPair() = default;

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y)
    : m_x(x)
    , m_y(y)
{
}

MOrderedPair::MOrderedPair(const MOrderedPair& other)
    : CObject()
    , MPrintable()
    , m_x(other.m_x)
    , m_y(other.m_y)
{
}

MOrderedPair::MOrderedPair(const MPoint& point)
    : m_x(MNumber(point.x))
    , m_y(MNumber(point.y))
{
}

// Members go in reverse order: y, then x.
MOrderedPair::~MOrderedPair() = default;

MOrderedPair& MOrderedPair::operator=(const MOrderedPair& other)
{
    if (this != &other) {
        m_x = other.m_x;
        m_y = other.m_y;
    }
    return *this;
}

bool MOrderedPair::IsEqual(const MOrderedPair& other) const
{
    return m_x.IsEqual(other.m_x) && m_y.IsEqual(other.m_y);
}

int32_t MOrderedPair::Hash() const
{
    const uint32_t hx = uint32_t(m_x.HashCode());
    const uint32_t hy = uint32_t(m_y.HashCode());
    // The factor makes order count: hashes 2 and 3 give 5*2 + 3 = 13, swapped they give 5*3 + 2 =
    // 17.
    return int32_t(5u * hx + hy);
}

bool MOrderedPair::GetMaxValue(double& value) const
{
    double a = 0.0;
    double b = 0.0;
    // Both magnitudes must exist before value is written, so a failure leaves it as it was.
    if (!m_x.NumericMagnitude(a) || !m_y.NumericMagnitude(b))
        return false;
    value = a > b ? a : b;
    return true;
}

void MOrderedPair::InvalidateLayout()
{
    m_x.InvalidateLayout();
    m_y.InvalidateLayout();
}

bool MOrderedPair::IsInvalid() const
{
    // One invalid coordinate is enough to make the pair invalid.
    return !(m_x.IsValid() && m_y.IsValid());
}

CString MOrderedPair::GetText() const
{
    return "(" + m_x.ToText() + ", " + m_y.ToText() + ")";
}

CString MOrderedPair::ToText() const
{
    return "[(" + m_x.ToReadableText(false) + ", " + m_y.ToReadableText(false) + ")]";
}

MPrintExtent MOrderedPair::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font,
                                         int measureOnly)
{
    // The scratch pen passes through x, comma and y in turn, leaving the caller's pen in place.
    // The coordinates take the given font, unlike the elements of MOrderedNTuple.
    MPenPosition scratch = *pen;
    MPrintExtent contents = m_x.PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure());
    contents.Append(DrawText(painter, font, QStringLiteral(", "), &scratch, 1));
    contents.Append(m_y.PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure()));

    MPenPosition position = *pen;
    MPrintExtent extent = DrawParenthesis(painter, &position, font, contents, 1, measureOnly);
    if (measureOnly) {
        // Measuring adds the extent already found instead of printing the coordinates a second
        // time; the drawing branch must repeat the same three parts in the same order to match it.
        extent.Append(contents);
    } else {
        extent.Append(m_x.PrintWithFont(painter, &position, &font, MPrintFlags::Draw()));
        extent.Append(DrawText(painter, font, QStringLiteral(", "), &position, 0));
        extent.Append(m_y.PrintWithFont(painter, &position, &font, MPrintFlags::Draw()));
    }
    extent.Append(DrawParenthesis(painter, &position, font, contents, 0, measureOnly));
    // A measuring call leaves the caller's pen unmoved.
    if (!measureOnly)
        *pen = position;
    return extent;
}

MPrintExtent MOrderedPair::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), measureOnly);
}

void MOrderedPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(OrderedPairVersion);
        WriteExpression(ar, m_x);
        WriteExpression(ar, m_y);
        return;
    }
    if (ReadCheckedInt32(ar) > OrderedPairVersion)
        ThrowFutureVersionException();
    // The coordinates carry no tags in the record, so they must be read in the order they were
    // written.
    ReadExpression(ar, m_x);
    ReadExpression(ar, m_y);
}
