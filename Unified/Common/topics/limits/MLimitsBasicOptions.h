// MLimitsBasicOptions: the option dialog of limits by direct evaluation.
#pragma once

#include "MLimitsOptions.h"

class MLimitsBasicGenerator;

class MLimitsBasicOptions : public MLimitsOptions
{
    Q_OBJECT

public:
    explicit MLimitsBasicOptions(QWidget* parent = nullptr);

    // One function kind stays checked; the range and fractions serve every kind but the
    // trigonometric one, which draws its own point.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    using G = MLimitsBasicGenerator;

    void SetPreset(int32_t linear, int32_t quadraticOrCubic, int32_t radical, int32_t rational, int32_t trigonometric);
};
