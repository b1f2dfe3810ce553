// MIntegrationByParts2Generator: antiderivatives found by integration by parts, from a catalogue of
// 37 kinds.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"

#include <vector>

struct MTopicFieldTable;

// Each kind is given by its part u and the remaining integral R (a closed form of ∫ v du); the engine
// derives v = R'/u', the dv factor v', the integrand u·v' and the answer u·v − R, so integrand and
// answer agree whatever the constant. The wrong answers are the answers of related kinds with the
// same constants, and after 26 of them multiples k·x.
class MIntegrationByParts2Generator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationByParts2Generator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        VaryLettersField,
        AllowMultipleField,
        ProvideUdvField,
        ApplicationsField,
        AdditionalWorkField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* Title();
    // The kinds of the catalogue, in order (100-113, 200-210, 300-304, 400-406).
    static const std::vector<int>& Kinds();

    MIntegrationByParts2Generator();

    // "[u] and [dv] are provided." with "With question"; the plain directions otherwise.
    CString BuildDirections() override;
    // The kinds the two complexity rows reach, each once; with "Allow multiple problems with similar
    // forms" once for every k it can take.
    int DistinctQuestionBound() const override;

    // The parts of one kind for the constants k and q (both may be adjusted, as some kinds need):
    // u, the dv factor v' (dv = v' dx), the integrand f = u·v' and the answer F; false when the engine
    // could not derive them.
    bool BuildProblem(int kind, const MExpression& x, int& k, int& q, MExpression& u, MExpression& dvFactor,
                      MExpression& integrand, MExpression& answer) const;

    // Test hook: every question is of this kind (0: drawn), with this k (0: drawn).
    void ForceProblem(int kind, int k)
    {
        m_forcedKind = kind;
        m_forcedK = k;
    }

    // The kind, k, q, u and dv factor of the latest question.
    int LastKind() const { return m_kind; }
    int LastK() const { return m_questionK; }
    int LastQ() const { return m_questionQ; }
    const MExpression& LastU() const { return m_u; }
    const MExpression& LastDvFactor() const { return m_dvFactor; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // Variant numbers from 301: a related kind's answer; from 327 on, k·x.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;
    // With "With Answer", the u-and-dv line above the integral, " = " and the antiderivative.
    MMathList ChoiceRow(const MExpression& antiderivative) const override;

private:
    // The kind a wrong answer is drawn from for a question of this kind.
    static int RelatedKind(int kind);

    MExpression m_x;
    MExpression m_u;
    MExpression m_dvFactor;
    MExpression m_integrand;
    MMathList m_udvLine;  // "Use: " and the parts, with "With Answer"
    int m_kind = 100;
    int m_k = 1;  // the constants, as the wrong answers leave them
    int m_q = 1;
    int m_questionK = 1;  // the constants of the question's own problem
    int m_questionQ = 1;
    int m_provide = 0;
    int m_forcedKind = 0;
    int m_forcedK = 0;
};
