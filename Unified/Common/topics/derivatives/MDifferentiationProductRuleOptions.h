// MDifferentiationProductRuleOptions: the option dialog of the product rule, whose form the quotient
// rule's dialog shares.
#pragma once

#include "MTopicOptions.h"

// No rules of its own: every combination of its controls is valid.
class MDifferentiationProductRuleOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationProductRuleOptions(QWidget* parent = nullptr);

protected:
    // What the two rules' forms name and say differently.
    struct FormTexts
    {
        const char* className;
        const char* title;
        const char* notationLabel;
        const char* notationGroup;
        const char* answersLabel;
        const char* answersGroup;
        const char* coefficientLabel;
        const char* exponentLabel;
        int sizeGap;  // between the two size combos, pixels
        const char* termsLabel;
        const char* termsText;
        const char* termsGroup;
        const char* terms[4];
        int termsSpacer;  // the expanding spacer after the terms grid, pixels
        QSize size;
    };

    MDifferentiationProductRuleOptions(const MTopicFieldTable& table, const FormTexts& texts, QWidget* parent);

private:
    void BuildForm(const FormTexts& texts);
};
