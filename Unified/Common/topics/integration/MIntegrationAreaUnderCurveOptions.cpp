// MIntegrationAreaUnderCurveOptions: the form and the presets.
#include "MIntegrationAreaUnderCurveOptions.h"

#include "MIntegrationAreaUnderCurveGenerator.h"

#include <QtWidgets/QVBoxLayout>

// Builds the option form for the area questions on top of the base dialog, which receives the
// field table and title; the rows are added first, then the presets, and FinishForm closes the
// sequence.
MIntegrationAreaUnderCurveOptions::MIntegrationAreaUnderCurveOptions(QWidget* parent)
    : MIntegrationAccumulationOptions(MIntegrationAreaUnderCurveGenerator::Fields(),
                                      "MIntegrationAreaUnderCurveOptions",
                                      MIntegrationAreaUnderCurveGenerator::Title(), parent)
{
    AddFindRow();
    m_complexity->addSpacing(5);
    AddLabelledRadioRow("Functions:", "functionGroup",
                        {{"IDC_RADIO_ALGEBRAIC", "Algebraic"},
                         {"IDC_RADIO_TRIG", "Trigonometric"},
                         {"IDC_RADIO_EITHER_FUNCTION", "Either"}});

    using G = MIntegrationAreaUnderCurveGenerator;
    // Easy and Medium differ in the find field alone; Hard keeps Medium's value there and moves
    // the function row to index 1, Trigonometric.
    SetPresets({
        // field               Easy Medium Hard
        {G::FindField,         0,   2,     2},
        {G::FunctionKindField, 0,   0,     1},
    });

    FinishForm();
}
