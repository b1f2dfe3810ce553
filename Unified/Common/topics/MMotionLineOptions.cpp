// MMotionLineOptions: the shared rows of the two motion dialogs and the steps of their box rules.
#include "MMotionLineOptions.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Builds the control rows the two dialogs have in common and supplies the small steps their box
// rules are made of. The row builders append to the layout they are given, or to OptionsLayout()
// for the graph boxes, so the order of the calls is the order on screen. The box helpers take
// field numbers, look each box up with CheckBox() and pass over a field that has none.
MMotionLineOptions::MMotionLineOptions(const MTopicFieldTable& table, const char* className, QWidget* parent)
    : MTopicOptions(table, className, parent)
{
}

QSpacerItem* MMotionLineOptions::Gap()
{
    // A new item for each call, because a layout takes ownership of the item added to it and one
    // item cannot stand in two places.
    return new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void MMotionLineOptions::AddGraphRows(QGroupBox* options, const char* rowName)
{
    OptionsLayout()->setSpacing(0);
    OptionsLayout()->addWidget(
        NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide blank graphs to sketch relevant functions"), options));
    auto* functionRow = new QHBoxLayout;
    if (rowName)
        functionRow->setObjectName(rowName);
    functionRow->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    functionRow->addWidget(
        NewCheckBox("IDC_CHECK_GRAPH_FUNCTION", Translated("With the graph of the given function"), options));
    // The stretch takes the spare width, so the box stays beside its indent when the dialog is
    // widened.
    functionRow->addStretch();
    OptionsLayout()->addLayout(functionRow);
}

void MMotionLineOptions::AddDegreeRows(QVBoxLayout* column, QGroupBox* box, const char* labelName)
{
    column->addItem(Gap());
    AddLabel(column, box, "Where s(t) can be:", labelName);
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_QUADRATIC", "Quadratic", 0, 0},
                  {"IDC_CHECK_CUBIC", "Cubic", 0, 1},
                  {"IDC_CHECK_QUARTIC", "Quartic", 0, 2}});
}

void MMotionLineOptions::AddFindRows(QVBoxLayout* column, QGroupBox* box, const char* labelName,
                                     const char* groupName, std::initializer_list<MNamedControl> general,
                                     std::initializer_list<MNamedControl> interval)
{
    column->addItem(Gap());
    AddLabel(column, box, "Find:", labelName);
    auto* inGeneral = NewRadio("IDC_RADIO_ALL_TIME", Translated("In general:"), box);
    auto* atTime = NewRadio("IDC_RADIO_POINT_TIME", Translated("At a given point in time:"), box);
    auto* overInterval = NewRadio("IDC_RADIO_INTERVAL_TIME", Translated("Over a given interval of time:"), box);
    auto* findGroup = new QButtonGroup(this);
    findGroup->setObjectName(groupName);
    // Added without ids, the buttons get -2, -3 and -4 from Qt, so the group's checkedId() is not
    // the find mode. Keep this list in step with the generator's Find values 0, 1 and 2.
    for (QRadioButton* radio : {inGeneral, atTime, overInterval})
        findGroup->addButton(radio);
    atTime->setChecked(true);
    column->addWidget(inGeneral);
    AddCheckGrid(column, box, general);
    column->addItem(Gap());
    column->addWidget(atTime);
    AddCheckGrid(column, box,
                 {{"IDC_CHECK_S", "Position", 0, 0},
                  {"IDC_CHECK_V", "Velocity", 0, 1},
                  {"IDC_CHECK_SPEED", "Speed", 0, 2},
                  {"IDC_CHECK_A", "Acceleration", 0, 3}});
    column->addItem(Gap());
    column->addWidget(overInterval);
    AddCheckGrid(column, box, interval);
}

void MMotionLineOptions::EnableBoxes(std::initializer_list<int> fields, bool enabled)
{
    for (int f : fields) {
        // Disabling keeps the tick, so AnyBoxChecked still counts a greyed box that is checked.
        if (QCheckBox* box = CheckBox(f))
            box->setEnabled(enabled);
    }
}

bool MMotionLineOptions::AnyBoxChecked(std::initializer_list<int> fields) const
{
    for (int f : fields) {
        if (QCheckBox* box = CheckBox(f); box && box->isChecked())
            return true;
    }
    return false;
}

void MMotionLineOptions::CheckBoxOf(int field, bool checked)
{
    // setChecked emits toggled when the state changes but not clicked, so only rules connected to
    // toggled run again from here.
    if (QCheckBox* box = CheckBox(field))
        box->setChecked(checked);
}
