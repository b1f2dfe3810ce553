// MDifferentiationPowerRuleTangentOptions: the form, the presets and the enable rules.
#include "MDifferentiationPowerRuleTangentOptions.h"

#include "MDifferentiationPowerRuleTangentGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace tangent_options {
using G = MDifferentiationPowerRuleTangentGenerator;
} // namespace tangent_options

// Lays out the option form for the tangent questions and keeps its choices consistent. The
// constructor binds the controls to the generator's Fields() table, sets the three presets and
// ends with FinishForm. UpdateControls reads the form into m_settings, then enables or clears
// controls according to the "Find:" choice, so that the generator is not asked for a family that
// cannot suit the kind.
MDifferentiationPowerRuleTangentOptions::MDifferentiationPowerRuleTangentOptions(QWidget* parent)
    : MTopicOptions(tangent_options::G::Fields(), "MDifferentiationPowerRuleTangentOptions", parent)
{
    SetFormSize(QSize(1016, 635));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Applications of Differentiation -  Slope, Tanent, and Normal Lines"));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_97", "buttonGroup50");
    AddLettersBox();
    AddSizeRow({{"x value range: \u00b1", "IDC_COMBO_COEF_SIZE", 40, "label_98"}});
    AddGraphBoxes();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, "Find:", "label_99");
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 0, 0);
    // The list order gives the "Find:" index that the generator uses, while the numbers give the
    // place in the grid. The tangent line is therefore index 4 although it stands in the first
    // row.
    AddRadioGrid(grid, box, "buttonGroup51",
                 {{"IDC_RADIO_0_AT_VALUE", "Derivative at value", 0, 0},
                  {"IDC_RADIO_1_SLOPE", "Slope at value", 1, 0},
                  {"IDC_RADIO_2_POINT_INT", "Points of horizontal tangents (all problems have solutions)", 2, 0, 2},
                  {"IDC_RADIO_3_TAN_POINT_2", "Points of horizontal tangents (some problems don't have solutions)", 3,
                   0, 2},
                  {"IDC_RADIO_4_TANGENT", "Tangent line to function at point", 0, 1},
                  {"IDC_RADIO_5_NORMAL", "Normal line to function at point", 1, 1}});
    column->addLayout(grid);
    AddLabel(column, box, "Functions:", "label_100");
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_QUADRATIC", "Quadratic", 0, 0},
                  {"IDC_CHECK_CHAIN", "Rational exponent", 0, 1},
                  {"IDC_CHECK_CUBIC", "Cubic", 1, 0},
                  {"IDC_CHECK_LN_EXP", "Natural logarithm or exponential", 1, 1},
                  {"IDC_CHECK_QUOTIENT", "Rational", 2, 0},
                  {"IDC_CHECK_TRIG", "Trigonometric", 2, 1}});

    using G = tangent_options::G;
    // The hard preset selects index 2, for which UpdateControls clears rational exponents and
    // "lnExp", so both are 0 in that column.
    SetPresets({
        // field                   Easy Medium Hard
        {G::XValueRangeField,      "3", "3",   "3"},
        {G::FindField,             0,   4,     2},
        {G::VaryLettersField,      0,   0,     0},
        {G::QuadraticField,        1,   1,     1},
        {G::CubicField,            1,   1,     1},
        {G::RationalField,         1,   1,     1},
        {G::RationalExponentField, 1,   1,     0},
        {G::TrigonometricField,    0,   0,     1},
        {G::LnExpField,            0,   0,     0},
    });

    FinishForm();
}

void MDifferentiationPowerRuleTangentOptions::UpdateControls()
{
    using G = tangent_options::G;
    UpdateData(true);
    const int32_t find = m_settings.Int(G::FindField);
    // The horizontal kinds draw no point. The box is only disabled and keeps its value.
    if (QComboBox* range = ComboBox(G::XValueRangeField))
        range->setEnabled(find != 2 && find != 3);
    for (int field : {G::LnExpField, G::RationalExponentField}) {
        if (QCheckBox* box = CheckBox(field)) {
            // These functions have a derivative that is never 0, so they cannot appear where all
            // problems must have solutions.
            if (find == 2)
                box->setChecked(false);
            box->setEnabled(find != 2);
        }
    }
    if (QCheckBox* quadratic = CheckBox(G::QuadraticField)) {
        // A quadratic always has a horizontal tangent at its vertex, so it is excluded where some
        // problems should have none.
        if (find == 3)
            quadratic->setChecked(false);
        quadratic->setEnabled(find != 3);
    }
    // The boxes may have been cleared above, so the form is read again before the next rule looks
    // at the families.
    UpdateData(true);
    // The fallback must be a box that is still enabled: quadratic is disabled for index 3, so
    // cubic takes its place.
    KeepOneChecked({G::QuadraticField, G::CubicField, G::RationalField, G::RationalExponentField,
                    G::TrigonometricField, G::LnExpField},
                   find == 3 ? G::CubicField : G::QuadraticField);
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}
