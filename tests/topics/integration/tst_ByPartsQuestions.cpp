// Integration by parts: every kind of the catalogue (forced) for k from 1 to 5: F' = f by central
// differences and by the engine, u times the dv factor equal to f, every choice checked; then the rows
// of each way of providing u and dv, and the kinds drawn by the options.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "FullSetChecks.h"

#include "MIntegrationByParts2Generator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace integration_by_parts_questions {

using G = MIntegrationByParts2Generator;

// Tests the integration by parts generator through what it reports about its last problem and
// through the finished question. Most slots force a kind and a constant k, create a question, and
// then compare the integrand, the answer, u and the dv factor, or the layout of the rows. Others
// leave the choice to the options and check which kinds come up and how many different questions a
// set can hold. The Last... values belong to the question made most recently, so they are read
// before the next one is created.
QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

// The texts of a row's items.
QStringList ItemTexts(const MMathList& row)
{
    QStringList texts;
    for (int i = 0; i < row.GetCount(); ++i)
        texts << QString::fromUtf8(row.GetAt(i)->ToPlainText().GetString());
    return texts;
}

// u times the dv factor is the integrand.
void CheckParts(const G& set, const QString& where)
{
    const MExpression& f = set.LastWork().integrand;
    const MExpression product = set.LastU() * set.LastDvFactor();
    double difference = 0;
    // The helper accepts two functions that differ by any constant, so that constant must be close
    // to zero as well. A product of f + 3 would pass the first test and fail the second.
    QVERIFY2(AntiderivativeChecks::DifferByConstant(product, f, set.LastWork().x.SoleVariable(), difference)
                 && std::fabs(difference) < 1e-9,
             qPrintable(where + ": u = " + Text(set.LastU()) + ", dv factor " + Text(set.LastDvFactor())));
}

// The slots run independently, each with a generator of its own; init puts the preferences back to
// their defaults before every one.
class TestByPartsQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void everyKindIsAnAntiderivative_data();
    void everyKindIsAnAntiderivative();
    void partsAsProvided_data();
    void partsAsProvided();
    void kindsByTheOptions_data();
    void kindsByTheOptions();
    void constantsOfTheAdjustedKinds();
    void setOfTwentyByPreset_data();
    void setOfTwentyByPreset();
};

void TestByPartsQuestions::everyKindIsAnAntiderivative_data()
{
    QTest::addColumn<int>("kind");
    // The rows come from the generator's own list, so a kind added there is tested without a
    // change here.
    for (int kind : G::Kinds())
        QTest::addRow("%d", kind) << kind;
}

void TestByPartsQuestions::everyKindIsAnAntiderivative()
{
    QFETCH(int, kind);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // The size matches the largest k of the loop; with size "1" the constant stays small, as
    // constantsOfTheAdjustedKinds shows.
    o.SetText(G::NumberSizeField, "5");
    for (int k = 1; k <= 5; ++k) {
        set.ForceProblem(kind, k);
        // As k runs from 1 to 5 the way of providing u and dv goes 1, 2, 0, 1, 2 and the question
        // type 1, 0, 1, 0, 1, so each setting is met for every kind.
        o.SetInt(G::ProvideUdvField, k % 3);
        o.SetInt(G::QuestionTypeField, k % 2);
        // Every choice of one question per kind; the answer alone for the other constants.
        if (k != kind % 5 + 1) {
            // The seed is different for each pair of kind and k, as k is below 10: kind 201 with k
            // = 3 gives 2013.
            std::srand(unsigned(kind * 10 + k));
            std::unique_ptr<MQuestion> made(set.CreateQuestion());
            QVERIFY(!made->IsInvalid());
            QString why;
            // On failure the helper explains itself in why, which goes into the message with the
            // answer and integrand.
            QVERIFY2(AntiderivativeChecks::IsAntiderivative(set.LastWork().answer, set.LastWork().integrand,
                                                            set.LastWork().x.SoleVariable(), &why),
                     qPrintable(QString("k = %1: %2 of %3: %4")
                                    .arg(k)
                                    .arg(Text(set.LastWork().answer), Text(set.LastWork().integrand), why)));
            CheckParts(set, QString("k = %1").arg(k));
            continue;
        }
        // The k with the full check shifts with the kind, k = 2 for 201 and k = 3 for 202, so the
        // costlier check of every choice is spread over the constants.
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(kind * 10 + k), PropertyCount(1), QString("k = %1").arg(k),
            [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastKind(), kind);
                // The first signature entry is the same for all kinds, and the second tells the
                // kinds apart.
                QCOMPARE(q.GetSignature(0), 647);
                QCOMPARE(q.GetSignature(1), kind);
                CheckParts(set, where);
            });
        // A failed check inside the callback or a helper returns only from there, so the loop has
        // to ask whether the test has failed and stop itself.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestByPartsQuestions::partsAsProvided_data()
{
    // The values are 0 for u and dv given with the question, 1 for given with the answer and 2 for
    // not given.
    QTest::addColumn<int>("provide");
    QTest::addColumn<int>("kind");
    QTest::newRow("with question") << 0 << 100;
    QTest::newRow("with question, dv = dx") << 0 << 101;
    QTest::newRow("with answer") << 1 << 105;
    QTest::newRow("with answer, the hint of 201") << 1 << 201;
    QTest::newRow("neither") << 2 << 300;
}

