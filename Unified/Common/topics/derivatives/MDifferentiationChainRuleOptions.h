// MDifferentiationChainRuleOptions: the option dialog of the chain rule.
#pragma once

#include "MTopicOptions.h"

// Keeps one exponent kind and one rule checked; disables nothing.
class MDifferentiationChainRuleOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationChainRuleOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
