// MDiffEqExpGrowthDecayGenerator: word problems on quantities that change at a rate proportional to
// their size, Q(t) = C e^(k t): find a quantity, a time or the rate from some of the data.
#pragma once

#include "MDiffEqGenerator.h"
#include "MExpGrowthDecayScenario.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"

#include <functional>
#include <vector>

struct MTopicFieldTable;

// The question's data come from one of six scenarios; the answer is the formula of the provide and
// determine pair on the data's number leaves. Wrong choices are the formula on perturbed data, refused
// when their value at one decimal (in percent for rates) is 0 or already used; after 500 attempts they
// become whole numbers from 1 to 10 of values not used, and a question that runs out of those is invalid.
class MDiffEqExpGrowthDecayGenerator : public MDiffEqGenerator
{
    DECLARE_SERIAL(MDiffEqExpGrowthDecayGenerator)

public:
    enum Field { QuestionTypeField, AnswersField, BlankGraphField, FunctionGraphField, ProblemTypeField,
                 ProvideField, DetermineField };
    enum Answers { SetupAnswers = 0, NumericAnswers = 1, BothAnswers = 2 };
    // Attempts at wrong choices before they become plain whole numbers.
    static constexpr int kFallbackAfter = 500;

    // The number leaves of a question's data.
    struct Leaves
    {
        MExpression earlier, current, later, k, t1, t2, K, J;
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The determine values a provide allows, and the one a disallowed determine becomes.
    static bool Allowed(int provide, int determine);
    static int CorrectedDetermine(int provide, int determine);

    MDiffEqExpGrowthDecayGenerator();

    CString BuildDirections() override;

    // The pair's formula on the leaves: its answer row (with the unit text) appended to list and its value
    // (times 100 for a rate, rounded to a tenth) in value. False for a pair outside the nine or a value
    // that cannot be computed.
    // shown, when given, receives the number the row shows before its rounding (the offset added, a
    // rate in percent).
    bool BuildGrowthDecayAnswer(int provide, int determine, bool decay, MMathList& list, double& value,
                                const Leaves& leaves, const MExpGrowthDecayData& data, double* shown = nullptr) const;
    // The answer display of the expression in the set's answer form.
    MMathList FormatGrowthDecayAnswer(MExpression expression, int rounding, bool percent, double offset) const;
    // The formula of the pair on the leaves, unevaluated; empty for a pair outside the nine.
    static MExpression AnswerExpression(int provide, int determine, bool decay, const Leaves& leaves);

    // What the latest question was made of.
    const MExpGrowthDecayData& LastScenario() const { return m_data; }
    bool LastWasDecay() const { return m_decay; }
    double LastAnswerValue() const { return m_answerValue; }
    const MExpression& LastAnswerExpression() const { return m_answerExpression; }
    // Runs on the scenario data of every question before its answer is built (tests fix the data).
    void SetScenarioHook(std::function<void(MExpGrowthDecayData&)> hook) { m_scenarioHook = std::move(hook); }
    // Attempts before the whole-number fallback (kFallbackAfter unless a test sets fewer).
    void SetFallbackAfter(int attempts) { m_fallbackAfter = attempts; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    bool DrawFactors(MExpression& K, MExpression& J) const;
    void Perturb(Leaves& leaves) const;
    // How a shown number reads: at one decimal, as shown (at its rounding), and as shown at one decimal.
    struct Reading
    {
        double tenth, shown, shownTenth;
    };
    Reading ReadingOf(double shown) const;
    // Whether the reading matches one of a choice already made in any of its three forms.
    bool Used(const Reading& reading) const;
    void BuildGraph(MExpQuestion& question);

    MExpGrowthDecayData m_data;
    Leaves m_leaves;
    bool m_decay = false;
    int m_provide = 0;
    int m_determine = 0;
    double m_answerValue = 0;
    // The answer's value in the units its choice shows, unrounded.
    double m_answerShown = 0;
    MExpression m_answerExpression;
    std::vector<Reading> m_used;  // how the choices made so far read, the correct one first
    int m_attempts = 0;
    int m_fallbackAfter = kFallbackAfter;
    std::function<void(MExpGrowthDecayData&)> m_scenarioHook;
};
