// MDifferentiationProductRuleGenerator: derivatives of products of two short sums by the product rule.
#pragma once

#include "MTopicGenerator.h"
#include "TopicRows.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <initializer_list>

struct MTopicFieldTable;

// Each question shows y = A·B or f(x) = A·B, the factors sums of one to three terms; the answer is
// A·B' + B·A', unsimplified, simplified or both, and the wrong choices are the typical slips of the
// product rule. The quotient rule topic is this one with a quotient in its place: it keeps the record,
// the form, the letters, the structures, the answer rows and the order of the wrong choices, and
// brings its own parts, derivative and slips.
class MDifferentiationProductRuleGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationProductRuleGenerator)

public:
    // Field numbers, in memory (and record) order. The fourth is the structure of the terms.
    enum Field {
        QuestionTypeField,
        CoefficientSizeField,
        ExponentSizeField,
        TermsField,
        NotationField,
        AnswersField,
        VaryLettersField,
        DifferentTermTypesField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MDifferentiationProductRuleGenerator();

    CString BuildDirections() override;

    // The function shown by the latest question, and its structure code (3, 4 or 5).
    const MExpression& LastFunction() const { return m_function; }
    int LastStructure() const { return m_structure; }

protected:
    // The record of this topic under the class name, with the fourth field named termsField.
    static MTopicFieldTable RecordFields(const char* topic, const char* termsField);
    // A topic sharing this record, made without a dialog: it attaches its own.
    MDifferentiationProductRuleGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The wrong derivatives by attempt: 1 the first slip, 2 to 24 the later ones at random, 25 and 26
    // the two parts' derivatives, then random integers.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

    // ---- What the quotient rule brings
    // The slip of the first attempt: A·B + A'·B'.
    virtual MExpression FirstSlip() const;
    // One of the slips of attempts 2 to 24, at random.
    virtual MExpression LaterSlip() const;
    // The simplified form of a derivative (the right one, or a wrong one).
    virtual MExpression SimplifiedForm(const MExpression& d, bool wrong) const;

    // ---- Steps the quotient rule shares
    // The directions of both topics, with the topic's description.
    CString RuleDirections(const char* description);
    // The spare term kind, the notation, the letters and the structure code s of a question.
    void DrawQuestionShape();
    // A term of the kind (6: the constant alone) with an integer coefficient from [-C, C] and
    // exponents from [2, E], C and E never below the least the dialog offers.
    MExpression DrawTerm(int kind) const;
    // count terms of the kinds (up to three), each later one redrawn while it shares a degree with
    // an earlier one; false when the draws ran out.
    bool DrawTerms(const int* kinds, int count, MExpression* terms) const;
    // The function shown is made of the two parts as drawn; then they take their tidied forms and
    // their derivatives are made. False when the engine could not differentiate them.
    bool DifferentiateParts();
    // The draft of a question whose parts are ready: the question row (with the run of blanks of the
    // widest structure), the signature of the tidied function p and the derivative d, the answer rows
    // and the space after a free-response question (bothSpace with both answer forms).
    void FillDraft(MTopicDraft& draft, const MExpression& p, const MExpression& d, int widestBlanks, MChoiceTest test,
                   int32_t space, int32_t bothSpace) const;
    // The index of the first of the chances (in percent) that comes up, one draw each; the count when
    // none does.
    static int FirstChance(std::initializer_list<int> percents);
    // A copy of d after the negative-exponent and positive-exponent passes, its terms ordered when
    // sortFirst, then the coefficient pass.
    static MExpression TidiedTerms(const MExpression& d, bool sortFirst);

    int m_spareKind = 2;
    bool m_functionNotation = false;
    MExpression m_variable;
    CString m_letter;
    int m_structure = 3;
    MExpression m_function;
    // A and B (or the numerator and the denominator), and their derivatives.
    MExpression m_part[2];
    MExpression m_partSlope[2];

private:
    // A factor of count terms; the first takes the spare kind when special.
    bool DrawFactor(int count, bool special, MExpression& factor) const;
    int CoefficientSize() const;
    int ExponentSize() const;
    // The answer rows of d and its simplified form in the answer form in force.
    MMathList AnswerRows(const MExpression& d, bool wrong) const;
};
