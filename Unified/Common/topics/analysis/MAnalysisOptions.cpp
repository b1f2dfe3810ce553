// MAnalysisOptions: the two groups of an extrema form, the kind presets and the kept kind.
#include "MAnalysisOptions.h"

#include "MAnalysisGenerator.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace analysis_options {
using G = MAnalysisGenerator;
} // namespace analysis_options

// Builds the option form the extrema topics share and sets the rules on its seven function
// checkboxes. A derived dialog supplies the object names, texts and radio choices that differ, so
// the code here holds what stays the same. The presets and the kept-kind rule address record
// fields while the form addresses controls by name, so a function kind added in one place has to
// be added in the others too.
MAnalysisOptions::MAnalysisOptions(const MTopicFieldTable& table, const char* className, QWidget* parent)
    : MTopicOptions(table, className, parent)
{
}

void MAnalysisOptions::BuildAnalysisForm(const MAnalysisFormNames& names, std::initializer_list<MNamedControl> choices)
{
    BeginOptionsGroup();
    AddNotationRow("y =", "f(x) =", names.notationLabel, names.notationGroup);
    AddLettersBox();
    AddGraphBoxes();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, names.complexityText, names.complexityLabel);
    // The radio buttons get a column of their own so that the left margin of 10 indents them
    // without moving the labels above and below.
    auto* choiceColumn = new QVBoxLayout;
    choiceColumn->setContentsMargins(10, 0, 0, 0);
    AddRadioButtons(choiceColumn, box, names.choiceGroup, choices);
    column->addLayout(choiceColumn);
    AddLabel(column, box, "Functions:", names.functionsLabel);
    QGridLayout* grid = AddCheckGrid(column, box,
                                     {{"IDC_CHECK_QUADRATIC", "Quadratic", 0, 0},
                                      {"IDC_CHECK_CUBIC", "Cubic", 1, 0},
                                      {"IDC_CHECK_QUARTIC", "Quartic", 2, 0},
                                      {"IDC_CHECK_QUOTIENT", "Rational", 3, 0},
                                      {"IDC_CHECK_CHAIN", "Rational exponent, easy", 0, 1},
                                      {"IDC_CHECK_RATIONAL_EXP", "Rational exponent, hard", 1, 1},
                                      {"IDC_CHECK_TRIG", names.trigText, 2, 1}});
    grid->setObjectName("gridLayout");
}

void MAnalysisOptions::SetAnalysisPresets(const MPresetRow& choice)
{
    using G = analysis_options::G;
    // Each row gives one field its value at the three levels. Medium therefore checks cubic,
    // rational and easy rational exponent together, while trigonometric is off at all three.
    SetPresets({
        // field                  Easy Medium Hard
        {G::QuadraticField,       1,   0,     0},
        {G::CubicField,           0,   1,     0},
        {G::QuarticField,         0,   0,     1},
        {G::RationalField,        0,   1,     0},
        {G::RationalExpEasyField, 0,   1,     0},
        {G::RationalExpHardField, 0,   0,     1},
        {G::TrigonometricField,   0,   0,     0},
        choice,
    });
}

void MAnalysisOptions::KeepOneKind()
{
    using G = analysis_options::G;
    KeepOneChecked({G::QuadraticField, G::CubicField, G::QuarticField, G::RationalField, G::RationalExpEasyField,
                    G::RationalExpHardField, G::TrigonometricField},
                   G::QuadraticField);
}
