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

// Builds the form that picks what to find and which integrand kinds to draw, and keeps the two
// consistent. The constructor adds the find row, then the kind groups, then the presets, and
// closes the form. UpdateControls reads the form into m_settings, switches off the kinds that
// don't fit the find choice, and hands over to the base class for its own rules.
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
    // The buttons stand in the order of the generator's Find values: 0 average, 1 values of c, 2
    // both. Moving one would change what a stored choice means.
    AddRadioButtons(find, m_complexityGroup, "buttonGroup28",
                    {{"IDC_RADIO_AVERAGE", "Average value of function"},
                     {"IDC_RADIO_MVT", "Values that satisfies MVT"},
                     {"IDC_RADIO_BOTH", "Both"}});
    find->addStretch();
    m_complexity->addLayout(find);
    // Comes after the find row, which has to be in the Complexity group first. Label numbers go on
    // from label_46.
    AddKindGroups(47);

    using G = integration_mvt_options::G;
    SetPresets({
        // field                                         Easy Medium Hard
        {G::FindField,                                   0,   0,     2},
        {FieldOfKind(IntegrandLinear),                   1,   0,     0},
        {FieldOfKind(IntegrandQuadratic),                1,   0,     1},
        {FieldOfKind(IntegrandCubic),                    0,   1,     0},
        {FieldOfKind(IntegrandQuartic),                  0,   0,     0},
        {FieldOfKind(IntegrandQuintic),                  0,   0,     0},
        {FieldOfKind(IntegrandRational),                 0,   1,     1},
        {FieldOfKind(IntegrandRationalExponent),         0,   1,     0},
        {FieldOfKind(IntegrandTrig),                     0,   0,     0},
        {FieldOfKind(IntegrandLinearAbs),                0,   0,     0},
        {FieldOfKind(IntegrandPiecewiseLinear),          0,   0,     0},
        {FieldOfKind(IntegrandPiecewiseLinearQuadratic), 0,   0,     0},
        {FieldOfKind(IntegrandQuadraticAbs),             0,   0,     0},
        {FieldOfKind(IntegrandRationalLn),               0,   1,     0},
        {FieldOfKind(IntegrandExponential),              0,   1,     0},
        {FieldOfKind(IntegrandRationalExponentSubs),     0,   0,     0},
        {FieldOfKind(IntegrandRationalSubs),             0,   0,     0},
        {FieldOfKind(IntegrandRationalLnSubs),           0,   0,     0},
        {FieldOfKind(IntegrandExponentialSubs),          0,   0,     0},
        {FieldOfKind(IntegrandInverseTrig),              0,   0,     1},
    });

    FinishForm();
}

void MIntegrationMVTOptions::UpdateControls()
{
    using G = integration_mvt_options::G;
    UpdateData(true);
    // Value 0 asks for the average alone; 1 and 2 both ask for c.
    const bool valuesOfC = m_settings.Int(G::FindField) != 0;
    for (int kind = 0; kind < IntegrandKindCount; ++kind) {
        if (G::HasValuesOfC(kind))
            continue;
        QCheckBox* box = CheckBox(G::FirstKindField + MDefiniteIntegrandBuilder::KindField(kind));
        if (!box)
            continue;
        if (valuesOfC)
            box->setChecked(false);
        // Going back to the average enables the box again but does not restore its tick.
        box->setEnabled(!valuesOfC);
    }
    // Runs last because the loop may have cleared the only ticked kind: with just Cubic ticked,
    // asking for c leaves none, and the base rule then falls back to Linear.
    ApplyKindAndGraphRules();
}
