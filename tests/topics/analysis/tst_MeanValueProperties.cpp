// Seeded Rolle's Theorem and Mean Value Theorem questions, one kind alone under each problem kind: each
// value of c lies strictly inside (a, b) with f'(c) equal to the slope of the chord, a scan finds no
// other, "not continuous" appears exactly where f is undefined or unbounded on [a, b] and "not
// differentiable" exactly where one-sided difference quotients disagree inside; the choices are free of
// faults and every question is made within the watchdog.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"

#include "MDiffAppMVTGenerator.h"
#include "MDiffAppRollesMVTGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace mean_value_properties {

using M = MDiffAppMeanValueGenerator;

// Trigonometric functions in radians when it holds one, as the topic reads its ends.
double NumberOf(const MExpression& e)
{
    // The angle option is set on a copy, so the caller's expression stays as it is. A failed
    // evaluation gives NAN, which the negated comparisons in Fault turn into a reported fault.
    MExpression copy(e);
    if (copy.ContainsTrig())
        copy.SetDisplayOption(AngleRadians);
    double v = NAN;
    return copy.Evaluate(v, 0, 0) ? v : NAN;
}

// The closure holds its own copy, so it may outlive e. A value that is not finite counts as no
// value, so callers treat an overflow or a pole like a point outside the domain.
RealFunction Radians(const MExpression& e)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return [copy](double x, double& y) { return copy.EvaluateAt(&x, y, 0) && std::isfinite(y); };
}

// The one row of the answer's vertical list.
MMathList AnswerRow(const MMathList& answer)
{
    const MVerticalList* rows = answer.GetSingleVerticalList();
    return rows && rows->GetRowCount() == 1 ? *rows->GetRow(0) : MMathList();
}

// What the correct choice claims: values of c or a failed hypothesis. An answer with neither stays
// unreadable, which Fault reports.
struct Stated
{
    std::vector<double> values;
    bool notContinuous = false;
    bool notDifferentiable = false;
    bool readable = false;
};

Stated Read(const MMathList& answer)
{
    Stated s;
    const MMathList row = AnswerRow(answer);
    if (row.GetCount() == 0)
        return s;
    const QString text = QString::fromUtf8(row.ToPlainText().GetString());
    s.notContinuous = text.startsWith(M::NotContinuousText());
    s.notDifferentiable = text.startsWith(M::NotDifferentiableText());
    const MMathObject* first = row.GetAt(0);
    // Values are taken only from a solution set standing first in the row; otherwise the list
    // stays empty and the answer must begin with one of the two reasons.
    if (first && first->GetType() == MathObjectSolutionSet) {
        const auto* set = static_cast<const MSolutionSet*>(first->GetPrintable());
        for (int i = 0; i < set->GetCount(); ++i) {
            MExpression v;
            set->GetValue(i, v);
            s.values.push_back(NumberOf(v));
        }
    }
    s.readable = s.notContinuous || s.notDifferentiable || !s.values.empty();
    return s;
}

// f undefined or unbounded somewhere on [a, b] (integer points and pi multiples are sampled exactly).
bool Discontinuous(const RealFunction& f, double a, double b)
{
    // 2520 is divisible by each whole number from 1 to 10, and multiplying before dividing keeps
    // whole numbers exact. On [-2, 5], i = 720 gives -2 + 7 * 720 / 2520 = 0, so a pole at 0 is
    // met exactly. Both ends are sampled, since continuity is required on the closed interval.
    const int n = 2520;
    for (int i = 0; i <= n; ++i) {
        double y = 0;
        if (!f(a + (b - a) * i / n, y) || std::fabs(y) > 1e4)
            return true;
    }
    return false;
}

// One-sided difference quotients disagree at some inner sample.
bool NotDifferentiableInside(const RealFunction& f, double a, double b)
{
    const int n = 420;
    const double h = 1e-6;
    // The ends are left out because the theorems ask for a derivative only on the open interval.
    for (int i = 1; i < n; ++i) {
        const double x = a + (b - a) * i / n;
        double y0 = 0, yl = 0, yr = 0;
        if (!f(x, y0) || !f(x - h, yl) || !f(x + h, yr))
            return true;
        const double left = (y0 - yl) / h, right = (yr - y0) / h;
        // The tolerance grows with the slopes, so a steep smooth curve passes. For |x| at 0 the
        // quotients are -1 and 1, and their difference 2 exceeds 0.01 * 3; for x^2 at 1 they
        // differ by about 2e-6, far below 0.05.
        if (std::fabs(left - right) > 1e-2 * (1 + std::fabs(left) + std::fabs(right)))
            return true;
    }
    return false;
}

