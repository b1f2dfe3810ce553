// TopicExactValueRows: the rows of tst_TopicExactValues*.cpp, the full-set rows (every topic with its
// defaults and each preset, TopicFullSetRows.h) run in both formats: no answer or choice of a seeded set
// leaves an exact value standing (ExactValueChecks.h).
#pragma once

#include "ExactValueChecks.h"
#include "TopicClasses.h"
#include "TopicFullSetRows.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"

#include "CRuntimeClass.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "PropertyScale.h"
#include "ScriptedClock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace topic_exact_values {

// Questions a set; CI makes one set a format, a long run one more for each step of its scale, each from
// a seed of its own.
constexpr int kQuantity = 4;

// The presets in the order of the full-set rows' preset column: the defaults, easy, medium, hard.
inline void ApplyPreset(MTopicOptions& dialog, int preset)
{
    switch (preset) {
    case 1:
        dialog.setEasyOptions();
        break;
    case 2:
        dialog.setMediumOptions();
        break;
    case 3:
        dialog.setHardOptions();
        break;
    default:
        return;
    }
    dialog.UpdateData(false);
    dialog.UpdateControls();
}

inline void RunExactValueRow()
{
    QFETCH(int, topic);
    QFETCH(int, preset);
    CRuntimeClass* record = TopicClassRecords()[size_t(topic)];
    const QString className = record->ClassName().GetString();
    const int sets = PropertyCount(1);
    for (int run = 0; run < sets; ++run) {
        for (int format : {0, 1}) {
            MPreferences::Current()->SetDefaults();
            // A question that finds nothing new gives up after the same candidates every run.
            ScriptedClock clock(QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 50);
            const unsigned seed = 7u + unsigned(run);
            std::srand(seed);
            std::unique_ptr<CObject> object(record->CreateObject());
            auto* set = dynamic_cast<MTopicGenerator*>(object.get());
            QVERIFY2(set, qPrintable(className));
            MTopicOptions* dialog = set->TopicOptions();
            QVERIFY(dialog);
            const MTopicRecord defaults = set->m_settings;
            ApplyPreset(*dialog, preset);
            set->DialogToSettings();
            if (preset && set->m_settings == defaults)
                QSKIP("the preset's options are the defaults");
            set->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format);
            const int made = set->GenerateQuestions(kQuantity, false, true);
            for (int i = 0; i < made; ++i) {
                const auto* q = dynamic_cast<const MExpQuestion*>(set->GetQuestionAt(i));
                if (!q)
                    continue;
                const QStringList faults = ExactValueChecks::UnevaluatedIn(*q);
                QVERIFY2(faults.isEmpty(), qPrintable(QString("%1, seed %2, %3, question %4 %5: %6")
                                                          .arg(className)
                                                          .arg(seed)
                                                          .arg(format ? "multiple choice" : "free response")
                                                          .arg(i)
                                                          .arg(QString::fromUtf8(q->GetQuestionText().GetString()))
                                                          .arg(faults.join("; "))));
            }
            // The set gives its dialog to deleteLater, which no event loop carries out between rows.
            object.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace topic_exact_values