void TestByPartsQuestions::partsAsProvided()
{
    QFETCH(int, provide);
    QFETCH(int, kind);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ProvideUdvField, provide);
    o.SetInt(G::QuestionTypeField, 1);
    // Zero leaves k to the generator: the same call yields k = 2 or k = 1 in
    // constantsOfTheAdjustedKinds, depending on the kind.
    set.ForceProblem(kind, 0);
    std::srand(unsigned(kind));
    std::unique_ptr<MQuestion> made(set.CreateQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    QVERIFY(q && !q->IsInvalid());
    const QStringList question = ItemTexts(q->GetQuestionList());
    // When dv is just dx there is no factor and no space before it, so the row has 9 items where
    // the others have 11.
    const bool dvIsDx = kind == 101;
    if (provide == 0) {
        // The integral, ";  ", u, " = ", u, ",  ", dv, " = ", [v', " ",] dx.
        QCOMPARE(question.size(), dvIsDx ? 9 : 11);
        QCOMPARE(question[1], QString(";  "));
        QCOMPARE(question[2], QString("u"));
        QCOMPARE(question[3], QString(" = "));
        QCOMPARE(question[5], QString(",  "));
        QCOMPARE(question[7], QString(" = "));
        QCOMPARE(question.last(), QString("dx"));
        if (!dvIsDx)
            QCOMPARE(question[9], QString(" "));
    } else {
        // When the parts come with the answer or not at all, the question must not give them away:
        // it holds the integral alone.
        QCOMPARE(question.size(), 1);
    }
    for (int i = 0; i < q->GetAvailableChoices(); ++i) {
        MMathList choice;
        q->GetChoice(i, choice);
        // A choice with several items gives null here, which keeps the type test and the cast
        // below from being applied to the wrong thing.
        const MMathObject* only = choice.GetCount() == 1 ? choice.GetAt(0) : nullptr;
        const bool rows = only && only->GetType() == MathObjectVerticalList;
        // Compared in both directions: choices must have stacked rows when the parts come with the
        // answer, and must not have them otherwise.
        QCOMPARE(rows, provide == 1);
        if (!rows)
            continue;
        // "Use: " and the parts, then the integral, " = " and the antiderivative.
        const auto* column = static_cast<const MVerticalList*>(only->GetPrintable());
        QCOMPARE(column->GetRowCount(), 2);
        const QStringList use = ItemTexts(*column->GetRow(0));
        QCOMPARE(use.first(), QString("Use: "));
        // The hint must end the row for kind 201 and must be missing for the other kinds.
        QCOMPARE(use.last() == " *or use u-subs first", kind == 201);
        const QStringList result = ItemTexts(*column->GetRow(1));
        QCOMPARE(result[1], QString(" = "));
        QCOMPARE(result.last(), QString("C"));
    }
    QVERIFY(AntiderivativeChecks::AntiderivativeFault(*q).isEmpty());
}

void TestByPartsQuestions::kindsByTheOptions_data()
{
    QTest::addColumn<int>("applications");
    QTest::addColumn<int>("additional");
    // A range is named by the hundred its kinds start with, so 300 stands for kinds 300 to 399.
    QTest::addColumn<QList<int>>("ranges");
    QTest::newRow("one, no") << 0 << 0 << QList<int>{100};
    QTest::newRow("one, yes") << 0 << 1 << QList<int>{200};
    QTest::newRow("two, no") << 1 << 0 << QList<int>{300};
    QTest::newRow("two, yes") << 1 << 1 << QList<int>{400};
    QTest::newRow("either, either") << 2 << 2 << QList<int>{100, 200, 300, 400};
}

