// TopicOptionsChecks: the checks of a topic's form and record that its own tests make with its own facts
// (the shared behaviour of every topic is a row of the frame tables).
#pragma once

#include "TopicChecks.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace TopicOptionsChecks {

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

// A record of a newer schema is refused with the frame's message.
template <class Set>
void CheckFutureSchemaIsRefused(const QByteArray& bytes)
{
    bool thrown = false;
    try {
        LoadedSet<Set>(bytes);
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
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
