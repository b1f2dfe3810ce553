// MDiffEqSeparationOptions: the form, the graph and domain rules and the presets.
#include "MDiffEqSeparationOptions.h"

#include "MDiffEqSeparationGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace separation_options {

using G = MDiffEqSeparationGenerator;

} // namespace separation_options

// Builds the option form for separable equations and keeps its controls consistent with each
// other. The constructor adds the solution options, then a complexity group of three radio rows,
// then the presets, and calls FinishForm last. UpdateControls reads the form into m_settings and
// decides from the solution kind which graph controls and domain buttons can be used.
MDiffEqSeparationOptions::MDiffEqSeparationOptions(QWidget* parent)
    : MDiffEqOptions(separation_options::G::Fields(), "MDiffEqSeparationOptions", parent)
{
    SetFormSize(QSize(1016, 701));
    SetPreviewMinimum(QSize(450, 550));
    setWindowTitle(Translated("Differential Equations - Separable"));
    QGroupBox* options = BuildSolutionOptions({"verticalLayout_3", "horizontalLayout_7", "label_1", "buttonGroup1",
                                               "horizontalLayout_6", "label_2", "horizontalLayout_5", "label_3",
                                               "horizontalLayout_4", "label_4"});
    auto* more = new QVBoxLayout;
    more->setObjectName("verticalLayout_2");
    more->addWidget(NewCheckBox("IDC_CHECK_INCLUDE_IMPLICIT",
                                Translated("Show an implicit solution in addition to the explicit solution"), options));
    more->addWidget(NewCheckBox("IDC_CHECK_ALLOW_MULTIPLE2", Translated("Allow multiple problems with similar forms"),
                                options));
    OptionsLayout()->addLayout(more);

    QVBoxLayout* column = nullptr;
    // NewGroup fills in column, which is null until then, so it has to run before anything is
    // added to the column.
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setObjectName("verticalLayout");
    AddLabel(column, box, "Solution to find:", "label_5");
    AddRadioRow(column, box, "horizontalLayout_3", "buttonGroup2",
                {{"IDC_RADIO_GENERAL", "General"},
                 {"IDC_RADIO_PARTICULAR", "Particular"},
                 {"IDC_RADIO_PARTICULAR_WITH_GEN", "Particular(show as general w/ C value)"}});
    AddLabel(column, box, "Implicit solution has absolute value or square of expression with y:", "label_6");
    AddRadioRow(column, box, "horizontalLayout_2", "buttonGroup3",
                {{"IDC_RADIO_CHOOSE_NO", "No"}, {"IDC_RADIO_CHOOSE_YES", "Yes"}, {"IDC_RADIO_CHOOSE_EITHER", "Either"}});
    AddLabel(column, box, "Particular solution domain:", "label_7");
    AddRadioRow(column, box, "horizontalLayout", "buttonGroup4",
                {{"IDC_RADIO_DOMAIN_REAL", "All real"},
                 {"IDC_RADIO_DOMAIN_INTERVAL", "Interval"},
                 {"IDC_RADIO_DOMAIN_EITHER", "Either"}});

    using G = separation_options::G;
    // The radio fields hold button positions counted from 0, while the number size is text. Easy
    // and Medium differ only in the absolute value or square choice; Hard asks for a particular
    // solution and sets the other two rows to "Either" (2).
    SetPresets({
        // field               Easy Medium Hard
        {G::NumberSizeField,   "3", "3",   "3"},
        {G::SolutionKindField, 0,   0,     1},
        {G::DomainField,       0,   0,     2},
        {G::AbsOrSquareField,  0,   1,     2},
    });

    FinishForm();
}

void MDiffEqSeparationOptions::UpdateControls()
{
    using G = separation_options::G;
    // Reads the controls first; without this the rules below would act on the settings from before
    // the user's last click.
    UpdateData(true);
    // Only 0 counts as general. "Particular(show as general w/ C value)" is 2, so it is treated as
    // particular and keeps the domain buttons enabled.
    const bool general = m_settings.Int(G::SolutionKindField) == 0;
    ApplyProvideRules(G::BlankGraphField, G::SlopeFieldField, G::SolutionCurveField, G::ShowExcludedField,
                      G::IntervalField, general);
    EnableRadioGroup(G::DomainField, !general);
}
