// MCone: the cone in projection: the base ellipse seen at the view angle and the two sides from the apex
// that touch it.
#pragma once

#include "MShape.h"

#include "MPoint.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// Children after construction: [0] the base ellipse, [1] the left side, [2] the right side. Every
// operation looks its children up with a class check.
class MCone : public MShape
{
    DECLARE_SERIAL(MCone)

public:
    explicit MCone(const CString& name = CString());
    // A view angle of 0 picks one from 50..80.
    MCone(double height, double radius, double viewAngle, const CString& name);
    MCone(const MCone& other) = default;
    MCone& operator=(const MCone& other) = default;
    ~MCone() override = default;

    // The shape record, version 1, height, radius, view angle.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    MSimpleEllipse* GetBase() const;
    // The centre of the base ellipse, or (0, 0) without one.
    MPoint GetBaseCentre() const;
    // A dashed red segment from the base centre to the base's right end before projection, named the
    // name or "<element name> Radius"; null without a base.
    MLineSegment* AddRadiusLine(const CString& name);
    // A copy of the label at 0.4 along the left side; null without one.
    MLabel* LabelLeftSide(const MLabel& label);
    // The label on a new radius line when it fits inside the base, else at the end of a short curved
    // leader with an arrow at the radius; null without a base.
    MLabel* AddRadiusLabel(const MLabel& label);

    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }
    double GetViewAngle() const { return m_viewAngle; }

private:
    double m_height = 0.0;
    double m_radius = 0.0;
    double m_viewAngle = 0.0;
};
