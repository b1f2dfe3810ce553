// MTerm: a monomial, an exact or decimal coefficient times a product of variables.
#pragma once

#include "InlineHints.h"
#include "MSimplifyMode.h"
#include "MNumber.h"
#include "MSimplifyOptions.h"
#include "MVariableEntry.h"
#include "MVariableList.h"

#include "MPrintExtent.h"
#include "MPrintFlags.h"
#include "MPrintable.h"

#include <cstdint>
#include <optional>
#include <vector>

class CArchive;
class MExpression;
class QFont;
class QPainter;

enum MTermState : int32_t {
    TermStateNormal = 40, // normalised: Normalize leaves it alone
    TermStateDirty = 45   // may need normalising
};

// The value of every leaf of the expression tree. Changes through the setters and the arithmetic
// put the term in state 45 with its layout invalid; Normalize brings it to 40.
class MTerm : public MPrintable
{
public:
    // The integer 0, normalised.
    MTerm();
    explicit MTerm(int n);
    // Normalised when c is an integer.
    explicit MTerm(const MNumber& c);
    explicit MTerm(const MVariableEntry& entry);
    MTerm(const MNumber& c, const MVariableEntry& entry);
    // The letter to the exponent; the term 0 when the code is not a letter or is 'i'.
    MTerm(char letter, int exponent);
    // coefficient times the symbol to the exponent; the term 0 when the code is not a symbol code.
    MTerm(int symbolCode, int exponent, int coefficient);
    // Inline, always: trees copy a term with every node.
    WS_ALWAYS_INLINE MTerm(const MTerm& other)
        : MPrintable(other)
        , m_coefficient(other.m_coefficient)
        , m_variables(other.m_variables)
        , m_state(other.m_state)
        , m_layoutValid(other.m_layoutValid)
        , m_cachedExtent(other.m_cachedExtent)
    {
    }
    MTerm(MTerm&& other) noexcept;
    MTerm& operator=(const MTerm& other)
    {
        if (this == &other)
            return *this;
        m_coefficient = other.m_coefficient;
        m_variables = other.m_variables;
        m_state = other.m_state;
        m_layoutValid = other.m_layoutValid;
        m_cachedExtent = other.m_cachedExtent;
        return *this;
    }
    MTerm& operator=(MTerm&& other) noexcept;
    ~MTerm() override = default;

    // ---- Normal form and comparison
    void Normalize(MSimplifyMode mode = MSimplifyMode::Shortest);
    // On normalised copies unless both are in state 40. Inline: sums compare every pair of their leaves,
    // nearly all normalised with integer coefficients.
    bool IsEqual(const MTerm& other) const
    {
        if (m_state != TermStateNormal || other.m_state != TermStateNormal)
            return IsEqualNormalised(other);
        const MNumber& x = m_coefficient;
        const MNumber& y = other.m_coefficient;
        if (x.GetKind() == NumberInteger && y.GetKind() == NumberInteger && x.IsReal() && y.IsReal())
            return x.RawInteger() == y.RawInteger() && m_variables.IsEqual(other.m_variables);
        return x == y && m_variables.IsEqual(other.m_variables);
    }
    bool operator==(const MTerm& other) const { return IsEqual(other); }
    bool operator!=(const MTerm& other) const { return !IsEqual(other); }
    void SetNormalisedState(bool normalised);
    int32_t GetState() const { return m_state; }
    void InvalidateLayout() { m_layoutValid = 0; }
    bool IsLayoutValid() const { return m_layoutValid != 0; }
    const MPrintExtent& GetCachedExtent() const { return m_cachedExtent; }
    // Stores a measured extent and marks the layout valid.
    void SetCachedExtent(const MPrintExtent& extent);

    // ---- Arithmetic
    // In place; a zero factor gives the term 0.
    void MultiplyBy(const MTerm& other);
    MTerm Multiply(const MTerm& other) const;

