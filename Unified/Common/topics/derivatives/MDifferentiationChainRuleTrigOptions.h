// MDifferentiationChainRuleTrigOptions: the option dialog of trigonometric derivatives.
#pragma once

#include "MTopicOptions.h"

// Keeps one function and one rule checked; with the chain rule once the power and root boxes are cleared and disabled.
class MDifferentiationChainRuleTrigOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationChainRuleTrigOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
