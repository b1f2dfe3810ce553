// CDataExchange: the direction of one dialog data exchange, and the exchange functions per kind of control.
#include "CDataExchange.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

namespace {

// The run of consecutive radio buttons among the parent's children that holds the button.
QList<QRadioButton*> RadioRun(QRadioButton* button)
{
    // The run follows the parent's child list, not the layout on screen: children label, A, B,
    // check box, C give {A, B} for either A or B. Any other child object between two radio buttons
    // splits them into separate runs, so inserting one or reordering the children changes the
    // indexes that get saved.
    QObject* parent = button->parent();
    // A button without a parent is a run of its own, so it has index 0.
    if (!parent)
        return {button};
    const QObjectList& children = parent->children();
    int at = children.indexOf(button);
    int first = at;
    while (first > 0 && qobject_cast<QRadioButton*>(children.at(first - 1)))
        --first;
    QList<QRadioButton*> run;
    for (int i = first; i < children.size(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(children.at(i));
        if (!radio)
            break;
        run << radio;
    }
    return run;
}

} // namespace

void ExchangeLineEditInt(CDataExchange* dx, QLineEdit* edit, int32_t& value)
{
    // Empty or non-numeric text is saved as 0, because toInt returns 0 on failure and the failure
    // flag is not asked for. Base 10 is explicit, so "010" reads as 10.
    if (dx->m_saving)
        value = edit->text().toInt(nullptr, 10);
    else
        edit->setText(QString::number(value, 10));
}

void ExchangeCheckBox(CDataExchange* dx, QAbstractButton* box, int32_t& value)
{
    // Any non-zero value loads as checked but is saved as 1, so a variable holding 5 comes back as
    // 1.
    if (dx->m_saving)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

void ExchangeComboIndex(CDataExchange* dx, QComboBox* combo, int32_t& index)
{
    // A combo with no selection saves -1, and loading -1 clears the selection again.
    if (dx->m_saving)
        index = combo->currentIndex();
    else
        SetComboIndexQuietly(combo, index);
}

void ExchangeComboText(CDataExchange* dx, QComboBox* combo, CString& text)
{
    if (dx->m_saving) {
        text = CString(combo->currentText());
    } else {
        // The match is on the whole text including case, and the first of several equal items
        // wins. Text not in the list gives -1, which leaves the combo with nothing selected.
        int index = combo->findData(text.ToQString(), Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        SetComboIndexQuietly(combo, index);
    }
}

void ExchangePlainText(CDataExchange* dx, QPlainTextEdit* edit, CString& text)
{
    if (dx->m_saving)
        text = CString(edit->toPlainText());
    else
        SetPlainTextQuietly(edit, text);
}

void ExchangeRadioIndex(CDataExchange* dx, QRadioButton* button, int32_t& index)
{
    if (dx->m_saving) {
        int32_t checked = GetRadioIndex(button);
        // A negative result means there is no single choice to save, so the variable keeps its
        // previous value.
        if (checked >= 0)
            index = checked;
    } else {
        SetRadioIndex(button, index);
    }
}

void SetComboIndexQuietly(QComboBox* combo, int32_t index)
{
    QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void SetSpinValueQuietly(QSpinBox* spin, int32_t value)
{
    QSignalBlocker blocker(spin);
    // The spin box clamps to its range, so the range must be set before the value: 150 with a
    // maximum of 99 becomes 99.
    spin->setValue(value);
}

void SetDoubleSpinValueQuietly(QDoubleSpinBox* spin, double value)
{
    QSignalBlocker blocker(spin);
    // Besides clamping, the spin box rounds to its number of decimals: 1.236 with two decimals is
    // held as 1.24.
    spin->setValue(value);
}

void SetLineEditTextQuietly(QLineEdit* edit, const CString& text)
{
    QSignalBlocker blocker(edit);
    edit->setText(text.ToQString());
}

void SetPlainTextQuietly(QPlainTextEdit* edit, const CString& text)
{
    QSignalBlocker blocker(edit);
    edit->setPlainText(text.ToQString());
}

int32_t GetRadioIndex(QRadioButton* button)
{
    // An explicit group takes precedence over the run. The index is the position in the group's
    // button list, not the id given to the button.
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return -3;
        int at = group->buttons().indexOf(checked);
        return at < 0 ? -4 : int32_t(at);
    }
    QList<QRadioButton*> run = RadioRun(button);
    int32_t found = -2;
    for (int i = 0; i < run.size(); ++i) {
        if (!run.at(i)->isChecked())
            continue;
        // A second checked button ends the search: states 0,1,0 give 1, while 1,0,1 give -1.
        if (found >= 0)
            return -1;
        found = int32_t(i);
    }
    return found;
}

bool SetRadioIndex(QRadioButton* button, int32_t index)
{
    QAbstractButton* target = nullptr;
    if (QButtonGroup* group = button->group()) {
        // This is the same list GetRadioIndex searches, so an index saved there selects the same
        // button here.
        QList<QAbstractButton*> buttons = group->buttons();
        if (index < 0 || index >= buttons.size())
            return false;
        target = buttons.at(index);
    } else {
        QList<QRadioButton*> run = RadioRun(button);
        if (index < 0 || index >= run.size())
            return false;
        target = run.at(index);
    }
    // Signals are not blocked here, so slots connected to the button run when the choice really
    // changes.
    if (!target->isChecked())
        target->setChecked(true);
    return true;
}
