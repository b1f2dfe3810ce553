// MLimitsAtInfinityGenerator: limits as the variable goes to infinity or minus infinity.
#pragma once

#include "MLimitsGenerator.h"

#include "CRuntimeClass.h"

struct MTopicFieldTable;

// Finite limits, limits that are infinite and functions that oscillate without a limit. The set has
// no x-value range.
class MLimitsAtInfinityGenerator : public MLimitsGenerator
{
    DECLARE_SERIAL(MLimitsAtInfinityGenerator)

public:
    // Field numbers, in memory order.
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        BlankGraphField,
        FunctionGraphField,
        RationalWithLimitField,
        RadicalQuotientWithLimitField,
        LogExpWithLimitField,
        TrigWithLimitField,
        PolynomialToInfinityField,
        RationalToInfinityField,
        LogExpToInfinityField,
        TrigToInfinityField,
        TrigOscillatingField
    };
    // The question kinds, one per kind flag, in the flags' order.
    enum Kind {
        KindRationalWithLimit,
        KindRadicalQuotientWithLimit,
        KindLogExpWithLimit,
        KindTrigWithLimit,
        KindPolynomialToInfinity,
        KindRationalToInfinity,
        KindLogExpToInfinity,
        KindTrigOscillates,  // the flag trigToInfinity
        KindTrigGrows        // the flag trigOscillating
    };
    static constexpr int KindCount = 9;

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The text of the answer of an oscillating function.
    static const char* Oscillates();

    MLimitsAtInfinityGenerator();

    // The kind of the latest question; its approach value (infinity or its negative) is
    // LastWork().point.
    Kind LastKind() const { return m_kind; }

protected:
    bool MakeBody(MLimitsWork& work) override;
    bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) override;
    const char* NoLimitText() const override { return Oscillates(); }

private:
    // Each fills work.function and work.answer and may set the approach value and the graph centres.
    void RationalWithLimit(MLimitsWork& work, double& xCentre, double& yCentre);
    bool RadicalQuotient(MLimitsWork& work, bool toMinus, double& xCentre);
    void LogExpWithLimit(MLimitsWork& work, MExpression& approach, double& yCentre);
    void TrigWithLimit(MLimitsWork& work);
    void Polynomial(MLimitsWork& work, bool toMinus);
    void RationalToInfinity(MLimitsWork& work, const MExpression& approach);
    void LogExpToInfinity(MLimitsWork& work, MExpression& approach, double& yCentre);
    void TrigOscillates(MLimitsWork& work);
    void TrigGrows(MLimitsWork& work, const MExpression& approach);

    Kind m_kind;
};
