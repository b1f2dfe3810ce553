// MIntegrationIndefiniteTrigInverseOptions: the form, the function rule and the presets.
#include "MIntegrationIndefiniteTrigInverseOptions.h"

#include "MIntegrationIndefiniteTrigInverseGenerator.h"

namespace integration_trig_inverse_options {

using G = MIntegrationIndefiniteTrigInverseGenerator;

} // namespace integration_trig_inverse_options

// Builds the form for choosing among the three inverse functions and keeps at least one of them
// checked. The constructor lays out the check boxes, sets the presets and finishes the form;
// UpdateControls then applies the keep-one rule to the same three fields of the generator's table.
MIntegrationIndefiniteTrigInverseOptions::MIntegrationIndefiniteTrigInverseOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_inverse_options::G::Fields(), "MIntegrationIndefiniteTrigInverseOptions",
                          "Indefinite Integration - Inverse Trigonometric", "label_82", parent)
{
    // The control ids repeat those in the generator's MakeFields, so a renamed id has to change in
    // both places.
    AddKindGrid("Integral results in function:", "label_83",
                {{"IDC_CHECK_INVERSE_SINE", "Inverse sine", 0, 0},
                 {"IDC_CHECK_INVERSE_TANGENT", "Inverse tangent", 1, 0},
                 {"IDC_CHECK_INVERSE_SECANT", "Inverse secant", 2, 0}});

    using G = integration_trig_inverse_options::G;
    // The three levels hold the same values here: N = 5 and all three functions ticked.
    SetPresets({
        // field                 Easy Medium Hard
        {G::NumberSizeField,     "5", "5",   "5"},
        {G::InverseSineField,    1,   1,     1},
        {G::InverseTangentField, 1,   1,     1},
        {G::InverseSecantField,  1,   1,     1},
    });

    FinishForm();
}

void MIntegrationIndefiniteTrigInverseOptions::UpdateControls()
{
    using G = integration_trig_inverse_options::G;
    UpdateData(true);
    // The last argument is the box that gets checked when none is. It matches the generator, which
    // draws the inverse sine when no rule is enabled.
    KeepOneChecked({G::InverseSineField, G::InverseTangentField, G::InverseSecantField}, G::InverseSineField);
}
