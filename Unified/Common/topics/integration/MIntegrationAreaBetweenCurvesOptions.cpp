// MIntegrationAreaBetweenCurvesOptions: the form, its rules and the presets.
#include "MIntegrationAreaBetweenCurvesOptions.h"

#include "MIntegrationAreaBetweenCurvesGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace integration_area_between_options {

using G = MIntegrationAreaBetweenCurvesGenerator;

// The null test lets the rules below pass in the result of a control lookup directly; a control
// that is not found is skipped.
void Enable(QWidget* control, bool enabled)
{
    if (control)
        control->setEnabled(enabled);
}

} // namespace integration_area_between_options

// The rows are added from top to bottom of the form, and the order of the buttons in a row is the
// order of the field's values. That order differs between rows: "Yes" is 0 for the bounding lines
// but 1 for the intersections, and both UpdateControls and the presets rely on it. FinishForm
// comes last, once the controls and presets are in place.
MIntegrationAreaBetweenCurvesOptions::MIntegrationAreaBetweenCurvesOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(integration_area_between_options::G::Fields(),
                                      "MIntegrationAreaBetweenCurvesOptions",
                                      integration_area_between_options::G::Title(), parent)
{
    AddFindRow();
    AddLabelledRadioRow("Region of interest explicitly bounded by lines:", "boundedGroup",
                        {{"IDC_RADIO_ENDPOINTS_YES", "Yes"},
                         {"IDC_RADIO_ENDPOINTS_NO", "No"},
                         {"IDC_RADIO_ENDPOINTS_EITHER", "Either"}});
    AddLabelledRadioRow("Curves intersect in region of interest:", "intersectGroup",
                        {{"IDC_RADIO_INTERSECTIONS_NO", "No"},
                         {"IDC_RADIO_INTERSECTIONS_YES", "Yes"},
                         {"IDC_RADIO_INTERSECTIONS_EITHER", "Either"}});
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_SYMMETRY", Translated("Include problems where symmetry can be used"),
                                        m_complexityGroup));
    AddLabelledRadioRow("Functions of:", "variableGroup",
                        {{"IDC_RADIO_X", "x"}, {"IDC_RADIO_Y", "y"}, {"IDC_RADIO_EITHER_XY", "Either"}});
    AddLabelledRadioRow("Functions:", "functionGroup",
                        {{"IDC_RADIO_ALGEBRAIC", "Algebraic"},
                         {"IDC_RADIO_TRIG", "Trigonometric"},
                         {"IDC_RADIO_EITHER_FUNCTION", "Either"}});
    m_note = new QLabel(m_complexityGroup);
    m_note->setObjectName("IDC_STATIC_WARNING");
    m_note->setWordWrap(true);
    // The height is reserved even while the note is empty, so a short note can appear and vanish
    // without moving the rest of the form.
    m_note->setMinimumHeight(40);
    m_complexity->addWidget(m_note);

    using G = integration_area_between_options::G;
    // The numbers are button positions. Hard sets the bounding lines to 1 ("No") and the
    // intersections to 1 ("Yes"); the function kind stays at 0 ("Algebraic"), the one kind that
    // UpdateControls allows beside "No".
    SetPresets({
        // field                  Easy Medium Hard
        {G::FunctionsOfField,     0,   0,     0},
        {G::BoundedByLinesField,  0,   0,     1},
        {G::CurvesIntersectField, 0,   1,     1},
        {G::FunctionKindField,    0,   0,     0},
        {G::SymmetryField,        0,   0,     0},
    });

    FinishForm();
}

void MIntegrationAreaBetweenCurvesOptions::UpdateControls()
{
    using namespace integration_area_between_options;
    MIntegrationAccumulationOptions::UpdateControls();
    // The rules read m_settings, not the controls, so the form is read into it first.
    UpdateData(true);
    const int32_t bounded = m_settings.Int(G::BoundedByLinesField);
    const int32_t kind = m_settings.Int(G::FunctionKindField);
    // The four lines state one rule from both sides: trigonometric curves need bounding lines.
    // With the lines on "Either" (2), "Trigonometric" is disabled but the kind "Either" stays
    // open; with the kind on "Either", "No" is disabled but the lines' "Either" stays open. The
    // lines only enable and disable and do not move a selection, so both sides are needed to keep
    // a clash from being clicked together.
    Enable(RadioButton(G::FunctionKindField, 1), bounded == 0);
    Enable(RadioButton(G::FunctionKindField, 2), bounded != 1);
    Enable(RadioButton(G::BoundedByLinesField, 1), kind == 0);
    Enable(RadioButton(G::BoundedByLinesField, 2), kind != 1);
    if (QCheckBox* symmetry = CheckBox(G::SymmetryField)) {
        // With "No" intersections the tick is cleared as well as disabled, since a disabled box
        // would otherwise keep its tick and still be read as chosen.
        if (m_settings.Int(G::CurvesIntersectField) == 0)
            symmetry->setChecked(false);
        symmetry->setEnabled(m_settings.Int(G::CurvesIntersectField) != 0);
    }
    const bool crowded = m_settings.Int(G::BlankGraphField) == 1 && m_settings.Int(G::QuestionTypeField) == 1
                         && m_settings.Int(G::FindField) == 2;
    // The text is set on each call, so the note is cleared as soon as one of the three conditions
    // no longer holds.
    m_note->setText(crowded ? Translated("<font color = 'blue'>Note: Options chosen may result in a reduced number "
                                         "of multiple\nchoice answers in order to fit on page.<font>")
                            : Translated(""));
    // The symmetry box may have been cleared after the first read, so the form is read again to
    // bring m_settings into line with it.
    UpdateData(true);
}
