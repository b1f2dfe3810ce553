// MIntegrationAccumulationOptions: the shared rows of the area and volume dialogs.
#include "MIntegrationAccumulationOptions.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Builds the frame that the derived dialogs share: the constructor fixes the form size, and rows
// of radio buttons go into the complexity group, each below its own label.
MIntegrationAccumulationOptions::MIntegrationAccumulationOptions(const MTopicFieldTable& table,
                                                                 const char* className, const char* title,
                                                                 QWidget* parent)
    : MIntegrationDefiniteOptions(table, className, title, "Provide a graph of the curves", parent)
{
    SetFormSize(QSize(897, 617));
}

void MIntegrationAccumulationOptions::AddLabelledRadioRow(const char* label, const char* groupName,
                                                          std::initializer_list<MNamedControl> buttons)
{
    AddComplexityLabel(label, nullptr);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // The fixed spacer indents the buttons under their label, and the stretch after them keeps the
    // row to the left.
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    AddRadioButtons(row, m_complexityGroup, groupName, buttons);
    row->addStretch();
    m_complexity->addLayout(row);
}

void MIntegrationAccumulationOptions::AddFindRow()
{
    // The buttons must stay in this order: FindOptionField names the first one as the start of
    // three, and the generator tests for 0, 1 and 2.
    AddLabelledRadioRow("Find:", "findGroup",
                        {{"IDC_RADIO_UNEVALUATED", "Unevaluated integral"},
                         {"IDC_RADIO_EVALUATED", "Numeric answer"},
                         {"IDC_RADIO_BOTH", "Both"}});
}
