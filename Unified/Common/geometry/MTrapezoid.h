// MTrapezoid: the trapezoid, a named kind of polygon; its class records what a question shows.
#pragma once

#include "MPolygon.h"

class MTrapezoid : public MPolygon
{
    DECLARE_SERIAL(MTrapezoid)

public:
    explicit MTrapezoid(const CString& name = CString());
    MTrapezoid(const MTrapezoid& other);
    MTrapezoid& operator=(const MTrapezoid& other);
    ~MTrapezoid() override = default;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
};
