// MLimitsAtInfinityOptions: the Complexity group, the enable rules and the presets.
#include "MLimitsAtInfinityOptions.h"

#include "MLimitsAtInfinityGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace at_infinity_options {

using G = MLimitsAtInfinityGenerator;

// Lays out nine function boxes by end behaviour and makes sure one of them stays ticked. The
// constructor creates the boxes under the control names used in the generator's field table, then
// sets the presets and finishes the form. UpdateControls reads the form first, so its test sees
// the current ticks.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MLimitsAtInfinityOptions", text);
}

} // namespace at_infinity_options

MLimitsAtInfinityOptions::MLimitsAtInfinityOptions(QWidget* parent)
    : MLimitsOptions(MLimitsAtInfinityGenerator::Fields(), "MLimitsAtInfinityOptions",
                     at_infinity_options::Tr(MLimitsAtInfinityGenerator::Title()), parent)
{
    using at_infinity_options::Tr;
    QWidget* box = m_complexityGroup;
    m_complexity->addWidget(new QLabel(Tr("End behavior / functions:"), box));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(0);
    // Column 0 holds the kinds with a finite limit and column 1 those that go to infinity, each
    // with its heading in row 0.
    grid->addWidget(new QLabel(Tr("Has limit:"), box), 0, 0);
    // The control name must match the one in the generator's field table, as it is what links the
    // box to its flag.
    grid->addWidget(NewCheckBox("IDC_CHECK_RATIONAL_L", Tr("Rational"), box), 1, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_QUOTIENT_L", Tr("Quotient with radicals"), box), 2, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_LOGE_L", Tr("Logarithmic and exponential"), box), 3, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_TRIG_L", Tr("Trigonometric"), box), 4, 0);
    grid->addWidget(new QLabel(Tr("Goes to +/- infinity:"), box), 0, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_POLY_I", Tr("Polynomial"), box), 1, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_RATIONAL_I", Tr("Rational"), box), 2, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_LOGE_I", Tr("Logarithmic and exponential"), box), 3, 1);
    // Each trigonometric box sits in the row its questions belong to: this one makes the x·cos(1/x)
    // questions, whose limits are infinite, and the other one the oscillating questions.
    grid->addWidget(NewCheckBox("IDC_CHECK_TRIG_O", Tr("Trigonometric"), box), 4, 1);
    // Column 2 is empty and takes the spare width, which keeps the two box columns together on the
    // left.
    grid->setColumnStretch(2, 1);
    m_complexity->addLayout(grid);
    m_complexity->addWidget(new QLabel(Tr("Oscillates:"), box));
    // This box sets trigToInfinity, the eighth flag given to the generator's picker, and position
    // 7 there is the oscillating kind.
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_TRIG_I", Tr("Trigonometric"), box));

    using G = MLimitsAtInfinityGenerator;
    // Each of the nine kind flags is on in exactly one preset: three in Easy, one in Medium and
    // five in Hard.
    SetPresets({
        // field                           Easy Medium Hard
        {G::RationalWithLimitField,        1,   0,     0},
        {G::RadicalQuotientWithLimitField, 0,   1,     0},
        {G::LogExpWithLimitField,          0,   0,     1},
        {G::TrigWithLimitField,            0,   0,     1},
        {G::PolynomialToInfinityField,     1,   0,     0},
        {G::RationalToInfinityField,       1,   0,     0},
        {G::LogExpToInfinityField,         0,   0,     1},
        {G::TrigToInfinityField,           0,   0,     1},
        {G::TrigOscillatingField,          0,   0,     1},
    });

    FinishForm();
}

void MLimitsAtInfinityOptions::UpdateControls()
{
    using G = MLimitsAtInfinityGenerator;
    UpdateData(true);
    bool any = false;
    // Relies on the nine kind flags being consecutive in the Field enumeration. A new kind must be
    // placed between these two ends to be counted.
    for (int field = G::RationalWithLimitField; field <= G::TrigOscillatingField; ++field)
        any = any || m_settings.Int(field) != 0;
    if (!any) {
        // The generator picks among the ticked kinds, so an empty selection would leave it nothing
        // to choose from.
        if (QCheckBox* rational = CheckBox(G::RationalWithLimitField))
            rational->setChecked(true);
    }
    ApplyGraphRule();
}
