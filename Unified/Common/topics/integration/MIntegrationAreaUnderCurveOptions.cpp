// MIntegrationAreaUnderCurveOptions: the form and the presets.
#include "MIntegrationAreaUnderCurveOptions.h"

#include "MIntegrationAreaUnderCurveGenerator.h"

#include <QtWidgets/QVBoxLayout>

MIntegrationAreaUnderCurveOptions::MIntegrationAreaUnderCurveOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(MIntegrationAreaUnderCurveGenerator::Fields(),
                                      "MIntegrationAreaUnderCurveOptions",
                                      MIntegrationAreaUnderCurveGenerator::Title(), parent)
{
    AddFindRow();
    m_complexity->addSpacing(5);
    AddLabelledRadioRow("Functions:", "functionGroup",
                        {{"IDC_RADIO_ALGEBRAIC", "Algebraic"},
                         {"IDC_RADIO_TRIG", "Trigonometric"},
                         {"IDC_RADIO_EITHER_FUNCTION", "Either"}});
    FinishForm();
}

void MIntegrationAreaUnderCurveOptions::setEasyOptions()
{
    using G = MIntegrationAreaUnderCurveGenerator;
    m_settings.SetInt(G::FindField, 0);
    m_settings.SetInt(G::FunctionKindField, 0);
}

void MIntegrationAreaUnderCurveOptions::setMediumOptions()
{
    using G = MIntegrationAreaUnderCurveGenerator;
    m_settings.SetInt(G::FindField, 2);
    m_settings.SetInt(G::FunctionKindField, 0);
}

void MIntegrationAreaUnderCurveOptions::setHardOptions()
{
    using G = MIntegrationAreaUnderCurveGenerator;
    m_settings.SetInt(G::FindField, 2);
    m_settings.SetInt(G::FunctionKindField, 1);
}
