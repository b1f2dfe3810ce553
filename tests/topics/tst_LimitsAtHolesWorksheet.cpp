// Limits at removable discontinuities in a worksheet: the set made by its class name, its dialog run
// with each preset, "Add && Continue" and its clone, the questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"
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

using G = MLimitsAtHolesGenerator;

class TestLimitsAtHolesWorksheet : public QObject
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

void TestLimitsAtHolesWorksheet::initTestCase()
{
    m_info.m_productName = "Fictional Sheets";
    m_info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&m_info);
    RegisterTopicClasses();
}

void TestLimitsAtHolesWorksheet::cleanupTestCase()
{
    ProgramInfo::SetCurrent(nullptr);
}

void TestLimitsAtHolesWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtHolesWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("secondKind");
    QTest::newRow("easy") << "easy" << int(G::RationalFunctionsField) << int(G::RationalFunctionsField);
    QTest::newRow("medium") << "medium" << int(G::RadicalQuotientsField) << int(G::ComplexFractionsField);
    QTest::newRow("hard") << "hard" << int(G::TrigBeginnerField) << int(G::TrigHardField);
}

void TestLimitsAtHolesWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, firstKind);
    QFETCH(int, secondKind);
    std::srand(31);
    MDocument doc;
    doc.Reset();
    MDocument::SetCurrent(&doc);
    ScriptedPrompts prompts;
    // The user picks the preset, asks for six questions (the hard preset allows only eight distinct
    // ones) and adds the set, then a second one.
    auto drive = [&](int result) {
        return [=](QDialog* dialog) {
            dialog->show();
            dialog->findChild<QPushButton*>(preset)->click();
            dialog->findChild<QLineEdit*>("quantity")->setText("6");
            return result;
        };
    };
    prompts.AnswerDialog(drive(909));
    prompts.AnswerDialog(drive(1));

    CRuntimeClass* record = ClassRegistry::FromName("MLimitsAtHolesGenerator");
    QVERIFY(record);
    std::unique_ptr<MGenerator> first(dynamic_cast<MGenerator*>(record->CreateObject()));
    QVERIFY(first);
    QCOMPARE(first->RunOptionsDialog(true, true, 6, "Add && Continue"), 909);
    QCOMPARE(first->GetQuestionCount(), 6);
    const QByteArray firstBytes = StoredSet(*first);
    std::unique_ptr<MGenerator> second(dynamic_cast<MGenerator*>(CloneViaArchive(first.get())));
    QVERIFY(second);
    QCOMPARE(StoredSet(*second), firstBytes);
    auto* topic = dynamic_cast<G*>(first.get());
    for (int k = G::PiecewiseFunctionsField; k <= G::TrigVeryHardField; ++k)
        QCOMPARE(topic->m_settings.Int(k), int(k == firstKind || k == secondKind));
    doc.AddSet(first.release());
    QCOMPARE(second->RunOptionsDialog(true, true, 6, "Add && Continue"), 1);
    QCOMPARE(second->GetQuestionCount(), 6);
    doc.AddSet(second.release());
    doc.RenumberQuestions();
    QCOMPARE(doc.GetQuestionCount(), 12);
    QCOMPARE(prompts.Unanswered(), 0);
    const double pages = doc.MeasurePageCount(false, false);
    QVERIFY(pages > 0);

    QTemporaryDir dir;
    const QString path = dir.filePath("holes.qz-tb");
    QVERIFY(doc.StoreToFile(path));
    MDocument reopened;
    reopened.Reset();
    QFile file(path);
    QVERIFY(reopened.LoadFromDevice(&file));
    QCOMPARE(reopened.GetSets().GetCount(), 2);
    QCOMPARE(reopened.GetQuestionCount(), 12);
    for (int i = 0; i < 2; ++i) {
        auto* before = dynamic_cast<G*>(static_cast<CObject*>(doc.GetSets().GetAt(doc.GetSets().FindIndex(i))));
        auto* after =
            dynamic_cast<G*>(static_cast<CObject*>(reopened.GetSets().GetAt(reopened.GetSets().FindIndex(i))));
        QVERIFY(before && after);
        QVERIFY(after->m_settings == before->m_settings);
        QVERIFY(after->TopicOptions()->m_settings == before->m_settings);
        QCOMPARE(StoredSet(*after), StoredSet(*before));
    }
    QCOMPARE(reopened.MeasurePageCount(false, false), pages);
    MDocument::SetCurrent(nullptr);
}

WS_TEST_MAIN(TestLimitsAtHolesWorksheet)
#include "tst_LimitsAtHolesWorksheet.moc"
