// MIntegrationMotionLineOptions: the option dialog of motion along a line revisited.
#pragma once

#include "MMotionLineOptions.h"

// Only the items of the chosen find choice are enabled, one of them always checked; with the velocity
// given the position is always asked at a time and the velocity function never; the graph of the
// given function needs the blank graphs.
class MIntegrationMotionLineOptions : public MMotionLineOptions
{
    Q_OBJECT

public:
    explicit MIntegrationMotionLineOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
