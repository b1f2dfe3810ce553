// MLimitsAtVerticalAsymptotesGenerator: infinite and non-existent limits at vertical asymptotes, mixed
// with look-alike questions whose limit exists.
#pragma once

#include "MLimitsGenerator.h"

#include "CRuntimeClass.h"

struct MTopicFieldTable;

// Rational functions with a pole (or, for a look-alike, a hole next to a pole) at the point, and
// a·trig(b·x) at a special angle where it is undefined (or, for a look-alike, defined).
class MLimitsAtVerticalAsymptotesGenerator : public MLimitsGenerator
{
    DECLARE_SERIAL(MLimitsAtVerticalAsymptotesGenerator)

public:
    // Field numbers, in memory order.
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        XValueRangeField,
        IncludeFractionsField,
        BlankGraphField,
        FunctionGraphField,
        LimitSidesField,
        LimitExistenceField,
        RationalField,
        TrigonometricField
    };
    enum Family { FamilyRational, FamilyTrigonometric };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MLimitsAtVerticalAsymptotesGenerator();

    // What the latest question drew: its family, whether its limit exists by design, the rational
    // structure (-1 for a trigonometric question) and the second point of a rational one.
    Family LastFamily() const { return m_family; }
    bool LastWasDistractor() const { return m_distractor; }
    int LastStructure() const { return m_structure; }
    const MExpression& LastSecondPoint() const { return m_secondPoint; }

protected:
    bool MakeBody(MLimitsWork& work) override;
    bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) override;

private:
    bool TrigonometricFunction(MLimitsWork& work, MExpression& a);
    bool RationalFunction(MLimitsWork& work, const MExpression& a);

    Family m_family;
    bool m_distractor;
    int m_structure;
    MExpression m_secondPoint;
};
