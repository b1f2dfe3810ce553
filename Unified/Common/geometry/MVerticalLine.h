// MVerticalLine: the line x = a of a coordinate graph, or the boundary of x < a, x >= a and so on.
#pragma once

#include "MGraphFeature.h"

class MVerticalLine : public MGraphFeature
{
    DECLARE_SERIAL(MVerticalLine)

public:
    // x = -1, relation 90.
    MVerticalLine();
    // A strict relation (40, 50) is always dashed, whatever style is passed.
    MVerticalLine(double x, int32_t colour, int32_t width, int32_t style, int32_t relation);
    MVerticalLine(const MVerticalLine& other) = default;
    MVerticalLine& operator=(const MVerticalLine& other) = default;
    ~MVerticalLine() override = default;

    // The feature record; version 1; x (double); relation code.
    void Serialize(CArchive& ar) override;

    // The same x, compared exactly; colour, style and relation are not compared.
    bool IsEqual(const MVerticalLine& other) const;
    double GetX() const { return m_x; }
    int32_t GetRelation() const { return m_relation; }

private:
    double m_x;
    int32_t m_relation;
};
