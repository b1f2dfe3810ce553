// MLogExpDerivativeOptions: the strategy group, its rules and the presets.
#include "MLogExpDerivativeOptions.h"

#include "MLogExpDerivativeGenerator.h"
#include "MTopicFieldTable.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace log_exp_derivative_options {

using G = MLogExpDerivativeGenerator;

// Builds the strategy group of the two dialogs and keeps its boxes in step with the chosen
// strategy. The constructor sets the three presets, and the two Add methods create the widgets
// under the control names that the field table refers to. UpdateControls then reads the widgets
// into m_settings, makes sure that a function box and a rule box are checked, and enables, clears
// or checks the rest by strategy. The generator draws among whatever is left checked, so these
// rules decide which questions can arise.
QHBoxLayout* IndentedLogExpRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    // A spacer of fixed width 10 sets the row in from the labels above it.
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The column takes ownership of the row, so the caller only fills it.
    column->addLayout(row);
    return row;
}

} // namespace log_exp_derivative_options

MLogExpDerivativeOptions::MLogExpDerivativeOptions(const MTopicFieldTable& table, const char* className,
                                                   QWidget* parent)
    : MTopicOptions(table, className, parent)
{
    using G = log_exp_derivative_options::G;
    // The base size is the other-base topic's only.
    const int baseSize = table.fields.size() > size_t(G::BaseSizeField) ? int(G::BaseSizeField) : -1;
    // Without a base size field the row names -1 instead of an index past the end of the table.
    // Medium leaves both the power and the root box at 0; UpdateControls meets that state under
    // the rules of logarithms by checking the positive integer exponents.
    SetPresets({
        // field                           Easy          Medium                Hard
        {G::CoefficientSizeField,          "5",          "5",                  "5"},
        {G::ExponentSizeField,             "5",          "5",                  "5"},
        {baseSize,                         "5",          "5",                  "5"},
        {G::StrategyField,                 G::ChainOnce, G::RulesOfLogarithms, G::ChainTwice},
        {G::NoAdditionalRulesField,        1,            1,                    1},
        {G::ProductRuleField,              0,            0,                    0},
        {G::QuotientRuleField,             0,            0,                    0},
        {G::LogarithmsField,               1,            1,                    1},
        {G::ExponentialsField,             1,            0,                    1},
        {G::PositiveIntegerExponentsField, 0,            0,                    1},
        {G::RootsField,                    0,            0,                    1},
        {G::TrigFunctionsField,            0,            0,                    0},
    });
}

void MLogExpDerivativeOptions::AddOptionRows(const MLogExpFormNames& names)
{
    // Opens the group first, so that the rows added after it have a place to go; their order here
    // is their order in the dialog.
    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", names.notationLabel, names.notationGroup);
    AddAnswersRow(names.answersLabel, names.answersGroup);
    AddLettersBox();
}

void MLogExpDerivativeOptions::AddComplexityGroup(const MLogExpFormNames& names)
{
    using namespace log_exp_derivative_options;
    QVBoxLayout* column = nullptr;
    // NewGroup hands back the layout of the new box through column, which is null until then;
    // everything below is added to it.
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);
    AddLabel(column, box, "Differentiation strategy recommended:", names.strategyLabel);
    QHBoxLayout* strategyRow = IndentedLogExpRow(column);
    // A column inside the indented row, so that the four buttons stand one above the other and
    // share the indent.
    auto* strategies = new QVBoxLayout;
    // The order of the buttons has to match the Strategy enum, because the index of the checked
    // button is what the generator reads as its strategy. The first name is also the one the field
    // table gives for the whole group.
    AddRadioButtons(strategies, box, names.strategyGroup,
                    {{"IDC_RADIO_CHAIN_ONCE", "Apply chain rule once"},
                     {"IDC_RADIO_CHAIN_TWICE", "Apply chain rule twice"},
                     {"IDC_RADIO_RULE_LOGS", "Apply rules of logarithms before differentiating"},
                     {"IDC_RADIO_RULE_EXP", "Apply rules of exponents before differentiating"}});
    strategyRow->addLayout(strategies);
    // Takes up the spare width, which keeps the buttons at the left.
    strategyRow->addStretch();
    AddLabel(column, box, "with:", names.withLabel);
    QHBoxLayout* functions = IndentedLogExpRow(column);
    // The texts come from the dialog, while the object names are fixed, because the shared field
    // table finds the boxes by them.
    functions->addWidget(NewCheckBox("IDC_CHECK_LOG", Translated(names.logarithms), box));
    functions->addWidget(NewCheckBox("IDC_CHECK_EXP", Translated(names.exponentials), box));
    functions->addStretch();
    AddLabel(column, box, "and:", names.andLabel);
    // The two numbers are the row and the column in the grid: the trigonometric box starts the
    // second row.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_CHAIN_INT", "Positive integer exponents", 0, 0},
                  {"IDC_CHECK_CHAIN_NON_INT", "Roots", 0, 1},
                  {"IDC_CHECK_CHAIN_TRIG", "Trigonometric functions", 1, 0}});
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    AddLabel(column, box, "Also require application of:", names.rulesLabel);
    QHBoxLayout* rules = IndentedLogExpRow(column);
    // Check boxes and not radio buttons: several may be checked, and the generator then picks one
    // of them for each question.
    rules->addWidget(NewCheckBox("IDC_CHECK_NEITHER_RULE", Translated("No additional rules"), box));
    rules->addWidget(NewCheckBox("IDC_CHECK_PRODUCT", Translated("Product rule"), box));
    rules->addWidget(NewCheckBox("IDC_CHECK_QUOTIENT", Translated("Quotient rule"), box));
    rules->addStretch();
}

