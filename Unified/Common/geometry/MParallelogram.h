// MParallelogram: the parallelogram, a named kind of polygon; its class records what a question shows.
#pragma once

#include "MPolygon.h"

class MParallelogram : public MPolygon
{
    DECLARE_SERIAL(MParallelogram)

public:
    explicit MParallelogram(const CString& name = CString());
    MParallelogram(const MParallelogram& other);
    MParallelogram& operator=(const MParallelogram& other);
    ~MParallelogram() override = default;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
};
