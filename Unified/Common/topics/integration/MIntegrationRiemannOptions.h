// MIntegrationRiemannOptions: the option dialog of approximating the area under a curve.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationRiemannOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationRiemannOptions(QWidget* parent = nullptr);

    // One function kind stays ticked; the second graph box only with the first.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t method, int32_t linear);
};
