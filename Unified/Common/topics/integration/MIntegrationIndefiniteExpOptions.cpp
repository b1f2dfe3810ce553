// MIntegrationIndefiniteExpOptions: the form, the form rule and the presets.
#include "MIntegrationIndefiniteExpOptions.h"

#include "MIntegrationIndefiniteExpGenerator.h"

namespace integration_exp_options {

using G = MIntegrationIndefiniteExpGenerator;

} // namespace integration_exp_options

// The control names repeat those in the generator's field table, which ties each box to its
// option; a name has to change in both places.
MIntegrationIndefiniteExpOptions::MIntegrationIndefiniteExpOptions(QWidget* parent)
    : MIntegrationOptions(integration_exp_options::G::Fields(), "MIntegrationIndefiniteExpOptions",
                          "Indefinite Integration - Logarithmic Rule and Exponentials", "label_29", parent)
{
    AddKindGrid("Forms:", "label_30",
                {{"IDC_CHECK_NEG_ONE", "Negative one exponent", 0, 0},
                 {"IDC_CHECK_X_DEN", "a/X", 0, 1},
                 {"IDC_CHECK_EXP_E", "Base e exponential", 1, 0},
                 {"IDC_CHECK_EXP_OTHER", "Other base exponentials", 1, 1}});

    using G = integration_exp_options::G;
    // Easy keeps to the two forms that integrate to a logarithm, Medium adds e^x, and Hard adds
    // the other bases.
    SetPresets({
        // field              Easy Medium Hard
        {G::NumberSizeField,  "5", "5",   "5"},
        {G::NegativeOneField, 1,   1,     1},
        {G::QuotientField,    1,   1,     1},
        {G::BaseEField,       0,   1,     1},
        {G::OtherBaseField,   0,   0,     1},
    });

    FinishForm();
}

void MIntegrationIndefiniteExpOptions::UpdateControls()
{
    using G = integration_exp_options::G;
    UpdateData(true);
    // The generator picks its form among the checked ones, so an empty selection would leave it
    // nothing to pick from.
    KeepOneChecked({G::NegativeOneField, G::QuotientField, G::BaseEField, G::OtherBaseField}, G::NegativeOneField);
}
