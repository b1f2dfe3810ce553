// MDifferentiationChainRuleOptions: the form, the rules and the presets.
#include "MDifferentiationChainRuleOptions.h"

#include "MDifferentiationChainRuleGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace chain_rule_options {

using G = MDifferentiationChainRuleGenerator;

// A row of the column, indented by 10.
QHBoxLayout* IndentedRow(QVBoxLayout* column)
{
    // The spacer's width is fixed, so the indent stays at 10 when the form is widened. The layouts
    // take ownership of the spacer and the row, and nothing has to be deleted by the caller.
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(row);
    return row;
}

} // namespace chain_rule_options

// Builds the form from top to bottom, in the order in which the rows appear. The field table comes
// from the generator, so that the dialog and the questions share one set of field numbers; the
// control names given below have to stay the ones under which that table knows them.
MDifferentiationChainRuleOptions::MDifferentiationChainRuleOptions(QWidget* parent)
    : MTopicOptions(chain_rule_options::G::Fields(), "MDifferentiationChainRuleOptions", parent)
{
    using namespace chain_rule_options;
    SetFormSize(QSize(1016, 685));
    setWindowTitle(Translated("Differentiation -  Chain Rule"));
    // This form also sets a smallest preview size, 450 by 600.
    SetPreviewMinimum(QSize(450, 600));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_6", "buttonGroup4");
    AddAnswersRow("label_7", "buttonGroup5");
    AddLettersBox();
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_8"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_9"}},
               40);

    // Filled in by NewGroup, which returns the box as parent for the controls and the layout as
    // the place to put them.
    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, "Require application of:", "label_10");
    QHBoxLayout* chain = IndentedRow(column);
    // The three buttons form one setting whose value is the position of the checked one, 0 to 2;
    // the presets below use these numbers, so Medium's 1 means twice.
    AddRadioButtons(chain, box, "buttonGroup6",
                    {{"IDC_RADIO_CHAIN_ONCE", "Chain rule once"},
                     {"IDC_RADIO_CHAIN_TWICE", "Chain rule twice"},
                     {"IDC_RADIO_CHAIN_ANY", "Either"}});
    // The stretch takes up the spare width, which keeps the buttons together at the left.
    chain->addStretch();
    AddLabel(column, box, "with:", "label_11");
    // The last two numbers of an entry are its row and column: roots, at 1, 1, stand below
    // rational exponents at 0, 1.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_CHAIN_POS", "Positive integer exponents", 0, 0},
                  {"IDC_CHECK_CHAIN_FRACT", "Rational exponents", 0, 1},
                  {"IDC_CHECK_CHAIN_NEG", "Negative integer exponents", 1, 0},
                  {"IDC_CHECK_CHAIN_RAD", "Roots", 1, 1}});
    AddLabel(column, box, "Also require application of:", "label_12");
    // These are check boxes and not radio buttons, so several rules can be allowed at the same
    // time.
    QHBoxLayout* rules = IndentedRow(column);
    rules->addWidget(NewCheckBox("IDC_CHECK_NEITHER_RULE", Translated("No additional rules"), box));
    rules->addWidget(NewCheckBox("IDC_CHECK_PRODUCT", Translated("Product rule"), box));
    rules->addWidget(NewCheckBox("IDC_CHECK_QUOTIENT", Translated("Quotient rule"), box));
    rules->addStretch();

    // A row gives one field's value for Easy, Medium and Hard in turn. Sizes are combo texts and
    // hence strings, flags are 0 or 1.
    SetPresets({
        // field                           Easy Medium Hard
        {G::CoefficientSizeField,          "5", "5",   "5"},
        {G::ExponentSizeField,             "5", "5",   "5"},
        {G::PositiveIntegerExponentsField, 1,   1,     0},
        {G::NegativeIntegerExponentsField, 0,   0,     1},
        {G::RationalExponentsField,        0,   0,     1},
        {G::RootsField,                    0,   0,     1},
        {G::ChainRuleField,                0,   1,     1},
        {G::NoAdditionalRulesField,        1,   1,     0},
        {G::ProductRuleField,              0,   0,     0},
        {G::QuotientRuleField,             0,   0,     0},
    });

    FinishForm();
}

// Reads the controls first, so that the two checks work on what the user has just set. The chain
// rule setting plays no part here: the exponent kinds stay available with once, twice and either.
void MDifferentiationChainRuleOptions::UpdateControls()
{
    using G = chain_rule_options::G;
    UpdateData(true);
    // The last argument is the fallback: when all four boxes are cleared, positive integer
    // exponents is checked again, so that there is a kind to draw from.
    KeepOneChecked({G::PositiveIntegerExponentsField, G::NegativeIntegerExponentsField, G::RationalExponentsField,
                    G::RootsField},
                   G::PositiveIntegerExponentsField);
    KeepOneChecked({G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField}, G::NoAdditionalRulesField);
}

namespace chain_rule_options {

} // namespace chain_rule_options
