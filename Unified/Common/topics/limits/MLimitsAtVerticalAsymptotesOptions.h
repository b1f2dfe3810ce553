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

private:
};
