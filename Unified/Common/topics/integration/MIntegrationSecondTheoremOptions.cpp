// MIntegrationSecondTheoremOptions: the form, the function rule and the presets.
#include "MIntegrationSecondTheoremOptions.h"

#include "MIntegrationSecondTheoremGenerator.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace integration_second_theorem_options {

using G = MIntegrationSecondTheoremGenerator;

} // namespace integration_second_theorem_options

// Builds the topic's form on top of the definite integration dialog and keeps at least one
// function kind ticked. The constructor fills the options box, then the complexity area, then the
// presets, and calls FinishForm last, when the controls exist. The controls are tied to the
// generator's field table by their names, so an IDC name changed here must be changed there too.
MIntegrationSecondTheoremOptions::MIntegrationSecondTheoremOptions(QWidget* parent)
    : MIntegrationDefiniteOptions(integration_second_theorem_options::G::Fields(), "MIntegrationSecondTheoremOptions",
                                  "Definite Integration - Second Fundamental Theorem of Calculus", nullptr, parent)
{
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));

    // The box is made by the base class and looked up by its object name, so it must already exist
    // under exactly this name.
    QGroupBox* options = findChild<QGroupBox*>("groupBox_Options");
    auto* notation = new QHBoxLayout;
    notation->addWidget(new QLabel(Translated("Notation:"), options));
    // The button order gives the field's value: Leibniz is 0 and Lagrange 1, as the generator's
    // notation tests expect.
    AddRadioButtons(notation, options, "buttonGroupNotation",
                    {{"IDC_FORMATY", "Leibniz"}, {"IDC_FORMATFX", "Lagrange"}});
    notation->addStretch();
    OptionsLayout()->addLayout(notation);
    OptionsLayout()->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide a graph of the function"), options));

    AddComplexityLabel("Each problem requires:", nullptr);
    auto* requirements = new QHBoxLayout;
    requirements->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    // These buttons stand for the requirement values 0 to 3 in this order; moving one would change
    // which bounds the generator draws.
    AddRadioButtons(column, m_complexityGroup, "buttonGroupRequirement",
                    {{"IDC_RADIO_DIRECT", "Direct application of theorem"},
                     {"IDC_RADIO_SUBSTITUTE", "Substitution before applying theorem, then chain rule"},
                     {"IDC_RADIO_REWRITE", "Rewrite and substitution before applying theorem, then chain rule"},
                     {"IDC_RADIO_ANY", "Any"}});
    requirements->addLayout(column);
    requirements->addStretch();
    m_complexity->addLayout(requirements);

    AddComplexityLabel("Functions:", nullptr);
    // The two numbers after each label are the row and column in the grid.
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"IDC_CHECK_LINEAR", "Linear", 0, 0},
                  {"IDC_CHECK_RATIONAL_EXPONENT", "Rational exponent", 0, 1},
                  {"IDC_CHECK_EXPONENTIAL", "Exponential", 0, 2},
                  {"IDC_CHECK_QUADRATIC", "Quadratic", 1, 0},
                  {"IDC_CHECK_RATIONAL", "Rational", 1, 1},
                  {"IDC_CHECK_TRIG", "Trigonometric", 1, 2},
                  {"IDC_CHECK_CUBIC", "Cubic", 2, 0}});

    using G = integration_second_theorem_options::G;
    // The presets leave the notation and the graph option alone. Medium and Hard tick the same
    // functions and differ only in the requirement, 1 against 2.
    SetPresets({
        // field                   Easy Medium Hard
        {G::RequirementField,      0,   1,     2},
        {G::LinearField,           1,   1,     1},
        {G::QuadraticField,        1,   1,     1},
        {G::CubicField,            1,   1,     1},
        {G::RationalField,         0,   1,     1},
        {G::RationalExponentField, 0,   1,     1},
        {G::TrigField,             0,   1,     1},
        {G::ExponentialField,      0,   1,     1},
    });

    FinishForm();
}

void MIntegrationSecondTheoremOptions::UpdateControls()
{
    using G = integration_second_theorem_options::G;
    // The controls are read first so that KeepOneChecked judges the current ticks, and read again
    // afterwards so that a "Linear" tick it restored also reaches the stored options.
    UpdateData(true);
    KeepOneChecked({G::LinearField, G::QuadraticField, G::CubicField, G::RationalField, G::RationalExponentField,
                    G::TrigField, G::ExponentialField},
                   G::LinearField);
    UpdateData(true);
}
