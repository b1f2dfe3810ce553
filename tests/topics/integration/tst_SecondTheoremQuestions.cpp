// The second fundamental theorem over seeded questions of each function kind and requirement alone,
// the notation, the graph and the question type turning with the seed: the integral shown with its
// bounds, the constants where the integrand is defined and small, on one side of an asymptote; where f
// is defined along the whole path, the answer against the central difference of the integral by
// quadrature (in radians); one right choice, none alike, none blank; the graph of f on its plane.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DefiniteChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MIntegrationSecondTheoremGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MIntegral.h"
#include "MMathObjectKinds.h"
#include "MShape.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace second_theorem_questions {

using G = MIntegrationSecondTheoremGenerator;

struct KindOption
{
    const char* name;
    int field;
    std::vector<int> kinds;  // the kinds it enables
};

const std::vector<KindOption>& KindOptions()
{
    static const std::vector<KindOption> options = {
        {"linear", G::LinearField, {G::LinearKind}},
        {"quadratic", G::QuadraticField, {G::QuadraticKind}},
        {"cubic", G::CubicField, {G::CubicKind}},
        {"rational", G::RationalField, {G::RationalPowerKind, G::ReciprocalKind, G::ShiftedRationalKind}},
        {"rational exponent", G::RationalExponentField, {G::RootKind, G::ShiftedRootKind}},
        {"trigonometric", G::TrigField, {G::TrigKind}},
        {"exponential", G::ExponentialField, {G::ExponentialKind, G::ShiftedExponentialKind}},
    };
    return options;
}

MExpression InRadians(MExpression e)
{
    e.SetDisplayOption(AngleRadians);
    return e;
}

double Number(const CObject* row)
{
    double v = NAN;
    DefiniteChecks::BoundOf(row, v);
    return v;
}

// A bound row's expression.
const MExpression* BoundExpression(const CObject* row)
{
    const auto* list = dynamic_cast<const MMathList*>(row);
    return list ? list->GetSingleExpression() : nullptr;
}

// f has a value of moderate size all along [from, to]: the integral there is ordinary.
bool DefinedAlong(const RealFunction& f, double from, double to)
{
    const int samples = 200;
    for (int i = 0; i <= samples; ++i) {
        double y = 0;
        if (!f(from + (to - from) * i / samples, y) || !std::isfinite(y) || std::fabs(y) > 1e3)
            return false;
    }
    return true;
}

// An asymptote of the kind's integrand in [from, to]: t = a of the rational kinds, the poles of sec and
// tan at π/2 + kπ, of csc and cot at kπ.
bool PoleBetween(const MSecondTheoremWork& w, double from, double to)
{
    if (w.kind == G::RationalPowerKind || w.kind == G::ReciprocalKind || w.kind == G::ShiftedRationalKind) {
        double a = 0;
        return DefiniteChecks::NumberOf(w.integrand.a, a) && a >= from - 1e-9 && a <= to + 1e-9;
    }
    if (w.kind != G::TrigKind || w.integrand.s <= 1)
        return false;
    const double offset = w.integrand.s == 2 || w.integrand.s == 4 ? M_PI / 2 : 0;
    const double k = std::ceil((from - offset) / M_PI - 1e-9);
    return offset + k * M_PI <= to + 1e-9;
}

class TestSecondTheoremQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void seededQuestions_data();
    void seededQuestions();
};

void TestSecondTheoremQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("requirement");
    const char* const requirements[] = {"direct", "substitution", "rewrite", "any"};
    for (size_t i = 0; i < KindOptions().size(); ++i)
        for (int r = 0; r < 4; ++r)
            QTest::addRow("%s, %s", KindOptions()[i].name, requirements[r]) << int(i) << r;
}

