// MIntegrationIndExpSubsOptions: the option dialog of the logarithmic and exponential substitutions.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndExpSubsOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndExpSubsOptions(QWidget* parent = nullptr);

    // One form and one kind of u stay checked.
    void UpdateControls() override;
};
