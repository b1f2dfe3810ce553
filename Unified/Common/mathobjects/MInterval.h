// MInterval: a stretch of the real line with two endpoints and a closed flag for each end.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"

#include <cstdint>

// There is no value for an unbounded end: a number line draws an end outside its range as an arrow,
// so a ray is an interval whose far end lies beyond the range. Invariant: left <= right.
class MInterval : public CObject
{
    DECLARE_SERIAL(MInterval)

public:
    // The empty interval [20, 20], both ends open.
    MInterval();
    // Non-zero flags close an end. When right is below left (or either is not a number) the empty
    // interval is made instead.
    MInterval(int32_t leftClosed, double left, double right, int32_t rightClosed);
    MInterval(const MInterval& other);
    MInterval& operator=(const MInterval& other);
    ~MInterval() override;

    void GetParts(int32_t& leftClosed, double& left, double& right, int32_t& rightClosed) const;
    double Left() const { return m_left; }
    double Right() const { return m_right; }
    bool IsLeftClosed() const { return m_leftClosed != 0; }
    bool IsRightClosed() const { return m_rightClosed != 0; }

    // Endpoints equal exactly (no tolerance); closed flags equal as booleans.
    bool IsEqual(const MInterval& other) const;

    // Version 1; left, right (doubles); left closed, right closed (int32). A record whose ends are not
    // numbers or are out of order is refused as corrupt data.
    void Serialize(CArchive& ar) override;

private:
    double m_left;
    double m_right;
    int32_t m_leftClosed;
    int32_t m_rightClosed;
};
