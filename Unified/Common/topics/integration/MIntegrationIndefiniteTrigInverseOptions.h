// MIntegrationIndefiniteTrigInverseOptions: the option dialog of the inverse trigonometric antiderivatives.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndefiniteTrigInverseOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteTrigInverseOptions(QWidget* parent = nullptr);

    // One inverse function stays checked.
    void UpdateControls() override;
};
