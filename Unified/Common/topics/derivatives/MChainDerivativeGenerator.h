// MChainDerivativeGenerator: the question set every chain-rule and transcendental derivative topic is:
// its first six fields, letters, function in two copies, answer rows and wrong-rule choices.
#pragma once

#include "ChainRuleParts.h"
#include "MTopicGenerator.h"
#include "TopicRows.h"

#include "MExpression.h"

struct MTopicFieldTable;

// A topic draws its function (display and working copies), its first wrong-rule code and its run of
// blanks in DrawFunction; the draw is made again while the function shown has no stretch of real values,
// or while the simplified derivative's values differ from the derivative's there (the engine may take
// the square root of x^2 for x).
// The rest is shared: the derivative d (sign clean-up only) and its simplified form s,
// the question row with its run of blanks, the signature (hashes of the working function and of d), the
// answer rows in the form chosen, 2000 twips after a free-response question (3000 with both forms), and
// the wrong choices, each the derivative under the next wrong-rule code.
class MChainDerivativeGenerator : public MTopicGenerator
{
public:
    // The fields every such topic opens its record with, in this order.
    enum CommonField {
        QuestionTypeField,
        CoefficientSizeField,
        ExponentSizeField,
        NotationField,
        AnswersField,
        VaryLettersField,
        FirstOwnField
    };

    // A table holding the six common fields (sizes "5" and "10", answers "Both" by default).
    static MTopicFieldTable CommonFields(const char* topic);

    CString BuildDirections() override;

    // The latest question's function, its variable and its first wrong-rule code.
    const MTwoCopies& LastFunction() const { return m_function; }
    const MExpression& LastVariable() const { return m_variable; }
    int LastStartCode() const { return m_startCode; }

protected:
    // How a topic writes its answers: the end of the simplified form, when "Both" leaves out the second
    // row, and whether the wrong codes follow the chain rule's own order.
    struct AnswerStyle
    {
        MSimplifiedEnd simplifiedEnd;
        MSecondRow secondRow;
        bool chainRuleOrder;
        bool fitChoicesToPage = false;  // fit the choices again once the space after is set
    };

    MChainDerivativeGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* description,
                              AnswerStyle style);

    // C and E; never below the least every draw can end with.
    int CoefficientSize() const;
    int ExponentSize() const;
    // The notation and the letters of a question.
    void DrawLetters();
    // Sets m_function, m_startCode and m_blanks; false when a redraw loop ran out.
    virtual bool DrawFunction() = 0;

    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

    bool m_functionNotation = false;
    MExpression m_variable;
    CString m_letter;
    MTwoCopies m_function;
    int m_startCode = 301;
    int m_blanks = 0;  // after the question's equation

private:
    // The question row, the answer rows, the signature and the spaces of the function drawn and its
    // derivative d and simplified form s.
    void FinishDraft(MTopicDraft& draft, const MExpression& d, const MExpression& s);
    MMathList AnswerRows(const MExpression& d, const MExpression& s) const;

    AnswerStyle m_style;
};
