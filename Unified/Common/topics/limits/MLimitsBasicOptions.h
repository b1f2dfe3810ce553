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

private:
    using G = MLimitsBasicGenerator;
};
