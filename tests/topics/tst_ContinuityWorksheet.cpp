// Continuity in a worksheet: the set made by its class name, its dialog run with each
// preset, "Add && Continue" and its clone, ten questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MContinuityGenerator.h"
#include "MContinuityOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MDocument.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "ProgramInfo.h"
#include "ScriptedPrompts.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cstdlib>
#include <memory>

using CG = MContinuityGenerator;

class TestContinuityWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestContinuityWorksheet::initTestCase()
{
    m_info.m_productName = "Fictional Sheets";
    m_info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&m_info);
    RegisterTopicClasses();
}

void TestContinuityWorksheet::cleanupTestCase()
{
    ProgramInfo::SetCurrent(nullptr);
}

void TestContinuityWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestContinuityWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lookalikes");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 0;
    QTest::newRow("hard") << "hard" << 1 << 1;
}

void TestContinuityWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, mode);
    QFETCH(int, lookalikes);
    std::srand(31);
    MDocument doc;
    doc.Reset();
    MDocument::SetCurrent(&doc);
    ScriptedPrompts prompts;
    // The user picks the preset, asks for ten questions and adds the set, then a second one.
    auto drive = [&](int result) {
        return [=](QDialog* dialog) {
            dialog->show();
            dialog->findChild<QPushButton*>(preset)->click();
            dialog->findChild<QLineEdit*>("quantity")->setText("10");
            return result;
        };
    };
    prompts.AnswerDialog(drive(909));
    prompts.AnswerDialog(drive(1));

    CRuntimeClass* record = ClassRegistry::FromName("MContinuityGenerator");
    QVERIFY(record);
    std::unique_ptr<MGenerator> first(dynamic_cast<MGenerator*>(record->CreateObject()));
    QVERIFY(first);
    QCOMPARE(first->RunOptionsDialog(true, true, 10, "Add && Continue"), 909);
    QCOMPARE(first->GetQuestionCount(), 10);
    const QByteArray firstBytes = StoredSet(*first);
    std::unique_ptr<MGenerator> second(dynamic_cast<MGenerator*>(CloneViaArchive(first.get())));
    QVERIFY(second);
    QCOMPARE(StoredSet(*second), firstBytes);
    auto* topic = dynamic_cast<CG*>(first.get());
    QCOMPARE(topic->m_settings.Int(CG::ProblemModeField), mode);
    QCOMPARE(topic->m_settings.Int(CG::ContinuousLookalikesField), lookalikes);
    doc.AddSet(first.release());
    QCOMPARE(second->RunOptionsDialog(true, true, 10, "Add && Continue"), 1);
    QCOMPARE(second->GetQuestionCount(), 10);
    doc.AddSet(second.release());
    doc.RenumberQuestions();
    QCOMPARE(doc.GetQuestionCount(), 20);
    QCOMPARE(prompts.Unanswered(), 0);
    const double pages = doc.MeasurePageCount(false, false);
    QVERIFY(pages > 0);

    QTemporaryDir dir;
    const QString path = dir.filePath("continuity.qz-tb");
    QVERIFY(doc.StoreToFile(path));
    MDocument reopened;
    reopened.Reset();
    QFile file(path);
    QVERIFY(reopened.LoadFromDevice(&file));
    QCOMPARE(reopened.GetSets().GetCount(), 2);
    QCOMPARE(reopened.GetQuestionCount(), 20);
    for (int i = 0; i < 2; ++i) {
        auto* before = dynamic_cast<CG*>(static_cast<CObject*>(doc.GetSets().GetAt(doc.GetSets().FindIndex(i))));
        auto* after =
            dynamic_cast<CG*>(static_cast<CObject*>(reopened.GetSets().GetAt(reopened.GetSets().FindIndex(i))));
        QVERIFY(before && after);
        QVERIFY(after->m_settings == before->m_settings);
        QVERIFY(after->TopicOptions()->m_settings == before->m_settings);
        QCOMPARE(StoredSet(*after), StoredSet(*before));
    }
    QCOMPARE(reopened.MeasurePageCount(false, false), pages);
    MDocument::SetCurrent(nullptr);
}

WS_TEST_MAIN(TestContinuityWorksheet)
#include "tst_ContinuityWorksheet.moc"
