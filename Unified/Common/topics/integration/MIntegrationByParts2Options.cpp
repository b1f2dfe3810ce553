// MIntegrationByParts2Options: the form and the presets; every combination of options is valid.
#include "MIntegrationByParts2Options.h"

#include "MIntegrationByParts2Generator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QVBoxLayout>

namespace integration_by_parts_options {

using G = MIntegrationByParts2Generator;

} // namespace integration_by_parts_options

// Builds the option form for integration by parts. The base class receives the field table and the
// title; the body then adds a check box, three rows of radio choices with gaps between them and
// the three preset columns, and finishes the form last. The field numbers used by the presets come
// from the generator's enum, so form and generator share one numbering.
MIntegrationByParts2Options::MIntegrationByParts2Options(QWidget* parent)
    : MIntegrationOptions(integration_by_parts_options::G::Fields(), "MIntegrationByParts2Options",
                          integration_by_parts_options::G::Title(), "label_100", parent)
{
    // Under the letters box, above the size of numbers.
    OptionsLayout()->insertWidget(1, NewCheckBox("IDC_CHECK_ALLOW_MULTIPLE",
                                                 Translated("Allow multiple problems with similar forms"),
                                                 OptionsLayout()->parentWidget()));
    AddRadioChoice("Provide u and dv:", "label_101", "buttonGroup39",
                   {{"IDC_RADIO_UDV_GIVEN", "With question"}, {"IDC_RADIO_UDV_ANSWER", "With Answer"},
                    {"IDC_RADIO_UDV_NEITHER", "Neither"}});
    AddGap();
    AddRadioChoice("Applications of integration by parts required:", "label_102", "buttonGroup40",
                   {{"IDC_RADIO_ONE_APP", "One"}, {"IDC_RADIO_TWO_APP", "Two"}, {"IDC_RADIO_EITHER_APP", "Either"}});
    AddGap();
    AddRadioChoice("Requires additional work (solving, substitution, etc):", "label_103", "buttonGroup41",
                   {{"IDC_RADIO_NOT_TRICKY", "No"}, {"IDC_RADIO_TRICKY", "Yes"}, {"IDC_RADIO_EITHER_TRICKY", "Either"}});

    using G = integration_by_parts_options::G;
    // Each row sets one field for the three levels: Medium gives number size 5, u-and-dv choice 1,
    // applications 0 and additional work 1. Number size is given as text, the radio fields as
    // integers. Fields without a row here get no preset value from this table.
    SetPresets({
        // field                 Easy Medium Hard
        {G::NumberSizeField,     "1", "5",   "5"},
        {G::ProvideUdvField,     0,   1,     1},
        {G::ApplicationsField,   0,   0,     1},
        {G::AdditionalWorkField, 0,   1,     1},
    });

    // Comes after the last row and the presets, so the form is complete when it is finished.
    FinishForm();
}
