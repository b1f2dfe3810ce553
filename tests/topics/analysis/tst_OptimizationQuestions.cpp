// Optimization questions: the optimum bookkeeping on small functions (ties, excluded ends, an end
// without a value, points outside, a value that cannot be formed), the leg pairs, worked answers of the
// pigpen, corral and pole problems, the signatures with and without repeated structures, and the
// figures: no figure, the empty box and its answer copy, the illustrated box, and the blank graph with
// its red answer overlay at the place beside the box.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "OptimizationChecks.h"
#include "TopicChecks.h"
#include "TopicPictures.h"

#include "MDiffAppOptimizationGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPreferences.h"
#include "MRectangle.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

namespace optimization_questions {

using namespace OptimizationChecks;

// The x of each point of the list.
QList<double> Xs(const MMathList& points)
{
    // The order of the list is kept, so comparing the result with a literal list checks the order
    // of the points too. The cast is unchecked: the list may hold nothing but ordered pairs.
    QList<double> xs;
    for (int i = 0; i < points.GetCount(); ++i) {
        const auto* pair = static_cast<const MOrderedPair*>(points.GetAt(i)->GetPrintable());
        xs << Value(pair->GetX());
    }
    return xs;
}

// A question of the set whose problem passes the test, from the first of a run of seeds; null when
// none came.
std::unique_ptr<MQuestion> QuestionWhere(G& set, const std::function<bool(const MOptimizationProblem&)>& test,
                                         unsigned seed = 1)
{
    // Reseeding before each draw makes the search repeatable, whatever was drawn earlier in the
    // test. The options must be set before the call, since they decide which problems can come at
    // all.
    for (unsigned s = seed; s < seed + 600; ++s) {
        std::srand(s);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        // LastProblem belongs to the question just created. As the search stops at the first hit,
        // it still describes the returned question afterwards, which graphWindowAndPlace relies
        // on.
        if (test(set.LastProblem()))
            return q;
    }
    return nullptr;
}

int ComplexityOf(int kind)
{
    // Kinds 0 to 999 are level 0, 1000 to 1999 level 1 and the rest level 2, so 1002 gives 1.
    // Without the matching level QuestionWhere would run through its seeds and return null.
    return kind >= 2000 ? 2 : kind >= 1000 ? 1 : 0;
}

// The elements of the shape's tree in order.
void Collect(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    // A parent comes before its children, and the starting shape itself is not listed. The output
    // is appended to, not cleared, so callers pass an empty vector.
    for (int i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* e = shape.GetAt(i);
        out.push_back(e);
        if (auto* child = dynamic_cast<const MShape*>(e))
            Collect(*child, out);
    }
}

template <class T>
int CountOf(const MShape& shape)
{
    // The count covers nested elements and classes derived from T, but not the root. An
    // illustrated pigpen box therefore counts as two rectangles: the box and the pen inside it.
    std::vector<const MGeometryElement*> all;
    Collect(shape, all);
    int n = 0;
    for (const MGeometryElement* e : all)
        n += dynamic_cast<const T*>(e) ? 1 : 0;
    return n;
}

// The page bounds of the element of that name in the shape's tree; false when it has none.
bool BoundsOf(MShape& shape, const CString& name, QRect& out)
{
    // On failure the output rectangle is left as it was, so callers must check the result before
    // they compare it.
    MGeometryElement* e = shape.FindByName(name, true);
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!e || !e->GetBounds(0, 0, x0, x1, y0, y1, false))
        return false;
    out = QRect(QPoint(x0, y0), QPoint(x1, y1));
    return true;
}

// The first label of the tree reading the text; null when there is none.
const MLabel* LabelReading(const MShape& shape, const CString& text)
{
    // The whole plain text has to match, not a part of it. The label still belongs to the shape,
    // so the pointer is good only as long as the shape is.
    std::vector<const MGeometryElement*> all;
    Collect(shape, all);
    for (const MGeometryElement* e : all) {
        if (auto* label = dynamic_cast<const MLabel*>(e)) {
            if (label->Content().ToPlainText() == text)
                return label;
        }
    }
    return nullptr;
}

} // namespace optimization_questions

