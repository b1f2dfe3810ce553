// MIntegrationIndTrigInvSubOptions: the option dialog of the inverse trigonometric substitutions.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndTrigInvSubOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndTrigInvSubOptions(QWidget* parent = nullptr);

    // One inverse function and one kind of u stay checked.
    void UpdateControls() override;
};
