// MDiffAppRelatedRatesOptions: the form, the presets and the enable rules.
#include "MDiffAppRelatedRatesOptions.h"

#include "MDiffAppRelatedRatesGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace related_rates_options {

using G = MDiffAppRelatedRatesGenerator;

// A row of radio buttons 12 apart, indented by 10 and closed by a stretch.
QHBoxLayout* IndentedRow(QVBoxLayout* column)
{
    // The row is made without a parent; addLayout below hands it to the column, which then owns
    // it, so callers never delete it.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // The Fixed width policy keeps the indent at 10 however wide the form gets; callers add the
    // stretch themselves after their buttons.
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(row);
    return row;
}

} // namespace related_rates_options

// Builds the answer group first, then the complexity group, then the preset table. FinishForm
// comes last, when all controls and presets are in place.
MDiffAppRelatedRatesOptions::MDiffAppRelatedRatesOptions(QWidget* parent)
    : MTopicOptions(related_rates_options::G::Fields(), "MDiffAppRelatedRatesOptions", parent)
{
    using related_rates_options::IndentedRow;
    SetFormSize(QSize(997, 617));
    SetPreviewMinimum(QSize(550, 550));
    setWindowTitle(Translated(related_rates_options::G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    QVBoxLayout* column = OptionsLayout();
    column->setSpacing(3);
    AddLabel(column, options, "Answers:", "label_9");
    QHBoxLayout* answers = IndentedRow(column);
    AddRadioButtons(answers, options, "buttonGroup7",
                    {{"IDC_RADIO_NUMERIC", "Numeric answer only"},
                     {"IDC_RADIO_BOTH_ANSWERS", "Problem setup and numeric answer"}});
    // The stretch takes up the spare width, so the buttons stay packed at the left under their
    // label.
    answers->addStretch();
    column->addWidget(NewCheckBox("IDC_CHECK_MORE2", Translated("Allow multiple problems with same structure"), options));

    // Starts null and is passed to NewGroup, which must set it to the group's layout, because the
    // next line already uses it.
    QVBoxLayout* complexity = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", complexity);
    complexity->setSpacing(3);
    AddLabel(complexity, box, "Given rate:", "label_10");
    QHBoxLayout* rate = IndentedRow(complexity);
    AddRadioButtons(rate, box, "buttonGroup8",
                    {{"IDC_RADIO_CONSTANT", "Constant"},
                     {"IDC_RADIO_VARIABLE", "Variable"},
                     {"IDC_RADIO_EITHER_RATE", "Either"}});
    rate->addStretch();
    AddLabel(complexity, box, "Involves negative rates:", "label_11");
    QHBoxLayout* negative = IndentedRow(complexity);
    AddRadioButtons(negative, box, "buttonGroup9",
                    {{"IDC_RADIO_NO_NEGATIVE", "No"},
                     {"IDC_RADIO_YES_NEGATIVE", "Yes"},
                     {"IDC_RADIO_EITHER_NEGATIVE", "Either"}});
    negative->addStretch();
    AddLabel(complexity, box, "Solving equation required (before or after differentiating):", "label_12");
    QHBoxLayout* solve = IndentedRow(complexity);
    // The button order matters: ApplyEnableRules reads 0 as no solving and 2 as "Either", which
    // fits No, Yes, Either counted from 0.
    AddRadioButtons(solve, box, "buttonGroup10",
                    {{"IDC_RADIO_NO_SOLVE", "No"},
                     {"IDC_RADIO_YES_SOLVE", "Yes"},
                     {"IDC_RADIO_EITHER_SOLVE", "Either"}});
    solve->addStretch();
    AddLabel(complexity, box, "Properties of:", "label_13");
    QGridLayout* shapes = AddCheckGrid(complexity, box,
                                       {{"IDC_CHECK_AREA_RECTANGLE", "Squares", 0, 0},
                                        {"IDC_CHECK_AREA_CIRCLE", "Circles", 0, 1},
                                        {"IDC_CHECK_VOLUME_CUBE", "Cubes", 0, 2},
                                        {"IDC_CHECK_VOLUME_SPHERE", "Spheres", 1, 0},
                                        {"IDC_CHECK_VOLUME_CONE", "Cones", 1, 1},
                                        {"IDC_CHECK_PYTHAGOREAN", "Right triangles", 1, 2}});
    shapes->setObjectName("gridLayout");

    using G = related_rates_options::G;
    // Each level has to agree with ApplyEnableRules. Hard checks only right triangles, so its
    // solve value is 1: with 0 the box would be cleared, and with 2 "Squares" would be checked as
    // well.
    SetPresets({
        // field                 Easy Medium Hard
        {G::GivenRateField,      0,   0,     2},
        {G::NegativeRatesField,  0,   2,     2},
        {G::SolveEquationField,  0,   2,     1},
        {G::SquaresField,        1,   0,     0},
        {G::CirclesField,        1,   0,     0},
        {G::CubesField,          0,   1,     0},
        {G::SpheresField,        0,   1,     0},
        {G::ConesField,          0,   1,     0},
        {G::RightTrianglesField, 0,   0,     1},
    });

    FinishForm();
}

// With only right triangles checked, the solve choice decides the outcome: "Yes" leaves them
// alone, "Either" adds "Squares", and "No" clears them and falls back to "Squares".
void MDiffAppRelatedRatesOptions::ApplyEnableRules()
{
    using G = related_rates_options::G;
    // The class name in front is essential: a plain UpdateControls() would reach the override,
    // which calls this method again without end.
    MTopicOptions::UpdateControls();
    // Both 1 and 2 count as solving, so "Either" leaves the right triangles available.
    const bool solving = m_settings.Int(G::SolveEquationField) != 0;
    if (QCheckBox* triangles = CheckBox(G::RightTrianglesField)) {
        // Disabling a check box does not uncheck it, so the check is removed separately. Enabling
        // it later does not bring the check back.
        if (!solving)
            triangles->setChecked(false);
        triangles->setEnabled(solving);
    }
    // Comes after the box may have been cleared and before the settings are read again to choose
    // the list of usable shapes.
    UpdateData(true);
    // With "Either" a problem may be drawn without solving, where right triangles cannot serve.
    if (m_settings.Int(G::SolveEquationField) == 2)
        KeepOneChecked({G::SquaresField, G::CirclesField, G::CubesField, G::SpheresField, G::ConesField},
                       G::SquaresField);
    else
        KeepOneChecked({G::SquaresField, G::CirclesField, G::CubesField, G::SpheresField, G::ConesField,
                        G::RightTrianglesField},
                       G::SquaresField);
}
