// MIntegrationMotionLineOptions: the form, the enable rules of the three find choices and the presets.
#include "MIntegrationMotionLineOptions.h"

#include "MIntegrationMotionLineGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace motion_revisited_options {

using G = MIntegrationMotionLineGenerator;

} // namespace motion_revisited_options

// Lays out the form of the motion topic and keeps its check boxes consistent with the chosen find
// option. The constructor adds the graph, degree and find rows through the base class helpers,
// registers the three presets and then finishes the form. UpdateControls works on that form: it
// enables the boxes of the current find choice, disables the others and forces a box on where the
// question would otherwise have nothing to ask. The two share the numbering of the given function,
// 0 for velocity and 1 for acceleration.
MIntegrationMotionLineOptions::MIntegrationMotionLineOptions(QWidget* parent)
    : MMotionLineOptions(motion_revisited_options::G::Fields(), "MIntegrationMotionLineOptions", parent)
{
    using namespace motion_revisited_options;
    SetFormSize(QSize(997, 617));
    SetPreviewMinimum(QSize(550, 550));
    setWindowTitle(Translated(G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    AddGraphRows(options);

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);

    AddLabel(column, box, "Given function:");
    auto* givenRow = new QHBoxLayout;
    givenRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    givenRow->setSpacing(12);
    // The order of the buttons matters: the first one stands for 0 and the second for 1, the
    // values that UpdateControls compares the given function with.
    AddRadioButtons(givenRow, box, "buttonGroup9",
                    {{"IDC_RADIO_V", "Velocity v(t)"}, {"IDC_RADIO_A", "Acceleration a(t)"}});
    givenRow->addStretch();
    column->addLayout(givenRow);

    AddDegreeRows(column, box);
    AddFindRows(column, box, nullptr, "buttonGroup10",
                {{"IDC_CHECK_POSITION_FUNCTION", "Position function", 0, 0},
                 {"IDC_CHECK_VELOCITY_FUNCTION", "Velocity function", 0, 1}},
                {{"IDC_CHECK_DISPLACEMENT", "Displacement", 0, 0}, {"IDC_CHECK_DISTANCE", "Distance traveled", 0, 1}});

    // Each column already keeps the rules of UpdateControls. Easy gives v(t) and asks for the
    // position function alone, Medium gives a(t) and may ask for both functions, and Hard asks for
    // both interval items with the function boxes off.
    SetPresets({
        // field                   Easy          Medium        Hard
        {G::GivenFunctionField,    0,            1,            1},
        {G::QuadraticField,        0,            0,            0},
        {G::CubicField,            1,            1,            1},
        {G::QuarticField,          0,            0,            0},
        {G::FindField,             G::InGeneral, G::InGeneral, G::OverInterval},
        {G::PositionAtField,       0,            0,            0},
        {G::VelocityAtField,       0,            0,            0},
        {G::SpeedAtField,          0,            0,            0},
        {G::AccelerationAtField,   0,            0,            0},
        {G::PositionFunctionField, 1,            1,            0},
        {G::VelocityFunctionField, 0,            1,            0},
        {G::DisplacementField,     0,            0,            1},
        {G::DistanceField,         0,            0,            1},
    });

    FinishForm();
}

// Each branch sets the enabled states first, then calls UpdateData and only after that tests
// m_settings, so the tests that force a box on must stay behind that call.
void MIntegrationMotionLineOptions::UpdateControls()
{
    using G = motion_revisited_options::G;
    MTopicOptions::UpdateControls();
    const std::initializer_list<int> atTime = {G::PositionAtField, G::VelocityAtField, G::SpeedAtField,
                                               G::AccelerationAtField};
    const int32_t given = m_settings.Int(G::GivenFunctionField);
    switch (m_settings.Int(G::FindField)) {
    case G::AtTime:
        EnableBoxes({G::PositionFunctionField, G::VelocityFunctionField, G::DisplacementField, G::DistanceField}, false);
        EnableBoxes(atTime, true);
        // With a(t) given, only the position box is tested. A record with just speed checked
        // therefore gets velocity checked too, so the position or the velocity is asked in either
        // case.
        UpdateData(true);
        // With v(t) given the position is always asked.
        if (given == 0)
            CheckBoxOf(G::PositionAtField, true);
        else if (given == 1 && !m_settings.Int(G::PositionAtField))
            CheckBoxOf(G::VelocityAtField, true);
        break;
    case G::OverInterval:
        EnableBoxes({G::PositionFunctionField, G::VelocityFunctionField}, false);
        EnableBoxes({G::DisplacementField, G::DistanceField}, true);
        EnableBoxes(atTime, false);
        UpdateData(true);
        // Coming from another find choice, both interval boxes can be clear, as after the Easy
        // preset; displacement is then the default.
        if (!m_settings.Int(G::DistanceField) && !m_settings.Int(G::DisplacementField))
            CheckBoxOf(G::DisplacementField, true);
        break;
    // The general choice also takes in a find value that matches neither case above.
    default:
        EnableBoxes({G::PositionFunctionField}, true);
        // With v(t) given the velocity function is not asked.
        if (given == 0)
            CheckBoxOf(G::VelocityFunctionField, false);
        EnableBoxes({G::VelocityFunctionField}, given != 0);
        EnableBoxes({G::DisplacementField, G::DistanceField}, false);
        EnableBoxes(atTime, false);
        UpdateData(true);
        // With a(t) given either function will do, so position is forced only when both are clear.
        // With v(t) given the velocity box has just been cleared, so position is the one item left
        // and has to be on.
        if (given == 1 && !m_settings.Int(G::PositionFunctionField) && !m_settings.Int(G::VelocityFunctionField))
            CheckBoxOf(G::PositionFunctionField, true);
        if (given == 0 && !m_settings.Int(G::PositionFunctionField))
            CheckBoxOf(G::PositionFunctionField, true);
        break;
    }
    ApplyGraphRule(G::BlankGraphsField, G::GivenGraphField);
    // A question needs a degree to draw from, so these three boxes may not all be clear; quadratic
    // is the one named to fall back on.
    KeepOneChecked({G::QuadraticField, G::CubicField, G::QuarticField}, G::QuadraticField);
}
