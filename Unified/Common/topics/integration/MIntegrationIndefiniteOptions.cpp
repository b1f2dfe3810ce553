// MIntegrationIndefiniteOptions: the form, the four rules and the presets.
#include "MIntegrationIndefiniteOptions.h"

#include "MIntegrationIndefiniteGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

namespace integration_power_options {

using G = MIntegrationIndefiniteGenerator;

} // namespace integration_power_options

MIntegrationIndefiniteOptions::MIntegrationIndefiniteOptions(QWidget* parent)
    : MIntegrationOptions(integration_power_options::G::Fields(), "MIntegrationIndefiniteOptions",
                          "Indefinite Integration - Power Rule", "label_23", parent)
{
    // A button's place in its list is the stored value, so "One" is 0 and "All problems" below is
    // 2; UpdateControls tests these numbers.
    AddRadioChoice("Number of terms:", "label_24", "buttonGroup19",
                   {{"IDC_RADIO_ONE_TERM", "One"}, {"IDC_RADIO_TWO_TERM", "Two"}, {"IDC_RADIO_THREE_TERM", "Three"},
                    {"IDC_RADIO_R_TERM", "Any"}});
    AddGap();
    AddRadioChoice("Require rewriting before integration for:", "label_25", "buttonGroup20",
                   {{"IDC_RADIO_NONE", "No problems"}, {"IDC_RADIO_SOME", "Some problems"},
                    {"IDC_RADIO_ALL", "All problems"}});
    AddGap();
    AddKindGrid("Exponents:", "label_26",
                {{"IDC_CHECK_POS_INT_EXP", "Positive integer (or 0 for constant term)", 0, 0, 2},
                 {"IDC_CHECK_NEGATIVE_EXPONENTS", "Negative integer", 1, 0},
                 {"IDC_CHECK_FRACTIONAL_TERMS", "Positive integer in denominator", 1, 1},
                 {"IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational", 2, 0},
                 {"IDC_CHECK_ROOTS", "Rational (radical form)", 2, 1}});

    using G = integration_power_options::G;
    // Medium and Hard rewrite all problems, which rules out negative exponents, so NegativeField
    // is 0 there. NumTermsField 1 and 2 stand for two and three terms.
    SetPresets({
        // field              Easy Medium Hard
        {G::NumberSizeField,  "5", "5",   "5"},
        {G::NumTermsField,    0,   1,     2},
        {G::PositiveField,    1,   1,     1},
        {G::NegativeField,    0,   0,     0},
        {G::DenominatorField, 0,   1,     1},
        {G::RationalField,    0,   0,     1},
        {G::RadicalField,     0,   0,     1},
        {G::RewritingField,   0,   2,     2},
    });

    FinishForm();
}

void MIntegrationIndefiniteOptions::UpdateControls()
{
    using G = integration_power_options::G;
    UpdateData(true);
    QRadioButton* some = RadioButton(G::RewritingField, 1);
    QRadioButton* all = RadioButton(G::RewritingField, 2);
    if (m_settings.Int(G::NumTermsField) == 0) {
        // The first button is selected before the other two are disabled, so the choice does not
        // rest on a disabled button.
        RadioButton(G::RewritingField, 0)->setChecked(true);
        some->setEnabled(false);
        all->setEnabled(false);
    } else {
        some->setEnabled(true);
        all->setEnabled(true);
    }
    // The rule above may have moved the selection, so the settings are read again; otherwise a
    // stale 2 would still clear the negative exponents after a switch to one term.
    UpdateData(true);
    QCheckBox* negative = CheckBox(G::NegativeField);
    if (m_settings.Int(G::RewritingField) == 2) {
        negative->setChecked(false);
        negative->setEnabled(false);
    } else {
        negative->setEnabled(true);
    }
    UpdateData(true);
    if (m_settings.Int(G::RewritingField) == 1 && m_settings.Int(G::NegativeField))
        CheckBox(G::DenominatorField)->setChecked(true);
    UpdateData(true);
    // This rule comes last because the steps above can clear the sole checked kind: with only
    // negative exponents checked, choosing all problems unchecks them, and positive exponents take
    // over.
    KeepOneChecked({G::PositiveField, G::NegativeField, G::RadicalField, G::RationalField, G::DenominatorField},
                   G::PositiveField);
    // Brings a box that the last rule checked into m_settings.
    UpdateData(true);
}
