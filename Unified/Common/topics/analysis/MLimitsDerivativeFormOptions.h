// MLimitsDerivativeFormOptions: the option dialog of limits in the form of the derivative's definition.
#pragma once

#include "MTopicOptions.h"

// One family always stays checked; the natural log cannot be written in the obscure form.
class MLimitsDerivativeFormOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MLimitsDerivativeFormOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(const char* range, std::initializer_list<int32_t> families, int32_t obscure);
};
