// The extrema questions case by case: the search over an interval's ends and critical points, the rows
// of each kind, the intervals shown, unbounded intervals without features beyond their stand-in ends,
// the first wrong choices, and loops that run out making the question invalid and the set short.
#include "TestMain.h"
#include "ExtremaChecks.h"
#include "AnalysisItems.h"
#include "ScriptedClock.h"
#include "TopicChecks.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MTerm.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace extrema_questions {

using namespace ExtremaChecks;
using A = MAnalysisGenerator;
using R = MDiffAppRelativeExtremaGenerator;
using B = MDiffAppAbsoluteExtremaGenerator;

// Tests the extrema generators from the inside out: first the search for minima and maxima on
// hand-made intervals, then whole questions drawn over runs of seeds, and last what happens when
// the redraw limit is used up. The search is driven by seeding it with the two ends of an interval
// and then offering candidates; the results build up in the generator's own lists and values. The
// seeded tests read the generator's Last values after each question, and several count the cases
// they were after, so that a loop which met none of them fails.
class RelativeProbe : public R
{
public:
    using R::MakeQuestion;
    using R::NextWrongChoice;
};

// The using declarations make the two inherited members callable from the tests. Nothing is
// overridden, so the probes behave as the generators themselves.
class AbsoluteProbe : public B
{
public:
    using B::MakeQuestion;
    using B::NextWrongChoice;
};

// Leaves one kind of function on. The last argument goes to the topic field, which the two
// generators read differently: for relative extrema 0 is "All" and 1 is "Some", for absolute ones
// it picks the kind of interval.
void OnlyKind(MTopicRecord& r, int field, int last)
{
    for (int f = A::QuadraticField; f <= A::TrigonometricField; ++f)
        r.SetInt(f, f == field ? 1 : 0);
    r.SetInt(A::TopicField, last);
}

QString Text(const MMathList& row)
{
    return QString::fromUtf8(row.ToPlainText().GetString());
}

// The plain texts of the items of the question's one row, after the equation.
QStringList RowTail(const MExpQuestion& q)
{
    QStringList items;
    const MMathList question = q.GetQuestionList();
    // A question that is not a single vertical list gives a null row and so an empty result, which
    // the callers notice by the number of items.
    const MVerticalList* list = question.GetSingleVerticalList();
    const MMathList* row = list ? list->GetRow(0) : nullptr;
    // Starts at 1 to leave out the equation. What remains is the interval: bracket, end,
    // separator, end, bracket.
    for (int i = 1; row && i < row->GetCount(); ++i) {
        MMathList one(*row->GetAt(i));
        items << Text(one);
    }
    return items;
}

class TestExtremaQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(5);
    }

    void searchOverAnInterval_data();
    void searchOverAnInterval();
    void randomModeOneClearsTheLists();
    void anEndAtInfinityComparesTheValueFarOut();
    void quadraticHasOneRelativeExtremum();
    void trigonometricRowAndPlane();
    void singlePoleHasNoRelativeExtrema();
    void allHaveExtremaBuildsNoFormWithout();
    void firstWrongChoiceSaysThereAreNone_data();
    void firstWrongChoiceSaysThereAreNone();
    void intervalsAsShown();
    void squareRootsReachToInfinityOnTheirDomainSide();
    void unboundedIntervalsHaveNoFeatureBeyondTheirStandIns();
    void poleInsideLeavesNoAbsoluteExtrema();
    void loopsThatRunOutMakeTheSetShort_data();
    void loopsThatRunOutMakeTheSetShort();
};

void TestExtremaQuestions::searchOverAnInterval_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("leftOpen");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("rightOpen");
    QTest::addColumn<int>("candidate");
    QTest::addColumn<QString>("minima");
    QTest::addColumn<QString>("maxima");
    // The ends seed the minimum with f(-1) = 1 and the maximum with f(2) = 4; the candidate 0 then
    // gives 0, which replaces the minimum.
    QTest::newRow("[-1, 2]: 0 beats the left end") << -1 << false << 2 << false << 0 << "(0, 0)" << "(2, 4)";
    // The value 4 is approached at both ends but not reached, so no maximum point is listed.
    QTest::newRow("(-2, 2): no maximum at the open ends") << -2 << true << 2 << true << 0 << "(0, 0)" << "";
    // Equal values are all kept, with the left end first.
    QTest::newRow("[-2, 2]: equal ends both") << -2 << false << 2 << false << 0 << "(0, 0)" << "(-2, 4)(2, 4)";
    QTest::newRow("a candidate at an end is ignored") << 0 << false << 3 << false << 0 << "(0, 0)" << "(3, 9)";
    // f(0) = 0 would be less than f(1) = 1, so the minimum shows that a candidate outside the
    // interval is not compared.
    QTest::newRow("a candidate outside is ignored") << 1 << false << 3 << false << 0 << "(1, 1)" << "(3, 9)";
    QTest::newRow("[-3, 1): the left end is the maximum") << -3 << false << 1 << true << 0 << "(0, 0)" << "(-3, 9)";
}

