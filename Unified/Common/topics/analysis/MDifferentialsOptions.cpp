// MDifferentialsOptions: the form, the presets and the enable rules.
#include "MDifferentialsOptions.h"

#include "MDifferentialsGenerator.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace differentials_options {

using G = MDifferentialsGenerator;

// Builds one row: a fixed 15-pixel spacer, then the box, so that the box reads as a sub-option of
// the radio button above it. The row is created without a parent and has to be put into a layout
// by the caller, which then takes ownership of it.
QHBoxLayout* IndentedBoxRow(QWidget* box)
{
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(box);
    return row;
}

} // namespace differentials_options

MDifferentialsOptions::MDifferentialsOptions(QWidget* parent)
    : MTopicOptions(differentials_options::G::Fields(), "MDifferentialsOptions", parent)
{
    using differentials_options::IndentedBoxRow;
    SetFormSize(QSize(897, 617));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated(differentials_options::G::TitleText()));

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout_5");
    column->setSpacing(3);
    AddLabel(column, box, "Find:", "label_14");
    auto* indent = new QHBoxLayout;
    indent->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* kinds = new QVBoxLayout;
    kinds->setSpacing(0);
    AddRadioButtons(kinds, box, "buttonGroup11",
                    {{"IDC_RADIO_DIFFERENTIAL", "Differential of a function"},
                     {"IDC_RADIO_GENERAL_DY", "Differential and delta y of a function"},
                     {"IDC_RADIO_DY", "Differential and delta y of a function at a given delta x"},
                     {"IDC_RADIO_LINEAR_APPROXIMATION", "Linear approximation of a number"},
                     {"IDC_RADIO_ERROR_ESTIMATE", "Estimated error"}});
    // Each box sits under its own kind.
    kinds->insertLayout(3, IndentedBoxRow(NewCheckBox("IDC_CHECK_SKETCH", Translated("Provide graph for sketching"), box)));
    // The insert positions depend on each other. With one layout item per radio button, the sketch
    // row at 3 follows the third button and moves the fourth to 4 and the fifth to 5, so position
    // 5 lands between those two. Swapping the two inserts would misplace a box.
    kinds->insertLayout(5, IndentedBoxRow(NewCheckBox("IDC_CHECK_SETUP", Translated("Show setup in answer"), box)));
    // The fifth button is the last item by now, so appending is enough here.
    kinds->addLayout(IndentedBoxRow(NewCheckBox("IDC_CHECK_SETUP2", Translated("Show setup in answer"), box)));
    indent->addLayout(kinds);
    column->addLayout(indent);

    using G = differentials_options::G;
    // A preset switches on a box only together with the kind that enables it: Medium sets the
    // sketch with the increment kind, Hard the setup with the approximation kind. The second setup
    // box belongs to no preset.
    SetPresets({
        // field              Easy                 Medium            Hard
        {G::ProblemKindField, G::DifferentialKind, G::IncrementKind, G::ApproximationKind},
        {G::SketchField,      PresetKeep,          1,                PresetKeep},
        {G::SetupField,       PresetKeep,          PresetKeep,       1},
    });

    FinishForm();
}

// Runs the base update first, so the enabled states set here are the last word. Only the enabled
// state is touched, not the check mark, and a box that is not found is skipped.
void MDifferentialsOptions::UpdateControls()
{
    using G = differentials_options::G;
    MTopicOptions::UpdateControls();
    const int kind = m_settings.Int(G::ProblemKindField);
    if (QCheckBox* sketch = CheckBox(G::SketchField))
        sketch->setEnabled(kind == G::IncrementKind);
    if (QCheckBox* setup = CheckBox(G::SetupField))
        setup->setEnabled(kind == G::ApproximationKind);
    if (QCheckBox* setup = CheckBox(G::Setup2Field))
        setup->setEnabled(kind == G::ErrorKind);
}