// The first group of tests feeds functions straight into the bookkeeping, ConsiderEndpoints before
// any ConsiderCriticalPoint, and reads the lists and values it leaves on the generator. The others
// set options and then draw questions, mostly through QuestionWhere, to check answers, signatures
// and figures. Each test makes its own generator, because the bookkeeping and the last problem are
// kept on it.
class TestOptimizationQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void endpointsAndACriticalMaximum();
    void excludedEndsAndEndsWithoutValue();
    void criticalPointsThatChangeNothing();
    void tiedMaximaAreAllListed();
    void legPairs();
    void workedAnswers_data();
    void workedAnswers();
    void setupRowsComeFirst();
    void oneQuestionPerScenarioWithoutRepeatedStructures();
    void boundCountsTheScenarios_data();
    void boundCountsTheScenarios();
    void repeatedStructuresDifferInTheirNumbers();
    void figures_data();
    void figures();
    void graphWindowAndPlace_data();
    void graphWindowAndPlace();
    void wrongWindowAnswersWithoutAValueAreDrawnAgain();
    void graphWindowRefusesNumbersBeyondAnInt_data();
    void graphWindowRefusesNumbersBeyondAnInt();
};

void TestOptimizationQuestions::init()
{
    // Qt Test runs this before each test function and each data row, so no test inherits
    // preferences or a random state from the one before.
    MPreferences::Current()->SetDefaults();
    std::srand(5);
}

void TestOptimizationQuestions::endpointsAndACriticalMaximum()
{
    using namespace optimization_questions;
    G set;
    const MExpression x("x");
    // f is 0 at both ends of [0, 5], so each end is at first both a minimum and a maximum.
    const MExpression f = x * (MExpression(10) - MExpression(2) * x);
    // The 0 after each end means that the end belongs to the domain; a 1 there excludes it.
    set.ConsiderEndpoints(f, MExpression(0), 0, MExpression(5), 0);
    QCOMPARE(Xs(set.m_listMinimumPoints), (QList<double>{0, 5}));
    QCOMPARE(Xs(set.m_listMaximumPoints), (QList<double>{0, 5}));
    QCOMPARE(Value(set.m_exprLeastValue), 0.0);
    QCOMPARE(Value(set.m_exprGreatestValue), 0.0);
    set.ConsiderCriticalPoint(f, MExpression(5) / MExpression(2));
    // f(2.5) = 2.5 * 5 = 12.5 is above the recorded 0, so the point replaces the two ends in the
    // maximum list instead of joining them. The minima stay as they were.
    QCOMPARE(Xs(set.m_listMaximumPoints), (QList<double>{2.5}));
    QCOMPARE(Value(set.m_exprGreatestValue), 12.5);
    QCOMPARE(Xs(set.m_listMinimumPoints), (QList<double>{0, 5}));
}

void TestOptimizationQuestions::excludedEndsAndEndsWithoutValue()
{
    using namespace optimization_questions;
    const MExpression x("x");
    {
        // Increasing, low end excluded: no minimum point, the high end the maximum.
        G set;
        set.ConsiderEndpoints(x * x, MExpression(1), 1, MExpression(3), 0);
        QVERIFY(Xs(set.m_listMinimumPoints).isEmpty());
        QCOMPARE(Xs(set.m_listMaximumPoints), (QList<double>{3}));
        // The value 1 at the excluded end is still recorded as the least value, though no point is
        // listed for it. A later critical point has to be measured against it.
        QCOMPARE(Value(set.m_exprLeastValue), 1.0);
        QCOMPARE(Value(set.m_exprGreatestValue), 9.0);
    }
    {
        // Undefined at the low end: both ends take f(high); only the high end is listed.
        G set;
        // At 0 the term 4/x has no value, so f(4) = 1 + 4 = 5 serves as both the least and the
        // greatest value.
        set.ConsiderEndpoints(MExpression(4) / x + x, MExpression(0), 1, MExpression(4), 0);
        QCOMPARE(Xs(set.m_listMinimumPoints), (QList<double>{4}));
        QCOMPARE(Xs(set.m_listMaximumPoints), (QList<double>{4}));
        QCOMPARE(Value(set.m_exprLeastValue), 5.0);
        QVERIFY(set.m_exprLeastValue.IsValid());
        // The minimum at 2 then replaces it.
        set.ConsiderCriticalPoint(MExpression(4) / x + x, MExpression(2));
        // f(2) = 2 + 2 = 4 is below the recorded 5, so 4 leaves the minimum list.
        QCOMPARE(Xs(set.m_listMinimumPoints), (QList<double>{2}));
    }
    {
        // Undefined at both ends: the record takes no value and lists nothing.
        G set;
        // The denominator is 0 at both 0 and 2, so neither end can lend its value to the other.
        const MExpression g = MExpression(1) / (x * (x - MExpression(2)));
        set.ConsiderEndpoints(g, MExpression(0), 0, MExpression(2), 0);
        QVERIFY(set.m_listMinimumPoints.GetCount() == 0 && set.m_listMaximumPoints.GetCount() == 0);
    }
}