void TestExtremaQuestions::searchOverAnInterval()
{
    QFETCH(int, a);
    QFETCH(bool, leftOpen);
    QFETCH(int, b);
    QFETCH(bool, rightOpen);
    QFETCH(int, candidate);
    QFETCH(QString, minima);
    QFETCH(QString, maxima);
    B set;
    const MExpression f("x^2");
    // The ends have to be seeded first, since a candidate is judged against their values and by
    // its place between them.
    set.SeedExtremaFromEndpoints(f, MExpression(a), leftOpen, MExpression(b), rightOpen, 0);
    set.ConsiderCandidate(f, MExpression(candidate), 0);
    QCOMPARE(Text(set.m_minPoints), minima);
    QCOMPARE(Text(set.m_maxPoints), maxima);
    // An open end still leaves its value as the bound, though its point is not listed; a candidate
    // has to beat 4 to count as a maximum.
    if (a == -2 && leftOpen) {
        double v = 0;
        QVERIFY(set.m_maxValue.Evaluate(v, 0, 0));
        QCOMPARE(v, 4.0);
    }
}

void TestExtremaQuestions::randomModeOneClearsTheLists()
{
    B set;
    const MExpression f("x^2");
    set.SeedExtremaFromEndpoints(f, MExpression(-1), false, MExpression(2), false, 0);
    // With 1 as the last argument both lists are emptied. In mode 0 this candidate would have
    // become the minimum (0, 0); here the minimum value stays at the 1 of the left end.
    set.ConsiderCandidate(f, MExpression(0), 1);
    QCOMPARE(set.m_minPoints.GetCount(), 0);
    QCOMPARE(set.m_maxPoints.GetCount(), 0);
    // Values and ends stay.
    QVERIFY(set.m_minValue.IsEqual(MExpression(1)));
    QVERIFY(set.m_maxValue.IsEqual(MExpression(4)));
    QVERIFY(set.m_intervalEnd.IsEqual(MExpression(2)));
}

void TestExtremaQuestions::anEndAtInfinityComparesTheValueFarOut()
{
    // x^3 - 75x on [-6, infinity): the local maximum (-5, 250) beats f(9) = 54, but the function runs
    // off to infinity, so there is no absolute maximum; the minimum (5, -250) is reached.
    B set;
    const MExpression f("x^3 - 75x");
    set.SetInfiniteEnds(false, true);
    set.SeedExtremaFromEndpoints(f, MExpression(-6), false, MExpression(B::kInfiniteEnd), true, 0);
    for (int c : {-5, 5})
        set.ConsiderCandidate(f, MExpression(c), 0);
    QCOMPARE(Text(set.m_maxPoints), QString());
    QCOMPARE(Text(set.m_minPoints), QString("(5, -250)"));
    // The same with both ends at infinity: neither is reached.
    set.m_minPoints.RemoveAll();
    // The set is used a second time, so the points of the first half must not count in the sum
    // below.
    set.m_maxPoints.RemoveAll();
    set.SetInfiniteEnds(true, true);
    set.SeedExtremaFromEndpoints(f, MExpression(-B::kInfiniteEnd), true, MExpression(B::kInfiniteEnd), true, 0);
    for (int c : {-5, 5})
        set.ConsiderCandidate(f, MExpression(c), 0);
    QCOMPARE(set.m_minPoints.GetCount() + set.m_maxPoints.GetCount(), 0);
}

void TestExtremaQuestions::quadraticHasOneRelativeExtremum()
{
    R set;
    // The options stay as the generator starts with them. Each seed must give one extremum and one
    // sentence saying that the other sort does not exist, as a parabola has a lowest or a highest
    // point but not both.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        // Reads the answer back into points, so the check does not depend on how the rows are laid
        // out as text.
        const PointRows rows = ReadChoice(answer, "relative");
        QVERIFY2(rows.ok, qPrintable(rows.fault));
        QCOMPARE(int(rows.minima.size() + rows.maxima.size()), 1);
        const QString text = ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice());
        QVERIFY2(text.contains("No relative maxima.") || text.contains("No relative minima."), qPrintable(text));
    }
}

