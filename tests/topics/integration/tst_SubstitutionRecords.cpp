// The substitution and by-parts topics' records and sets, as table rows: the record in the file's
// field order, every field through the dialog and back, the other size reopening current, values no
// control offers repaired with a log line, records with nothing ticked in a group, the directions, the
// space after and the questions that run out.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "SubstitutionTopics.h"

#include "MIntegrationByParts2Generator.h"
#include "MIntegrationGenerator.h"
#include "MIntegrationIndExpSubsGenerator.h"
#include "MIntegrationIndTrigInvSubGenerator.h"
#include "MIntegrationIndefiniteTrigSubsGenerator.h"
#include "MIntegrationUSubstitutionGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>
#include <set>

namespace substitution_records {

using namespace SubstitutionTopics;

QByteArray CommonPart(MTopicGenerator& set)
{
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - Store([&](CArchive& ar) { set.m_settings.Store(ar); }).size());
}

// Every value moved off its default: flags flipped, radios to the next button, the other size.
void MoveOffDefaults(const Topic& t, MTopicRecord& r)
{
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        if (f.kind == MTopicField::Flag)
            r.SetInt(int(i), 1 - f.defaultValue);
        else if (f.kind == MTopicField::Radio)
            r.SetInt(int(i), (f.defaultValue + 1) % f.radioCount);
        else if (f.kind == MTopicField::Text)
            r.SetText(int(i), OtherSize(t));
    }
}

class TestSubstitutionRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void recordInFileOrder_data() { AddRows(); }
    void recordInFileOrder();
    void everyFieldIsExchanged_data() { AddRows(); }
    void everyFieldIsExchanged();
    void otherSizeReopensCurrent_data() { AddRows(); }
    void otherSizeReopensCurrent();
    void sizesNoControlOffersAreRepaired_data();
    void sizesNoControlOffersAreRepaired();
    void radioIndexesOutOfRangeAreRepaired_data();
    void radioIndexesOutOfRangeAreRepaired();
    void nothingTickedMakesTheFallbackQuestions_data();
    void nothingTickedMakesTheFallbackQuestions();
    void directionsAndTitle_data() { AddRows(); }
    void directionsAndTitle();
    void providedSubstitutionDirections_data();
    void providedSubstitutionDirections();
    void byPartsDirections_data();
    void byPartsDirections();
    void spaceAfterQuestions_data() { AddRows(); }
    void spaceAfterQuestions();
    void questionsThatRunOutAreCountedAgainstTheBudget_data() { AddRows(); }
    void questionsThatRunOutAreCountedAgainstTheBudget();
    void sizeWithoutSelectionStillDraws_data() { AddRows(); }
    void sizeWithoutSelectionStillDraws();
    void byPartsKindsRunOutWithinTheBudget_data();
    void byPartsKindsRunOutWithinTheBudget();
};

void TestSubstitutionRecords::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(3);
}

void TestSubstitutionRecords::recordInFileOrder()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    QVERIFY(set);
    const QByteArray common = CommonPart(*set);
    MTopicRecord& r = set->m_settings;
    QCOMPARE(r.Table().fields.size(), t.record.size());
    // The defaults first, then every value moved.
    for (int moved : {0, 1}) {
        if (moved)
            MoveOffDefaults(t, r);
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
    if (QString(t.generator) == "MIntegrationByParts2Generator") {
        // A new set: version 1, then 0, "1", 0, 0, 0, 0, 0.
        std::unique_ptr<MTopicGenerator> fresh = NewSet(t);
        QCOMPARE(StoredSet(*fresh), common + Store([](CArchive& ar) {
                     ar.WriteInt32(1);
                     ar.WriteInt32(0);
                     ar.WriteString(CString("1"));
                     for (int i = 0; i < 5; ++i)
                         ar.WriteInt32(0);
                 }));
    }
}

void TestSubstitutionRecords::everyFieldIsExchanged()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& r = d->m_settings;
    MoveOffDefaults(t, r);
    const MTopicRecord expected = r;
    d->UpdateData(false);
    const MTopicFieldTable& table = r.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& f = table.fields[i];
        if (f.kind == MTopicField::Flag)
            QVERIFY2(d->CheckBox(int(i)) && d->CheckBox(int(i))->isChecked() == (r.Int(int(i)) != 0), f.name);
        else if (f.kind == MTopicField::Radio)
            QVERIFY2(d->RadioButton(int(i), r.Int(int(i))) && d->RadioButton(int(i), r.Int(int(i)))->isChecked(), f.name);
        else
            QCOMPARE(d->ComboBox(int(i))->currentText(), QString::fromUtf8(OtherSize(t).GetString()));
    }
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestSubstitutionRecords::otherSizeReopensCurrent()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    const int size = Field(*set, "numberSize");
    set->m_settings.SetText(size, OtherSize(t));
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*set));
    QCOMPARE(loaded->m_settings.Text(size), OtherSize(t));
    MTopicOptions* d = loaded->TopicOptions();
    d->show();
    QCOMPARE(d->ComboBox(size)->currentText(), QString::fromUtf8(OtherSize(t).GetString()));
    d->hide();
}

