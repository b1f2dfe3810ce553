// MIntegrationIndExpSubsOptions: the option dialog of the logarithmic and exponential substitutions.
#pragma once

#include "MIntegrationOptions.h"

#include <cstdint>

class MIntegrationIndExpSubsOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndExpSubsOptions(QWidget* parent = nullptr);

    // One form and one kind of u stay checked.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t baseE, int32_t otherBase, int32_t otherKinds);
};
