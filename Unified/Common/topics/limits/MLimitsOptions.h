// MLimitsOptions: the option dialog frame of the limits and continuity topics.
#pragma once

#include "MTopicOptions.h"

class QGroupBox;
class QVBoxLayout;

// The standard form plus the "Options" group (letters, the x-value range, the two graph boxes) and an
// empty "Complexity" group that the topic fills before it calls FinishForm.
class MLimitsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    MLimitsOptions(const MTopicFieldTable& table, const char* className, const QString& title, QWidget* parent);

    // The graph rule: "Provide a graph of the function" only with a blank graph.
    void ApplyGraphRule();
    void UpdateControls() override;

protected:
    // Under a label in the Complexity group, three exclusive radio buttons in a button group of that
    // name, the first checked: side by side in a row, or one under another.
    void AddRadioChoice(const char* label, const char* groupName, const char* const names[3],
                        const char* const texts[3], bool inRow);

    QGroupBox* m_complexityGroup;
    QVBoxLayout* m_complexity;
    int m_blankGraphField;
    int m_functionGraphField;
};
