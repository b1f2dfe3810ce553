// MDiffAppMotionLineOptions: the form, the enable rules of the three find modes and the presets.
#include "MDiffAppMotionLineOptions.h"

#include "MDiffAppMotionLineGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace motion_line_options {

using G = MDiffAppMotionLineGenerator;

// Each call makes a new spacer, because the layout it is added to takes ownership and one item
// cannot sit in two layouts.
QSpacerItem* Indent()
{
    return new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace motion_line_options

MDiffAppMotionLineOptions::MDiffAppMotionLineOptions(QWidget* parent)
    : MMotionLineOptions(motion_line_options::G::Fields(), "MDiffAppMotionLineOptions", parent)
{
    using namespace motion_line_options;
    // The form and preview sizes are set before any group is built; FinishForm comes last, once
    // every box, radio row and preset is in place.
    SetFormSize(QSize(997, 694));
    SetPreviewMinimum(QSize(550, 500));
    setWindowTitle(Translated(G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    OptionsLayout()->setObjectName("verticalLayout_4");
    AddGraphRows(options, "horizontalLayout_8");

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout_3");
    column->setSpacing(3);

    auto* lineRow = new QHBoxLayout;
    lineRow->setObjectName("horizontalLayout_7");
    lineRow->addItem(Indent());
    // Labels stand in column 0 and the radio buttons of both questions in columns 1 and 2 of this
    // one grid, so the two rows line up although they belong to separate button groups.
    auto* grid = new QGridLayout;
    grid->setObjectName("gridLayout");
    grid->setSpacing(12);
    auto* forLabel = new QLabel(Translated("For a particle on a:"), box);
    forLabel->setObjectName("label_5");
    grid->addWidget(forLabel, 0, 0);
    AddRadioGrid(grid, box, "buttonGroup4",
                 {{"IDC_RADIO_HORIZ", "Horizontal line", 0, 1}, {"IDC_RADIO_VERT", "Vertical line", 0, 2}});
    auto* givenLabel = new QLabel(Translated("Given function:"), box);
    givenLabel->setObjectName("label_6");
    grid->addWidget(givenLabel, 1, 0);
    // UpdateControls reads this choice as 0 for the position and 1 for the velocity, so the order
    // of the two buttons here carries meaning.
    AddRadioGrid(grid, box, "buttonGroup5",
                 {{"IDC_RADIO_S", "Position s(t)", 1, 1}, {"IDC_RADIO_V", "Velocity v(t)", 1, 2}});
    lineRow->addLayout(grid);
    // The stretch takes the spare width, which keeps the grid at the left beside its indent.
    lineRow->addStretch();
    column->addLayout(lineRow);

    AddDegreeRows(column, box, "label_7");
    // The first list holds the items asked in general and the second those asked over an interval.
    // UpdateControls enables one list at a time, so an item moved between them must also move
    // between its general and interval lists.
    AddFindRows(column, box, "label_8", "buttonGroup6",
                {{"IDC_CHECK_VELOCITY_FUNCTION", "Velocity function", 0, 0},
                 {"IDC_CHECK_ACCELERATION_FUNCTION", "Acceleration function", 1, 0},
                 {"IDC_CHECK_CHANGE_DIRECTION", "When the particle changes direction", 2, 0},
                 {"IDC_CHECK_MOVE_LEFT_RIGHT", "Intervals when the particle is moving down/left and up/right", 3, 0},
                 {"IDC_CHECK_A_ZERO", "When the acceleration is 0", 4, 0},
                 {"IDC_CHECK_SLOW_SPEED", "Intervals when the particle is slowing down and speeding up", 5, 0}},
                {{"IDC_CHECK_MAX_SPEED", "The maximum speed and when it occurs", 0, 0},
                 {"IDC_CHECK_DISPLACEMENT", "Displacement", 1, 0},
                 {"IDC_CHECK_DISTANCE", "Distance traveled", 2, 0}});

    // Each column must agree with UpdateControls, or the rules there would alter the preset.
    // Medium, for example, picks the interval mode with displacement and distance, which stay
    // enabled only because its given function is 0. Each level also sets exactly one degree. The
    // question type and the two graph fields have no row here.
    SetPresets({
        // field                       Easy          Medium           Hard
        {G::LineField,                 0,            0,               0},
        {G::GivenFunctionField,        0,            0,               0},
        {G::QuadraticField,            0,            1,               0},
        {G::CubicField,                1,            0,               1},
        {G::QuarticField,              0,            0,               0},
        {G::FindWhenField,             G::InGeneral, G::OverInterval, G::InGeneral},
        {G::PositionAtField,           0,            0,               0},
        {G::VelocityAtField,           0,            0,               0},
        {G::SpeedAtField,              0,            0,               0},
        {G::AccelerationAtField,       0,            0,               0},
        {G::VelocityFunctionField,     1,            0,               0},
        {G::AccelerationFunctionField, 1,            0,               0},
        {G::ChangesDirectionField,     0,            0,               1},
        {G::MovingIntervalsField,      0,            0,               1},
        {G::AccelerationZeroField,     0,            0,               1},
        {G::SpeedIntervalsField,       0,            0,               1},
        {G::MaxSpeedField,             0,            0,               0},
        {G::DisplacementField,         0,            1,               0},
        {G::DistanceField,             0,            1,               0},
    });

    FinishForm();
}

// Works from the find mode down to single boxes: it disables the items of the other modes, enables
// those of the chosen one, then checks a default where nothing suitable is checked. Disabling
// alone leaves a check mark in place, so items that make no sense for the given function are
// cleared as well.
void MDiffAppMotionLineOptions::UpdateControls()
{
    using G = motion_line_options::G;
    MTopicOptions::UpdateControls();
    const int32_t find = m_settings.Int(G::FindWhenField);
    const int32_t given = m_settings.Int(G::GivenFunctionField);
    // These three lists match the three find modes; a new item must join one of them to follow the
    // mode.
    const std::initializer_list<int> general = {G::VelocityFunctionField, G::AccelerationFunctionField, G::ChangesDirectionField,
                          G::MovingIntervalsField, G::AccelerationZeroField, G::SpeedIntervalsField};
    const std::initializer_list<int> interval = {G::MaxSpeedField, G::DisplacementField, G::DistanceField};
    const std::initializer_list<int> atTime = {G::PositionAtField, G::VelocityAtField, G::SpeedAtField, G::AccelerationAtField};
    if (find == G::AtTime) {
        EnableBoxes(general, false);
        EnableBoxes(interval, false);
        if (given == 0) {
            EnableBoxes(atTime, true);
            // The position is left out of this test on purpose of the rule: with only the position
            // checked, the velocity is checked too.
            if (!AnyBoxChecked({G::VelocityAtField, G::SpeedAtField, G::AccelerationAtField}))
                CheckBoxOf(G::VelocityAtField, true);
        } else if (given == 1) {
            CheckBoxOf(G::PositionAtField, false);
            EnableBoxes({G::PositionAtField}, false);
            EnableBoxes({G::VelocityAtField, G::SpeedAtField, G::AccelerationAtField}, true);
            // With the velocity given, the acceleration is checked on each update, whatever the
            // other two boxes hold.
            CheckBoxOf(G::AccelerationAtField, true);
        }
    } else {
        EnableBoxes(atTime, false);
        if (find == G::OverInterval) {
            EnableBoxes(general, false);
            EnableBoxes(interval, true);
            if (given == 1) {
                // Displacement and distance are not offered when the velocity is given, which
                // leaves the maximum speed as the one item of this mode and so the default below.
                CheckBoxOf(G::DisplacementField, false);
                CheckBoxOf(G::DistanceField, false);
                EnableBoxes({G::DisplacementField, G::DistanceField}, false);
            }
            UpdateData(true);
            if (!AnyBoxChecked(interval))
                CheckBoxOf(G::MaxSpeedField, true);
        } else {
            EnableBoxes(interval, false);
            // The velocity function is missing from this list because its state depends on the
            // given function and is set in the branches below.
            EnableBoxes({G::AccelerationFunctionField, G::ChangesDirectionField, G::MovingIntervalsField,
                         G::AccelerationZeroField, G::SpeedIntervalsField},
                        true);
            if (given == 1) {
                EnableBoxes({G::VelocityFunctionField}, false);
                // A given velocity is no longer something to find. The clearing must come before
                // the test for a checked item, or a stale mark here would count and the default
                // would not be set.
                CheckBoxOf(G::VelocityFunctionField, false);
                UpdateData(true);
                if (!AnyBoxChecked(general))
                    CheckBoxOf(G::AccelerationFunctionField, true);
            } else {
                EnableBoxes({G::VelocityFunctionField}, true);
                UpdateData(true);
                if (!AnyBoxChecked(general))
                    CheckBoxOf(G::VelocityFunctionField, true);
            }
        }
    }
    if (QCheckBox* withGiven = CheckBox(G::GivenGraphField)) {
        const bool blank = m_settings.Int(G::BlankGraphsField) != 0;
        // Without blank graphs the mark is removed before the box is disabled, so no disabled box
        // keeps asking for a given graph.
        if (!blank)
            withGiven->setChecked(false);
        withGiven->setEnabled(blank);
    }
    // Runs in every find mode: a question needs a degree to draw from, and the quadratic stands in
    // when none is checked.
    if (!AnyBoxChecked({G::QuadraticField, G::CubicField, G::QuarticField}))
        CheckBoxOf(G::QuadraticField, true);
}
