// MIntegrationDefiniteSubsOptions: the option dialog of substitution with change of variables.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationDefiniteSubsOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationDefiniteSubsOptions(QWidget* parent = nullptr);

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // The one body of all three presets.
    void SetPreset();
};
