// MDifferentiationPowerRuleOptions: the option dialog of the power rule.
#pragma once

#include "MTopicOptions.h"

class MDifferentiationPowerRuleOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationPowerRuleOptions(QWidget* parent = nullptr);

    // One exponent kind and one coefficient kind stay checked.
    void UpdateControls() override;
};
