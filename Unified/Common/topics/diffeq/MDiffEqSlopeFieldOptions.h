// MDiffEqSlopeFieldOptions: the option dialog of the slope fields topic.
#pragma once

#include "MDiffEqOptions.h"

// No enable rules: every control stays enabled.
class MDiffEqSlopeFieldOptions : public MDiffEqOptions
{
    Q_OBJECT

public:
    explicit MDiffEqSlopeFieldOptions(QWidget* parent = nullptr);
};
