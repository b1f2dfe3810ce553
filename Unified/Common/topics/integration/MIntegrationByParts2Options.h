// MIntegrationByParts2Options: the option dialog of integration by parts.
#pragma once

#include "MIntegrationOptions.h"

#include <cstdint>

class MIntegrationByParts2Options : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationByParts2Options(QWidget* parent = nullptr);

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(const char* size, int32_t provide, int32_t applications, int32_t additional);
};
