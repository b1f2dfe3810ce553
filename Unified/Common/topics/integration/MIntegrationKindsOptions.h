// MIntegrationKindsOptions: the dialog frame of the topics that pick among the nineteen integrand
// kinds: the two graph boxes side by side and the kinds grouped by how many intervals they need.
#pragma once

#include "MIntegrationDefiniteOptions.h"

class QHBoxLayout;

class MIntegrationKindsOptions : public MIntegrationDefiniteOptions
{
    Q_OBJECT

public:
    // firstLabel: the number in the object name of the first kinds label (label_51, say); the two
    // after it follow. The topic may add rows to the Complexity group before it calls AddKindGroups.
    MIntegrationKindsOptions(const MTopicFieldTable& table, const char* className, const char* title,
                             int firstKindField, int blankGraphField, int functionGraphField, QWidget* parent);

    // The at-least-one rule ("Linear" when no kind is left), then the graph rule.
    void UpdateControls() override;

protected:
    void AddKindGroups(int firstLabel);
    // The field of an integrand kind (MIntegrandKind, picker order).
    int FieldOfKind(int kind) const;
    // The kind rule and the graph rule, for a topic whose own rules come first.
    void ApplyKindAndGraphRules();

    int m_firstKindField;
    int m_blankGraph;
    int m_functionGraph;
};
