// MDiffEqOptions: radio rows, the solution topics' "Options" group and their graph rules.
#include "MDiffEqOptions.h"

#include "MTopicFieldTable.h"

#include "CDataExchange.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace diffeq_options {

// Supplies the parts that the option forms of the differential equation topics share.
// BuildSolutionOptions and AddRadioRow create named rows of controls, which the other methods
// later find again by field number. DoDataExchange adds the display of an either-notation setting
// to the base exchange, and ApplyProvideRules makes the graph boxes depend on the blank graph and
// on the kind of solution.
QHBoxLayout* NamedRow(const char* name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    return row;
}

} // namespace diffeq_options

// The notation field is looked up by name because its number depends on the topic's table;
// DoDataExchange takes a negative result to mean that the topic has no such field.
MDiffEqOptions::MDiffEqOptions(const MTopicFieldTable& table, const char* className, QWidget* parent)
    : MTopicOptions(table, className, parent)
    , m_notationField(table.Find("notation"))
{
}

void MDiffEqOptions::DoDataExchange(CDataExchange* dx)
{
    MTopicOptions::DoDataExchange(dx);
    // Runs after the base exchange, which deals with the fields themselves. Nothing is left to do
    // when controls are being read, or when the notation is one that a button can show.
    if (dx->m_saving || m_notationField < 0 || m_settings.Int(m_notationField) != 2)
        return;
    QRadioButton* first = RadioButton(m_notationField, 0);
    QButtonGroup* group = first ? first->group() : nullptr;
    if (!group)
        return;
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // lifted while both are cleared and then restored for the user's next click.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

QHBoxLayout* MDiffEqOptions::AddRadioRow(QBoxLayout* column, QWidget* parent, const char* rowName,
                                         const char* groupName, std::initializer_list<MNamedControl> buttons,
                                         bool spaced)
{
    QHBoxLayout* row = diffeq_options::NamedRow(rowName);
    if (spaced)
        row->setSpacing(12);
    // A stretch on either side keeps the buttons centred in the row.
    row->addStretch();
    AddRadioButtons(row, parent, groupName, buttons);
    row->addStretch();
    column->addLayout(row);
    return row;
}

QGroupBox* MDiffEqOptions::BuildSolutionOptions(const MSolutionOptionNames& names)
{
    using diffeq_options::NamedRow;
    QGroupBox* group = BeginOptionsGroup();
    QVBoxLayout* column = OptionsLayout();
    column->setObjectName(QString::fromLatin1(names.layout));

    QHBoxLayout* notation = NamedRow(names.notationRow);
    notation->setSpacing(12);
    notation->addWidget(new QLabel(Translated("Notation:"), group));
    // Index 0 is the label because it was the first item added; anything inserted before it would
    // receive the name instead. The rows below depend on the same order.
    notation->itemAt(0)->widget()->setObjectName(names.notationLabel);
    // The order of the buttons gives the stored value: Leibniz is 0 and Lagrange is 1, while 2 has
    // no button.
    AddRadioButtons(notation, group, names.notationGroup,
                    {{"IDC_FORMATY", "Leibniz"}, {"IDC_FORMATFX", "Lagrange"}});
    notation->addStretch();
    column->addLayout(notation);

    column->addWidget(NewCheckBox("IDC_CHECK_LETTERS", Translated("Vary letters for variables"), group));

    QHBoxLayout* size = NamedRow(names.sizeRow);
    size->addWidget(new QLabel(Translated("Size of numbers:"), group));
    size->itemAt(0)->widget()->setObjectName(names.sizeLabel);
    auto* sizeCombo = new QComboBox(group);
    sizeCombo->setObjectName("IDC_COMBO_COEF_SIZE");
    sizeCombo->setFixedSize(40, 21);
    size->addWidget(sizeCombo);
    size->addStretch();
    column->addLayout(size);

    QHBoxLayout* provide = NamedRow(names.provideRow);
    provide->addWidget(new QLabel(Translated("Provide:"), group));
    provide->itemAt(0)->widget()->setObjectName(names.provideLabel);
    provide->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Blank graph"), group));
    provide->addWidget(NewCheckBox("IDC_CHECK_SLOPE_FIELD", Translated("Slope field"), group));
    provide->addWidget(NewCheckBox("IDC_CHECK_FUNCTION", Translated("Solution curve"), group));
    provide->addStretch();
    column->addLayout(provide);

    column->addWidget(NewCheckBox("IDC_CHECK_SHOW_EXCLUDED",
                                  Translated("Show dotted lines for parts excluded from solution curve"), group));

    QHBoxLayout* interval = NamedRow(names.intervalRow);
    interval->addWidget(new QLabel(Translated("Slope field interval:"), group));
    interval->itemAt(0)->widget()->setObjectName(names.intervalLabel);
    auto* intervalCombo = new QComboBox(group);
    intervalCombo->setObjectName("IDC_COMBO_PLOT_SIZE");
    intervalCombo->setFixedSize(55, 21);
    interval->addWidget(intervalCombo);
    interval->addStretch();
    column->addLayout(interval);
    return group;
}

void MDiffEqOptions::ApplyProvideRules(int blankField, int slopeField, int curveField, int excludedField,
                                       int intervalField, bool general)
{
    QCheckBox* blank = CheckBox(blankField);
    // A form without the blank graph box counts as having no graph.
    const bool graph = blank && blank->isChecked();
    for (int field : {slopeField, curveField, excludedField}) {
        QCheckBox* box = CheckBox(field);
        if (!box)
            continue;
        // With a graph and a general solution just the slope field is offered, since a solution
        // curve and its excluded parts need a particular solution.
        const bool offered = graph && !(general && field != slopeField);
        // Clearing the box before disabling it keeps a greyed-out option from being saved as
        // chosen.
        if (!offered)
            box->setChecked(false);
        box->setEnabled(offered);
    }
    // The interval follows the blank graph alone: the generators space their grid by it whether or
    // not the slope field is chosen.
    if (QWidget* combo = Control(intervalField))
        combo->setEnabled(graph);
}

void MDiffEqOptions::EnableRadioGroup(int field, bool enabled)
{
    QRadioButton* first = RadioButton(field, 0);
    if (!first)
        return;
    // The first button is enough to reach the rest, because they all share its group.
    if (QButtonGroup* group = first->group()) {
        for (QAbstractButton* button : group->buttons())
            button->setEnabled(enabled);
    }
}
