// MIntegrationIndefiniteTrigSubsOptions: the form, the two keep-one rules and the presets.
#include "MIntegrationIndefiniteTrigSubsOptions.h"

#include "MIntegrationIndefiniteTrigSubsGenerator.h"

namespace integration_trig_subs_options {

using G = MIntegrationIndefiniteTrigSubsGenerator;

} // namespace integration_trig_subs_options

MIntegrationIndefiniteTrigSubsOptions::MIntegrationIndefiniteTrigSubsOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_subs_options::G::Fields(), "MIntegrationIndefiniteTrigSubsOptions",
                          integration_trig_subs_options::G::Title(), "label_92", parent)
{
    AddKindGrid("Functions:", "label_93",
                {{"IDC_CHECK_COSINE", "cos(u)", 0, 0},
                 {"IDC_CHECK_SINE", "sin(u)", 0, 1},
                 {"IDC_CHECK_SECANT_2", "sec\u00b2(u)", 0, 2},
                 {"IDC_CHECK_COSECANT_COTANGENT", "csc(u)cot(u)", 1, 0},
                 {"IDC_CHECK_SECANT_TANGENT", "sec(u)tan(u)", 1, 1},
                 {"IDC_CHECK_COSECANT_2", "csc\u00b2(u)", 1, 2}});
    AddGap();
    AddKindGrid("Advanced functions:", "label_94",
                {{"IDC_CHECK_TANGENT", "tan(u)", 0, 0},
                 {"IDC_CHECK_COTANGENT", "cot(u)", 0, 1},
                 {"IDC_CHECK_SECANT", "sec(u)", 1, 0},
                 {"IDC_CHECK_COSECANT", "csc(u)", 1, 1}});
    AddGap();
    AddRadioChoice("Trigonometric identity required for:", "label_95", "buttonGroup38",
                   {{"IDC_RADIO_NONE", "No problems"}, {"IDC_RADIO_ALL", "All problems"},
                    {"IDC_RADIO_SOME", "Some problems"}});
    AddGap();
    AddKindGrid("u:", "label_96",
                {{"IDC_CHECK_POLY_U", "Polynomial", 0, 0},
                 {"IDC_CHECK_TRIG_U", "Trigonometric", 0, 1},
                 {"IDC_CHECK_LOG_U", "Logarithmic", 1, 0},
                 {"IDC_CHECK_EXP_U", "Exponential", 1, 1}});
    FinishForm();
}

void MIntegrationIndefiniteTrigSubsOptions::UpdateControls()
{
    using G = integration_trig_subs_options::G;
    UpdateData(true);
    KeepOneChecked({G::CosField, G::SinField, G::SecSquaredField, G::CscCotField, G::SecTanField, G::CscSquaredField,
                    G::TanField, G::CotField, G::SecField, G::CscField},
                   G::CosField);
    KeepOneChecked({G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField},
                   G::PolynomialUField);
}

void MIntegrationIndefiniteTrigSubsOptions::SetPreset(int32_t identity, int32_t advanced, int32_t otherKinds)
{
    using G = integration_trig_subs_options::G;
    ResetNumberSize();
    m_settings.SetInt(G::IdentityField, identity);
    for (int f = G::CosField; f <= G::CscSquaredField; ++f)
        m_settings.SetInt(f, 1);
    for (int f = G::TanField; f <= G::CscField; ++f)
        m_settings.SetInt(f, advanced);
    m_settings.SetInt(G::PolynomialUField, 1);
    for (int f : {G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField})
        m_settings.SetInt(f, otherKinds);
}

void MIntegrationIndefiniteTrigSubsOptions::setEasyOptions()
{
    SetPreset(0, 0, 0);
}

void MIntegrationIndefiniteTrigSubsOptions::setMediumOptions()
{
    SetPreset(1, 0, 1);
}

void MIntegrationIndefiniteTrigSubsOptions::setHardOptions()
{
    SetPreset(1, 1, 1);
}
