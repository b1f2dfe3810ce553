// MIntegrationMVTGenerator: the average value of a function over an interval and the values of c at
// which the function takes it.
#pragma once

#include "MDefiniteIntegrandBuilder.h"
#include "MIntegrationDefiniteGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// What the latest question of the topic was made of.
struct MMeanValueWork
{
    MDefiniteIntegrand integrand;
    MExpression average;          // V / (b − a)
    std::vector<MExpression> c;   // the values of c in [a, b], ascending (c kinds only)
};

// f on [a, b] of a kind's integrand; the answer is the average value, the values of c or both; wrong
// answers come from the average's numbers moved, with their own values of c.
class MIntegrationMVTGenerator : public MIntegrationDefiniteGenerator
{
    DECLARE_SERIAL(MIntegrationMVTGenerator)

public:
    // Field numbers, in memory order; the file holds the reserved value before the second graph box.
    enum Field { QuestionTypeField, VaryLettersField, FindField, FirstKindField,
                 BlankGraphField = FirstKindField + IntegrandKindCount, FunctionGraphField, ReservedField };
    enum Find { FindAverage, FindValuesOfC, FindBoth };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The kinds whose values of c are found (the dialog leaves only them when c is asked).
    static bool HasValuesOfC(int kind);
    // The values of t in [a, b] with f(t) = level, ascending.
    static std::vector<MExpression> ValuesAtLevel(const MDefiniteIntegrand& w, const MExpression& level);

    MIntegrationMVTGenerator();

    CString BuildDirections() override;
    const MMeanValueWork& LastWork() const { return m_work; }
    const CString& LastLetter() const { return m_letter; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The answer's rows for an average and its values of c, as the question asks.
    MMathList AnswerRows(const MExpression& average, const std::vector<MExpression>& c) const;
    bool AsksForC() const;
    // Whether the answer and its wrong choices are the average alone.
    bool ShowsOnlyAverage() const;

    MMeanValueWork m_work;
    CString m_letter;
    double m_average = 0;
    std::vector<std::vector<double>> m_offeredC;  // the values of c of the wrong answers offered so far
};
