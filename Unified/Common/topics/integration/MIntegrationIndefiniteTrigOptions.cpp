// MIntegrationIndefiniteTrigOptions: the form, the function rule and the presets.
#include "MIntegrationIndefiniteTrigOptions.h"

#include "MIntegrationIndefiniteTrigGenerator.h"

namespace integration_trig_options {

using G = MIntegrationIndefiniteTrigGenerator;

} // namespace integration_trig_options

// Builds the form for picking trigonometric integrands: six basic functions, four advanced ones
// and a choice of how many problems need an identity. The controls are created first, then the
// presets are set and the form is finished. UpdateControls treats both function groups as one set,
// of which at least one member stays checked.
MIntegrationIndefiniteTrigOptions::MIntegrationIndefiniteTrigOptions(QWidget* parent)
    : MIntegrationOptions(integration_trig_options::G::Fields(), "MIntegrationIndefiniteTrigOptions",
                          "Indefinite Integration - Trigonometric", "label_78", parent)
{
    // The boxes run in the order of the fields CosField to CscSquaredField, row by row; the two
    // numbers give the place in the grid.
    AddKindGrid("Functions:", "label_79",
                {{"IDC_CHECK_COSINE", "cos(x)", 0, 0},
                 {"IDC_CHECK_SINE", "sin(x)", 0, 1},
                 {"IDC_CHECK_SECANT_2", "sec\u00b2(x)", 0, 2},
                 {"IDC_CHECK_COSECANT_COTANGENT", "csc(x)cot(x)", 1, 0},
                 {"IDC_CHECK_SECANT_TANGENT", "sec(x)tan(x)", 1, 1},
                 {"IDC_CHECK_COSECANT_2", "csc\u00b2(x)", 1, 2}});
    AddGap();
    // These four have logarithms as antiderivatives, such as ln|sec x| for tan(x). The places in
    // the grid start again from 0, 0, since this is a grid of its own.
    AddKindGrid("Advanced functions:", "label_80",
                {{"IDC_CHECK_TANGENT", "tan(x)", 0, 0},
                 {"IDC_CHECK_COTANGENT", "cot(x)", 0, 1},
                 {"IDC_CHECK_SECANT", "sec(x)", 1, 0},
                 {"IDC_CHECK_COSECANT", "csc(x)", 1, 1}});
    AddGap();
    // The order of the buttons gives the stored value: 0 for no problems, 1 for all, 2 for some.
    AddRadioChoice("Trigonometric identity required for:", "label_81", "buttonGroup35",
                   {{"IDC_RADIO_NONE", "No problems"}, {"IDC_RADIO_ALL", "All problems"},
                    {"IDC_RADIO_SOME", "Some problems"}});

    using G = integration_trig_options::G;
    // Identity value 1 makes Medium and Hard ask for an identity in all problems. Hard differs
    // from Medium just by the four advanced functions.
    SetPresets({
        // field             Easy Medium Hard
        {G::NumberSizeField, "5", "5",   "5"},
        {G::IdentityField,   0,   1,     1},
        {G::CosField,        1,   1,     1},
        {G::SinField,        1,   1,     1},
        {G::SecSquaredField, 1,   1,     1},
        {G::CscCotField,     1,   1,     1},
        {G::SecTanField,     1,   1,     1},
        {G::CscSquaredField, 1,   1,     1},
        {G::TanField,        0,   0,     1},
        {G::CotField,        0,   0,     1},
        {G::SecField,        0,   0,     1},
        {G::CscField,        0,   0,     1},
    });

    FinishForm();
}

void MIntegrationIndefiniteTrigOptions::UpdateControls()
{
    using G = integration_trig_options::G;
    UpdateData(true);
    // All ten fields are in one list, so a lone advanced function is a valid choice; cos(x) comes
    // back when nothing is checked.
    KeepOneChecked({G::CosField, G::SinField, G::SecSquaredField, G::CscCotField, G::SecTanField, G::CscSquaredField,
                    G::TanField, G::CotField, G::SecField, G::CscField},
                   G::CosField);
}