void TestSubstitutionRecords::sizesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("stored");
    for (size_t i = 0; i < All().size(); ++i) {
        // 2: too small for the other base to differ from a; 0 and 1 below every least size.
        for (const char* size : {"0", "2", "abc"})
            QTest::addRow("%s, \"%s\"", All()[i].tag, size) << int(i) << QString(size);
    }
}

void TestSubstitutionRecords::sizesNoControlOffersAreRepaired()
{
    QFETCH(int, topic);
    QFETCH(QString, stored);
    const Topic& t = Row(topic);
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    const int size = Field(*model, "numberSize");
    model->m_settings.SetText(size, CString(stored.toUtf8().constData()));
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    QCOMPARE(set->m_settings.Text(size), CString(t.defaultSize));
    QVERIFY2(log.Text().contains(QString("numberSize \"%1\" is not offered; using \"%2\"").arg(stored, t.defaultSize)),
             qPrintable(log.Text()));
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

void TestSubstitutionRecords::radioIndexesOutOfRangeAreRepaired_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    for (size_t i = 0; i < All().size(); ++i) {
        std::unique_ptr<MTopicGenerator> set = NewSet(All()[i]);
        for (const MTopicField& f : set->m_settings.Table().fields) {
            if (f.kind != MTopicField::Radio)
                continue;
            for (int stored : {-1, f.radioCount})
                QTest::addRow("%s, %s %d", All()[i].tag, f.name, stored) << int(i) << QString(f.name) << stored;
        }
    }
}

void TestSubstitutionRecords::radioIndexesOutOfRangeAreRepaired()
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
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(!q->IsInvalid());
}

void TestSubstitutionRecords::nothingTickedMakesTheFallbackQuestions_data()
{
    // The topic and the group left empty (-1: every group).
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("group");
    for (size_t i = 0; i + 1 < All().size(); ++i) {
        for (int g : {-1, 0, 1})
            QTest::addRow("%s, %s", All()[i].tag, g < 0 ? "every group" : g == 0 ? "first group" : "kinds of u")
                << int(i) << g;
    }
}

void TestSubstitutionRecords::nothingTickedMakesTheFallbackQuestions()
{
    // The file is read as it stands; the questions are those of the first kind (a form 0 of its own for
    // the logarithms and exponentials: a·u'·u^(−1)), with a polynomial u.
    QFETCH(int, topic);
    QFETCH(int, group);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    for (int g = 0; g < int(t.kindGroups.size()); ++g) {
        if (group >= 0 && g != group)
            continue;
        for (const char* name : t.kindGroups[size_t(g)])
            model->m_settings.SetInt(Field(*model, name), 0);
    }
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    for (const char* name : t.kindGroups[0])
        QCOMPARE(set->m_settings.Int(Field(*set, name)), model->m_settings.Int(Field(*model, name)));
    const bool firstEmpty = group != 1;
    const bool kindsEmpty = group != 0;
    AntiderivativeChecks::CheckSeededQuestions(*set, 17, PropertyCount(3), t.tag, [&](const MExpQuestion&, const QString& where) {
        int kind = -1, first = -1;
        if (auto* s = dynamic_cast<MIntegrationUSubstitutionGenerator*>(set.get())) {
            kind = s->LastKind();
            first = s->LastExponentKind() - 1;
        } else if (auto* s = dynamic_cast<MIntegrationIndExpSubsGenerator*>(set.get())) {
            kind = s->LastKind();
            first = s->LastForm();
        } else if (auto* s = dynamic_cast<MIntegrationIndefiniteTrigSubsGenerator*>(set.get())) {
            kind = s->LastKind();
            first = s->LastFunction();
        } else if (auto* s = dynamic_cast<MIntegrationIndTrigInvSubGenerator*>(set.get())) {
            kind = s->LastKind();
            first = s->LastRule();
        }
        if (firstEmpty)
            QVERIFY2(first == 0, qPrintable(where + QString(": first kind %1").arg(first)));
        if (kindsEmpty)
            QVERIFY2(kind == 0, qPrintable(where + QString(": kind of u %1").arg(kind)));
    });
}

