// MLimitsAtKinksJumpsOptions: the Complexity group, the enable rules and the presets.
#include "MLimitsAtKinksJumpsOptions.h"

#include "MLimitsAtKinksJumpsGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

using G = MLimitsAtKinksJumpsGenerator;

// Lays out a dialog whose radio groups, check boxes and presets edit the settings that the
// generator later reads by field number. The constructor adds the controls first, then the
// presets, and calls FinishForm last. UpdateControls copies the controls into m_settings, drops
// the function types that cannot form a kink, and makes sure a type is left. Visible texts pass
// through the translation helper under one context name, while the control names stay
// untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MLimitsAtKinksJumpsOptions", text);
}

} // namespace

MLimitsAtKinksJumpsOptions::MLimitsAtKinksJumpsOptions(QWidget* parent)
    : MLimitsOptions(G::Fields(), "MLimitsAtKinksJumpsOptions", Tr(G::Title()), parent)
{
    QWidget* box = m_complexityGroup;
    const char* sideNames[] = {"IDC_RADIO_ONE_SIDED", "IDC_RADIO_TWO_SIDED", "IDC_RADIO_ONE_OR_TWO_SIDED"};
    const char* sideTexts[] = {"One-sided limit", "Two-sided limit", "Either"};
    AddRadioChoice("Find:", "limitSidesGroup", sideNames, sideTexts, true);
    const char* kindNames[] = {"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"};
    const char* kindTexts[] = {"Jumps (Two-sided limits don't exist)", "Kinks (Two-sided limits exist)", "Either"};
    // The order of the buttons is the stored value: 0 for jumps, 1 for kinks, 2 for either.
    // UpdateControls tests for 1, so reordering these arrays would change its meaning.
    AddRadioChoice("at:", "discontinuityKindGroup", kindNames, kindTexts, false);

    m_complexity->addWidget(new QLabel(Tr("Function types:"), box));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    // The outer columns 0 and 3 hold nothing and take the spare width, which keeps the two columns
    // of boxes together in the middle.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_PIECEWISE", Tr("Piecewise"), box), 0, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_ABSOLUTE_VALUE", Tr("Absolute value"), box), 0, 2);
    grid->addWidget(NewCheckBox("IDC_CHECK_GREATEST_INTEGER", Tr("Greatest integer"), box), 1, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_EXPONENTIAL", Tr("Exponential"), box), 1, 2);
    m_complexity->addLayout(grid);
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_FRACTIONAL", Tr("Include limits at fractions"), box));

    SetPresets({
        // field                    Easy Medium Hard
        {G::XValueRangeField,       "3", "3",   "3"},
        {G::IncludeFractionsField,  0,   0,     0},
        {G::LimitSidesField,        0,   1,     2},
        {G::DiscontinuityKindField, 0,   2,     2},
        {G::AbsoluteValueField,     1,   1,     1},
        {G::GreatestIntegerField,   1,   1,     1},
        {G::PiecewiseField,         1,   1,     1},
        {G::ExponentialField,       0,   0,     1},
    });

    FinishForm();
}

void MLimitsAtKinksJumpsOptions::UpdateControls()
{
    UpdateData(true);
    const bool kinks = m_settings.Int(G::DiscontinuityKindField) == 1;
    // Both types are cleared as well as disabled, so leaving the kinks choice enables them again
    // but does not bring back their check marks.
    for (int field : {int(G::GreatestIntegerField), int(G::ExponentialField)}) {
        if (QCheckBox* box = CheckBox(field)) {
            if (kinks)
                box->setChecked(false);
            box->setEnabled(!kinks);
        }
    }
    // Read again, because the loop may have cleared the last type. With only Greatest integer
    // checked, choosing kinks leaves all four fields 0, and Piecewise is then checked.
    UpdateData(true);
    if (!m_settings.Int(G::AbsoluteValueField) && !m_settings.Int(G::GreatestIntegerField) && !m_settings.Int(G::PiecewiseField) &&
        !m_settings.Int(G::ExponentialField)) {
        if (QCheckBox* box = CheckBox(G::PiecewiseField))
            box->setChecked(true);
    }
    ApplyGraphRule();
}
