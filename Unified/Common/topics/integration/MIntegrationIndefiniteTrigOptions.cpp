// MIntegrationIndefiniteTrigOptions: the form, the function rule and the presets.
#include "MIntegrationIndefiniteTrigOptions.h"

#include "MIntegrationIndefiniteTrigGenerator.h"

namespace integration_trig_options {

using G = MIntegrationIndefiniteTrigGenerator;

} // namespace integration_trig_options

MIntegrationIndefiniteTrigOptions::MIntegrationIndefiniteTrigOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_options::G::Fields(), "MIntegrationIndefiniteTrigOptions",
                          "Indefinite Integration - Trigonometric", "label_78", parent)
{
    AddKindGrid("Functions:", "label_79",
                {{"IDC_CHECK_COSINE", "cos(x)", 0, 0},
                 {"IDC_CHECK_SINE", "sin(x)", 0, 1},
                 {"IDC_CHECK_SECANT_2", "sec\u00b2(x)", 0, 2},
                 {"IDC_CHECK_COSECANT_COTANGENT", "csc(x)cot(x)", 1, 0},
                 {"IDC_CHECK_SECANT_TANGENT", "sec(x)tan(x)", 1, 1},
                 {"IDC_CHECK_COSECANT_2", "csc\u00b2(x)", 1, 2}});
    AddGap();
    AddKindGrid("Advanced functions:", "label_80",
                {{"IDC_CHECK_TANGENT", "tan(x)", 0, 0},
                 {"IDC_CHECK_COTANGENT", "cot(x)", 0, 1},
                 {"IDC_CHECK_SECANT", "sec(x)", 1, 0},
                 {"IDC_CHECK_COSECANT", "csc(x)", 1, 1}});
    AddGap();
    AddRadioChoice("Trigonometric identity required for:", "label_81", "buttonGroup35",
                   {{"IDC_RADIO_NONE", "No problems"}, {"IDC_RADIO_ALL", "All problems"},
                    {"IDC_RADIO_SOME", "Some problems"}});
    FinishForm();
}

void MIntegrationIndefiniteTrigOptions::UpdateControls()
{
    using G = integration_trig_options::G;
    UpdateData(true);
    KeepOneChecked({G::CosField, G::SinField, G::SecSquaredField, G::CscCotField, G::SecTanField, G::CscSquaredField,
                    G::TanField, G::CotField, G::SecField, G::CscField},
                   G::CosField);
}

void MIntegrationIndefiniteTrigOptions::SetPreset(int32_t identity, int32_t advanced)
{
    using G = integration_trig_options::G;
    ResetNumberSize();
    m_settings.SetInt(G::IdentityField, identity);
    for (int f = G::CosField; f <= G::CscSquaredField; ++f)
        m_settings.SetInt(f, 1);
    for (int f = G::TanField; f <= G::CscField; ++f)
        m_settings.SetInt(f, advanced);
}

void MIntegrationIndefiniteTrigOptions::setEasyOptions()
{
    SetPreset(0, 0);
}

void MIntegrationIndefiniteTrigOptions::setMediumOptions()
{
    SetPreset(1, 0);
}

void MIntegrationIndefiniteTrigOptions::setHardOptions()
{
    SetPreset(1, 1);
}
