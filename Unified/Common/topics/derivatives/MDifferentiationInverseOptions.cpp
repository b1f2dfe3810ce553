// MDifferentiationInverseOptions: the form, the presets and the directions rule.
#include "MDifferentiationInverseOptions.h"

#include "MDifferentiationInverseGenerator.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace inverse_options {
using G = MDifferentiationInverseGenerator;

// A label, then its buttons stacked and indented.
void AddStackedChoice(QVBoxLayout* column, QLayout* stack)
{
    // Adding a layout to another hands over its ownership, so the caller must not delete stack.
    // The trailing stretch keeps the buttons at the left beside their indent.
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addLayout(stack);
    row->addStretch();
    column->addLayout(row);
}
} // namespace inverse_options

MDifferentiationInverseOptions::MDifferentiationInverseOptions(QWidget* parent)
    : MTopicOptions(inverse_options::G::Fields(), "MDifferentiationInverseOptions", parent)
{
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated("Differentiation -  Inverse Functions"));
    // layout() is null for a widget without a layout, hence the guard.
    if (QLayout* panes = layout())
        panes->setObjectName("horizontalLayout_5");

    BeginOptionsGroup();
    AddSizeRow({{"Number size:", "IDC_COMBO_COEF_SIZE", 50, "label_1"}});

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox", "Complexity", column);
    AddLabel(column, box, "Functions:", "label");
    auto* kinds = new QVBoxLayout;
    // The button index is the stored function kind, which PickFunctionKind switches on: 0 linear,
    // 1 solvable, 2 not solvable, 3 any shape.
    AddRadioButtons(kinds, box, "buttonGroup",
                    {{"IDC_RADIO_LINEAR", "Linear"},
                     {"IDC_RADIO_NON_LINEAR", "Non-linear, inverse is solvable in terms of x"},
                     {"IDC_RADIO_NOT_SOLVABLE", "Non-linear, inverse is not solvable in terms of x"},
                     {"IDC_RADIO_EITHER", "Any"}});
    inverse_options::AddStackedChoice(column, kinds);
    AddLabel(column, box, "Find derivative of inverse function:", "label_2");
    auto* where = new QVBoxLayout;
    AddRadioButtons(where, box, "buttonGroup_2",
                    {{"IDC_RADIO_IN_GENERAL", "In general"}, {"IDC_RADIO_AT_VALUE", "At a value"}});
    inverse_options::AddStackedChoice(column, where);
    AddLabel(column, box, "Directions:", "label_3");
    auto* directions = new QVBoxLayout;
    // The index selects the sentence in BuildDirections, and UpdateControls addresses the first
    // and last buttons as 0 and 3, so reordering them means changing both.
    AddRadioButtons(directions, box, "buttonGroup_3",
                    {{"IDC_RADIO_DIRECT", "Compute directly"},
                     {"IDC_RADIO_THEOREM", "Use theorem"},
                     {"IDC_RADIO_THEOREM_SIMPLIFIED", "Use simplified theorem: dy/dx = 1/(dx/dy)"},
                     {"IDC_RADIO_UNSPECIFIED", "Unspecified"}});
    inverse_options::AddStackedChoice(column, directions);

    using G = inverse_options::G;
    // The directions are not preset. Choosing Hard sets kind 2, and UpdateControls then moves a
    // checked "Compute directly" to "Unspecified".
    SetPresets({
        // field               Easy Medium Hard
        {G::NumberSizeField,   "5", "5",   "5"},
        {G::FunctionKindField, 0,   1,     2},
        {G::FindAtValueField,  0,   0,     0},
    });

    FinishForm();
}

// Keeps "Compute directly" away from functions whose inverse may have no formula to differentiate.
// That covers kind 3 as well as 2, since "Any" can also draw such a function.
void MDifferentiationInverseOptions::UpdateControls()
{
    using G = inverse_options::G;
    UpdateData(true);
    const int32_t kind = m_settings.Int(G::FunctionKindField);
    QRadioButton* direct = RadioButton(G::DirectionsKindField, 0);
    QRadioButton* unspecified = RadioButton(G::DirectionsKindField, 3);
    if (!direct)
        return;
    const bool mayHaveNoFormula = kind == 2 || kind == 3;
    // The selection moves before the button is disabled, so the form does not end up with a choice
    // the user can see but not pick. Going back to a solvable kind enables the button again
    // without selecting it.
    if (mayHaveNoFormula && direct->isChecked() && unspecified)
        unspecified->setChecked(true);
    direct->setEnabled(!mayHaveNoFormula);
}