    // ---- Coefficient
    MNumber GetCoefficient() const { return m_coefficient; }
    const MNumber& Coefficient() const { return m_coefficient; }
    void SetCoefficient(const MNumber& number);
    // The integer 1 with the coefficient's imaginary flag (3i becomes i, -2 becomes 1); state kept.
    void MakeCoefficientUnit();
    // Without reducing; false for the error kind; state kept.
    bool NegateCoefficient();
    // Drops the imaginary flag and every variable.
    void ClearToRealCoefficient();

    // ---- Variables
    const MVariableList& GetVariables() const { return m_variables; }
    // Replaces the variables (a copy); state 45.
    void SetVariables(const MVariableList& variables);
    // The variable with the code and no subscript; 0 when absent.
    int GetExponent(uint8_t code) const;
    // The list's SetExponent; the state is kept.
    bool SetExponent(uint8_t code, int32_t exponent);
    bool SetExponent(const MVariableEntry& entry);
    bool ContainsVariable(uint8_t code) const { return m_variables.ContainsVariable(code); }
    int CountVariables(bool skipE, bool skipPi) const { return m_variables.CountVariables(skipE, skipPi); }
    void GetVariableCodes(int& count, char* buffer, int bufferSize) const;
    int TotalDegree(bool skipE) const { return m_variables.TotalDegree(skipE); }
    uint8_t HighestPowerCode(bool skipE) const;
    bool HighestPowerEntry(MVariableEntry& entry, bool skipE) const;
    // Copies of the normalised entries; every exponent 1 unless keepExponents.
    std::vector<MVariableEntry> GetVariableEntries(bool keepExponents) const;
    // Coefficient 1 (real); without 'e' and pi (no subscript) when asked.
    MTerm GetVariablePart(bool skipE, bool skipPi) const;
    // The coefficient times pi and e to their exponents here (unless skipped); pi comes first.
    MTerm GetConstantPart(bool skipPi, bool skipE) const;
    // Coefficient 1 and one variable without subscript to an exponent n other than 1: out becomes the
    // integer leaf n and the exponent 1. False, unchanged, otherwise.
    bool SplitOffExponent(MExpression& out);

    // ---- Queries
    bool IsConstant(bool skipPi, bool skipE) const { return m_variables.CountVariables(skipE, skipPi) == 0; }
    bool HasVariables(bool countImaginary) const;
    bool IsImaginary() const;
    bool IsPlainReal(bool allowPiAndE) const;
    bool EqualsInteger(int n) const;
    bool IsIntegerConstant() const;
    bool GetIntegerValue(int& out) const;
    // Variables plus 1 when the coefficient is not 1; at least 1.
    int Size() const;
    // The larger of |coefficient| and the highest exponent.
    double NumericMagnitude() const;
    int32_t HashCode() const;

    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Coefficient record, variable-list record, state (int32). No version of its own.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    // ---- Text form and typesetting (MTermText.cpp)
    // The coefficient (omitted for 1, "-" for -1 before variables), then the variables as stored.
    CString ToText() const;
    void ToText(CString& out) const;
    // Reads the term syntax (sign, digits, symbol name, letters, subscripts); the term is left in
    // state 45. False on an empty text or anything the syntax does not allow.
    bool ParseText(const char* text);
    // Reads the subscript that may follow the variable character at position; position moves to
    // the subscript's last character. False on a broken "_[" or quoted subscript.
    static bool ParseSubscript(const CString& text, int& position, MVariableEntry& entry);
    // Measures, or draws at the pen and advances it; measuring returns the cached extent while the
    // layout is valid.
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags);

