// MIntegrationRiemannTableOptions: the option dialog of Riemann sum tables.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class MIntegrationRiemannTableOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationRiemannTableOptions(QWidget* parent = nullptr);

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(const char* subintervals, const char* domain, int32_t negative);
};
