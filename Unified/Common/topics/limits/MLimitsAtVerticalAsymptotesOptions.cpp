// MLimitsAtVerticalAsymptotesOptions: the Complexity group, the enable rules and the presets.
#include "MLimitsAtVerticalAsymptotesOptions.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds the dialog that chooses the sides of the limit, whether it exists, and the function
// families to draw from. The constructor adds the controls, registers three presets and then
// finishes the form. UpdateControls reads the controls into m_settings, restores a family if both
// were switched off, and enables the point settings to match. The values end up in the same fields
// that the generator's MakeBody reads.
QString TrAsymptotes(const char* text)
{
    return QCoreApplication::translate("MLimitsAtVerticalAsymptotesOptions", text);
}

} // namespace

MLimitsAtVerticalAsymptotesOptions::MLimitsAtVerticalAsymptotesOptions(QWidget* parent)
    : MLimitsOptions(MLimitsAtVerticalAsymptotesGenerator::Fields(), "MLimitsAtVerticalAsymptotesOptions",
                     TrAsymptotes(MLimitsAtVerticalAsymptotesGenerator::Title()), parent)
{
    QWidget* box = m_complexityGroup;
    const char* sideNames[] = {"IDC_RADIO_ONE_SIDED", "IDC_RADIO_TWO_SIDED", "IDC_RADIO_ONE_OR_TWO_SIDED"};
    const char* sideTexts[] = {"One-sided limit", "Two-sided limit", "Either"};
    AddRadioChoice("Find:", "buttonGroup11", sideNames, sideTexts, true);
    // Button order is the stored value that MakeBody tests: 0 for limits that do not exist, 1 for
    // look-alikes, 2 for a mixture.
    const char* existenceNames[] = {"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"};
    const char* existenceTexts[] = {"At Essential Discontinuities (Limits don't exist)", "Distractors (Limits exist)",
                                    "Either"};
    AddRadioChoice("at:", "buttonGroup12", existenceNames, existenceTexts, false);

    m_complexity->addWidget(new QLabel(TrAsymptotes("Functions:"), box));
    auto* families = new QHBoxLayout;
    families->addWidget(NewCheckBox("IDC_CHECK_RATIONAL", TrAsymptotes("Rational"), box));
    families->addWidget(NewCheckBox("IDC_CHECK_TRIG", TrAsymptotes("Trigonometric"), box));
    families->addStretch();
    m_complexity->addLayout(families);
    m_complexity->addWidget(NewCheckBox("IDC_CHECK_FRACTIONAL", TrAsymptotes("Include limits at fractions"), box));

    using G = MLimitsAtVerticalAsymptotesGenerator;
    // The three values in a row belong to Easy, Medium and Hard. Easy stays with one-sided limits
    // of rational functions at poles; Medium and Hard are alike here and open up both radio
    // choices and the trigonometric family.
    SetPresets({
        // field                   Easy Medium Hard
        {G::XValueRangeField,      "3", "3",   "3"},
        {G::IncludeFractionsField, 0,   0,     0},
        {G::LimitSidesField,       0,   2,     2},
        {G::LimitExistenceField,   0,   2,     2},
        {G::RationalField,         1,   1,     1},
        {G::TrigonometricField,    0,   1,     1},
    });

    FinishForm();
}

void MLimitsAtVerticalAsymptotesOptions::UpdateControls()
{
    using G = MLimitsAtVerticalAsymptotesGenerator;
    UpdateData(true);
    if (!m_settings.Int(G::RationalField) && !m_settings.Int(G::TrigonometricField)) {
        // Both the setting and the box are changed, because the enable rule below reads m_settings
        // rather than the box. Without this line the range and fraction controls would be disabled
        // while Rational shows as checked.
        m_settings.SetInt(G::RationalField, 1);
        if (QCheckBox* rational = CheckBox(G::RationalField))
            rational->setChecked(true);
    }
    // Trigonometric questions draw their own point; the boxes keep their values while disabled.
    const bool rational = m_settings.Int(G::RationalField) != 0;
    // With both families checked the controls stay enabled, since a rational question can still be
    // drawn and takes its point from them.
    for (int field : {int(G::XValueRangeField), int(G::IncludeFractionsField)}) {
        if (QWidget* control = Control(field))
            control->setEnabled(rational);
    }
    ApplyGraphRule();
}
