// TopicOptionsChecks: the checks of a limits topic's set and option dialog that every topic shares,
// given the topic's own facts (its class names, its record bytes, its own values to compare).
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

// The set made by its class name: a plain CObject record of schema 1 with the topic's own dialog,
// which points back at the set.
template <class Set, class Dialog>
void CheckCreatedByClassName(const char* className)
{
    RegisterTopicClasses();
    CRuntimeClass* record = ClassRegistry::FromName(className);
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* set = dynamic_cast<Set*>(object.get());
    QVERIFY(set);
    QCOMPARE(set->GetRuntimeClass(), record);
    QVERIFY(dynamic_cast<Dialog*>(set->GetOptionDialog()));
    QCOMPARE(set->GetOptionDialog()->m_generator, static_cast<MGenerator*>(set));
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

// A schema-1 record has no function graph: it is taken from the blank graph, and stored again the
// record is schema 2 with the function graph last. recordBytes(schema, blank) is the topic's record
// with the function graph equal to the blank graph; facts(loaded) checks the topic's own values.
template <class Set, class RecordBytes, class Facts>
void CheckSchemaOneTakesFunctionGraphFromBlankGraph(const QByteArray& common, RecordBytes recordBytes, Facts facts)
{
    for (int32_t blank : {0, 1}) {
        auto loaded = LoadedSet<Set>(common + recordBytes(1, blank));
        QCOMPARE(loaded->m_settings.Int(Set::FunctionGraphField), blank);
        facts(*loaded);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
        QCOMPARE(StoredSet(*loaded), common + recordBytes(2, blank));
    }
}

// The function graph is offered only with a blank graph; unchecking the blank graph unchecks it.
template <class Set>
void CheckGraphRule()
{
    Set set;
    auto* d = set.TopicOptions();
    d->UpdateData(false);
    QCheckBox* blank = d->CheckBox(Set::BlankGraphField);
    QCheckBox* function = d->CheckBox(Set::FunctionGraphField);
    blank->click();
    QVERIFY(blank->isChecked() && function->isEnabled());
    function->click();
    QCOMPARE(d->m_settings.Int(Set::FunctionGraphField), 1);
    blank->click();
    QVERIFY(!function->isChecked() && !function->isEnabled());
    QCOMPARE(d->m_settings.Int(Set::FunctionGraphField), 0);
    QCOMPARE(d->m_settings.Int(Set::BlankGraphField), 0);
}

// The set (its settings made by the caller) makes three questions; its clone stores the same bytes
// and has a dialog of its own with the same settings.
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

// Free response is format 9 and multiple choice 8; the question type and the dialog follow.
template <class Set>
void CheckFormatChange()
{
    Set set;
    set.GenerateQuestions(3, false, true);
    set.SetQuestionFormat(10);
    QCOMPARE(set.m_settings.Int(Set::QuestionTypeField), 0);
    QCOMPARE(set.GetQuestionFormat(), 9);
    set.SetQuestionFormat(8);
    QCOMPARE(set.m_settings.Int(Set::QuestionTypeField), 1);
    QCOMPARE(set.GetQuestionFormat(), 8);
    auto* d = set.TopicOptions();
    QCOMPARE(d->m_settings.Int(Set::QuestionTypeField), 1);
    d->UpdateData(false);
    QVERIFY(d->RadioButton(Set::QuestionTypeField, 1)->isChecked());
}

} // namespace TopicOptionsChecks
