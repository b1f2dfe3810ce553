// MTopicOptions: the option dialog frame every topic shares: the standard form, the exchange of the
// topic's field table with its controls, and the order of the enable rules.
#pragma once

#include "MQueryOptions.h"
#include "MTopicRecord.h"

#include <QtCore/QSize>

#include <vector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QVBoxLayout;

// The working copy of the topic's options lives in m_settings; the question set copies its own
// record in and out. A topic builds its groups into the left pane (AddGroup), then calls
// FinishForm, which fills the combo boxes from the table and wires the standard controls.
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

protected:
    // The left pane's place for the topic's groups, above the closing spacer.
    void AddGroup(QWidget* group);
    // The form's size once the standard controls are in (they adjust the size to the contents).
    void SetFormSize(const QSize& size) { m_formSize = size; }
    void FinishForm();

    // Made by the standard form; shared with the topic's own groups.
    static QRadioButton* NewRadio(const char* name, const QString& text, QWidget* parent);
    static QCheckBox* NewCheckBox(const char* name, const QString& text, QWidget* parent);

private:
    void BuildStandardForm();

    QVBoxLayout* m_leftPane = nullptr;
    QSize m_formSize;
    std::vector<QWidget*> m_controls;  // one per field, by field number
};