void TestExtremaQuestions::trigonometricRowAndPlane()
{
    R set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    OnlyKind(r, A::TrigonometricField, 0);
    r.SetInt(A::BlankGraphField, 1);
    r.SetInt(A::FunctionGraphField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QCOMPARE(set.LastFamily(), 8016);
    QCOMPARE(question->GetSignature(2), 8016);
    // The interval is part of the question's row and is printed with PI as a symbol, not as a
    // decimal.
    QCOMPARE(RowTail(*question), (QStringList{";  [", "-PI", ", ", "PI", "]"}));
    MGeometryGraph* graph = set.LastGraph();
    QVERIFY(graph);
    // Both sides are compared as pointers to the shape base class: the graph kept by the generator
    // has to be the very object in the question, not a copy.
    QCOMPARE(static_cast<const MShape*>(graph), question->GetShape());
    int32_t window[4] = {0, 0, 0, 0};
    graph->GetWindow(window[0], window[1], window[2], window[3]);
    // The window has whole-number bounds, and -4 to 4 is the closest that holds -PI to PI, about
    // 3.14 either way.
    QCOMPARE((QList<int>{window[0], window[1], window[2], window[3]}), (QList<int>{-4, 4, -4, 4}));
}

void TestExtremaQuestions::singlePoleHasNoRelativeExtrema()
{
    // Rational functions under "Some": the single pole k/(x - a) has neither extremum.
    R set;
    OnlyKind(set.TopicOptions()->m_settings, A::RationalField, 1);
    int singlePoles = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        // The derivative of k/(x - a) is -k/(x - a)^2, which is never zero, so an empty set of
        // critical points picks out the single poles. The other rational functions are passed
        // over.
        if (set.LastCriticalPoints().GetCount() != 0)
            continue;
        ++singlePoles;
        QCOMPARE(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()),
                 QString("No relative minima.\r\nNo relative maxima."));
    }
    // Without this the test would pass even if no seed drew a single pole.
    QVERIFY(singlePoles > 0);
}

void TestExtremaQuestions::allHaveExtremaBuildsNoFormWithout()
{
    // Under "All": the easy rational exponent is always (ax + b)^(2/3) or its negative.
    R set;
    OnlyKind(set.TopicOptions()->m_settings, A::RationalExpEasyField, 0);
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QCOMPARE(set.LastFamily(), 8019);
        const QString f = QString::fromUtf8(static_cast<MExpQuestion*>(q.get())->GetQuestionText().GetString());
        // The text form puts blanks around the slash, so the exponent has to be searched for as "2
        // / 3".
        QVERIFY2(f.contains("2 / 3"), qPrintable(f));
    }
}

void TestExtremaQuestions::firstWrongChoiceSaysThereAreNone_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<int>("kind");
    QTest::newRow("relative, quadratic") << true << int(A::QuadraticField);
    QTest::newRow("relative, quartic") << true << int(A::QuarticField);
    QTest::newRow("absolute, quadratic") << false << int(A::QuadraticField);
    QTest::newRow("absolute, cubic") << false << int(A::CubicField);
}

void TestExtremaQuestions::firstWrongChoiceSaysThereAreNone()
{
    QFETCH(bool, relative);
    QFETCH(int, kind);
    RelativeProbe r;
    AbsoluteProbe b;
    // The casts give both branches the same type, as the two probes have only a base class in
    // common. Both objects exist in every row, but only the chosen one is set up and used.
    A& set = relative ? static_cast<A&>(r) : static_cast<A&>(b);
    OnlyKind(set.TopicOptions()->m_settings, kind, 0);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        MExpQuestion question;
        MTopicDraft draft;
        // The draft takes over the counter at which the wrong choices start, so the question has
        // to be made before a wrong choice is asked for.
        QVERIFY(relative ? r.MakeQuestion(question, draft) : b.MakeQuestion(question, draft));
        const bool critical = relative ? r.LastCriticalPoints().GetCount() > 0 : b.LastCriticalPoints().GetCount() > 0;
        // Where the function has no critical points, "there are none" may be the correct answer,
        // so it is not expected as the first wrong choice.
        if (!critical)
            continue;
        MMathList candidate;
        // The starting counter itself gives the first wrong choice: a list that states there are
        // no minima and no maxima.
        QVERIFY(relative ? r.NextWrongChoice(draft.firstCounter, candidate) : b.NextWrongChoice(draft.firstCounter, candidate));
        QCOMPARE(Text(candidate), QString("(VERTICAL LIST)"));
        const PointRows rows = ReadChoice(candidate, relative ? "relative" : "absolute");
        QVERIFY2(rows.ok, qPrintable(rows.fault));
        QVERIFY(rows.minima.empty() && rows.maxima.empty());
        // The 81st attempt is one integer alone.
        MMathList fallback;
        // The first attempt is at the starting counter, so adding 80 reaches the 81st.
        QVERIFY(relative ? r.NextWrongChoice(draft.firstCounter + 80, fallback) : b.NextWrongChoice(draft.firstCounter + 80, fallback));
        // The fallback is a lone expression and not a list of rows like the real choices.
        QVERIFY(fallback.GetSingleExpression());
    }
}

