// DefiniteTopics: the definite-integration topics as rows for the chapter's table tests: their class
// names, titles, record versions and record fields in archive order.
#pragma once

#include "DialogStateChecks.h"

#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <memory>
#include <vector>

namespace DefiniteTopics {

struct Topic
{
    const char* tag;
    const char* generator;
    const char* dialog;
    const char* windowTitle;
    const char* description;
    int32_t version;
    // The record's fields in the order the file holds them.
    std::vector<const char*> record;
    // The second graph box's object name; null without graph boxes.
    const char* functionGraphBox;
};

inline const std::vector<Topic>& All()
{
    static const std::vector<Topic> topics = {
        {"approximating area", "MIntegrationRiemannGenerator", "MIntegrationRiemannOptions",
         "Definite Integration - Approximating Area Under a Curve",
         "Definite Integration - Approximating Area Under a Curve", 1,
         {"questionType", "varyLetters", "numSubintervals", "method", "alsoIntegral", "halfSubintervals", "linear",
          "quadratic", "rational", "blankGraph", "functionGraph"},
         "IDC_CHECK_SHADE"},
        {"riemann tables", "MIntegrationRiemannTableGenerator", "MIntegrationRiemannTableOptions",
         "Definite Integration - Riemann Sum Tables", "Definite Integration - Riemann Sum Tables", 1,
         {"questionType", "varyLetters", "numSubintervals", "domain", "method", "blankGraph", "functionGraph",
          "allowNegative"},
         "IDC_CHECK_SHADE"},
        {"definite substitution", "MIntegrationDefiniteSubsGenerator", "MIntegrationDefiniteSubsOptions",
         "Definite Integration - Substitution with Change of Variables",
         "Definite Integration - Substitution with Change of Variable", 2,
         {"questionType", "varyLetters", "instructions", "allowOdd", "provideU"}, nullptr},
    };
    return topics;
}

// One row per topic, its index in the column "topic".
inline void AddRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < All().size(); ++i)
        QTest::newRow(All()[i].tag) << int(i);
}

inline const Topic& Row(int i)
{
    return All()[size_t(i)];
}

// A set of the topic made by its class name.
inline std::unique_ptr<MTopicGenerator> NewSet(const Topic& t)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(t.generator);
}

// Every field set off its default shows on the dialog's controls and reads back from them; the stored
// record reads back into the set and its dialog. adjust mends the record before it is taken as expected.
inline void CheckEveryFieldThroughTheDialog(MTopicGenerator& set, const char* generator,
                                            const std::function<void(MTopicRecord&)>& adjust = nullptr)
{
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        r.SetInt(int(i), f.kind == MTopicField::Flag ? 1 - f.defaultValue : (f.defaultValue + 1) % f.radioCount);
    }
    if (adjust)
        adjust(r);
    const MTopicRecord expected = r;
    d->UpdateData(false);
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const int k = int(i);
        if (table.fields[i].kind == MTopicField::Flag)
            QVERIFY2(d->CheckBox(k) && d->CheckBox(k)->isChecked() == (r.Int(k) != 0), table.fields[i].name);
        else
            QVERIFY2(d->RadioButton(k, r.Int(k)) && d->RadioButton(k, r.Int(k))->isChecked(), table.fields[i].name);
    }
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
    set.DialogToSettings();
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(generator, StoredSet(set));
    QVERIFY(loaded->m_settings == expected);
    QVERIFY(loaded->TopicOptions()->m_settings == expected);
}

// A topic block of version 2 is refused; with a message, the refusal says it.
inline void CheckNewerVersionIsRefused(MTopicGenerator& set, const char* generator, const char* message = nullptr)
{
    QByteArray bytes = StoredSet(set);
    const int fields = int(set.m_settings.Table().fields.size());
    bytes[bytes.size() - 4 * (fields + 1)] = 2;
    bool refused = false;
    try {
        LoadedSetNamed<MTopicGenerator>(generator, bytes);
    } catch (MLoadingFutureVersionException& e) {
        refused = true;
        if (message)
            QCOMPARE(QString(e.what()), QString(message));
    }
    QVERIFY(refused);
}

using DialogStateChecks::Field;

} // namespace DefiniteTopics
