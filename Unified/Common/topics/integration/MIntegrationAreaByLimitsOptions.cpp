// MIntegrationAreaByLimitsOptions: the form, the enable rules and the presets.
#include "MIntegrationAreaByLimitsOptions.h"

#include "MIntegrationAreaByLimitsGenerator.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace integration_area_by_limits_options {

using G = MIntegrationAreaByLimitsGenerator;

// A row indented by the width, for the controls under a caption.
QHBoxLayout* IndentedRow(int indent)
{
    // The row is created without a parent; the caller adds it to another layout, which then takes
    // ownership of it.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addItem(new QSpacerItem(indent, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return row;
}

} // namespace integration_area_by_limits_options

// Adds its controls to the groups that the base constructor has already made. The object names are
// more than labels: the generator's field table refers to the check boxes and to the first button
// of each radio row by them, so a renamed control must be renamed there too.
MIntegrationAreaByLimitsOptions::MIntegrationAreaByLimitsOptions(QWidget* parent)
    : MIntegrationDefiniteOptions(integration_area_by_limits_options::G::Fields(), "MIntegrationAreaByLimitsOptions",
                                  "Definite Integration - Area Under a Curve by Limits",
                                  "Provide graph of the function", parent)
{
    using namespace integration_area_by_limits_options;
    SetPreviewMinimum(QSize(450, 550));

    // "Answers:" opens the Options group, above the graph boxes.
    QGroupBox* options = findChild<QGroupBox*>("groupBox_Options");
    auto* answers = new QVBoxLayout;
    answers->addWidget(new QLabel(Translated("Answers:"), options));
    QHBoxLayout* answerRow = IndentedRow(10);
    AddRadioButtons(answerRow, options, "buttonGroupAnswers",
                    {{"radioButtonAnswerOnly", "Answer only"}, {"radioButtonAnswerAndSetup", "Possible setup and answer"}});
    answerRow->addStretch();
    answers->addLayout(answerRow);
    // Position 0 puts the row above whatever the base class has already placed in the group.
    OptionsLayout()->insertLayout(0, answers);

    // The five skills are one button group, with a caption before the three area skills.
    AddComplexityLabel("Skills:", nullptr);
    // The buttons sit in two nested columns, and the shared group is what makes them exclude each
    // other across both. They are added in the order of the Skill enum, so the fourth button, the
    // lower sum, stands for value 3.
    auto* skills = new QButtonGroup(this);
    skills->setObjectName("buttonGroupInstructions");
    // Returns the button so that the first skill can be ticked where it is created.
    auto addSkill = [&](QVBoxLayout* column, const char* name, const char* text) {
        QRadioButton* radio = NewRadio(name, Translated(text), m_complexityGroup);
        skills->addButton(radio);
        column->addWidget(radio);
        return radio;
    };
    QHBoxLayout* skillRow = IndentedRow(10);
    auto* skillColumn = new QVBoxLayout;
    skillColumn->setSpacing(3);
    addSkill(skillColumn, "radioButtonSum", "Evaluate sum")->setChecked(true);
    addSkill(skillColumn, "radioButtonLimit", "Evaluate limit of sum as n goes to infinity");
    skillColumn->addWidget(
        new QLabel(Translated("Find area under curve using limit as n goes to infinity of:"), m_complexityGroup));
    QHBoxLayout* areaRow = IndentedRow(10);
    auto* areaColumn = new QVBoxLayout;
    areaColumn->setSpacing(3);
    addSkill(areaColumn, "IDC_RADIO_CIRCUMSCRIBED", "Upper sum (always right endpoint)");
    addSkill(areaColumn, "IDC_RADIO_INSCRIBED", "Lower sum (always left endpoint)");
    addSkill(areaColumn, "radioUnspecifiedSum", "Unspecified sum (solution uses upper sum)");
    areaRow->addLayout(areaColumn);
    areaRow->addStretch();
    skillColumn->addLayout(areaRow);
    skillRow->addLayout(skillColumn);
    skillRow->addStretch();
    m_complexity->addLayout(skillRow);

    AddComplexityLabel("Functions:", nullptr);
    QHBoxLayout* kinds = IndentedRow(10);
    for (const auto& box : {std::pair<const char*, const char*>{"IDC_CHECK_LINEAR", "Linear"},
                            {"IDC_CHECK_QUADRATIC", "Quadratic"},
                            {"IDC_CHECK_CUBIC", "Cubic"}})
        kinds->addWidget(NewCheckBox(box.first, Translated(box.second), m_complexityGroup));
    kinds->addStretch();
    m_complexity->addLayout(kinds);

    AddLabelledRadioRow("Number of terms:", "buttonGroupNumberTerms",
                        {{"radioButton_OneTerm", "One"}, {"radioButton_TwoTerms", "Two"},
                         {"radioButton_EitherTerms", "Either"}});
    AddLabelledRadioRow("Interval starts at zero:", "buttonGroupStartZero",
                        {{"radioButtonYesStartZero", "Yes"}, {"radioButtonNoStartZero", "No"},
                         {"radioButtonEitherStartZero", "Either"}});

    // Easy and Medium use skills without an area, whose interval starts at 0 in any case. Hard
    // moves to the upper sum and picks "No" (1) for the start, a choice that is open only to the
    // upper and unspecified sums.
    SetPresets({
        // field                Easy            Medium            Hard
        {G::SkillField,         G::EvaluateSum, G::EvaluateLimit, G::UpperSum},
        {G::LinearField,        1,              1,                1},
        {G::QuadraticField,     1,              1,                1},
        {G::CubicField,         0,              0,                0},
        {G::NumberOfTermsField, 1,              1,                1},
        {G::StartAtZeroField,   0,              0,                1},
    });

    FinishForm();
}

