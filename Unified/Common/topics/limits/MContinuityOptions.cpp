// MContinuityOptions: the Complexity group, the pair slots, the enable rules and the presets.
#include "MContinuityOptions.h"

#include "MContinuityGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using ContinuityFields = MContinuityGenerator;

namespace {

// Lays out the choices of the continuity topic and keeps them consistent. The constructor adds the
// problem and discontinuity controls to the complexity group of the base form and then routes six
// check boxes through two slots. Each discontinuity type with two names has a box in either
// column, and the slots see to it that at most one of the two is on. The rules read m_settings, so
// UpdateData(true) has to run before them. They also keep at least one type ticked, falling back
// on the jump.
QString ContinuityTr(const char* text)
{
    return QCoreApplication::translate("MContinuityOptions", text);
}

} // namespace

MContinuityOptions::MContinuityOptions(QWidget* parent)
    : MLimitsOptions(ContinuityFields::Fields(), "MContinuityOptions", ContinuityTr(ContinuityFields::Title()), parent)
{
    SetFormSize(QSize(1016, 748));
    // The label made by the base form is found by its translated text. If that wording or its
    // translation changes in one place only, nothing matches and the old label stays.
    const QString frameLabel = QCoreApplication::translate("MContinuityOptions", "Limit (x-value) range:");
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text() == frameLabel)
            label->setText(ContinuityTr("Solution range:"));
    }

    QWidget* box = m_complexityGroup;
    m_complexity->addWidget(new QLabel(ContinuityTr("Problem:"), box));
    auto* problem = new QButtonGroup(this);
    problem->setObjectName("buttonGroup13");
    // This name and those of the check boxes below are the ones given in the generator's field
    // table, so they have to change together.
    QRadioButton* intervals =
        NewRadio("IDC_RADIO_INTERVALS", ContinuityTr("Find intervals where function is continuous"), box);
    QRadioButton* classify = NewRadio(
        "IDC_RADIO_CLASSIFY", ContinuityTr("Determine continuity, find and classify discontinuities if any"), box);
    intervals->setChecked(true);
    problem->addButton(intervals);
    problem->addButton(classify);
    m_complexity->addWidget(intervals);
    m_complexity->addWidget(classify);

    // Each alternate name stands beside the kind it renames.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->addWidget(new QLabel(ContinuityTr("Discontinuities:"), box), 0, 0);
    grid->addWidget(new QLabel(ContinuityTr("Alternate nomenclature:"), box), 0, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_ESSENTIAL", ContinuityTr("Essential (includes basic trig)"), box), 1, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_INFINITE", ContinuityTr("Infinite"), box), 1, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_JUMP", ContinuityTr("Jump"), box), 2, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_STEP", ContinuityTr("Step"), box), 2, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_REMOVABLE", ContinuityTr("Removable"), box), 3, 0);
    grid->addWidget(NewCheckBox("IDC_CHECK_POINT", ContinuityTr("Point"), box), 3, 1);
    grid->addWidget(NewCheckBox("IDC_CHECK_OSCILLATING", ContinuityTr("Oscillating (only sin(1/x) or cos(1/x))"), box),
                    4, 0);
    m_complexity->addLayout(grid);

    m_complexity->addWidget(new QLabel(ContinuityTr("Also include:"), box));
    m_complexity->addWidget(
        NewCheckBox("IDC_CHECK_CLEARLY_CONTINUOUS", ContinuityTr("Clearly continuous polynomial functions"), box));
    m_complexity->addWidget(NewCheckBox(
        "IDC_CHECK_CONTINUOUS",
        ContinuityTr("Continuous functions with forms similar to those \ncontaining selected discontinuities"), box));
    m_complexity->addWidget(
        NewCheckBox("IDC_CHECK_FRACTIONAL", ContinuityTr("Include discontinuities at fractions"), box));

    // The range is given as text because it is one of the combo entries, while the flags and the
    // problem mode are numbers. The alternate names are off at every level, so a preset never
    // turns on both names of a pair.
    SetPresets({
        // field                                      Easy Medium Hard
        {ContinuityFields::XValueRangeField,          "3", "3",   "3"},
        {ContinuityFields::IncludeFractionsField,     0,   0,     0},
        {ContinuityFields::ProblemModeField,          0,   1,     1},
        {ContinuityFields::OscillatingField,          0,   0,     1},
        {ContinuityFields::RemovableField,            1,   1,     1},
        {ContinuityFields::JumpField,                 1,   1,     1},
        {ContinuityFields::EssentialField,            1,   1,     1},
        {ContinuityFields::StepField,                 0,   0,     0},
        {ContinuityFields::InfiniteField,             0,   0,     0},
        {ContinuityFields::PointField,                0,   0,     0},
        {ContinuityFields::ContinuousLookalikesField, 0,   0,     1},
        {ContinuityFields::ClearlyContinuousField,    1,   1,     0},
    });

    // The form is finished before the boxes are rewired, because disconnect can remove only a
    // connection that already exists.
    FinishForm();

    // The six pair boxes go to the pair slots instead of straight to optionsChanged.
    for (int field : {int(ContinuityFields::EssentialField), int(ContinuityFields::JumpField), int(ContinuityFields::RemovableField)}) {
        QCheckBox* check = CheckBox(field);
        // Left connected, optionsChanged would also run on its own for the same click, possibly
        // while both names of a pair were still ticked.
        disconnect(check, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
        connect(check, &QCheckBox::clicked, this, &MContinuityOptions::on_left_one_selected);
    }
    for (int field : {int(ContinuityFields::InfiniteField), int(ContinuityFields::StepField), int(ContinuityFields::PointField)}) {
        QCheckBox* check = CheckBox(field);
        disconnect(check, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
        connect(check, &QCheckBox::clicked, this, &MContinuityOptions::on_right_one_selected);
    }
}

// Reads the stored settings and not the boxes, so they have to be up to date. The polynomial and
// lookalike options do not count, because the generator still has to pick one of these seven
// kinds.
bool MContinuityOptions::AnyKindChecked() const
{
    for (int field : {int(ContinuityFields::OscillatingField), int(ContinuityFields::RemovableField), int(ContinuityFields::JumpField), int(ContinuityFields::EssentialField),
                      int(ContinuityFields::StepField), int(ContinuityFields::InfiniteField), int(ContinuityFields::PointField)}) {
        if (m_settings.Int(field))
            return true;
    }
    return false;
}

// Ticks only the box. The stored setting keeps its value until it is set separately or read from
// the form again.
void MContinuityOptions::CheckJump()
{
    if (QCheckBox* jump = CheckBox(ContinuityFields::JumpField))
        jump->setChecked(true);
}

void MContinuityOptions::UpdateControls()
{
    UpdateData(true);
    ApplyGraphRule();
    if (!AnyKindChecked()) {
        CheckJump();
        // Stored as well as ticked, so the settings are right at once without reading the form a
        // second time.
        m_settings.SetInt(ContinuityFields::JumpField, 1);
    }
}

// Does nothing while onField is off, so the other pairs keep their state. Box and setting are
// cleared together to stay in step. In Qt setChecked does not emit clicked, so clearing the
// partner does not start the opposite slot.
void MContinuityOptions::Exclude(int onField, int offField)
{
    if (!m_settings.Int(onField))
        return;
    if (QCheckBox* other = CheckBox(offField))
        other->setChecked(false);
    m_settings.SetInt(offField, 0);
}

// The slot does not ask which box was clicked and goes through all three pairs. That works because
// a pair has both boxes on only just after a click, and here the left one was clicked. Ticking
// Jump while Step is on therefore clears Step.
void MContinuityOptions::on_left_one_selected()
{
    UpdateData(true);
    if (!AnyKindChecked())
        CheckJump();
    Exclude(ContinuityFields::JumpField, ContinuityFields::StepField);
    Exclude(ContinuityFields::EssentialField, ContinuityFields::InfiniteField);
    Exclude(ContinuityFields::RemovableField, ContinuityFields::PointField);
    optionsChanged();
}

// The mirror case, in which the alternate name wins. If Step was the only type and is unticked,
// Jump is ticked in its place.
void MContinuityOptions::on_right_one_selected()
{
    UpdateData(true);
    if (!AnyKindChecked())
        CheckJump();
    Exclude(ContinuityFields::StepField, ContinuityFields::JumpField);
    Exclude(ContinuityFields::InfiniteField, ContinuityFields::EssentialField);
    Exclude(ContinuityFields::PointField, ContinuityFields::RemovableField);
    optionsChanged();
}
