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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t numTerms, int32_t negative, int32_t rational, int32_t rationalCoefficients);
};