private:
    friend bool AddLikeTerm(MTerm& a, const MTerm& b);
    friend void CancelCommonFactors(MTerm& a, MTerm& b);
    friend bool DivideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out);
    friend bool IsUnitRatio(const MTerm& a, const MTerm& b);
    friend bool DivideIfUnitRatio(const MTerm& a, const MTerm& b, MTerm& out);
    friend MTerm& GreatestCommonTerm(MTerm& out, const MTerm& a, const MTerm& b);
    friend bool VariablesDivide(const MTerm& a, const MTerm& b);
    friend bool LikeTerms(const MTerm& a, const MTerm& b);

    void MarkChanged();
    static MTerm Quotient(const MTerm& a, const MTerm& b);
    // This term, or a normalised copy made in scratch when it is not in state 40: leaves are compared by
    // the hundred thousand, nearly all already normal, and make no scratch term then.
    const MTerm& NormalForm(std::optional<MTerm>& scratch) const;
    // IsEqual and LikeTerms through NormalForm, where a term is not in state 40; out of line, so that the
    // scratch terms give the inline comparisons of normal terms no frame.
    WS_NOINLINE bool IsEqualNormalised(const MTerm& other) const;
    WS_NOINLINE static bool LikeNormalised(const MTerm& a, const MTerm& b);
    void MakeZero();

    // The pass memo encodes a node's term by these (OwnWords in algebra/PassMemo.cpp): the state, the
    // coefficient and the variables are words, a valid layout refuses. A new field must join them there;
    // EncodedNodeLayout there checks each field's offset and type.
    friend struct EncodedNodeLayout;
    MNumber m_coefficient;
    MVariableList m_variables;
    int32_t m_state;
    int32_t m_layoutValid = 0;
    MPrintExtent m_cachedExtent;
    // The bytes the alignment of the term leaves at its end, named so that no field can be added in them
    // unseen; never read.
    unsigned char m_padding[4];

public:
    // ---- Powers, roots, derivatives, substitution and values (MTermPowers.cpp); shared constants
    // (coefficient)^p (i)^p and each variable^(e p), as an expression.
    void Power(MExpression& out, const MExpression& p) const;
    // The n-th root of the term as outside x root(n, inside).
    void SplitRoot(int n, MExpression& outside, MExpression& inside, const MSimplifyOptions* options) const;
    bool CanSimplifyRoot(int n) const;
    // Normalises in place; true when the term cannot be negative for real values of its variables.
    bool IsNonNegative();
    // out gets coefficient 1 and every exponent divided by n; false (out untouched) otherwise.
    bool RootOfVariables(int n, MTerm& out) const;
    // A factor that makes this term times it a perfect n-th power.
    void RationalizingFactor(MExpression& out, int n) const;
    // True with out the leaf k when this term is base^k.
    bool IsPowerOf(const MTerm& base, MExpression& out) const;
    // In place, with respect to the letter; variant codes 301 to 399 give the wrong derivatives.
    void Differentiate(char letter, int variant);
    // The term with the letter replaced by the expression (bare: no factor 1 around it).
    void Substitute(MExpression& out, char letter, const MExpression& expression, int bare) const;
    // Coefficient times e and pi to their powers times x to the letter's power; false for imaginary
    // terms and terms with any other variable.
    bool Evaluate(double& out, char letter, double x) const;
    // The largest k with base^k dividing term, which is divided by it; 0 when there is none.
    friend int ExtractPower(MTerm& term, MTerm base);

    static const MTerm Zero;
    static const MTerm One;
    static const MTerm MinusOne;
    static const MTerm I;
    static const MTerm E;
};

// Equal variable lists and coefficients both real or both imaginary: the terms can be added.
bool LikeTerms(const MTerm& a, const MTerm& b);
// a += b (coefficients); false, a unchanged, when one is real and the other imaginary, neither zero.
bool AddLikeTerm(MTerm& a, const MTerm& b);
// Reduces the quotient a / b in place: coprime coefficients, common variables cancelled.
void CancelCommonFactors(MTerm& a, MTerm& b);
// Every variable of b occurs in a with at least b's exponent.
bool VariablesDivide(const MTerm& a, const MTerm& b);
bool DivideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out);
// a / b is a single term with no divisor left.
bool IsUnitRatio(const MTerm& a, const MTerm& b);
bool DivideIfUnitRatio(const MTerm& a, const MTerm& b, MTerm& out);
// The common factor of a and b, made positive: 6x^2y and 4xy^3 give 2xy.
MTerm& GreatestCommonTerm(MTerm& out, const MTerm& a, const MTerm& b);
