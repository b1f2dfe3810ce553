// StandInOptions: the stand-in topic's option dialog, a form carrying every standard control by name.
#include "StandInOptions.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

namespace {

// Lays out a dialog of named controls and moves its option values between widgets and member
// fields. The constructor creates and names the controls before connectStandardControls runs.
// DoDataExchange then copies fields to widgets or back, as the exchange's saving flag tells, while
// the preset methods change just m_level and leave the slider to a later loading exchange. Two
// counters record how often the dialog's callbacks ran.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    // The pointer comes back with its own type, so a control can be made, named and stored or
    // added to a layout in one expression.
    return widget;
}

} // namespace

StandInOptions::StandInOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    setObjectName("StandInOptions");
    setWindowTitle("Stand-in Questions");

    // Passing this installs the layout on the dialog. The widgets below are made without a parent
    // and get theirs through the layouts, which also settles who deletes them.
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);

    auto* presets = Named(new QGroupBox, "presetsGroup");
    auto* presetRow = new QHBoxLayout(presets);
    presetRow->addWidget(Named(new QPushButton, "easy"));
    presetRow->addWidget(Named(new QPushButton, "medium"));
    presetRow->addWidget(Named(new QPushButton, "hard"));
    left->addWidget(presets);

    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(new QLabel("Level:"));
    m_levelSlider = Named(new QSlider(Qt::Horizontal), "level");
    m_levelSlider->setRange(1, 5);
    levelRow->addWidget(m_levelSlider);
    // The text matches the starting level: 1 * 20 gives 20. DoDataExchange rewrites it for other
    // levels.
    m_rangeLabel = Named(new QLabel("(\u00b120)"), "rangeLabel");
    levelRow->addWidget(m_rangeLabel);
    left->addLayout(levelRow);

    auto* type = Named(new QGroupBox, "typeGroup");
    auto* typeColumn = new QVBoxLayout(type);
    m_freeResponse = Named(new QRadioButton, "freeResponse");
    m_multipleChoiceButton = Named(new QRadioButton, "multipleChoice");
    typeColumn->addWidget(m_freeResponse);
    typeColumn->addWidget(m_multipleChoiceButton);
    left->addWidget(type);

    m_exactBox = Named(new QCheckBox("Exact answers"), "exact");
    left->addWidget(m_exactBox);
    m_wordingCombo = Named(new QComboBox, "wording");
    // The order matters, since the item's index is what m_wording holds: CreateQuestion takes 1
    // for "Problem".
    m_wordingCombo->addItems({"Question", "Problem"});
    left->addWidget(m_wordingCombo);

    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel, "numQuestionsLabel"), 0, 0);
    grid->addWidget(Named(new QLineEdit, "quantity"), 0, 1);
    grid->addWidget(new QLabel("Directions:"), 1, 0);
    grid->addWidget(Named(new QLineEdit, "directions"), 1, 1);
    left->addLayout(grid);
    left->addWidget(Named(new QLabel, "moreExamples"));
    left->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Named(new QPushButton, "ok"));
    buttons->addWidget(Named(new QPushButton, "addContinue"));
    buttons->addWidget(Named(new QPushButton, "cancel"));
    left->addLayout(buttons);

    auto* preview = Named(new QScrollArea, "preview");
    preview->setMinimumSize(420, 460);
    columns->addWidget(preview, 1);

    // Runs last, when the controls exist under their names and the pointers that optionsChanged
    // uses are set.
    connectStandardControls();
}

void StandInOptions::DoDataExchange(CDataExchange* dx)
{
    ExchangeLineEditInt(dx, m_quantityEdit, m_quantity);
    if (dx->m_saving) {
        m_level = m_levelSlider->value();
    } else {
        // setValue would emit valueChanged while the fields after the level are still to be
        // exchanged; the blocker holds that back until the slider is set.
        QSignalBlocker quiet(m_levelSlider);
        m_levelSlider->setValue(m_level);
    }
    // By now m_level is current in both directions; level 3 shows 60.
    m_rangeLabel->setText(QString::fromUtf8("(\u00b1%1)").arg(m_level * 20));
    ExchangeRadioIndex(dx, m_freeResponse, m_multipleChoice);
    ExchangeCheckBox(dx, m_exactBox, m_exact);
    ExchangeComboIndex(dx, m_wordingCombo, m_wording);
}

void StandInOptions::onFirstExamplesShown()
{
    ++m_firstShownCalls;
}

void StandInOptions::setEasyOptions()
{
    m_level = 1;
}

void StandInOptions::setMediumOptions()
{
    m_level = 3;
}

void StandInOptions::setHardOptions()
{
    m_level = 5;
}

void StandInOptions::optionsChanged()
{
    ++m_optionsChangedCalls;
    // Exact answers are asked for in free response only.
    m_exactBox->setEnabled(!m_multipleChoiceButton->isChecked());
    // The base runs after the exact box is enabled or disabled, so it meets the form in its new
    // state.
    MQueryOptions::optionsChanged();
}
