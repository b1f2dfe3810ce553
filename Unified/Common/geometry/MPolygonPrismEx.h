// MPolygonPrismEx: the prism over a regular polygon that keeps its dimensions, a stored figure.
#pragma once

#include "MPrismEx.h"

// The fields are stored and restored; nothing computes with them.
class MPolygonPrismEx : public MPrismEx
{
    DECLARE_SERIAL(MPolygonPrismEx)

public:
    // The element name is name + " Ex"; every field 0, no children.
    explicit MPolygonPrismEx(const CString& name = CString());
    ~MPolygonPrismEx() override = default;

    // The prism record, version 1, sides, sideLength, prismDepth.
    void Serialize(CArchive& ar) override;

    int32_t GetSides() const { return m_sides; }
    void SetSides(int32_t v) { m_sides = v; }
    double GetSideLength() const { return m_sideLength; }
    void SetSideLength(double v) { m_sideLength = v; }
    double GetPrismDepth() const { return m_prismDepth; }
    void SetPrismDepth(double v) { m_prismDepth = v; }

private:
    int32_t m_sides = 0;
    double m_sideLength = 0;
    double m_prismDepth = 0;
};
