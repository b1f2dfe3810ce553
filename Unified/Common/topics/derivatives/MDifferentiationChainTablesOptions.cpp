// MDifferentiationChainTablesOptions: the form, the rule that one rule stays checked, and the presets.
#include "MDifferentiationChainTablesOptions.h"

#include "MDifferentiationChainTablesGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace tables_options {
using G = MDifferentiationChainTablesGenerator;
} // namespace tables_options

// Lays out the option form for table-based derivative questions and keeps at least one rule
// checked. The constructor adds the controls by name, then the presets, which refer to the
// generator's field numbers, and calls FinishForm last before it writes a default. UpdateControls
// applies the one-rule minimum to the same six rule fields.
MDifferentiationChainTablesOptions::MDifferentiationChainTablesOptions(QWidget* parent)
    : MTopicOptions(tables_options::G::Fields(), "MDifferentiationChainTablesOptions", parent)
{
    using G = tables_options::G;
    SetFormSize(QSize(1116, 685));
    setWindowTitle(Translated("Differentiation - Rules, using Tables"));

    QGroupBox* options = BeginOptionsGroup();
    OptionsLayout()->setSpacing(12);
    AddSizeRow({{"Number of data points", "IDC_COMBO_SUBINTERVALS", 40, "label_13"}});
    OptionsLayout()->addWidget(NewCheckBox("IDC_CHECK_ANSWER_SETUP", Translated("Answers include setup"), options));

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);
    AddLabel(column, box, "Differentiation rules needed for each problem:", "label_14");
    // Each entry gives the control, label, row and column, and the two chain rules add a span of
    // 2, so together they fill the four columns that the first row uses singly.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_RULE_SUM", "Sum", 0, 0},
                  {"IDC_CHECK_RULE_DIFFERENCE", "Difference", 0, 1},
                  {"IDC_CHECK_RULE_PRODUCT", "Product", 0, 2},
                  {"IDC_CHECK_RULE_QUOTIENT", "Quotient", 0, 3},
                  {"IDC_CHECK_RULE_CHAIN", "Chain, h(x)=f(x)^2", 1, 0, 2},
                  {"IDC_CHECK_RULE_CHAIN2", "Chain, h(x) = f(g(x))", 1, 2, 2}});

    // Every column switches on at least one rule, so no preset needs the fallback in
    // UpdateControls. The number of data points is not part of a preset.
    SetPresets({
        // field                     Easy Medium Hard
        {G::RuleSumField,            1,   0,     1},
        {G::RuleDifferenceField,     1,   0,     1},
        {G::RuleProductField,        0,   1,     1},
        {G::RuleQuotientField,       0,   1,     1},
        {G::RuleChainSquareField,    0,   0,     1},
        {G::RuleChainCompositeField, 0,   0,     1},
    });

    FinishForm();
    // The dialog's own defaults, which the set's replace before it is first shown.
    m_settings.SetText(G::DataPointsField, CString("5"));
}

void MDifferentiationChainTablesOptions::UpdateControls()
{
    using G = tables_options::G;
    UpdateData(true);
    // Sum is the fallback when all six are clear. A rule missing from this list would not count as
    // checked, so choosing it alone would switch Sum on as well.
    KeepOneChecked({G::RuleSumField, G::RuleDifferenceField, G::RuleProductField, G::RuleQuotientField,
                    G::RuleChainSquareField, G::RuleChainCompositeField},
                   G::RuleSumField);
}
