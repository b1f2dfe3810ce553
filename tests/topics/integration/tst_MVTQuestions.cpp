// The mean value theorem for integrals over seeded questions of each kind alone, with each graph
// option and each "Find:" choice: the integral by quadrature, the interval, the average V/(b − a), the
// values of c (in [a, b], ascending, f(c) the average, and no root of f − average that a sign scan
// finds left out), the answer's rows, one choice of the answer's values, the plane and its shadings;
// logarithmic averages and values of c written with one logarithm.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "ExactValueChecks.h"
#include "KindsChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MIntegrationMVTGenerator.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace mvt_questions {

using G = MIntegrationMVTGenerator;
using namespace KindsChecks;

void TickOnly(MTopicRecord& o, int kind)
{
    for (int k = 0; k < IntegrandKindCount; ++k)
        o.SetInt(G::FirstKindField + MDefiniteIntegrandBuilder::KindField(k), k == kind);
}

// The numbers a row states, in order: lone expressions and the exact sides of "exact = d" or
// "exact ≈ d" (whose decimal must be within 0.0005); texts aside. False for anything else.
bool RowNumbers(const MMathList& row, std::vector<double>& numbers, QString& texts)
{
    numbers.clear();
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        switch (item->GetType()) {
        case MathObjectText:
            texts += item->GetText()->ToQString();
            break;
        case MathObjectExpression:
            numbers.push_back(ValueOf(*item->GetExpression()));
            break;
        case MathObjectEquation:
        case MathObjectApproximation: {
            const auto* relation = static_cast<const MEquation*>(item->GetPrintable());
            const double exact = ValueOf(relation->Left()), shown = ValueOf(relation->Right());
            if (!(std::fabs(exact - shown) <= 0.0005 + 1e-12))
                return false;
            numbers.push_back(exact);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// The rows of an answer or choice: one vertical list.
const MVerticalList* RowsOf(const MMathList& choice)
{
    const MMathObject* item = choice.GetCount() == 1 ? choice.GetAt(0) : nullptr;
    return item && item->GetType() == MathObjectVerticalList ? static_cast<const MVerticalList*>(item->GetPrintable())
                                                            : nullptr;
}

// What a choice states: the average (NAN when it states none) and its values of c.
bool Stated(const MMathList& choice, int find, bool cKind, double& average, std::vector<double>& c)
{
    const MVerticalList* rows = RowsOf(choice);
    average = NAN;
    c.clear();
    if (!rows)
        return false;
    std::vector<double> numbers;
    QString texts;
    if (find == G::FindAverage || !cKind) {
        if (rows->GetRowCount() != 1 || !RowNumbers(*rows->GetRow(0), numbers, texts) || numbers.size() != 1
            || !texts.isEmpty())
            return false;
        average = numbers[0];
        return true;
    }
    if (find == G::FindValuesOfC) {
        if (rows->GetRowCount() != 1 || !RowNumbers(*rows->GetRow(0), c, texts))
            return false;
        return texts == QString(", ").repeated(int(c.size()) - 1);
    }
    if (rows->GetRowCount() != 2 || !RowNumbers(*rows->GetRow(0), numbers, texts) || numbers.size() != 1
        || texts != "Average value of function: ")
        return false;
    average = numbers[0];
    texts.clear();
    if (!RowNumbers(*rows->GetRow(1), c, texts))
        return false;
    return texts == "Values that satisfy MVT: " + QString(", ").repeated(int(c.size()) - 1);
}

class TestMVTQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void lineOnZeroToTwo();
    void logarithmicAveragesAreOneLogarithm_data();
    void logarithmicAveragesAreOneLogarithm();
};

void TestMVTQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestMVTQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("graphs");
    const char* graphNames[] = {"no graph", "blank graph", "function graph"};
    for (int kind = 0; kind < IntegrandKindCount; ++kind) {
        for (int graphs = 0; graphs < 3; ++graphs)
            QTest::addRow("%s, average, %s", KindName(kind), graphNames[graphs]) << kind << 0 << graphs;
        if (!G::HasValuesOfC(kind))
            continue;
        for (int find = 1; find < 3; ++find)
            QTest::addRow("%s, %s", KindName(kind), find == 1 ? "values of c" : "both") << kind << find << find - 1;
    }
}

void TestMVTQuestions::seededQuestions()
{
    QFETCH(int, kind);
    QFETCH(int, find);
    QFETCH(int, graphs);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    TickOnly(o, kind);
    o.SetInt(G::FindField, find);
    o.SetInt(G::BlankGraphField, graphs >= 1);
    o.SetInt(G::FunctionGraphField, graphs == 2);
    const bool cKind = G::HasValuesOfC(kind);
    // Cubics, quartics and quintics are steep beyond ±2: their intervals sometimes run out, and the
    // set then draws again; every other kind almost always finds one.
    const bool steep = kind == IntegrandCubic || kind == IntegrandQuartic || kind == IntegrandQuintic;
    const int count = PropertyCount(cKind ? 4 : 2) * (steep ? 3 : 1);
    int invalid = 0;
    ReadableLog log;
    for (int n = 0; n < count; ++n) {
        const unsigned seed = unsigned(kind * 100 + find * 10 + graphs) * 7919u + unsigned(n);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, n % 2);
        o.SetInt(G::VaryLettersField, (n / 2) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        const MMeanValueWork& work = set.LastWork();
        const MDefiniteIntegrand& w = work.integrand;
        QCOMPARE(w.kind, kind);
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        double integral = 0;
        QString fault = IntegralFault(w, integral);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        fault = IntervalFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        const double a = ValueOf(w.a), b = ValueOf(w.b);
        const double average = integral / (b - a);
        QVERIFY2(std::fabs(ValueOf(work.average) - average) <= 1e-8 * std::max(1.0, std::fabs(average)), qPrintable(at));
        if (kind == IntegrandRationalExponent)
            QCOMPARE(a, 0.0);

        // The values of c: in [a, b], ascending, f(c) the average, and every sign change of
        // f − average on a fine scan near one of them.
        const RealFunction f = InRadians(w.f);
        if (cKind && find != G::FindAverage) {
            QVERIFY2(!work.c.empty(), qPrintable(at));
            double previous = -INFINITY;
            for (const MExpression& c : work.c) {
                const double t = ValueOf(c);
                double y = 0;
                QVERIFY2(t >= a - 1e-12 && t <= b + 1e-12 && t > previous && f(t, y)
                             && std::fabs(y - average) <= 1e-6 * std::max(1.0, std::fabs(average)),
                         qPrintable(at + QString(": c = %1, f(c) = %2, average %3").arg(t).arg(y).arg(average)));
                previous = t;
            }
            const RealFunction g = [&](double t, double& y) {
                if (!f(t, y))
                    return false;
                y -= average;
                return true;
            };
            const int steps = 2000;
            for (int i = 0; i < steps; ++i) {
                const double t0 = a + (b - a) * i / steps, t1 = a + (b - a) * (i + 1) / steps;
                double root = 0;
                if (!BisectRoot(g, t0, t1, root))
                    continue;
                bool listed = false;
                for (const MExpression& c : work.c)
                    listed = listed || std::fabs(ValueOf(c) - root) < 1e-6;
                QVERIFY2(listed, qPrintable(at + QString(": a root at %1 is not listed").arg(root, 0, 'g', 12)));
            }
        } else if (!cKind) {
            QVERIFY(work.c.empty());
        }

        // The question row: f(x) = f (or f(x), f(x) = the pieces), then ";  [", a, ", ", b, "]".
        const MMathList asked = question->GetQuestionList();
        const MMathList* row = QuestionRow(asked);
        QVERIFY2(row && row->GetCount() >= 6, qPrintable(at));
        const int n0 = row->GetCount();
        QCOMPARE(row->GetAt(n0 - 5)->GetText()->ToQString(), QString(";  ["));
        QVERIFY(row->GetAt(n0 - 4)->GetExpression()->IsEqual(w.a));
        QCOMPARE(row->GetAt(n0 - 3)->GetText()->ToQString(), QString(", "));
        QVERIFY(row->GetAt(n0 - 2)->GetExpression()->IsEqual(w.b));
        QCOMPARE(row->GetAt(n0 - 1)->GetText()->ToQString(), QString("]"));
        if (!w.Piecewise()) {
            QCOMPARE(row->GetAt(0)->GetType(), int(MathObjectEquation));
            QVERIFY(static_cast<const MEquation*>(row->GetAt(0)->GetPrintable())->Right().IsEqual(w.f));
        }

        // The answer states the average and the values; it alone of the choices states them.
        const auto sameList = [](const std::vector<double>& x, const std::vector<double>& y) {
            if (x.size() != y.size())
                return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!DefiniteChecks::SameNumber(x[i], y[i]))
                    return false;
            return true;
        };
        std::vector<double> cValues;
        for (const MExpression& c : work.c)
            cValues.push_back(ValueOf(c));
        const bool asksC = find != G::FindAverage && cKind;
        const auto isRight = [&](const MMathList& choice) {
            double av = 0;
            std::vector<double> cs;
            if (!Stated(choice, find, cKind, av, cs))
                return false;
            const bool averageRight = find == G::FindValuesOfC || DefiniteChecks::SameNumber(av, average);
            return averageRight && (!asksC || sameList(cs, cValues));
        };
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            MMathList choice;
            question->GetChoice(i, choice);
            double av = 0;
            std::vector<double> cs;
            QVERIFY2(Stated(choice, find, cKind, av, cs), qPrintable(at + QString(": choice %1 reads %2").arg(i)
                                                                         .arg(ChoiceChecks::ChoiceText(*question, i))));
            if (asksC)
                QVERIFY2(!cs.empty(), qPrintable(at));
        }
        fault = ChoiceChecks::ChoiceFault(*question, isRight);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));

        QCOMPARE(question->GetShape() != nullptr, graphs >= 1);
        QCOMPARE(question->GetAnswerShape() != nullptr, graphs == 1);
        if (graphs) {
            auto* plane = const_cast<MGeometryGraph*>(dynamic_cast<const MGeometryGraph*>(question->GetShape()));
            QVERIFY(plane);
            int32_t window[4];
            plane->GetWindow(window[0], window[1], window[2], window[3]);
            const int size = kind == IntegrandTrig ? 4 : 8;
            QCOMPARE(QVector<int>({window[0], window[1], window[2], window[3]}), QVector<int>({-size, size, -size, size}));
            const MGeometryGraph* drawn = set.LastGraph();
            QVERIFY2(ShadingCount(*drawn) == (w.Piecewise() ? 2 : 1), qPrintable(at));
        }
    }
    // As for the first theorem, whose integrands these are: a steep parabola leaves few integer ends in
    // the window (-2x^2 - 12x - 20 stays in it only within 1.7 of x = -3, seed 166708), and the second
    // integrand can be as narrow: one question in some hundreds is given up, and the set draws again.
    if (steep)
        QVERIFY2(invalid < count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
    else
        QVERIFY2(invalid <= count / 100, qPrintable(log.Text()));
}

