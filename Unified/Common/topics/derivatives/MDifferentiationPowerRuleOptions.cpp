// MDifferentiationPowerRuleOptions: the form, the kind rules and the presets.
#include "MDifferentiationPowerRuleOptions.h"

#include "MDifferentiationPowerRuleGenerator.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace power_rule_options {

using G = MDifferentiationPowerRuleGenerator;

void AddGap(QVBoxLayout* column)
{
    // The height is fixed at 10, so the gaps between the parts of the group do not stretch with
    // the window.
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

} // namespace power_rule_options

// Builds the form in reading order: the options group, then the complexity group with the number
// of terms, the coefficients and the exponents. The control names tie the form to the generator's
// field table, so renaming one means changing both.
MDifferentiationPowerRuleOptions::MDifferentiationPowerRuleOptions(QWidget* parent)
    : MTopicOptions(power_rule_options::G::Fields(), "MDifferentiationPowerRuleOptions", parent)
{
    using namespace power_rule_options;
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated("Differentiation -  Power Rule"));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_66", "buttonGroup32");
    AddAnswersRow("label_67", "buttonGroup33");
    AddLettersBox();
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_68"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_69"}});

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);
    auto* terms = new QHBoxLayout;
    terms->addWidget(new QLabel(Translated("Number of terms:"), box));
    // The label was created inside the call above without a pointer being kept, so it is fetched
    // back as the first item of the row to get its object name.
    terms->itemAt(0)->widget()->setObjectName("label_70");
    terms->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The order of the buttons gives the stored value: 0 for one term, 1 for two, 2 for three and
    // 3 for "Any".
    AddRadioButtons(terms, box, "buttonGroup34",
                    {{"IDC_RADIO_ONE_TERM", "One"}, {"IDC_RADIO_TWO_TERM", "Two"}, {"IDC_RADIO_THREE_TERM", "Three"},
                     {"IDC_RADIO_R_TERM", "Any"}});
    terms->addStretch();
    column->addLayout(terms);

    AddGap(column);
    AddLabel(column, box, "Coefficients:", "label_71");
    // The numbers after each caption are the row and column in the grid. The boxes are arranged
    // for reading and do not follow the field order; the names say which field each one belongs
    // to.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_INT_COEF", "Integer", 0, 0},
                  {"IDC_CHECK_ABC_COEF", "Integer with constant (a, b, or c)", 0, 1},
                  {"IDC_CHECK_FRACT_COEF", "Rational", 1, 0},
                  {"IDC_CHECK_IRR_COEF", "Irrational", 1, 1}});
    AddGap(column);
    AddLabel(column, box, "Exponents:", "label_72");
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_CONSTANTS", "Zero (constant term)", 0, 0},
                  {"IDC_CHECK_POS_INT_EXP", "Positive integer", 0, 1},
                  {"IDC_CHECK_NEGATIVE_EXPONENTS", "Negative integer", 1, 0},
                  {"IDC_CHECK_FRACTIONAL_TERMS", "Integer in denominator", 1, 1},
                  {"IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational", 2, 0},
                  {"IDC_CHECK_ROOTS", "Rational (radical form)", 2, 1},
                  {"IDC_CHECK_ABC_EXP", "Integer with constant (a, b, or c)", 3, 0, 2}});

    // Each kind flag is listed, zeros included, so a preset also clears boxes ticked by hand.
    // "Hard", for example, gives three terms with positive, negative or rational exponents and
    // integer or rational coefficients. Notation, answer form and letters are not listed.
    SetPresets({
        // field                  Easy Medium Hard
        {G::CoefficientSizeField, "5", "5",   "5"},
        {G::ExponentSizeField,    "5", "5",   "5"},
        {G::NumTermsField,        0,   1,     2},
        {G::ExpPositiveField,     1,   1,     1},
        {G::ExpNegativeField,     0,   1,     1},
        {G::ExpRationalField,     0,   0,     1},
        {G::ExpRadicalField,      0,   0,     0},
        {G::ExpDenominatorField,  0,   0,     0},
        {G::ExpZeroField,         0,   0,     0},
        {G::ExpConstantField,     0,   0,     0},
        {G::CoefIntegerField,     1,   1,     1},
        {G::CoefRationalField,    0,   1,     1},
        {G::CoefIrrationalField,  0,   0,     0},
        {G::CoefConstantField,    0,   0,     0},
    });

    FinishForm();
}

void MDifferentiationPowerRuleOptions::UpdateControls()
{
    using G = power_rule_options::G;
    // Reads the form into the settings before the rules look at the check boxes.
    UpdateData(true);
    // Clearing the last ticked exponent box brings back "Positive integer", and the call below
    // does the same for coefficients with "Integer". Without this the generator would have no kind
    // to draw from. The fallbacks are the ones MendKinds applies to stored records, so change them
    // together.
    KeepOneChecked({G::ExpPositiveField, G::ExpNegativeField, G::ExpRadicalField, G::ExpRationalField,
                    G::ExpDenominatorField, G::ExpZeroField, G::ExpConstantField},
                   G::ExpPositiveField);
    KeepOneChecked({G::CoefIntegerField, G::CoefRationalField, G::CoefIrrationalField, G::CoefConstantField},
                   G::CoefIntegerField);
}
