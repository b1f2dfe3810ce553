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
    int FieldNamed(const char* name) const;

    QGroupBox* m_complexityGroup;
    QVBoxLayout* m_complexity;
    int m_blankGraphField;
    int m_functionGraphField;
};
