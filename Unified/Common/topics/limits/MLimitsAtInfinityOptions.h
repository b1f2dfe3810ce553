// MLimitsAtInfinityOptions: the option dialog of limits at infinity.
#pragma once

#include "MLimitsOptions.h"

// No x-value range row and no fractions box: the limits are taken at infinity.
class MLimitsAtInfinityOptions : public MLimitsOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtInfinityOptions(QWidget* parent = nullptr);

    // One kind of function stays checked; then the graph rule.
    void UpdateControls() override;
};
