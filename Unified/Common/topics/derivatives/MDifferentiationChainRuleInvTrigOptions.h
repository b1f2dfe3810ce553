// MDifferentiationChainRuleInvTrigOptions: the option dialog of inverse trigonometric derivatives.
#pragma once

#include "MTopicOptions.h"

// Keeps one inverse function checked; with the chain rule once the power and root boxes are cleared and disabled, otherwise one of them is kept checked.
class MDifferentiationChainRuleInvTrigOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationChainRuleInvTrigOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
