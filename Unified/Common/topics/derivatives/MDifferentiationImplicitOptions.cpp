// MDifferentiationImplicitOptions: the form, the rules that keep the options servable, the presets.
#include "MDifferentiationImplicitOptions.h"

#include "MDifferentiationImplicitGenerator.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace implicit_options {

using G = MDifferentiationImplicitGenerator;

// Membership lists for the two KeepOneChecked calls that close UpdateControls: first the y forms,
// then the rules. Each list contains its own fallback box. The calls name the elements by index,
// so a box added here takes effect only once the call is extended as well.
const int kYBoxes[] = {G::OneYField, G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField};
const int kRuleBoxes[] = {G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField,
                          G::ChainRulePowerField,    G::ChainRuleTrigField, G::ChainRuleExpLogField};

// The owner becomes the Qt parent and deletes the group. A QButtonGroup is exclusive by default,
// so checking one member unchecks the others.
QButtonGroup* NamedGroup(QObject* owner, const char* name)
{
    auto* group = new QButtonGroup(owner);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

} // namespace implicit_options

MDifferentiationImplicitOptions::MDifferentiationImplicitOptions(QWidget* parent)
    : MTopicOptions(implicit_options::G::Fields(), "MDifferentiationImplicitOptions", parent)
{
    using implicit_options::NamedGroup;
    SetFormSize(QSize(1016, 706));
    setWindowTitle(Translated("Differentiation -  Implicit"));

    QGroupBox* options = BeginOptionsGroup();
    auto* notation = new QHBoxLayout;
    AddLabel(notation, options, "Notation:", "label_52");
    AddRadioButtons(notation, options, "buttonGroup22", {{"IDC_FORMATY", "Leibniz"}, {"IDC_FORMATFX", "Lagrange"}});
    notation->addStretch();
    OptionsLayout()->addLayout(notation);
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_53"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_54"}},
               40);

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    auto* grid = new QGridLayout;
    grid->setObjectName("gridLayout_3");
    auto* label = new QLabel(Translated("Find derivative:"), box);
    label->setObjectName("label");
    grid->addWidget(label, 0, 0);
    AddRadioGrid(grid, box, "buttonGroupDerivativeType",
                 {{"radioButtonGeneral", "In general", 0, 1}, {"radioButtonAtAPoint", "At a point", 0, 2}});
    auto* orderLabel = new QLabel(Translated("Derivative order:"), box);
    orderLabel->setObjectName("label_56");
    grid->addWidget(orderLabel, 1, 0);
    auto* termsLabel = new QLabel(Translated("Number of terms:"), box);
    termsLabel->setObjectName("label_55");
    grid->addWidget(termsLabel, 2, 0);
    // The two groups' buttons share the grid's third column, so they are placed one by one.
    QButtonGroup* order = NamedGroup(this, "buttonGroup24");
    // Two separate groups keep the derivative order and the number of terms independent choices,
    // although all five buttons are created for the same box and interleave on the grid.
    QButtonGroup* terms = NamedGroup(this, "buttonGroup23");
    QRadioButton* one = NewRadio("IDC_RADIO_ORDER_ONE", Translated("One"), box);
    QRadioButton* three = NewRadio("IDC_RADIO_THREE_T_TERM", Translated("Three"), box);
    QRadioButton* two = NewRadio("IDC_RADIO_ORDER_TWO", Translated("Two (neatly solvable)"), box);
    QRadioButton* four = NewRadio("IDC_RADIO_FOUR_T_TERM", Translated("Four"), box);
    QRadioButton* either = NewRadio("IDC_RADIO_ANY_T_TERM", Translated("Either"), box);
    one->setChecked(true);
    three->setChecked(true);
    order->addButton(one);
    order->addButton(two);
    terms->addButton(three);
    terms->addButton(four);
    terms->addButton(either);
    grid->addWidget(one, 1, 1);
    grid->addWidget(three, 2, 1);
    auto* stacked = new QVBoxLayout;
    stacked->setObjectName("verticalLayout");
    stacked->addWidget(two);
    auto* fourEither = new QHBoxLayout;
    fourEither->setObjectName("horizontalLayout");
    fourEither->addWidget(four);
    fourEither->addWidget(either);
    fourEither->addStretch();
    stacked->addLayout(fourEither);
    // Starts at row 1, column 2 and spans two rows, so "Two (neatly solvable)" lines up with the
    // order row and "Four" and "Either" with the terms row, while the long caption and the two
    // short ones share one column.
    grid->addLayout(stacked, 1, 2, 2, 1);
    // Column 3 holds nothing and takes the spare width, which keeps the three used columns packed
    // to the left.
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);

    AddLabel(column, box, "Number of terms containing y:", "label_57");
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_ONE_Y", "One y", 0, 0},
                  {"IDC_CHECK_TWO_Y", "Two y", 0, 1},
                  {"IDC_CHECK_Y_XY", "One y, one mixed xy", 0, 2},
                  {"IDC_CHECK_ONE_XY", "One mixed xy", 1, 0},
                  {"IDC_CHECK_TWO_XY", "Two mixed xy", 1, 1}});
    AddLabel(column, box, "Each problem also requires application of one of the following:", "label_58");
    // The daggers on the product and quotient captions point to the note added last in this
    // column. Rearranging the equation before differentiating can give an answer that looks
    // different yet agrees on the curve.
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_NEITHER_RULE", "No additional rules", 0, 0},
                  {"IDC_CHECK_CHAIN", "Chain rule (General power rule)", 0, 1},
                  {"IDC_CHECK_PRODUCT", "Product rule\u2020", 1, 0},
                  {"IDC_CHECK_TRIG", "Chain rule (Trigonometric functions)", 1, 1},
                  {"IDC_CHECK_QUOTIENT", "Quotient rule\u2020", 2, 0},
                  {"IDC_CHECK_EXP", "Chain rule (Exponentials and Logs)", 2, 1}});
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    AddLabel(column, box,
             "\u2020 Answers may vary.  Given answer assumes equation not changed before \n"
             "differentiating.  Caution using multiple choice.",
             "label_59");

    using G = implicit_options::G;
    // Each level already satisfies UpdateControls: at least one y box and one rule box are on, and
    // the order stays 0. Medium and Hard check two-y forms, which rule out the product, quotient
    // and chain boxes, so those rows are 0 throughout. A preset that breaks these rules would be
    // altered as soon as the rules run.
    SetPresets({
        // field                    Easy Medium Hard
        {G::CoefficientSizeField,   "5", "5",   "5"},
        {G::ExponentSizeField,      "3", "3",   "3"},
        {G::DerivativeOrderField,   0,   0,     0},
        {G::NoAdditionalRulesField, 1,   1,     1},
        {G::ProductRuleField,       0,   0,     0},
        {G::QuotientRuleField,      0,   0,     0},
        {G::ChainRulePowerField,    0,   0,     0},
        {G::ChainRuleTrigField,     0,   0,     0},
        {G::ChainRuleExpLogField,   0,   0,     0},
        {G::FindDerivativeField,    0,   0,     0},
        {G::NumTermsField,          0,   1,     1},
        {G::OneYField,              1,   0,     0},
        {G::TwoYField,              0,   1,     0},
        {G::OneMixedXYField,        0,   0,     0},
        {G::TwoMixedXYField,        0,   0,     1},
        {G::OneYOneMixedXYField,    0,   0,     1},
    });

    FinishForm();
}

