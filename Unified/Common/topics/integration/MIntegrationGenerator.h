// MIntegrationGenerator: the question-set frame of the antiderivative topics: the size of numbers, the
// directions, the integral row, the answer rows F + C and the wrong antiderivatives around the topic's
// body.
#pragma once

#include "MTopicGenerator.h"

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"

#include <cstdint>
#include <vector>

struct MTopicField;
struct MTopicFieldTable;

// What a topic's body hands to the chapter frame for one question.
struct MIntegrationWork
{
    MExpression x;          // the variable of integration
    MExpression integrand;  // under the integral sign, as shown
    MExpression answer;     // F, the antiderivative without its constant
    MMathList tail;         // items shown after the integral (the provided substitution, say)
    int32_t signature[6] = {0, 0, 0, 0, 0, 0};
    int firstCounter = 1;   // the wrong-choice counter's first value
};

// Every question is the indefinite integral of the body's integrand; its answer is F + C ("C" alone when
// F is 0) and each wrong choice is another antiderivative of the body's, refused when it differs from an
// earlier choice by a constant only (it would be the same family of antiderivatives).
class MIntegrationGenerator : public MTopicGenerator
{
public:
    // leastNumberSize: the smallest N the topic's draws can work with; a size text that says less (a
    // combo left without a selection) counts as that.
    MIntegrationGenerator(const MTopicFieldTable& table, const char* title, int32_t kindCode,
                          int leastNumberSize = 2);

    // "Evaluate each indefinite integral.", then "  Use the provided substitution." when u is provided.
    CString BuildDirections() override;

    // N: the number of the size text, at least the topic's least.
    int NumberSize() const;
    // The latest question's work.
    const MIntegrationWork& LastWork() const { return m_work; }

    static const char* Directions();
    // F, " + ", C; C alone when F is 0.
    static MMathList AntiderivativeRow(const MExpression& antiderivative);
    // The indefinite integral of the integrand in the variable, as one item.
    static MMathList IntegralRow(const MExpression& integrand, const MExpression& x);
    // ";  ", u, " = " and the inner function, after the integral.
    static void AppendProvidedU(MMathList& row, const MExpression& u);
    // The two differ by a constant (0 included) at every sample point where both have a value, in
    // radians, and there are three such points at least.
    static bool DifferByConstant(const MExpression& a, const MExpression& b, char x);

    // The fields the topics' tables share, each added where the topic's record has it.
    // "numberSize": the "Size of numbers" combo box.
    static MTopicField NumberSizeField(const std::vector<CString>& sizes = {"5", "10"},
                                       const char* defaultSize = "5");
    // "varyLetters": "Vary letters for variables".
    static MTopicField LettersField();
    // "provideU": "Provide u".
    static MTopicField ProvideUField();

protected:
    // Fills the work (letters drawn); false when a redraw loop ran out.
    virtual bool MakeIntegral(MIntegrationWork& work) = 0;
    // The next wrong antiderivative; the counter grows with every candidate (from work.firstCounter).
    // An invalid expression is no candidate. False when the topic has none left.
    virtual bool WrongAntiderivative(int counter, MExpression& wrong) = 0;
    // The row of the answer or of a wrong choice; F + C unless the topic adds to it.
    virtual MMathList ChoiceRow(const MExpression& antiderivative) const { return AntiderivativeRow(antiderivative); }

    // The variable's letter of the latest question.
    char Letter() const { return m_work.x.SoleVariable(); }

    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) final;
    bool NextWrongChoice(int counter, MMathList& candidate) final;

private:
    MIntegrationWork m_work;
    std::vector<MExpression> m_offered;  // the answer and the wrong antiderivatives offered so far
    int m_leastNumberSize;
    int m_sizeField;
    int m_lettersField;
    int m_provideUField;
};
