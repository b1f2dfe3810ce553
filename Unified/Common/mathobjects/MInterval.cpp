// MInterval: a stretch of the real line with two endpoints and a closed flag for each end.
#include "MInterval.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <cmath>

IMPLEMENT_SERIAL(MInterval, CObject, 1)

namespace {

const int32_t IntervalVersion = 1;
// The empty interval lies at 20 with both ends open.
const double EmptyEnd = 20.0;

} // namespace

MInterval::MInterval()
    : m_left(EmptyEnd)
    , m_right(EmptyEnd)
    , m_leftClosed(0)
    , m_rightClosed(0)
{
}

MInterval::MInterval(int32_t leftClosed, double left, double right, int32_t rightClosed)
    : MInterval()
{
    // Written as "right >= left" so that a NaN end also gives the empty interval.
    if (right >= left) {
        m_left = left;
        m_right = right;
        m_leftClosed = leftClosed;
        m_rightClosed = rightClosed;
    }
}

MInterval::MInterval(const MInterval& other)
    : CObject()
    , m_left(other.m_left)
    , m_right(other.m_right)
    , m_leftClosed(other.m_leftClosed)
    , m_rightClosed(other.m_rightClosed)
{
}

MInterval& MInterval::operator=(const MInterval& other)
{
    m_left = other.m_left;
    m_right = other.m_right;
    m_leftClosed = other.m_leftClosed;
    m_rightClosed = other.m_rightClosed;
    return *this;
}

MInterval::~MInterval() = default;

void MInterval::GetParts(int32_t& leftClosed, double& left, double& right, int32_t& rightClosed) const
{
    leftClosed = m_leftClosed;
    left = m_left;
    right = m_right;
    rightClosed = m_rightClosed;
}

bool MInterval::IsEqual(const MInterval& other) const
{
    return m_left == other.m_left && m_right == other.m_right
        && (m_leftClosed != 0) == (other.m_leftClosed != 0)
        && (m_rightClosed != 0) == (other.m_rightClosed != 0);
}

void MInterval::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(IntervalVersion);
        ar.WriteDouble(m_left);
        ar.WriteDouble(m_right);
        ar.WriteInt32(m_leftClosed);
        ar.WriteInt32(m_rightClosed);
        return;
    }
    if (ReadCheckedInt32(ar) > IntervalVersion)
        ThrowFutureVersionException();
    const double left = ReadCheckedDouble(ar);
    const double right = ReadCheckedDouble(ar);
    const int32_t leftClosed = ReadCheckedInt32(ar);
    const int32_t rightClosed = ReadCheckedInt32(ar);
    // The constructor never makes such an interval; infinite ends (rays) are kept.
    if (std::isnan(left) || std::isnan(right) || left > right)
        MArchiveCorruptData().raise();
    m_left = left;
    m_right = right;
    m_leftClosed = leftClosed;
    m_rightClosed = rightClosed;
}
