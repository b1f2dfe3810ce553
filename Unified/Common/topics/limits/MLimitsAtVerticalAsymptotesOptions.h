// MLimitsAtVerticalAsymptotesOptions: the option dialog of limits at essential discontinuities.
#pragma once

#include "MLimitsOptions.h"

class MLimitsAtVerticalAsymptotesOptions : public MLimitsOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtVerticalAsymptotesOptions(QWidget* parent = nullptr);

    // One function family stays checked; the range and the fractions serve only the rational one.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t limitSides, int32_t limitExistence, int32_t trigonometric);
};
