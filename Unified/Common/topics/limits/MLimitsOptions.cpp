// MLimitsOptions: the shared groups of the limits dialogs and the graph rule.
#include "MLimitsOptions.h"

#include "MTopicFieldTable.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// Lays out the form common to the limits dialogs and keeps the two graph boxes in step. The
// constructor adds the options group, then an empty Complexity group that a derived dialog fills,
// and remembers the graph field numbers for the later rule. Derived dialogs that replace
// UpdateControls need to read the widgets and call ApplyGraphRule themselves.
MLimitsOptions::MLimitsOptions(const MTopicFieldTable& table, const char* className, const QString& title,
                               QWidget* parent)
    : MTopicOptions(table, className, parent)
{
    SetFormSize(QSize(1016, 635));
    SetPreviewMinimum(QSize(550, 450));
    setWindowTitle(title);

    BeginOptionsGroup();
    AddLettersBox();
    // A topic whose table has no range field gets no range row.
    if (table.Find("xValueRange") >= 0)
        AddSizeRow({{"Limit (x-value) range:", "IDC_COMBO_X_VALUE_RANGE", 40}});
    AddGraphBoxes();

    m_complexityGroup = new QGroupBox(Translated("Complexity"));
    m_complexityGroup->setObjectName("groupBox_Complexity");
    m_complexity = new QVBoxLayout(m_complexityGroup);
    AddGroup(m_complexityGroup);

    m_blankGraphField = table.Find("blankGraph");
    m_functionGraphField = table.Find("functionGraph");
}

void MLimitsOptions::AddRadioChoice(const char* label, const char* groupName, const char* const names[3],
                                    const char* const texts[3], bool inRow)
{
    QWidget* box = m_complexityGroup;
    AddLabel(m_complexity, box, label);
    QHBoxLayout* row = inRow ? new QHBoxLayout : nullptr;
    AddRadioButtons(row ? static_cast<QBoxLayout*>(row) : m_complexity, box, groupName,
                    {{names[0], texts[0]}, {names[1], texts[1]}, {names[2], texts[2]}});
    if (row) {
        // The stretch takes the spare width, so the buttons stay together at the start of the row.
        row->addStretch();
        m_complexity->addLayout(row);
    }
}

void MLimitsOptions::ApplyGraphRule()
{
    // The base name is spelled out because this class's own ApplyGraphRule hides the version with
    // two arguments.
    MTopicOptions::ApplyGraphRule(m_blankGraphField, m_functionGraphField);
}

void MLimitsOptions::UpdateControls()
{
    UpdateData(true);
    ApplyGraphRule();
}
