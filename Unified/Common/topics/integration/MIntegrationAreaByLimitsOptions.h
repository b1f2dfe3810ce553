// MIntegrationAreaByLimitsOptions: the option dialog of the area under a curve by limit of sums.
#pragma once

#include "MIntegrationDefiniteOptions.h"

#include <initializer_list>

class MIntegrationAreaByLimitsOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    explicit MIntegrationAreaByLimitsOptions(QWidget* parent = nullptr);

    // The graph boxes and the interval's start only for the area skills (a lower sum starts at zero);
    // one function kind stays ticked.
    void UpdateControls() override;

private:
    // A caption and, indented by 10, one row of radio buttons in a button group of that name.
    void AddLabelledRadioRow(const char* label, const char* groupName, std::initializer_list<MNamedControl> buttons);
};
