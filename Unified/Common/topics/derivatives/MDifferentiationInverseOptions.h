// MDifferentiationInverseOptions: the option dialog of the derivatives of inverse functions.
#pragma once

#include "MTopicOptions.h"

// Function kinds whose inverse may have no formula never ask for a direct computation.
class MDifferentiationInverseOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationInverseOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
