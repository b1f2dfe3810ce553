// The area by limit of sums over seeded questions of each skill and function kind alone, the other
// options turning with the seed: f and [a, b] as drawn; the sum shown and the sum inside every set-up
// row against the summand added up directly for n = 1 to 12; a limit or area against quadrature, and
// the right (lower sum: left) Riemann sum of 10^4 pieces within its bound of it; 4(b - a) bars of those
// heights on the plane the graph options ask for; one right choice, none alike, none blank.
#include "CapturedLog.h"
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DefiniteChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MIntegrationAreaByLimitsGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MSimplePolygon.h"
#include "MSummation.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace area_by_limits_questions {

using G = MIntegrationAreaByLimitsGenerator;

const char* const SkillNames[] = {"sum", "limit", "upper sum", "lower sum", "unspecified sum"};
const char* const KindNames[] = {"linear", "quadratic", "cubic"};

// The expression's value at n with every sum from k = 1 to n in it added up term by term; false where
// a part has no value.
bool ValueWithSums(MExpression e, int n, double& out)
{
    for (int guard = 0; guard < 16; ++guard) {
        MExpression held;
        if (!e.FindNodeOfType(NodeSummation, held, false))
            break;
        const MSummation* sum = held.GetSummation();
        if (!sum || !sum->GetSummand())
            return false;
        MExpression summand(*sum->GetSummand());
        summand.SubstituteVariable('n', MExpression(n), 0);
        double total = 0;
        for (int k = 1; k <= n; ++k) {
            double v = 0;
            if (!summand.Evaluate(v, 'k', k))
                return false;
            total += v;
        }
        e.ReplaceSubexpression(held, MExpression(total));
    }
    MExpression held;
    if (e.FindNodeOfType(NodeSummation, held, false))
        return false;
    return e.Evaluate(out, 'n', n) && std::isfinite(out);
}

// f as c0 + c1 x + c2 x^2 + c3 x^3, read from its values at 0 to 3 and checked at two more points.
bool CubicOf(const MExpression& f, std::array<double, 4>& c)
{
    double y[4];
    for (int i = 0; i < 4; ++i) {
        if (!f.Evaluate(y[i], 'x', i))
            return false;
    }
    // Forward differences to the power basis.
    const double d1 = y[1] - y[0], d2 = y[2] - 2 * y[1] + y[0], d3 = y[3] - 3 * y[2] + 3 * y[1] - y[0];
    c[3] = d3 / 6;
    c[2] = d2 / 2 - 3 * c[3];
    c[1] = d1 - c[2] - c[3];
    c[0] = y[0];
    for (double x : {4.5, -1.5}) {
        double v = 0;
        if (!f.Evaluate(v, 'x', x) || std::fabs(v - (((c[3] * x + c[2]) * x + c[1]) * x + c[0])) > 1e-9 * (1 + std::fabs(v)))
            return false;
    }
    return true;
}

double Poly(const std::array<double, 4>& c, double x)
{
    return ((c[3] * x + c[2]) * x + c[1]) * x + c[0];
}

// The items of the question's first row (inside its vertical list).
const MMathList* QuestionRow(const MMathList& asked)
{
    const MMathObject* item = asked.GetCount() > 0 ? asked.GetAt(0) : nullptr;
    if (!item || item->GetType() != MathObjectVerticalList)
        return nullptr;
    return static_cast<const MVerticalList*>(item->GetPrintable())->GetRow(0);
}

const MVerticalList* RowsOf(const MMathList& choice)
{
    const MMathObject* item = choice.GetCount() == 1 ? choice.GetAt(0) : nullptr;
    return item && item->GetType() == MathObjectVerticalList ? static_cast<const MVerticalList*>(item->GetPrintable())
                                                             : nullptr;
}

// The function inside a limit as n goes to infinity; the expression itself without one.
MExpression Inside(const MExpression& e)
{
    if (e.GetNodeType() == NodeLimit && e.GetChildCount() >= 3)
        return *e.GetChild(2);
    return e;
}

class TestAreaByLimitsQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void seededQuestions_data();
    void seededQuestions();
    void workedExample_data();
    void workedExample();
};

void TestAreaByLimitsQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("kind");
    for (int skill = 0; skill < 5; ++skill)
        for (int kind = 0; kind < 3; ++kind)
            QTest::addRow("%s, %s", SkillNames[skill], KindNames[kind]) << skill << kind;
}

