// MDiffEqExpGrowthDecayOptions: the option dialog of the exponential growth and decay topic.
#pragma once

#include "MDiffEqOptions.h"

class MDiffEqExpGrowthDecayOptions : public MDiffEqOptions
{
    Q_OBJECT

public:
    explicit MDiffEqExpGrowthDecayOptions(QWidget* parent = nullptr);

    // The graph of the function only with a blank graph; the determine buttons the provide allows,
    // a determine it does not allow moved to one it does; the values written back to the controls.
    void UpdateControls() override;
};