void TestOptimizationQuestions::criticalPointsThatChangeNothing()
{
    using namespace optimization_questions;
    const MExpression x("x");
    const MExpression f = x * (MExpression(10) - MExpression(2) * x);
    G set;
    // On [0, 2] the ends give 0 and 12, and the lists are saved as they stand before the critical
    // points are offered.
    set.ConsiderEndpoints(f, MExpression(0), 0, MExpression(2), 0);
    const QList<double> minima = Xs(set.m_listMinimumPoints);
    const QList<double> maxima = Xs(set.m_listMaximumPoints);
    // Outside the open domain, at an end, and where the value cannot be formed.
    set.ConsiderCriticalPoint(f, MExpression(5) / MExpression(2));
    // The point 2.5 would give 12.5, above the recorded 12, so nothing but the domain keeps it
    // out. The ends 2 and 0 tie with the recorded values and would be listed twice if they were
    // let in.
    set.ConsiderCriticalPoint(f, MExpression(2));
    set.ConsiderCriticalPoint(f, MExpression(0));
    const MExpression h = MExpression(1) / (x - MExpression(1));
    // 1 lies inside the domain, so here it is the division by 0 that must turn the point away.
    set.ConsiderCriticalPoint(h, MExpression(1));
    QCOMPARE(Xs(set.m_listMinimumPoints), minima);
    QCOMPARE(Xs(set.m_listMaximumPoints), maxima);
    QVERIFY(set.m_exprLeastValue.IsValid() && set.m_exprGreatestValue.IsValid());
    // A local maximum below the end's value is ignored.
    G low;
    const MExpression g = x * x * x - MExpression(3) * x;  // local maximum 2 at -1, f(3) = 18
    // The low end gives g(-2) = -8 + 6 = -2, so the value 2 at -1 lies between the two ends and
    // may change neither list.
    low.ConsiderEndpoints(g, MExpression(-2), 0, MExpression(3), 0);
    low.ConsiderCriticalPoint(g, MExpression(-1));
    QCOMPARE(Xs(low.m_listMaximumPoints), (QList<double>{3}));
}

void TestOptimizationQuestions::tiedMaximaAreAllListed()
{
    using namespace optimization_questions;
    const MExpression x("x");
    // -(x^2 - 1)^2 has maxima 0 at -1 and 1.
    const MExpression f = -((x * x - MExpression(1)) ^ MExpression(2));
    G set;
    // Both ends give -9. The point -1 then raises the greatest value to 0 and replaces them, 0
    // gives -1 and changes nothing, and 1 ties with 0 and is appended. The expected order is thus
    // the order of the calls.
    set.ConsiderEndpoints(f, MExpression(-2), 0, MExpression(2), 0);
    set.ConsiderCriticalPoint(f, MExpression(-1));
    set.ConsiderCriticalPoint(f, MExpression(0));
    set.ConsiderCriticalPoint(f, MExpression(1));
    QCOMPARE(Xs(set.m_listMaximumPoints), (QList<double>{-1, 1}));
}

void TestOptimizationQuestions::legPairs()
{
    using OptimizationChecks::G;
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        int a = 0, b = 0;
        G::PickPythagoreanLegs(a, b);
        const int c2 = a * a + b * b;
        // The root is rounded and squared again in integers, so no floating-point tolerance is
        // needed: 8 and 15 give 289, the root 17, and 17 * 17 is 289 again.
        const int c = int(std::lround(std::sqrt(double(c2))));
        QVERIFY2(c * c == c2, qPrintable(QString("%1, %2").arg(a).arg(b)));
        seen.insert({a, b});
    }
    const std::set<std::pair<int, int>> expected{{3, 4}, {4, 3}, {5, 12}, {12, 5}, {6, 8}, {8, 6}, {8, 15}, {15, 8}};
    // Equality works both ways: no other pair may come, and all eight ordered pairs must turn up
    // within the 400 draws.
    QVERIFY(seen == expected);
}

