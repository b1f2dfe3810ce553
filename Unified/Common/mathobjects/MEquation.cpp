// MEquation: the printable equation left = right: text forms, hash, printing and isolating a power.
#include "MEquation.h"

#include "MathFonts.h"
#include "StringHelpers.h"
#include "MSimplifyOptions.h"
#include "TextDrawing.h"

#include <QtGui/QFont>

namespace {

// 32-bit wrapping factor x min + max, so the hash does not depend on the order of the sides.
int32_t SymmetricHash(int32_t h1, int32_t h2, uint32_t factor)
{
    const int32_t low = h1 < h2 ? h1 : h2;
    const int32_t high = h1 < h2 ? h2 : h1;
    // The unsigned casts make overflow wrap, where signed overflow would be undefined. With hashes
    // 5 and 2 and factor 97, either order gives 97 * 2 + 5 = 199.
    return static_cast<int32_t>(factor * static_cast<uint32_t>(low) + static_cast<uint32_t>(high));
}

} // namespace

MEquation::MEquation() = default;

MEquation::MEquation(const MExpression& left, const MExpression& right)
    : MBinaryRelation(left, right)
{
}

MEquation::MEquation(const MEquation& other) = default;

MEquation::MEquation(const CString& input)
{
    const CString text = input;
    const int at = SoleTopLevelEquals(text);
    // A negative index leaves both sides at their default, which gives 0 = 0. For "x=2" the index
    // is 1, so Left(1) is "x" and Mid(2) is "2", and the sign itself lands in neither side.
    if (at >= 0) {
        m_left = MExpression(text.Left(at));
        m_right = MExpression(text.Mid(at + 1));
    }
    ApplyToBothSides(MSimplifyMode::Flatten);
}

MEquation& MEquation::operator=(const MEquation& other) = default;

MEquation::~MEquation() = default;

MPrintExtent MEquation::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintInFont(painter, pen, *DefaultMathFont(), measureOnly);
}

int32_t MEquation::Hash() const
{
    return SymmetricHash(m_left.HashCode(), m_right.HashCode(), 97u);
}

bool MEquation::IsEqual(const MEquation& other) const
{
    // Stricter than Hash: x = 2 and 2 = x share a hash code but are not equal here, so a matching
    // hash alone does not prove equality.
    return m_left.IsEqual(other.m_left) && m_right.IsEqual(other.m_right);
}

CString MEquation::GetText() const
{
    return m_left.ToText() + " = " + m_right.ToText();
}

CString MEquation::ToText() const
{
    return "[" + m_left.ToReadableText(false) + " = " + m_right.ToReadableText(false) + "]";
}

MPrintExtent MEquation::PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly)
{
    return PrintRelation(painter, pen, font, SymbolGlyph(13), measureOnly);
}

MPrintExtent MEquation::PrintRelation(QPainter* painter, MPenPosition* pen, const QFont& font,
                                      const QString& glyph, int measureOnly)
{
    // The three parts share one pen and are appended left to right, so drawing and measuring must
    // keep this order. Only the relation glyph uses the symbol font; both sides keep the caller's
    // font.
    MPrintExtent extent = m_left.PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly));
    extent.Append(DrawText(painter, SymbolFont(font, false), " " + glyph + " ", pen, measureOnly));
    extent.Append(m_right.PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly)));
    return extent;
}
