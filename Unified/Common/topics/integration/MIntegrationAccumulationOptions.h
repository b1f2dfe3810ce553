// MIntegrationAccumulationOptions: the option dialog frame of the area and volume topics: the graph
// boxes, the "Find:" row and labelled radio rows in the "Complexity" group.
#pragma once

#include "MIntegrationDefiniteOptions.h"

#include <initializer_list>

class MIntegrationAccumulationOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    MIntegrationAccumulationOptions(const MTopicFieldTable& table, const char* className, const char* title,
                                    QWidget* parent);

protected:
    // A label and, indented by 10, one row of radio buttons in a button group of that name.
    void AddLabelledRadioRow(const char* label, const char* groupName, std::initializer_list<MNamedControl> buttons);
    // "Find:" and IDC_RADIO_UNEVALUATED, IDC_RADIO_EVALUATED, IDC_RADIO_BOTH.
    void AddFindRow();
};
