// MRectangularPrism: the box of the word problems, a prism over a rectangle turned in the page.
#pragma once

#include "MPrism.h"

// Built boxes keep only their view angles: the stored depth is 0 and the stored base empty.
class MRectangularPrism : public MPrism
{
    DECLARE_SERIAL(MRectangularPrism)

public:
    explicit MRectangularPrism(const CString& name = CString());
    // The rectangle (height along y, width along x) centred on its centroid and turned by rotation
    // degrees, then the prism of that depth; randomView picks angle1 from 30..80 and clears angle2.
    MRectangularPrism(double height, double width, double depth, double rotation, double angle1, double angle2,
                      const CString& name, bool randomView);
    MRectangularPrism(const MRectangularPrism& other) = default;
    MRectangularPrism& operator=(const MRectangularPrism& other) = default;
    ~MRectangularPrism() override = default;

    // Version 1, then the prism record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
};
