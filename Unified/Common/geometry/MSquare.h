// MSquare: the square, a rectangle with equal sides; copies of figures holding one make it a rectangle.
#pragma once

#include "MRectangle.h"

class MSquare : public MRectangle
{
    DECLARE_SERIAL(MSquare)

public:
    // No sides.
    explicit MSquare(const CString& name = CString());
    // The rectangle from (side, side).
    MSquare(double side, const CString& name);
    ~MSquare() override = default;

    // Version 1, then the rectangle record (which starts with its own version).
    void Serialize(CArchive& ar) override;
};
