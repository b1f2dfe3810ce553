// MDiffEqSlopeFieldOptions: the form and the presets.
#include "MDiffEqSlopeFieldOptions.h"

#include "MDiffEqSlopeFieldGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace slope_field_options {

using G = MDiffEqSlopeFieldGenerator;

// Lays out the slope field form: a group with the letters, size and interval controls, then a
// complexity group with the problem and right-side radio rows, then the presets. The object names
// of the input controls are the ones listed in the generator's field table, so a rename has to be
// made in both places. The combo boxes get no entries here; their texts stand in that same table.
QComboBox* NamedCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

} // namespace slope_field_options

MDiffEqSlopeFieldOptions::MDiffEqSlopeFieldOptions(QWidget* parent)
    : MDiffEqOptions(slope_field_options::G::Fields(), "MDiffEqSlopeFieldOptions", parent)
{
    using slope_field_options::NamedCombo;
    SetFormSize(QSize(1016, 635));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated(slope_field_options::G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    QVBoxLayout* column = OptionsLayout();
    column->setObjectName("verticalLayout_3");
    column->addWidget(NewCheckBox("IDC_CHECK_LETTERS", Translated("Vary letters for variables"), options));
    auto* sizes = new QHBoxLayout;
    sizes->setObjectName("horizontalLayout_3");
    auto* sizeLabel = new QLabel(Translated("Slope field size:"), options);
    sizeLabel->setObjectName("label_14");
    sizes->addWidget(sizeLabel);
    // The names are easily swapped: the one ending in SIZE2 is the field size, and the one without
    // the 2, further down, is the interval.
    QComboBox* size = NamedCombo(options, "IDC_COMBO_PLOT_SIZE2");
    size->setFixedHeight(21);
    size->setMaximumWidth(60);
    sizes->addWidget(size);
    // Takes up spare width, so that the size and interval pairs stay compact when the form is
    // widened.
    sizes->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* intervalLabel = new QLabel(Translated("Slope field interval:"), options);
    intervalLabel->setObjectName("label_15");
    sizes->addWidget(intervalLabel);
    QComboBox* interval = NamedCombo(options, "IDC_COMBO_PLOT_SIZE");
    interval->setFixedSize(55, 21);
    sizes->addWidget(interval);
    sizes->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The row was created without a parent; adding it to the column hands over its ownership.
    column->addLayout(sizes);

    QVBoxLayout* complexity = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", complexity);
    complexity->setObjectName("verticalLayout_2");
    AddLabel(complexity, box, "Problem:", "label_16");
    auto* problemRow = new QHBoxLayout;
    problemRow->setObjectName("horizontalLayout_2");
    // A fixed gap of 10 pixels that indents the two problem buttons under their label.
    problemRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* problems = new QVBoxLayout;
    problems->setObjectName("verticalLayout");
    // The button order has to match the Problem enum: the first is SketchField (0), the second
    // FindEquation (1).
    AddRadioButtons(problems, box, "buttonGroup7",
                    {{"IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION", "Given the differential equation, sketch the slope field"},
                     {"IDC_RADIO_GIVEN_SLOPE_FIELD", "Given the slope field, find a possible differential equation"}});
    problemRow->addLayout(problems);
    complexity->addLayout(problemRow);
    AddLabel(complexity, box, "Right side of differential equation contains x and y:", "label_17");
    // The order follows RightSideVariables: "No" is 0, "Yes" is 1 and "Either" is 2. "No" also
    // covers constant right sides, not just those with a single letter.
    AddRadioRow(complexity, box, "horizontalLayout", "buttonGroup8",
                {{"IDC_RADIO_NO_XY", "No"}, {"IDC_RADIO_YES_XY", "Yes"}, {"IDC_RADIO_EITHER_XY", "Either"}}, true);

    using G = slope_field_options::G;
    // Each step up changes one thing: Medium moves to right sides with both letters, and Hard
    // keeps those but turns the problem round. Size, interval and letters are not part of the
    // presets.
    SetPresets({
        // field            Easy            Medium            Hard
        {G::ProblemField,   G::SketchField, G::SketchField,   G::FindEquation},
        {G::RightSideField, G::OneVariable, G::BothVariables, G::BothVariables},
    });

    FinishForm();
}
