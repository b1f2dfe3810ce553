// MEvaluation: an expression evaluated at a value, f(a), or between two bounds with the evaluation bar.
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

// Kind 1: at the value of the lower row; kind 2: between the lower and the optional upper row.
// The rows are objects of the row class of printable items (see NotationRows.h).
class MEvaluation : public CObject, public MPrintable
{
public:
    MEvaluation();
    MEvaluation(const MExpression& expression, const CObject& lowerRow, const CObject& upperRow);
    MEvaluation(const MExpression& expression, const MExpression& lower, const MExpression& upper);
    MEvaluation(const MExpression& expression, const MExpression& value, int32_t kind);
    MEvaluation(const MExpression& expression, const CObject& row, int32_t kind);
    // The bracketed word form: eval [f] at [a], eval [f] from [a] to [b] ("evaluate" also reads).
    explicit MEvaluation(const CString& markup);
    MEvaluation(const MEvaluation& other);
    ~MEvaluation() override;
    // Takes the parts only from a well-formed source; otherwise this one ends cleared.
    MEvaluation& operator=(const MEvaluation& other);

    void Clear();
    int32_t GetKind() const { return m_kind; }
    const MExpression* GetExpression() const { return m_expression; }
    const CObject* GetLowerRow() const { return m_lowerRow; }
    const CObject* GetUpperRow() const { return m_upperRow; }

    bool IsWellFormed() const;
    bool IsValid() const;
    // True when either is not well formed; kinds are not compared.
    bool IsEqual(const MEvaluation& other) const;
    void InvalidateLayout();
    // "eval [ f ] at [a]" or "eval [ f ] from [a] to [b]"; "Invalid Evaluation" when not well formed.
    CString ToMarkup() const;
    // eval(f, a) or eval(f, a, b) when the bounds are single expressions, else the markup in brackets.
    CString ToText() const;
    // The value of what the notation stands for, F(upper) - F(lower).
    bool Evaluate(double& out, char letter, double value) const;
    // Kind 2 with bounds that give values; ComputeValue then builds F(upper) - F(lower), unsimplified.
    bool IsComputable() const;
    bool ComputeValue(MExpression& out) const;
    // A row holding only the equation v = a gives v (to the first power, coefficient 1) and a copy of a.
    static bool SplitBound(const CObject* row, MExpression& variable, MExpression& value);

    // lower row x 30000 + expression (+ upper row x 200), wrapping; 0 when not well formed.
    int32_t HashCode() const;
    // The largest of the parts that exist and have a value; false when none has.
    bool GetMaxValue(double& value) const;

    // f(a) for kind 1; the expression and the evaluation bar with the bounds for kind 2.
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // The rows' items to the font's pixel size, 13 / 20 of it for kind 2.
    void SetFont(const QFont& font);

    void Serialize(CArchive& ar) override;

    DECLARE_SERIAL(MEvaluation)

private:
    int32_t m_kind;
    MExpression* m_expression;
    CObject* m_lowerRow;
    CObject* m_upperRow;
};
