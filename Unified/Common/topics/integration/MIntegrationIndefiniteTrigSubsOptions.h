// MIntegrationIndefiniteTrigSubsOptions: the option dialog of the trigonometric substitutions.
#pragma once

#include "MIntegrationOptions.h"

#include <cstdint>

class MIntegrationIndefiniteTrigSubsOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteTrigSubsOptions(QWidget* parent = nullptr);

    // One integrand and one kind of u stay checked.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t identity, int32_t advanced, int32_t otherKinds);
};
