// MLimitsBasicOptions: the Complexity group, the enable rules and the presets.
#include "MLimitsBasicOptions.h"

#include "MLimitsBasicGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds the form for limits found by substitution and keeps its boxes consistent. The constructor
// fills the Complexity group that the base class leaves empty, registers the three presets and
// then finishes the form. After that, UpdateControls reads the widgets into the settings record,
// corrects the choice of functions and greys out what does not apply. The record and the widgets
// must agree, so a forced choice is written to both.
QString BasicTr(const char* text)
{
    return QCoreApplication::translate("MLimitsBasicOptions", text);
}

} // namespace

MLimitsBasicOptions::MLimitsBasicOptions(QWidget* parent)
    : MLimitsOptions(G::Fields(), "MLimitsBasicOptions", BasicTr(G::Title()), parent)
{
    QWidget* box = m_complexityGroup;
    m_complexity->addWidget(new QLabel(BasicTr("Functions:"), box));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    // The expanding spacers in columns 0 and 4 share the spare width, which keeps the boxes in
    // columns 1 to 3 centred.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_LINEAR", BasicTr("Linear"), box), 0, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_COMPOSITE", BasicTr("Radical"), box), 0, 2);
    grid->addWidget(NewCheckBox("IDC_CHECK_TRIG", BasicTr("Trigonometric"), box), 0, 3);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    grid->addWidget(NewCheckBox("IDC_CHECK_POLYNOMIAL", BasicTr("Quadratic or Cubic"), box), 1, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_QUOTIENT_DIRECT", BasicTr("Rational"), box), 1, 2);
    m_complexity->addLayout(grid);
    // The control name is the one AddRangeFields gives the includeFractions field; the two must
    // stay the same for the box and its field to match.
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_FRACTIONAL", BasicTr("Include limits at fractions"), box));

    // Every level switches on at least one kind of function, so the fallback in UpdateControls
    // does not override a preset. The range is given as text because its field is a combo.
    SetPresets({
        // field                   Easy Medium Hard
        {G::XValueRangeField,      "3", "3",   "3"},
        {G::IncludeFractionsField, 0,   0,     0},
        {G::LinearField,           1,   0,     0},
        {G::QuadraticOrCubicField, 0,   1,     0},
        {G::RadicalField,          0,   1,     0},
        {G::RationalField,         0,   0,     1},
        {G::TrigonometricField,    0,   0,     1},
    });

    FinishForm();
}

void MLimitsBasicOptions::UpdateControls()
{
    // The widgets are read first, since the tests below look only at the record.
    UpdateData(true);
    MTopicRecord& s = m_settings;
    const bool others = s.Int(G::LinearField) || s.Int(G::QuadraticOrCubicField) || s.Int(G::RadicalField) ||
                        s.Int(G::RationalField);
    // With all five boxes clear there would be no kind to draw from, so the quadratic or cubic
    // kind is switched on. The flag others stays false here, but usesRange still comes out true
    // because the trigonometric field is 0; only a lone trigonometric box greys out the range and
    // fractions.
    if (!others && !s.Int(G::TrigonometricField)) {
        s.SetInt(G::QuadraticOrCubicField, 1);
        if (QCheckBox* polynomial = CheckBox(G::QuadraticOrCubicField))
            polynomial->setChecked(true);
    }
    // Greyed out, they keep their values, and the record still stores them.
    const bool usesRange = others || !s.Int(G::TrigonometricField);
    if (QWidget* range = Control(G::XValueRangeField))
        range->setEnabled(usesRange);
    if (QWidget* fractions = Control(G::IncludeFractionsField))
        fractions->setEnabled(usesRange);
    ApplyGraphRule();
}
