// MPrismEx: the shared part of the prisms that keep the dimensions they were made from.
#pragma once

#include "MPrism.h"

// Not registered: it reports MPrism's class record, and copies of figures holding one make an MPrism.
class MPrismEx : public MPrism
{
public:
    explicit MPrismEx(const CString& name = CString());
    ~MPrismEx() override = default;

    // Reflects every child, then turns round the lateral edges (children 2 .. n + 1, n the stored base's
    // side count), so that each runs from the top to the base again.
    void Reflect(const MSimpleLineSegment& mirror) override;
};
