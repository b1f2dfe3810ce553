// MPyramidEx: the shared part of the pyramids that keep the dimensions they were made from.
#pragma once

#include "MPyramid.h"

// Not registered: it reports MPyramid's class record, and copies of figures holding one make an MPyramid.
class MPyramidEx : public MPyramid
{
public:
    explicit MPyramidEx(const CString& name = CString());
    ~MPyramidEx() override = default;

    // The height times the factor, then every child scaled.
    void Scale(double factor) override;
};
