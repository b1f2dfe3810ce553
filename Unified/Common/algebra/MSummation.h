// MSummation: sigma notation, a summand summed over an index from a start value to an upper limit.
#pragma once

#include "CObject.h"

class CArchive;
class CString;
class MExpression;

// The index equation index = start is kept as its two sides; the record is the equation's own.
class MSummation : public CObject
{
public:
    MSummation();
    MSummation(const MExpression& index, const MExpression& start, const MExpression& upper,
               const MExpression& summand);
    // The bracketed word form: [sum from [k = 1] to [ n ] of [ k ^ 2 ]]; any other text leaves it empty.
    explicit MSummation(const CString& markup);
    MSummation(const MSummation& other);
    ~MSummation() override;
    // Copies the parts only from a well-formed source; otherwise this one ends empty.
    MSummation& operator=(const MSummation& other);

    void Clear();
    bool IsWellFormed() const;
    bool IsValid() const;
    // True when either is not well formed; otherwise side by side, in order.
    bool IsEqual(const MSummation& other) const;
    void InvalidateLayout();
    // "sum from [k = 1] to [ n ] of [ summand ]"; "Invalid Summation" when not well formed.
    CString ToMarkup() const;
    // The markup form in brackets, which the expression parser reads back.
    CString ToText() const;

    const MExpression* GetIndex() const { return m_index; }
    const MExpression* GetStart() const { return m_start; }
    const MExpression* GetUpperLimit() const { return m_upper; }
    const MExpression* GetSummand() const { return m_summand; }

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MSummation)

private:
    MExpression* m_index;
    MExpression* m_start;
    MExpression* m_upper;
    MExpression* m_summand;
};
