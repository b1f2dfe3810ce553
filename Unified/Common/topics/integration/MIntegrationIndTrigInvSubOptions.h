// MIntegrationIndTrigInvSubOptions: the option dialog of the inverse trigonometric substitutions.
#pragma once

#include "MIntegrationOptions.h"

#include <cstdint>

class MIntegrationIndTrigInvSubOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndTrigInvSubOptions(QWidget* parent = nullptr);

    // One inverse function and one kind of u stay checked.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t trigonometric, int32_t logAndExp);
};
