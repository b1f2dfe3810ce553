// MDiffAppMotionLineOptions: the option dialog of motion along a line.
#pragma once

#include "MMotionLineOptions.h"

#include <initializer_list>

// Only the items of the chosen find mode are enabled, one of them always checked; with the velocity
// given there is no position to find, and the graph of the given function needs the blank graphs.
class MDiffAppMotionLineOptions : public MMotionLineOptions
{
    Q_OBJECT

public:
    explicit MDiffAppMotionLineOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    // Sets the fields from the line to the distance: the listed ones to 1 (the find mode to its value),
    // the others to 0.
    void ApplyPreset(int32_t findWhen, std::initializer_list<int> checked);
};
