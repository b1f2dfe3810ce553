// MIntegrationIndExpSubsOptions: the form, the two keep-one rules and the presets.
#include "MIntegrationIndExpSubsOptions.h"

#include "MIntegrationIndExpSubsGenerator.h"

namespace integration_exp_subs_options {

using G = MIntegrationIndExpSubsGenerator;

} // namespace integration_exp_subs_options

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
    FinishForm();
}

void MIntegrationIndExpSubsOptions::UpdateControls()
{
    using G = integration_exp_subs_options::G;
    UpdateData(true);
    KeepOneChecked({G::DuOverUField, G::BaseEField, G::OtherBaseField}, G::DuOverUField);
    KeepOneChecked({G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField},
                   G::PolynomialUField);
}

void MIntegrationIndExpSubsOptions::SetPreset(int32_t baseE, int32_t otherBase, int32_t otherKinds)
{
    using G = integration_exp_subs_options::G;
    ResetNumberSize();
    m_settings.SetInt(G::DuOverUField, 1);
    m_settings.SetInt(G::BaseEField, baseE);
    m_settings.SetInt(G::OtherBaseField, otherBase);
    m_settings.SetInt(G::PolynomialUField, 1);
    for (int f : {G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField})
        m_settings.SetInt(f, otherKinds);
}

void MIntegrationIndExpSubsOptions::setEasyOptions()
{
    SetPreset(0, 0, 0);
}

void MIntegrationIndExpSubsOptions::setMediumOptions()
{
    SetPreset(1, 0, 0);
}

void MIntegrationIndExpSubsOptions::setHardOptions()
{
    SetPreset(1, 1, 1);
}
