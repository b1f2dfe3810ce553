// TopicWorksheetChecks: a topic's sets in a worksheet, as the user makes them: the set made by its
// class name, its dialog run with a preset, "Add && Continue" and its clone, the questions on the
// pages, the worksheet saved and opened again. Each topic gives its own facts.
#pragma once

#include "TopicChecks.h"
#include "TopicClassRows.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MDocument.h"
#include "MPreferences.h"
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "ProgramInfo.h"
#include "ScriptedPrompts.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cstdlib>
#include <functional>
#include <memory>

namespace TopicWorksheetChecks {

// A new worksheet, the current one while the scope lasts.
struct CurrentWorksheet
{
    MDocument doc;
    CurrentWorksheet()
    {
        doc.Reset();
        MDocument::SetCurrent(&doc);
    }
    ~CurrentWorksheet() { MDocument::SetCurrent(nullptr); }
    CurrentWorksheet(const CurrentWorksheet&) = delete;
    CurrentWorksheet& operator=(const CurrentWorksheet&) = delete;
};

// What one topic's worksheet run is made of.
struct WorksheetRun
{
    const char* className = "";
    QString preset;
    int quantity = 10;
    QString fileName;
    // Further clicks on the dialog after the preset and the quantity (graphs, say).
    std::function<void(QDialog*)> adjustDialog;
    // The topic's settings on the first set after its dialog.
    std::function<void(MGenerator& first)> checkSettings;
    // The topic's own checks of a set opened again against the set saved.
    std::function<void(MGenerator& before, MGenerator& after)> checkReopened;
};

// The set of one class at place i of the document's sets, or null.
template <class Set>
Set* SetAt(MDocument& doc, int i)
{
    return dynamic_cast<Set*>(static_cast<CObject*>(doc.GetSets().GetAt(doc.GetSets().FindIndex(i))));
}

// Two sets by the scripted dialog (seeded), the second a clone of the first, both in a worksheet that
// is saved and opened again: the sets, their settings, their bytes and the page count come back.
template <class Set>
void CheckPresetSetsJoinTheWorksheetAndReopen(const WorksheetRun& run)
{
    std::srand(31);
    CurrentWorksheet current;
    MDocument& doc = current.doc;
    ScriptedPrompts prompts;
    // The user picks the preset, asks for the questions and adds the set, then a second one.
    auto drive = [&](int result) {
        return [=](QDialog* dialog) {
            // One live sample still runs the dialog's refresh; four would make most of the row's questions.
            if (auto* options = qobject_cast<MQueryOptions*>(dialog))
                options->SetSampleCount(1);
            dialog->show();
            dialog->findChild<QPushButton*>(run.preset)->click();
            dialog->findChild<QLineEdit*>("quantity")->setText(QString::number(run.quantity));
            if (run.adjustDialog)
                run.adjustDialog(dialog);
            return result;
        };
    };
    prompts.AnswerDialog(drive(909));
    prompts.AnswerDialog(drive(1));

    CRuntimeClass* record = ClassRegistry::FromName(run.className);
    QVERIFY(record);
    std::unique_ptr<MGenerator> first(dynamic_cast<MGenerator*>(record->CreateObject()));
    QVERIFY(first);
    QCOMPARE(first->RunOptionsDialog(true, true, run.quantity, "Add && Continue"), 909);
    QCOMPARE(first->GetQuestionCount(), run.quantity);
    const QByteArray firstBytes = StoredSet(*first);
    std::unique_ptr<MGenerator> second(dynamic_cast<MGenerator*>(CloneViaArchive(first.get())));
    QVERIFY(second);
    QCOMPARE(StoredSet(*second), firstBytes);
    QVERIFY(dynamic_cast<Set*>(first.get()));
    if (run.checkSettings) {
        run.checkSettings(*first);
        if (QTest::currentTestFailed())
            return;
    }
    doc.AddSet(first.release());
    QCOMPARE(second->RunOptionsDialog(true, true, run.quantity, "Add && Continue"), 1);
    QCOMPARE(second->GetQuestionCount(), run.quantity);
    doc.AddSet(second.release());
    doc.RenumberQuestions();
    QCOMPARE(doc.GetQuestionCount(), 2 * run.quantity);
    QCOMPARE(prompts.Unanswered(), 0);
    const double pages = doc.MeasurePageCount(false, false);
    QVERIFY(pages > 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(run.fileName);
    QVERIFY(doc.StoreToFile(path));
    MDocument reopened;
    reopened.Reset();
    QFile file(path);
    QVERIFY(reopened.LoadFromDevice(&file));
    QCOMPARE(reopened.GetSets().GetCount(), 2);
    QCOMPARE(reopened.GetQuestionCount(), 2 * run.quantity);
    for (int i = 0; i < 2; ++i) {
        Set* before = SetAt<Set>(doc, i);
        Set* after = SetAt<Set>(reopened, i);
        QVERIFY(before && after);
        QVERIFY(after->m_settings == before->m_settings);
        QVERIFY(after->TopicOptions()->m_settings == before->m_settings);
        QCOMPARE(StoredSet(*after), StoredSet(*before));
        if (run.checkReopened) {
            run.checkReopened(*before, *after);
            if (QTest::currentTestFailed())
                return;
        }
    }
    QCOMPARE(reopened.MeasurePageCount(false, false), pages);
}

} // namespace TopicWorksheetChecks
