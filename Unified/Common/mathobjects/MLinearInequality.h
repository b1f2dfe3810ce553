// MLinearInequality: the half-plane a x + b y R c, a linear equation with a relation code.
#pragma once

#include "MLinearEquation.h"

#include <cstdint>

class MLinearInequality : public MLinearEquation
{
    DECLARE_SERIAL(MLinearInequality)

public:
    // 0 x + 0 y < 0.
    MLinearInequality();
    // relation: 40 <, 50 >, 60 <=, 70 >=, 100 not equal.
    MLinearInequality(const MLinearEquation& line, int32_t relation);
    MLinearInequality(const MLinearInequality& other);
    MLinearInequality& operator=(const MLinearInequality& other);
    ~MLinearInequality() override;

    int32_t GetRelation() const { return m_relation; }
    void SetRelation(int32_t relation) { m_relation = relation; }

    // The line's record, then version 1; relation.
    void Serialize(CArchive& ar) override;

private:
    int32_t m_relation;
};
