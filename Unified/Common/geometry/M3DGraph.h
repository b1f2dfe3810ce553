// M3DGraph: the stored record of a three-dimensional graph: a shape with a scale, a kind and three axes.
#pragma once

#include "MShape.h"

#include "MVector.h"

// Nothing draws from the numbers; they are kept by copies and records.
class M3DGraph : public MShape
{
    DECLARE_SERIAL(M3DGraph)

public:
    explicit M3DGraph(const CString& name = CString());
    M3DGraph(const M3DGraph& other) = default;
    M3DGraph& operator=(const M3DGraph& other) = default;
    ~M3DGraph() override = default;

    // The shape record, schema 1, the scale, the kind and the three axes as vector records.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    double GetScale() const { return m_scale; }
    int32_t GetKind() const { return m_kind; }
    const MVector& GetAxis(int i) const;
    void SetScale(double scale) { m_scale = scale; }
    void SetKind(int32_t kind) { m_kind = kind; }
    // i is 0, 1 or 2; other indices are ignored.
    void SetAxis(int i, const MVector& axis);

private:
    double m_scale = 0.0;
    int32_t m_kind = 0;
    MVector m_axes[3];
};