void TestOptimizationQuestions::workedAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("parameters");
    QTest::addColumn<QString>("answer");
    // With x for the two perpendicular sides the area is x(100 - 2x), greatest at x = 25, which
    // leaves 50 for the side along the wall.
    QTest::newRow("pigpen, 100 ft") << 0 << QList<int>{100, 0, 0}
                                    << "25 ft (perpendicular to wall) by 50 ft (parallel to wall)";
    // Four sides of 25/2 and three of 50/3 use 50 ft each, half of the 100 ft.
    QTest::newRow("corrals, 100 ft") << 1 << QList<int>{100, 0, 0}
                                     << "25/2 ft (non-adjacent sides) by 50/3 ft (adjacent sides)";
    // The shortest wire meets the ground at equal angles, so x/3 = (12 - x)/6 and x = 4, with 8
    // left over.
    QTest::newRow("poles 3, 6, 12") << 2000 << QList<int>{3, 6, 12}
                                    << "4 ft from the short pole (or 8 ft from the long pole)";
}

void TestOptimizationQuestions::workedAnswers()
{
    using namespace optimization_questions;
    QFETCH(int, kind);
    QFETCH(QList<int>, parameters);
    QFETCH(QString, answer);
    G set;
    set.TopicOptions()->m_settings.SetInt(G::ComplexityField, ComplexityOf(kind));
    auto q = QuestionWhere(set, [&](const MOptimizationProblem& p) {
        // All three parameters must match, so the zeros in the rows of the first two kinds are
        // required values and not wildcards.
        return p.kind == kind && p.parameters[0] == parameters[0] && p.parameters[1] == parameters[1]
               && p.parameters[2] == parameters[2];
    });
    QVERIFY(q);
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QString shown = ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice());
    // Brackets and fraction markup are stripped from the shown text, and spaces and slashes from
    // both texts below. A fraction written as \frac{25}{2} and the expected 25/2 then both read
    // 252.
    shown.remove(QRegularExpression("[\\[\\]{}\\\\]|frac"));
    const QString compact = QString(answer).remove(' ').remove('/');
    QVERIFY2(QString(shown).remove(' ').remove('/').contains(compact) || shown.contains(answer),
             qPrintable(shown));
    // The wrong choices keep the shape, with the other distance recomputed.
    if (kind != 2000)
        return;
    for (int i = 0; i < question->GetAvailableChoices(); ++i) {
        MMathList row;
        question->GetChoice(i, row);
        const std::vector<double> e = RowNumbers(row);
        // A choice whose row does not yield exactly two numbers is passed over.
        if (e.size() != 2)
            continue;
        // The two distances of any such choice must add up to the 12 between the poles. A wrong
        // choice that changed one distance alone would fail here.
        QCOMPARE(e[0] + e[1], 12.0);
        // This holds in both directions: the correct choice starts with 4, and no wrong choice may
        // start with 4.
        QCOMPARE(i == question->GetCorrectChoice(), e[0] == 4);
        QVERIFY(e[0] >= 3 && e[0] <= 8);
    }
}

void TestOptimizationQuestions::setupRowsComeFirst()
{
    using namespace optimization_questions;
    G set;
    // The style has to be set before the draw, since the rows are written when the question is
    // created.
    set.TopicOptions()->m_settings.SetInt(G::AnswerStyleField, 1);
    auto q = QuestionWhere(set, [](const MOptimizationProblem& p) { return p.kind == 0; });
    QVERIFY(q);
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    MMathList answer;
    question->GetChoice(question->GetCorrectChoice(), answer);
    QCOMPARE(answer.GetCount(), 1);
    // The type is checked first because the next line casts the element without a test of its own.
    QCOMPARE(answer.GetAt(0)->GetType(), int32_t(MathObjectVerticalList));
    const auto* rows = static_cast<const MVerticalList*>(answer.GetAt(0)->GetPrintable());
    QCOMPARE(rows->GetRowCount(), 3);
    const QString first = QString::fromUtf8(rows->GetRow(0)->ToPlainText().GetString());
    const QString second = QString::fromUtf8(rows->GetRow(1)->ToPlainText().GetString());
    const QString third = QString::fromUtf8(rows->GetRow(2)->ToPlainText().GetString());
    QVERIFY2(first.contains("the area of the pigpen") && first.contains("perpendicular to the stone wall"),
             qPrintable(first));
    QVERIFY2(second.startsWith("Function to maximize: ") && second.contains("  where  "), qPrintable(second));
    QVERIFY2(third.startsWith("Dimensions of the pigpen: "), qPrintable(third));
    // The numeric style writes the value row alone.
    set.TopicOptions()->m_settings.SetInt(G::AnswerStyleField, 0);
    // The assignment destroys the first question, so the pointer to it has to be fetched anew
    // before use.
    q = QuestionWhere(set, [](const MOptimizationProblem& p) { return p.kind == 0; });
    question = dynamic_cast<MExpQuestion*>(q.get());
    question->GetChoice(question->GetCorrectChoice(), answer);
    rows = static_cast<const MVerticalList*>(answer.GetAt(0)->GetPrintable());
    QCOMPARE(rows->GetRowCount(), 1);
    QVERIFY(!QString::fromUtf8(rows->GetRow(0)->ToPlainText().GetString()).contains("Dimensions"));
}

