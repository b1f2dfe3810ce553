// MIntegrationVolumeKnownCrossSectionsOptions: the form, its rules and the presets.
#include "MIntegrationVolumeKnownCrossSectionsOptions.h"

#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace integration_cross_sections_options {

using G = MIntegrationVolumeKnownCrossSectionsGenerator;

} // namespace integration_cross_sections_options

// Builds the option form for solids with known cross sections and keeps its choices consistent.
// The constructor adds rows to the shared accumulation form under names for the controls, and the
// presets refer to the same settings through the generator's field numbers. UpdateControls then
// applies the rules: a base given by description excludes the parabola, and at least one base and
// one cross section stay ticked. The rules work on both the boxes and m_settings, so the two are
// brought into line between steps.
MIntegrationVolumeKnownCrossSectionsOptions::MIntegrationVolumeKnownCrossSectionsOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(integration_cross_sections_options::G::Fields(),
                                      "MIntegrationVolumeKnownCrossSectionsOptions",
                                      "Applications of Integration - Volume with Known Cross Sections", parent)
{
    // The box is looked up by object name because this constructor does not create it; if no such
    // box is found, the form is built without the new caption.
    if (auto* base = findChild<QCheckBox*>("IDC_CHECK_GRAPH_FUNCTION"))
        base->setText(Translated("Provide a graph of the base"));
    AddFindRow();
    AddComplexityLabel("Base:", nullptr);
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"checkBox_BaseSemiCircle", "Semicircle", 0, 0},
                  {"checkBox_BaseCircle", "Circle", 0, 1},
                  {"checkBox_BaseEllipse", "Ellipse", 0, 2},
                  {"checkBox_BaseParabola", "Parabola", 0, 3}});
    auto* givenAs = new QHBoxLayout;
    givenAs->setSpacing(12);
    givenAs->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The order of the buttons gives the stored value: 0 formula, 1 description, 2 either.
    // UpdateControls tests for 1, so reordering the buttons would move the parabola rule to
    // another choice.
    AddRadioButtons(givenAs, m_complexityGroup, "baseGivenAsGroup",
                    {{"radioButtonBaseFormula", "Provide formula or equation"},
                     {"radioButtonBaseDescription", "Provide description"},
                     {"radioButtonBaseEither", "Either"}});
    givenAs->addStretch();
    m_complexity->addLayout(givenAs);
    AddComplexityLabel("Cross section:", nullptr);
    // The two isosceles captions are long, so each takes a row of its own across four columns,
    // while the short ones share row 0.
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"checkBox_CrossSquare", "Square", 0, 0},
                  {"checkBox_CrossRectangle", "Rectangle", 0, 1},
                  {"checkBox_CrossSemiCircle", "Semicircle", 0, 2},
                  {"checkBox_CrossEquilateral", "Equilateral triangle", 0, 3},
                  {"checkBox_CrossIsoscelesHyp", "Isosceles right triangle with hypoteneus in base", 1, 0, 4},
                  {"checkBox_CrossIsoscelesLeg", "Isosceles right triangle with leg in base", 2, 0, 4}});
    // Button order is the setting's value here too: the Hard preset's 1 means the y-axis, and 2
    // leaves the axis open.
    AddLabelledRadioRow("Cross section perpendicular to:", "perpendicularGroup",
                        {{"radioButtonXAxis", "x-axis"},
                         {"radioButtonYAxis", "y-axis"},
                         {"radioButtonEitherAxis", "Either"}});

    using G = integration_cross_sections_options::G;
    // Hard ticks the parabola with "Provide description"; the rules that follow uncheck it.
    SetPresets({
        // field                    Easy Medium Hard
        {G::FindField,              2,   2,     2},
        {G::BaseSemicircleField,    1,   1,     1},
        {G::BaseCircleField,        0,   1,     0},
        {G::BaseEllipseField,       0,   1,     1},
        {G::BaseParabolaField,      1,   1,     1},
        {G::BaseGivenAsField,       0,   0,     1},
        {G::CrossSquareField,       1,   0,     0},
        {G::CrossRectangleField,    1,   0,     0},
        {G::CrossSemicircleField,   0,   1,     1},
        {G::CrossEquilateralField,  0,   1,     1},
        {G::CrossIsoscelesHypField, 0,   1,     1},
        {G::CrossIsoscelesLegField, 0,   1,     1},
        {G::PerpendicularToField,   0,   0,     1},
    });

    FinishForm();
}

void MIntegrationVolumeKnownCrossSectionsOptions::UpdateControls()
{
    using G = integration_cross_sections_options::G;
    MIntegrationAccumulationOptions::UpdateControls();
    // A parabolic base has no description; under "Either" it is stated by its equations.
    if (QCheckBox* parabola = CheckBox(G::BaseParabolaField)) {
        // For example, with only the parabola ticked, choosing the description clears it here, and
        // KeepOneChecked below then falls back to the semicircle.
        const bool described = m_settings.Int(G::BaseGivenAsField) == 1;
        if (described)
            parabola->setChecked(false);
        // Runs for both outcomes, so leaving the description makes the box available again; its
        // earlier tick is not restored.
        parabola->setEnabled(!described);
    }
    // setChecked above changes only the box, so m_settings has to catch up before the bases are
    // checked.
    UpdateData(true);
    KeepOneChecked({G::BaseSemicircleField, G::BaseCircleField, G::BaseEllipseField, G::BaseParabolaField},
                   G::BaseSemicircleField);
    KeepOneChecked({G::CrossSquareField, G::CrossRectangleField, G::CrossSemicircleField, G::CrossEquilateralField,
                    G::CrossIsoscelesHypField, G::CrossIsoscelesLegField},
                   G::CrossSquareField);
    // Picks up a box that KeepOneChecked may just have ticked.
    UpdateData(true);
}
