// The average and instantaneous rates' questions, seeded, per topic, find mode, function kind and
// interval size, each notation, question type and graph option: the shown interval or points, their
// window and the pole kept out, the exact average rate recomputed in double, the secant through both
// points, the instantaneous rate and the tangent by central differences, exactly one right choice;
// then the rate 0, the directions, the graphs and the bounded interval draws.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RatesChecks.h"
#include "RuleAnswerChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationInstROCGenerator.h"
#include "MDifferentiationSecantsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace rates_questions {

using S = MDifferentiationSecantsGenerator;
using I = MDifferentiationInstROCGenerator;
using namespace rates_checks;

// The index is the size column of the data rows, and the texts go unchanged into SetText and
// LengthFits, so all three must agree on the spelling.
const char* const kSizes[] = {"< .5", "< 1", "<= 3"};

// What one question must state, from the set's function and interval.
struct Expected
{
    // a and b are the interval's ends, fa and fb the function's values there, r the average rate
    // between them and s the slope at a.
    double a, b, fa, fb, r, s;
};

// The items after the defining equation.
MMathList TailOf(const MMathList& row)
{
    // The count starts at 1 so that the coefficients of the function's own equation don't mix with
    // the numbers of the interval or points.
    MMathList tail;
    for (int i = 1; i < row.GetCount(); ++i)
        tail.Add(*row.GetAt(i));
    return tail;
}

// Intercept and value at 1 of the line through (a, fa) with the slope.
void AppendLine(std::vector<double>& v, const Expected& e, double slope)
{
    // Two values fix a line, so lines can be compared as number pairs. Through (1, 3) with slope 2
    // the intercept is 3 - 2 = 1 and the value at 1 is 1 + 2 = 3.
    v.push_back(e.fa - slope * e.a);
    v.push_back(e.fa - slope * e.a + slope);
}

// The numbers the answer states, by topic and mode, with the tolerance each needs.
std::vector<double> AnswerNumbers(bool instant, int mode, const Expected& e)
{
    std::vector<double> v;
    if (!instant) {
        // Mode numbers mean different things in the two topics: for average rates 0 is the rate
        // and 1 the secant line, so they are settled before the switch over the instantaneous
        // modes.
        if (mode == 0)
            v.push_back(e.r);
        else
            AppendLine(v, e, e.r);
        return v;
    }
    switch (mode) {
    case I::InstantRate:
        v.push_back(e.s);
        break;
    case I::BothRates:
        v = {e.r, e.s};
        break;
    case I::TangentLine:
        AppendLine(v, e, e.s);
        break;
    // Both lines give four numbers, the secant's pair before the tangent's. CheckQuestion relies
    // on this order when it picks the tolerance by index.
    default:
        AppendLine(v, e, e.r);
        AppendLine(v, e, e.s);
        break;
    }
    return v;
}

// The shown tail's numbers: the interval, the point or points, or a alone.
std::vector<double> ShownNumbers(bool instant, int mode, const Expected& e)
{
    // The interval is shown only where an average rate is asked for: mode 0 of the one topic,
    // BothRates of the other.
    const bool interval = instant ? mode == I::BothRates : mode == 0;
    if (interval)
        return {e.a, e.b};
    if (instant && mode == I::InstantRate)
        return {e.a};
    if (instant && mode == I::TangentLine)
        return {e.a, e.fa};
    // What remains is the secant line alone or together with the tangent, and both need the two
    // points in full.
    return {e.a, e.fa, e.b, e.fb};
}

bool LengthFits(const char* size, double h)
{
    // The tolerance is needed because a length such as 1/3 comes from subtracting two rounded
    // doubles.
    auto near = [h](double v) { return std::fabs(h - v) < 1e-12; };
    // Converting to QString compares the texts; == on two char pointers would compare addresses.
    // The three sizes accept separate lengths, so 0.25 passes for "< .5" but not for "< 1".
    if (QString(size) == "< .5")
        return near(1.0 / 3) || near(0.25);
    if (QString(size) == "< 1")
        return near(0.5);
    return near(1) || near(2) || near(3);
}

