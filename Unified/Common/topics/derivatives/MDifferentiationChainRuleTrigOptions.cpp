// MDifferentiationChainRuleTrigOptions: the form, the rules and the presets.
#include "MDifferentiationChainRuleTrigOptions.h"

#include "MDifferentiationChainRuleTrigGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace chain_rule_trig_options {

using G = MDifferentiationChainRuleTrigGenerator;

// Builds the option form for trigonometric derivatives and enforces which boxes can be combined.
// The constructor creates the chain rule buttons, the functions, the extra layers and the
// additional rules in display order, then sets the presets and finishes the form. UpdateControls
// reads the form into m_settings, restores a box in a group left empty, and ties the power and
// root boxes to the chain rule setting. This helper returns a new row of the column that begins
// with a fixed gap of 10, ready for the caller's widgets.
QHBoxLayout* IndentedTrigRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(row);
    return row;
}

} // namespace chain_rule_trig_options

// The field table is a static of the generator, so it can be passed to the base class before
// anything of this dialog exists.
MDifferentiationChainRuleTrigOptions::MDifferentiationChainRuleTrigOptions(QWidget* parent)
    : MTopicOptions(chain_rule_trig_options::G::Fields(), "MDifferentiationChainRuleTrigOptions", parent)
{
    using namespace chain_rule_trig_options;
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated("Differentiation -  Trigonometric"));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_15", "buttonGroup7");
    AddAnswersRow("label_16", "buttonGroup8");
    AddLettersBox();
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_17"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_18"}},
               40);

    QVBoxLayout* column = nullptr;
    // The call sets column to the layout of the new box, and the rows below are added to that
    // layout.
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, "Require application of:", "label_19");
    QHBoxLayout* chain = IndentedTrigRow(column);
    // The position of the checked button is the stored value; UpdateControls tests for 0, the
    // first button, and DrawFunction for 1 and 2 as well.
    AddRadioButtons(chain, box, "buttonGroup9",
                    {{"IDC_RADIO_CHAIN_ONCE", "Chain rule once"},
                     {"IDC_RADIO_CHAIN_TWICE", "Chain rule twice"},
                     {"IDC_RADIO_CHAIN_ANY", "Either"}});
    chain->addStretch();
    AddLabel(column, box, "with:", "label_20");
    // Two rows of three, each entry ending with its row and column. The control names, not the
    // positions, link the boxes to their fields, so the grid can be rearranged without touching
    // the generator.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_SINE", "Sine", 0, 0},
                  {"IDC_CHECK_COSINE", "Cosine", 0, 1},
                  {"IDC_CHECK_TANGENT", "Tangent", 0, 2},
                  {"IDC_CHECK_COSECANT", "Cosecant", 1, 0},
                  {"IDC_CHECK_SECANT", "Secant", 1, 1},
                  {"IDC_CHECK_COTANGENT", "Cotangent", 1, 2}});
    AddLabel(column, box, "and:", "label_21");
    QHBoxLayout* layers = IndentedTrigRow(column);
    // These two boxes matter only with two layers; with once, UpdateControls unchecks and disables
    // them.
    layers->addWidget(NewCheckBox("IDC_CHECK_CHAIN_INT", Translated("Positive integer exponents"), box));
    layers->addWidget(NewCheckBox("IDC_CHECK_CHAIN_NON_INT", Translated("Roots"), box));
    layers->addStretch();
    // A gap of fixed height 10 sets the additional rules apart from the choice of layers.
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    AddLabel(column, box, "Also require application of:", "label_22");
    QHBoxLayout* rules = IndentedTrigRow(column);
    rules->addWidget(NewCheckBox("IDC_CHECK_NEITHER_RULE", Translated("No additional rules"), box));
    rules->addWidget(NewCheckBox("IDC_CHECK_PRODUCT", Translated("Product rule"), box));
    rules->addWidget(NewCheckBox("IDC_CHECK_QUOTIENT", Translated("Quotient rule"), box));
    rules->addStretch();

    // Medium differs from Easy only in the functions, four more of them; Hard adds the second
    // layer, and with it powers and roots. All three presets leave the product and quotient rules
    // off.
    SetPresets({
        // field                           Easy Medium Hard
        {G::CoefficientSizeField,          "5", "5",   "5"},
        {G::ExponentSizeField,             "5", "5",   "5"},
        {G::ChainRuleField,                0,   0,     1},
        {G::NoAdditionalRulesField,        1,   1,     1},
        {G::ProductRuleField,              0,   0,     0},
        {G::QuotientRuleField,             0,   0,     0},
        {G::SineField,                     1,   1,     1},
        {G::CosineField,                   1,   1,     1},
        {G::TangentField,                  0,   1,     1},
        {G::CosecantField,                 0,   1,     1},
        {G::SecantField,                   0,   1,     1},
        {G::CotangentField,                0,   1,     1},
        {G::PositiveIntegerExponentsField, 0,   0,     1},
        {G::RootsField,                    0,   0,     1},
    });

    FinishForm();
}

void MDifferentiationChainRuleTrigOptions::UpdateControls()
{
    using G = chain_rule_trig_options::G;
    // Copies the controls into m_settings; the chain rule test below would otherwise see the
    // former choice.
    UpdateData(true);
    // An empty group gets its fallback back, here the sine, which is also what DrawFunction's pick
    // falls back to.
    KeepOneChecked({G::SineField, G::CosineField, G::TangentField, G::CosecantField, G::SecantField, G::CotangentField},
                   G::SineField);
    KeepOneChecked({G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField}, G::NoAdditionalRulesField);
    const bool once = m_settings.Int(G::ChainRuleField) == 0;
    // Going back to twice or either only enables the boxes; they stay unchecked until the user
    // sets them. That is a valid state here, since two nested trigonometric functions need
    // neither.
    for (int field : {G::PositiveIntegerExponentsField, G::RootsField}) {
        // A field without a check box on the form is skipped.
        if (QCheckBox* box = CheckBox(field)) {
            if (once)
                box->setChecked(false);
            box->setEnabled(!once);
        }
    }
}
