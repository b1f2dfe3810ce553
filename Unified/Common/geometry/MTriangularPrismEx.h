// MTriangularPrismEx: the prism over a triangle that keeps its dimensions; it can be built from them and
// unfolded into its net.
#pragma once

#include "MPrismEx.h"

class MLabel;

class MTriangularPrismEx : public MPrismEx
{
    DECLARE_SERIAL(MTriangularPrismEx)

public:
    // The element name is name + " Ex"; every field 0, no children.
    explicit MTriangularPrismEx(const CString& name = CString());
    // The triangle with sides 1..3 of these lengths, its angle at vertex 1 turned about upright, seen
    // from an x angle in 45..75.
    MTriangularPrismEx(double side1, double side2, double side3, double depth, const CString& name);
    ~MTriangularPrismEx() override = default;

    // The prism record, version 1, side1, side2, side3, prismDepth.
    void Serialize(CArchive& ar) override;

    // A new unnamed shape with the net: the three side rectangles as a strip and the two triangles
    // attached to it, labelled from the templates that have content (side 1, side 2, side 3, depth,
    // altitude). The triangles attach at their longest side, or at random sides. A copy of the bare strip
    // goes to *strip, copies of the triangles to triangles, when given. Null for a mode of 2 or more.
    MShape* BuildNet(const MLabel& side1Label, const MLabel& side2Label, const MLabel& side3Label,
                     const MLabel& depthLabel, const MLabel& altitudeLabel, int32_t mode, bool randomSides,
                     MShape** strip = nullptr, MShape* triangles = nullptr) const;

    double GetSide1() const { return m_side1; }
    double GetSide2() const { return m_side2; }
    double GetSide3() const { return m_side3; }
    double GetPrismDepth() const { return m_prismDepth; }

private:
    void BuildTriangularPrism();

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_prismDepth = 0;
};
