// MDifferentiationDefinitionOptions: the option dialog of the definition of the derivative.
#pragma once

#include "MTopicOptions.h"

class MDifferentiationDefinitionOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationDefinitionOptions(QWidget* parent = nullptr);

    // One function kind stays checked.
    void UpdateControls() override;
};
