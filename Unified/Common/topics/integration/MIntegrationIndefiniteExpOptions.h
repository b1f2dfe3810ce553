// MIntegrationIndefiniteExpOptions: the option dialog of the logarithmic rule and exponentials.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndefiniteExpOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteExpOptions(QWidget* parent = nullptr);

    // One form stays checked.
    void UpdateControls() override;
};
