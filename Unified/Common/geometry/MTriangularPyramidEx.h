// MTriangularPyramidEx: the pyramid over a triangle that keeps its dimensions, a stored figure.
#pragma once

#include "MPyramidEx.h"

class MTriangularPyramidEx : public MPyramidEx
{
    DECLARE_SERIAL(MTriangularPyramidEx)

public:
    // The element name is name + " Ex"; every field 0, no children.
    explicit MTriangularPyramidEx(const CString& name = CString());
    ~MTriangularPyramidEx() override = default;

    // The pyramid record, version 1, side1, side2, side3, pyramidHeight.
    void Serialize(CArchive& ar) override;
    // The three sides and the pyramid height scale with the figure.
    void Scale(double factor) override;

    double GetSide1() const { return m_side1; }
    double GetSide2() const { return m_side2; }
    double GetSide3() const { return m_side3; }
    double GetPyramidHeight() const { return m_pyramidHeight; }
    void SetDimensions(double side1, double side2, double side3, double pyramidHeight);

private:
    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_pyramidHeight = 0;
};
