// MIntegrationIndTrigInvSubOptions: the form, the two keep-one rules and the presets.
#include "MIntegrationIndTrigInvSubOptions.h"

#include "MIntegrationIndTrigInvSubGenerator.h"

namespace integration_trig_inverse_subs_options {

using G = MIntegrationIndTrigInvSubGenerator;

} // namespace integration_trig_inverse_subs_options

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
    FinishForm();
}

void MIntegrationIndTrigInvSubOptions::UpdateControls()
{
    using G = integration_trig_inverse_subs_options::G;
    UpdateData(true);
    KeepOneChecked({G::InverseSineField, G::InverseTangentField, G::InverseSecantField}, G::InverseSineField);
    KeepOneChecked({G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField},
                   G::PolynomialUField);
}

void MIntegrationIndTrigInvSubOptions::SetPreset(int32_t trigonometric, int32_t logAndExp)
{
    using G = integration_trig_inverse_subs_options::G;
    m_settings.SetText(G::NumberSizeField, "5");
    for (int f : {G::InverseSineField, G::InverseTangentField, G::InverseSecantField, G::PolynomialUField})
        m_settings.SetInt(f, 1);
    m_settings.SetInt(G::TrigonometricUField, trigonometric);
    m_settings.SetInt(G::LogarithmicUField, logAndExp);
    m_settings.SetInt(G::ExponentialUField, logAndExp);
}

void MIntegrationIndTrigInvSubOptions::setEasyOptions()
{
    SetPreset(0, 0);
}

void MIntegrationIndTrigInvSubOptions::setMediumOptions()
{
    SetPreset(1, 0);
}

void MIntegrationIndTrigInvSubOptions::setHardOptions()
{
    SetPreset(1, 1);
}
