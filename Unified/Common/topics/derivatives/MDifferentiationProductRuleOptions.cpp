// MDifferentiationProductRuleOptions: the form both rules share and their presets.
#include "MDifferentiationProductRuleOptions.h"

#include "MDifferentiationProductRuleGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace product_rule_options {

using G = MDifferentiationProductRuleGenerator;

} // namespace product_rule_options

// Lays out the option form for the product rule and, through the protected constructor, for the
// quotient rule. Both constructors pass a FormTexts to BuildForm, which creates the controls, sets
// the presets and finishes the form. The control names given there match those in the generator's
// RecordFields, which ties each control to its field. A control renamed on one side therefore has
// to be renamed on the other.
MDifferentiationProductRuleOptions::MDifferentiationProductRuleOptions(QWidget* parent)
    : MTopicOptions(product_rule_options::G::Fields(), "MDifferentiationProductRuleOptions", parent)
{
    BuildForm({"MDifferentiationProductRuleOptions",
               "Differentiation -  Product Rule",
               "label_78",
               "buttonGroup38",
               "label_79",
               "buttonGroup39",
               "label_80",
               "label_81",
               60,
               "label_82",
               "Terms multiplied:",
               "buttonGroup40",
               {"One x two or two x one", "Two x two", "Two x three or three x two", "Any"},
               40,
               QSize(1016, 685)});
}

// The derived dialog hands over its table and texts as arguments, because a virtual call made
// during this constructor would not reach the derived class.
MDifferentiationProductRuleOptions::MDifferentiationProductRuleOptions(const MTopicFieldTable& table,
                                                                       const FormTexts& texts, QWidget* parent)
    : MTopicOptions(table, texts.className, parent)
{
    BuildForm(texts);
}

void MDifferentiationProductRuleOptions::BuildForm(const FormTexts& texts)
{
    SetFormSize(texts.size);
    setWindowTitle(Translated(texts.title));

    BeginOptionsGroup();
    AddNotationRow("Leibniz", "Lagrange", texts.notationLabel, texts.notationGroup);
    AddAnswersRow(texts.answersLabel, texts.answersGroup);
    AddLettersBox();
    // Both combos keep the same names in the two topics; only their labels' object names and the
    // gap between them come from texts.
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, texts.coefficientLabel},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, texts.exponentLabel}},
               texts.sizeGap);

    // NewGroup sets this pointer to the layout of the new box, so the rows can be added only after
    // that call.
    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    auto* row = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    auto* label = new QLabel(Translated(texts.termsText), box);
    label->setObjectName(texts.termsLabel);
    grid->addWidget(label, 0, 0);
    // The order of the buttons gives the field's value, 0 to 3, which DrawQuestionShape turns into
    // structure 3, 4, 5 or a random one. Reordering them would change what saved records mean.
    AddRadioGrid(grid, box, texts.termsGroup,
                 {{"IDC_RADIO_THREE_TERM", texts.terms[0], 0, 1},
                  {"IDC_RADIO_FOUR_TERM", texts.terms[1], 0, 2},
                  {"IDC_RADIO_FIVE_TERM", texts.terms[2], 1, 1},
                  {"IDC_RADIO_R_TERM", texts.terms[3], 1, 2}});
    row->addLayout(grid);
    row->addItem(new QSpacerItem(texts.termsSpacer, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    column->addWidget(NewCheckBox("IDC_CHECK_EXP_OTHER", Translated("Include different term types"), box));

    using G = product_rule_options::G;
    // Easy and Medium differ only in the structure, 3 against 4 terms in all; Hard adds the
    // different term types. Fields without a row, such as the notation and the answer form, have
    // no preset value here.
    SetPresets({
        // field                     Easy Medium Hard
        {G::CoefficientSizeField,    "5", "5",   "5"},
        {G::ExponentSizeField,       "5", "5",   "5"},
        {G::TermsField,              0,   1,     1},
        {G::DifferentTermTypesField, 0,   0,     1},
    });

    FinishForm();
}