void MIntegrationAreaByLimitsOptions::AddLabelledRadioRow(const char* label, const char* groupName,
                                                          std::initializer_list<MNamedControl> buttons)
{
    AddComplexityLabel(label, nullptr);
    QHBoxLayout* row = integration_area_by_limits_options::IndentedRow(10);
    AddRadioButtons(row, m_complexityGroup, groupName, buttons);
    row->addStretch();
    m_complexity->addLayout(row);
}

// Reads the form, applies the rules and reads it again. The base version is not called, so the
// rules for the two graph boxes are written out here in full.
void MIntegrationAreaByLimitsOptions::UpdateControls()
{
    using G = integration_area_by_limits_options::G;
    UpdateData(true);
    const int32_t skill = m_settings.Int(G::SkillField);
    QCheckBox* graph = CheckBox(G::BlankGraphField);
    QCheckBox* shade = CheckBox(G::FunctionGraphField);
    const bool area = skill != G::EvaluateSum && skill != G::EvaluateLimit;
    for (int i = 0; i < 3; ++i) {
        QRadioButton* start = RadioButton(G::StartAtZeroField, i);
        if (!start)
            continue;
        // For a lower sum the loop selects "Yes" and disables all three buttons, which fixes the
        // start at zero. For the two skills without an area the selection is left as it is and
        // merely disabled; DrawInterval ignores it for them.
        if (skill == G::LowerSum && i == 0)
            start->setChecked(true);
        start->setEnabled(area && skill != G::LowerSum);
    }
    // The second box depends on the first: a function can be drawn only where a graph is provided.
    // With an area skill and no graph ticked, the first box is open while the second is cleared
    // and disabled.
    if (graph && shade) {
        if (!area) {
            graph->setChecked(false);
            shade->setChecked(false);
        } else if (!m_settings.Int(G::BlankGraphField)) {
            shade->setChecked(false);
        }
        graph->setEnabled(area);
        shade->setEnabled(area && m_settings.Int(G::BlankGraphField));
    }
    // Falls back to linear when the last kind is unticked, the same choice MendKinds makes for a
    // stored record.
    KeepOneChecked({G::LinearField, G::QuadraticField, G::CubicField}, G::LinearField);
    // The rules may have moved the start button or cleared boxes since the first read, so
    // m_settings is refreshed from the controls.
    UpdateData(true);
}
