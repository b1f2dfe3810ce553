// MQuadrilateral: any four-sided polygon, a named kind of polygon; its class records what a question shows.
#pragma once

#include "MPolygon.h"

class MQuadrilateral : public MPolygon
{
    DECLARE_SERIAL(MQuadrilateral)

public:
    explicit MQuadrilateral(const CString& name = CString());
    MQuadrilateral(const MQuadrilateral& other);
    MQuadrilateral& operator=(const MQuadrilateral& other);
    ~MQuadrilateral() override = default;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
};