// The expected numbers are rebuilt from what the set remembers of its last question, so this must
// run before the set makes another one.
void CheckQuestion(S& set, bool instant, int mode, const char* size, MExpQuestion& q, const QString& where)
{
    const MExpression& f = set.LastFunction();
    const char x = set.LastVariable();
    const RealFunction fx = rule_answer_checks::FunctionIn(f, x);
    Expected e{};
    e.a = ValueOf(set.LastLeft());
    e.b = ValueOf(set.LastRight());
    QVERIFY2(fx(e.a, e.fa) && fx(e.b, e.fb), qPrintable(where));
    // The average rate is worked out from the function's values, independently of the answer the
    // question states.
    e.r = (e.fb - e.fa) / (e.b - e.a);
    // The slope at a is only approximate, with an error that shrinks with the square of the step.
    // This is why the numbers built on it get a looser tolerance below.
    QVERIFY2(CentralDerivative(fx, e.a, 1e-5, e.s), qPrintable(where));

    // The window and the pole.
    for (double v : {e.a, e.b, e.fa, e.fb})
        QVERIFY2(std::fabs(v) < 7.1, qPrintable(where));
    QVERIFY2(LengthFits(size, e.b - e.a), qPrintable(where + QString(": length %1").arg(e.b - e.a)));
    if (set.LastKind() == S::Quadratic) {
        // The limits are not symmetric: a may be exactly -5, but b must stay below 5.
        QVERIFY2(e.a >= -5 && e.b < 5, qPrintable(where));
    } else {
        const int w = set.LastPole();
        // The whole interval lies on one side of the pole, chosen by the pole's sign. A pole at -2
        // requires a >= -1, to its right; a pole at 3 requires b < 2, to its left.
        QVERIFY2(w <= 0 ? e.a >= w + 1 : e.b < w - 1, qPrintable(where + QString(": pole %1").arg(w)));
    }

    // The question shows f and the interval, the point or the points.
    const MMathList row = FirstRow(q.GetQuestionList());
    const std::vector<MEquation> shown = EquationsOf(row);
    // The emptiness test comes first because front() on an empty vector is undefined.
    QVERIFY2(!shown.empty() && shown.front().Right().IsEqual(f), qPrintable(where));
    QVERIFY2(SameNumbers(RowNumbers(TailOf(row), x), ShownNumbers(instant, mode, e)), qPrintable(where));

    // The answer: exact rates, lines through the points, y on the left.
    const std::vector<double> expected = AnswerNumbers(instant, mode, e);
    const MMathList answer = FirstRow(AnswerOf(q));
    const std::vector<double> stated = RowNumbers(answer, x);
    // The sizes must match before the loop, which indexes both vectors by the same i.
    QVERIFY2(stated.size() == expected.size(), qPrintable(where));
    for (size_t i = 0; i < stated.size(); ++i) {
        // The instantaneous rate and what depends on it are checked against the central difference.
        const bool numeric = instant && !(mode == I::BothRates && i == 0) && !(mode == I::BothLines && i < 2);
        // Numbers that rest only on the average rate, the first of both rates and the first two of
        // both lines, are held to 1e-9, the others to 1e-6.
        const double tolerance = numeric ? 1e-6 : 1e-9;
        // The tolerance is relative for large numbers and absolute below 1. An expected 50 may be
        // off by 5e-5 at 1e-6, while an expected 0 still leaves room for rounding.
        QVERIFY2(std::fabs(stated[i] - expected[i]) <= tolerance * std::max(1.0, std::fabs(expected[i])),
                 qPrintable(where + QString(": number %1 is %2, not %3").arg(i).arg(stated[i]).arg(expected[i])));
    }
    // This concerns the line modes; a row without equations passes through the loop untouched.
    for (const MEquation& line : EquationsOf(answer))
        QVERIFY2(line.Left().IsEqual(MExpression("y")), qPrintable(where));

    QCOMPARE(q.GetAvailableChoices(), 5);
    // A choice counts as right when its numbers match the expected ones, however it is written.
    // The tolerance is 1e-6 throughout, since expected may hold the central difference.
    const QString fault = ChoiceChecks::ChoiceFault(q, [&](const MMathList& choice) {
        return SameNumbers(RowNumbers(FirstRow(choice), x), expected, 1e-6);
    });
    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));

    // The graph option decides all three together: the question's shape, the answer's shape and
    // the set's graph are present or null as one.
    const bool graph = set.TopicOptions()->m_settings.Int(S::GraphField) != 0;
    QCOMPARE(q.GetShape() != nullptr, graph);
    QCOMPARE(q.GetAnswerShape() != nullptr, graph);
    QCOMPARE(set.QuestionGraph() != nullptr, graph);
}

std::unique_ptr<S> NewRatesSet(bool instant)
{
    if (instant)
        return std::make_unique<I>();
    return std::make_unique<S>();
}

class TestRatesQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheRates_data();
    void answersAreTheRates();
    void aRateOf0HasOneRightChoice_data();
    void aRateOf0HasOneRightChoice();
    void directions_data();
    void directions();
    void noKindGivesQuadratics();
    void intervalDrawsAreBounded();
};

void TestRatesQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestRatesQuestions::answersAreTheRates_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("graph");
    int n = 0;
    for (bool instant : {false, true}) {
        // The average topic has modes 0 and 1, the instantaneous one 0 to 3. With two kinds and
        // three sizes this gives 36 rows.
        for (int mode = 0; mode < (instant ? 4 : 2); ++mode) {
            for (int kind = 0; kind < 2; ++kind) {
                for (int size = 0; size < 3; ++size) {
                    // The graph option cycles with n. As the innermost loop has three steps, it
                    // equals the size index in each row: "< .5" runs without a graph, "< 1" with a
                    // blank one and "<= 3" with the function drawn. Another number of sizes would
                    // change this pairing.
                    QTest::addRow("%s mode %d, %s, %s", instant ? "instantaneous" : "average", mode,
                                  kind ? "rational" : "quadratic", kSizes[size])
                        << instant << mode << kind << size << (n++ % 3);
                }
            }
        }
    }
}

void TestRatesQuestions::answersAreTheRates()
{
    QFETCH(bool, instant);
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(int, graph);
    std::unique_ptr<S> set = NewRatesSet(instant);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(S::FindWhatField, mode);
    // Exactly one kind is switched on, which is what lets the callback demand that LastKind equals
    // kind.
    o.SetInt(S::QuadraticField, kind == 0);
    o.SetInt(S::RationalField, kind == 1);
    o.SetText(S::IntervalSizeField, kSizes[size]);
    // One column stands for two options: 0 is no graph, 1 a blank graph, 2 a graph with the
    // function, which needs the graph option on as well.
    o.SetInt(S::GraphField, graph >= 1);
    o.SetInt(S::GraphFunctionField, graph == 2);
    const rule_answer_checks::CaseFields fields{S::NotationField, S::QuestionTypeField, S::VaryLettersField};
    // Instantaneous, mode 2, size 1, rational starts at 300 + 10 + 1 + 5000 = 5311.
    const unsigned first = unsigned(100 * (mode + 1) + 10 * size + kind + (instant ? 5000 : 0));
    rule_answer_checks::ForSeededQuestions(*set, fields, first, PropertyCount(3),
                                           [&](MExpQuestion& question, const QString& where) {
                                               QCOMPARE(set->LastKind(), kind);
                                               CheckQuestion(*set, instant, mode, kSizes[size], question, where);
                                           });
}

void TestRatesQuestions::aRateOf0HasOneRightChoice_data()
{
    // Only the modes with a single rate or line are listed, so a rate of 0 decides the whole
    // answer.
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("mode");
    QTest::newRow("average rate") << false << 0;
    QTest::newRow("secant line") << false << 1;
    QTest::newRow("instantaneous rate") << true << int(I::InstantRate);
    QTest::newRow("tangent line") << true << int(I::TangentLine);
}

void TestRatesQuestions::aRateOf0HasOneRightChoice()
{
    // A quadratic symmetric about the interval's middle, or a at its vertex: the wrong choices come
    // from 1, and a candidate 0 equals the answer and is drawn again.
    QFETCH(bool, instant);
    QFETCH(int, mode);
    std::unique_ptr<S> set = NewRatesSet(instant);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(S::FindWhatField, mode);
    o.SetText(S::IntervalSizeField, "<= 3");
    int zeros = 0;
    // The search stops once enough zero rates were found, or after seed 3999 at the latest.
    for (unsigned seed = 1; seed < 4000 && zeros < PropertyCount(4); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(*set, seed, q, question);
        QVERIFY(question);
        // One branch is a temporary, so the conditional yields a temporary, which the const
        // reference keeps alive. For the average topic the 0 is a filler that is not read, because
        // zero is then decided from fa and fb.
        const MExpression& rate =
            instant ? static_cast<I*>(set.get())->LastSlope() : MExpression(0);
        double a = ValueOf(set->LastLeft()), b = ValueOf(set->LastRight()), fa = 0, fb = 0;
        const RealFunction fx = rule_answer_checks::FunctionIn(set->LastFunction(), set->LastVariable());
        QVERIFY(fx(a, fa) && fx(b, fb));
        // The instantaneous slope is an exact expression and can be compared with 0 directly; the
        // average rate is judged by the doubles at both ends, hence the tolerance.
        const bool zero = instant ? rate.IsEqual(MExpression(0)) : std::fabs(fb - fa) < 1e-12;
        if (!zero)
            continue;
        ++zeros;
        // Both rates can be given as 0 because each listed mode reads only one of them, r for the
        // average topic and s for the instantaneous one.
        const Expected e{a, b, fa, fb, 0, 0};
        CheckQuestion(*set, instant, mode, "<= 3", *question, QString("seed %1").arg(seed));
        // No wrong choice states the rate 0.
        for (int i = 0; i < 5; ++i) {
            if (i == question->GetCorrectChoice())
                continue;
            MMathList choice;
            question->GetChoice(i, choice);
            // With slope 0 a line's two numbers are equal: through a point at height 3 they are 3
            // and 3. The exact 0 replaces the central difference here, so 1e-9 is tight enough to
            // use.
            QVERIFY(!SameNumbers(RowNumbers(FirstRow(choice), set->LastVariable()),
                                 AnswerNumbers(instant, mode, e), 1e-9));
        }
    }
    // Without this the test would pass without having checked anything if no seed gave a zero
    // rate.
    QVERIFY2(zeros > 0, "no question had the rate 0");
}

