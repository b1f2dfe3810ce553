// The rules with tables' questions, seeded, per number of points and each rule alone, and all six:
// the tabulated f and g are integers in [1, n] with g(1) != f(1), f' and g' are the one-sided and
// central differences, every part's value recomputed from the table by its rule is the answer, the
// labels and subscripts show only with two parts or more, and every wrong choice differs from the
// answer; then the setup rows, the signature's rule code, the space and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"
#include "RatesChecks.h"
#include "RuleAnswerChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationChainTablesGenerator.h"
#include "MTopicOptions.h"

#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MVariableEntry.h"
#include "MVariableList.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tables_questions {

using G = MDifferentiationChainTablesGenerator;
using namespace rates_checks;

// Indexed by the generator's rule number, from G::Sum at 0 to G::ChainComposite at 5. The tests
// compare an index directly with those constants, so the order here must follow them.
const int kRuleFields[] = {G::RuleSumField,      G::RuleDifferenceField,  G::RuleProductField,
                           G::RuleQuotientField, G::RuleChainSquareField, G::RuleChainCompositeField};
// Same order as kRuleFields; the names only label the data rows.
const char* const kRuleNames[] = {"sum", "difference", "product", "quotient", "square", "composition"};

// The part's value from the table, in double.
double PartByRule(const G& set, int rule, int a)
{
    // f and g are whole numbers in the table; holding them as double keeps the quotient below from
    // being cut to an integer.
    const double f = set.F(a), g = set.Gv(a), df = ValueOf(set.FPrime(a)), dg = ValueOf(set.GPrime(a));
    switch (rule) {
    case G::Sum:
        return df + dg;
    case G::Difference:
        return df - dg;
    case G::Product:
        return f * dg + g * df;
    case G::Quotient:
        // CheckQuestion has already made sure that g is at least 1, so the divisor is never 0.
        // With f = 3, g = 2, f' = 1 and g' = -0.5 this gives (2 + 1.5) / 4 = 0.875.
        return (g * df - f * dg) / (g * g);
    case G::ChainSquare:
        return 2 * f * df;
    default:
        // The composition f(g(x)) needs f' at g(a), not at a: with g(2) = 4 it reads f' at point
        // 4. That point exists because every g value lies in [1, n].
        return ValueOf(set.FPrime(set.Gv(a))) * dg;
    }
}

// The last expression of each answer row: the part's number.
std::vector<double> PartNumbers(const MMathList& choice)
{
    std::vector<double> numbers;
    for (const MMathList& row : RowsOf(choice)) {
        // A row without an expression yields NaN instead of being skipped, so the numbers stay
        // lined up with the parts.
        double last = NAN;
        for (int i = 0; i < row.GetCount(); ++i) {
            const MMathObject* item = row.GetAt(i);
            // Each expression overwrites the one before it, so the final number remains whatever
            // precedes it in the row.
            if (item && item->GetType() == MathObjectExpression)
                last = ValueOf(*item->GetExpression());
        }
        numbers.push_back(last);
    }
    return numbers;
}

// The slope the table must hold at r for the values v (1 .. n).
double TableSlope(const std::vector<int>& v, int r, int n)
{
    // Index 0 of v is padding. The points are 1 apart, so a plain difference is already the slope.
    // For the values 2, 5, 3 the slopes are 3 at the first point, 0.5 in the middle and -2 at the
    // last.
    if (r == 1)
        return v[2] - v[1];
    if (r == n)
        return v[size_t(n)] - v[size_t(n) - 1];
    // Dividing by 2.0 keeps the halves that integer division would drop.
    return (v[size_t(r) + 1] - v[size_t(r) - 1]) / 2.0;
}

