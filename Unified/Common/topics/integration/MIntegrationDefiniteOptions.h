// MIntegrationDefiniteOptions: the option dialog frame of the definite-integration topics.
#pragma once

#include "MTopicOptions.h"

class QGroupBox;
class QVBoxLayout;

// The standard form plus the "Options" group (the letters box, "Provide u" beside it when the table
// has the field, and the graph boxes when it has them, the second indented below the first) and an
// empty "Complexity" group that the topic fills before it calls FinishForm.
class MIntegrationDefiniteOptions : public MTopicOptions
{
    Q_OBJECT

public:
    // functionGraphText: the second graph box's text, for a table with the graph fields.
    MIntegrationDefiniteOptions(const MTopicFieldTable& table, const char* className, const char* title,
                                const char* functionGraphText, QWidget* parent);

    // The second graph box only with the first.
    void UpdateControls() override;

protected:
    // A label of the Complexity group, then the column or row of controls the topic adds.
    QLabel* AddComplexityLabel(const char* text, const char* objectName);

    QGroupBox* m_complexityGroup;
    QVBoxLayout* m_complexity;

private:
    int m_blankGraphField;
    int m_functionGraphField;
};