// Changes the widget only; the record picks the change up at the next UpdateData(true). A field
// without a check box is skipped.
void MDifferentiationImplicitOptions::SetBox(int field, bool checked, bool enabled)
{
    if (QCheckBox* box = CheckBox(field)) {
        box->setChecked(checked);
        box->setEnabled(enabled);
    }
}

// Leaves the check mark as it is, so a box that SetBox cleared earlier comes back enabled but
// unchecked.
void MDifferentiationImplicitOptions::EnableBox(int field, bool enabled)
{
    if (QWidget* control = Control(field))
        control->setEnabled(enabled);
}

// The passes run from permissive to strict, and a later pass overrides an earlier one: point form,
// first-order release, two-y forms, products, second derivative, and finally the fallback boxes.
// The second derivative has to come after the others, because with only "One y" checked the two-y
// pass has just enabled the power and exponential boxes again.
void MDifferentiationImplicitOptions::UpdateControls()
{
    using namespace implicit_options;
    UpdateData(true);
    const MTopicRecord& s = m_settings;
    const bool atPoint = s.Int(G::FindDerivativeField) == 1;
    if (atPoint)
        SetBox(G::ChainRuleTrigField, false, false);
    else
        EnableBox(G::ChainRuleTrigField, true);

    // Releases what the second-derivative pass locks; no other pass enables the term buttons or
    // the y boxes again. OneYField and NoAdditionalRulesField are absent because nothing here
    // disables them.
    if (s.Int(G::DerivativeOrderField) == 0) {
        for (int i = 0; i < 3; ++i) {
            if (QRadioButton* radio = RadioButton(G::NumTermsField, i))
                radio->setEnabled(true);
        }
        for (int f : {G::OneMixedXYField, G::TwoYField, G::TwoMixedXYField, G::OneYOneMixedXYField,
                      G::ProductRuleField, G::QuotientRuleField, G::ChainRulePowerField, G::ChainRuleExpLogField})
            EnableBox(f, true);
        // Kept out of the loop above so that returning to the first order does not undo the point
        // form's lock on the trigonometric box.
        EnableBox(G::ChainRuleTrigField, !atPoint);
    }

    // "One y" and "One mixed xy" do not count here. One checked two-y form is enough to clear all
    // three chain rules, even when a single-y form is checked beside it.
    const bool twoYForms = s.Int(G::TwoYField) || s.Int(G::TwoMixedXYField) || s.Int(G::OneYOneMixedXYField);
    if (twoYForms) {
        for (int f : {G::ChainRulePowerField, G::ChainRuleTrigField, G::ChainRuleExpLogField})
            SetBox(f, false, false);
    } else {
        EnableBox(G::ChainRulePowerField, true);
        EnableBox(G::ChainRuleExpLogField, true);
        EnableBox(G::ChainRuleTrigField, !atPoint);
    }

    // Products and quotients need term choice 1 and no two-y form. With choice 1 and only "One
    // mixed xy" checked both boxes open; with choice 0 or 2 both are cleared and locked.
    const bool products = s.Int(G::NumTermsField) == 1 && !twoYForms;
    if (products) {
        EnableBox(G::ProductRuleField, true);
        EnableBox(G::QuotientRuleField, true);
    } else {
        SetBox(G::ProductRuleField, false, false);
        SetBox(G::QuotientRuleField, false, false);
    }

    // The second derivative leaves one configuration: term choice 0, "One y" and no additional
    // rules. The term buttons are disabled but the chosen one stays checked, so the form still
    // shows what applies.
    if (s.Int(G::DerivativeOrderField) == 1) {
        for (int i = 0; i < 3; ++i) {
            if (QRadioButton* radio = RadioButton(G::NumTermsField, i)) {
                if (i == 0)
                    radio->setChecked(true);
                radio->setEnabled(false);
            }
        }
        SetBox(G::OneYField, true, true);
        for (int f : {G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField})
            SetBox(f, false, false);
        SetBox(G::NoAdditionalRulesField, true, true);
        for (int f : {G::ProductRuleField, G::QuotientRuleField, G::ChainRulePowerField, G::ChainRuleTrigField,
                      G::ChainRuleExpLogField})
            SetBox(f, false, false);
    }

    // Reads the form a second time, since the passes above may have changed boxes after the first
    // read.
    UpdateData(true);
    // The passes can empty a list: if the trigonometric chain rule is the only rule checked and
    // "At a point" is chosen, that box is cleared and "No additional rules" has to step in. Both
    // fallbacks are boxes this method never disables.
    KeepOneChecked({kYBoxes[0], kYBoxes[1], kYBoxes[2], kYBoxes[3], kYBoxes[4]}, G::OneYField);
    KeepOneChecked({kRuleBoxes[0], kRuleBoxes[1], kRuleBoxes[2], kRuleBoxes[3], kRuleBoxes[4], kRuleBoxes[5]},
                   G::NoAdditionalRulesField);
}
