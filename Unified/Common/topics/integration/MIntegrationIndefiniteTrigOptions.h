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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t identity, int32_t advanced);
};
