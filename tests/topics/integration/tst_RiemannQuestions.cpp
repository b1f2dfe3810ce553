// Approximating the area under a curve, over seeded questions of each method, function kind and
// width: the sum recomputed in double precision from f at the subinterval points, the exact area by
// quadrature, f positive on the interval, the wrong sums positive and no other choice of the answer's
// value; the trapezoids of a line; where the bars go with each graph option.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DefiniteChecks.h"
#include "DefiniteTopics.h"
#include "PropertyScale.h"

#include "MIntegrationRiemannGenerator.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace riemann_questions {

using G = MIntegrationRiemannGenerator;

// NaN stands for a value that could not be read. Comparisons such as `<`, `<=` and `==` with NaN
// are false, so the bounds checks further down fail instead of passing by accident.
double ValueOf(const MExpression& e)
{
    double v = NAN;
    return DefiniteChecks::NumberOf(e, v) ? v : NAN;
}

// The method's sum in double precision from f at the points a + i·dx.
bool DoubleSum(const MExpression& f, int method, double a, double dx, int n, double& sum)
{
    // Works from the doubles of f alone, independent of the sum being checked. With a = 1, dx = 2
    // and n = 3 the left points are 1, 3, 5, the right points 3, 5, 7 and the midpoints 2, 4, 6.
    // All three values are taken for every method, so f must have a value at each of them or the
    // result is false.
    const RealFunction fx = FunctionOf(f);
    sum = 0;
    for (int i = 0; i < n; ++i) {
        double L = 0, R = 0, M = 0;
        if (!fx(a + dx * i, L) || !fx(a + dx * (i + 1), R) || !fx(a + dx * (i + 0.5), M))
            return false;
        double h = 0;
        switch (method) {
        case 0: h = L; break;
        case 1: h = R; break;
        case 2: h = M; break;
        // Cases 3 and 4 choose between the two end values only, without searching inside the
        // subinterval.
        case 3: h = std::min(L, R); break;   // inscribed
        case 4: h = std::max(L, R); break;   // circumscribed
        // A trapezoid of width dx has the area of a rectangle as high as the mean of its sides, so
        // the same h * dx serves here too.
        default: h = (L + R) / 2; break;     // trapezoids
        }
        sum += h * dx;
    }
    return true;
}

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestRiemannQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void trapezoidsOfALineAreTheArea();
    void barsShowWithTheQuestionOnlyWithTheFunctionGraph_data();
    void barsShowWithTheQuestionOnlyWithTheFunctionGraph();
};

// Runs before each test and each data row. The preferences are shared through Current(), so a
// change left by one row would otherwise carry into the next.
void TestRiemannQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestRiemannQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("kind");  // 0 linear, 1 quadratic, 2 rational
    QTest::addColumn<int>("halves");
    const char* kinds[] = {"linear", "quadratic", "rational"};
    // 6 methods, 3 kinds and 2 width settings give 36 rows.
    for (int method = 0; method < 6; ++method)
        for (int kind = 0; kind < 3; ++kind)
            for (int halves = 0; halves < 2; ++halves)
                QTest::addRow("method %d, %s%s", method, kinds[kind], halves ? ", halves" : "")
                    << method << kind << halves;
}

