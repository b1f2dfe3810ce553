// MRectangularPyramid: the stored pyramid over a rectangle.
#pragma once

#include "MPyramid.h"

class MRectangularPyramid : public MPyramid
{
    DECLARE_SERIAL(MRectangularPyramid)

public:
    explicit MRectangularPyramid(const CString& name = CString());
    ~MRectangularPyramid() override = default;

    // Version 1, then the pyramid record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
};