// Returns the first fault found, or an empty string when the answer holds. It reads the set's last
// problem, so it must run before the next question is made.
QString Fault(const M& set, const Stated& s, bool explain)
{
    const MeanValueProblem& p = set.LastProblem();
    const RealFunction f = Radians(p.f);
    const double a = NumberOf(p.a), b = NumberOf(p.b);
    // Written as a negation so that an end that is NAN fails too.
    if (!(a < b))
        return QString("interval %1, %2").arg(a).arg(b);
    if (!s.readable)
        return "no values and no reason";
    const bool discontinuous = Discontinuous(f, a, b);
    // A jump would also make the quotients disagree, so a kink is looked for only when f is
    // continuous. A discontinuous f must therefore be answered with the continuity reason alone.
    const bool kinked = !discontinuous && NotDifferentiableInside(f, a, b);
    if (s.notContinuous != discontinuous)
        return QString("continuity: stated %1, found %2").arg(s.notContinuous).arg(discontinuous);
    if (s.notDifferentiable != kinked)
        return QString("differentiability: stated %1, found %2").arg(s.notDifferentiable).arg(kinked);
    if (!explain && (discontinuous || kinked))
        return "find-only mode with a failing hypothesis";
    // The stated reason has already been matched, and without the hypotheses there is no c to
    // check.
    if (discontinuous || kinked)
        return QString();
    double fa = 0, fb = 0;
    if (!f(a, fa) || !f(b, fb))
        return "no value at an end";
    // When f(a) = f(b), as in Rolle's Theorem, the slope is 0 and the checks below become f'(c) =
    // 0.
    const double slope = (fb - fa) / (b - a);
    auto g = [&](double x, double& v) {
        double d = 0;
        // The last argument shrinks with the distance to the nearer end, to keep the samples
        // inside [a, b]: 0.01 away from b it is 1e-6 instead of 1e-4.
        if (!RichardsonDerivative(f, x, 1, d, 1e-4 * std::min(1.0, std::min(x - a, b - x))))
            return false;
        v = d - slope;
        return true;
    };
    for (double c : s.values) {
        double v = 0;
        if (!(c > a && c < b))
            return QString("c = %1 outside (%2, %3)").arg(c).arg(a).arg(b);
        if (!g(c, v) || std::fabs(v) > 1e-6 * (1 + std::fabs(slope)))
            return QString("f'(%1) - slope = %2").arg(c).arg(v);
    }
    // Sign changes of f' - slope inside, away from the ends.
    const int n = 500;
    // Starting from NAN means the first sample has no predecessor to compare with.
    double px = 0, pv = NAN;
    for (int i = 1; i < n; ++i) {
        const double x = a + (b - a) * i / n;
        double v = NAN;
        if (!g(x, v))
            v = NAN;
        // Zero counts as not positive, so a sample lying on a root still gives one sign change:
        // 0.2, 0, -0.2 changes in the first step, -0.2, 0, 0.2 in the second.
        if (std::isfinite(v) && std::isfinite(pv) && (v > 0) != (pv > 0)) {
            double root = 0;
            if (BisectRoot(g, px, x, root)) {
                bool stated = false;
                for (double c : s.values)
                    stated = stated || std::fabs(c - root) < 1e-4;
                if (!stated)
                    return QString("f' equals the slope at %1 too").arg(root);
            }
        }
        // Moves on even after a failed sample, so a bracket joins only neighbouring samples and
        // never spans a gap.
        px = x;
        pv = v;
    }
    return QString();
}

