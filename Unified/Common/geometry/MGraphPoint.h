// MGraphPoint: a marked point of a coordinate graph.
#pragma once

#include "MGraphFeature.h"
#include "MOrderedPair.h"

class MGraphPoint : public MGraphFeature
{
    DECLARE_SERIAL(MGraphPoint)

public:
    // The point (0, 0).
    MGraphPoint();
    MGraphPoint(const MOrderedPair& point, int32_t colour, int32_t width, int32_t style);
    MGraphPoint(const MGraphPoint& other);
    MGraphPoint& operator=(const MGraphPoint& other);
    ~MGraphPoint() override;

    // The feature record; version 1; the ordered pair's own record.
    void Serialize(CArchive& ar) override;

    MOrderedPair GetPair() const { return m_point; }
    bool IsEqual(const MGraphPoint& other) const { return m_point.IsEqual(other.m_point); }

private:
    MOrderedPair m_point;
};
