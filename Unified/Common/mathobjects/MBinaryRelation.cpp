// MBinaryRelation: the two sides shared by equations, approximations and inequalities.
#include "MBinaryRelation.h"

#include "CheckedReads.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"

namespace {

// Holds two expressions by value and carries each operation out on both, the left one first. The
// record keeps that order after its version number. Questions about variables are answered on the
// sum of the sides instead, so they treat the relation as one expression.
constexpr int32_t RelationRecordVersion = 1;

} // namespace

MBinaryRelation::MBinaryRelation()
    : m_left(0)
    , m_right(0)
{
}

MBinaryRelation::MBinaryRelation(const MExpression& left, const MExpression& right)
    : m_left(left)
    , m_right(right)
{
}

MBinaryRelation::MBinaryRelation(const MBinaryRelation& other)
    : MPrintable(other)
    , m_left(other.m_left)
    , m_right(other.m_right)
{
}

MBinaryRelation& MBinaryRelation::operator=(const MBinaryRelation& other)
{
    if (this != &other) {
        m_left = other.m_left;
        m_right = other.m_right;
    }
    return *this;
}

MBinaryRelation::~MBinaryRelation() = default;

void MBinaryRelation::SetSides(const MExpression& left, const MExpression& right)
{
    m_left = left;
    m_right = right;
}

void MBinaryRelation::Store(CArchive& ar) const
{
    ar.WriteInt32(RelationRecordVersion);
    WriteExpression(ar, m_left);
    WriteExpression(ar, m_right);
}

void MBinaryRelation::Load(CArchive& ar)
{
    if (ReadCheckedInt32(ar) > RelationRecordVersion)
        ThrowFutureVersionException();
    // Read into temporaries so that a damaged record leaves the relation as it was.
    MExpression left;
    MExpression right;
    ReadExpression(ar, left);
    ReadExpression(ar, right);
    m_left = std::move(left);
    m_right = std::move(right);
}

void MBinaryRelation::ApplyToBothSides(MSimplifyMode mode, MSimplifyOptions* options)
{
    // Both calls get the same options record, so whatever the first one changes in it is seen by
    // the second. Nothing is moved from one side to the other.
    m_left.Simplify(mode, options);
    m_right.Simplify(mode, options);
}

void MBinaryRelation::InvalidateLayout()
{
    m_left.InvalidateLayout();
    m_right.InvalidateLayout();
}

bool MBinaryRelation::IsInvalid() const
{
    return !m_left.IsValid() || !m_right.IsValid();
}

bool MBinaryRelation::GetMaxSideValue(double& value) const
{
    double a = 0.0;
    double b = 0.0;
    // The caller's value is written only when both sides have a magnitude, so it keeps its old
    // content on false. Magnitudes 3 and 8 give 8.
    if (!m_left.NumericMagnitude(a) || !m_right.NumericMagnitude(b))
        return false;
    value = a > b ? a : b;
    return true;
}

int MBinaryRelation::CountVariables(bool skipE, bool skipPi) const
{
    // This and ListVariables both work on a temporary left + right, leaving the sides untouched.
    // The count fits the letters array of ListVariables only if the same skip flags are passed to
    // both.
    return (m_left + m_right).CountVariables(skipE, skipPi);
}

void MBinaryRelation::ListVariables(int& count, char* letters, bool skipE, bool skipPi) const
{
    (m_left + m_right).ListVariables(count, letters, skipE, skipPi);
}
