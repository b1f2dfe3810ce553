// MDifferentiationImplicitOptions: the option dialog of implicit differentiation.
#pragma once

#include "MTopicOptions.h"

class MDifferentiationImplicitOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationImplicitOptions(QWidget* parent = nullptr);

    // What the point form, the second derivative and the two-y forms shut off; one y box and one rule
    // box stay checked.
    void UpdateControls() override;

private:
    // Checks or unchecks, and enables or disables, the field's box.
    void SetBox(int field, bool checked, bool enabled);
    void EnableBox(int field, bool enabled);
};
