// MIntegrationOptions: the option dialog frame of the antiderivative topics.
#pragma once

#include "MTopicOptions.h"

class QGroupBox;
class QVBoxLayout;

// The standard form plus the "Options" group (the letters box, "Provide u" beside it when the table has
// the field, and the size of numbers) and an empty "Complexity" group that the topic fills before it
// calls FinishForm.
class MIntegrationOptions : public MTopicOptions
{
    Q_OBJECT

public:
    // sizeLabel: the object name of the "Size of numbers:" label.
    MIntegrationOptions(const MTopicFieldTable& table, const char* className, const char* title,
                        const char* sizeLabel, QWidget* parent);

protected:
    // A label of the Complexity group, then its check boxes on a grid.
    void AddKindGrid(const char* label, const char* labelName, std::initializer_list<MNamedControl> boxes);
    // A label of the Complexity group, then its radio buttons side by side in a button group.
    void AddRadioChoice(const char* label, const char* labelName, const char* groupName,
                     std::initializer_list<MNamedControl> buttons);
    // A fixed gap between two parts of the Complexity group.
    void AddGap();

    QGroupBox* m_complexityGroup;
    QVBoxLayout* m_complexity;
};
