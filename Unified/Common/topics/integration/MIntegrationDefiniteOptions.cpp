// MIntegrationDefiniteOptions: the shared groups of the definite-integration dialogs and the graph rule.
#include "MIntegrationDefiniteOptions.h"

#include "MTopicFieldTable.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Lays out what the definite-integration dialogs share, led by the field table: a box appears only
// if the table has its field. The constructor fills the options group and leaves the complexity
// group empty for the derived class, which adds its labels and controls there and then finishes
// the form. The two graph fields are remembered so that UpdateControls can apply their rule later.
MIntegrationDefiniteOptions::MIntegrationDefiniteOptions(const MTopicFieldTable& table, const char* className,
                                                         const char* title, const char* functionGraphText,
                                                         QWidget* parent)
    : MTopicOptions(table, className, parent)
{
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated(title));
    m_blankGraphField = table.Find("blankGraph");
    m_functionGraphField = table.Find("functionGraph");

    QGroupBox* options = BeginOptionsGroup();
    // The area and volume topics have no letters to vary.
    if (table.Find("varyLetters") >= 0) {
        auto* letters = new QHBoxLayout;
        letters->addWidget(NewCheckBox("IDC_CHECK_LETTERS", Translated("Vary letters for variables"), options));
        if (table.Find("provideU") >= 0)
            letters->addWidget(NewCheckBox("IDC_CHECK_PROVIDE_U", Translated("Provide u"), options));
        letters->addStretch();
        OptionsLayout()->addLayout(letters);
    }
    // Without a text for the second box neither graph box is made, even if the table has both
    // fields.
    if (m_blankGraphField >= 0 && m_functionGraphField >= 0 && functionGraphText) {
        OptionsLayout()->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide a blank graph"), options));
        auto* indented = new QHBoxLayout;
        indented->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        // The control name is read from the table because each topic chooses its own for this
        // field. The test above guarantees that the index is not negative.
        indented->addWidget(NewCheckBox(table.fields[size_t(m_functionGraphField)].control,
                                        Translated(functionGraphText), options));
        indented->addStretch();
        OptionsLayout()->addLayout(indented);
    }

    m_complexityGroup = NewGroup("groupBox_Complexity", "Complexity", m_complexity);
    m_complexity->setSpacing(3);
}

QLabel* MIntegrationDefiniteOptions::AddComplexityLabel(const char* text, const char* objectName)
{
    return AddLabel(m_complexity, m_complexityGroup, text, objectName);
}

void MIntegrationDefiniteOptions::UpdateControls()
{
    // The fields are refreshed from the controls first, so the graph rule works on what the user
    // has just chosen.
    UpdateData(true);
    ApplyGraphRule(m_blankGraphField, m_functionGraphField);
}
