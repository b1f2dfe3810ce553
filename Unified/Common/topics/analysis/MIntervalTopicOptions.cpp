// MIntervalTopicOptions: the interval topics' form, presets and rules.
#include "MIntervalTopicOptions.h"

#include "MIntervalTopicGenerator.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace interval_topic_options {
using G = MIntervalTopicGenerator;
} // namespace interval_topic_options

// Lays out one option form for both interval topics and keeps its boxes consistent. The
// constructor only hands the field table to the base class and sets the presets; the widgets come
// from BuildIntervalForm, a separate call that takes the names and grid cells in which the topics
// differ. UpdateControls then applies the rules between boxes, addressing them by the generator's
// field numbers, so the form, the rules and MIntervalTopicGenerator's enum must agree.
MIntervalTopicOptions::MIntervalTopicOptions(const MTopicFieldTable& table, const char* className, QWidget* parent)
    : MAnalysisOptions(table, className, parent)
{
    using G = interval_topic_options::G;
    // Each function kind is on in at most one level, and trigonometric is on in none. Medium, for
    // example, gives cubic, easy rational and easy rational exponent, and asks for the intervals
    // alone.
    SetPresets({
        // field                      Easy Medium Hard
        {G::QuadraticField,           1,   0,     0},
        {G::CubicField,               0,   1,     0},
        {G::QuarticField,             0,   0,     1},
        {G::QuinticField,             0,   0,     1},
        {G::RationalEasyField,        0,   1,     0},
        {G::RationalHardField,        0,   0,     1},
        {G::ExponentEasyField,        0,   1,     0},
        {G::ExponentHardField,        0,   0,     1},
        {G::TrigKindField,            0,   0,     0},
        {G::FindPointsField,          0,   0,     0},
        {G::FindDiscontinuitiesField, 0,   0,     0},
        {G::FindIntervalsField,       1,   1,     1},
    });
}

void MIntervalTopicOptions::BuildIntervalForm(const MIntervalFormNames& names, const MKindCell (&cells)[9])
{
    BeginOptionsGroup();
    AddNotationRow("y =", "f(x) =", names.notationLabel, names.notationGroup);
    AddLettersBox();
    AddGraphBoxes();

    QVBoxLayout* column = nullptr;
    QGroupBox* box = NewGroup("groupBox_Complexity", "Complexity", column);
    AddLabel(column, box, "For each problem, find:", names.findLabel);
    auto* findRow = new QHBoxLayout;
    // A fixed indent of 10 sets the find boxes in under their label; the stretch added after them
    // keeps them at the left.
    findRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* findColumn = new QVBoxLayout;
    findColumn->addWidget(NewCheckBox(names.pointsBox, Translated(names.pointsText), box));
    findColumn->addWidget(NewCheckBox("IDC_CHECK_DISCONTINUITIES", Translated("Discontinuities"), box));
    findColumn->addWidget(NewCheckBox("IDC_CHECK_INTERVALS", Translated(names.intervalsText), box));
    findRow->addLayout(findColumn);
    findRow->addStretch();
    column->addLayout(findRow);
    AddLabel(column, box, names.functionsText, names.functionsLabel);
    // Index i ties boxNames, texts and cells together, so all three must keep one order. Go by the
    // index, not the object name: IDC_CHECK_QUOTIENT is "Rational, easy" and IDC_CHECK_CHAIN is
    // "Rational exponent, easy".
    const char* boxNames[9] = {"IDC_CHECK_QUADRATIC",   "IDC_CHECK_CUBIC",      "IDC_CHECK_QUARTIC",
                               "IDC_CHECK_QUINTIC",     "IDC_CHECK_QUOTIENT",   "IDC_CHECK_RATIONAL_HARD",
                               "IDC_CHECK_CHAIN",       "IDC_CHECK_RATIONAL_EXP", "IDC_CHECK_TRIG"};
    const char* texts[9] = {"Quadratic",      "Cubic",          "Quartic",
                            "Quintic",        "Rational, easy", "Rational, hard",
                            "Rational exponent, easy", "Rational exponent, hard", "Trigonometric"};
    QGridLayout* grid = AddCheckGrid(column, box, {});
    grid->setObjectName("gridLayout");
    for (int i = 0; i < 9; ++i)
        grid->addWidget(NewCheckBox(boxNames[i], Translated(texts[i]), box), cells[i].row, cells[i].column);
}

void MIntervalTopicOptions::UpdateControls()
{
    using G = interval_topic_options::G;
    // The base class's rules run first, so the interval rules below work on their result.
    MAnalysisOptions::UpdateControls();
    // The kinds and the find boxes are separate groups, with quadratic and the intervals as their
    // respective fallbacks.
    KeepOneChecked({G::QuadraticField, G::CubicField, G::QuarticField, G::QuinticField, G::RationalEasyField,
                    G::RationalHardField, G::ExponentEasyField, G::ExponentHardField, G::TrigKindField},
                   G::QuadraticField);
    KeepOneChecked({G::FindPointsField, G::FindDiscontinuitiesField, G::FindIntervalsField}, G::FindIntervalsField);
    ApplyGraphRule(G::GraphBoxField, G::CurveBoxField);
}
