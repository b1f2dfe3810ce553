// MIntegral: an indefinite or definite integral of an integrand with respect to a variable.
#pragma once

#include "MPrintFlags.h"
#include "MPrintable.h"

#include "CObject.h"

#include <cstdint>

class CArchive;
class CString;
class MExpression;
class QFont;
class QPainter;

// Every part is optional; the bound rows are objects of the row class of printable items.
class MIntegral : public CObject, public MPrintable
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
    // integrand x 10000 + variable x 100 + lower row x 10 + upper row, missing parts 0, wrapping.
    int32_t HashCode() const;
    // The largest of the integrand's magnitude and the rows' values; false when none of these parts
    // exists or when one that exists has no value. The variable does not count.
    bool GetMaxValue(double& value) const;

    // The slanted stretched sign with the bounds at its foot and head, the integrand and the differential.
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // Upright Symbol at pixel size x 29 / 12.
    static QFont GetSignFont(const QFont& font);
    // Width and height of the box of the extent rotated by the angle, each rounded half away from zero.
    static MPenPosition RotatedSize(const MPrintExtent& extent, double degrees);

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
