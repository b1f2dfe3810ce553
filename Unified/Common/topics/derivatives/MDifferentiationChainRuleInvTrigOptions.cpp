// MDifferentiationChainRuleInvTrigOptions: the form, the rules and the presets.
#include "MDifferentiationChainRuleInvTrigOptions.h"

#include "MDifferentiationChainRuleInvTrigGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace chain_rule_inv_trig_options {

using G = MDifferentiationChainRuleInvTrigGenerator;

// Builds the option form for inverse trigonometric derivatives and keeps its boxes consistent. The
// constructor lays out the controls from top to bottom, registers the three presets and finishes
// the form; their object names are the ones the generator's field table lists, which is how a
// control and its setting belong together. UpdateControls then reads the controls into m_settings
// and corrects the boxes from what it read. This helper starts a row with a fixed spacer 10 wide,
// and the column's layout takes the row over.
QHBoxLayout* IndentedArcRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(row);
    return row;
}

} // namespace chain_rule_inv_trig_options

// The base class gets the generator's own field table, so the G:: numbers used in the presets and
// in UpdateControls mean the same fields here as in DrawFunction.
MDifferentiationChainRuleInvTrigOptions::MDifferentiationChainRuleInvTrigOptions(QWidget* parent)
    : MTopicOptions(chain_rule_inv_trig_options::G::Fields(), "MDifferentiationChainRuleInvTrigOptions", parent)
{
    using namespace chain_rule_inv_trig_options;
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated("Differentiation -  Inverse Trigonometric"));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_23", "buttonGroup10");
    AddAnswersRow("label_24", "buttonGroup11");
    AddLettersBox();
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_25"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_26"}},
               40);

    QVBoxLayout* column = nullptr;
    // NewGroup hands the group's layout back through column, which is null until then; nothing can
    // be added to it earlier.
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);
    AddLabel(column, box, "Each problem requires application of:", "label_27");
    QHBoxLayout* chain = IndentedArcRow(column);
    // The order of the buttons gives the stored value: 0 for once, 1 for twice, 2 for either.
    // DrawFunction compares against these numbers, so the buttons can't be reordered alone.
    AddRadioButtons(chain, box, "buttonGroup12",
                    {{"IDC_RADIO_CHAIN_ONCE", "Chain rule once"},
                     {"IDC_RADIO_CHAIN_TWICE", "Chain rule twice"},
                     {"IDC_RADIO_CHAIN_ANY", "Either"}});
    chain->addStretch();
    AddLabel(column, box, "with:", "label_28");
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_SINE", "Inverse sine", 0, 0},
                  {"IDC_CHECK_COSINE", "Inverse cosine", 0, 1},
                  {"IDC_CHECK_TANGENT", "Inverse tangent", 0, 2},
                  {"IDC_CHECK_COSECANT", "Inverse cosecant", 1, 0},
                  {"IDC_CHECK_SECANT", "Inverse secant", 1, 1},
                  {"IDC_CHECK_COTANGENT", "Inverse cotangent", 1, 2}});
    AddLabel(column, box, "and:", "label_29");
    QHBoxLayout* layers = IndentedArcRow(column);
    layers->setSpacing(12);
    layers->addWidget(NewCheckBox("IDC_CHECK_CHAIN_INT", Translated("Positive integer exponents"), box));
    layers->addWidget(NewCheckBox("IDC_CHECK_CHAIN_NON_INT", Translated("Roots"), box));
    layers->addStretch();

    // The two sizes are combo texts and so are given as strings; the other values are a button
    // index or a 0/1 flag. Hard sets the chain rule to twice and therefore also checks powers and
    // roots, which UpdateControls would clear with once.
    SetPresets({
        // field                           Easy Medium Hard
        {G::CoefficientSizeField,          "5", "5",   "5"},
        {G::ExponentSizeField,             "5", "5",   "5"},
        {G::ChainRuleField,                0,   0,     1},
        {G::InverseSineField,              1,   1,     1},
        {G::InverseCosineField,            1,   1,     1},
        {G::InverseTangentField,           0,   1,     1},
        {G::InverseCosecantField,          0,   1,     1},
        {G::InverseSecantField,            0,   1,     1},
        {G::InverseCotangentField,         0,   1,     1},
        {G::PositiveIntegerExponentsField, 0,   0,     1},
        {G::RootsField,                    0,   0,     1},
    });

    FinishForm();
}

void MDifferentiationChainRuleInvTrigOptions::UpdateControls()
{
    using G = chain_rule_inv_trig_options::G;
    // The settings must be fresh before the tests below, which look at m_settings and not at the
    // widgets.
    UpdateData(true);
    KeepOneChecked({G::InverseSineField, G::InverseCosineField, G::InverseTangentField, G::InverseCosecantField,
                    G::InverseSecantField, G::InverseCotangentField},
                   G::InverseSineField);
    const bool once = m_settings.Int(G::ChainRuleField) == 0;
    // Taken before the loop, yet still right after it: the loop unchecks boxes only when once is
    // true, and then neither isn't used.
    const bool neither = !m_settings.Int(G::PositiveIntegerExponentsField) && !m_settings.Int(G::RootsField);
    for (int field : {G::PositiveIntegerExponentsField, G::RootsField}) {
        if (QCheckBox* box = CheckBox(field)) {
            if (once)
                box->setChecked(false);
            box->setEnabled(!once);
        }
    }
    // Twice (or either) needs a power or a root to nest.
    if (!once && neither) {
        // Going from once to twice arrives here, because once had cleared both boxes; positive
        // integer exponents is then checked.
        if (QCheckBox* box = CheckBox(G::PositiveIntegerExponentsField))
            box->setChecked(true);
    }
}
