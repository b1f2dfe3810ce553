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

QString HolesTr(const char* text)
{
    return QCoreApplication::translate("MLimitsAtHolesOptions", text);
}

} // namespace limits_at_holes_options

using namespace limits_at_holes_options;

QString MLimitsAtHolesOptions::Footnote()
{
    return HolesTr("\u2020All trigonometric problems require use of : lim x->0 sin(x)/x = 1 and ") + "\n"
           + HolesTr("lim x->0 (1-cos(x))/x = 0.  Beginner trig problems may require use of ") + "\n"
           + HolesTr("angle identities.  Hard and very hard trig problems require algebraic ") + "\n"
           + HolesTr("manipulation and substitution of variables.");
}

MLimitsAtHolesOptions::MLimitsAtHolesOptions(QWidget* parent)
    : MLimitsOptions(G::Fields(), "MLimitsAtHolesOptions", HolesTr(G::Title()), parent)
{
    // This topic names its function-graph box apart and ends the Options group with the similar-forms box.
    if (auto* function = findChild<QCheckBox*>("IDC_CHECK_FUNCTION"))
        function->setObjectName("IDC_CHECK_FUNCTION2");
    if (auto* options = findChild<QGroupBox*>("groupBox_Options")) {
        options->layout()->addWidget(NewCheckBox(
            "IDC_CHECK_MORE_TRIG", HolesTr("Allow multiple problems with similar trigonometric forms"), options));
    }

    QWidget* box = m_complexityGroup;
    m_complexity->addWidget(new QLabel(HolesTr("Functions:"), box));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    const char* firstColumn[][2] = {{"IDC_CHECK_PIECEWISE", "Piecewise"},
                                    {"IDC_CHECK_QUOTIENT_FACTOR", "Rational"},
                                    {"IDC_CHECK_QUOTIENT_MULTIPLY", "Complex fraction"},
                                    {"IDC_CHECK_QUOTIENT_RATIONALIZE", "Quotient with radicals"}};
    for (int row = 0; row < 4; ++row)
        grid->addWidget(NewCheckBox(firstColumn[row][0], HolesTr(firstColumn[row][1]), box), row, 1);
    const char* secondColumn[][2] = {{"IDC_CHECK_TRIG_EASY", "Trigonometric, Beginner\u2020"},
                                     {"IDC_CHECK_TRIG_MEDIUM", "Trigonometric, Hard\u2020"},
                                     {"IDC_CHECK_TRIG_HARD", "Trigonometric, Very hard\u2020"}};
    for (int row = 0; row < 3; ++row)
        grid->addWidget(NewCheckBox(secondColumn[row][0], HolesTr(secondColumn[row][1]), box), row, 2);
    m_complexity->addLayout(grid);
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_FRACTIONAL", HolesTr("Allow limits at fractions"), box));
    auto* footnote = new QLabel(Footnote(), box);
    footnote->setObjectName("footnote");
    m_complexity->addWidget(footnote);

    FinishForm();
}

void MLimitsAtHolesOptions::UpdateControls()
{
    UpdateData(true);
    const MTopicRecord& s = m_settings;
    bool any = false;
    for (int field = G::PiecewiseFunctionsField; field <= G::TrigVeryHardField; ++field)
        any = any || s.Int(field) != 0;
    if (!any) {
        m_settings.SetInt(G::RationalFunctionsField, 1);
        if (QCheckBox* rational = CheckBox(G::RationalFunctionsField))
            rational->setChecked(true);
    }
    const bool trig = s.Int(G::TrigBeginnerField) || s.Int(G::TrigHardField) || s.Int(G::TrigVeryHardField);
    if (QCheckBox* similar = CheckBox(G::AllowSimilarTrigField))
        similar->setEnabled(trig);
    const bool fractions =
        s.Int(G::PiecewiseFunctionsField) || s.Int(G::RationalFunctionsField) || s.Int(G::RadicalQuotientsField);
    if (QCheckBox* box = CheckBox(G::IncludeFractionsField)) {
        if (!fractions)
            box->setChecked(false);
        box->setEnabled(fractions);
    }
    if (QWidget* range = Control(G::XValueRangeField))
        range->setEnabled(fractions || s.Int(G::ComplexFractionsField));
    ApplyGraphRule();
}

void MLimitsAtHolesOptions::SetPreset(int32_t rational, int32_t radical, int32_t complex, int32_t trigBeginner,
                                      int32_t trigHard)
{
    m_settings.SetText(G::XValueRangeField, CString(HolesTr("3")));
    m_settings.SetInt(G::IncludeFractionsField, 0);
    m_settings.SetInt(G::AllowSimilarTrigField, 0);
    m_settings.SetInt(G::PiecewiseFunctionsField, 0);
    m_settings.SetInt(G::RationalFunctionsField, rational);
    m_settings.SetInt(G::RadicalQuotientsField, radical);
    m_settings.SetInt(G::ComplexFractionsField, complex);
    m_settings.SetInt(G::TrigBeginnerField, trigBeginner);
    m_settings.SetInt(G::TrigHardField, trigHard);
    m_settings.SetInt(G::TrigVeryHardField, 0);
}

void MLimitsAtHolesOptions::setEasyOptions()
{
    SetPreset(1, 0, 0, 0, 0);
}

void MLimitsAtHolesOptions::setMediumOptions()
{
    SetPreset(0, 1, 1, 0, 0);
}

void MLimitsAtHolesOptions::setHardOptions()
{
    SetPreset(0, 0, 0, 1, 1);
}
