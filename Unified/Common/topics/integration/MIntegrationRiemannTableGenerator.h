// MIntegrationRiemannTableGenerator: left- and right-hand Riemann sums read off a table of values.
#pragma once

#include "MIntegrationDefiniteGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// What the latest question of the topic was made of.
struct MRiemannTableWork
{
    MExpression x;             // the variable
    CString letter;            // the function letter
    int n = 4;                 // subintervals
    int B = 0;                 // the domain is 0 .. B
    int low = 0, high = 0;     // the values lie strictly between them
    std::vector<int> points;   // x_0 = 0 < ... < x_n = B
    std::vector<int> values;   // y_0 ... y_n
    int minimum = 0, maximum = 0;  // of the values and 0
    bool rightHand = false;
    int sum = 0;               // S
};

// The integral of f from 0 to B, f known by a table at n + 1 integer points; the answer is the left-
// or right-hand sum over the table's subintervals, the wrong ones lie within 10 of it.
class MIntegrationRiemannTableGenerator : public MIntegrationDefiniteGenerator
{
    DECLARE_SERIAL(MIntegrationRiemannTableGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field { QuestionTypeField, VaryLettersField, SubintervalsField, DomainField, MethodField, BlankGraphField,
                 FunctionGraphField, AllowNegativeField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The left-hand (or right-hand) sum over the table: the pieces (x_(j+1) - x_j) * y_j (or y_(j+1)).
    static int TableSum(const std::vector<int>& points, const std::vector<int>& values, bool rightHand);

    MIntegrationRiemannTableGenerator();

    CString BuildDirections() override;
    // The number of subintervals in force: the text's number, the default 4 when it offers none of 4..6.
    int Subintervals() const;
    // 0 for "8-10", 1 for "11-20", 2 for any other text.
    int DomainCode() const;
    const MRiemannTableWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The points and values; false when a draw ran out of its bound.
    bool DrawTable(MRiemannTableWork& work) const;
    static MMathList AnswerRow(const MExpression& s);

    MRiemannTableWork m_work;
};
