// MIntegrationIndTrigInvSubOptions: the form, the two keep-one rules and the presets.
#include "MIntegrationIndTrigInvSubOptions.h"

#include "MIntegrationIndTrigInvSubGenerator.h"

namespace integration_trig_inverse_subs_options {

using G = MIntegrationIndTrigInvSubGenerator;

} // namespace integration_trig_inverse_subs_options

// Addresses every option by the generator's field numbers, so the form, the presets and the rules
// in UpdateControls share one numbering. The groups are added first, then the presets, and
// FinishForm comes last.
MIntegrationIndTrigInvSubOptions::MIntegrationIndTrigInvSubOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_inverse_subs_options::G::Fields(), "MIntegrationIndTrigInvSubOptions",
                          integration_trig_inverse_subs_options::G::Title(), "label_97", parent)
{
    AddKindGrid("Integral results in function:", "label_98",
                {{"IDC_CHECK_INVERSE_SINE", "Inverse sine", 0, 0},
                 {"IDC_CHECK_INVERSE_TANGENT", "Inverse tangent", 1, 0},
                 {"IDC_CHECK_INVERSE_SECANT", "Inverse secant", 2, 0}});
    AddGap();
    AddKindGrid("u:", "label_99",
                {{"IDC_CHECK_POLY_U", "Polynomial", 0, 0},
                 {"IDC_CHECK_TRIG_U", "Trigonometric", 0, 1},
                 {"IDC_CHECK_LOG_U", "Logarithmic", 1, 0},
                 {"IDC_CHECK_EXP_U", "Exponential", 1, 1}});

    using G = integration_trig_inverse_subs_options::G;
    // Each level widens the choice of u and leaves the three inverse functions on: Easy has
    // polynomials alone, Medium adds trigonometric u, Hard adds logarithmic and exponential u.
    SetPresets({
        // field                 Easy Medium Hard
        {G::NumberSizeField,     "5", "5",   "5"},
        {G::InverseSineField,    1,   1,     1},
        {G::InverseTangentField, 1,   1,     1},
        {G::InverseSecantField,  1,   1,     1},
        {G::PolynomialUField,    1,   1,     1},
        {G::TrigonometricUField, 0,   1,     1},
        {G::LogarithmicUField,   0,   0,     1},
        {G::ExponentialUField,   0,   0,     1},
    });

    FinishForm();
}

void MIntegrationIndTrigInvSubOptions::UpdateControls()
{
    using G = integration_trig_inverse_subs_options::G;
    UpdateData(true);
    // The two groups are checked apart, since a question needs both a rule and a kind of u. The
    // last argument is the fallback: inverse sine here, polynomial u in the next call.
    KeepOneChecked({G::InverseSineField, G::InverseTangentField, G::InverseSecantField}, G::InverseSineField);
    KeepOneChecked({G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField},
                   G::PolynomialUField);
}