void MLogExpDerivativeOptions::UpdateControls()
{
    using G = log_exp_derivative_options::G;
    // Brings the state of the widgets into m_settings first, as the tests below read the settings
    // and not the boxes.
    UpdateData(true);
    // The last argument names the box to fall back on when none of the group is checked. Without
    // this the generator could be left with no function or no rule to pick from.
    KeepOneChecked({G::LogarithmsField, G::ExponentialsField}, G::LogarithmsField);
    KeepOneChecked({G::ProductRuleField, G::QuotientRuleField, G::NoAdditionalRulesField}, G::NoAdditionalRulesField);
    // enable: -1 leaves the box's state, 0 clears it, 1 checks it.
    auto set = [&](int field, bool enabled, int check) {
        // A field without a check box is passed over.
        if (QCheckBox* box = CheckBox(field)) {
            if (check >= 0)
                box->setChecked(check == 1);
            box->setEnabled(enabled);
        }
    };
    // Read from the settings before the switch changes any box, so it tells what the user had
    // chosen.
    const bool neitherLayer = !m_settings.Int(G::PositiveIntegerExponentsField) && !m_settings.Int(G::RootsField);
    switch (m_settings.Int(G::StrategyField)) {
    case G::ChainOnce:
        set(G::LogarithmsField, true, -1);
        set(G::ExponentialsField, true, -1);
        // One application of the chain rule has room for a logarithm or an exponential alone, so
        // the other layers are cleared as well as disabled.
        for (int f : {G::PositiveIntegerExponentsField, G::RootsField, G::TrigFunctionsField})
            set(f, false, 0);
        set(G::ProductRuleField, true, -1);
        set(G::QuotientRuleField, true, -1);
        break;
    case G::ChainTwice:
        // The boxes become available with their state kept: one that an earlier strategy cleared
        // stays clear until it is checked again.
        for (int f : {G::LogarithmsField, G::ExponentialsField, G::PositiveIntegerExponentsField, G::RootsField,
                      G::TrigFunctionsField, G::ProductRuleField, G::QuotientRuleField})
            set(f, true, -1);
        break;
    // This strategy needs a power or a root to bring out of the logarithm. With both boxes clear
    // the positive integer exponents are checked; with roots alone checked, both boxes stay as
    // they are.
    case G::RulesOfLogarithms:
        set(G::LogarithmsField, true, 1);
        set(G::ExponentialsField, false, 0);
        set(G::ProductRuleField, false, 0);
        set(G::QuotientRuleField, false, 0);
        set(G::NoAdditionalRulesField, true, 1);
        set(G::TrigFunctionsField, false, 0);
        set(G::PositiveIntegerExponentsField, true, neitherLayer ? 1 : -1);
        set(G::RootsField, true, -1);
        break;
    // The rules of exponents: exponentials are the one function left, and the products, quotients
    // and other layers are cleared so that no earlier choice stays on behind a disabled box.
    default:
        set(G::LogarithmsField, false, 0);
        set(G::ExponentialsField, true, 1);
        set(G::ProductRuleField, false, 0);
        set(G::QuotientRuleField, false, 0);
        set(G::NoAdditionalRulesField, true, 1);
        for (int f : {G::PositiveIntegerExponentsField, G::RootsField, G::TrigFunctionsField})
            set(f, false, 0);
        break;
    }
}
