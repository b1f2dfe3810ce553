// MTopicOptions: the standard form, the "Options" group, the exchange by field table, the rules and the presets.
#include "MTopicOptions.h"

#include "MTopicFieldTable.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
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
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget or layout
// can be made, named and stored or added to a layout in one expression. The names matter later:
// FinishForm and SetPreviewMinimum find controls by them.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// className becomes the object name, which Translated uses as its translation context, so changing
// the object name later also changes where the texts are looked up. The standard form is built
// here, so the left pane and its closing spacer exist before a topic adds its first group.
MTopicOptions::MTopicOptions(const MTopicFieldTable& table, const char* className, QWidget* parent)
    : MQueryOptions(parent)
    , m_settings(table)
{
    setObjectName(QString::fromLatin1(className));
    BuildStandardForm();
}

QRadioButton* MTopicOptions::NewRadio(const char* name, const QString& text, QWidget* parent)
{
    return Named(new QRadioButton(text, parent), name);
}

QCheckBox* MTopicOptions::NewCheckBox(const char* name, const QString& text, QWidget* parent)
{
    return Named(new QCheckBox(text, parent), name);
}

// Widgets are created without a parent here and get one from the layout they end up in: the button
// rows from their group box, the rest from the dialog that holds the main panes.
void MTopicOptions::BuildStandardForm()
{
    auto* panes = Named(new QHBoxLayout(this), "horizontalLayout_MainPanes");
    m_leftPane = Named(new QVBoxLayout, "verticalLayout_LeftPane");
    auto* right = Named(new QVBoxLayout, "verticalLayout_RightPane");
    panes->addLayout(m_leftPane);
    panes->addLayout(right, 1);

    auto* top = Named(new QHBoxLayout, "horizontalLayout_NumQ_OK_Add_Cancel");
    top->addWidget(Named(new QLabel("Number of questions:"), "numQuestionsLabel"));
    auto* quantity = Named(new QLineEdit, "quantity");
    quantity->setFixedSize(40, 23);
    top->addWidget(quantity);
    top->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
    top->addWidget(Named(new QPushButton("OK"), "ok"));
    top->addWidget(Named(new QPushButton("Add && Continue"), "addContinue"));
    top->addWidget(Named(new QPushButton("Cancel"), "cancel"));
    top->addStretch();
    m_leftPane->addLayout(top);

    auto* presets = Named(new QGroupBox("Preset Choices"), "presetsGroup");
    auto* presetRow = Named(new QHBoxLayout(presets), "horizontalLayout_EasyMediumHard");
    presetRow->addWidget(Named(new QPushButton("&Easy"), "easy"));
    presetRow->addWidget(Named(new QPushButton("&Medium"), "medium"));
    presetRow->addWidget(Named(new QPushButton("&Hard"), "hard"));
    m_leftPane->addWidget(presets);

    auto* type = Named(new QGroupBox("Question Type"), "typeGroup");
    auto* typeRow = Named(new QHBoxLayout(type), "horizontalLayout_FreeMultChoice");
    auto* freeResponse = NewRadio("freeResponse", "&Free response", type);
    auto* multipleChoice = NewRadio("multipleChoice", "Multiple &choice", type);
    freeResponse->setChecked(true);
    auto* typeGroup = Named(new QButtonGroup(this), "questionTypeGroup");
    typeGroup->addButton(freeResponse);
    typeGroup->addButton(multipleChoice);
    typeRow->addWidget(freeResponse);
    typeRow->addWidget(multipleChoice);
    m_leftPane->addWidget(type);
    // Takes all spare height, so the groups stay together at the top. It must remain the last item
    // of the left pane, because AddGroup counts back one place from the end.
    m_leftPane->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* samplesRow = Named(new QHBoxLayout, "horizontalLayout_MoreSamples");
    samplesRow->addStretch();
    auto* more = Named(new QLabel("<a href=\"More\">More samples</a>"), "moreExamples");
    samplesRow->addWidget(more);
    right->addLayout(samplesRow);
    right->addWidget(Named(new QLineEdit, "directions"));
    auto* preview = Named(new QScrollArea, "preview");
    preview->setMinimumSize(450, 500);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right->addWidget(preview, 1);
}

