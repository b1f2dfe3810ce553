// MIntegrationVolumeCylindersOptions: the form, its rules and the presets.
#include "MIntegrationVolumeCylindersOptions.h"

#include "MIntegrationVolumeCylindersGenerator.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Builds the form for the cylindrical shells topic, with the rows for what to find, the axis of
// rotation and the variable to solve for, and a note below them. The constructor lays out the
// controls, sets the presets and finishes the form. UpdateControls fills or clears the note
// according to the current settings.
MIntegrationVolumeCylindersOptions::MIntegrationVolumeCylindersOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(MIntegrationVolumeCylindersGenerator::Fields(),
                                      "MIntegrationVolumeCylindersOptions",
                                      "Applications of Integration - Volume by Cylindrical Shells", parent)
{
    AddFindRow();
    AddComplexityLabel("Axis of rotation:", nullptr);
    auto* axisRow = new QHBoxLayout;
    axisRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* axisGrid = new QGridLayout;
    axisGrid->setHorizontalSpacing(12);
    // The position in this list is the stored AxisField value. The generator takes its parity as
    // the direction, 2 or more as shifted and 4 as a random pick, so the order must not change.
    AddRadioGrid(axisGrid, m_complexityGroup, "axisGroup",
                 {{"IDC_RADIO_X_ROTATE", "x", 0, 0},
                  {"IDC_RADIO_Y_ROTATE", "y", 0, 1},
                  {"IDC_RADIO_XS_ROTATE", "Shifted x", 1, 0},
                  {"IDC_RADIO_YS_ROTATE", "Shifted y", 1, 1},
                  {"IDC_RADIO_ANY_ROTATE", "Any", 1, 2}});
    axisRow->addLayout(axisGrid);
    axisRow->addStretch();
    m_complexity->addLayout(axisRow);
    AddLabelledRadioRow("Require solving for correct variable before integration:", "solveGroup",
                        {{"IDC_RADIO_SOLVE_NO", "No"}, {"IDC_RADIO_SOLVE_YES", "Yes"}, {"IDC_RADIO_SOLVE_EITHER", "Either"}});
    // UpdateControls writes to this label without a null test, so it must exist before that method
    // first runs.
    m_note = new QLabel(m_complexityGroup);
    m_note->setObjectName("IDC_STATIC_WARNING");
    m_note->setWordWrap(true);
    // The space is reserved even while the note is empty.
    m_note->setMinimumHeight(40);
    m_complexity->addWidget(m_note);

    using G = MIntegrationVolumeCylindersGenerator;
    SetPresets({
        // field        Easy Medium Hard
        {G::FindField,  2,   2,     2},
        {G::AxisField,  1,   3,     3},
        {G::SolveField, 0,   0,     1},
    });

    FinishForm();
}

void MIntegrationVolumeCylindersOptions::UpdateControls()
{
    using G = MIntegrationVolumeCylindersGenerator;
    MIntegrationAccumulationOptions::UpdateControls();
    // The note needs all three together: a blank graph, the second question type, and an answer
    // with both set-up and value.
    const bool crowded = m_settings.Int(G::BlankGraphField) == 1 && m_settings.Int(G::QuestionTypeField) == 1
                         && m_settings.Int(G::FindField) == 2;
    m_note->setText(crowded ? Translated("<font color = 'blue'>Note: Options chosen may result in a reduced number "
                                         "of multiple\nchoice answers in order to fit on page.<font>")
                            : Translated(""));
    UpdateData(true);
}
