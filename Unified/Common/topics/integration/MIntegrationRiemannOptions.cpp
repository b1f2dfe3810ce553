// MIntegrationRiemannOptions: the form, the function rule and the presets.
#include "MIntegrationRiemannOptions.h"

#include "MIntegrationRiemannGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace integration_riemann_options {

using G = MIntegrationRiemannGenerator;

} // namespace integration_riemann_options

// Builds the option form for approximating an area by rectangles or trapezoids, and keeps its
// function boxes consistent. The constructor fills the m_complexity column from top to bottom:
// method, exact area, subinterval count, half-width subintervals, function kinds. It then hands
// over the presets and calls FinishForm last, when the widgets already exist. UpdateControls adds
// one rule of its own to the base form's rules.
MIntegrationRiemannOptions::MIntegrationRiemannOptions(QWidget* parent)
    : MIntegrationDefiniteOptions(integration_riemann_options::G::Fields(), "MIntegrationRiemannOptions",
                                  "Definite Integration - Approximating Area Under a Curve",
                                  "Provide graph of the function and rectangles", parent)
{
    AddComplexityLabel("Method:", "label_37");
    auto* methods = new QHBoxLayout;
    methods->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* grid = new QGridLayout;
    // The buttons stand in the order of the method numbers: 0 left, 1 right, 2 midpoint, 3
    // inscribed, 4 circumscribed, 5 trapezoids. These are not the RiemannSumKind codes, where 3 is
    // the trapezoid, so moving a button changes what a stored method means.
    AddRadioGrid(grid, m_complexityGroup, "buttonGroup24",
                 {{"IDC_RADIO_LEFT_EP", "Left endpoint rectangles", 0, 0},
                  {"IDC_RADIO_RIGHT_EP", "Right endpoint rectangles", 0, 1},
                  {"IDC_RADIO_MID_P", "Midpoint rectangles", 1, 0},
                  {"IDC_RADIO_INSC", "Inscribed rectangles", 1, 1},
                  {"IDC_RADIO_CIRC", "Circumscribed rectangles", 2, 0},
                  {"IDC_RADIO_TRAP", "Trapezoids", 2, 1}});
    methods->addLayout(grid);
    methods->addStretch();
    m_complexity->addLayout(methods);
    m_complexity->addWidget(
        NewCheckBox("IDC_CHECK_ALSO_INTEGRAL", Translated("Also find evaluated integral"), m_complexityGroup));

    auto* count = new QHBoxLayout;
    auto* countLabel = new QLabel(Translated("Number of subintervals:"), m_complexityGroup);
    countLabel->setObjectName("label_38");
    count->addWidget(countLabel);
    // The combo gets its object name and width but no entries here. The generator accepts 3 to 5
    // and falls back to 4.
    auto* combo = new QComboBox(m_complexityGroup);
    combo->setObjectName("IDC_COMBO_SUBINTERVALS");
    combo->setFixedWidth(50);
    count->addWidget(combo);
    count->addStretch();
    m_complexity->addLayout(count);
    m_complexity->addWidget(
        NewCheckBox("IDC_CHECK_FRACTIONAL_SUB", Translated("Allow subintervals of 1/2"), m_complexityGroup));

    AddComplexityLabel("Functions:", "label_39");
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"IDC_CHECK_LINEAR", "Linear", 0, 0},
                  {"IDC_CHECK_QUADRATIC", "Quadratic", 0, 1},
                  {"IDC_CHECK_RATIONAL", "Rational", 0, 2}});

    using G = integration_riemann_options::G;
    // Method 3 for Medium is inscribed rectangles and method 5 for Hard is trapezoids, counted in
    // the button order above. Each preset leaves at least one function kind ticked, as
    // UpdateControls demands.
    SetPresets({
        // field                   Easy Medium Hard
        {G::SubintervalsField,     "4", "4",   "4"},
        {G::MethodField,           0,   3,     5},
        {G::AlsoIntegralField,     0,   0,     0},
        {G::HalfSubintervalsField, 0,   0,     0},
        {G::LinearField,           1,   0,     0},
        {G::QuadraticField,        1,   1,     1},
        {G::RationalField,         0,   1,     1},
    });

    FinishForm();
}

void MIntegrationRiemannOptions::UpdateControls()
{
    using G = integration_riemann_options::G;
    MIntegrationDefiniteOptions::UpdateControls();
    // Runs after the base update and names the linear box as the one to fall back on when no kind
    // is ticked.
    KeepOneChecked({G::LinearField, G::QuadraticField, G::RationalField}, G::LinearField);
}