// Makes PropertyCount(base) questions of a single kind and mode, with seeds counting up from
// seedBase, and holds each valid one against Fault and the choice checks.
template <class Set>
void Run(int fourthAndKind, int explain, int base, unsigned seedBase, int32_t kindCode)
{
    MPreferences::Current()->SetDefaults();
    Set set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int field = M::QuadraticField; field <= M::FourthKindField; ++field)
        r.SetInt(field, field == fourthAndKind ? 1 : 0);
    r.SetInt(M::ProblemKindField, explain);
    const int count = PropertyCount(base);
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = seedBase + unsigned(i);
        // The options depend on i alone, so a reported seed gives them back through i = seed -
        // seedBase: i = 7 means notation 1, letters 0, question type 1. Twelve questions run
        // through each combination of these three.
        r.SetInt(M::NotationField, i % 3);
        r.SetInt(M::VaryLettersField, (i / 3) % 2);
        r.SetInt(M::QuestionTypeField, (i / 6) % 2);
        r.SetInt(M::BlankGraphField, i % 5 == 0);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        // With no question to read, the run ends here, before the check on the invalid share.
        if (!question)
            return;
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const QString what = QString("seed %1, f = %2, %3, answer %4")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastProblem().f.ToText().GetString()))
                                 .arg(QString::fromUtf8(question->GetQuestionList().ToPlainText().GetString()))
                                 .arg(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()));
        const QString fault = Fault(set, Read(answer), explain != 0);
        // A failure returns from Run only, not from the test slot; the slots call Run last, so
        // nothing runs on after it.
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        const QString choices = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        // The first signature entry identifies the theorem, not the kind: the Rolle's rows pass
        // 627 and the Mean Value Theorem rows 628.
        QCOMPARE(question->GetSignature(0), kindCode);
    }
    // At most one question in twenty may be invalid. With 8 questions a single one already fails;
    // one is tolerated from 20 questions on.
    QVERIFY2(invalid * 20 <= count, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
}

} // namespace mean_value_properties

class TestMeanValueProperties : public QObject
{
    Q_OBJECT

private slots:
    void rolles_data();
    void rolles();
    void meanValue_data();
    void meanValue();
};

void TestMeanValueProperties::rolles_data()
{
    using M = MDiffAppMeanValueGenerator;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("explain");
    // The cast matters: Qt Test expects the streamed type to match the int column, and an
    // enumerator would not.
    QTest::newRow("quadratic") << int(M::QuadraticField) << 0;
    QTest::newRow("cubic") << int(M::CubicField) << 0;
    QTest::newRow("rational") << int(M::RationalField) << 0;
    QTest::newRow("rational, explain") << int(M::RationalField) << 1;
    QTest::newRow("trigonometric") << int(M::FourthKindField) << 0;
    QTest::newRow("trigonometric, explain") << int(M::FourthKindField) << 1;
}

void TestMeanValueProperties::rolles()
{
    QFETCH(int, kind);
    QFETCH(int, explain);
    // Each pair of kind and mode gets its own block of 300 seeds, so rows do not share seeds while
    // the count stays within 300.
    mean_value_properties::Run<MDiffAppRollesMVTGenerator>(kind, explain, 8, 27000u + 300u * unsigned(kind * 2 + explain),
                                                           627);
}

void TestMeanValueProperties::meanValue_data()
{
    using M = MDiffAppMeanValueGenerator;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("explain");
    QTest::newRow("quadratic") << int(M::QuadraticField) << 0;
    QTest::newRow("cubic") << int(M::CubicField) << 0;
    QTest::newRow("rational") << int(M::RationalField) << 0;
    QTest::newRow("rational, explain") << int(M::RationalField) << 1;
    // The fourth kind field means rational exponents here, but trigonometric functions in the
    // Rolle's rows.
    QTest::newRow("rational exponent") << int(M::FourthKindField) << 0;
    QTest::newRow("rational exponent, explain") << int(M::FourthKindField) << 1;
}

void TestMeanValueProperties::meanValue()
{
    QFETCH(int, kind);
    QFETCH(int, explain);
    mean_value_properties::Run<MDiffAppMVTGenerator>(kind, explain, 8, 28000u + 300u * unsigned(kind * 2 + explain),
                                                     628);
}

WS_TEST_MAIN(TestMeanValueProperties)
#include "tst_MeanValueProperties.moc"