// Checks the table first, then the answer computed from it, then the layout and the choices. It
// reads the set's data on its latest question, so q must be the last one that set made. A failed
// check returns only from this function; the caller has to ask QtTest whether it failed.
void CheckQuestion(G& set, const std::vector<int>& rules, MExpQuestion& q, const QString& where)
{
    const int n = set.LastPoints();
    // One slot more than the number of points, so that the index is the x value itself.
    std::vector<int> f(size_t(n) + 1, 0), g(size_t(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        f[size_t(r)] = set.F(r);
        g[size_t(r)] = set.Gv(r);
        QVERIFY2(f[size_t(r)] >= 1 && f[size_t(r)] <= n && g[size_t(r)] >= 1 && g[size_t(r)] <= n, qPrintable(where));
    }
    QVERIFY2(set.F(1) != set.Gv(1), qPrintable(where));
    for (int r = 1; r <= n; ++r) {
        // Slopes are whole or half numbers, which a double holds exactly.
        QCOMPARE(ValueOf(set.FPrime(r)), TableSlope(f, r, n));
        QCOMPARE(ValueOf(set.GPrime(r)), TableSlope(g, r, n));
    }
    std::vector<double> expected;
    for (int rule : rules) {
        const int a = set.PartPoint(rule);
        QVERIFY2(a >= 1 && a <= n, qPrintable(where));
        // The expected numbers follow the order of rules, so the caller must list the rules in the
        // order in which the parts are shown.
        expected.push_back(PartByRule(set, rule, a));
    }
    const std::vector<double> stated = PartNumbers(AnswerOf(q));
    // The tolerance is for quotients such as 1/3, which have no exact double.
    QVERIFY2(SameNumbers(stated, expected, 1e-12), qPrintable(where + ": " + q.GetChoiceText(q.GetCorrectChoice()).GetString()));

    // Labels "Part k) " only with two parts or more, numbered without gaps.
    const MMathList list = q.GetQuestionList();
    QCOMPARE(list.GetCount(), 4);
    const MMathObject* partsItem = list.GetAt(2);
    QVERIFY(partsItem && partsItem->GetType() == MathObjectVerticalList);
    // The cast relies on the type check just above.
    const auto* parts = static_cast<const MVerticalList*>(partsItem->GetPrintable());
    QCOMPARE(parts->GetRowCount(), int(rules.size()));
    for (int r = 0; r < parts->GetRowCount(); ++r) {
        const MMathList& row = *parts->GetRow(r);
        const MMathObject* first = row.GetAt(0);
        const bool labelled = first && first->GetType() == MathObjectText && *first->GetText() == "Part ";
        // Comparing the two flags catches both faults: a label on a single part and a missing
        // label among several.
        QCOMPARE(labelled, rules.size() >= 2);
        if (labelled) {
            const MMathObject* number = row.GetAt(1);
            // The number counts rows, not rules: with product and composition chosen, the second
            // row must read 2 although its rule number is 5.
            QVERIFY2(number && number->GetType() == MathObjectExpression
                         && ValueOf(*number->GetExpression()) == double(r + 1),
                     qPrintable(where + QString(": row %1 reads %2").arg(r).arg(QString::fromUtf8(row.ToText().GetString()))));
        }
    }

    // Expected whatever the question type, since the caller alternates that setting with the seed.
    QCOMPARE(q.GetAvailableChoices(), 5);
    // A choice is judged by its values and not by its text, so a distractor that is written
    // differently but equals the answer still counts as a right one.
    const QString fault = ChoiceChecks::ChoiceFault(q, [&](const MMathList& choice) {
        return SameNumbers(PartNumbers(choice), expected, 1e-12);
    });
    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
}

class TestChainTablesQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void partsFollowTheTable_data();
    void partsFollowTheTable();
    void namesAreSubscriptedOnlyWithParts();
    void setupRowsShowTheRule();
    void signatureCodesThePoints();
    void spaceAndDirections();
};

// No random seed is set here, so each test seeds for itself before it makes a question.
void TestChainTablesQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestChainTablesQuestions::partsFollowTheTable_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<int>>("rules");
    // Four table sizes with seven rule sets each make 28 rows, and the pair below is the 29th.
    for (int n = 3; n <= 6; ++n) {
        for (int rule = 0; rule < 6; ++rule)
            QTest::addRow("%d points, %s", n, kRuleNames[rule]) << n << QList<int>{rule};
        QTest::addRow("%d points, all six", n) << n << QList<int>{0, 1, 2, 3, 4, 5};
    }
    // Two rules that are not neighbours, so numbering the parts by rule instead of by position
    // would show.
    QTest::newRow("product and composition") << 4 << QList<int>{2, 5};
}