void TestSubstitutionRecords::directionsAndTitle()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(set->GetDefaultDirections(), CString(t.directions));
    QCOMPARE(set->GetDescription(), CString(t.title));
    CString prompt(t.directions);
    prompt.TrimRight(". ");
    QCOMPARE(q->GetLabel(), prompt + ": ");
}

void TestSubstitutionRecords::providedSubstitutionDirections_data()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i + 1 < All().size(); ++i)
        QTest::newRow(All()[i].tag) << int(i);
}

void TestSubstitutionRecords::providedSubstitutionDirections()
{
    // The row is the integral, ";  ", u, " = " and u.
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    set->TopicOptions()->m_settings.SetInt(Field(*set, "provideU"), 1);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(set->GetDefaultDirections(), CString("Evaluate each indefinite integral.  Use the provided substitution."));
    QCOMPARE(q->GetLabel(), CString("Evaluate each indefinite integral.  Use the provided substitution: "));
    const MMathList row = dynamic_cast<MExpQuestion*>(q.get())->GetQuestionList();
    QCOMPARE(row.GetCount(), 5);
    QCOMPARE(*row.GetAt(1)->GetText(), CString(";  "));
    QVERIFY(row.GetAt(2)->GetExpression()->IsIdentical(MExpression("u")));
    QCOMPARE(*row.GetAt(3)->GetText(), CString(" = "));
    QVERIFY(row.GetAt(4)->GetExpression());
}

void TestSubstitutionRecords::byPartsDirections_data()
{
    QTest::addColumn<int>("provide");
    QTest::addColumn<QString>("directions");
    QTest::newRow("with question")
        << 0 << "Evaluate each indefinite integral using integration by parts.  [u] and [dv] are provided.";
    QTest::newRow("with answer") << 1 << "Evaluate each indefinite integral.";
    QTest::newRow("neither") << 2 << "Evaluate each indefinite integral.";
}

void TestSubstitutionRecords::byPartsDirections()
{
    QFETCH(int, provide);
    QFETCH(QString, directions);
    MIntegrationByParts2Generator set;
    set.TopicOptions()->m_settings.SetInt(MIntegrationByParts2Generator::ProvideUdvField, provide);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
}

void TestSubstitutionRecords::spaceAfterQuestions()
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

void TestSubstitutionRecords::questionsThatRunOutAreCountedAgainstTheBudget()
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
    set->SetRedrawBound(200);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

void TestSubstitutionRecords::sizeWithoutSelectionStillDraws()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    MTopicOptions* d = set->TopicOptions();
    const int size = Field(*set, "numberSize");
    d->UpdateData(false);
    d->ComboBox(size)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(size), CString(""));
    AntiderivativeChecks::CheckSeededQuestions(*set, 41, PropertyCount(3), "no size");
}

void TestSubstitutionRecords::byPartsKindsRunOutWithinTheBudget_data()
{
    QTest::addColumn<int>("applications");
    QTest::addColumn<int>("additional");
    QTest::addColumn<int>("kinds");
    QTest::newRow("one, no") << 0 << 0 << 14;
    QTest::newRow("one, yes") << 0 << 1 << 11;
    QTest::newRow("two, no") << 1 << 0 << 5;
    QTest::newRow("two, yes") << 1 << 1 << 7;
}

void TestSubstitutionRecords::byPartsKindsRunOutWithinTheBudget()
{
    // Without "Allow multiple problems with similar forms" a set holds each kind once: asking for more
    // reports the shortfall, within the set's budget; with it the set fills.
    QFETCH(int, applications);
    QFETCH(int, additional);
    QFETCH(int, kinds);
    using G = MIntegrationByParts2Generator;
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    MTopicRecord& o = set.m_settings;
    o.SetText(G::NumberSizeField, "5");
    o.SetInt(G::ApplicationsField, applications);
    o.SetInt(G::AdditionalWorkField, additional);
    set.SettingsToDialog();
    const int wanted = kinds + 3;
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a by-parts set short of kinds");
        QCOMPARE(set.GenerateQuestions(wanted, false, true), kinds);
    }
    QVERIFY2(log.Text().contains(QString("Only %1 of %2 questions could be generated").arg(kinds).arg(wanted)),
             qPrintable(log.Text()));
    std::set<int> seen;
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        seen.insert(set.GetQuestionAt(i)->GetSignature(1));
    QCOMPARE(int(seen.size()), kinds);
    if (kinds == 5) {
        o.SetInt(G::AllowMultipleField, 1);
        set.SettingsToDialog();
        QCOMPARE(set.GenerateQuestions(8, false, true), 8);
    }
}

} // namespace substitution_records

WS_TEST_MAIN(substitution_records::TestSubstitutionRecords)
#include "tst_SubstitutionRecords.moc"
