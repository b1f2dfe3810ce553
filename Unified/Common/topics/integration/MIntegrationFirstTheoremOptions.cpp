// MIntegrationFirstTheoremOptions: the form and the presets.
#include "MIntegrationFirstTheoremOptions.h"

#include "MIntegrationFirstTheoremGenerator.h"

namespace integration_first_theorem_options {

using G = MIntegrationFirstTheoremGenerator;

} // namespace integration_first_theorem_options

MIntegrationFirstTheoremOptions::MIntegrationFirstTheoremOptions(QWidget* parent)
    : MIntegrationKindsOptions(integration_first_theorem_options::G::Fields(), "MIntegrationFirstTheoremOptions",
                               "Definite Integration - First Fundamental Theorem of Calculus",
                               integration_first_theorem_options::G::FirstKindField,
                               integration_first_theorem_options::G::BlankGraphField,
                               integration_first_theorem_options::G::FunctionGraphField, parent)
{
    SetFormSize(QSize(902, 617));
    AddKindGroups(51);
    FinishForm();
}

void MIntegrationFirstTheoremOptions::setEasyOptions()
{
    TickOnly({IntegrandLinear, IntegrandQuadratic, IntegrandCubic});
}

void MIntegrationFirstTheoremOptions::setMediumOptions()
{
    TickOnly({IntegrandQuartic, IntegrandQuintic, IntegrandRational, IntegrandRationalExponent, IntegrandRationalLn,
              IntegrandExponential});
}

void MIntegrationFirstTheoremOptions::setHardOptions()
{
    TickOnly({IntegrandTrig, IntegrandLinearAbs, IntegrandPiecewiseLinear, IntegrandPiecewiseLinearQuadratic,
              IntegrandQuadraticAbs, IntegrandRationalExponentSubs, IntegrandRationalSubs, IntegrandRationalLnSubs,
              IntegrandExponentialSubs, IntegrandInverseTrig});
}
