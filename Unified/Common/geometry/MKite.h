// MKite: the kite, a named kind of polygon; its class records what a question shows.
#pragma once

#include "MPolygon.h"

class MKite : public MPolygon
{
    DECLARE_SERIAL(MKite)

public:
    explicit MKite(const CString& name = CString());
    MKite(const MKite& other);
    MKite& operator=(const MKite& other);
    ~MKite() override = default;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
};
