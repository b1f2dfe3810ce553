// MDiffAppRelatedRatesOptions: the option dialog of the related-rates word problems.
#pragma once

#include "MTopicOptions.h"

// "Right triangles" needs equation solving: cleared and disabled while none is asked. One usable shape
// stays checked ("Squares" when none is), where a problem drawn without solving cannot use right triangles.
class MDiffAppRelatedRatesOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDiffAppRelatedRatesOptions(QWidget* parent = nullptr);

    void UpdateControls() override { ApplyEnableRules(); }
    // Run first by every change of the options, before the samples are made anew.
    void ApplyEnableRules();
};
