// MIntegrationDefiniteSubsOptions: the form and the presets.
#include "MIntegrationDefiniteSubsOptions.h"

#include "MIntegrationDefiniteSubsGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace integration_definite_subs_options {

using G = MIntegrationDefiniteSubsGenerator;

} // namespace integration_definite_subs_options

// Builds a form from three parts: a labelled column of radio buttons for how far the work is to be
// taken, a check box for odd functions, and the table of difficulty presets. Field numbers come
// from the generator's enum, so the form and the generator read the same record. The controls and
// presets are set up before FinishForm closes the construction.
MIntegrationDefiniteSubsOptions::MIntegrationDefiniteSubsOptions(QWidget* parent)
    : MIntegrationDefiniteOptions(integration_definite_subs_options::G::Fields(), "MIntegrationDefiniteSubsOptions",
                                  "Definite Integration - Substitution with Change of Variables", nullptr, parent)
{
    AddComplexityLabel("Instructions:", "label_50");
    auto* column = new QVBoxLayout;
    AddRadioButtons(column, m_complexityGroup, "buttonGroup29",
                    {{"IDC_RADIO_EXPRESS", "Express the integral in terms of u, but do not evaluate"},
                     {"IDC_RADIO_EVALUATE_BOTH", "Evaluate the integral using two methods"},
                     {"IDC_RADIO_EVALUATE_ANY", "Evaluate the integral using any method"}});
    auto* indented = new QHBoxLayout;
    // The fixed spacer indents the radio column, and the stretch added after it takes up the spare
    // width so that the buttons stay at the left.
    indented->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    indented->addLayout(column);
    indented->addStretch();
    m_complexity->addLayout(indented);
    m_complexity->addWidget(
        NewCheckBox("IDC_CHECK_ODD", Translated("Allow odd functions that integrate to 0"), m_complexityGroup));

    using G = integration_definite_subs_options::G;
    // The three levels are alike here: choosing any of them puts both fields back to 0.
    SetPresets({
        // field               Easy Medium Hard
        {G::InstructionsField, 0,   0,     0},
        {G::AllowOddField,     0,   0,     0},
    });

    FinishForm();
}
