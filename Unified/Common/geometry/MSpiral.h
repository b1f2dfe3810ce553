// MSpiral: an Archimedean spiral drawn as a Bezier figure of cubic pieces of at most a quarter turn;
// with equal radii, a circular arc.
#pragma once

#include "MBezierFigure.h"

class MSpiral : public MBezierFigure
{
    DECLARE_SERIAL(MSpiral)

public:
    // The largest sweep built, in degrees: a hundred turns.
    static constexpr double MaxSweep = 36000.0;

    explicit MSpiral(const CString& name = CString());
    // Angles in degrees about the origin; BuildSpiral.
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, const CString& name);
    MSpiral(const MSpiral& other) = default;
    MSpiral& operator=(const MSpiral& other) = default;
    ~MSpiral() override = default;

    // The Bezier figure record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    // Replaces the curve by the spiral whose radius grows linearly with the swept angle, counter-clockwise
    // when the end angle is the larger. One piece per quarter turn and one for a remainder. Nothing is
    // done for a negative radius, equal angles, a number that is not finite or a sweep beyond MaxSweep.
    void BuildSpiral(double startAngle, double endAngle, double startRadius, double endRadius);
};
