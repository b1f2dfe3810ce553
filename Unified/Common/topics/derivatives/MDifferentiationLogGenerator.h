// MDifferentiationLogGenerator: logarithmic differentiation of a power of x with a variable exponent, or
// of a product or quotient of one to four powers and roots of binomials.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <set>
#include <vector>

// Each question shows y = M; the answer is dy/dx written as y times the sum of the factors' logarithmic
// derivatives (signed by numerator and denominator), as that product simplified in x, or both. The
// wrong choices sum the same factors' logarithmic derivatives with random signs and random multiples.
class MDifferentiationLogGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationLogGenerator)

public:
    enum Field { QuestionTypeField, CoefficientSizeField, AnswersField, ExponentSizeField, ComplexityField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationLogGenerator();

    CString BuildDirections() override;

    // A factor of the latest question: the power or root, its base, its number (exponent or root index),
    // whether it is a root, and whether it divides.
    struct Factor
    {
        MExpression f;
        MExpression base;
        int number = 2;
        bool root = false;
        bool divisor = false;
    };
    int LastKind() const { return m_kind; }
    const MExpression& LastFunction() const { return m_function; }
    const std::vector<Factor>& LastFactors() const { return m_factors; }
    // The sum of the logarithmic derivatives (unsimplified answer: y times it).
    const MExpression& LastLogDerivative() const { return m_sum; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The factors and the function M once; false when a draw ran out.
    bool DrawFactors();
    // d/dx ln(f) times the multiple, simplified.
    MExpression LogDerivative(const MExpression& f, int multiple) const;
    MMathList AnswerRows(const MExpression& u, const MExpression& p, bool correct) const;

    int m_kind = 0;
    MExpression m_variable;
    MExpression m_function;
    MExpression m_sum;
    std::vector<Factor> m_factors;
    // The signed multiples of the factors' logarithmic derivatives in the answer and in every wrong
    // candidate so far: the factors' are independent, so another pattern is another value.
    std::set<std::vector<int>> m_patterns;
};
