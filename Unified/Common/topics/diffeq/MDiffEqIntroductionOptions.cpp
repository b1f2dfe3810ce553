// MDiffEqIntroductionOptions: the form, the graph and right-side rules and the presets.
#include "MDiffEqIntroductionOptions.h"

#include "MDiffEqIntroductionGenerator.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace introduction_options {

using G = MDiffEqIntroductionGenerator;

} // namespace introduction_options

// Lays out the form for introductory differential equations and keeps its boxes consistent. The
// constructor adds the shared solution options, then the choices of solution and right side, then
// the presets; the control names have to agree with those in the generator's field table.
// UpdateControls reads the form into the settings and applies the graph and right-side rules to
// the boxes.
MDiffEqIntroductionOptions::MDiffEqIntroductionOptions(QWidget* parent)
    : MDiffEqOptions(introduction_options::G::Fields(), "MDiffEqIntroductionOptions", parent)
{
    SetFormSize(QSize(1016, 635));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Differential Equations - Introduction"));
    BuildSolutionOptions({"verticalLayout_2", "horizontalLayout_3", "label_8", "buttonGroup5", "horizontalLayout_4",
                          "label_9", "horizontalLayout_5", "label_10", "horizontalLayout_6", "label_11"});

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout");
    AddLabel(column, box, "Solution to find:", "label_12");
    AddRadioRow(column, box, "horizontalLayout", "buttonGroup6",
                {{"IDC_RADIO_GENERAL", "General"},
                 {"IDC_RADIO_PARTICULAR", "Particular"},
                 {"IDC_RADIO_PARTICULAR_WITH_GEN", "Particular(show as general w/ C value)"}});
    AddLabel(column, box, "Function on right side of equation:", "label_13");
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_POWER_RULE2", "Linear", 0, 0},
                  {"IDC_CHECK_TRIG", "Trigonometric", 0, 1},
                  {"IDC_CHECK_LOG_EXP", "Rational", 1, 0},
                  {"IDC_CHECK_RATIONAL_SUBS", "Rational, requiring substitution", 1, 1}})
        ->setObjectName("gridLayout");

    using G = introduction_options::G;
    // Medium drops the linear and plain rational kinds, leaving substitution and trigonometric
    // ones; Hard allows all four and asks for a particular solution.
    SetPresets({
        // field                       Easy Medium Hard
        {G::NumberSizeField,           "3", "3",   "3"},
        {G::SolutionKindField,         0,   0,     1},
        {G::LinearField,               1,   0,     1},
        {G::RationalField,             1,   0,     1},
        {G::RationalSubstitutionField, 0,   1,     1},
        {G::TrigField,                 0,   1,     1},
    });

    FinishForm();
}

void MDiffEqIntroductionOptions::UpdateControls()
{
    using G = introduction_options::G;
    // The settings must be refreshed first, because the last argument of the graph rules is read
    // from them and not from the radio buttons.
    UpdateData(true);
    ApplyProvideRules(G::BlankGraphField, G::SlopeFieldField, G::SolutionCurveField, G::ShowExcludedField,
                      G::IntervalField, m_settings.Int(G::SolutionKindField) == 0);
    // Falls back on the linear box, the same choice MendKinds makes for a record with no kind set.
    KeepOneChecked({G::LinearField, G::RationalField, G::RationalSubstitutionField, G::TrigField}, G::LinearField);
}