void TestChainTablesQuestions::partsFollowTheTable()
{
    QFETCH(int, points);
    QFETCH(QList<int>, rules);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetText(G::DataPointsField, CString(QString::number(points).toUtf8().constData()));
    // All six boxes are written, not just the wanted ones, because the set starts with Sum and
    // Difference checked.
    for (int rule = 0; rule < 6; ++rule)
        o.SetInt(kRuleFields[rule], rules.contains(rule));
    const std::vector<int> chosen(rules.begin(), rules.end());
    for (int k = 0; k < PropertyCount(4); ++k) {
        // The seed also picks the settings below. For 3 points, Sum alone and k = 0 it is 3000 +
        // 97 + 0 + 0 = 3097: odd, so the question type is 1, and not divisible by 3, so there is
        // no setup. At k = 2 it is 3099, which turns the setup on. rules.front() needs a non-empty
        // list, which each row provides.
        const unsigned seed = unsigned(1000 * points + 97 * rules.size() + 13 * rules.front() + k);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, int(seed % 2));
        o.SetInt(G::AnswersIncludeSetupField, int(seed % 3 == 0));
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question);
        QVERIFY(!question->IsInvalid());
        QCOMPARE(set.LastPoints(), points);
        CheckQuestion(set, chosen, *question, QString("seed %1").arg(seed));
        // Without this the loop would go on after a failure inside CheckQuestion.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestChainTablesQuestions::namesAreSubscriptedOnlyWithParts()
{
    // One part: h; two: h with 1 and 2 as subscripts, numbered without gaps.
    for (int parts : {1, 2}) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        // One part uses the quotient alone; two parts use product and composition, whose rule
        // numbers 2 and 5 differ from the subscripts 1 and 2 expected below.
        for (int rule = 0; rule < 6; ++rule)
            o.SetInt(kRuleFields[rule], parts == 1 ? rule == G::Quotient : (rule == G::Product || rule == G::ChainComposite));
        std::srand(21);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const MMathList list = question->GetQuestionList();
        // The table, the tabs, the parts, the tabs.
        QCOMPARE(list.GetCount(), 4);
        const MMathObject* partsItem = list.GetAt(2);
        QVERIFY(partsItem && partsItem->GetType() == MathObjectVerticalList);
        const auto* rows = static_cast<const MVerticalList*>(partsItem->GetPrintable());
        QCOMPARE(rows->GetRowCount(), parts);
        for (int r = 0; r < parts; ++r) {
            const std::vector<MEquation> definitions = EquationsOf(*rows->GetRow(r));
            QCOMPARE(int(definitions.size()), 1);
            // The left side h(x) or h_k(x): an evaluation of the name at x.
            const MExpression& left = definitions[0].Left();
            // Both pointers are tested before the next line dereferences them.
            QVERIFY(left.GetEvaluation() && left.GetEvaluation()->GetExpression());
            const MExpression& name = *left.GetEvaluation()->GetExpression();
            const MVariableList& letters = name.GetTerm().GetVariables();
            const MVariableEntry entry = letters.GetEntry(0);
            QCOMPARE(entry.GetCode(), uint8_t('h'));
            QCOMPARE(letters.HasSubscripts(), parts >= 2);
            // The subscript is looked up only for several parts, as a lone h must carry none.
            if (parts >= 2) {
                const MMathObject* index = entry.GetSubscript();
                QVERIFY(index && index->GetExpression());
                QCOMPARE(ValueOf(*index->GetExpression()), double(r + 1));
            }
        }
    }
}

void TestChainTablesQuestions::setupRowsShowTheRule()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int rule = 0; rule < 6; ++rule)
        o.SetInt(kRuleFields[rule], 1);
    o.SetInt(G::AnswersIncludeSetupField, 1);
    std::srand(5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const std::vector<MMathList> rows = RowsOf(AnswerOf(*static_cast<MExpQuestion*>(q.get())));
    QCOMPARE(int(rows.size()), 6);
    for (const MMathList& row : rows) {
        // h'(a) = setup, " = ", the number.
        QCOMPARE(int(EquationsOf(row).size()), 1);
        // The count of 3 shows that the number stands apart from the equation, which is what lets
        // PartNumbers pick it up as the last expression.
        QCOMPARE(row.GetCount(), 3);
    }
    // The rows must name g, so at least one setup is written with the function and not with bare
    // numbers.
    const QString answer = QString::fromUtf8(static_cast<MExpQuestion*>(q.get())->GetChoiceText(static_cast<MExpQuestion*>(q.get())->GetCorrectChoice()).GetString());
    QVERIFY2(answer.contains("g"), qPrintable(answer));
}

void TestChainTablesQuestions::signatureCodesThePoints()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int rule = 0; rule < 6; ++rule)
        o.SetInt(kRuleFields[rule], rule == G::Sum || rule == G::Product);
    std::srand(17);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(q->GetSignature(0), 660);
    // The two points share one number, the first rule in the units and the second in the hundreds:
    // Sum at 2 and Product at 3 give 302. Points are far below 100, so they cannot run into each
    // other.
    QCOMPARE(q->GetSignature(4), set.PartPoint(G::Sum) + 100 * set.PartPoint(G::Product));
}

void TestChainTablesQuestions::spaceAndDirections()
{
    G set;
    std::srand(2);
    QCOMPARE(set.GenerateQuestions(1, false, true), 1);
    const auto* q = dynamic_cast<const MExpQuestion*>(set.GetQuestionAt(0));
    MMathList answer;
    q->GetChoice(q->GetCorrectChoice(), answer);
    // In this first run the space grows with the measured height of the answer, plus a fixed 400.
    QCOMPARE(q->GetSpaceAfter(), answer.Measure().Height() + 400);
    QCOMPARE(set.GetSpacePerQuestion(), q->GetSpaceAfter());
    rule_answer_checks::CheckDirections(set,
                                        "For each problem, you are given a table containing some values of "
                                        "differentiable functions [eval(f,x)], [eval(g,x)] and their derivatives.  Use "
                                        "the table data and the rules of differentiation to solve each problem.",
                                        "Differentiation - Rules, Using Tables");
    // The other tests write to the dialog's record directly; this one changes the set's own
    // record, so SettingsToDialog must follow before generating.
    set.m_settings.SetInt(G::QuestionTypeField, 1);
    set.SettingsToDialog();
    QCOMPARE(set.GenerateQuestions(2, false, true), 2);
    // With question type 1 only the fixed 400 is left, with no height of the answer added.
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

} // namespace tables_questions

// The macro stands outside the namespace, hence the qualified class name.
WS_TEST_MAIN(tables_questions::TestChainTablesQuestions)
#include "tst_ChainTablesQuestions.moc"