void TestOptimizationQuestions::boundCountsTheScenarios_data()
{
    QTest::addColumn<int>("sameStructure");
    QTest::addColumn<int>("complexity");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("draws");  // questions drawn to see that many signatures, 0: none
    // The bounds 5, 6 and 2 are the numbers of scenarios of the three levels, and 13 is their sum.
    // A scenario added to a level changes both its own row and the last sum.
    QTest::newRow("straightforward") << 0 << 0 << 5 << 50;
    QTest::newRow("requires more work") << 0 << 1 << 6 << 0;
    QTest::newRow("requires most work") << 0 << 2 << 2 << 20;
    QTest::newRow("any") << 0 << 3 << 13 << 0;
    // Level 2 would be bounded by 2 otherwise. With repeated structures allowed the bound is -1,
    // which stands for no limit.
    QTest::newRow("repeated structures allowed") << 1 << 2 << -1 << 0;
}

void TestOptimizationQuestions::boundCountsTheScenarios()
{
    QFETCH(int, sameStructure);
    QFETCH(int, complexity);
    QFETCH(int, bound);
    QFETCH(int, draws);
    using OptimizationChecks::G;
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::SameStructureField, sameStructure);
    r.SetInt(G::ComplexityField, complexity);
    // The bound is read from the options alone, before any question is drawn. The rows with draws
    // then confirm that this many signatures really come.
    QCOMPARE(set.DistinctQuestionBound(), bound);
    if (draws > 0)
        QCOMPARE(DistinctSignatures(set, draws), bound);
}

void TestOptimizationQuestions::oneQuestionPerScenarioWithoutRepeatedStructures()
{
    using OptimizationChecks::G;
    // Five straightforward scenarios: a set of six falls short, within the budget.
    G set;
    int made = 0;
    {
        // The inner block ends the watchdog as soon as the generation is over, so the checks below
        // do not run under its time limit.
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "six straightforward questions");
        made = set.GenerateQuestions(6, false, true);
    }
    QCOMPARE(made, 5);
    std::set<int32_t> kinds;
    for (int i = 0; i < made; ++i) {
        QCOMPARE(set.GetQuestionAt(i)->GetSignature(0), 629);
        // Position 1 carries the kind and positions 2 to 6 are 0, so two questions of the same
        // kind have equal signatures whatever their numbers. This is what stops the set at five.
        kinds.insert(set.GetQuestionAt(i)->GetSignature(1));
        for (int k = 2; k < 7; ++k)
            QCOMPARE(set.GetQuestionAt(i)->GetSignature(k), 0);
    }
    QCOMPARE(int(kinds.size()), 5);
}

void TestOptimizationQuestions::repeatedStructuresDifferInTheirNumbers()
{
    using OptimizationChecks::G;
    G set;
    // This test writes the record of the set itself, not that of the dialog as the others do, and
    // calls SettingsToDialog before it generates.
    set.m_settings.SetInt(G::SameStructureField, 1);
    set.SettingsToDialog();
    QCOMPARE(set.GenerateQuestions(8, false, true), 8);
    std::set<std::vector<int32_t>> signatures;
    std::set<int32_t> kinds;
    for (int i = 0; i < 8; ++i) {
        std::vector<int32_t> s;
        for (int k = 0; k < 7; ++k)
            s.push_back(set.GetQuestionAt(i)->GetSignature(k));
        QCOMPARE(s[5], 0);
        QCOMPARE(s[6], 0);
        // With repeated structures allowed the kind sits at position 4, not at position 1, and the
        // last two positions stay 0.
        kinds.insert(s[4]);
        signatures.insert(s);
    }
    QCOMPARE(int(signatures.size()), 8);
    // Eight different signatures over fewer than eight kinds mean that at least one scenario came
    // twice with other numbers.
    QVERIFY(kinds.size() < 8);
}

