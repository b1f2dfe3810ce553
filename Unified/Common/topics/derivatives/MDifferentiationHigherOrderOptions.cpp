// MDifferentiationHigherOrderOptions: the form and the presets.
#include "MDifferentiationHigherOrderOptions.h"

#include "MDifferentiationHigherOrderGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace higher_order_options {
using G = MDifferentiationHigherOrderGenerator;
} // namespace higher_order_options

// Lays out the option form from top to bottom and then sets the three difficulty presets. The
// control names given here are the ones the generator's field table uses, so a control renamed in
// one place must be renamed in the other. The radio buttons stand in the order of the stored
// values, from 0 for the first, which the presets and the generator's drawing rely on. FinishForm
// comes last, once the controls and presets exist.
MDifferentiationHigherOrderOptions::MDifferentiationHigherOrderOptions(QWidget* parent)
    : MTopicOptions(higher_order_options::G::Fields(), "MDifferentiationHigherOrderOptions", parent)
{
    SetFormSize(QSize(1016, 685));
    setWindowTitle(Translated("Differentiation -  Higher Order Derivatives"));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", "label_73", "buttonGroup35");
    AddLettersBox();
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_74"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 40, "label_75"}});

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Translated("Number of terms:"), box), 0, 0);
    // The label was created inside the call above and no pointer was kept, so it is fetched back
    // from its grid cell to be named.
    grid->itemAtPosition(0, 0)->widget()->setObjectName("label_76");
    AddRadioGrid(grid, box, "buttonGroup36",
                 {{"IDC_RADIO_1_ONE_TERM", "One", 0, 1},
                  {"IDC_RADIO_2_TWO_TERM", "Two", 0, 2},
                  {"IDC_RADIO_3_THREE_TERM", "Three", 0, 3},
                  {"IDC_RADIO_4_R_TERM", "Any", 0, 4}});
    // The expanding spacer in the last column takes up spare width and keeps the buttons together
    // on the left.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    grid->addWidget(new QLabel(Translated("Derivative order:"), box), 1, 0);
    grid->itemAtPosition(1, 0)->widget()->setObjectName("label_77");
    AddRadioGrid(grid, box, "buttonGroup37",
                 {{"IDC_RADIO_5_ORDER_TWO", "Two", 1, 1},
                  {"IDC_RADIO_6_ORDER_THREE", "Three", 1, 2},
                  {"IDC_RADIO_7_ORDER_FOUR", "Four", 1, 3},
                  {"IDC_RADIO_8_ORDER_ANY", "Any", 1, 4}});
    column->addLayout(grid);
    column->addWidget(NewCheckBox("IDC_CHECK_EXP_OTHER",
                                  Translated("Include terms with exponents other than positive integer"), box));

    using G = higher_order_options::G;
    // Values are radio indexes, not counts: Hard's 2 means three terms and the fourth derivative.
    // Notation and letters are not listed.
    SetPresets({
        // field                  Easy Medium Hard
        {G::CoefficientSizeField, "5", "5",   "5"},
        {G::ExponentSizeField,    "5", "5",   "5"},
        {G::NumTermsField,        0,   1,     2},
        {G::DerivativeOrderField, 0,   1,     2},
        {G::OtherExponentsField,  0,   0,     0},
    });

    FinishForm();
}
