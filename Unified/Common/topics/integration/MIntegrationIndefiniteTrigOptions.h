// MIntegrationIndefiniteTrigOptions: the option dialog of the trigonometric antiderivatives.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndefiniteTrigOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteTrigOptions(QWidget* parent = nullptr);

    // One function stays checked.
    void UpdateControls() override;
};
