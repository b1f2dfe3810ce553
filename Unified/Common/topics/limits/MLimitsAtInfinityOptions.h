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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // Sets the nine kind flags, in field order, from the bits of mask (bit 0 the first kind).
    void SetKinds(unsigned mask);
};
