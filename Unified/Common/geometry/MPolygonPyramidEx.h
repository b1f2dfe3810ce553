// MPolygonPyramidEx: the pyramid over a regular polygon that keeps its dimensions, a stored figure.
#pragma once

#include "MPyramidEx.h"

// The fields are stored and restored; nothing computes with them.
class MPolygonPyramidEx : public MPyramidEx
{
    DECLARE_SERIAL(MPolygonPyramidEx)

public:
    // The element name is name + " Ex"; every field 0, no children.
    explicit MPolygonPyramidEx(const CString& name = CString());
    ~MPolygonPyramidEx() override = default;

    // The pyramid record, version 1, sides, sideLength, pyramidHeight, option.
    void Serialize(CArchive& ar) override;

    int32_t GetSides() const { return m_sides; }
    void SetSides(int32_t v) { m_sides = v; }
    double GetSideLength() const { return m_sideLength; }
    void SetSideLength(double v) { m_sideLength = v; }
    double GetPyramidHeight() const { return m_pyramidHeight; }
    void SetPyramidHeight(double v) { m_pyramidHeight = v; }
    int32_t GetOption() const { return m_option; }
    void SetOption(int32_t v) { m_option = v; }

private:
    int32_t m_sides = 0;
    double m_sideLength = 0;
    double m_pyramidHeight = 0;
    int32_t m_option = 0;
};