void TestExtremaQuestions::intervalsAsShown()
{
    B set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    OnlyKind(r, A::QuadraticField, 3);
    // Indexed by the display kind, 1 to 5; element 0 stays unused.
    bool seen[6] = {false, false, false, false, false, false};
    const QString plusInfinity = Text(MMathList(MMathObject(analysis::Infinity())));
    const QString minusInfinity = Text(MMathList(MMathObject(analysis::MinusInfinity())));
    // The checks below tell the ends apart by these two texts, so they would mean nothing if the
    // texts were equal or empty.
    QVERIFY(!plusInfinity.isEmpty() && plusInfinity != minusInfinity);
    for (unsigned seed = 1; seed <= 80; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        const int kind = set.LastDisplayKind();
        QVERIFY(kind >= 1 && kind <= 5);
        seen[kind] = true;
        const QStringList tail = RowTail(*question);
        QVERIFY2(tail.size() == 5, qPrintable(tail.join("|")));
        // The five forms are [a, infinity) for 1, (-infinity, b] for 2, (a, infinity) for 3,
        // (-infinity, b) for 4 and the whole line for 5. Only kind 1 therefore opens with a square
        // bracket.
        QCOMPARE(tail[0], QString(kind == 1 ? ";   [" : ";   ("));
        // Comparing two truth values also catches an infinity that appears where a number belongs.
        QCOMPARE(tail[1] == minusInfinity, kind == 2 || kind == 4 || kind == 5);
        QCOMPARE(tail[3] == plusInfinity, kind == 1 || kind == 3 || kind == 5);
        // Only kind 2 has a closed right end; an infinite end takes a round bracket.
        QCOMPARE(tail[4], QString(kind == 2 ? "]" : ")"));
    }
    // Eighty seeds have to bring up each of the five forms at least once.
    for (int k = 1; k <= 5; ++k)
        QVERIFY2(seen[k], qPrintable(QString("display kind %1 never drawn").arg(k)));
    // A half open interval shows its bracket on the closed side.
    r.SetInt(B::IntervalKindField, 2);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const QStringList tail = RowTail(*dynamic_cast<MExpQuestion*>(q.get()));
        // Exactly one end is open. With the left one open the row must begin with a round bracket
        // and end with a square one.
        QCOMPARE(set.LastLeftOpen(), !set.LastRightOpen());
        QCOMPARE(tail[0], QString(set.LastLeftOpen() ? ";   (" : ";   ["));
        QCOMPARE(tail[4], QString(set.LastRightOpen() ? ")" : "]"));
    }
}

void TestExtremaQuestions::squareRootsReachToInfinityOnTheirDomainSide()
{
    B set;
    OnlyKind(set.TopicOptions()->m_settings, A::RationalExpEasyField, 3);
    int roots = 0;
    for (unsigned seed = 1; seed <= 90; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const QString f = QString::fromUtf8(set.LastFunction().ToText().GetString());
        // The easy rational exponents also include other powers; only the square roots have a
        // domain that ends on one side.
        if (!f.contains("1 / 2"))
            continue;
        ++roots;
        // Defined to the right of its zero: unbounded on the right, and the other way round.
        double right = 0, left = 0;
        // At 500 and -500 the sign of what is under the root is settled. For (x - 3)^(1/2) the
        // value exists at 500 but not at -500, so the interval has to run to the right, as display
        // kind 1 or 3.
        const bool definedRight = ValueOf(set.LastFunction(), 500, right);
        const bool definedLeft = ValueOf(set.LastFunction(), -500, left);
        // Relies on the evaluation reporting failure where the root is undefined; exactly one side
        // must succeed.
        QVERIFY(definedRight != definedLeft);
        const int kind = set.LastDisplayKind();
        QVERIFY2(definedRight ? (kind == 1 || kind == 3) : (kind == 2 || kind == 4), qPrintable(f));
    }
    QVERIFY(roots > 0);
}

