// MDiffEqOptions: the option dialog frame of the differential equation topics: rows of radio buttons,
// the "Options" group of the topics that ask for a solution, and their graph rules.
#pragma once

#include "MTopicOptions.h"

#include <initializer_list>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

// The object names of the "Options" group of a topic that asks for a solution (the forms number their
// labels and rows differently).
struct MSolutionOptionNames
{
    const char* layout;
    const char* notationRow;
    const char* notationLabel;
    const char* notationGroup;
    const char* sizeRow;
    const char* sizeLabel;
    const char* provideRow;
    const char* provideLabel;
    const char* intervalRow;
    const char* intervalLabel;
};

class MDiffEqOptions : public MTopicOptions
{
    Q_OBJECT

public:
    MDiffEqOptions(const MTopicFieldTable& table, const char* className, QWidget* parent);

    // The fields, then a notation of 2 (either, which no button shows) unchecks both notation buttons,
    // so that reading the controls keeps it.
    void DoDataExchange(CDataExchange* dx) override;

protected:
    // "Notation:" with Leibniz and Lagrange, the letters box, the size of numbers, "Provide:" with the
    // blank graph, slope field and solution curve boxes, the dotted-lines box and the slope field
    // interval, in that order, in a new "Options" group.
    QGroupBox* BuildSolutionOptions(const MSolutionOptionNames& names);
    // Radio buttons in a button group of that name, in a row of that name between stretches (spacing
    // 12 when asked), as the next row of the column.
    QHBoxLayout* AddRadioRow(QBoxLayout* column, QWidget* parent, const char* rowName, const char* groupName,
                             std::initializer_list<MNamedControl> buttons, bool spaced = false);
    // Without a blank graph the slope field, solution curve and dotted-lines boxes are cleared and
    // disabled, and the interval is disabled; a general solution also clears and disables the last two.
    void ApplyProvideRules(int blankField, int slopeField, int curveField, int excludedField, int intervalField,
                           bool general);
    // Enables or disables every button of the field's radio group.
    void EnableRadioGroup(int field, bool enabled);

private:
    int m_notationField;
};
