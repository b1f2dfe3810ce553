// Limits at essential discontinuities in a worksheet: the set made by its class name, its dialog run
// with each preset, "Add && Continue" and its clone, ten questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"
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

using EssentialSet = MLimitsAtVerticalAsymptotesGenerator;

class TestEssentialWorksheet : public QObject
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

void TestEssentialWorksheet::initTestCase()
{
    m_info.m_productName = "Fictional Sheets";
    m_info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&m_info);
    RegisterTopicClasses();
}

void TestEssentialWorksheet::cleanupTestCase()
{
    ProgramInfo::SetCurrent(nullptr);
}

void TestEssentialWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestEssentialWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("existence");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 2 << 2;
    QTest::newRow("hard") << "hard" << 2 << 2;
}

void TestEssentialWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, sides);
    QFETCH(int, existence);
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
            // With graphs, so the file carries them too.
            auto* blank = dialog->findChild<QCheckBox*>("IDC_CHECK_GRAPH");
            if (!blank->isChecked())
                blank->click();
            dialog->findChild<QLineEdit*>("quantity")->setText("10");
            return result;
        };
    };
    prompts.AnswerDialog(drive(909));
    prompts.AnswerDialog(drive(1));

    CRuntimeClass* record = ClassRegistry::FromName("MLimitsAtVerticalAsymptotesGenerator");
    QVERIFY(record);
    std::unique_ptr<MGenerator> first(dynamic_cast<MGenerator*>(record->CreateObject()));
    QVERIFY(first);
    QCOMPARE(first->RunOptionsDialog(true, true, 10, "Add && Continue"), 909);
    QCOMPARE(first->GetQuestionCount(), 10);
    const QByteArray firstBytes = StoredSet(*first);
    std::unique_ptr<MGenerator> second(dynamic_cast<MGenerator*>(CloneViaArchive(first.get())));
    QVERIFY(second);
    QCOMPARE(StoredSet(*second), firstBytes);
    auto* topic = dynamic_cast<EssentialSet*>(first.get());
    QCOMPARE(topic->m_settings.Int(EssentialSet::LimitSidesField), sides);
    QCOMPARE(topic->m_settings.Int(EssentialSet::LimitExistenceField), existence);
    QCOMPARE(topic->m_settings.Int(EssentialSet::TrigonometricField), preset == "easy" ? 0 : 1);
    QCOMPARE(topic->m_settings.Int(EssentialSet::BlankGraphField), 1);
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
    const QString path = dir.filePath("essential.qz-tb");
    QVERIFY(doc.StoreToFile(path));
    MDocument reopened;
    reopened.Reset();
    QFile file(path);
    QVERIFY(reopened.LoadFromDevice(&file));
    QCOMPARE(reopened.GetSets().GetCount(), 2);
    QCOMPARE(reopened.GetQuestionCount(), 20);
    for (int i = 0; i < 2; ++i) {
        auto* before = dynamic_cast<EssentialSet*>(static_cast<CObject*>(doc.GetSets().GetAt(doc.GetSets().FindIndex(i))));
        auto* after =
            dynamic_cast<EssentialSet*>(static_cast<CObject*>(reopened.GetSets().GetAt(reopened.GetSets().FindIndex(i))));
        QVERIFY(before && after);
        QVERIFY(after->m_settings == before->m_settings);
        QVERIFY(after->TopicOptions()->m_settings == before->m_settings);
        QCOMPARE(StoredSet(*after), StoredSet(*before));
        // The questions come back as they were: their text, answers and graphs.
        for (int k = 0; k < before->GetQuestionCount(); ++k) {
            auto* was = dynamic_cast<MExpQuestion*>(before->GetQuestions().GetAt(before->GetQuestions().FindIndex(k)));
            auto* is = dynamic_cast<MExpQuestion*>(after->GetQuestions().GetAt(after->GetQuestions().FindIndex(k)));
            QVERIFY(was && is);
            QCOMPARE(is->GetQuestionText(), was->GetQuestionText());
            QCOMPARE(is->GetCorrectChoice(), was->GetCorrectChoice());
            for (int c = 0; c < 5; ++c)
                QCOMPARE(is->GetChoiceText(c), was->GetChoiceText(c));
            QCOMPARE(is->GetShape() != nullptr, was->GetShape() != nullptr);
            QCOMPARE(is->GetSignature(0), 620);
        }
    }
    QCOMPARE(reopened.MeasurePageCount(false, false), pages);
    MDocument::SetCurrent(nullptr);
}

WS_TEST_MAIN(TestEssentialWorksheet)
#include "tst_EssentialWorksheet.moc"
