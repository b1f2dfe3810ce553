// MApproximation: the printable approximation left ~= right.
#include "MApproximation.h"

#include "CheckedReads.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"

namespace {

// Gives the two sides of an equation another sign in text and print, and a record of its own.
// Input text is turned into equation text, parsed by MEquation, and the resulting sides are moved
// in. Store puts a version number in front of the shared relation record, so Load checks two
// versions, this one first.
constexpr int32_t ApproximationRecordVersion = 1;

// Sorting the two hashes first makes the result independent of the order of the sides: 3 and 5
// give 91 * 3 + 5 = 278 either way round. The unsigned arithmetic wraps where signed arithmetic
// would overflow.
int32_t SymmetricHash91(int32_t h1, int32_t h2)
{
    const int32_t low = h1 < h2 ? h1 : h2;
    const int32_t high = h1 < h2 ? h2 : h1;
    return static_cast<int32_t>(91u * static_cast<uint32_t>(low) + static_cast<uint32_t>(high));
}

} // namespace

MApproximation::MApproximation() = default;

MApproximation::MApproximation(const MExpression& left, const MExpression& right)
    : MEquation(left, right)
{
}

MApproximation::MApproximation(const MApproximation& other) = default;

MApproximation::MApproximation(const CString& input)
{
    CString text = input;
    // Only the tilde is deleted, which leaves an "=" for the equation reader: in "x ~= 2" it is
    // found at 2 and the text becomes "x = 2". For "=~" the tilde is the second character, hence
    // the + 1 below.
    const int forward = text.Find("~=");
    const int reversed = text.Find("=~");
    // An operator at the very start leaves no left side: the approximation stays 0 = 0.
    if (forward > 0)
        text.Delete(forward, 1);
    else if (reversed > 0)
        text.Delete(reversed + 1, 1);
    else
        return;
    MEquation equation(text);
    m_left = std::move(equation.Left());
    m_right = std::move(equation.Right());
}

MApproximation& MApproximation::operator=(const MApproximation& other) = default;

MApproximation::~MApproximation() = default;

MPrintExtent MApproximation::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), measureOnly);
}

int32_t MApproximation::Hash() const
{
    return SymmetricHash91(m_left.HashCode(), m_right.HashCode());
}

CString MApproximation::GetText() const
{
    return m_left.ToText() + " ~= " + m_right.ToText();
}

CString MApproximation::ToText() const
{
    return "[" + m_left.ToReadableText(false) + " ~= " + m_right.ToReadableText(false) + "]";
}

MPrintExtent MApproximation::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font,
                                           int measureOnly)
{
    return PrintRelation(painter, pen, font, SymbolGlyph(49), measureOnly);
}

void MApproximation::Store(CArchive& ar) const
{
    ar.WriteInt32(ApproximationRecordVersion);
    MBinaryRelation::Store(ar);
}

void MApproximation::Load(CArchive& ar)
{
    if (ReadCheckedInt32(ar) > ApproximationRecordVersion)
        ThrowFutureVersionException();
    MBinaryRelation::Load(ar);
}