QString MTopicOptions::Translated(const char* text) const
{
    const QByteArray context = objectName().toLatin1();
    return QCoreApplication::translate(context.constData(), text);
}

// The standard form leaves four items in the pane (top row, presets, question type, spacer), so
// the first group goes in at index 3 and the next at index 4. Groups therefore appear in the order
// they are added.
void MTopicOptions::AddGroup(QWidget* group)
{
    // Above the closing spacer.
    m_leftPane->insertWidget(m_leftPane->count() - 1, group);
}

void MTopicOptions::SetPreviewMinimum(const QSize& size)
{
    if (auto* preview = findChild<QScrollArea*>("preview"))
        preview->setMinimumSize(size);
}

// Must run before the Add... rows, which use the group and its layout without a check. Clearing
// the grid pointer makes the first radio row of this group open a grid of its own. A second call
// starts another group, and later rows go there.
QGroupBox* MTopicOptions::BeginOptionsGroup()
{
    m_optionsGroup = Named(new QGroupBox(Translated("Options")), "groupBox_Options");
    m_optionsLayout = Named(new QVBoxLayout(m_optionsGroup), "verticalLayout_Options");
    m_optionsGrid = nullptr;
    AddGroup(m_optionsGroup);
    return m_optionsGroup;
}

// The caption goes in column 0 and the buttons in columns 1 to 3; the empty column 4 takes the
// slack, so rows that follow each other line up on the left.
void MTopicOptions::AddRadioRow(const char* label, const char* labelName, const char* groupName,
                                const char* const names[3], const char* const texts[3])
{
    // The other kinds of row reset the pointer to null, so a radio row after one of them opens a
    // new grid below it. Without that, the row would join the earlier grid and appear above what
    // was added before it.
    if (!m_optionsGrid) {
        m_optionsGrid = Named(new QGridLayout, "gridLayout_Options");
        m_optionsGrid->setColumnStretch(4, 1);
        m_optionsLayout->addLayout(m_optionsGrid);
        m_optionsGridRows = 0;
    }
    const int row = m_optionsGridRows++;
    auto* caption = new QLabel(Translated(label), m_optionsGroup);
    if (labelName)
        caption->setObjectName(labelName);
    m_optionsGrid->addWidget(caption, row, 0);
    // All rows have the same parent widget, and Qt makes sibling radio buttons exclusive as one
    // set unless they are in button groups. A group for each row lets Notation and Answers each
    // keep a choice.
    auto* group = new QButtonGroup(this);
    if (groupName)
        group->setObjectName(groupName);
    for (int i = 0; i < 3; ++i) {
        QRadioButton* radio = NewRadio(names[i], Translated(texts[i]), m_optionsGroup);
        radio->setChecked(i == 0);
        group->addButton(radio);
        m_optionsGrid->addWidget(radio, row, i + 1);
    }
}