void TestRatesQuestions::directions_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("directions");
    // The sentence belongs to the blank graph only, so the rows with graph 1 append it and those
    // with graph 0 or 2 do not. Its two leading spaces are part of the expected text.
    const QString sketch = "  You may use the provided graph to sketch the function.";
    const QString average = "For each problem, find the average rate of change of the function over the given interval.";
    const QString secant = "For each problem, find the equation of the secant line that intersects the given points on "
                           "the function.";
    QTest::newRow("average") << false << 0 << 0 << average;
    QTest::newRow("average, blank graph") << false << 0 << 1 << average + sketch;
    QTest::newRow("secant, function graph") << false << 1 << 2 << secant;
    QTest::newRow("secant, blank graph") << false << 1 << 1 << secant + sketch;
    QTest::newRow("instantaneous") << true << 0 << 0
                                   << "For each problem, find the instantaneous rate of change of the function at the "
                                      "given value.";
    QTest::newRow("both rates") << true << 1 << 0
                                << "For each problem, find the average rate of change of the function over the given "
                                   "interval and also find the instantaneous rate of change at the leftmost value of "
                                   "the given interval.";
    // The + binds tighter than <<, so the sketch sentence joins the directions before the row
    // receives them as one value.
    QTest::newRow("tangent, blank graph") << true << 2 << 1
                                          << "For each problem, find the equation of the tangent line to the function "
                                             "at the given point." + sketch;
    QTest::newRow("both lines") << true << 3 << 2
                                << "For each problem, find the equation of the secant line that intersects the given "
                                   "points on the function and also find the equation of the tangent line to the "
                                   "function at the leftmost given point.";
}

void TestRatesQuestions::directions()
{
    QFETCH(bool, instant);
    QFETCH(int, mode);
    QFETCH(int, graph);
    QFETCH(QString, directions);
    std::unique_ptr<S> set = NewRatesSet(instant);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(S::FindWhatField, mode);
    o.SetInt(S::GraphField, graph >= 1);
    o.SetInt(S::GraphFunctionField, graph == 2);
    std::srand(4);
    rule_answer_checks::CheckDirections(*set, directions,
                                        instant ? "Differentiation - Instantaneous Rates of Change"
                                                : "Differentiation - Average Rates of Change");
}

void TestRatesQuestions::noKindGivesQuadratics()
{
    for (bool instant : {false, true}) {
        std::unique_ptr<S> set = NewRatesSet(instant);
        MTopicRecord& o = set->TopicOptions()->m_settings;
        // Neither kind is chosen, a state the dialog's clicks don't allow but a record can hold.
        // The set must then fall back to quadratics and still make valid questions.
        o.SetInt(S::QuadraticField, 0);
        o.SetInt(S::RationalField, 0);
        // A text the list lacks (the dialog's copy is not repaired) gives the lengths of "<= 3".
        o.SetText(S::IntervalSizeField, "");
        std::srand(12);
        for (int i = 0; i < 12; ++i) {
            std::unique_ptr<MQuestion> q(set->CreateQuestion());
            QVERIFY(!q->IsInvalid());
            QCOMPARE(set->LastKind(), int(S::Quadratic));
            QVERIFY(LengthFits("<= 3", ValueOf(set->LastRight()) - ValueOf(set->LastLeft())));
        }
    }
}

void TestRatesQuestions::intervalDrawsAreBounded()
{
    // With one draw allowed many functions find no interval: those questions are marked invalid (the
    // generation loop drops them) with a log line, within the watchdog.
    ReadableLog log;
    // Only rational functions are asked for, where the interval must also keep clear of the pole,
    // and the bound of 1 leaves no second draw.
    S set;
    set.SetRedrawBound(1);
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(S::QuadraticField, 0);
    o.SetInt(S::RationalField, 1);
    std::srand(3);
    int invalid = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question);
        // A question object is expected for each seed even when the draw fails; the failure shows
        // only in its invalid mark.
        invalid += question->IsInvalid() ? 1 : 0;
    }
    QVERIFY(invalid > 0);
    // The message carries the bound itself, so the 1 in this text has to follow the value given to
    // SetRedrawBound.
    QVERIFY2(log.Text().contains("the interval found nothing fitting after 1 draws"), qPrintable(log.Text()));
}

} // namespace rates_questions

WS_TEST_MAIN(rates_questions::TestRatesQuestions)
#include "tst_RatesQuestions.moc"
