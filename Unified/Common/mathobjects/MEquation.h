// MEquation: the printable equation left = right.
#pragma once

#include "MSimplifyMode.h"
#include "MBinaryRelation.h"

#include "CString.h"

#include <cstdint>

class QFont;
class QPainter;

// The default equation is 0 = 0.
class MEquation : public MBinaryRelation
{
public:
    MEquation();
    MEquation(const MExpression& left, const MExpression& right);
    MEquation(const MEquation& other);
    // Splits at the one '=' outside parentheses, brackets and double quotes; none or several give
    // 0 = 0. Both sides are simplified with mode 605.
    explicit MEquation(const CString& text);
    MEquation& operator=(const MEquation& other);
    ~MEquation() override;

    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // 97 x min(h1, h2) + max(h1, h2) of the sides' hash codes: independent of their order.
    virtual int32_t Hash() const;

    // Side by side: x = 2 does not equal 2 = x.
    bool IsEqual(const MEquation& other) const;
    // Plain text: left + " = " + right (MExpression::ToText).
    CString GetText() const;
    // Markup: "[" + left + " = " + right + "]" (MExpression::ToReadableText without brackets).
    CString ToText() const;
    MPrintExtent PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly);

    // Rewrites the equation as letter^m = R with R free of the letter (3 x^2 - 12 = 0 gives x^2 = 4);
    // R is simplified with the mode. False when the letter's terms cannot be separated that way.
    bool IsolatePower(char letter, MEquation& out, MSimplifyMode mode) const;

    // ---- Solving (MEquationSolve.cpp; MSolutionSet and IntervalBounds are declared by MExpression.h)
    // Solves left = right for its one variable into the set; the domain (may be null) confines the
    // general solutions of trigonometric factors, and a non-zero excludeUndefined drops the values at
    // which a side is undefined. False, set untouched, unless there is exactly one variable; false also
    // when a factor cannot be solved (the set then holds what the earlier factors gave).
    bool Solve(MSolutionSet& set, const IntervalBounds* domain, int32_t excludeUndefined) const;
    // The candidates that do not satisfy this equation (within 1e-11); false for a set that is not a
    // finite list or an equation without exactly one variable.
    bool FindExtraneous(const MSolutionSet& candidates, MSolutionSet& extraneous) const;
    // The values at which either side is undefined.
    void ExcludedValues(MSolutionSet& set) const;

protected:
    // The sides with the relation string (drawn in the Symbol font) between them.
    MPrintExtent PrintRelation(QPainter* painter, MPenPosition* pen, const QFont& font, const QString& glyph,
                               int measureOnly);

private:
    // Solve once the equation has one variable and the depth bound allows another level.
    bool SolveAfterChecks(MSolutionSet& set, const IntervalBounds* domain, int32_t excludeUndefined) const;
};