void TestSecondTheoremQuestions::seededQuestions()
{
    QFETCH(int, option);
    QFETCH(int, requirement);
    const KindOption& k = KindOptions()[size_t(option)];
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (const KindOption& other : KindOptions())
        o.SetInt(other.field, other.field == k.field);
    o.SetInt(G::RequirementField, requirement);
    const int count = PropertyCount(5);
    int checkedPoints = 0;
    int invalid = 0;
    ReadableLog log;
    for (int q = 0; q < count; ++q) {
        const unsigned seed = unsigned(option * 10 + requirement) * 6661u + unsigned(q);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, q % 2);
        o.SetInt(G::NotationField, (q / 2) % 2);
        o.SetInt(G::GraphField, (q / 4) % 2);
        std::unique_ptr<MQuestion> made;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, made, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        const MSecondTheoremWork& w = set.LastWork();
        // A bounds loop that ran out drops the question, and says so; the set then draws another.
        if (question->IsInvalid()) {
            QVERIFY2(log.Text().endsWith("the bounds found nothing fitting after 200 draws; the question is dropped\n"),
                     qPrintable(at + ": " + log.Text().right(300)));
            ++invalid;
            continue;
        }
        QVERIFY2(std::find(k.kinds.begin(), k.kinds.end(), w.kind) != k.kinds.end(), qPrintable(at));
        if (requirement < 3)
            QCOMPARE(w.requirement, requirement);
        QVERIFY(w.requirement >= 0 && w.requirement <= 2);

        // The constants: f defined and small at both, inside the window, one side of an asymptote.
        const MExpression f = InRadians(w.integrand.f);
        const RealFunction fn = FunctionOf(f);
        double low = 0, up = 0;
        QVERIFY(DefiniteChecks::NumberOf(w.low, low) && DefiniteChecks::NumberOf(w.up, up));
        for (double t : {low, up}) {
            double y = 0;
            QVERIFY2(fn(t, y) && std::fabs(y) < 7.1 && std::fabs(t) < 7.1, qPrintable(at));
        }
        QVERIFY2(low < up, qPrintable(at));
        if (w.kind == G::RationalPowerKind || w.kind == G::ReciprocalKind || w.kind == G::ShiftedRationalKind) {
            double a = 0;
            QVERIFY(DefiniteChecks::NumberOf(w.integrand.a, a));
            QVERIFY2((low > a && up > a) || (low < a && up < a), qPrintable(at));
            if (w.requirement == 1 && w.kind != G::ShiftedRationalKind)
                QVERIFY2(low == 1 || low == 2, qPrintable(at));
        }

        // The question: F(x) = the integral of f(t) dt from the lower bound to g(x); the graph of f below.
        const MMathList asked = question->GetQuestionList();
        const MMathObject* item = asked.GetAt(0);
        QVERIFY(item && item->GetType() == MathObjectVerticalList);
        const auto* rows = static_cast<const MVerticalList*>(item->GetPrintable());
        QCOMPARE(rows->GetRowCount(), o.Int(G::GraphField) ? 2 : 1);
        const MMathList* first = rows->GetRow(0);
        QVERIFY2(first->GetCount() == 3 && *first->GetAt(1)->GetText() == " = ", qPrintable(at));
        const MIntegral* integral = DefiniteChecks::IntegralIn(*first);
        QVERIFY2(integral && integral->GetIntegrand() && integral->GetIntegrand()->IsEqual(w.integrand.f), qPrintable(at));
        QVERIFY(integral->GetVariable() && integral->GetVariable()->SoleVariable() == 't');
        const MExpression* lower = BoundExpression(integral->GetLowerRow());
        const MExpression* upper = BoundExpression(integral->GetUpperRow());
        QVERIFY2(lower && upper && upper->SoleVariable() == 'x', qPrintable(at));
        if (w.requirement == 2)
            QVERIFY2(lower->IsEqual(MExpression("x")), qPrintable(at));
        else
            QVERIFY2(Number(integral->GetLowerRow()) == low, qPrintable(at));
        if (w.requirement == 0)
            QVERIFY2(upper->IsEqual(MExpression("x")), qPrintable(at));
        else
            QVERIFY2(!upper->IsEqual(MExpression("x")), qPrintable(at));
        if (o.Int(G::GraphField)) {
            const MMathObject* shape = rows->GetRow(1)->GetAt(0);
            QVERIFY2(shape && shape->GetType() == MathObjectShape
                         && static_cast<const MShape*>(shape->GetPrintable())->LeafCount() > 0,
                     qPrintable(at));
        }

        // The answer against the derivative of the integral, read where f is ordinary on the whole path.
        MMathList answer;
        QVERIFY(question->GetChoice(question->GetCorrectChoice(), answer));
        QVERIFY2(answer.GetCount() == 1 && answer.GetAt(0)->GetType() == MathObjectEquation, qPrintable(at));
        const auto* stated = static_cast<const MEquation*>(answer.GetAt(0)->GetPrintable());
        QCOMPARE(stated->Left().GetNodeType() == NodeLeibniz, o.Int(G::NotationField) == 0);
        const MExpression value = InRadians(stated->Right());
        const MExpression lowerOfX = InRadians(*lower), upperOfX = InRadians(*upper);
        const auto bounds = [&](double x, double& from, double& to) {
            return lowerOfX.Evaluate(from, 'x', x) && upperOfX.Evaluate(to, 'x', x);
        };
        // F(x + h) - F(x - h) by quadrature: the integral between the two upper bounds less the one
        // between the two lower bounds (the rest of the path cancels); over 2h, with two Richardson steps.
        const auto centralDifference = [&](double x, double h, double& out) {
            double l0 = 0, u0 = 0, l1 = 0, u1 = 0, upperPart = 0, lowerPart = 0;
            if (!bounds(x - h, l0, u0) || !bounds(x + h, l1, u1) || !AdaptiveIntegral(fn, u0, u1, upperPart, 1e-13, 30))
                return false;
            if (l0 != l1 && !AdaptiveIntegral(fn, l0, l1, lowerPart, 1e-13, 30))
                return false;
            out = (upperPart - lowerPart) / (2 * h);
            return std::isfinite(out);
        };
        const auto slope = [&](double x, double h, double& out) {
            double d[3];
            for (int i = 0; i < 3; ++i) {
                if (!centralDifference(x, h / (1 << i), d[i]))
                    return false;
            }
            const double r1 = (4 * d[1] - d[0]) / 3, r2 = (4 * d[2] - d[1]) / 3;
            out = (16 * r2 - r1) / 15;
            return true;
        };
        // Five of the fifteen points per question, in turn; f is defined and moderate along the whole path.
        const double points[] = {-2.9, -2.2, -1.55, -0.8, -0.35, -0.15, 0.1, 0.3, 0.55, 0.7, 1.15, 1.6, 2.05, 2.7, 3.3};
        for (int p = q % 3; p < 15; p += 3) {
            const double x = points[p];
            const double h = 1e-2;
            double from = 0, to = 0, lo2 = 0, hi2 = 0;
            if (!bounds(x - 4 * h, from, to) || !bounds(x + 4 * h, lo2, hi2))
                continue;
            const double pathLow = std::min({from, to, lo2, hi2, low}), pathHigh = std::max({from, to, lo2, hi2});
            const double start = w.requirement == 2 ? std::min({from, to, lo2, hi2}) : pathLow;
            if (!DefinedAlong(fn, start, pathHigh) || PoleBetween(w, start, pathHigh))
                continue;
            double numeric = 0, exact = 0;
            if (!slope(x, h, numeric))
                continue;
            QVERIFY2(value.Evaluate(exact, 'x', x),
                     qPrintable(QString("%1: the answer has no value at %2").arg(at).arg(x)));
            QVERIFY2(std::fabs(exact - numeric) <= 1e-5 * std::max(1.0, std::fabs(numeric)),
                     qPrintable(QString("%1: at x = %2 the answer is %3, the integral's slope %4")
                                    .arg(at).arg(x).arg(exact).arg(numeric)));
            ++checkedPoints;
        }

        const MExpression right = value;
        const QString fault = ChoiceChecks::ChoiceFault(*question, [right](const MMathList& choice) {
            const MExpression* v = ChoiceChecks::StatedValue(choice);
            return v && (v->IsEqual(right) || ChoiceChecks::SameValue(*v, right));
        });
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
    }
    QVERIFY2(checkedPoints >= count / 2 + 1, qPrintable(QString("%1 points checked").arg(checkedPoints)));
    QVERIFY2(invalid * 10 <= count, qPrintable(QString("%1 of %2 questions dropped").arg(invalid).arg(count)));
}

} // namespace second_theorem_questions

WS_TEST_MAIN(second_theorem_questions::TestSecondTheoremQuestions)
#include "tst_SecondTheoremQuestions.moc"
