// MIntegrationIndExpSubsOptions: the form, the two keep-one rules and the presets.
#include "MIntegrationIndExpSubsOptions.h"

#include "MIntegrationIndExpSubsGenerator.h"

namespace integration_exp_subs_options {

using G = MIntegrationIndExpSubsGenerator;

} // namespace integration_exp_subs_options

// Lays out two grids of check boxes, one for the forms of the integrand and one for the kinds of
// u, and gives them presets. The control names match those in the generator's field table, which
// ties each box to its field. UpdateControls then keeps at least one box ticked in either grid, so
// that a question has a form and a u to draw from.
MIntegrationIndExpSubsOptions::MIntegrationIndExpSubsOptions(QWidget* parent)
    : MIntegrationOptions(integration_exp_subs_options::G::Fields(), "MIntegrationIndExpSubsOptions",
                          integration_exp_subs_options::G::Title(), "label_89", parent)
{
    AddKindGrid("Forms:", "label_90",
                {{"IDC_CHECK_X_DEN", "du/u", 0, 0},
                 {"IDC_CHECK_EXP_E", "Base e exponential", 0, 1},
                 {"IDC_CHECK_EXP_OTHER", "Other base exponentials", 0, 2}});
    AddGap();
    AddKindGrid("u:", "label_91",
                {{"IDC_CHECK_POLY_U", "Polynomial", 0, 0},
                 {"IDC_CHECK_TRIG_U", "Trigonometric", 0, 1},
                 {"IDC_CHECK_LOG_U", "Logarithmic", 1, 0},
                 {"IDC_CHECK_EXP_U", "Exponential", 1, 1}});

    using G = integration_exp_subs_options::G;
    // Each level keeps what the one before ticked and adds to it: Medium adds base e, and Hard
    // adds the other bases and the remaining kinds of u. Every column ticks a form and a kind of
    // u, as UpdateControls requires.
    SetPresets({
        // field                 Easy Medium Hard
        {G::NumberSizeField,     "5", "5",   "5"},
        {G::DuOverUField,        1,   1,     1},
        {G::BaseEField,          0,   1,     1},
        {G::OtherBaseField,      0,   0,     1},
        {G::PolynomialUField,    1,   1,     1},
        {G::TrigonometricUField, 0,   0,     1},
        {G::LogarithmicUField,   0,   0,     1},
        {G::ExponentialUField,   0,   0,     1},
    });

    FinishForm();
}

void MIntegrationIndExpSubsOptions::UpdateControls()
{
    using G = integration_exp_subs_options::G;
    // Reads the boxes into the record first, so the two rules judge the current ticks and not the
    // ones before the click.
    UpdateData(true);
    KeepOneChecked({G::DuOverUField, G::BaseEField, G::OtherBaseField}, G::DuOverUField);
    KeepOneChecked({G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField},
                   G::PolynomialUField);
}