void TestMVTQuestions::lineOnZeroToTwo()
{
    // 2x + 1 on [0, 2]: the average 3 at c = 1, as the answer of each "Find:" choice.
    const MExpression x(MTerm('x', 1));
    MDefiniteIntegrand w;
    w.kind = IntegrandLinear;
    w.x = x;
    w.f = MExpression(2) * x + MExpression(1);
    w.a = MExpression(0);
    w.b = MExpression(2);
    const std::vector<MExpression> c = G::ValuesAtLevel(w, MExpression(3));
    QCOMPARE(int(c.size()), 1);
    QVERIFY(c[0].IsEqual(MExpression(1)));
    QVERIFY(G::ValuesAtLevel(w, MExpression(7)).empty());
    // A level met at an end is listed: f(2) = 5.
    const std::vector<MExpression> atEnd = G::ValuesAtLevel(w, MExpression(5));
    QCOMPARE(int(atEnd.size()), 1);
    QCOMPARE(ValueOf(atEnd[0]), 2.0);
}

void TestMVTQuestions::logarithmicAveragesAreOneLogarithm_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("find");
    for (int kind : {int(IntegrandRationalLn), int(IntegrandRationalLnSubs)}) {
        for (int find = 0; find < (G::HasValuesOfC(kind) ? 3 : 1); ++find)
            QTest::addRow("%s, find %d", KindName(kind), find) << kind << find;
    }
}

void TestMVTQuestions::logarithmicAveragesAreOneLogarithm()
{
    // 1/x over [2, 4] averages (ln 4 − ln 2)/2, which is (ln 2)/2, and c = 2/ln 2.
    QFETCH(int, kind);
    QFETCH(int, find);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    TickOnly(o, kind);
    o.SetInt(G::FindField, find);
    o.SetInt(G::QuestionTypeField, 1);
    const QString standing = ExactValueChecks::FirstStandingOverSeeds(set, 9000u, PropertyCount(30));
    QVERIFY2(standing.isEmpty(), qPrintable(standing));
}

} // namespace mvt_questions

WS_TEST_MAIN(mvt_questions::TestMVTQuestions)
#include "tst_MVTQuestions.moc"