void TestByPartsQuestions::kindsByTheOptions()
{
    QFETCH(int, applications);
    QFETCH(int, additional);
    QFETCH(QList<int>, ranges);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ApplicationsField, applications);
    o.SetInt(G::AdditionalWorkField, additional);
    o.SetInt(G::ProvideUdvField, 2);
    std::set<int> seen;
    AntiderivativeChecks::CheckSeededQuestions(set, unsigned(7 + applications * 3 + additional), PropertyCount(16), "kinds",
                                               [&](const MExpQuestion&, const QString&) {
                                                   // Integer division drops the last two digits, so
                                                   // kind 304 counts as 300.
                                                   seen.insert(set.LastKind() / 100 * 100);
                                               });
    // Equal sets mean two things: no kind came from outside the allowed ranges, and each allowed
    // range was drawn at least once. The number of questions has to be large enough for the row
    // with four ranges.
    QCOMPARE(seen, std::set<int>(ranges.begin(), ranges.end()));
}

void TestByPartsQuestions::constantsOfTheAdjustedKinds()
{
    // Size "1": k is 1, and the base-k kinds use 2; kind 202 keeps k at most 3 and q = k².
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // These kinds use the constant as a base, and 1 would not serve as one, so k is raised to 2
    // although the size allows just 1.
    for (int kind : {110, 111, 112, 113, 304}) {
        set.ForceProblem(kind, 0);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        QCOMPARE(set.LastK(), 2);
    }
    set.ForceProblem(100, 0);
    std::unique_ptr<MQuestion> plain(set.CreateQuestion());
    // The contrast to the loop above: an ordinary kind keeps k = 1 under the same size. Both
    // checks rely on the size not having been changed yet.
    QCOMPARE(set.LastK(), 1);
    o.SetText(G::NumberSizeField, "5");
    for (int k = 1; k <= 5; ++k) {
        set.ForceProblem(202, k);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // The forced k is cut to 3, so k = 5 gives k = 3 and q = 9, while k = 2 is kept and gives
        // q = 4.
        QCOMPARE(set.LastK(), std::min(k, 3));
        QCOMPARE(set.LastQ(), set.LastK() * set.LastK());
    }
}

void TestByPartsQuestions::setOfTwentyByPreset_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("similar");
    QTest::addColumn<int>("distinct");
    // A kind once; with similar forms once for each of the five values of k.
    QTest::newRow("easy, as the defaults: one application, no additional work") << "easy" << 0 << 14;
    QTest::newRow("medium: one application with additional work") << "medium" << 0 << 11;
    QTest::newRow("hard: two applications with additional work") << "hard" << 0 << 7;
    // The same 7 kinds as in the row above, each with five values of k, give 7 * 5 = 35.
    QTest::newRow("hard, similar forms") << "hard" << 1 << 35;
}

// A set of twenty holds as many questions as the options allow, all different, and knows the count.
void TestByPartsQuestions::setOfTwentyByPreset()
{
    QFETCH(QString, preset);
    QFETCH(int, similar);
    QFETCH(int, distinct);
    G set;
    FullSetChecks::ApplyPreset(set, preset);
    // Set after the preset so that the row's value is the one that counts, and before the settings
    // are taken over from the dialog.
    set.TopicOptions()->m_settings.SetInt(G::AllowMultipleField, similar);
    set.DialogToSettings();
    QCOMPARE(set.DistinctQuestionBound(), distinct);
    const int made = FullSetChecks::MakeSet(set, 20, 5);
    // The set stops at the smaller number: 14 questions for the easy preset, but 20 of the 35 for
    // hard with similar forms.
    QCOMPARE(made, std::min(distinct, 20));
    // As many different questions as questions made means that none is repeated.
    QCOMPARE(FullSetChecks::DistinctQuestions(set), made);
}

} // namespace integration_by_parts_questions

WS_TEST_MAIN(integration_by_parts_questions::TestByPartsQuestions)
#include "tst_ByPartsQuestions.moc"
