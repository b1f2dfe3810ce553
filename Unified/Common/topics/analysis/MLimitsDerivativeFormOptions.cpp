// MLimitsDerivativeFormOptions: the form, the presets and the enable rules.
#include "MLimitsDerivativeFormOptions.h"

#include "MLimitsDerivativeFormGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace derivative_form_options {
using G = MLimitsDerivativeFormGenerator;
} // namespace derivative_form_options

// Builds the option dialog for limits written as a derivative's definition and keeps its boxes
// consistent. The constructor fills the options group first, then the complexity group with one
// check box per function family and the obscure-form box, and hands over the three difficulty
// presets before finishing the form. UpdateControls then applies the rules between boxes, reading
// the current values from the inherited m_settings by the generator's field indices. Those indices
// tie presets, rules and generator together, so a change to the Field enum reaches all three.
MLimitsDerivativeFormOptions::MLimitsDerivativeFormOptions(QWidget* parent)
    : MTopicOptions(derivative_form_options::G::Fields(), "MLimitsDerivativeFormOptions", parent)
{
    SetFormSize(QSize(1016, 635));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated(derivative_form_options::G::TitleText()));

    QGroupBox* options = BeginOptionsGroup();
    OptionsLayout()->setObjectName("verticalLayout_2");
    AddLettersBox();
    auto* rangeRow = new QHBoxLayout;
    rangeRow->setObjectName("horizontalLayout");
    auto* rangeLabel = new QLabel(Translated("Multiplier range:"), options);
    rangeLabel->setObjectName("label_16");
    rangeRow->addWidget(rangeLabel);
    auto* range = new QComboBox(options);
    range->setObjectName("IDC_COMBO_X_VALUE_RANGE");
    range->setFixedSize(40, 21);
    rangeRow->addWidget(range);
    rangeRow->addStretch();
    OptionsLayout()->addLayout(rangeRow);
    AddGraphBoxes();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout");
    column->setSpacing(3);
    AddLabel(column, box, "f(x) in definition of derivative is:", "label_17");
    QGridLayout* grid = AddCheckGrid(column, box,
                                     {{"IDC_CHECK_POLYNOMIAL", "Quadratic or Cubic", 0, 0},
                                      {"checkBoxQuarticQuintic", "Quartic or Quintic", 0, 1},
                                      {"IDC_CHECK_RADICAL", "Square or cube root", 0, 2},
                                      {"IDC_CHECK_TRIG", "Trigonometric", 1, 0},
                                      {"IDC_CHECK_LN", "Natural log", 1, 1}});
    grid->setObjectName("gridLayout");
    column->addWidget(NewCheckBox("checkBoxObscure", Translated("Simplify function to obscure form"), box));
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

    using G = derivative_form_options::G;
    // The presets already respect the rules in UpdateControls: each level has at least one family
    // on, and Hard turns natural log off because it turns the obscure form on, two settings that
    // cannot stand together.
    SetPresets({
        // field                  Easy Medium Hard
        {G::MultiplierRangeField, "1", "5",   "5"},
        {G::PolynomialField,      1,   0,     1},
        {G::QuarticQuinticField,  0,   1,     1},
        {G::RootField,            0,   1,     1},
        {G::LnField,              0,   1,     0},
        {G::TrigField,            0,   1,     1},
        {G::ObscureField,         0,   0,     1},
    });

    FinishForm();
}

void MLimitsDerivativeFormOptions::UpdateControls()
{
    using G = derivative_form_options::G;
    MTopicOptions::UpdateControls();
    // If the user clears the last family, the quadratic or cubic box is the fallback.
    KeepOneChecked({G::PolynomialField, G::QuarticQuinticField, G::RootField, G::LnField, G::TrigField},
                   G::PolynomialField);
    if (QCheckBox* obscure = CheckBox(G::ObscureField)) {
        const bool ln = m_settings.Int(G::LnField) != 0;
        // The tick is removed before the box is disabled, so a greyed box cannot keep the setting
        // on. Clearing natural log later enables the box again but does not bring the tick back.
        if (ln)
            obscure->setChecked(false);
        obscure->setEnabled(!ln);
    }
    ApplyGraphRule(G::BlankGraphField, G::FunctionGraphField);
}