void TestAreaByLimitsQuestions::seededQuestions()
{
    QFETCH(int, skill);
    QFETCH(int, kind);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SkillField, skill);
    o.SetInt(G::LinearField, kind == 0);
    o.SetInt(G::QuadraticField, kind == 1);
    o.SetInt(G::CubicField, kind == 2);
    const bool area = G::IsAreaSkill(skill);
    const int count = PropertyCount(8);
    // A steep cubic can leave no interval whose end fits the window: that question is dropped (the set
    // draws another), which may happen only through the interval's bound and seldom.
    CapturedLog log;
    int dropped = 0, logRead = 0;
    for (int q = 0; q < count; ++q) {
        const unsigned seed = unsigned(skill * 10 + kind) * 7919u + unsigned(q);
        std::srand(seed);
        const int answers = q % 2, terms = (q / 2) % 3, start = (q / 6) % 3, graphs = area ? (q / 3) % 3 : 0;
        o.SetInt(G::QuestionTypeField, (q / 18) % 2);
        o.SetInt(G::AnswersField, answers);
        o.SetInt(G::NumberOfTermsField, terms);
        o.SetInt(G::StartAtZeroField, start);
        o.SetInt(G::BlankGraphField, graphs >= 1);
        o.SetInt(G::FunctionGraphField, graphs == 2);
        std::unique_ptr<MQuestion> made;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, made, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        if (question->IsInvalid()) {
            const QString text = log.Text();
            const QString fresh = text.mid(logRead);
            logRead = text.size();
            QVERIFY2(fresh.contains("the interval found nothing fitting"), qPrintable(at + ": " + fresh));
            ++dropped;
            continue;
        }
        const MAreaByLimitsWork& w = set.LastWork();

        // f: the kind's leading term with a positive coefficient, a constant 1 to 6 with two terms.
        std::array<double, 4> c{};
        QVERIFY2(CubicOf(w.f, c), qPrintable(at));
        const int degree = kind + 1;
        for (int p = 1; p <= 3; ++p)
            QVERIFY2((p == degree) == (c[size_t(p)] != 0), qPrintable(at));
        QVERIFY2(c[size_t(degree)] >= 1 && c[size_t(degree)] <= (kind == 0 ? 3 : kind == 1 ? 2 : 1), qPrintable(at));
        if (terms == 0)
            QVERIFY2(c[0] == 0, qPrintable(at));
        if (terms == 1)
            QVERIFY2(c[0] >= 1 && c[0] <= 6 && c[0] == std::round(c[0]), qPrintable(at));
        double a = 0, b = 0;
        QVERIFY(DefiniteChecks::NumberOf(w.a, a) && DefiniteChecks::NumberOf(w.b, b));
        QVERIFY2(a == std::round(a) && b == std::round(b) && b - a >= 1 && b - a <= 9 && a >= 0 && a <= 3,
                 qPrintable(at));
        if (!area || start == 0)
            QVERIFY2(a == 0, qPrintable(at));
        if (area && start == 1)
            QVERIFY2(a >= 1, qPrintable(at));
        QVERIFY2(std::fabs(Poly(c, b)) < 14.1, qPrintable(at));

        // The k-th term of the sum, by the test's own reading of the skill.
        const bool left = skill == G::LowerSum;
        const auto term = [&](int k, int n) {
            if (skill == G::EvaluateSum)
                return Poly(c, a + (b - a) * k) * (b - a);
            const double dx = (b - a) / n;
            return Poly(c, a + dx * (left ? k - 1 : k)) * dx;
        };
        const auto direct = [&](int n) {
            double total = 0;
            for (int k = 1; k <= n; ++k)
                total += term(k, n);
            return total;
        };
        const auto matchesSums = [&](const MExpression& e, const QString& what) {
            for (int n = 1; n <= 12; ++n) {
                double v = 0;
                const double d = direct(n);
                QVERIFY2(ValueWithSums(e, n, v) && std::fabs(v - d) <= 1e-9 * std::max(1.0, std::fabs(d)),
                         qPrintable(QString("%1: %2 at n = %3 is %4, not %5").arg(at, what).arg(n).arg(v).arg(d)));
            }
        };

        // The question: the sum, its limit, or f(x) = f;  [a, b].
        const MMathList asked = question->GetQuestionList();
        const MMathList* row = QuestionRow(asked);
        QVERIFY2(row, qPrintable(at));
        if (area) {
            QVERIFY2(row->GetCount() == 6 && row->GetAt(0)->GetType() == MathObjectEquation, qPrintable(at));
            const auto* shown = static_cast<const MEquation*>(row->GetAt(0)->GetPrintable());
            QVERIFY2(ChoiceChecks::SameValue(shown->Right(), w.f), qPrintable(at));
            double shownA = 0, shownB = 0;
            QVERIFY(DefiniteChecks::NumberOf(*row->GetAt(2)->GetExpression(), shownA));
            QVERIFY(DefiniteChecks::NumberOf(*row->GetAt(4)->GetExpression(), shownB));
            QVERIFY2(shownA == a && shownB == b, qPrintable(at));
            QCOMPARE(asked.GetCount(), answers == 1 ? 2 : 1);
        } else {
            QVERIFY2(row->GetCount() == 1 && row->GetAt(0)->GetExpression(), qPrintable(at));
            const MExpression sum = *row->GetAt(0)->GetExpression();
            QCOMPARE(sum.GetNodeType() == NodeLimit, skill == G::EvaluateLimit);
            matchesSums(Inside(sum), "the sum asked");
        }

        // The answer's rows: each set-up row sums the same terms; the last states the value.
        MMathList answer;
        QVERIFY(question->GetChoice(question->GetCorrectChoice(), answer));
        const MVerticalList* rows = RowsOf(answer);
        QVERIFY2(rows, qPrintable(at));
        const int setupRows = answers == 0 ? 0 : skill == G::EvaluateSum ? 2 : area ? 5 : 3;
        QVERIFY2(rows->GetRowCount() == setupRows + 1, qPrintable(at));
        for (int r = 0; r < setupRows; ++r) {
            const MExpression* e = rows->GetRow(r)->GetSingleExpression();
            QVERIFY2(e, qPrintable(at));
            QCOMPARE(e->GetNodeType() == NodeLimit, skill != G::EvaluateSum);
            matchesSums(Inside(*e), QString("set-up row %1").arg(r + 1));
        }
        const MMathList* last = rows->GetRow(rows->GetRowCount() - 1);
        std::function<bool(const MMathList&)> isRight;
        if (skill == G::EvaluateSum) {
            const MExpression* closed = last->GetSingleExpression();
            QVERIFY2(closed, qPrintable(at));
            matchesSums(*closed, "the closed form");
            const MExpression right(*closed);
            isRight = [right](const MMathList& choice) {
                const MExpression* v = ChoiceChecks::StatedValue(choice);
                return v && ChoiceChecks::SameValue(*v, right);
            };
        } else {
            double exact = 0;
            QVERIFY2(AdaptiveIntegral(FunctionOf(w.f), a, b, exact, 1e-11, 50), qPrintable(at));
            double stated = 0;
            QVERIFY2(DefiniteChecks::StatedNumber(answer, stated) && DefiniteChecks::SameNumber(stated, exact),
                     qPrintable(QString("%1: %2, not %3").arg(at).arg(stated).arg(exact)));
            QVERIFY2(DefiniteChecks::DecimalAgrees(*last), qPrintable(at));
            // f rises on [a, b]: 10^4 pieces come within their width times the rise.
            const int pieces = 10000;
            double sum = 0;
            for (int k = 1; k <= pieces; ++k)
                sum += term(k, pieces);
            const double bound = (b - a) * std::fabs(Poly(c, b) - Poly(c, a)) / pieces;
            QVERIFY2(std::fabs(sum - exact) <= bound * (1 + 1e-9) + 1e-9,
                     qPrintable(QString("%1: the sum %2 is off %3 by more than %4").arg(at).arg(sum).arg(exact).arg(bound)));
            isRight = [exact](const MMathList& choice) {
                double v = 0;
                return DefiniteChecks::StatedNumber(choice, v) && DefiniteChecks::SameNumber(v, exact);
            };
        }

        // Choices: one right, none alike; the area choices also differ by their numbers.
        const QString fault = ChoiceChecks::ChoiceFault(*question, isRight);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        if (skill != G::EvaluateSum) {
            std::vector<double> values;
            for (int i = 0; i < 5; ++i) {
                MMathList choice;
                if (!question->GetChoice(i, choice) || choice.GetCount() == 0)
                    continue;
                double v = 0;
                QVERIFY2(DefiniteChecks::StatedNumber(choice, v) && v > 0, qPrintable(at));
                for (double earlier : values)
                    QVERIFY2(!DefiniteChecks::SameNumber(v, earlier), qPrintable(at));
                values.push_back(v);
                const MVerticalList* choiceRows = RowsOf(choice);
                QVERIFY2(choiceRows, qPrintable(at));
                QVERIFY2(DefiniteChecks::DecimalAgrees(*choiceRows->GetRow(choiceRows->GetRowCount() - 1)), qPrintable(at));
            }
            QCOMPARE(int(values.size()), 5);
        }

        // The graphs: axes alone with the red overlay, or the blue curve and bars on the question's plane.
        QCOMPARE(question->GetShape() != nullptr, graphs >= 1);
        QCOMPARE(question->GetAnswerShape() != nullptr, graphs == 1);
        if (graphs) {
            MGeometryGraph* drawn = set.LastGraph();
            QVERIFY(drawn == (graphs == 2 ? question->GetShape() : question->GetAnswerShape()));
            auto* bars = dynamic_cast<MShape*>(drawn->FindByName("Bars", false));
            QVERIFY2(bars, qPrintable(at));
            auto* fill = dynamic_cast<MShape*>(bars->FindByName("Fill", false));
            QVERIFY2(fill && fill->GetCount() == int(std::lround(4 * (b - a))), qPrintable(at));
            for (int i = 0; i < fill->GetCount(); ++i) {
                auto* bar = dynamic_cast<MSimplePolygon*>(fill->GetAt(i));
                QVERIFY(bar && bar->GetPointCount() == 4);
                std::vector<MPoint> corners = bar->Points();
                for (MPoint& p : corners)
                    drawn->PageToGraph(p);
                const double l = a + 0.25 * i, r = l + 0.25;
                const double h = Poly(c, left ? l : r);
                QVERIFY2(std::fabs(corners[0].x - l) < 1e-6 && std::fabs(corners[2].x - r) < 1e-6
                             && std::fabs(corners[1].y - h) < 1e-6 && std::fabs(corners[2].y - h) < 1e-6
                             && std::fabs(corners[0].y) < 1e-6,
                         qPrintable(QString("%1: bar %2").arg(at).arg(i)));
            }
            if (graphs == 1)
                QVERIFY(!const_cast<MShape*>(question->GetShape())->FindByName("Bars", false));
        }
    }
    QVERIFY2(dropped * 100 <= count, qPrintable(QString("%1 of %2 questions dropped").arg(dropped).arg(count)));
}

