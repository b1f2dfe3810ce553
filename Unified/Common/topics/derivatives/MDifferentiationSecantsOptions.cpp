// MDifferentiationSecantsOptions: the rates form, its rules and the average rates' presets.
#include "MDifferentiationSecantsOptions.h"

#include "MDifferentiationSecantsGenerator.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace secants_options {
using G = MDifferentiationSecantsGenerator;
} // namespace secants_options

// Builds the form on which a user picks the notation, graphs, interval size, what to find and the
// kinds of function, and keeps those choices consistent. The public constructor hands the
// average-rate table, part names and radio buttons to the protected one, which lays out the whole
// form, and then sets the presets. UpdateControls reads the controls and applies the rules that
// another rates dialog can reuse.
MDifferentiationSecantsOptions::MDifferentiationSecantsOptions(QWidget* parent)
    : MDifferentiationSecantsOptions(
          secants_options::G::Fields(), "MDifferentiationSecantsOptions", "Differentiation - Average Rates of Change",
          {"label_69", "buttonGroup34", "label_70", "label_71", "buttonGroup35", "label_72"},
          {{"IDC_RADIO_AVERAGE_RATE", "The average rate of change over an interval"},
           {"IDC_RADIO_SECANT", "The secant line between points"}},
          parent)
{
    using G = secants_options::G;
    // Each row gives one field's value for the three levels. FindWhatField 1 selects the secant
    // line, so only Hard asks for it; the sizes must match texts of the interval combo.
    SetPresets({
        // field               Easy    Medium Hard
        {G::QuadraticField,    1,      0,     1},
        {G::RationalField,     0,      1,     1},
        {G::FindWhatField,     0,      0,     1},
        {G::IntervalSizeField, "<= 3", "< 1", "< .5"},
    });
}

MDifferentiationSecantsOptions::MDifferentiationSecantsOptions(const MTopicFieldTable& table, const char* className,
                                                               const char* title, const FormNames& names,
                                                               std::initializer_list<MNamedControl> findButtons,
                                                               QWidget* parent)
    : MTopicOptions(table, className, parent)
{
    SetFormSize(QSize(1016, 585));
    setWindowTitle(Translated(title));

    BeginOptionsGroup();
    AddNotationRow("y =", "f(x) =", names.notationLabel, names.notationGroup);
    AddLettersBox();
    AddGraphBoxes();
    AddSizeRow({{"Size of interval:", "IDC_COMBO_DELTA", 65, names.intervalLabel}});

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    column->setSpacing(3);
    AddLabel(column, box, "For each problem, find:", names.findLabel);
    // The fixed 10-pixel spacer indents the radio buttons under their label, and the stretch after
    // them keeps them to the left.
    auto* indent = new QHBoxLayout;
    indent->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    // The first button must be the one that the table's findWhat row names, and the order gives
    // the modes: here average rate, then secant.
    AddRadioButtons(buttons, box, names.findGroup, findButtons);
    indent->addLayout(buttons);
    indent->addStretch();
    column->addLayout(indent);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    AddLabel(column, box, "Functions:", names.functionsLabel);
    AddCheckGrid(column, box, {{"IDC_CHECK_QUADRATIC", "Quadratic", 0, 0}, {"IDC_CHECK_QUOTIENT", "Rational", 0, 1}});

    FinishForm();
}

void MDifferentiationSecantsOptions::ApplyRatesRules()
{
    using G = secants_options::G;
    ApplyGraphRule(G::GraphField, G::GraphFunctionField);
    // Quadratic is the fallback when both boxes are cleared, the same choice MendKinds makes for a
    // stored record.
    KeepOneChecked({G::QuadraticField, G::RationalField}, G::QuadraticField);
}

void MDifferentiationSecantsOptions::UpdateControls()
{
    // The controls are read first, so that the rules work on the user's latest choices and not on
    // older values.
    UpdateData(true);
    ApplyRatesRules();
}
