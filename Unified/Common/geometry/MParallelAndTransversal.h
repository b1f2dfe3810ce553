// MParallelAndTransversal: the named figure of two parallel lines cut by a transversal.
#pragma once

#include "MShape.h"

// The lines are ordinary children. The kind number is kept by copies but not stored.
class MParallelAndTransversal : public MShape
{
    DECLARE_SERIAL(MParallelAndTransversal)

public:
    explicit MParallelAndTransversal(const CString& name = CString());
    MParallelAndTransversal(const MParallelAndTransversal& other) = default;
    MParallelAndTransversal& operator=(const MParallelAndTransversal& other) = default;
    ~MParallelAndTransversal() override = default;

    // The shape record only.
    MGeometryElement* CopyElement() const override;

    int32_t GetFigureKind() const { return m_figureKind; }
    void SetFigureKind(int32_t kind) { m_figureKind = kind; }

private:
    int32_t m_figureKind = 0;
};
