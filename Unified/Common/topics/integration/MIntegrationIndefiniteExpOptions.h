// MIntegrationIndefiniteExpOptions: the option dialog of the logarithmic rule and exponentials.
#pragma once

#include "MIntegrationOptions.h"

class MIntegrationIndefiniteExpOptions : public MIntegrationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteExpOptions(QWidget* parent = nullptr);

    // One form stays checked.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t baseE, int32_t otherBase);
};