void TestRiemannQuestions::seededQuestions()
{
    QFETCH(int, method);
    QFETCH(int, kind);
    QFETCH(int, halves);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::MethodField, method);
    // Exactly one of the three kinds is on, so the row's name tells which function was drawn.
    o.SetInt(G::LinearField, kind == 0);
    o.SetInt(G::QuadraticField, kind == 1);
    o.SetInt(G::RationalField, kind == 2);
    o.SetInt(G::HalfSubintervalsField, halves);
    const int count = PropertyCount(8);
    for (int k = 0; k < count; ++k) {
        // Each row gets its own stretch of seeds: the factors differ by at least 10 between rows,
        // which puts the stretches at least 79190 apart. Method 5, rational, halves starts at 5210
        // * 7919 = 41257990, and a reported seed minus that start gives k, and with it the options
        // below.
        const unsigned seed = unsigned(1000 * method + 100 * kind + 10 * halves) * 7919u + unsigned(k);
        std::srand(seed);
        const char* sizes[] = {"3", "4", "5"};
        // The options turn at different rates and repeat together after 12 questions. For k = 5
        // that is size "5", the integral asked too, question type 0 and letters varied.
        o.SetText(G::SubintervalsField, sizes[k % 3]);
        o.SetInt(G::AlsoIntegralField, k % 2);
        o.SetInt(G::QuestionTypeField, (k / 2) % 2);
        o.SetInt(G::VaryLettersField, (k / 3) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(!question->IsInvalid(), qPrintable(at));
        // This is the working of the question just made, so it has to be read before the set makes
        // another.
        const MRiemannWork& w = set.LastWork();
        const double a = ValueOf(w.a), b = ValueOf(w.b), dx = ValueOf(w.dx);
        // Comparing exactly is sound because 0.5, 1 and 2 have exact binary forms. The halves
        // option adds 0.5 and still allows the whole widths.
        QVERIFY2(dx == 1 || dx == 2 || (halves && dx == 0.5), qPrintable(at));
        QCOMPARE(w.n, k % 3 + 3);
        // The limits 7.1 here and 13.1 below keep the curve's ends inside the window of -8 to 8 by
        // -1 to 15 that the graph test expects.
        QVERIFY2(std::fabs(b - a - w.n * dx) < 1e-12 && std::fabs(a) < 7.1 && std::fabs(b) < 7.1, qPrintable(at));
        // f > 0 on [a, b]: at both ends and at 200 points inside.
        const RealFunction f = FunctionOf(w.f);
        double fa = 0, fb = 0;
        QVERIFY2(f(a, fa) && f(b, fb) && fa > 0 && fb > 0 && fa < 13.1 && fb < 13.1, qPrintable(at));
        QVERIFY2(SampledSign(f, a, b, 200) == 1, qPrintable(at));
        // S by the method's rule, to 1e-9 relative.
        double expected = 0;
        QVERIFY2(DoubleSum(w.f, method, a, dx, w.n, expected), qPrintable(at));
        const double S = ValueOf(w.sum);
        // The tolerance is relative above 1 and absolute below it: a sum of 20 may be off by 2e-8,
        // a sum of 0.3 by 1e-9.
        QVERIFY2(std::fabs(S - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)),
                 qPrintable(at + QString(": S %1, recomputed %2").arg(S).arg(expected)));
        // The exact area by quadrature, to 1e-8 relative.
        double area = 0;
        // Quadrature is asked for 1e-11, much tighter than the 1e-8 allowed next, so its own error
        // does not decide the comparison.
        QVERIFY2(AdaptiveIntegral(f, a, b, area, 1e-11), qPrintable(at));
        QVERIFY2(std::fabs(ValueOf(w.integral) - area) <= 1e-8 * std::max(1.0, std::fabs(area)), qPrintable(at));

        // The choices: the answer's S (and I) stated, every wrong sum positive, one choice of S's value.
        int ofTheValue = 0;
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            MMathList row;
            question->GetChoice(i, row);
            double stated = 0;
            QVERIFY2(DefiniteChecks::StatedNumber(row, stated), qPrintable(at));
            QVERIFY2(stated > 0, qPrintable(at + QString(": choice %1 is %2").arg(i).arg(stated)));
            const auto* rows = static_cast<const MVerticalList*>(row.GetAt(0)->GetPrintable());
            QCOMPARE(rows->GetRowCount(), o.Int(G::AlsoIntegralField) ? 2 : 1);
            for (int r = 0; r < rows->GetRowCount(); ++r)
                QVERIFY2(DefiniteChecks::DecimalAgrees(*rows->GetRow(r)), qPrintable(at));
            // With two rows the first holds the exact area, and it must be right in wrong choices
            // as well, so that they differ from the answer only in the sum.
            if (rows->GetRowCount() == 2) {
                double exact = 0;
                QVERIFY2(DefiniteChecks::StatedNumber(*rows->GetRow(0), exact) && DefiniteChecks::SameNumber(exact, area),
                         qPrintable(at));
            }
            if (DefiniteChecks::SameNumber(stated, S)) {
                ++ofTheValue;
                QCOMPARE(i, question->GetCorrectChoice());
            }
        }
        // A match at any other index has already failed above, so what this catches is that no
        // choice states S.
        QVERIFY2(ofTheValue == 1, qPrintable(at));
        const QString fault = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        // No graph option is set in this test, so neither the question nor the answer may carry a
        // shape.
        QVERIFY2(!question->GetShape() && !question->GetAnswerShape(), qPrintable(at));
    }
}

