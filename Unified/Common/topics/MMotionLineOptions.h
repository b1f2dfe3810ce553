// MMotionLineOptions: what the option dialogs of the two topics of motion along a line share: the
// graph boxes, the degrees of s(t), the three find modes with their boxes, and the box rules' steps.
#pragma once

#include "MTopicOptions.h"

#include <initializer_list>

class QGroupBox;
class QSpacerItem;
class QVBoxLayout;

// The forms are built by the topic in its own order; these add the rows both forms have.
class MMotionLineOptions : public MTopicOptions
{
    Q_OBJECT

protected:
    MMotionLineOptions(const MTopicFieldTable& table, const char* className, QWidget* parent);

    // A fixed gap of 10 between rows.
    static QSpacerItem* Gap();
    // In the "Options" group (spacing 0): IDC_CHECK_GRAPH, then IDC_CHECK_GRAPH_FUNCTION indented on a
    // row of that object name (optional).
    void AddGraphRows(QGroupBox* options, const char* rowName = nullptr);
    // A gap, "Where s(t) can be:" (label name optional) and the three degrees.
    void AddDegreeRows(QVBoxLayout* column, QGroupBox* box, const char* labelName = nullptr);
    // A gap, "Find:" (label name optional), then the three find modes in one button group of that name
    // (the order of addition is the field's value), at a time checked, each followed by its boxes: the
    // general and interval ones as given, the position, velocity, speed and acceleration at a time.
    void AddFindRows(QVBoxLayout* column, QGroupBox* box, const char* labelName, const char* groupName,
                     std::initializer_list<MNamedControl> general, std::initializer_list<MNamedControl> interval);

    void EnableBoxes(std::initializer_list<int> fields, bool enabled);
    // Read from the boxes themselves, which may be ahead of m_settings.
    bool AnyBoxChecked(std::initializer_list<int> fields) const;
    void CheckBoxOf(int field, bool checked);
};