void TestAreaByLimitsQuestions::workedExample_data()
{
    QTest::addColumn<int>("skill");
    QTest::addColumn<QString>("answer");
    QTest::newRow("sum") << 0 << "16n^2+28n";
    QTest::newRow("upper sum") << 2 << "28";
}

void TestAreaByLimitsQuestions::workedExample()
{
    // f = 2x + 3 on [0, 4]: the sum of 32k + 12 is 16n^2 + 28n; the area is 28, with six rows of set-up.
    QFETCH(int, skill);
    QFETCH(QString, answer);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::SkillField, skill);
    o.SetInt(G::QuadraticField, 0);
    o.SetInt(G::AnswersField, 1);
    bool found = false;
    // Seed 149 draws it with the C library of CI; the search goes on should the draws change.
    for (int q = 140; q < 20000 && !found; ++q) {
        std::srand(unsigned(q));
        std::unique_ptr<MQuestion> made(set.CreateQuestion());
        const MAreaByLimitsWork& w = set.LastWork();
        if (!w.f.IsEqual(MExpression("2x+3")) || !w.b.IsEqual(MExpression(4)))
            continue;
        found = true;
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        MMathList right;
        question->GetChoice(question->GetCorrectChoice(), right);
        const MVerticalList* rows = RowsOf(right);
        QVERIFY(rows);
        QCOMPARE(rows->GetRowCount(), skill == 0 ? 3 : 6);
        const MExpression* last = rows->GetRow(rows->GetRowCount() - 1)->GetSingleExpression();
        QVERIFY(last && last->IsEqual(MExpression(CString(answer.toLatin1().constData()))));
        if (skill == 0)
            QVERIFY(w.simplified.IsEqual(MExpression("32k+12")));
    }
    QVERIFY(found);
}

} // namespace area_by_limits_questions

WS_TEST_MAIN(area_by_limits_questions::TestAreaByLimitsQuestions)
#include "tst_AreaByLimitsQuestions.moc"
