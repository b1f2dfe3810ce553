// MDifferentiationLogOptions: the form, the rules and the presets.
#include "MDifferentiationLogOptions.h"

#include "MDifferentiationLogGenerator.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace log_differentiation_options {

using G = MDifferentiationLogGenerator;

// A column of radio buttons indented by 10 as the next row of the group.
QVBoxLayout* IndentedLogColumn(QVBoxLayout* group)
{
    auto* row = new QHBoxLayout;
    // The fixed spacer makes the indent, and the stretch after the column takes up the spare
    // width, so the buttons stay at the left when the group grows.
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    row->addLayout(column);
    row->addStretch();
    group->addLayout(row);
    return column;
}

} // namespace log_differentiation_options

// Builds the form from top to bottom. The control names must match those in the generator's field
// table, which names each combo and the first button of each radio group.
MDifferentiationLogOptions::MDifferentiationLogOptions(QWidget* parent)
    : MTopicOptions(log_differentiation_options::G::Fields(), "MDifferentiationLogOptions", parent)
{
    using namespace log_differentiation_options;
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated("Differentiation -  Logarithmic"));

    BeginOptionsGroup();
    AddAnswersRow("label_47", "buttonGroup20");
    AddSizeRow({{"Coefficient size:", "IDC_COMBO_COEF_SIZE", 50, "label_48"},
                {"Exponent size:", "IDC_COMBO_EXP_SIZE", 50, "label_49"}},
               40);

    // NewGroup sets this pointer to the layout of the new box, so it may be used only after that
    // call.
    QVBoxLayout* group = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", group);
    group->setSpacing(3);
    AddLabel(group, box, "Functions where substituting y and simplifying is practical:", "label_50");
    QVBoxLayout* practical = IndentedLogColumn(group);
    // All six buttons are created in one call and so belong to one button group, which keeps them
    // exclusive across both columns. Their order gives the complexity value, 0 for "Variable
    // exponent" to 5 for "Any", and the generator takes these numbers as its kinds.
    QButtonGroup* kinds = AddRadioButtons(
        practical, box, "buttonGroup21",
        {{"IDC_RADIO_XX", "Variable exponent"},
         {"IDC_RADIO_BINOMIAL_INT", "Integer root or exponent"},
         {"IDC_RADIO_TWO_BINOMIAL_INT", "Product or quotient of two parts with integer roots or exponents"},
         {"IDC_RADIO_THREE", "Product or quotient of three parts with integer exponents"},
         {"IDC_RADIO_FOUR", "Product or quotient of four parts with integer exponents"},
         {"IDC_RADIO_ANY", "Any"}});
    // The last three buttons go to the second column, under their own label.
    group->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    AddLabel(group, box, "Functions where substituting y and simplifying is not practical:", "label_51");
    QVBoxLayout* impractical = IndentedLogColumn(group);
    for (int i = 3; i < 6; ++i) {
        QAbstractButton* button = kinds->buttons().at(i);
        // Removing a button from the layout changes only its place: it stays in the button group
        // and keeps its number.
        practical->removeWidget(button);
        // A gap sets "Any" apart from the two kinds above it.
        if (i == 5)
            impractical->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
        impractical->addWidget(button);
    }

    // The presets stay within kinds 0 to 2, for which each answer form is available, and leave the
    // answer form itself as it is.
    SetPresets({
        // field                  Easy Medium Hard
        {G::CoefficientSizeField, "5", "5",   "5"},
        {G::ExponentSizeField,    "5", "5",   "5"},
        {G::ComplexityField,      0,   1,     2},
    });

    FinishForm();
}

void MDifferentiationLogOptions::UpdateControls()
{
    using G = log_differentiation_options::G;
    // The controls are read into m_settings first; otherwise the rules below would work on the
    // choice before the latest click.
    UpdateData(true);
    const int complexity = m_settings.Int(G::ComplexityField);
    const int answers = m_settings.Int(G::AnswersField);
    // True for the kinds under the second label. "Any" counts among them because it can draw three
    // or four factors.
    const bool practicalOnly = complexity >= 3 && complexity <= 5;
    const bool simplified = answers == 1 || answers == 2;
    // With kind 3 chosen, answer forms 1 and 2 are greyed out; with form 1 chosen, kinds 3 to 5
    // are. Kinds 0 to 2 and form 0 are never disabled, so there is a way back from either side.
    // Selections are not changed here.
    for (int i : {1, 2}) {
        if (QRadioButton* radio = RadioButton(G::AnswersField, i))
            radio->setEnabled(!practicalOnly);
    }
    for (int i : {3, 4, 5}) {
        if (QRadioButton* radio = RadioButton(G::ComplexityField, i))
            radio->setEnabled(!simplified);
    }
}
