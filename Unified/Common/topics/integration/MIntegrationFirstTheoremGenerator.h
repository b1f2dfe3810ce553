// MIntegrationFirstTheoremGenerator: definite integrals of the nineteen integrand kinds, answered by
// their exact values.
#pragma once

#include "MDefiniteIntegrandBuilder.h"
#include "MIntegrationDefiniteGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"

struct MTopicFieldTable;

// The integral of a kind's integrand from a to b (for the piecewise kinds of f(x), with f written
// out); the answer is the exact value with its decimal; wrong values are the value's numbers moved,
// or small numbers once those run out.
class MIntegrationFirstTheoremGenerator : public MIntegrationDefiniteGenerator
{
    DECLARE_SERIAL(MIntegrationFirstTheoremGenerator)

public:
    // Field numbers, in memory order; the file holds the reserved value before the second graph box.
    enum Field { QuestionTypeField, VaryLettersField, FirstKindField,
                 BlankGraphField = FirstKindField + IntegrandKindCount, FunctionGraphField, ReservedField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    static MIntegrandRules Rules();

    MIntegrationFirstTheoremGenerator();

    CString BuildDirections() override;
    const MDefiniteIntegrand& LastWork() const { return m_work; }
    const CString& LastLetter() const { return m_letter; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    MDefiniteIntegrand m_work;
    CString m_letter;
    double m_value = 0;
};
