// MIntegrationVolumeWashersOptions: the form, its rules and the presets.
#include "MIntegrationVolumeWashersOptions.h"

#include "MIntegrationVolumeWashersGenerator.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace integration_volume_washers_options {

using G = MIntegrationVolumeWashersGenerator;

// Builds the option form for solids of revolution and greys out combinations the generator does
// not draw as chosen. The constructor lays out rows of radio buttons whose order fixes the stored
// values, and the presets and rules use those numbers. UpdateControls reads the current choices,
// then limits the function buttons by axis and solving, and the axis and solving buttons by
// function. Disabling leaves the selection as it is, so the generator must cope with a disabled
// choice.
void Enable(QWidget* control, bool enabled)
{
    // A null control is skipped, so a rule can pass on a button lookup without testing it first.
    if (control)
        control->setEnabled(enabled);
}

} // namespace integration_volume_washers_options

MIntegrationVolumeWashersOptions::MIntegrationVolumeWashersOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(integration_volume_washers_options::G::Fields(),
                                      "MIntegrationVolumeWashersOptions",
                                      "Applications of Integration - Volume by Slicing,  Disks and Washers", parent)
{
    AddLabelledRadioRow("Find:", "buttonGroup14",
                        {{"IDC_RADIO_UNEVALUATED", "Unevaluated integral"},
                         {"IDC_RADIO_EVALUATED", "Numeric answer"},
                         {"IDC_RADIO_BOTH", "Both"}});
    AddLabelledRadioRow("Solid:", "buttonGroup15",
                        {{"IDC_RADIO_DISK", "Disk"}, {"IDC_RADIO_WASHER", "Washer"}, {"IDC_RADIO_SOLID_EITHER", "Either"}});
    AddComplexityLabel("Axis of rotation:", nullptr);
    auto* axisRow = new QHBoxLayout;
    axisRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* axisGrid = new QGridLayout;
    axisGrid->setHorizontalSpacing(12);
    // The position in this list, not the place in the grid, is the value: 0 to 3 are x, y, shifted
    // x and shifted y, and 4 is any. The generator relies on this when it takes 0 and 2 as
    // horizontal, 1 and 3 as vertical.
    AddRadioGrid(axisGrid, m_complexityGroup, "buttonGroup16",
                 {{"IDC_RADIO_X_ROTATE", "x", 0, 0},
                  {"IDC_RADIO_Y_ROTATE", "y", 0, 1},
                  {"IDC_RADIO_XS_ROTATE", "Shifted x", 1, 0},
                  {"IDC_RADIO_YS_ROTATE", "Shifted y", 1, 1},
                  {"IDC_RADIO_ANY_ROTATE", "Any", 1, 2}});
    axisRow->addLayout(axisGrid);
    axisRow->addStretch();
    m_complexity->addLayout(axisRow);
    AddLabelledRadioRow("Require solving for correct variable before integration:", "buttonGroup17",
                        {{"IDC_RADIO_SOLVE_NO", "No"}, {"IDC_RADIO_SOLVE_YES", "Yes"}, {"IDC_RADIO_SOLVE_EITHER", "Either"}});
    AddLabelledRadioRow("Functions:", "buttonGroup18",
                        {{"IDC_RADIO_ALGEBRAIC", "Algebraic"},
                         {"IDC_RADIO_TRIG", "Trigonometric"},
                         {"IDC_RADIO_EITHER_FUNCTION", "Either"}});
    m_note = new QLabel(m_complexityGroup);
    m_note->setObjectName("IDC_STATIC_WARNING");
    m_note->setWordWrap(true);
    // Keeps room for the note while its text is empty, so the form shifts less when it appears.
    m_note->setMinimumHeight(40);
    m_complexity->addWidget(m_note);

    using G = integration_volume_washers_options::G;
    // The numbers are button positions: Hard asks for a washer about a shifted x-axis, with
    // algebraic functions and no solving.
    SetPresets({
        // field               Easy Medium Hard
        {G::FindField,         2,   2,     2},
        {G::SolidField,        0,   1,     1},
        {G::FunctionKindField, 0,   0,     0},
        {G::AxisField,         0,   0,     2},
        {G::SolveField,        0,   0,     0},
    });

    FinishForm();
}

void MIntegrationVolumeWashersOptions::UpdateControls()
{
    using namespace integration_volume_washers_options;
    MIntegrationAccumulationOptions::UpdateControls();
    // The rules below read m_settings, so it must first reflect the buttons as they stand.
    UpdateData(true);
    const int32_t axis = m_settings.Int(G::AxisField);
    const int32_t solve = m_settings.Int(G::SolveField);
    const int32_t kind = m_settings.Int(G::FunctionKindField);
    // A trigonometric region is revolved about a coordinate axis only, without solving; a selected
    // button that a rule disables keeps its value, and the questions resolve it.
    if (axis == 2 || axis == 3 || solve == 1) {
        Enable(RadioButton(G::FunctionKindField, 1), false);
        Enable(RadioButton(G::FunctionKindField, 2), false);
    } else {
        Enable(RadioButton(G::FunctionKindField, 2), true);
        // Any axis, or either for solving, still allows a mix of functions but not trigonometric
        // alone. With axis 4 and solve 0, "Either" stays enabled and "Trigonometric" does not; if
        // the mix then draws a trigonometric region, the generator sets k and solve to 0.
        Enable(RadioButton(G::FunctionKindField, 1), axis != 4 && solve != 2);
    }
    const bool trig = kind == 1, either = kind == 2;
    // These mirror the rules above, so a pair is barred whichever of the two is chosen first.
    // Trigonometric alone leaves x, y and "No"; a mix also leaves "Any" and "Either".
    Enable(RadioButton(G::AxisField, 2), !trig && !either);
    Enable(RadioButton(G::AxisField, 3), !trig && !either);
    Enable(RadioButton(G::AxisField, 4), !trig);
    Enable(RadioButton(G::SolveField, 1), !trig && !either);
    Enable(RadioButton(G::SolveField, 2), !trig);
    // The note needs all three together: a blank graph, multiple choice, and both set-up and value
    // in every choice.
    const bool crowded = m_settings.Int(G::BlankGraphField) == 1 && m_settings.Int(G::QuestionTypeField) == 1
                         && m_settings.Int(G::FindField) == 2;
    // The text is set on every pass, so the note disappears as soon as one of the three conditions
    // ends.
    m_note->setText(crowded ? Translated("<font color = 'blue'>Note: Options chosen may result in a reduced number "
                                         "of multiple choice answers in order to fit on page.</font>")
                            : Translated(""));
    UpdateData(true);
}
