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
};
