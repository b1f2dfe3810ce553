// MLimitsOptions: the shared groups of the limits dialogs and the graph rule.
#include "MLimitsOptions.h"

#include "MTopicFieldTable.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

MLimitsOptions::MLimitsOptions(const MTopicFieldTable& table, const char* className, const QString& title,
                               QWidget* parent)
    : MTopicOptions(table, className, parent)
{
    SetFormSize(QSize(1016, 635));
    setWindowTitle(title);

    auto* options = new QGroupBox(QCoreApplication::translate(className, "Options"));
    options->setObjectName("groupBox_Options");
    auto* column = new QVBoxLayout(options);
    column->addWidget(NewCheckBox("IDC_CHECK_LETTERS",
                                  QCoreApplication::translate(className, "Vary letters for functions and variables"),
                                  options));
    if (FieldNamed("xValueRange") >= 0) {
        auto* rangeRow = new QHBoxLayout;
        rangeRow->addWidget(new QLabel(QCoreApplication::translate(className, "Limit (x-value) range:")));
        auto* range = new QComboBox(options);
        range->setObjectName("IDC_COMBO_X_VALUE_RANGE");
        range->setFixedSize(40, 21);
        rangeRow->addWidget(range);
        rangeRow->addStretch();
        column->addLayout(rangeRow);
    }
    auto* graphRow = new QHBoxLayout;
    graphRow->addWidget(NewCheckBox("IDC_CHECK_GRAPH", QCoreApplication::translate(className, "Provide a blank graph"),
                                    options));
    graphRow->addWidget(NewCheckBox("IDC_CHECK_FUNCTION",
                                    QCoreApplication::translate(className, "Provide a graph of the function"), options));
    column->addLayout(graphRow);
    AddGroup(options);

    m_complexityGroup = new QGroupBox(QCoreApplication::translate(className, "Complexity"));
    m_complexityGroup->setObjectName("groupBox_Complexity");
    m_complexity = new QVBoxLayout(m_complexityGroup);
    AddGroup(m_complexityGroup);

    m_blankGraphField = FieldNamed("blankGraph");
    m_functionGraphField = FieldNamed("functionGraph");
}

int MLimitsOptions::FieldNamed(const char* name) const
{
    const MTopicFieldTable& table = m_settings.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        if (std::strcmp(table.fields[i].name, name) == 0)
            return int(i);
    }
    return -1;
}

QString MLimitsOptions::Translated(const char* text) const
{
    const QByteArray context = objectName().toLatin1();
    return QCoreApplication::translate(context.constData(), text);
}

void MLimitsOptions::AddRadioChoice(const char* label, const char* groupName, const char* const names[3],
                                    const char* const texts[3], bool inRow)
{
    QWidget* box = m_complexityGroup;
    m_complexity->addWidget(new QLabel(Translated(label), box));
    auto* group = new QButtonGroup(this);
    group->setObjectName(groupName);
    QHBoxLayout* row = inRow ? new QHBoxLayout : nullptr;
    for (int i = 0; i < 3; ++i) {
        QRadioButton* radio = NewRadio(names[i], Translated(texts[i]), box);
        radio->setChecked(i == 0);
        group->addButton(radio);
        if (row)
            row->addWidget(radio);
        else
            m_complexity->addWidget(radio);
    }
    if (row) {
        row->addStretch();
        m_complexity->addLayout(row);
    }
}

void MLimitsOptions::ResetRangeAndFractions()
{
    const int range = FieldNamed("xValueRange");
    const int fractions = FieldNamed("includeFractions");
    if (range >= 0)
        m_settings.SetText(range, CString(Translated("3")));
    if (fractions >= 0)
        m_settings.SetInt(fractions, 0);
}

void MLimitsOptions::ApplyGraphRule()
{
    QCheckBox* blank = CheckBox(m_blankGraphField);
    QCheckBox* function = CheckBox(m_functionGraphField);
    if (!blank || !function)
        return;
    if (blank->isChecked()) {
        function->setEnabled(true);
    } else {
        function->setChecked(false);
        function->setEnabled(false);
    }
}

void MLimitsOptions::UpdateControls()
{
    UpdateData(true);
    ApplyGraphRule();
}
