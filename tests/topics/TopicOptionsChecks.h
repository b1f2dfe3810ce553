// TopicOptionsChecks: the checks of a topic's form and record that its own tests make with its own facts
// (the shared behaviour of every topic is a row of the frame tables), and the settings and states of a
// dialog written by field and object names.
#pragma once

#include "TopicChecks.h"
#include "TopicClasses.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "MTopicRecord.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QStringList>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <memory>

namespace TopicOptionsChecks {

// The words of a settings or states text, split at white space outside double quotes.
inline QStringList Words(const QString& text)
{
    QStringList words;
    QString word;
    bool quoted = false;
    for (QChar c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c.isSpace() && !quoted) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

inline QString Unquoted(const QString& value)
{
    return value.startsWith('"') && value.endsWith('"') && value.size() >= 2 ? value.mid(1, value.size() - 2) : value;
}

// The number of a field of the record's table by name; fails the test when there is none.
inline int Field(const MTopicRecord& r, const char* name)
{
    const int field = r.Table().Find(name);
    if (field < 0)
        QTest::qFail(qPrintable(QString("no field %1").arg(name)), __FILE__, __LINE__);
    return field;
}

inline int Field(const MTopicGenerator& set, const char* name)
{
    return Field(set.m_settings, name);
}

inline bool IsText(const MTopicRecord& r, int field)
{
    return r.Table().fields[size_t(field)].kind == MTopicField::Text;
}

// Sets a field from the words of a text: a text field takes the value unquoted, any other its number.
inline void SetValue(MTopicRecord& r, int field, const QString& value)
{
    if (IsText(r, field))
        r.SetText(field, CString(Unquoted(value).toUtf8().constData()));
    else
        r.SetInt(field, value.toInt());
}

inline QString ValueText(const MTopicRecord& r, int field)
{
    return IsText(r, field) ? r.Text(field).ToQString() : QString::number(r.Int(field));
}

inline QString ShownText(QObject* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return QString();
}

// Applies "field=value field=value" to the record (a value in quotes is a text).
inline void ApplySettings(MTopicRecord& r, const QString& settings)
{
    for (const QString& item : Words(settings)) {
        const int at = item.indexOf('=');
        const QByteArray name = item.left(at).toLatin1();
        const int field = Field(r, name.constData());
        if (field >= 0)
            SetValue(r, field, item.mid(at + 1));
    }
}

inline void ApplySettings(MTopicGenerator&, MTopicRecord& r, const QString& settings)
{
    ApplySettings(r, settings);
}

// Checks "name=state,state" items: states on, off of a button, enabled, disabled of any control, or
// "name=\"text\"" the text a combo box shows; a "#field=value" item checks a field of the record.
inline void CheckStates(QWidget* d, const MTopicRecord& r, const QString& expected)
{
    for (const QString& item : Words(expected)) {
        const int at = item.indexOf('=');
        const QString name = item.left(at);
        const QString value = item.mid(at + 1);
        if (name.startsWith('#')) {
            const QByteArray field = name.mid(1).toLatin1();
            const int f = Field(r, field.constData());
            if (f >= 0)
                QVERIFY2(ValueText(r, f) == Unquoted(value), qPrintable(item + " is " + ValueText(r, f)));
            continue;
        }
        QVERIFY2(d, qPrintable(item));
        auto* control = d->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        if (value.startsWith('"')) {
            auto* combo = qobject_cast<QComboBox*>(control);
            QVERIFY2(combo && combo->currentText() == Unquoted(value),
                     qPrintable(item + " shows " + (combo ? combo->currentText() : QString("no text"))));
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        for (const QString& state : value.split(',')) {
            const bool holds = state == "on"         ? button && button->isChecked()
                               : state == "off"      ? button && !button->isChecked()
                               : state == "enabled"  ? control->isEnabled()
                               : state == "disabled" ? !control->isEnabled()
                                                     : false;
            QVERIFY2(holds, qPrintable(item));
        }
    }
}

inline void CheckStates(MTopicGenerator&, QWidget* d, const MTopicRecord& r, const QString& expected)
{
    CheckStates(d, r, expected);
}

// What the controls of the dialog show, field for field, differing from r; empty when they agree.
// Fields without a control are left out, and radio values no button shows when buttonless allows.
inline QString ControlsDifferFrom(MTopicOptions* d, const MTopicRecord& r, bool buttonless = false)
{
    QString differ;
    const MTopicFieldTable& table = r.Table();
    for (int f = 0; f < int(table.fields.size()); ++f) {
        const MTopicField& field = table.fields[size_t(f)];
        if (!field.control)
            continue;
        bool same = true;
        switch (field.kind) {
        case MTopicField::Flag:
            same = d->CheckBox(f) && d->CheckBox(f)->isChecked() == (r.Int(f) != 0);
            break;
        case MTopicField::Radio:
            same = d->RadioButton(f, r.Int(f)) ? d->RadioButton(f, r.Int(f))->isChecked() : buttonless;
            break;
        case MTopicField::Text:
            same = d->ComboBox(f) && d->ComboBox(f)->currentText() == r.Text(f).ToQString();
            break;
        case MTopicField::Number:
            break;
        }
        if (!same)
            differ += QString(field.name) + ' ';
    }
    return differ;
}

// The values go into the dialog's controls and come back from them into a record reset to its defaults.
inline void CheckEveryFieldIsExchanged(MTopicOptions* d, const MTopicRecord& values)
{
    MTopicRecord& r = d->m_settings;
    r = values;
    d->UpdateData(false);
    const QString differ = ControlsDifferFrom(d, values);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == values);
}

// The control of that object name on the dialog, showing the text (any text when it is empty), on a
// dialog of that object name and title.
inline void CheckFormControl(QWidget& dialog, const QString& name, const QString& text, const QString& dialogName,
                             const QString& title)
{
    QObject* control = dialog.findChild<QObject*>(name);
    QVERIFY2(control, qPrintable(name));
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        shown = group->title();
    if (!text.isEmpty())
        QCOMPARE(shown, text);
    QCOMPARE(dialog.objectName(), dialogName);
    QCOMPARE(dialog.windowTitle(), title);
}

// The common set fields of a default set: its stored bytes without the topic's default record.
template <class Set>
QByteArray CommonPartOf(const QByteArray& defaultRecord)
{
    Set set;
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - defaultRecord.size());
}

// Loading a record of a newer schema is refused with the frame's message.
inline void CheckRefusedAsNewer(const std::function<void()>& load)
{
    bool thrown = false;
    try {
        load();
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

template <class Set>
void CheckFutureSchemaIsRefused(const QByteArray& bytes)
{
    CheckRefusedAsNewer([&] { LoadedSet<Set>(bytes); });
}

// The set (its settings made by the caller, unlike the frame table's defaults) makes three questions;
// its clone stores the same bytes and has a dialog of its own with the same settings.
template <class Set>
void CheckCloneStoresTheOriginalsBytes(Set& set)
{
    set.SettingsToDialog();
    QCOMPARE(set.GenerateQuestions(3, false, true), 3);
    QCOMPARE(set.GetQuestionCount(), 3);
    std::unique_ptr<CObject> clone(CloneViaArchive(&set));
    auto* copy = dynamic_cast<Set*>(clone.get());
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), StoredSet(set));
    QVERIFY(copy->TopicOptions()->m_settings == set.m_settings);
    QVERIFY(copy->GetOptionDialog() != set.GetOptionDialog());
}

} // namespace TopicOptionsChecks