void TestRiemannQuestions::trapezoidsOfALineAreTheArea()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::MethodField, 5);
    o.SetInt(G::QuadraticField, 0);
    o.SetInt(G::HalfSubintervalsField, 1);
    for (int k = 0; k < PropertyCount(20); ++k) {
        std::srand(unsigned(300 + k));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        // For f = x + 1 on [0, 3] with dx = 1 the trapezoids give 1.5 + 2.5 + 3.5 = 7.5, the same
        // as the integral. The expressions themselves are compared, so no tolerance is needed.
        // Only the quadratic kind is switched off above, so this relies on the defaults leaving
        // just lines.
        QVERIFY(set.LastWork().sum.IsEqual(set.LastWork().integral));
    }
}

void TestRiemannQuestions::barsShowWithTheQuestionOnlyWithTheFunctionGraph_data()
{
    QTest::addColumn<int>("graphs");
    QTest::newRow("no graph") << 0;
    QTest::newRow("blank graph") << 1;
    QTest::newRow("function graph") << 2;
}

void TestRiemannQuestions::barsShowWithTheQuestionOnlyWithTheFunctionGraph()
{
    QFETCH(int, graphs);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // The function graph needs both fields on, so 2 sets this one as well.
    o.SetInt(G::BlankGraphField, graphs >= 1);
    o.SetInt(G::FunctionGraphField, graphs == 2);
    for (int method = 0; method < 6; ++method) {
        o.SetInt(G::MethodField, method);
        std::srand(unsigned(40 + method));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        QCOMPARE(question->GetShape() != nullptr, graphs >= 1);
        // Only the blank graph has a separate answer shape; with the function graph the question's
        // own shape already shows everything.
        QCOMPARE(question->GetAnswerShape() != nullptr, graphs == 1);
        if (!graphs)
            continue;
        auto* plane = const_cast<MGeometryGraph*>(dynamic_cast<const MGeometryGraph*>(question->GetShape()));
        QVERIFY(plane);
        int32_t window[4];
        plane->GetWindow(window[0], window[1], window[2], window[3]);
        QCOMPARE(QVector<int>({window[0], window[1], window[2], window[3]}), QVector<int>({-8, 8, -1, 15}));
        MGeometryGraph* drawn = set.LastGraph();
        // The graph that received the bars is the question's own for 2 and the answer's for 1.
        QVERIFY(drawn == (graphs == 2 ? question->GetShape() : question->GetAnswerShape()));
        QVERIFY(drawn->FindByName("Bars", false));
        // Bars on the blank graph would show the student the drawing that belongs to the answer.
        if (graphs == 1)
            QVERIFY(!plane->FindByName("Bars", false));
        QVERIFY(question->IsShapeAlwaysShown());
    }
}

} // namespace riemann_questions

// The moc file is included after this because a class with Q_OBJECT defined in a .cpp file needs
// its generated code in the same translation unit.
WS_TEST_MAIN(riemann_questions::TestRiemannQuestions)
#include "tst_RiemannQuestions.moc"
