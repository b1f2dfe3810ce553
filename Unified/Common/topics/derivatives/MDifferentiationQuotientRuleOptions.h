// MDifferentiationQuotientRuleOptions: the option dialog of the quotient rule: the product rule's form
// and presets with its own names and texts.
#pragma once

#include "MDifferentiationProductRuleOptions.h"

class MDifferentiationQuotientRuleOptions : public MDifferentiationProductRuleOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationQuotientRuleOptions(QWidget* parent = nullptr);
};
