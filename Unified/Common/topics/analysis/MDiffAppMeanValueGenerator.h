// MDiffAppMeanValueGenerator: what Rolle's Theorem and the Mean Value Theorem share: their ten option
// fields, the function kinds, the values of c on [a, b], the question row, the plane, the answer and the
// wrong choices.
#pragma once

#include "MAnalysisGenerator.h"

#include "MExpression.h"
#include "MSolutionSet.h"

struct MTopicFieldTable;

// One problem: f on [a, b], why the theorem may not apply, and the point its trouble lies at.
struct MeanValueProblem
{
    enum Failure { Applies = 0, NotContinuous = 1, NotDifferentiable = 2 };

    int32_t family = MAnalysisGenerator::kFamilyBase;
    MExpression f;
    MExpression a;
    MExpression b;
    int failure = Applies;
    MExpression specialPoint;  // rational and rational exponent: where the trouble of f lies or begins
    int sideCode = 0;          // 2: the wrong intervals run to the right of the special point
    MSolutionSet criticalValues;
    MSolutionSet discontinuities;
};

// Each question shows y = f or f(x) = f with its interval [a, b] and asks for the values of c at which
// f'(c) is the slope of the chord (0 for Rolle's Theorem), or, in explain mode, why the theorem cannot
// be applied. Wrong choices take the values of c of a shifted interval, the two explanation texts, and
// from the 31st attempt single values.
class MDiffAppMeanValueGenerator : public MAnalysisGenerator
{
public:
    // The ten fields both records hold, in memory order (Rolle's record keeps one spare after them).
    enum MeanValueField {
        QuestionTypeField,
        NotationField,
        VaryLettersField,
        QuadraticField,
        CubicField,
        RationalField,
        FourthKindField,  // trigonometric (Rolle's Theorem) or rational exponent (Mean Value Theorem)
        BlankGraphField,
        FunctionGraphField,
        ProblemKindField,
        SpareField
    };
    // Families by the kind picker over eleven flags.
    enum Family {
        QuadraticFamily = 8010,
        CubicFamily = 8011,
        RationalFamily = 8014,
        RationalExponentFamily = 8015,
        TrigonometricFamily = 8016
    };

    static const char* NotContinuousText();
    static const char* NotDifferentiableText();

    // The fields of one of the twins: Rolle's record stores the graph of the function twice and reads
    // the second copy into a spare; the Mean Value Theorem's stores the problem kind before it.
    static MTopicFieldTable MeanValueFields(const char* topic, bool rolles, const char* fourthControl);

    MDiffAppMeanValueGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title, bool rolles);

    // The latest problem and its values of c.
    const MeanValueProblem& LastProblem() const { return m_problem; }
    const MSolutionSet& LastValues() const { return m_values; }
    const MExpression& LastDerivative() const { return m_derivative; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

    // The topic's construction: f, the interval and the failure fields; false when it ran out of draws.
    virtual bool BuildProblem(MeanValueProblem& problem) = 0;
    // Called once f' is known; the Mean Value Theorem chooses its interval here.
    virtual bool ChooseInterval(MeanValueProblem&) { return true; }

    bool ExplainMode() const { return Options().Int(ProblemKindField) == 1; }
    // f at a point (f simplified with the standard pass); illegal when it has no value there.
    static MExpression ValueAt(const MExpression& f, const MExpression& x);

private:
    // The values s of f' = slope over [e, w] that lie strictly inside the question's interval.
    void ValuesForChord(const MExpression& e, const MExpression& w, MSolutionSet& out) const;
    MMathList AnswerRows(const MSolutionSet& values, int failure) const;
    void AttachMeanValueGraph(MExpQuestion& question);

    bool m_rolles;
    MeanValueProblem m_problem;
    MExpression m_derivative;
    MSolutionSet m_values;
    double m_aValue = 0;
    double m_bValue = 0;
};
