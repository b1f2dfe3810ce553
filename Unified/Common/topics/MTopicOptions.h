// MTopicOptions: the option dialog frame every topic shares: the standard form, the "Options" group
// most topics open with, the exchange of the topic's field table with its controls, the order of the
// enable rules, and the presets the topic's table of rows gives.
#pragma once

#include "MQueryOptions.h"
#include "MTopicRecord.h"

#include <QtCore/QSize>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// A combo box of a size row: the label before it, the combo box's object name and fixed width.
struct MSizeCombo
{
    const char* label;
    const char* combo;
    int width = 50;
    const char* labelName = nullptr;  // the label's object name, when the form names it
};

// A control of a topic group: its object name and text, and its cell when it goes on a grid.
struct MNamedControl
{
    const char* name;
    const char* text;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
};

// What a preset gives one field: a number, the text of one of its combo box's items (translated as
// the dialog's texts are), or nothing (PresetKeep: the field keeps its value).
struct MPresetValue
{
    enum Kind { Keep, Number, Text };

    constexpr MPresetValue() = default;
    constexpr MPresetValue(int32_t value) : kind(Number), number(value) {}
    constexpr MPresetValue(const char* item) : kind(Text), text(item) {}

    Kind kind = Keep;
    int32_t number = 0;
    const char* text = nullptr;
};

inline constexpr MPresetValue PresetKeep{};

// A row of a topic's preset table: a field and its value under Easy, Medium and Hard.
struct MPresetRow
{
    int field;  // -1 (a field the topic's table lacks): the row is skipped
    MPresetValue easy;
    MPresetValue medium;
    MPresetValue hard;
};

// The working copy of the topic's options lives in m_settings; the question set copies its own
// record in and out. A topic builds its groups into the left pane (the "Options" group with
// BeginOptionsGroup and the Add... rows, its own groups with AddGroup), then calls FinishForm, which
// fills the combo boxes from the table and wires the standard controls; every check box, radio button
// and combo box then refreshes the samples by itself. The presets are the topic's table of rows, applied
// to m_settings by the Easy, Medium and Hard buttons.
class MTopicOptions : public MQueryOptions
{
    Q_OBJECT

public:
    MTopicOptions(const MTopicFieldTable& table, const char* className, QWidget* parent);

    // The quantity, then the fields in the table's exchange order.
    void DoDataExchange(CDataExchange* dx) override;
    // The topic's enable rules; they begin with UpdateData(true). None here.
    virtual void UpdateControls();

    // The control of a field, found by its object name; null when the form lacks it.
    QWidget* Control(int field) const;
    QCheckBox* CheckBox(int field) const;
    QComboBox* ComboBox(int field) const;
    QRadioButton* RadioButton(int field, int index) const;

    MTopicRecord m_settings;

public slots:
    void optionsChanged() override;
    // The preset table's column, row by row.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The text in this dialog's translation context (its class name).
    QString Translated(const char* text) const;
    // The left pane's place for the topic's groups, above the closing spacer.
    void AddGroup(QWidget* group);
    // The form's size once the standard controls are in (they adjust the size to the contents).
    void SetFormSize(const QSize& size) { m_formSize = size; }
    // The preview's least size; 450 x 500 unless the topic sets another.
    void SetPreviewMinimum(const QSize& size);
    void FinishForm();
    // The preset table; rows apply in order, so a later row of the same field overrides an earlier one.
    void SetPresets(std::vector<MPresetRow> rows) { m_presets = std::move(rows); }

    // ---- The "Options" group (groupBox_Options), its rows in the order added
    QGroupBox* BeginOptionsGroup();
    // "Notation:" and IDC_FORMATY, IDC_FORMATFX, IDC_FORMATBOTH in one button group, on the group's grid.
    void AddNotationRow(const char* yText = "y =", const char* functionText = "f(x) =",
                        const char* labelName = nullptr, const char* groupName = nullptr);
    // "Answers:" and IDC_RADIO_UNSIMPLIFIED, IDC_RADIO_SIMPLIFIED, IDC_RADIO_BOTH_SIMP on the same grid.
    void AddAnswersRow(const char* labelName = nullptr, const char* groupName = nullptr);
    // IDC_CHECK_LETTERS, "Vary letters for functions and variables".
    void AddLettersBox();
    // One row of labelled combo boxes, a fixed gap between them and a stretch after.
    void AddSizeRow(std::initializer_list<MSizeCombo> combos, int gap = 60);
    // IDC_CHECK_GRAPH "Provide a blank graph" and IDC_CHECK_FUNCTION "Provide a graph of the function".
    void AddGraphBoxes(const char* functionControl = "IDC_CHECK_FUNCTION");
    QVBoxLayout* OptionsLayout() const { return m_optionsLayout; }

    // ---- The topic's own groups
    // A group box (title translated) with a vertical layout, added to the left pane.
    QGroupBox* NewGroup(const char* objectName, const char* title, QVBoxLayout*& column);
    // Radio buttons in a new button group of that name, the first checked, appended to the row.
    QButtonGroup* AddRadioButtons(QBoxLayout* row, QWidget* parent, const char* groupName,
                                  std::initializer_list<MNamedControl> buttons);
    // The same on a grid, each button in its cell (row, column, span).
    QButtonGroup* AddRadioGrid(QGridLayout* grid, QWidget* parent, const char* groupName,
                               std::initializer_list<MNamedControl> buttons);
    // Check boxes on a grid (spacing 12 across, none down), indented by 10 and followed by a stretch,
    // as the next row of the column.
    QGridLayout* AddCheckGrid(QBoxLayout* column, QWidget* parent, std::initializer_list<MNamedControl> boxes);
    // A label (object name optional) as the next row of the column.
    QLabel* AddLabel(QBoxLayout* column, QWidget* parent, const char* text, const char* objectName = nullptr);

    // ---- Rules
    // Checks the fallback box when none of the fields' boxes is checked (read from m_settings).
    void KeepOneChecked(std::initializer_list<int> fields, int fallback);
    // "Provide a graph of the function" only with a blank graph: cleared and disabled without one.
    void ApplyGraphRule(int blankField, int functionField);

    // Made by the standard form; shared with the topic's own groups.
    static QRadioButton* NewRadio(const char* name, const QString& text, QWidget* parent);
    static QCheckBox* NewCheckBox(const char* name, const QString& text, QWidget* parent);

private:
    void BuildStandardForm();
    // A label and three radio buttons in a button group, as the next row of the options grid.
    void AddRadioRow(const char* label, const char* labelName, const char* groupName, const char* const names[3],
                     const char* const texts[3]);
    // Radio buttons in a new button group of that name, the first checked, each placed by place.
    QButtonGroup* NewRadioGroup(QWidget* parent, const char* groupName, std::initializer_list<MNamedControl> buttons,
                                const std::function<void(QRadioButton*, const MNamedControl&)>& place);

    void ApplyPresets(MPresetValue MPresetRow::*column);

    std::vector<MPresetRow> m_presets;
    QVBoxLayout* m_leftPane = nullptr;
    QGroupBox* m_optionsGroup = nullptr;
    QVBoxLayout* m_optionsLayout = nullptr;
    QGridLayout* m_optionsGrid = nullptr;  // the notation and answers rows, while they follow each other
    int m_optionsGridRows = 0;
    QSize m_formSize;
    std::vector<QWidget*> m_controls;  // one per field, by field number
};
