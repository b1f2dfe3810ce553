// MInequality: the printable inequality, its relation codes, texts, truth at a point and archive record.
#include "MInequality.h"

#include "CheckedReads.h"
#include "MathFonts.h"
#include "MSimplifyOptions.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QFont>

#include <cmath>

namespace {

// StoreInequality writes this number first and LoadInequality refuses anything higher, so a
// changed record layout needs a higher number here and a branch on the number read.
constexpr int32_t InequalityRecordVersion = 1;
// An absolute tolerance on left - right, not scaled to the size of the sides. IsSatisfied and
// IsOnBoundary share it, so they agree on what counts as zero.
constexpr double ZeroTolerance = 1e-13;

// Wrapping a - 7 b (+ extra) in 32 bits.
int32_t DirectedHash(int32_t a, int32_t b, uint32_t extra)
{
    // The sum is done unsigned because signed overflow is undefined in C++. The factor makes the
    // order of the arguments count: (1, 2, 0) gives -13 while (2, 1, 0) gives -5.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - 7u * static_cast<uint32_t>(b) + extra);
}

} // namespace

bool IsValidRelationCode(int32_t code)
{
    // RelationInvalid is a value that m_relation may hold, yet it fails this test.
    return code == RelationLess || code == RelationGreater || code == RelationLessOrEqual
        || code == RelationGreaterOrEqual || code == RelationNotEqual;
}

CString RelationText(int32_t code)
{
    switch (code) {
    case RelationLess:
        return "<";
    case RelationGreater:
        return ">";
    case RelationLessOrEqual:
        return "<=";
    case RelationGreaterOrEqual:
        return ">=";
    case RelationNotEqual:
        return "<>";
    default:
        return "?";
    }
}

QString RelationGlyph(int32_t code)
{
    switch (code) {
    case RelationLess:
        return SymbolGlyph(15);
    case RelationGreater:
        return SymbolGlyph(14);
    case RelationLessOrEqual:
        return SymbolGlyph(3);
    case RelationGreaterOrEqual:
        return SymbolGlyph(4);
    case RelationNotEqual:
        return SymbolGlyph(78);
    default:
        return QStringLiteral("?");
    }
}

MInequality::MInequality()
    : m_relation(RelationLessOrEqual)
{
}

// The sides are kept as passed, without the simplification that the constructor from text applies.
MInequality::MInequality(const MExpression& left, int32_t code, const MExpression& right)
    : MBinaryRelation(left, right)
    , m_relation(IsValidRelationCode(code) ? code : RelationInvalid)
{
}

MInequality::MInequality(const MInequality& other) = default;

MInequality::MInequality(const CString& input)
    : m_relation(RelationLessOrEqual)
{
    CString text = input;
    text.Remove(' ');
    if (text.GetLength() < 2)
        return;
    // The first character always belongs to the left side.
    int at = -1;
    // Starting at 1 means that "<3" finds no relation and stays the default inequality.
    for (int i = 1; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c == '<' || c == '>') {
            at = i;
            break;
        }
    }
    if (at < 0)
        return;
    const char relation = text.GetAt(at);
    const char next = text.GetAt(at + 1);
    int32_t code = relation == '<' ? RelationLess : RelationGreater;
    // Only '<' followed by '>' makes "not equal". In "><" the '>' is the relation and the '<'
    // stays in the text of the right side.
    if (relation == '<' && next == '>') {
        code = RelationNotEqual;
        text.Delete(at + 1, 1);
    } else if (next == '=') {
        code = relation == '<' ? RelationLessOrEqual : RelationGreaterOrEqual;
        // Dropping the second character leaves a one-character operator in every case, so one
        // split serves all. "x <= 5" becomes "x<=5" with at = 1, then "x<5", which splits into "x"
        // and "5".
        text.Delete(at + 1, 1);
    }
    m_relation = code;
    m_left = MExpression(text.Left(at));
    m_right = MExpression(text.Mid(at + 1));
    ApplyToBothSides(MSimplifyMode::Flatten);
}

MInequality& MInequality::operator=(const MInequality& other) = default;

MInequality::~MInequality() = default;

bool MInequality::IsLess() const
{
    return m_relation == RelationLess || m_relation == RelationLessOrEqual;
}

bool MInequality::IsGreater() const
{
    return m_relation == RelationGreater || m_relation == RelationGreaterOrEqual;
}

bool MInequality::IsInclusive() const
{
    return m_relation == RelationLessOrEqual || m_relation == RelationGreaterOrEqual;
}

// When the result is false, less is left untouched, so callers must test the result before using
// it.
bool MInequality::GetDirection(bool& less) const
{
    if (IsLess()) {
        less = true;
        return true;
    }
    if (IsGreater()) {
        less = false;
        return true;
    }
    return false;
}

bool MInequality::IsValid() const
{
    return m_left.IsLegal() && m_right.IsLegal() && IsValidRelationCode(m_relation);
}

bool MInequality::IsEqual(const MInequality& other) const
{
    // The comparison goes side by side: x < 3 and 3 > x are not equal here, although Hash gives
    // them the same value.
    return m_relation == other.m_relation && m_left.IsEqual(other.m_left) && m_right.IsEqual(other.m_right);
}

