// MCompoundInequality: two inequalities joined by "and" or "or", or written as one chain a < x < b.
#include "MCompoundInequality.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

// Joins two inequalities by "and" or "or" and reads, tests, writes, prints and stores the pair.
// The text constructor tries "or", then "and", then the chain form; the first reader that
// recognises its form fills both parts and the join. JoinNone marks a pair without a usable join:
// no value satisfies it and nothing is printed for it. A chain is not a separate state but is
// recognised from the parts by IsChain, which the text and printing methods use to write the
// shared middle once.
IMPLEMENT_SERIAL(MCompoundInequality, CObject, 1)

namespace {

const int32_t CompoundVersion = 1;
const char* const ErrorText = "ERROR 197.7";
// The search words keep their blanks: "x or y" splits, "xory" does not.
const char* const OrWords[] = {" or ", " OR ", " Or ", nullptr};
// The null entry ends the loop in ReadJoinedText. Only the listed spellings split a text; "aNd"
// does not.
const char* const AndWords[] = {" and ", " AND ", " And ", nullptr};

// Codes other than these two give false here and in PointsGreater unless listed there, so a part
// with such a relation cannot belong to a chain.
bool PointsLess(int32_t code)
{
    return code == RelationLess || code == RelationLessOrEqual;
}

bool PointsGreater(int32_t code)
{
    return code == RelationGreater || code == RelationGreaterOrEqual;
}

// Adding as unsigned makes large hashes wrap, where signed overflow would be undefined. The sum is
// the same whichever part comes first.
int32_t WrappingSum(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

int32_t WrappingDifferenceTimesSeven(int32_t a, int32_t b)
{
    return int32_t((uint32_t(a) - uint32_t(b)) * 7u);
}

} // namespace

// ---------------------------------------------------------------- construction

MCompoundInequality::MCompoundInequality()
    : m_first(CString("1 < 1"))
    , m_second(CString("1 > 1"))
    , m_join(JoinAnd)
{
}

// The middle expression is copied into both parts, as the right side of the first and the left
// side of the second, which is where IsChain looks for it. 1 < x < 5 becomes 1 < x and x < 5.
MCompoundInequality::MCompoundInequality(const MExpression& a, int32_t code1, const MExpression& x,
                                         int32_t code2, const MExpression& b)
    : m_first(a, code1, x)
    , m_second(x, code2, b)
    , m_join(JoinAnd)
{
}

// Any join other than the two real ones is reduced to JoinNone, so IsValid is false for it.
MCompoundInequality::MCompoundInequality(const MInequality& first, int32_t join, const MInequality& second)
    : m_first(first)
    , m_second(second)
    , m_join(join == JoinAnd || join == JoinOr ? join : JoinNone)
{
}

MCompoundInequality::MCompoundInequality(const CString& text)
    : MCompoundInequality()
{
    // "or" is tried first, so in a text with both words the split falls at the "or" and the "and"
    // stays inside one part. A reader that returns true stops the search even if it left the join
    // at JoinNone.
    if (!ReadJoinedText(text, OrWords, JoinOr) && !ReadJoinedText(text, AndWords, JoinAnd))
        ReadChainText(text);
}

MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject()
    , MPrintable()
    , m_first(other.m_first)
    , m_second(other.m_second)
    , m_join(other.m_join)
{
}

MCompoundInequality& MCompoundInequality::operator=(const MCompoundInequality& other)
{
    m_first = other.m_first;
    m_second = other.m_second;
    m_join = other.m_join;
    return *this;
}

MCompoundInequality::~MCompoundInequality() = default;

// True when one of the words splits the text (found after its start); the join is then the given one
// when both parts make a valid whole, else 0.
bool MCompoundInequality::ReadJoinedText(const CString& text, const char* const* words, int32_t join)
{
    for (; *words; ++words) {
        const int p = text.Find(*words);
        // Skips a word that is not found (-1) and one at the very start (0), which would leave no
        // first part.
        if (p <= 0)
            continue;
        // In "x < 1 or x > 5" the word is found at 5 and has length 4, so the parts are the first
        // 5 characters and everything from 9 on.
        const int skip = int(CString(*words).GetLength());
        m_first = MInequality(text.Left(p));
        m_second = MInequality(text.Mid(p + skip));
        m_join = join;
        // The join is set before this test because IsValid looks at it too. The result is still
        // true below, since the word was found and the text must not be tried in another form.
        if (!IsValid())
            m_join = JoinNone;
        return true;
    }
    return false;
}

// a R1 x R2 b: the first part runs to the second relation character, the second starts after the first.
bool MCompoundInequality::ReadChainText(const CString& text)
{
    const int greater = text.FindChar('>');
    const int less = text.FindChar('<');
    // c becomes the leftmost of the two relation characters; the tests allow for either being
    // absent (-1). At 0 there would be no left expression, so that is refused as well.
    int c = greater;
    if (c < 0 || (less >= 0 && less < c))
        c = less;
    if (c <= 0) {
        m_join = JoinNone;
        return false;
    }
    int d = text.FindChar('>', c + 1);
    if (d < 0)
        d = text.FindChar('<', c + 1);
    if (d <= c) {
        m_join = JoinNone;
        return false;
    }
    // Both parts take in the middle expression, and an "=" beside a relation character is kept out
    // of it. In "1 <= x < 5", c is 2 and d is 7, so the second part starts at 4, after the "=",
    // and the first part ends before 7: "1 <= x " and " x < 5". Since d is greater than c, both c
    // + 1 and d - 1 lie inside the text.
    const int secondStart = text.GetAt(c + 1) == '=' ? c + 2 : c + 1;
    const int firstEnd = text.GetAt(d - 1) == '=' ? d - 1 : d;
    m_first = MInequality(text.Left(firstEnd));
    m_second = MInequality(text.Mid(secondStart));
    m_join = JoinAnd;
    if (!IsValid())
        m_join = JoinNone;
    return true;
}

// ---------------------------------------------------------------- queries

bool MCompoundInequality::IsValid() const
{
    // The join counts as much as the four sides, so a pair with JoinNone is not valid however good
    // its expressions are.
    return (m_join == JoinAnd || m_join == JoinOr) && m_first.Left().IsLegal() && m_first.Right().IsLegal()
        && m_second.Left().IsLegal() && m_second.Right().IsLegal();
}

bool MCompoundInequality::IsChain() const
{
    if (m_join != JoinAnd)
        return false;
    const int32_t r1 = m_first.GetRelation();
    const int32_t r2 = m_second.GetRelation();
    // 1 < x and x <= 5 point the same way and can form a chain; 1 < x and x > 5 cannot. The parts
    // need not have been read as a chain, only share the middle expression.
    const bool sameWay = (PointsLess(r1) && PointsLess(r2)) || (PointsGreater(r1) && PointsGreater(r2));
    return sameWay && m_first.Right().IsEqual(m_second.Left());
}

bool MCompoundInequality::IsEqual(const MCompoundInequality& other) const
{
    if (m_join != other.m_join)
        return false;
    // Both "and" and "or" are symmetric, so the parts may match in either order.
    return (m_first.IsEqual(other.m_first) && m_second.IsEqual(other.m_second))
        || (m_first.IsEqual(other.m_second) && m_second.IsEqual(other.m_first));
}

bool MCompoundInequality::IsSatisfied(const MExpression& value, const MExpression& variable) const
{
    if (m_join == JoinOr)
        return m_first.IsSatisfied(value, variable) || m_second.IsSatisfied(value, variable);
    if (m_join == JoinAnd)
        return m_first.IsSatisfied(value, variable) && m_second.IsSatisfied(value, variable);
    return false;
}

bool MCompoundInequality::GetMaxValue(double& value) const
{
    double a = 0;
    double b = 0;
    if (!m_first.GetMaxSideValue(a) || !m_second.GetMaxSideValue(b))
        return false;
    value = a > b ? a : b;
    return true;
}

int32_t MCompoundInequality::Hash() const
{
    const int32_t h1 = m_first.Hash();
    const int32_t h2 = m_second.Hash();
    switch (m_join) {
    case JoinAnd:
        return WrappingSum(h1, h2);
    case JoinOr:
        return WrappingDifferenceTimesSeven(h1, h2);
    case JoinNone:
        return -1;
    // Reached only by a join outside the three named values, which can come from a record because
    // Serialize keeps the number it reads.
    default:
        return 99;
    }
}

void MCompoundInequality::InvalidateLayout()
{
    m_first.InvalidateLayout();
    m_second.InvalidateLayout();
}

bool MCompoundInequality::IsInvalid() const
{
    // This is not the negation of IsValid: the join is not looked at, so a pair with JoinNone can
    // still give false.
    return m_first.IsInvalid() || m_second.IsInvalid();
}

// ---------------------------------------------------------------- texts

CString MCompoundInequality::GetText() const
{
    if (IsChain()) {
        // The first part's text already ends with the middle expression, so only the second
        // relation and its right side are added: "1 < x" grows into "1 < x < 5".
        CString text = m_first.GetText();
        text += " ";
        text += RelationText(m_second.GetRelation());
        text += " ";
        text += m_second.Right().ToText();
        return text;
    }
    // Two equal parts are written once. This comes before the test of the join, so it applies
    // whatever the join is.
    if (m_first.IsEqual(m_second))
        return m_first.GetText();
    if (m_join == JoinAnd || m_join == JoinOr) {
        CString text = m_first.GetText();
        text += m_join == JoinAnd ? " and " : " or ";
        text += m_second.GetText();
        return text;
    }
    return CString(ErrorText);
}

CString MCompoundInequality::GetBracketedText() const
{
    CString text("[");
    text += GetText();
    text += "]";
    return text;
}

// ---------------------------------------------------------------- typesetting

MPrintExtent MCompoundInequality::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font,
                                                int measureOnly)
{
    MPrintExtent extent;
    // Without a usable join nothing is drawn and the extent stays as constructed.
    if (m_join != JoinAnd && m_join != JoinOr)
        return extent;
    extent = m_first.PrintWithFont(painter, pen, font, measureOnly);
    // The cases follow those of GetText, chain first and then equal parts, so a change to one
    // should be made in the other to keep print and text alike. The pieces go out in reading order
    // with the same pen, each one appended to the extent.
    if (IsChain()) {
        const QString glyph = QString(" ") + RelationGlyph(m_second.GetRelation()) + QString(" ");
        extent.Append(DrawText(painter, SymbolFont(font, false), glyph, pen, measureOnly));
        extent.Append(m_second.Right().PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly)));
        return extent;
    }
    if (m_first.IsEqual(m_second))
        return extent;
    const QString word = m_join == JoinAnd ? QString(" and ") : QString(" or ");
    extent.Append(DrawText(painter, font, word, pen, measureOnly));
    extent.Append(m_second.PrintWithFont(painter, pen, font, measureOnly));
    return extent;
}

MPrintExtent MCompoundInequality::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), measureOnly);
}

// ---------------------------------------------------------------- archive

void MCompoundInequality::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(CompoundVersion);
        StoreInequality(ar, m_first);
        StoreInequality(ar, m_second);
        ar.WriteInt32(m_join);
        return;
    }
    if (ReadCheckedInt32(ar) > CompoundVersion)
        ThrowFutureVersionException();
    // Both inequalities and the join are read into locals, so a read that throws leaves this
    // object as it was.
    MInequality first;
    MInequality second;
    LoadInequality(ar, first);
    LoadInequality(ar, second);
    const int32_t join = ReadCheckedInt32(ar);
    m_first = first;
    m_second = second;
    m_join = join;
}
