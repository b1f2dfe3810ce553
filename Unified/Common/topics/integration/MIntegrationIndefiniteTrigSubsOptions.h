// MIntegrationIndefiniteTrigSubsOptions: the option dialog of the trigonometric substitutions.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndefiniteTrigSubsOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteTrigSubsOptions(QWidget* parent = nullptr);

    // One integrand and one kind of u stay checked.
    void UpdateControls() override;
};