// The statement keeps its meaning: 2 < x becomes x > 2. "Not equal" reads the same both ways, so
// its code needs no change.
void MInequality::Reverse()
{
    std::swap(m_left, m_right);
    switch (m_relation) {
    case RelationLess:
        m_relation = RelationGreater;
        break;
    case RelationGreater:
        m_relation = RelationLess;
        break;
    case RelationLessOrEqual:
        m_relation = RelationGreaterOrEqual;
        break;
    case RelationGreaterOrEqual:
        m_relation = RelationLessOrEqual;
        break;
    default:
        break;
    }
}

namespace {

// left - right with the variable replaced by the value, as a number; false when it has none.
bool DifferenceAt(const MExpression& left, const MExpression& right, const MExpression& value,
                  const MExpression& variable, double& r)
{
    // All work is done on a local difference, so the sides stay unchanged. The variable is looked
    // up in the simplified difference, not in the sides as written. For x < 3 at 5, x - 3 becomes
    // 2.
    MExpression d = left - right;
    d.Simplify(MSimplifyMode::Standard);
    d.ReplaceSubexpression(variable, value);
    d.Simplify(MSimplifyMode::Standard);
    return d.Evaluate(r, 0, 0.0);
}

} // namespace

bool MInequality::IsSatisfied(const MExpression& value, const MExpression& variable) const
{
    double r = 0.0;
    // A difference without a value at the point satisfies nothing.
    if (!DifferenceAt(m_left, m_right, value, variable, r))
        return false;
    // The tolerance widens the inclusive relations: with r = 5e-14, "<=" still holds although r is
    // above 0.
    const bool zero = std::fabs(r) < ZeroTolerance;
    switch (m_relation) {
    case RelationLess:
        return r < 0;
    case RelationGreater:
        return r > 0;
    case RelationLessOrEqual:
        return r < 0 || zero;
    case RelationGreaterOrEqual:
        return r > 0 || zero;
    default:
        return !zero;
    }
}

bool MInequality::IsOnBoundary(const MExpression& value, const MExpression& variable) const
{
    double r = 0.0;
    // The order matters: r is meaningful only once DifferenceAt has succeeded. A point without a
    // value is not on the boundary.
    return DifferenceAt(m_left, m_right, value, variable, r) && std::fabs(r) < ZeroTolerance;
}

CString MInequality::GetText() const
{
    if (!IsValidRelationCode(m_relation))
        return "Error with type.";
    return m_left.ToText() + " " + RelationText(m_relation) + " " + m_right.ToText();
}

CString MInequality::ToText() const
{
    // An invalid code does not stop this text as it does in GetText; it appears as "?" between the
    // sides.
    return "[" + m_left.ToReadableText(false) + " " + RelationText(m_relation) + " "
        + m_right.ToReadableText(false) + "]";
}

MPrintExtent MInequality::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly)
{
    // The three parts share one pen and must be printed from left to right. The relation goes
    // through SymbolFont because its glyph is chosen for that font, while the sides use the
    // caller's font.
    MPrintExtent extent = m_left.PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly));
    const QString glyph = QStringLiteral(" ") + RelationGlyph(m_relation) + QStringLiteral(" ");
    extent.Append(DrawText(painter, SymbolFont(font, false), glyph, pen, measureOnly));
    extent.Append(m_right.PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly)));
    return extent;
}

MPrintExtent MInequality::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), measureOnly);
}

// Mirrored inequalities hash alike, so Reverse keeps the hash. With side hashes 2 and 5, "<" gives
// 5 - 7 * 2 = -9; reversed, the sides are 5 and 2 and ">" gives -9 again. The extra 59 sets the
// inclusive forms apart: "<=" gives 50.
int32_t MInequality::Hash() const
{
    const int32_t h1 = m_left.HashCode();
    const int32_t h2 = m_right.HashCode();
    switch (m_relation) {
    case RelationLess:
        return DirectedHash(h2, h1, 0);
    case RelationGreater:
        return DirectedHash(h1, h2, 0);
    case RelationLessOrEqual:
        return DirectedHash(h2, h1, 59);
    case RelationGreaterOrEqual:
        return DirectedHash(h1, h2, 59);
    case RelationInvalid:
        return -1;
    case RelationNotEqual:
        // A plain sum ignores the order of the sides, which suits a relation that Reverse leaves
        // as it is: 2 and 5 give 77 either way.
        return static_cast<int32_t>(11u * (static_cast<uint32_t>(h1) + static_cast<uint32_t>(h2)));
    default:
        return 99;
    }
}

void StoreInequality(CArchive& ar, const MInequality& inequality)
{
    // The order of these four writes is the record layout, and LoadInequality must read in the
    // same order.
    ar.WriteInt32(InequalityRecordVersion);
    WriteExpression(ar, inequality.Left());
    WriteExpression(ar, inequality.Right());
    ar.WriteInt32(inequality.GetRelation());
}

void LoadInequality(CArchive& ar, MInequality& inequality)
{
    if (ReadCheckedInt32(ar) > InequalityRecordVersion)
        ThrowFutureVersionException();
    // Everything is read into locals first, so an exception during reading or checking leaves the
    // caller's inequality as it was.
    MExpression left;
    MExpression right;
    ReadExpression(ar, left);
    ReadExpression(ar, right);
    const int32_t code = ReadCheckedInt32(ar);
    // The program writes only the five relations and the invalid code 80; anything else is damage.
    if (!IsValidRelationCode(code) && code != RelationInvalid)
        MArchiveCorruptData().raise();
    // Members change only from here on, after the whole record has been read and its code
    // accepted.
    inequality.m_left = std::move(left);
    inequality.m_right = std::move(right);
    inequality.m_relation = code;
}
