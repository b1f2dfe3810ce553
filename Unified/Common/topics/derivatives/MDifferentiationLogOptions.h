// MDifferentiationLogOptions: the option dialog of logarithmic differentiation.
#pragma once

#include "MTopicOptions.h"

// The simplified answer forms and the kinds of three parts or more exclude each other: choosing one
// greys out the other.
class MDifferentiationLogOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationLogOptions(QWidget* parent = nullptr);

    void UpdateControls() override;
};