// The order of the names fixes the indexes: 0 for "y =", 1 for function notation, 2 for either.
// MTopicGenerator::DrawFunctionNotation reads the same values, so the order must not change.
void MTopicOptions::AddNotationRow(const char* yText, const char* functionText, const char* labelName,
                                   const char* groupName)
{
    const char* names[] = {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"};
    const char* texts[] = {yText, functionText, "Either"};
    AddRadioRow("Notation:", labelName, groupName, names, texts);
}

void MTopicOptions::AddAnswersRow(const char* labelName, const char* groupName)
{
    const char* names[] = {"IDC_RADIO_UNSIMPLIFIED", "IDC_RADIO_SIMPLIFIED", "IDC_RADIO_BOTH_SIMP"};
    const char* texts[] = {"Unsimplified", "Simplified", "Both"};
    AddRadioRow("Answers:", labelName, groupName, names, texts);
}

void MTopicOptions::AddLettersBox()
{
    m_optionsLayout->addWidget(
        NewCheckBox("IDC_CHECK_LETTERS", Translated("Vary letters for functions and variables"), m_optionsGroup));
    // Ends the run of radio rows, so the next one starts a grid under this box.
    m_optionsGrid = nullptr;
}

// The combo boxes stay empty here; FinishForm fills those that a table field names as its control.
void MTopicOptions::AddSizeRow(std::initializer_list<MSizeCombo> combos, int gap)
{
    auto* row = new QHBoxLayout;
    bool first = true;
    for (const MSizeCombo& c : combos) {
        // The gap goes before each combo box but the first: three combo boxes get two gaps, and
        // none stands at the left edge.
        if (!first)
            row->addItem(new QSpacerItem(gap, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        first = false;
        auto* label = new QLabel(Translated(c.label), m_optionsGroup);
        if (c.labelName)
            label->setObjectName(c.labelName);
        row->addWidget(label);
        auto* combo = Named(new QComboBox(m_optionsGroup), c.combo);
        combo->setFixedSize(c.width, 21);
        row->addWidget(combo);
    }
    row->addStretch();
    m_optionsLayout->addLayout(row);
    m_optionsGrid = nullptr;
}

void MTopicOptions::AddGraphBoxes(const char* functionControl)
{
    auto* row = new QHBoxLayout;
    row->addWidget(NewCheckBox("IDC_CHECK_GRAPH", Translated("Provide a blank graph"), m_optionsGroup));
    row->addWidget(NewCheckBox(functionControl, Translated("Provide a graph of the function"), m_optionsGroup));
    row->addStretch();
    m_optionsLayout->addLayout(row);
    m_optionsGrid = nullptr;
}

// column is an output: whatever it held is replaced by the new group's layout, which the group box
// owns.
QGroupBox* MTopicOptions::NewGroup(const char* objectName, const char* title, QVBoxLayout*& column)
{
    auto* group = Named(new QGroupBox(Translated(title)), objectName);
    column = new QVBoxLayout(group);
    AddGroup(group);
    return group;
}

// The dialog owns the button group and parent owns the buttons; place has nothing to do but
// position each one. The order of the list is the order in the group, which RadioButton uses to
// find a button by index.
QButtonGroup* MTopicOptions::NewRadioGroup(QWidget* parent, const char* groupName,
                                           std::initializer_list<MNamedControl> buttons,
                                           const std::function<void(QRadioButton*, const MNamedControl&)>& place)
{
    auto* group = Named(new QButtonGroup(this), groupName);
    bool first = true;
    for (const MNamedControl& b : buttons) {
        QRadioButton* radio = NewRadio(b.name, Translated(b.text), parent);
        radio->setChecked(first);
        first = false;
        group->addButton(radio);
        place(radio, b);
    }
    return group;
}

QButtonGroup* MTopicOptions::AddRadioButtons(QBoxLayout* row, QWidget* parent, const char* groupName,
                                             std::initializer_list<MNamedControl> buttons)
{
    return NewRadioGroup(parent, groupName, buttons, [row](QRadioButton* radio, const MNamedControl&) {
        row->addWidget(radio);
    });
}

QButtonGroup* MTopicOptions::AddRadioGrid(QGridLayout* grid, QWidget* parent, const char* groupName,
                                          std::initializer_list<MNamedControl> buttons)
{
    return NewRadioGroup(parent, groupName, buttons, [grid](QRadioButton* radio, const MNamedControl& b) {
        grid->addWidget(radio, b.row, b.column, 1, b.columnSpan);
    });
}

QGridLayout* MTopicOptions::AddCheckGrid(QBoxLayout* column, QWidget* parent,
                                         std::initializer_list<MNamedControl> boxes)
{
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    for (const MNamedControl& b : boxes)
        grid->addWidget(NewCheckBox(b.name, Translated(b.text), parent), b.row, b.column, 1, b.columnSpan);
    row->addLayout(grid);
    row->addStretch();
    column->addLayout(row);
    return grid;
}

QLabel* MTopicOptions::AddLabel(QBoxLayout* column, QWidget* parent, const char* text, const char* objectName)
{
    auto* label = new QLabel(Translated(text), parent);
    if (objectName)
        label->setObjectName(objectName);
    column->addWidget(label);
    return label;
}

// Looks at m_settings, not at the boxes, so the fields must have been read from the controls
// first. Only the box is changed: with both fields of {3, 4} at 0 and fallback 3, box 3 becomes
// checked while field 3 stays 0 until the next UpdateData(true).
void MTopicOptions::KeepOneChecked(std::initializer_list<int> fields, int fallback)
{
    for (int field : fields) {
        if (m_settings.Int(field))
            return;
    }
    if (QCheckBox* box = CheckBox(fallback))
        box->setChecked(true);
}

// Reads the boxes themselves, not m_settings, and does nothing if the form lacks either. Checking
// the blank graph again enables the function box but does not bring back its earlier check mark.
void MTopicOptions::ApplyGraphRule(int blankField, int functionField)
{
    QCheckBox* blank = CheckBox(blankField);
    QCheckBox* function = CheckBox(functionField);
    if (!blank || !function)
        return;
    if (!blank->isChecked())
        function->setChecked(false);
    function->setEnabled(blank->isChecked());
}

// Call this after all groups are in the left pane, since the lookup finds only descendants of the
// dialog. The control list, the combo box items and the wiring all depend on that.
void MTopicOptions::FinishForm()
{
    const MTopicFieldTable& table = m_settings.Table();
    // One slot for each field, null by default, so a field number indexes both the table and this
    // list. Fields with no control, or whose control is not found, stay null and the exchange
    // passes over them.
    m_controls.assign(table.fields.size(), nullptr);
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& field = table.fields[i];
        if (!field.control)
            continue;
        m_controls[i] = findChild<QWidget*>(QString::fromLatin1(field.control));
        if (!m_controls[i]) {
            qWarning("%s: the form has no control \"%s\"", metaObject()->className(), field.control);
            continue;
        }
        if (auto* combo = qobject_cast<QComboBox*>(m_controls[i])) {
            // Adding the first item to an empty combo box selects it and emits a change signal.
            // Blocking until the end of this branch keeps the refill from reaching any slot.
            QSignalBlocker quiet(combo);
            combo->clear();
            for (const CString& item : field.items)
                combo->addItem(QCoreApplication::translate(table.topic, item.GetString()));
            // The match is on the whole text, case included. If the stored text is not among the
            // items, findText gives -1 and the combo box shows no selection.
            combo->setCurrentIndex(combo->findText(m_settings.Text(int(i)).ToQString(),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    connectStandardControls();
    // A default QSize is invalid, so a topic that set no size keeps the one the form already has.
    // The resize comes last because wiring the standard controls adjusts the size.
    if (m_formSize.isValid())
        resize(m_formSize);
}

// The range test makes -1, a number past the table and any call before FinishForm, when the list
// is still empty, all give null.
QWidget* MTopicOptions::Control(int field) const
{
    return field >= 0 && size_t(field) < m_controls.size() ? m_controls[size_t(field)] : nullptr;
}

// Null also when the field's control is of another class, as with the two lookups below; callers
// must test the result.
QCheckBox* MTopicOptions::CheckBox(int field) const
{
    return qobject_cast<QCheckBox*>(Control(field));
}

QComboBox* MTopicOptions::ComboBox(int field) const
{
    return qobject_cast<QComboBox*>(Control(field));
}

// The table names just the first button of a radio field; the others are found by their place in
// its button group, in the order they were added. For the notation row, index 2 gives
// IDC_FORMATBOTH. An index outside the group gives null, and a button without a group can answer
// for index 0 alone.
QRadioButton* MTopicOptions::RadioButton(int field, int index) const
{
    auto* first = qobject_cast<QRadioButton*>(Control(field));
    if (!first || index == 0)
        return first;
    if (QButtonGroup* group = first->group()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        return index > 0 && index < buttons.size() ? qobject_cast<QRadioButton*>(buttons.at(index)) : nullptr;
    }
    return nullptr;
}

// One routine serves both directions, with dx telling which way the values go. The field's kind
// picks the exchange, and a control of a class that does not suit the kind is left out, so its
// field keeps its value.
void MTopicOptions::DoDataExchange(CDataExchange* dx)
{
    ExchangeLineEditInt(dx, m_quantityEdit, m_quantity);
    const MTopicFieldTable& table = m_settings.Table();
    for (int i : table.exchangeOrder) {
        QWidget* control = Control(i);
        if (!control)
            continue;
        switch (table.fields[size_t(i)].kind) {
        case MTopicField::Flag:
            // The cast is to the base class of buttons, so a flag may be shown by a radio button
            // as well as a check box.
            if (auto* box = qobject_cast<QAbstractButton*>(control))
                ExchangeCheckBox(dx, box, m_settings.IntRef(i));
            break;
        case MTopicField::Radio:
            if (auto* radio = qobject_cast<QRadioButton*>(control))
                ExchangeRadioIndex(dx, radio, m_settings.IntRef(i));
            break;
        case MTopicField::Number:
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                ExchangeLineEditInt(dx, edit, m_settings.IntRef(i));
            break;
        case MTopicField::Text:
            if (auto* combo = qobject_cast<QComboBox*>(control))
                ExchangeComboText(dx, combo, m_settings.TextRef(i));
            break;
        }
    }
}

void MTopicOptions::setEasyOptions()
{
    ApplyPresets(&MPresetRow::easy);
}

void MTopicOptions::setMediumOptions()
{
    ApplyPresets(&MPresetRow::medium);
}

void MTopicOptions::setHardOptions()
{
    ApplyPresets(&MPresetRow::hard);
}

// The pointer to member picks the column, so the three buttons share one loop. With a row {5, 1,
// PresetKeep, 0}, Easy stores 1 in field 5, Medium leaves it alone and Hard stores 0. Only
// m_settings is written here; the widgets change when an exchange copies the values to them.
void MTopicOptions::ApplyPresets(MPresetValue MPresetRow::*column)
{
    const MTopicFieldTable& table = m_settings.Table();
    for (const MPresetRow& row : m_presets) {
        const MPresetValue& value = row.*column;
        // The negative test must come before the cast below: -1 as size_t is huge and would be
        // reported as an error, though it is the agreed way to say that this table lacks the
        // field.
        if (row.field < 0 || value.kind == MPresetValue::Keep)
            continue;
        if (size_t(row.field) >= table.fields.size()) {
            qWarning("%s: a preset names field %d, which the table lacks", metaObject()->className(), row.field);
            continue;
        }
        const bool textField = table.fields[size_t(row.field)].kind == MTopicField::Text;
        // A text value must go with a text field, and a number with a flag, radio or number field.
        // A mismatch is logged and skipped, so the field keeps its value and the remaining rows
        // still apply.
        if (textField != (value.kind == MPresetValue::Text)) {
            qWarning("%s: the preset of %s is of the wrong kind", metaObject()->className(),
                     table.fields[size_t(row.field)].name);
            continue;
        }
        if (textField)
            m_settings.SetText(row.field, CString(Translated(value.text)));
        else
            m_settings.SetInt(row.field, value.number);
    }
}

void MTopicOptions::UpdateControls()
{
    UpdateData(true);
}

// The rules must run before the base class refreshes the samples. In a topic that uses
// ApplyGraphRule, clearing the blank graph box first reads the function field as still 1, then the
// rule unchecks its box; the second read stores 0 before the samples are made.
void MTopicOptions::optionsChanged()
{
    UpdateControls();
    // UpdateData(true) again, so the fields take what the rules changed, then the samples.
    MQueryOptions::optionsChanged();
}
