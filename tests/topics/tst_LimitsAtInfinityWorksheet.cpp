// Limits at infinity in a worksheet: the set made by its class name, its dialog run with each preset
// (with and without graphs), "Add && Continue" and its clone, ten questions on the pages, saved and
// opened again.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtInfinityOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "ProgramInfo.h"
#include "ScriptedPrompts.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cstdlib>
#include <memory>

using G = MLimitsAtInfinityGenerator;

class TestLimitsAtInfinityWorksheet : public QObject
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

void TestLimitsAtInfinityWorksheet::initTestCase()
{
    m_info.m_productName = "Fictional Sheets";
    m_info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&m_info);
    RegisterTopicClasses();
}

void TestLimitsAtInfinityWorksheet::cleanupTestCase()
{
    ProgramInfo::SetCurrent(nullptr);
}

void TestLimitsAtInfinityWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtInfinityWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("graphs");  // 0 none, 1 blank graph, 2 graph of the function
    QTest::addColumn<int>("kinds");   // bit k: kind k on
    QTest::newRow("easy") << "easy" << 0 << (1 << 0 | 1 << 4 | 1 << 5);
    QTest::newRow("medium, blank graphs") << "medium" << 1 << (1 << 1);
    QTest::newRow("hard, function graphs") << "hard" << 2 << (1 << 2 | 1 << 3 | 1 << 6 | 1 << 7 | 1 << 8);
}

void TestLimitsAtInfinityWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, graphs);
    QFETCH(int, kinds);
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
            auto* blank = dialog->findChild<QCheckBox*>("IDC_CHECK_GRAPH");
            if (graphs >= 1 && !blank->isChecked())
                blank->click();
            auto* function = dialog->findChild<QCheckBox*>("IDC_CHECK_FUNCTION");
            if (graphs == 2 && !function->isChecked())
                function->click();
            dialog->findChild<QLineEdit*>("quantity")->setText("10");
            return result;
        };
    };
    prompts.AnswerDialog(drive(909));
    prompts.AnswerDialog(drive(1));

    CRuntimeClass* record = ClassRegistry::FromName("MLimitsAtInfinityGenerator");
    QVERIFY(record);
    std::unique_ptr<MGenerator> first(dynamic_cast<MGenerator*>(record->CreateObject()));
    QVERIFY(first);
    QCOMPARE(first->RunOptionsDialog(true, true, 10, "Add && Continue"), 909);
    QCOMPARE(first->GetQuestionCount(), 10);
    const QByteArray firstBytes = StoredSet(*first);
    std::unique_ptr<MGenerator> second(dynamic_cast<MGenerator*>(CloneViaArchive(first.get())));
    QVERIFY(second);
    QCOMPARE(StoredSet(*second), firstBytes);
    auto* topic = dynamic_cast<G*>(first.get());
    for (int k = 0; k < G::KindCount; ++k)
        QCOMPARE(topic->m_settings.Int(G::RationalWithLimitField + k), (kinds >> k) & 1);
    QCOMPARE(topic->m_settings.Int(G::BlankGraphField), graphs >= 1 ? 1 : 0);
    QCOMPARE(topic->m_settings.Int(G::FunctionGraphField), graphs == 2 ? 1 : 0);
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
    const QString path = dir.filePath("limits-at-infinity.qz-tb");
    QVERIFY(doc.StoreToFile(path));
    MDocument reopened;
    reopened.Reset();
    QFile file(path);
    QVERIFY(reopened.LoadFromDevice(&file));
    QCOMPARE(reopened.GetSets().GetCount(), 2);
    QCOMPARE(reopened.GetQuestionCount(), 20);
    for (int i = 0; i < 2; ++i) {
        auto* before = dynamic_cast<G*>(static_cast<CObject*>(doc.GetSets().GetAt(doc.GetSets().FindIndex(i))));
        auto* after =
            dynamic_cast<G*>(static_cast<CObject*>(reopened.GetSets().GetAt(reopened.GetSets().FindIndex(i))));
        QVERIFY(before && after);
        QVERIFY(after->m_settings == before->m_settings);
        QVERIFY(after->TopicOptions()->m_settings == before->m_settings);
        QCOMPARE(StoredSet(*after), StoredSet(*before));
        // The graphs come back with their questions.
        for (int k = 0; k < after->GetQuestionCount(); ++k) {
            auto* q = dynamic_cast<MExpQuestion*>(after->GetQuestionAt(k));
            QVERIFY(q);
            QCOMPARE(q->GetShape() != nullptr, graphs >= 1);
            QCOMPARE(q->GetAnswerShape() != nullptr, graphs == 1);
        }
    }
    QCOMPARE(reopened.MeasurePageCount(false, false), pages);
    MDocument::SetCurrent(nullptr);
}

WS_TEST_MAIN(TestLimitsAtInfinityWorksheet)
#include "tst_LimitsAtInfinityWorksheet.moc"