void TestOptimizationQuestions::figures_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("illustration");
    QTest::addColumn<int>("graph");
    // The illustration is drawn inside the box, so it is switched on only in rows that have the
    // box too.
    QTest::newRow("nothing") << 0 << 0 << 0;
    QTest::newRow("box") << 1 << 0 << 0;
    QTest::newRow("box and illustration") << 1 << 1 << 0;
    QTest::newRow("graph") << 0 << 0 << 1;
    QTest::newRow("box and graph") << 1 << 0 << 1;
    QTest::newRow("box, illustration and graph") << 1 << 1 << 1;
}

void TestOptimizationQuestions::figures()
{
    using namespace optimization_questions;
    QFETCH(int, box);
    QFETCH(int, illustration);
    QFETCH(int, graph);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::SketchAreaField, box);
    r.SetInt(G::IllustrationField, illustration);
    r.SetInt(G::GraphField, graph);
    // The counts of rectangles below hold for the pigpen alone, whose drawing adds exactly one.
    auto q = QuestionWhere(set, [](const MOptimizationProblem& p) { return p.kind == OptimizationPigpen; });
    QVERIFY(q);
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    const MShape* shape = question->GetShape();
    const MShape* answerShape = question->GetAnswerShape();
    if (!box && !graph) {
        QVERIFY(!shape && !answerShape);
        return;
    }
    QVERIFY(shape);
    // An answer figure is missing only when the question already shows the drawing and there is no
    // graph to answer. The box and illustration row has none; adding the graph brings it back.
    QCOMPARE(answerShape != nullptr, !illustration || graph);
    const int illustrationRectangles = 1;  // the pigpen's pen
    // Question: the grey box (with the drawing and its label when illustrated) and the blank graph.
    const int boxRectangles = box ? 1 + (illustration ? illustrationRectangles : 0) : 0;
    QCOMPARE(CountOf<MRectangle>(*shape), boxRectangles);
    QCOMPARE(CountOf<MGeometryGraph>(*shape), graph);
    if (box) {
        // The box comes first in the figure and the graph last, an order that graphWindowAndPlace
        // also depends on.
        auto* sketch = dynamic_cast<const MRectangle*>(shape->GetAt(0));
        QVERIFY(sketch);
        // Vertices 1 and 3 are opposite corners, so their differences are the width and the height
        // of the box.
        QCOMPARE(sketch->GetVertex(3).x - sketch->GetVertex(1).x, 4320.0);
        QCOMPARE(sketch->GetVertex(3).y - sketch->GetVertex(1).y, 4320.0);
        QCOMPARE(sketch->GetSide(1)->Style().GetColour(), 0x969696);
        bool labelled = false;
        std::vector<const MGeometryElement*> all;
        // The label is looked for inside the box, not in the whole figure, so it must be a
        // descendant of the box.
        Collect(*sketch, all);
        for (const MGeometryElement* e : all) {
            if (auto* label = dynamic_cast<const MLabel*>(e))
                labelled |= QString::fromUtf8(label->Content().ToPlainText().GetString()) == "Illustration of problem";
        }
        QCOMPARE(labelled, bool(illustration));
    }
    if (answerShape) {
        // Answer: the box with the drawing when the question's box is empty, and the answer graph.
        QCOMPARE(CountOf<MRectangle>(*answerShape), box && !illustration ? 1 + illustrationRectangles : 0);
        QCOMPARE(CountOf<MGeometryGraph>(*answerShape), graph);
    }
    if (graph) {
        // The three flags end the file name, so the box and graph row writes 101 and the rows do
        // not overwrite each other.
        TopicPictures::CheckGraphPicture(*question, false, 1000, 700,
                                         QString("optimization-figures-%1%2%3.png").arg(box).arg(illustration).arg(graph));
    }
}

void TestOptimizationQuestions::graphWindowAndPlace_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("box");
    QTest::addColumn<QList<int>>("window");
    // This value marks a window edge that depends on the numbers drawn and is left unchecked. The
    // test compares with the same literal, so both places must change together.
    const int any = -99999;
    // The edges are in the order left, right, bottom, top. With 400 ft the sides x run from 0 to
    // 200 and the greatest area is 100 * 200 = 20000; the top edge 22001 is 1 above 1.1 times
    // that.
    QTest::newRow("pigpen 400 ft") << 0 << 400 << 0 << QList<int>{0, 200, 0, 22001};
    QTest::newRow("pigpen 400 ft beside the box") << 0 << 400 << 1 << QList<int>{0, 200, 0, 22001};
    // x(x - 5) is least at 2.5 with -6.25, so the bottom edge lies at the whole number -7 and the
    // top edge at 0.
    QTest::newRow("product, difference 5") << 3 << 5 << 1 << QList<int>{0, 5, -7, 0};
    QTest::newRow("parabola") << 1002 << 0 << 1 << QList<int>{-3, 3, 0, any};
    QTest::newRow("smartphones") << 4 << 0 << 1 << QList<int>{0, any, any, any};
    QTest::newRow("window") << 2001 << 0 << 1 << QList<int>{0, any, 0, any};
}

