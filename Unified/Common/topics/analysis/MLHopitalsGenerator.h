// MLHopitalsGenerator: limits of the indeterminate forms 0/0, ∞/∞, 0·∞, ∞ - ∞ and the powers, each
// with its exact value; under "Most problems" some ratio limits are not indeterminate and their answer
// carries a star.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// The problem one template leaves for the frame.
struct MLHopitalProblem
{
    int code = 0;
    MExpression point{0};
    int side = 0;  // 0 two-sided, 1 from the right
    MExpression f{0};
    MExpression answer{0};
    MExpression k{0};
    MExpression plot{0};  // the integer 0: f itself is plotted
    int trig = 0;
    int cannotApply = 0;
    int subVariant = 0;
};

class MLHopitalsGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MLHopitalsGenerator)

public:
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        BlankGraphField,
        FunctionGraphField,
        RatioField,
        PowerField,
        ProductField,
        DifferenceField,
        ApplicationsField,
        CanBeAppliedField,
        SameTechniqueField
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // Every problem code of a form by the number of applications (1 or 2); form 0 ratio, 1 product,
    // 2 difference, 3 power.
    static std::vector<int> ProblemCodes(int form, int applications);
    // The largest coefficient k of a product, difference or power template (the least is 1).
    static int CoefficientHigh(int code);

    MLHopitalsGenerator();

    CString BuildDirections() override;
    // Without same-technique repeats: the codes of the enabled forms with their sub-variants and
    // cannot-apply variants (34 at the defaults). With repeats the limit tells questions apart: the
    // other forms' coefficients and letters can be counted, the ratio form's numbers cannot.
    int DistinctQuestionBound() const override;

    // A test fixes the problem code (-1: drawn) and the cannot-apply variant (-1: drawn, 0 never, 1 when
    // the code has one and "Most problems" is chosen).
    void FixProblem(int code, int cannotApply)
    {
        m_fixedCode = code;
        m_fixedCannotApply = cannotApply;
    }

    const MLHopitalProblem& LastProblem() const { return m_problem; }
    const MExpression& Variable() const { return m_variable; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    int DrawCode() const;
    // The template of the problem's code (MLHopitalsGeneratorTemplates.cpp); false when a bounded redraw
    // ran out.
    bool BuildProblem(MLHopitalProblem& p) const;
    void AttachProblemGraph(MExpQuestion& question);

    MExpression m_variable;
    CString m_letter;
    MLHopitalProblem m_problem;
    int m_fixedCode = -1;
    int m_fixedCannotApply = -1;
};
