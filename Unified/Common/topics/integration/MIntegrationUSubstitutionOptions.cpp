// MIntegrationUSubstitutionOptions: the form, the rules and the presets.
#include "MIntegrationUSubstitutionOptions.h"

#include "MIntegrationUSubstitutionGenerator.h"

#include <QtWidgets/QCheckBox>

namespace integration_u_substitution_options {

using G = MIntegrationUSubstitutionGenerator;

} // namespace integration_u_substitution_options

// Builds the form on which the user picks the substitution mode, the exponent kinds and the kinds
// of u, and keeps the choices consistent. The constructor adds the controls from top to bottom,
// then the presets, and calls FinishForm last. UpdateControls copies the form into m_settings,
// decides from those values and then corrects the check boxes themselves.
MIntegrationUSubstitutionOptions::MIntegrationUSubstitutionOptions(QWidget* parent)
    : MIntegrationOptions(integration_u_substitution_options::G::Fields(), "MIntegrationUSubstitutionOptions",
                          integration_u_substitution_options::G::Title(), "label_85", parent)
{
    AddRadioChoice("Substitution:", "label_86", "buttonGroup37",
                   {{"IDC_RADIO_STRAIGHTFORWARD", "Straightforward"},
                    {"IDC_RADIO_CONSTANT_MULTIPLE", "Must account for constant multiple"},
                    {"IDC_RADIO_SOLVE_X", "Must solve for x in terms of u"}});
    AddGap();
    AddKindGrid("u exponents:", "label_87",
                {{"IDC_CHECK_POS_INT_EXP", "Positive integer", 0, 0, 2},
                 {"IDC_CHECK_NEGATIVE_EXPONENTS", "Negative integer", 1, 0},
                 {"IDC_CHECK_FRACTIONAL_TERMS", "Positive integer in denominator", 1, 1},
                 {"IDC_CHECK_FRACTIONAL_EXPONENTS", "Rational", 2, 0},
                 {"IDC_CHECK_ROOTS", "Rational (radical form)", 2, 1}});
    AddGap();
    AddKindGrid("u:", "label_88",
                {{"IDC_CHECK_POLY_U", "Polynomial", 0, 0},
                 {"IDC_CHECK_TRIG_U", "Trigonometric", 0, 1},
                 {"IDC_CHECK_LOG_U", "Logarithmic", 1, 0},
                 {"IDC_CHECK_EXP_U", "Exponential", 1, 1}});

    using G = integration_u_substitution_options::G;
    // No preset selects substitution mode 2, so the three non-polynomial kinds of u that Hard
    // switches on do not clash with the rule in UpdateControls.
    SetPresets({
        // field                 Easy Medium Hard
        {G::NumberSizeField,     "5", "5",   "5"},
        {G::PositiveField,       1,   1,     1},
        {G::NegativeField,       0,   1,     1},
        {G::RadicalField,        0,   1,     1},
        {G::RationalField,       0,   1,     1},
        {G::DenominatorField,    0,   1,     1},
        {G::SubstitutionField,   0,   1,     1},
        {G::PolynomialUField,    1,   1,     1},
        {G::TrigonometricUField, 0,   0,     1},
        {G::LogarithmicUField,   0,   0,     1},
        {G::ExponentialUField,   0,   0,     1},
    });

    FinishForm();
}

void MIntegrationUSubstitutionOptions::UpdateControls()
{
    using G = integration_u_substitution_options::G;
    // The rules below read m_settings, so the state of the controls has to be in it first.
    UpdateData(true);
    // Taken before any box is changed below, so it tells what the user had checked.
    const bool anyKind = m_settings.Int(G::PolynomialUField) || m_settings.Int(G::TrigonometricUField)
                         || m_settings.Int(G::LogarithmicUField) || m_settings.Int(G::ExponentialUField);
    KeepOneChecked({G::PositiveField, G::NegativeField, G::RadicalField, G::RationalField, G::DenominatorField},
                   G::PositiveField);
    // 2 is the third radio button, the one for solving for x in terms of u.
    const bool solveForX = m_settings.Int(G::SubstitutionField) == 2;
    for (int f : {G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField}) {
        QCheckBox* box = CheckBox(f);
        if (solveForX)
            box->setChecked(false);
        box->setEnabled(!solveForX);
    }
    // With mode 2 the loop has just cleared the other three kinds, and without it the user may
    // have cleared all four. Either way the polynomial box is checked, so a question has some u to
    // draw.
    if (solveForX || !anyKind)
        CheckBox(G::PolynomialUField)->setChecked(true);
}
