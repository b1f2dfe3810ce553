// MLimitsBasicGenerator: two-sided limits of functions continuous at the limit point, found by
// substituting the point.
#pragma once

#include "MLimitsGenerator.h"

#include "CRuntimeClass.h"

struct MTopicFieldTable;

// Constants, lines, quadratics and cubics, square and cube roots of lines, rational functions defined at
// the point, and trigonometric functions at multiples of pi; the answer is never above 7 in size.
class MLimitsBasicGenerator : public MLimitsGenerator
{
    DECLARE_SERIAL(MLimitsBasicGenerator)

public:
    // Field numbers, in memory order.
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        XValueRangeField,
        IncludeFractionsField,
        BlankGraphField,
        FunctionGraphField,
        LinearField,
        QuadraticOrCubicField,
        RadicalField,
        RationalField,
        TrigonometricField
    };
    // The kinds of function, as the question routine numbers them.
    enum Kind {
        KindConstant,
        KindLinear,
        KindPolynomial,
        KindCubeRoot,
        KindSquareRoot,
        KindRational,
        KindTrigonometric
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MLimitsBasicGenerator();

    // The kind of the latest question, and its degree for the polynomial kind.
    Kind LastKind() const { return m_kind; }
    int LastDegree() const { return m_degree; }

protected:
    bool MakeBody(MLimitsWork& work) override;
    bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) override;

private:
    // The function of the kind at a (which the square-root and trigonometric kinds move) and its value.
    bool DrawFunction(MLimitsWork& work, MExpression& a);
    bool RationalFunction(MLimitsWork& work, const MExpression& a);

    Kind m_kind;
    int m_degree;
};
