// MIntegral: an indefinite or definite integral of an integrand with respect to a variable.
#pragma once

#include "CObject.h"

class CArchive;
class CString;
class MExpression;

// Every part is optional; the bound rows are objects of the row class of printable items.
class MIntegral : public CObject
{
public:
    MIntegral();
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
              const MExpression& upper);
    explicit MIntegral(const MExpression& integrand);
    MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper);
    // The bracketed word form: Integral of [f] with respect to [x] from [a] to [b].
    explicit MIntegral(const CString& markup);
    MIntegral(const MIntegral& other);
    ~MIntegral() override;
    MIntegral& operator=(const MIntegral& other);

    void Clear();
    void SetIntegrand(const MExpression& integrand, const MExpression& variable);
    void SetBounds(const CObject* lowerRow, const CObject* upperRow);
    void Set(const MExpression& integrand, const MExpression& variable, const CObject* lowerRow,
             const CObject* upperRow);
    // Takes both over without copying.
    void AdoptIntegrand(MExpression* integrand, MExpression* variable);
    // The integrand's first variable to the first power, x when it has none.
    void DeriveVariable();

    const MExpression* GetIntegrand() const { return m_integrand; }
    const MExpression* GetVariable() const { return m_variable; }
    const CObject* GetLowerRow() const { return m_lowerRow; }
    const CObject* GetUpperRow() const { return m_upperRow; }

    bool IsWellFormed() const { return m_integrand && m_variable; }
    bool IsValid() const;
    bool IsEqual(const MIntegral& other) const;
    bool IsIdentical(const MIntegral& other) const;
    void InvalidateLayout();
    // "Integral of [ f ]" with the parts that are present; "Invalid integral (AM77)" when not well formed.
    CString ToMarkup() const;
    // integral(f), integral(f, a, b), integral(f, x) or integral(f, x, a, b), else the markup in brackets.
    CString ToText() const;

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MIntegral)

private:
    // The integrand has exactly one variable (e and pi aside) and it is the stored one.
    bool HasDefaultVariable() const;

    MExpression* m_integrand;
    MExpression* m_variable;
    CObject* m_lowerRow;
    CObject* m_upperRow;
};
