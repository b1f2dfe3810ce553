// MRhombus: the rhombus, a named kind of parallelogram; its class records what a question shows.
#pragma once

#include "MParallelogram.h"

class MRhombus : public MParallelogram
{
    DECLARE_SERIAL(MRhombus)

public:
    explicit MRhombus(const CString& name = CString());
    MRhombus(const MRhombus& other);
    MRhombus& operator=(const MRhombus& other);
    ~MRhombus() override = default;

    // Version 1, then the parallelogram record.
    void Serialize(CArchive& ar) override;
};
