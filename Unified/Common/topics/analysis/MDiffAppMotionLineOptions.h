// MDiffAppMotionLineOptions: the option dialog of motion along a line.
#pragma once

#include "MMotionLineOptions.h"

// Only the items of the chosen find mode are enabled, one of them always checked; with the velocity
// given there is no position to find, and the graph of the given function needs the blank graphs.
class MDiffAppMotionLineOptions : public MMotionLineOptions
{
    Q_OBJECT

public:
    explicit MDiffAppMotionLineOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