void TestOptimizationQuestions::graphWindowAndPlace()
{
    using namespace optimization_questions;
    QFETCH(int, kind);
    QFETCH(int, parameter);
    QFETCH(int, box);
    QFETCH(QList<int>, window);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ComplexityField, ComplexityOf(kind));
    r.SetInt(G::SketchAreaField, box);
    r.SetInt(G::GraphField, 1);
    auto q = QuestionWhere(set, [&](const MOptimizationProblem& p) {
        // A parameter of 0 in the row accepts any first parameter; otherwise it has to match
        // exactly.
        return p.kind == kind && (parameter == 0 || p.parameters[0] == parameter);
    });
    QVERIFY(q);
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    MShape* shape = const_cast<MShape*>(question->GetShape());
    MShape* answerShape = const_cast<MShape*>(question->GetAnswerShape());
    // The graph is the last element with or without the box before it, so the same index serves
    // both kinds of row.
    auto* blank = dynamic_cast<MGeometryGraph*>(shape->GetAt(shape->GetCount() - 1));
    auto* answer = dynamic_cast<MGeometryGraph*>(answerShape->GetAt(answerShape->GetCount() - 1));
    QVERIFY(blank && answer);
    int32_t b[4], a[4];
    blank->GetWindow(b[0], b[1], b[2], b[3]);
    answer->GetWindow(a[0], a[1], a[2], a[3]);
    for (int i = 0; i < 4; ++i) {
        // The overlay is laid over the blank graph, so a different window would put the curve
        // beside the grid it belongs to.
        QCOMPARE(a[i], b[i]);
        if (window[i] != -99999)
            QCOMPARE(int(b[i]), window[i]);
    }
    QCOMPARE(blank->GetPageWidth(), 4320.0);
    QCOMPARE(answer->GetPageHeight(), blank->GetPageHeight());
    // The overlay draws no axes of its own, but names them.
    QVERIFY(!answer->FindByName("X-Axis", true));
    QVERIFY(!answer->FindByName("Y-Axis", true));
    QVERIFY(!answer->FindByName("X-Axis Group Point 2 Arrow", true));
    const CString xName = answer->GetXAxisName();
    QVERIFY(LabelReading(*answer, xName));
    QVERIFY(blank->FindByName("X-Axis", true));
    // The names of the axes come with the answer only: the label is found on the overlay and must
    // be absent from the blank graph.
    QVERIFY(!LabelReading(*blank, xName));
    // Both stand where a plane of the same window moved by the offset stands.
    MGeometryGraph reference{CString()};
    // The reference takes its window and names from the graphs under test, so what is left to
    // compare is the position on the page.
    reference.SetWindow(b[0], b[1], b[2], b[3], 4320, 4320);
    reference.SetXAxisName(answer->GetXAxisName());
    reference.SetYAxisName(answer->GetYAxisName());
    reference.BuildAxes(true, false, false, true, 1, 1, false);
    double dx = 0, dy = 0;
    G::GraphOffset(kind, box, dx, dy);
    // Beside the 4320 wide box, 5120 leaves a gap of 800; the parabola stands further out at 7280.
    // Without the box there is no shift.
    QCOMPARE(dx, box ? (kind == 1002 ? 7280.0 : 5120.0) : 0.0);
    // Kind 3 moves by the full height of the box and kind 4 by half of it, 2160. The other kinds
    // keep their height.
    QCOMPARE(dy, box ? (kind == 3 ? 4320.0 : kind == 4 ? 2160.0 : 0.0) : 0.0);
    reference.Move(dx, dy);
    QRect expected, got;
    QVERIFY(BoundsOf(reference, "X-Axis", expected));
    // The blank graph is compared by its axis and the overlay by its label, since each lacks what
    // the other has.
    QVERIFY(BoundsOf(*blank, "X-Axis", got));
    QCOMPARE(got, expected);
    int32_t e[4], g[4];
    QVERIFY(LabelReading(reference, xName)->GetBounds(0, 0, e[0], e[1], e[2], e[3], false));
    QVERIFY(LabelReading(*answer, xName)->GetBounds(0, 0, g[0], g[1], g[2], g[3], false));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(g[i], e[i]);
    // The right edge is the whole part plus 1. A first parameter of 10 would give 40 / 7.14 = 5.6,
    // hence 6, so the end of the domain stays inside the window.
    if (kind == 2001)
        QCOMPARE(int(b[1]), int(std::trunc(4.0 * set.LastProblem().parameters[0] / (4 + M_PI))) + 1);
    // The overlay is red.
    QCOMPARE(answer->Style().GetColour(), 0x0505F0);
    if (kind == 0)
        QCOMPARE(QString::fromUtf8(answer->GetYAxisName().GetString()),
                 QString("A ( if x = the length of the sides perpendicular to the stone wall )"));
}

