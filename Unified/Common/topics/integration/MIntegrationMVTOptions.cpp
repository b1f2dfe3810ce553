// MIntegrationMVTOptions: the form, the rule of the kinds without values of c, and the presets.
#include "MIntegrationMVTOptions.h"

#include "MIntegrationMVTGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace integration_mvt_options {

using G = MIntegrationMVTGenerator;

} // namespace integration_mvt_options

MIntegrationMVTOptions::MIntegrationMVTOptions(QWidget* parent)
    : MIntegrationKindsOptions(integration_mvt_options::G::Fields(), "MIntegrationMVTOptions",
                               "Definite Integration - Mean Value Theorem",
                               integration_mvt_options::G::FirstKindField,
                               integration_mvt_options::G::BlankGraphField,
                               integration_mvt_options::G::FunctionGraphField, parent)
{
    SetFormSize(QSize(905, 617));
    auto* find = new QHBoxLayout;
    AddLabel(find, m_complexityGroup, "Find:", "label_46");
    AddRadioButtons(find, m_complexityGroup, "buttonGroup28",
                    {{"IDC_RADIO_AVERAGE", "Average value of function"},
                     {"IDC_RADIO_MVT", "Values that satisfies MVT"},
                     {"IDC_RADIO_BOTH", "Both"}});
    find->addStretch();
    m_complexity->addLayout(find);
    AddKindGroups(47);
    FinishForm();
}

void MIntegrationMVTOptions::UpdateControls()
{
    using G = integration_mvt_options::G;
    UpdateData(true);
    const bool valuesOfC = m_settings.Int(G::FindField) != 0;
    for (int kind = 0; kind < IntegrandKindCount; ++kind) {
        if (G::HasValuesOfC(kind))
            continue;
        QCheckBox* box = CheckBox(G::FirstKindField + MDefiniteIntegrandBuilder::KindField(kind));
        if (!box)
            continue;
        if (valuesOfC)
            box->setChecked(false);
        box->setEnabled(!valuesOfC);
    }
    ApplyKindAndGraphRules();
}

void MIntegrationMVTOptions::setEasyOptions()
{
    m_settings.SetInt(integration_mvt_options::G::FindField, 0);
    TickOnly({IntegrandLinear, IntegrandQuadratic});
}

void MIntegrationMVTOptions::setMediumOptions()
{
    m_settings.SetInt(integration_mvt_options::G::FindField, 0);
    TickOnly({IntegrandCubic, IntegrandRational, IntegrandRationalExponent, IntegrandRationalLn, IntegrandExponential});
}

void MIntegrationMVTOptions::setHardOptions()
{
    m_settings.SetInt(integration_mvt_options::G::FindField, 2);
    TickOnly({IntegrandQuadratic, IntegrandRational, IntegrandInverseTrig});
}
