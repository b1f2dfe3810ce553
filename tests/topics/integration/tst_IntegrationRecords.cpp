// The antiderivative topics' records and their sets, as table rows: the record in the file's field
// order, every field through the dialog and back, a size of "10" reopening current, values no control
// offers repaired with a log line, records with no kind ticked, the directions and the space after.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "IntegrationTopics.h"

#include "MIntegrationGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace integration_records {

using namespace IntegrationTopics;

// The set's bytes before its own record.
QByteArray CommonPart(MTopicGenerator& set)
{
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - Store([&](CArchive& ar) { set.m_settings.Store(ar); }).size());
}

// Every value of the record moved off its default: flags flipped, radios to the next button, sizes "10".
void MoveOffDefaults(MTopicRecord& r)
{
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        if (f.kind == MTopicField::Flag)
            r.SetInt(int(i), 1 - f.defaultValue);
        else if (f.kind == MTopicField::Radio)
            r.SetInt(int(i), (f.defaultValue + 1) % f.radioCount);
        else if (f.kind == MTopicField::Text)
            r.SetText(int(i), "10");
    }
}

class TestIntegrationRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void recordInFileOrder_data() { AddRows(); }
    void recordInFileOrder();
    void everyFieldIsExchanged_data() { AddRows(); }
    void everyFieldIsExchanged();
    void sizeTenReopensCurrent_data() { AddRows(); }
    void sizeTenReopensCurrent();
    void sizesNoControlOffersAreRepaired_data();
    void sizesNoControlOffersAreRepaired();
    void radioIndexesOutOfRangeAreRepaired_data();
    void radioIndexesOutOfRangeAreRepaired();
    void noKindTickedStillMakesQuestions_data() { AddRows(); }
    void noKindTickedStillMakesQuestions();
    void directionsAndTitle_data() { AddRows(); }
    void directionsAndTitle();
    void spaceAfterQuestions_data() { AddRows(); }
    void spaceAfterQuestions();
    void questionsThatRunOutAreCountedAgainstTheBudget_data() { AddRows(); }
    void questionsThatRunOutAreCountedAgainstTheBudget();
    void sizeWithoutSelectionStillDraws_data() { AddRows(); }
    void sizeWithoutSelectionStillDraws();
};

void TestIntegrationRecords::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(3);
}

void TestIntegrationRecords::recordInFileOrder()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    QVERIFY(set);
    const QByteArray common = CommonPart(*set);
    MTopicRecord& r = set->m_settings;
    QCOMPARE(r.Table().fields.size(), t.record.size());
    MoveOffDefaults(r);
    const QByteArray expected = common + Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        for (const char* name : t.record) {
            const int field = Field(*set, name);
            if (r.Table().fields[size_t(field)].kind == MTopicField::Text)
                ar.WriteString(r.Text(field));
            else
                ar.WriteInt32(r.Int(field));
        }
    });
    QCOMPARE(StoredSet(*set), expected);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(t.generator, expected);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), expected);
}

void TestIntegrationRecords::everyFieldIsExchanged()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& r = d->m_settings;
    MoveOffDefaults(r);
    const MTopicRecord expected = r;
    d->UpdateData(false);
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        const char* name = f.name;
        if (f.kind == MTopicField::Flag)
            QVERIFY2(d->CheckBox(int(i)) && d->CheckBox(int(i))->isChecked() == (r.Int(int(i)) != 0), name);
        else if (f.kind == MTopicField::Radio)
            QVERIFY2(d->RadioButton(int(i), r.Int(int(i))) && d->RadioButton(int(i), r.Int(int(i)))->isChecked(), name);
        else
            QCOMPARE(d->ComboBox(int(i))->currentText(), QString("10"));
    }
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestIntegrationRecords::sizeTenReopensCurrent()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    const int size = Field(*set, "numberSize");
    set->m_settings.SetText(size, "10");
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*set));
    QCOMPARE(loaded->m_settings.Text(size), CString("10"));
    MTopicOptions* d = loaded->TopicOptions();
    d->show();
    QCOMPARE(d->ComboBox(size)->currentText(), QString("10"));
    QCOMPARE(d->m_settings.Text(size), CString("10"));
    d->hide();
}

void TestIntegrationRecords::sizesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("stored");
    for (size_t i = 0; i < All().size(); ++i) {
        for (const char* size : {"0", "1", "abc"})
            QTest::addRow("%s, \"%s\"", All()[i].tag, size) << int(i) << QString(size);
    }
}

