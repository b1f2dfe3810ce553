// SolutionOptionsChecks: what the option tests of the introduction and separable topics share: their
// common record layout as bytes, clicks on named controls and the state of a control in one word.
#pragma once

#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MTopicOptions.h"
#include "MTopicRecord.h"

#include "CArchive.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include <functional>

namespace SolutionOptionsChecks {

// The record after the set's common fields: version, question type, the two texts, eleven int32.
inline QByteArray RecordBytes(int32_t version, int32_t type, const char* size, const char* interval,
                              const QList<int32_t>& eleven)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(size);
        ar.WriteString(interval);
        for (int32_t v : eleven)
            ar.WriteInt32(v);
    });
}

// Clicks the named buttons in turn ("IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR").
inline void Click(QWidget* dialog, const QString& names)
{
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
        auto* button = dialog->findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
}

// "on", "off", "on, disabled" or "off, disabled" for a button; "enabled" or "disabled" for another control.
inline QString State(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<QWidget*>(name);
    if (!widget)
        return QString("(no %1)").arg(name);
    QString state;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        state = button->isChecked() ? "on" : "off";
    if (!widget->isEnabled())
        return state.isEmpty() ? QString("disabled") : state + ", disabled";
    return state.isEmpty() ? QString("enabled") : state;
}

inline QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The common set fields of a default set of G, whose eleven option values are the defaults.
template <class G>
QByteArray CommonPart(const QList<int32_t>& defaults)
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, 0, "3", "1/2", defaults));
}

// The default record, then one of other values, stored byte for byte, loaded and stored again.
template <class G>
void CheckStoredRecord(const QList<int32_t>& defaults, const QList<int32_t>& eleven)
{
    G set;
    const QByteArray common = CommonPart<G>(defaults);
    QCOMPARE(StoredSet(set), common + RecordBytes(1, 0, "3", "1/2", defaults));
    MTopicRecord& r = set.m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::NumberSizeField, "5");
    r.SetText(G::IntervalField, "1/3");
    for (int i = 0; i < 11; ++i)
        r.SetInt(G::NotationField + i, eleven[i]);
    const QByteArray bytes = common + RecordBytes(1, 1, "5", "1/3", eleven);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
}

// A record of the version loads (version 0 like 1) and stores as version 1, or is refused.
template <class G>
void CheckRecordVersion(const QList<int32_t>& defaults, int version, bool refused, const QList<int32_t>& eleven)
{
    const QByteArray common = CommonPart<G>(defaults);
    const QByteArray bytes = common + RecordBytes(version, 1, "5", "1", eleven);
    if (refused) {
        TopicOptionsChecks::CheckFutureSchemaIsRefused<G>(bytes);
        return;
    }
    auto loaded = LoadedSet<G>(bytes);
    QCOMPARE(StoredSet(*loaded), common + RecordBytes(1, 1, "5", "1", eleven));
}

// A stored value no control offers is repaired on load with a log line; the options then open without
// hanging and show the repaired value. prepare sets what else the stored record holds.
template <class G>
void CheckRepaired(const QList<int32_t>& defaults, int field, const QVariant& stored, const QVariant& loaded,
                   const QString& logged, const std::function<void(MTopicRecord&)>& prepare = nullptr)
{
    ReadableLog log;
    G model;
    MTopicRecord v = model.m_settings;
    if (prepare)
        prepare(v);
    const bool text = field == G::NumberSizeField || field == G::IntervalField;
    if (text)
        v.SetText(field, CString(stored.toString().toUtf8().constData()));
    else
        v.SetInt(field, stored.toInt());
    auto set = LoadedSet<G>(CommonPart<G>(defaults) + Store([&](CArchive& ar) { v.Store(ar); }));
    if (text)
        QCOMPARE(QString::fromUtf8(set->m_settings.Text(field).GetString()), loaded.toString());
    else
        QCOMPARE(int(set->m_settings.Int(field)), loaded.toInt());
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    MTopicOptions* d = set->TopicOptions();
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "opening the repaired options");
        d->show();
    }
    QVERIFY(d->GetSample(3));
    if (text)
        QCOMPARE(d->ComboBox(field)->currentText(), loaded.toString());
    else if (d->CheckBox(field))
        QCOMPARE(d->CheckBox(field)->isChecked(), loaded.toInt() != 0);
    else
        QVERIFY(d->RadioButton(field, loaded.toInt())->isChecked());
    d->hide();
}

// The form has no button for "either"; a record that holds it keeps it through the dialog until a
// notation is clicked. box is a check box to click meanwhile.
template <class G>
void CheckEitherNotationStays(const QList<int32_t>& defaults, int box)
{
    ReadableLog log;
    G model;
    MTopicRecord v = model.m_settings;
    v.SetInt(G::NotationField, 2);
    auto set = LoadedSet<G>(CommonPart<G>(defaults) + Store([&](CArchive& ar) { v.Store(ar); }));
    QCOMPARE(set->m_settings.Int(G::NotationField), 2);
    QVERIFY2(!log.Text().contains("notation"), qPrintable(log.Text()));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->GetSample(0));
    QVERIFY(!d->RadioButton(G::NotationField, 0)->isChecked() && !d->RadioButton(G::NotationField, 1)->isChecked());
    d->CheckBox(box)->click();
    QCOMPARE(d->m_settings.Int(G::NotationField), 2);
    d->RadioButton(G::NotationField, 1)->click();
    QCOMPARE(d->m_settings.Int(G::NotationField), 1);
    d->hide();
}

// After the clicks on the shown dialog, the named controls are in the states.
inline void CheckStatesAfterClicks(MTopicOptions* d, const QString& clicks, const QStringList& names,
                                   const QStringList& states)
{
    // Every click refreshes the samples; one shows the refresh ran, the rules are the controls'.
    d->SetSampleCount(1);
    d->show();
    Click(d, clicks);
    QStringList shown;
    for (const QString& name : names)
        shown << State(d, name.toLatin1().constData());
    QCOMPARE(shown, states);
}

// What a preset leaves alone (question type, notation, letters, graph boxes, interval, quantity) stays
// and the size of numbers goes back to "3"; fields and values are the preset's own.
template <class G>
void CheckPreset(const QString& button, const QList<int>& fields, const QList<int>& values)
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::NotationField, 1);
    s.SetInt(G::VaryLettersField, 1);
    s.SetInt(G::BlankGraphField, 1);
    s.SetInt(G::SlopeFieldField, 1);
    s.SetText(G::NumberSizeField, "5");
    s.SetText(G::IntervalField, "1");
    s.SetInt(G::SolutionKindField, 2);
    const MTopicRecord before = s;
    d->m_quantity = 7;
    // The preset is the record's; one sample is enough for the refreshes of the show and the click.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QPushButton*>(button)->click();
    for (int f : {G::QuestionTypeField, G::NotationField, G::VaryLettersField, G::BlankGraphField,
                  G::SlopeFieldField})
        QCOMPARE(s.Int(f), before.Int(f));
    QCOMPARE(s.Text(G::IntervalField), CString("1"));
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(s.Text(G::NumberSizeField), CString("3"));
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(int(s.Int(fields[i])), values[i]);
    QVERIFY(d->RadioButton(G::SolutionKindField, s.Int(G::SolutionKindField))->isChecked());
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace SolutionOptionsChecks
