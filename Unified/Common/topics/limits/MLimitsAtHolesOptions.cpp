// MLimitsAtHolesOptions: the Complexity group, the enable rules and the presets.
#include "MLimitsAtHolesOptions.h"

#include "MLimitsAtHolesGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace limits_at_holes_options {

using G = MLimitsAtHolesGenerator;

// Builds a dialog form on top of the controls the base class supplies, then keeps those controls
// consistent with each other. The constructor adds the function boxes, loads the presets and
// finishes the form. UpdateControls reads the form into m_settings, restores a function kind if
// none is ticked, and enables the dependent controls from those values. Labels and the footnote go
// through one translation helper.
QString HolesTr(const char* text)
{
    return QCoreApplication::translate("MLimitsAtHolesOptions", text);
}

} // namespace limits_at_holes_options

// Each of the four pieces is a separate translation key, so rewording one drops its existing
// translation. The dagger at the start matches the one on the trigonometric labels.
QString MLimitsAtHolesOptions::Footnote()
{
    return limits_at_holes_options::HolesTr("\u2020All trigonometric problems require use of : lim x->0 sin(x)/x = 1 and ") + "\n"
           + limits_at_holes_options::HolesTr("lim x->0 (1-cos(x))/x = 0.  Beginner trig problems may require use of ") + "\n"
           + limits_at_holes_options::HolesTr("angle identities.  Hard and very hard trig problems require algebraic ") + "\n"
           + limits_at_holes_options::HolesTr("manipulation and substitution of variables.");
}

MLimitsAtHolesOptions::MLimitsAtHolesOptions(QWidget* parent)
    : MLimitsOptions(MLimitsAtHolesGenerator::Fields(), "MLimitsAtHolesOptions", limits_at_holes_options::HolesTr(MLimitsAtHolesGenerator::Title()), parent)
{
    // This topic names its function-graph box apart and ends the Options group with the similar-forms box.
    if (auto* function = findChild<QCheckBox*>("IDC_CHECK_FUNCTION"))
        function->setObjectName("IDC_CHECK_FUNCTION2");
    // The box is added only if the base class made a group of this name; otherwise the dialog
    // simply lacks it.
    if (auto* options = findChild<QGroupBox*>("groupBox_Options")) {
        options->layout()->addWidget(NewCheckBox(
            "IDC_CHECK_MORE_TRIG", limits_at_holes_options::HolesTr("Allow multiple problems with similar trigonometric forms"), options));
    }

    QWidget* box = m_complexityGroup;
    m_complexity->addWidget(new QLabel(limits_at_holes_options::HolesTr("Functions:"), box));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    // Stretching spacers in columns 0 and 3 share the spare width and so keep the two box columns,
    // 1 and 2, centred.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    const char* firstColumn[][2] = {{"IDC_CHECK_PIECEWISE", "Piecewise"},
                                    {"IDC_CHECK_QUOTIENT_FACTOR", "Rational"},
                                    {"IDC_CHECK_QUOTIENT_MULTIPLY", "Complex fraction"},
                                    {"IDC_CHECK_QUOTIENT_RATIONALIZE", "Quotient with radicals"}};
    // The bound repeats the number of rows in the array above, so adding a label there means
    // raising it here too.
    for (int row = 0; row < 4; ++row)
        grid->addWidget(NewCheckBox(firstColumn[row][0], limits_at_holes_options::HolesTr(firstColumn[row][1]), box), row, 1);
    const char* secondColumn[][2] = {{"IDC_CHECK_TRIG_EASY", "Trigonometric, Beginner\u2020"},
                                     {"IDC_CHECK_TRIG_MEDIUM", "Trigonometric, Hard\u2020"},
                                     {"IDC_CHECK_TRIG_HARD", "Trigonometric, Very hard\u2020"}};
    for (int row = 0; row < 3; ++row)
        grid->addWidget(NewCheckBox(secondColumn[row][0], limits_at_holes_options::HolesTr(secondColumn[row][1]), box), row, 2);
    // The grid was created without a parent; adding it here hands its ownership to the group's
    // layout.
    m_complexity->addLayout(grid);
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_FRACTIONAL", limits_at_holes_options::HolesTr("Allow limits at fractions"), box));
    auto* footnote = new QLabel(Footnote(), box);
    footnote->setObjectName("footnote");
    m_complexity->addWidget(footnote);

    using G = MLimitsAtHolesGenerator;
    // Easy ticks rational functions, Medium radicals and complex fractions, Hard the beginner and
    // hard trigonometric kinds. Piecewise and very hard trigonometry are 0 in all three columns.
    SetPresets({
        // field                     Easy Medium Hard
        {G::XValueRangeField,        "3", "3",   "3"},
        {G::IncludeFractionsField,   0,   0,     0},
        {G::AllowSimilarTrigField,   0,   0,     0},
        {G::PiecewiseFunctionsField, 0,   0,     0},
        {G::RationalFunctionsField,  1,   0,     0},
        {G::RadicalQuotientsField,   0,   1,     0},
        {G::ComplexFractionsField,   0,   1,     0},
        {G::TrigBeginnerField,       0,   0,     1},
        {G::TrigHardField,           0,   0,     1},
        {G::TrigVeryHardField,       0,   0,     0},
    });

    // Called last, once the boxes and the presets are in place.
    FinishForm();
}

void MLimitsAtHolesOptions::UpdateControls()
{
    UpdateData(true);
    // A reference, not a copy, so the fallback written to m_settings below is seen by the later
    // tests.
    const MTopicRecord& s = m_settings;
    bool any = false;
    // The scan relies on the function kinds being numbered without gaps between these two fields.
    // A kind outside that span would not count as ticked.
    for (int field = MLimitsAtHolesGenerator::PiecewiseFunctionsField; field <= MLimitsAtHolesGenerator::TrigVeryHardField; ++field)
        any = any || s.Int(field) != 0;
    // With all kinds cleared, rational becomes 1 in both the record and the box. The fractions
    // test below then comes out true, so the range stays enabled.
    if (!any) {
        m_settings.SetInt(MLimitsAtHolesGenerator::RationalFunctionsField, 1);
        if (QCheckBox* rational = CheckBox(MLimitsAtHolesGenerator::RationalFunctionsField))
            rational->setChecked(true);
    }
    const bool trig = s.Int(MLimitsAtHolesGenerator::TrigBeginnerField) || s.Int(MLimitsAtHolesGenerator::TrigHardField) || s.Int(MLimitsAtHolesGenerator::TrigVeryHardField);
    if (QCheckBox* similar = CheckBox(MLimitsAtHolesGenerator::AllowSimilarTrigField))
        similar->setEnabled(trig);
    // Complex fractions are left out here but still enable the range below. With only that kind
    // ticked, the range is live and the fractions box is off.
    const bool fractions =
        s.Int(MLimitsAtHolesGenerator::PiecewiseFunctionsField) || s.Int(MLimitsAtHolesGenerator::RationalFunctionsField) || s.Int(MLimitsAtHolesGenerator::RadicalQuotientsField);
    if (QCheckBox* box = CheckBox(MLimitsAtHolesGenerator::IncludeFractionsField)) {
        // The tick is cleared before the box is disabled, so a greyed box does not show a choice
        // that no longer applies.
        if (!fractions)
            box->setChecked(false);
        box->setEnabled(fractions);
    }
    if (QWidget* range = Control(MLimitsAtHolesGenerator::XValueRangeField))
        range->setEnabled(fractions || s.Int(MLimitsAtHolesGenerator::ComplexFractionsField));
    ApplyGraphRule();
}
