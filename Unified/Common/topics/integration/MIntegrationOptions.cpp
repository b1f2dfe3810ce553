// MIntegrationOptions: the shared groups of the antiderivative dialogs.
#include "MIntegrationOptions.h"

#include "MTopicFieldTable.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Builds the frame that the antiderivative dialogs share and gives a derived dialog the means to
// fill it. The constructor sizes the form, makes the options group and leaves an empty group in
// m_complexityGroup with its layout in m_complexity. AddKindGrid, AddRadioChoice and AddGap append
// to that one layout, so the parts appear in the order of the calls.
MIntegrationOptions::MIntegrationOptions(const MTopicFieldTable& table, const char* className, const char* title,
                                         const char* sizeLabel, QWidget* parent)
    : MTopicOptions(table, className, parent)
{
    SetFormSize(QSize(1016, 635));
    setWindowTitle(Translated(title));

    QGroupBox* options = BeginOptionsGroup();
    auto* letters = new QHBoxLayout;
    letters->addWidget(NewCheckBox("IDC_CHECK_LETTERS", Translated("Vary letters for variables"), options));
    // A negative index means the table has no such field, and a box without a field would have
    // nothing to store its state in.
    if (table.Find("provideU") >= 0)
        letters->addWidget(NewCheckBox("IDC_CHECK_PROVIDE_U", Translated("Provide u"), options));
    letters->addStretch();
    OptionsLayout()->addLayout(letters);
    AddSizeRow({{"Size of numbers:", "IDC_COMBO_EXP_SIZE", 50, sizeLabel}});

    m_complexityGroup = NewGroup("groupBox_Complexity", "Complexity", m_complexity);
    m_complexity->setSpacing(3);
}

void MIntegrationOptions::AddKindGrid(const char* label, const char* labelName,
                                      std::initializer_list<MNamedControl> boxes)
{
    AddLabel(m_complexity, m_complexityGroup, label, labelName);
    AddCheckGrid(m_complexity, m_complexityGroup, boxes);
}

void MIntegrationOptions::AddRadioChoice(const char* label, const char* labelName, const char* groupName,
                                      std::initializer_list<MNamedControl> buttons)
{
    AddLabel(m_complexity, m_complexityGroup, label, labelName);
    auto* row = new QHBoxLayout;
    // The fixed spacer indents the buttons under their label, and the stretch at the end keeps
    // them to the left.
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    AddRadioButtons(row, m_complexityGroup, groupName, buttons);
    row->addStretch();
    m_complexity->addLayout(row);
}

void MIntegrationOptions::AddGap()
{
    // The vertical policy is Fixed, so the gap stays 10 pixels high when the form grows.
    m_complexity->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
}