void TestExtremaQuestions::unboundedIntervalsHaveNoFeatureBeyondTheirStandIns()
{
    B set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int field : {int(A::RationalExpHardField), int(A::QuarticField), int(A::RationalField)}) {
        OnlyKind(r, field, 3);
        for (unsigned seed = 1; seed <= 30; ++seed) {
            std::srand(seed);
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            // Critical points and discontinuities are held to the same limit, so one loop goes
            // over both sets.
            for (const MSolutionSet* s : {&set.LastCriticalPoints(), &set.LastDiscontinuities()}) {
                for (int i = 0; i < s->GetCount(); ++i) {
                    MExpression c;
                    double v = 0;
                    QVERIFY(s->GetValue(i, c) && NumberOf(c, v));
                    QVERIFY2(std::fabs(v) < B::kInfiniteEnd, qPrintable(QString("seed %1: %2").arg(seed).arg(v)));
                }
            }
        }
    }
}

void TestExtremaQuestions::poleInsideLeavesNoAbsoluteExtrema()
{
    B set;
    OnlyKind(set.TopicOptions()->m_settings, A::RationalField, 0);
    // Counts the seeds with a pole strictly inside the interval, so that a run without one fails
    // at the end.
    int inside = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        const Interval in = IntervalOf(set);
        bool pole = false;
        for (int i = 0; i < set.LastDiscontinuities().GetCount(); ++i) {
            MExpression s;
            double v = 0;
            set.LastDiscontinuities().GetValue(i, s);
            // The flag stays set once a pole is found. The ends are left out, so a pole at an end
            // does not count as inside.
            pole = pole || (NumberOf(s, v) && in.a < v && v < in.b);
        }
        if (!pole)
            continue;
        ++inside;
        // One pole inside takes away both sorts of extrema, whatever values the function has at
        // the ends and critical points.
        QCOMPARE(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()),
                 QString("No absolute minima.\r\nNo absolute maxima."));
    }
    QVERIFY(inside > 0);
}

void TestExtremaQuestions::loopsThatRunOutMakeTheSetShort_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("interval");
    // The interval column goes to the topic field: 0 is a closed interval, 1 an open one and 3 one
    // that reaches to infinity. For the relative row 0 means "All". Each row aims at a different
    // loop that can run out.
    QTest::newRow("relative, the wrong choices") << true << int(A::QuadraticField) << 0;
    QTest::newRow("absolute, a cubic on a closed interval") << false << int(A::CubicField) << 0;
    QTest::newRow("absolute, trigonometric on an open interval") << false << int(A::TrigonometricField) << 1;
    QTest::newRow("absolute, a quartic reaching to infinity") << false << int(A::QuarticField) << 3;
}

void TestExtremaQuestions::loopsThatRunOutMakeTheSetShort()
{
    QFETCH(bool, relative);
    QFETCH(int, kind);
    QFETCH(int, interval);
    // Set up before the generator works, so that the message about the short set is caught.
    ReadableLog log;
    // A clock that moves a second at every reading: the set's 3 s budget is spent at once, and its search
    // ends at the attempt limit, after the same attempts in every run.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 1000);
    R r;
    B b;
    A& set = relative ? static_cast<A&>(r) : static_cast<A&>(b);
    OnlyKind(set.TopicOptions()->m_settings, kind, interval);
    // The kind is written to the set's own settings as well as to those of the options, so the two
    // agree for the single question and for the whole set.
    OnlyKind(set.m_settings, kind, interval);
    // With no redraws allowed, the single question comes back as an object marked invalid, not as
    // a null pointer, and the set of three ends up with none.
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QCOMPARE(set.GenerateQuestions(3, false, true), 0);
    // A short set has to be reported in the log and not only through the returned count.
    QVERIFY2(log.Text().contains("found nothing fitting"), qPrintable(log.Text()));
    // The same generator with a normal limit gives all three questions, so running out leaves
    // nothing behind that blocks later sets.
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(3, false, true), 3);
}

} // namespace extrema_questions

WS_TEST_MAIN(extrema_questions::TestExtremaQuestions)
#include "tst_ExtremaQuestions.moc"
