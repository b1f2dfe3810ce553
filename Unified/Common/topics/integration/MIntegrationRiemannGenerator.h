// MIntegrationRiemannGenerator: approximating the area under a curve by rectangles or trapezoids.
#pragma once

#include "MIntegrationDefiniteGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MExpression.h"

struct MTopicFieldTable;

// Shape codes of a Riemann piece, as the graph's bars read them too.
enum RiemannSumKind { RiemannLeft = 0, RiemannRight = 1, RiemannMidpoint = 2, RiemannTrapezoid = 3,
                      RiemannInscribed = 4, RiemannCircumscribed = 5 };

// What the latest question of the topic was made of.
struct MRiemannWork
{
    MExpression x;        // the variable
    CString letter;       // the dependent letter
    int kind = 0;         // the function kind picked: 0 quadratic, 4 rational, 18 linear
    MExpression f;
    MExpression F;        // its antiderivative
    MExpression a, b, dx;
    int n = 4;
    int sumKind = RiemannLeft;
    MExpression integral; // I, the exact area
    MExpression sum;      // S
};

// y = f on [a, b] in n subintervals of width 1, 2 or 1/2 on which f is positive; the answer is the
// exact sum (and, when asked, the exact area); wrong sums are the right one shifted or scaled.
class MIntegrationRiemannGenerator : public MIntegrationDefiniteGenerator
{
    DECLARE_SERIAL(MIntegrationRiemannGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field { QuestionTypeField, VaryLettersField, SubintervalsField, MethodField, AlsoIntegralField,
                 HalfSubintervalsField, LinearField, QuadraticField, RationalField, BlankGraphField,
                 FunctionGraphField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The shape code of a method of the dialog (0 left ... 3 inscribed, 4 circumscribed, 5 trapezoids).
    static int SumKindOfMethod(int32_t method);
    // The sum of the n pieces of the kind from a in steps of dx, exact and simplified; 0 for n <= 0.
    static MExpression ExactRiemannSum(const MExpression& x, const MExpression& f, int kind, const MExpression& a,
                                       int n, const MExpression& dx);

    MIntegrationRiemannGenerator();

    CString BuildDirections() override;
    // The number of subintervals in force: the text's number, the default 4 when it offers none of 3..5.
    int Subintervals() const;
    const MRiemannWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    MExpression RandomFunction(int kind, const MExpression& v) const;
    // The interval; false when no placement fitted within the bound.
    bool DrawInterval(MRiemannWork& work) const;
    // The answer's rows with the sum s: "Exact: " I over "Approximate: " s, or s alone.
    MMathList AnswerRows(const MExpression& s) const;

    MRiemannWork m_work;
};
