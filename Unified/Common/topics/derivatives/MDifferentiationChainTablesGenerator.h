// MDifferentiationChainTablesGenerator: the rules of differentiation applied to a table of values of
// f, g and their derivatives.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// Each question shows the table of x, f(x), f'(x), g(x), g'(x) at x = 1 .. n and one part per chosen
// rule, in the fixed order sum, difference, product, quotient, square and composition; each part asks
// for h'(a) at its own table point. The wrong choices shift every part's number by -3 to 3.
class MDifferentiationChainTablesGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationChainTablesGenerator)

public:
    enum Field {
        QuestionTypeField,
        DataPointsField,
        AnswersIncludeSetupField,
        RuleSumField,
        RuleDifferenceField,
        RuleProductField,
        RuleQuotientField,
        RuleChainSquareField,
        RuleChainCompositeField
    };
    enum Rule { Sum, Difference, Product, Quotient, ChainSquare, ChainComposite, RuleCount };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationChainTablesGenerator();

    CString BuildDirections() override;

    // The latest question's table: n, f, g (integers, index 1 .. n), f' and g', and the part points.
    int LastPoints() const { return m_n; }
    int F(int r) const { return m_f.at(size_t(r)); }
    int Gv(int r) const { return m_g.at(size_t(r)); }
    const MExpression& FPrime(int r) const { return m_fPrime.at(size_t(r)); }
    const MExpression& GPrime(int r) const { return m_gPrime.at(size_t(r)); }
    int PartPoint(int rule) const { return m_points[rule]; }
    // The value of a rule's part at the point, from the table.
    MExpression PartValue(int rule, int a) const;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // A bounded walk of integers in [1, n] starting where the direction says; values at 1 .. n.
    std::vector<int> Walk(int avoidStart, int* start) const;
    // The slopes of the tabulated values: one-sided at the ends, the half difference of the neighbours
    // inside.
    std::vector<MExpression> Slopes(const std::vector<int>& values) const;
    // The parts: the question rows (correct mode only) and the answer rows; in distractor mode every
    // value is shifted by a random integer from -3 to 3.
    void BuildParts(bool distractor, MMathList* question, MMathList& answer) const;

    int m_n = 4;
    std::vector<int> m_f, m_g;
    std::vector<MExpression> m_fPrime, m_gPrime;
    int m_points[RuleCount] = {1, 1, 1, 1, 1, 1};
    MExpression m_variable;
};
