// The substitution and by-parts topics' records and sets beyond the options table's rows: records with
// nothing ticked in a group, the row of a provided substitution, a size box left without a selection,
// and by-parts sets short of kinds.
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
#include <QtWidgets/QComboBox>

#include <cstdlib>
#include <memory>
#include <set>

namespace substitution_records {

using namespace SubstitutionTopics;

// Exercises records that the options dialog would not normally leave behind. The slots share no
// state. Each builds its own set, edits its record, draws questions and reads the generator's Last
// accessors, the question's entries or the log. QtTest calls init before every data row, so a row
// can run alone with the same result.
class TestSubstitutionRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void nothingTickedMakesTheFallbackQuestions_data();
    void nothingTickedMakesTheFallbackQuestions();
    void providedSubstitutionRow_data();
    void providedSubstitutionRow();
    void sizeWithoutSelectionStillDraws_data() { AddRows(); }
    void sizeWithoutSelectionStillDraws();
    void byPartsKindsRunOutWithinTheBudget_data();
    void byPartsKindsRunOutWithinTheBudget();
};

void TestSubstitutionRecords::init()
{
    MPreferences::Current()->SetDefaults();
    // The fixed seed makes the draws repeatable for slots that call CreateQuestion without seeding
    // it themselves.
    std::srand(3);
}

void TestSubstitutionRecords::nothingTickedMakesTheFallbackQuestions_data()
{
    // The topic and the group left empty (-1: every group).
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("group");
    // The last row of All() is left out. The test below recognises four generator classes, and a
    // set of another class would keep its -1 values and fail. Writing i + 1 on the left also
    // avoids the unsigned wrap that size() - 1 would give on an empty list.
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
    // With group -1 no group is skipped and every box is cleared. With group 1 the first group
    // keeps its ticks and only the second is cleared.
    for (int g = 0; g < int(t.kindGroups.size()); ++g) {
        if (group >= 0 && g != group)
            continue;
        for (const char* name : t.kindGroups[size_t(g)])
            model->m_settings.SetInt(Field(*model, name), 0);
    }
    // The boxes are cleared in a model that is stored and loaded again, so the questions come from
    // a record that has been through the file form.
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    // Shows that loading ticks nothing by itself: a first group stored as all zeros must come back
    // as all zeros.
    for (const char* name : t.kindGroups[0])
        QCOMPARE(set->m_settings.Int(Field(*set, name)), model->m_settings.Int(Field(*model, name)));
    // Group -1 makes both flags true, group 0 only firstEmpty, group 1 only kindsEmpty. At least
    // one check below therefore runs in every row.
    const bool firstEmpty = group != 1;
    const bool kindsEmpty = group != 0;
    AntiderivativeChecks::CheckSeededQuestions(*set, 17, PropertyCount(3), t.tag, [&](const MExpQuestion&, const QString& where) {
        // The expected value is 0, so -1 makes a set that matches none of the casts fail instead
        // of passing unnoticed.
        int kind = -1, first = -1;
        if (auto* s = dynamic_cast<MIntegrationUSubstitutionGenerator*>(set.get())) {
            kind = s->LastKind();
            // Exponent kinds count from 1 while the other generators' numbers count from 0. Kind 1
            // becomes 0 here, so one comparison serves all four.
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
        // Only an emptied group has a fixed outcome. A group that kept its ticks may give any of
        // its kinds, so it is not checked.
        if (firstEmpty)
            QVERIFY2(first == 0, qPrintable(where + QString(": first kind %1").arg(first)));
        if (kindsEmpty)
            QVERIFY2(kind == 0, qPrintable(where + QString(": kind of u %1").arg(kind)));
    });
}

void TestSubstitutionRecords::providedSubstitutionRow_data()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i + 1 < All().size(); ++i)
        QTest::newRow(All()[i].tag) << int(i);
}

void TestSubstitutionRecords::providedSubstitutionRow()
{
    // The row is the integral, ";  ", u, " = " and u (the directions are rows of the options table).
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    // The option goes straight into the dialog's record, which CreateQuestion is used with here
    // without a SettingsToDialog call.
    set->TopicOptions()->m_settings.SetInt(Field(*set, "provideU"), 1);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    const MMathList row = dynamic_cast<MExpQuestion*>(q.get())->GetQuestionList();
    // The count comes first because QCOMPARE returns on failure, so the entries 0 to 4 are known
    // to exist before they are read below.
    QCOMPARE(row.GetCount(), 5);
    QCOMPARE(*row.GetAt(1)->GetText(), CString(";  "));
    QVERIFY(row.GetAt(2)->GetExpression()->IsIdentical(MExpression("u")));
    QCOMPARE(*row.GetAt(3)->GetText(), CString(" = "));
    QVERIFY(row.GetAt(4)->GetExpression());
}

void TestSubstitutionRecords::sizeWithoutSelectionStillDraws()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    MTopicOptions* d = set->TopicOptions();
    const int size = Field(*set, "numberSize");
    // The order matters: the controls are filled from the record first, then the selection is
    // removed (index -1 is Qt's "no current item"), and only then is the dialog read back. Filling
    // the controls later could select a size again.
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
    // In the row names the first word is the number of applications (0 is one, 1 is two) and the
    // second is additional work. The last column is how many different kinds that pair of options
    // can give, so it must change when the generator gains or loses a kind.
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
    // The log and the clock are declared before the set, so they are in place for all of its work
    // and, by reverse destruction, outlive it.
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    MTopicRecord& o = set.m_settings;
    o.SetText(G::NumberSizeField, "5");
    o.SetInt(G::ApplicationsField, applications);
    o.SetInt(G::AdditionalWorkField, additional);
    // The edits above went into the set's own record, not the dialog's, so this call must follow
    // them before questions are generated. The same holds after the later edit.
    set.SettingsToDialog();
    // Three more than exist, so the set must fall short: with 14 kinds it asks for 17, gets 14 and
    // logs "Only 14 of 17".
    const int wanted = kinds + 3;
    {
        // The braces limit the watchdog to this one generation; it is gone before the log is
        // examined.
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a by-parts set short of kinds");
        QCOMPARE(set.GenerateQuestions(wanted, false, true), kinds);
    }
    QVERIFY2(log.Text().contains(QString("Only %1 of %2 questions could be generated").arg(kinds).arg(wanted)),
             qPrintable(log.Text()));
    // Signature 1 tells the kinds apart. The std::set drops repeats, so five questions with one
    // kind twice would leave a size of 4 and fail.
    std::set<int> seen;
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        seen.insert(set.GetQuestionAt(i)->GetSignature(1));
    QCOMPARE(int(seen.size()), kinds);
    // The row with the fewest kinds is enough for the opposite case. Eight questions from five
    // kinds cannot be had without repeats, so reaching 8 proves that the option allows them.
    if (kinds == 5) {
        o.SetInt(G::AllowMultipleField, 1);
        set.SettingsToDialog();
        QCOMPARE(set.GenerateQuestions(8, false, true), 8);
    }
}

} // namespace substitution_records

WS_TEST_MAIN(substitution_records::TestSubstitutionRecords)
#include "tst_SubstitutionRecords.moc"