void TestIntegrationRecords::sizesNoControlOffersAreRepaired()
{
    QFETCH(int, topic);
    QFETCH(QString, stored);
    const Topic& t = Row(topic);
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    const int size = Field(*model, "numberSize");
    model->m_settings.SetText(size, CString(stored.toUtf8().constData()));
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    QCOMPARE(set->m_settings.Text(size), CString("5"));
    QVERIFY2(log.Text().contains(QString("numberSize \"%1\" is not offered; using \"5\"").arg(stored)),
             qPrintable(log.Text()));
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

void TestIntegrationRecords::radioIndexesOutOfRangeAreRepaired_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    for (size_t i = 0; i < All().size(); ++i) {
        std::unique_ptr<MTopicGenerator> set = NewSet(All()[i]);
        const MTopicFieldTable& table = set->m_settings.Table();
        for (const MTopicField& f : table.fields) {
            if (f.kind != MTopicField::Radio)
                continue;
            for (int stored : {-1, f.radioCount})
                QTest::addRow("%s, %s %d", All()[i].tag, f.name, stored) << int(i) << QString(f.name) << stored;
        }
    }
}

void TestIntegrationRecords::radioIndexesOutOfRangeAreRepaired()
{
    QFETCH(int, topic);
    QFETCH(QString, field);
    QFETCH(int, stored);
    const Topic& t = Row(topic);
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    const QByteArray name = field.toLatin1();
    const int f = Field(*model, name.constData());
    model->m_settings.SetInt(f, stored);
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    const int32_t defaultValue = set->m_settings.Table().fields[size_t(f)].defaultValue;
    QCOMPARE(set->m_settings.Int(f), defaultValue);
    QVERIFY2(log.Text().contains(QString("%1 %2 is out of range; using %3").arg(field).arg(stored).arg(defaultValue)),
             qPrintable(log.Text()));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->RadioButton(f, defaultValue)->isChecked());
    d->hide();
}

void TestIntegrationRecords::noKindTickedStillMakesQuestions()
{
    // The file is read as it stands; the question routine falls back on its first kind.
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    for (const auto& group : t.kindGroups) {
        for (const char* name : group)
            model->m_settings.SetInt(Field(*model, name), 0);
    }
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    for (const auto& group : t.kindGroups) {
        for (const char* name : group)
            QCOMPARE(set->m_settings.Int(Field(*set, name)), 0);
    }
    AntiderivativeChecks::CheckSeededQuestions(*set, 17, 8, t.tag);
}

void TestIntegrationRecords::directionsAndTitle()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(set->GetDefaultDirections(), CString("Evaluate each indefinite integral."));
    QCOMPARE(set->GetDescription(), CString(t.title));
    QCOMPARE(q->GetLabel(), CString("Evaluate each indefinite integral: "));
}

void TestIntegrationRecords::spaceAfterQuestions()
{
    // Free response: the answer's height and 1000 twips; multiple choice: 400.
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    for (int i = 0; i < 4; ++i) {
        auto* q = dynamic_cast<MExpQuestion*>(set->GetQuestionAt(i));
        MMathList answer;
        q->GetChoice(q->GetCorrectChoice(), answer);
        QCOMPARE(q->GetSpaceAfter(), answer.Measure().Height() + 1000);
    }
    set->SetQuestionFormat(8);
    QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    QCOMPARE(set->GetQuestionAt(1)->GetSpaceAfter(), 400);
    QCOMPARE(set->GetSpacePerQuestion(), 400);
}

void TestIntegrationRecords::questionsThatRunOutAreCountedAgainstTheBudget()
{
    // No draw allowed: every loop runs out at once, each question is marked invalid, and the set stops
    // at its budget with the shortfall in the log.
    QFETCH(int, topic);
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    set->SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(q->IsInvalid());
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a set whose loops run out");
        QCOMPARE(set->GenerateQuestions(3, false, true), 0);
    }
    QVERIFY2(log.Text().contains("found nothing fitting after 0 draws; the question is dropped"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("Only 0 of 3 questions could be generated"), qPrintable(log.Text()));
    // With the usual bound the same set fills.
    set->SetRedrawBound(200);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

void TestIntegrationRecords::sizeWithoutSelectionStillDraws()
{
    // A size box left without a selection reads as no number: the draws use the least size they need.
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    MTopicOptions* d = set->TopicOptions();
    const int size = Field(*set, "numberSize");
    d->UpdateData(false);
    d->ComboBox(size)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(size), CString(""));
    AntiderivativeChecks::CheckSeededQuestions(*set, 41, 10, "no size");
}

} // namespace integration_records

WS_TEST_MAIN(integration_records::TestIntegrationRecords)
#include "tst_IntegrationRecords.moc"
