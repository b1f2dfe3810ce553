// RuleOptionChecks: what the derivative topics' option tests share: the bytes of a topic record, the
// version rows, the exchange of every field and the repair of a stored value on load.
#pragma once

#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <cstdint>
#include <memory>

namespace rule_option_checks {

// A record of int32 fields after its version.
inline QByteArray IntRecordBytes(int32_t version, const QList<int32_t>& fields)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : fields)
            ar.WriteInt32(v);
    });
}

// A record of the sizes' layout: version, question type, the two size texts, then int32 fields.
inline QByteArray SizedRecordBytes(int32_t version, int32_t type, const char* coefficientSize,
                                   const char* exponentSize, const QList<int32_t>& fields)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(coefficientSize);
        ar.WriteString(exponentSize);
        for (int32_t v : fields)
            ar.WriteInt32(v);
    });
}

// The rows of a record version test: 1 and 0 are read, 2 is refused.
inline void AddVersionRows()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 0 reads as 1") << 0 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

// The values go into the dialog's controls (each radio group's button, box and combo text as the
// table has them) and come back from them into a record reset to its defaults.
inline void CheckEveryFieldIsExchanged(MTopicOptions* d, const MTopicRecord& values)
{
    MTopicRecord& r = d->m_settings;
    r = values;
    d->UpdateData(false);
    const MTopicFieldTable& table = r.Table();
    for (int f = 0; f < int(table.fields.size()); ++f) {
        const MTopicField& field = table.fields[size_t(f)];
        if (!field.control)
            continue;
        switch (field.kind) {
        case MTopicField::Radio:
            QVERIFY2(d->RadioButton(f, values.Int(f)) && d->RadioButton(f, values.Int(f))->isChecked(), field.name);
            break;
        case MTopicField::Flag:
            QVERIFY2(d->CheckBox(f) && d->CheckBox(f)->isChecked() == (values.Int(f) != 0), field.name);
            break;
        case MTopicField::Text:
            QVERIFY2(d->ComboBox(f) && d->ComboBox(f)->currentText() == values.Text(f).ToQString(), field.name);
            break;
        case MTopicField::Number:
            break;
        }
    }
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == values);
}

// A value read from a file (an int, or a text for a combo field) that no control offers.
inline void SetStored(MTopicRecord& r, int field, const QVariant& value)
{
    if (r.Table().fields[size_t(field)].kind == MTopicField::Text)
        r.SetText(field, CString(value.toString().toUtf8().constData()));
    else
        r.SetInt(field, value.toInt());
}

// The record loaded behind the set's common part is repaired to the value with a log line naming it;
// the set's options then show it and make their samples within the watchdog.
template <class G>
void CheckRepairedOnLoad(const QByteArray& common, const MTopicRecord& record, int field, const QVariant& loaded,
                         const QString& logged)
{
    ReadableLog log;
    std::unique_ptr<G> set = LoadedSet<G>(common + Store([&](CArchive& ar) { record.Store(ar); }));
    const bool text = record.Table().fields[size_t(field)].kind == MTopicField::Text;
    if (text)
        QCOMPARE(set->m_settings.Text(field).ToQString(), loaded.toString());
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
    else if (QRadioButton* radio = d->RadioButton(field, loaded.toInt()))
        QVERIFY(radio->isChecked());
    else if (QCheckBox* box = d->CheckBox(field))
        QCOMPARE(box->isChecked(), loaded.toInt() != 0);
    d->hide();
}

} // namespace rule_option_checks
