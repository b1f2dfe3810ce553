// MIntegrationMotionLineOptions: the option dialog of motion along a line revisited.
#pragma once

#include "MMotionLineOptions.h"

#include <initializer_list>

// Only the items of the chosen find choice are enabled, one of them always checked; with the velocity
// given the position is always asked at a time and the velocity function never; the graph of the
// given function needs the blank graphs.
class MIntegrationMotionLineOptions : public MMotionLineOptions
{
    Q_OBJECT

public:
    explicit MIntegrationMotionLineOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // Sets fields from the given function to the distance: the given function and the find choice to
    // their values, the listed boxes to 1 and the others to 0.
    void ApplyPreset(int32_t given, int32_t find, std::initializer_list<int> checked);
};
