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

// The preset's values, in the table's field order from m_nFind on (the graph fields left out).
struct Preset
{
    int32_t find, semicircle, circle, ellipse, parabola, givenAs, square, rectangle, crossSemicircle, equilateral,
        hypotenuse, leg, perpendicular;
};

void Apply(MTopicRecord& r, const Preset& p)
{
    r.SetInt(G::FindField, p.find);
    r.SetInt(G::BaseSemicircleField, p.semicircle);
    r.SetInt(G::BaseCircleField, p.circle);
    r.SetInt(G::BaseEllipseField, p.ellipse);
    r.SetInt(G::BaseParabolaField, p.parabola);
    r.SetInt(G::BaseGivenAsField, p.givenAs);
    r.SetInt(G::CrossSquareField, p.square);
    r.SetInt(G::CrossRectangleField, p.rectangle);
    r.SetInt(G::CrossSemicircleField, p.crossSemicircle);
    r.SetInt(G::CrossEquilateralField, p.equilateral);
    r.SetInt(G::CrossIsoscelesHypField, p.hypotenuse);
    r.SetInt(G::CrossIsoscelesLegField, p.leg);
    r.SetInt(G::PerpendicularToField, p.perpendicular);
}

} // namespace integration_cross_sections_options

MIntegrationVolumeKnownCrossSectionsOptions::MIntegrationVolumeKnownCrossSectionsOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(integration_cross_sections_options::G::Fields(),
                                      "MIntegrationVolumeKnownCrossSectionsOptions",
                                      "Applications of Integration - Volume with Known Cross Sections", parent)
{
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
    AddRadioButtons(givenAs, m_complexityGroup, "baseGivenAsGroup",
                    {{"radioButtonBaseFormula", "Provide formula or equation"},
                     {"radioButtonBaseDescription", "Provide description"},
                     {"radioButtonBaseEither", "Either"}});
    givenAs->addStretch();
    m_complexity->addLayout(givenAs);
    AddComplexityLabel("Cross section:", nullptr);
    AddCheckGrid(m_complexity, m_complexityGroup,
                 {{"checkBox_CrossSquare", "Square", 0, 0},
                  {"checkBox_CrossRectangle", "Rectangle", 0, 1},
                  {"checkBox_CrossSemiCircle", "Semicircle", 0, 2},
                  {"checkBox_CrossEquilateral", "Equilateral triangle", 0, 3},
                  {"checkBox_CrossIsoscelesHyp", "Isosceles right triangle with hypoteneus in base", 1, 0, 4},
                  {"checkBox_CrossIsoscelesLeg", "Isosceles right triangle with leg in base", 2, 0, 4}});
    AddLabelledRadioRow("Cross section perpendicular to:", "perpendicularGroup",
                        {{"radioButtonXAxis", "x-axis"},
                         {"radioButtonYAxis", "y-axis"},
                         {"radioButtonEitherAxis", "Either"}});
    FinishForm();
}

void MIntegrationVolumeKnownCrossSectionsOptions::UpdateControls()
{
    using G = integration_cross_sections_options::G;
    MIntegrationAccumulationOptions::UpdateControls();
    // A parabolic base has no description; under "Either" it is stated by its equations.
    if (QCheckBox* parabola = CheckBox(G::BaseParabolaField)) {
        const bool described = m_settings.Int(G::BaseGivenAsField) == 1;
        if (described)
            parabola->setChecked(false);
        parabola->setEnabled(!described);
    }
    UpdateData(true);
    KeepOneChecked({G::BaseSemicircleField, G::BaseCircleField, G::BaseEllipseField, G::BaseParabolaField},
                   G::BaseSemicircleField);
    KeepOneChecked({G::CrossSquareField, G::CrossRectangleField, G::CrossSemicircleField, G::CrossEquilateralField,
                    G::CrossIsoscelesHypField, G::CrossIsoscelesLegField},
                   G::CrossSquareField);
    UpdateData(true);
}

void MIntegrationVolumeKnownCrossSectionsOptions::setEasyOptions()
{
    integration_cross_sections_options::Apply(m_settings, {2, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0});
}

void MIntegrationVolumeKnownCrossSectionsOptions::setMediumOptions()
{
    integration_cross_sections_options::Apply(m_settings, {2, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0});
}

void MIntegrationVolumeKnownCrossSectionsOptions::setHardOptions()
{
    // The parabola goes with "Provide description" here; the rules that follow uncheck it.
    integration_cross_sections_options::Apply(m_settings, {2, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1});
}
