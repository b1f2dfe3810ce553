// MIntegrationIndefiniteTrigSubsOptions: the form, the two keep-one rules and the presets.
#include "MIntegrationIndefiniteTrigSubsOptions.h"

#include "MIntegrationIndefiniteTrigSubsGenerator.h"

namespace integration_trig_subs_options {

using G = MIntegrationIndefiniteTrigSubsGenerator;

} // namespace integration_trig_subs_options

// Builds the form for substitution questions, where the user picks the trigonometric functions of
// u, the use of identities and the kinds of u. The constructor creates the groups from top to
// bottom, then sets the presets and finishes the form. UpdateControls keeps two separate rules,
// one for the ten functions and one for the four kinds of u, because a question needs one of each.
MIntegrationIndefiniteTrigSubsOptions::MIntegrationIndefiniteTrigSubsOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_subs_options::G::Fields(), "MIntegrationIndefiniteTrigSubsOptions",
                          integration_trig_subs_options::G::Title(), "label_92", parent)
{
    // The ids are those the generator's MakeFields gives to its flags, so the two lists have to
    // change together.
    AddKindGrid("Functions:", "label_93",
                {{"IDC_CHECK_COSINE", "cos(u)", 0, 0},
                 {"IDC_CHECK_SINE", "sin(u)", 0, 1},
                 {"IDC_CHECK_SECANT_2", "sec\u00b2(u)", 0, 2},
                 {"IDC_CHECK_COSECANT_COTANGENT", "csc(u)cot(u)", 1, 0},
                 {"IDC_CHECK_SECANT_TANGENT", "sec(u)tan(u)", 1, 1},
                 {"IDC_CHECK_COSECANT_2", "csc\u00b2(u)", 1, 2}});
    AddGap();
    AddKindGrid("Advanced functions:", "label_94",
                {{"IDC_CHECK_TANGENT", "tan(u)", 0, 0},
                 {"IDC_CHECK_COTANGENT", "cot(u)", 0, 1},
                 {"IDC_CHECK_SECANT", "sec(u)", 1, 0},
                 {"IDC_CHECK_COSECANT", "csc(u)", 1, 1}});
    AddGap();
    // The generator's MakeIntegral reads this choice by position: 0 never uses an identity, 1 does
    // so each time and 2 leaves it to a draw.
    AddRadioChoice("Trigonometric identity required for:", "label_95", "buttonGroup38",
                   {{"IDC_RADIO_NONE", "No problems"}, {"IDC_RADIO_ALL", "All problems"},
                    {"IDC_RADIO_SOME", "Some problems"}});
    AddGap();
    // The ids of these four boxes are set in MIntegrationInnerFunction::AddKindFields, not in the
    // generator's own list.
    AddKindGrid("u:", "label_96",
                {{"IDC_CHECK_POLY_U", "Polynomial", 0, 0},
                 {"IDC_CHECK_TRIG_U", "Trigonometric", 0, 1},
                 {"IDC_CHECK_LOG_U", "Logarithmic", 1, 0},
                 {"IDC_CHECK_EXP_U", "Exponential", 1, 1}});

    using G = integration_trig_subs_options::G;
    // Easy limits u to a polynomial and needs no identity. Medium adds the other three kinds of u
    // and the identities, and Hard adds the four advanced functions.
    SetPresets({
        // field                 Easy Medium Hard
        {G::NumberSizeField,     "5", "5",   "5"},
        {G::IdentityField,       0,   1,     1},
        {G::CosField,            1,   1,     1},
        {G::SinField,            1,   1,     1},
        {G::SecSquaredField,     1,   1,     1},
        {G::CscCotField,         1,   1,     1},
        {G::SecTanField,         1,   1,     1},
        {G::CscSquaredField,     1,   1,     1},
        {G::TanField,            0,   0,     1},
        {G::CotField,            0,   0,     1},
        {G::SecField,            0,   0,     1},
        {G::CscField,            0,   0,     1},
        {G::PolynomialUField,    1,   1,     1},
        {G::TrigonometricUField, 0,   1,     1},
        {G::LogarithmicUField,   0,   1,     1},
        {G::ExponentialUField,   0,   1,     1},
    });

    FinishForm();
}

void MIntegrationIndefiniteTrigSubsOptions::UpdateControls()
{
    using G = integration_trig_subs_options::G;
    // Brings the record up to date with the boxes before the two rules look at them.
    UpdateData(true);
    KeepOneChecked({G::CosField, G::SinField, G::SecSquaredField, G::CscCotField, G::SecTanField, G::CscSquaredField,
                    G::TanField, G::CotField, G::SecField, G::CscField},
                   G::CosField);
    // This is a second call because a checked function must not count as a kind of u. Polynomial
    // is the fallback, the same kind PickKind draws when none is ticked.
    KeepOneChecked({G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField, G::ExponentialUField},
                   G::PolynomialUField);
}