void TestOptimizationQuestions::wrongWindowAnswersWithoutAValueAreDrawnAgain()
{
    // Seed 90226 of the long property run: a perturbed height of the composite window divided by 0,
    // and the invalid choice made the question invalid.
    using OptimizationChecks::G;
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ComplexityField, 2);
    r.SetInt(G::SketchAreaField, 1);
    r.SetInt(G::GraphField, 1);
    r.SetInt(G::AnswerStyleField, 1);
    r.SetInt(G::SameStructureField, 1);
    // The seed leads to this question only with the options above. Another option, or another
    // order of random draws in the generator, would give a different problem.
    std::srand(90226);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    // This check shows that the seed still reaches the composite window. Without it the test could
    // pass on a problem that never has the division.
    QCOMPARE(set.LastProblem().kind, int32_t(OptimizationWindow));
    QVERIFY(!question->IsInvalid());
    for (int i = 0; i < question->GetAvailableChoices(); ++i) {
        MMathList row;
        question->GetChoice(i, row);
        // The wrong choices are read as well as the correct one, because the value that cannot be
        // formed arises in a wrong choice.
        for (double v : OptimizationChecks::RowNumbers(row))
            QVERIFY2(std::isfinite(v), qPrintable(ChoiceChecks::ChoiceText(*question, i)));
    }
}

void TestOptimizationQuestions::graphWindowRefusesNumbersBeyondAnInt_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("usable");
    QTest::newRow("a window an int holds") << 1.0 << true;
    // The scale enters twice, so the greatest value becomes 12.5e24, a finite double far above
    // what a 32-bit integer holds.
    QTest::newRow("beyond an int") << 1.0e12 << false;
    // The square of 1e300 overflows a double, so this row tests a value that is not finite rather
    // than one that is merely large.
    QTest::newRow("not finite") << 1.0e300 << false;
}

void TestOptimizationQuestions::graphWindowRefusesNumbersBeyondAnInt()
{
    using OptimizationChecks::G;
    QFETCH(double, scale);
    QFETCH(bool, usable);
    G set;
    const MExpression x("x");
    const MExpression f = x * (MExpression(10) - MExpression(2) * x);
    // GraphWindow reads the bookkeeping of the generator, so the domain from 0 to 5 and the
    // greatest value have to be recorded before the call.
    set.ConsiderEndpoints(f, MExpression(0), 0, MExpression(5), 0);
    set.ConsiderCriticalPoint(f, MExpression(5) / MExpression(2));
    // A greatest value of 12.5 times the scale, left as a product.
    set.m_exprGreatestValue = MExpression(scale) * MExpression(scale) * set.m_exprGreatestValue;
    MOptimizationProblem p;
    p.kind = OptimizationPigpen;
    // The sevens are a filler that differs from the expected left edge, so an untouched array can
    // be told from a written one.
    int32_t window[4] = {7, 7, 7, 7};
    QCOMPARE(set.GraphWindow(p, window), usable);
    if (usable) {
        QCOMPARE(window[1], 5);
        // 1.1 times 12.5 is 13.75, cut to 13, and 1 is added: the same margin that gives 22001 for
        // the pigpen with 400 ft.
        QCOMPARE(window[3], 1 + 13);
    } else {
        // A refusal leaves the left edge as the caller set it, so the returned flag must be
        // checked before the window is used.
        QCOMPARE(window[0], 7);
    }
}

WS_TEST_MAIN(TestOptimizationQuestions)
#include "tst_OptimizationQuestions.moc"
