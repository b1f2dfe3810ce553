// MIntegrationIndefiniteTrigInverseOptions: the form, the function rule and the presets.
#include "MIntegrationIndefiniteTrigInverseOptions.h"

#include "MIntegrationIndefiniteTrigInverseGenerator.h"

namespace integration_trig_inverse_options {

using G = MIntegrationIndefiniteTrigInverseGenerator;

} // namespace integration_trig_inverse_options

MIntegrationIndefiniteTrigInverseOptions::MIntegrationIndefiniteTrigInverseOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_inverse_options::G::Fields(), "MIntegrationIndefiniteTrigInverseOptions",
                          "Indefinite Integration - Inverse Trigonometric", "label_82", parent)
{
    AddKindGrid("Integral results in function:", "label_83",
                {{"IDC_CHECK_INVERSE_SINE", "Inverse sine", 0, 0},
                 {"IDC_CHECK_INVERSE_TANGENT", "Inverse tangent", 1, 0},
                 {"IDC_CHECK_INVERSE_SECANT", "Inverse secant", 2, 0}});
    FinishForm();
}

void MIntegrationIndefiniteTrigInverseOptions::UpdateControls()
{
    using G = integration_trig_inverse_options::G;
    UpdateData(true);
    KeepOneChecked({G::InverseSineField, G::InverseTangentField, G::InverseSecantField}, G::InverseSineField);
}

void MIntegrationIndefiniteTrigInverseOptions::SetPreset()
{
    using G = integration_trig_inverse_options::G;
    ResetNumberSize();
    for (int f : {G::InverseSineField, G::InverseTangentField, G::InverseSecantField})
        m_settings.SetInt(f, 1);
}

void MIntegrationIndefiniteTrigInverseOptions::setEasyOptions()
{
    SetPreset();
}

void MIntegrationIndefiniteTrigInverseOptions::setMediumOptions()
{
    SetPreset();
}

void MIntegrationIndefiniteTrigInverseOptions::setHardOptions()
{
    SetPreset();
}
