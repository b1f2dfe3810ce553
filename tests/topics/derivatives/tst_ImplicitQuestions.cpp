// Implicit differentiation's questions, seeded, per y choice, rule, order and form (in general or at
// a point) the dialog allows: the answer is -F_x/F_y for F = Left - Right by central differences at
// random points, y'' is (F_xx F_y^2 - 2 F_xy F_x F_y + F_yy F_x^2) / -F_y^3, a point lies on the curve
// with x0, y0 as the rule allows and its value matches; exactly one choice is right, none blank or equal.
// Then the answer rows' forms, the directions, and the record no dialog leaves (trigonometry at a point)
// ending as a reported shortfall.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RatesChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationImplicitGenerator.h"
#include "MTopicOptions.h"

#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

namespace implicit_questions {

using G = MDifferentiationImplicitGenerator;
using namespace rates_checks;

const int kYFields[] = {G::OneYField, G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField};
const int kRuleFields[] = {G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField,
                           G::ChainRulePowerField,    G::ChainRuleTrigField, G::ChainRuleExpLogField};
const char* const kYNames[] = {"one y", "two y", "one mixed", "two mixed", "y and mixed"};
const char* const kRuleNames[] = {"no rule", "product", "quotient", "power", "trigonometric", "ln or e"};

// F(x, y) = Left - Right in radians; false where it has no value.
struct Curve
{
    MExpression f;
    bool At(double x, double y, double& out) const
    {
        return ChoiceChecks::ValueAt(f, {'x', 'y'}, {x, y}, out);
    }
};

// The partial derivatives of F at (x, y) by central differences; false where F has no value nearby.
struct Partials
{
    double fx, fy, fxx, fxy, fyy, scale;
};

bool PartialsWithStep(const Curve& c, double x, double y, double h, Partials& p)
{
    // Richardson's estimates along each letter; the mixed partial as the y-derivative of the x-one.
    const RealFunction alongX = [&c, y](double t, double& out) { return c.At(t, y, out); };
    const RealFunction alongY = [&c, x](double t, double& out) { return c.At(x, t, out); };
    const RealFunction slopeX = [&c, x, h](double t, double& out) {
        const RealFunction g = [&c, t](double s, double& v) { return c.At(s, t, v); };
        return RichardsonDerivative(g, x, 1, out, h);
    };
    double value = 0;
    if (!c.At(x, y, value) || !RichardsonDerivative(alongX, x, 1, p.fx, h) || !RichardsonDerivative(alongY, y, 1, p.fy, h)
        || !RichardsonDerivative(alongX, x, 2, p.fxx, 2 * h) || !RichardsonDerivative(alongY, y, 2, p.fyy, 2 * h)
        || !RichardsonDerivative(slopeX, y, 1, p.fxy, h))
        return false;
    p.scale = std::max(1.0, std::fabs(value));
    return true;
}

double Expected(const Partials& p, int order);

double Tolerance(int order)
{
    return order == 1 ? 1e-6 : 1e-5;
}

// The partials at a step and at half of it, when the derivative they give agrees to a tenth of the
// comparison's tolerance (beside a pole or where F is steep the differences do not settle: no sample
// there). Second differences at these steps carry rounding near 1e-7 of F's size: 7x^3 + y^2 = 8 at
// (-2, 8) settles only to 1.0e-7.
bool PartialsAt(const Curve& c, double x, double y, Partials& p, int order = 1)
{
    Partials fine{};
    if (!PartialsWithStep(c, x, y, 2e-3, p) || !PartialsWithStep(c, x, y, 1e-3, fine))
        return false;
    const double a = Expected(p, order), b = Expected(fine, order);
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a - b) > 0.1 * Tolerance(order) * std::max(1.0, std::fabs(b)))
        return false;
    p = fine;
    return true;
}

// What the derivative of the order must be at (x, y) by the partials.
double Expected(const Partials& p, int order)
{
    if (order == 1)
        return -p.fx / p.fy;
    return -(p.fxx * p.fy * p.fy - 2 * p.fxy * p.fx * p.fy + p.fyy * p.fx * p.fx) / (p.fy * p.fy * p.fy);
}

bool Close(double stated, double expected, int order)
{
    return std::fabs(stated - expected) <= Tolerance(order) * std::max(1.0, std::fabs(expected));
}

// The row states the derivative: in general at sample points where F_y is clear of 0 (three at least),
// at the point by its value there. why says where it does not.
bool StatesDerivative(const MMathList& row, const Curve& c, int order, bool atPoint, int x0, int y0, QString* why)
{
    const std::vector<MEquation> equations = EquationsOf(row);
    if (equations.size() != 1) {
        if (why)
            *why = "the row holds no one equation";
        return false;
    }
    const MExpression& stated = equations.front().Right();
    if (atPoint) {
        Partials p{};
        double value = NAN;
        if (!PartialsAt(c, x0, y0, p, order) || !ChoiceChecks::ValueAt(stated, {}, {}, value)) {
            if (why)
                *why = "no value at the point";
            return false;
        }
        const bool ok = Close(value, Expected(p, order), order);
        if (!ok && why)
            *why = QString("at (%1, %2) the row gives %3, the partials %4").arg(x0).arg(y0).arg(value).arg(Expected(p, order));
        return ok;
    }
    std::mt19937 random(41);
    std::uniform_real_distribution<double> pick(-1.6, 1.6);
    int compared = 0;
    // Draws stop at four points compared. Some curves leave a thin band of points: sec(7x^7 y^9) settles
    // only where 7x^7 y^9 is small, and F_y is clear of 0 only where it is not.
    for (int k = 0; k < 400 && compared < 4; ++k) {
        const double x = pick(random), y = pick(random);
        Partials p{};
        double value = NAN;
        if (!PartialsAt(c, x, y, p, order) || std::fabs(p.fy) < 0.05 * p.scale)
            continue;
        if (!ChoiceChecks::ValueAt(stated, {'x', 'y'}, {x, y}, value))
            continue;
        if (!Close(value, Expected(p, order), order)) {
            if (why)
                *why = QString("at (%1, %2) the row gives %3, the partials %4").arg(x).arg(y).arg(value).arg(Expected(p, order));
            return false;
        }
        ++compared;
    }
    if (compared < 3 && why)
        *why = QString("only %1 points to compare").arg(compared);
    return compared >= 3;
}

void CheckQuestion(G& set, int order, bool atPoint, MExpQuestion& q, const QString& where)
{
    const MMathList row = q.GetQuestionList();
    const std::vector<MEquation> shown = EquationsOf(row);
    QVERIFY2(shown.size() == 1, qPrintable(where));
    QVERIFY2(shown[0].Left().IsEqual(set.LastLeft()) && shown[0].Right().IsEqual(set.LastRight()), qPrintable(where));
    // " at " and the point only at a point.
    QCOMPARE(row.GetCount(), atPoint ? 3 : 1);
    const Curve c{set.LastLeft() - set.LastRight()};
    const int x0 = set.LastX0(), y0 = set.LastY0();
    if (atPoint) {
        QVERIFY2(x0 != 0 && y0 != 0, qPrintable(where));
        QVERIFY2(std::abs(x0) <= (set.LastRule() == G::NoRule ? 2 : 1), qPrintable(where));
        double f = NAN;
        QVERIFY2(c.At(x0, y0, f) && std::fabs(f) < 1e-9 * std::max(1.0, std::fabs(ValueOf(set.LastRight(), 0, 0))),
                 qPrintable(where + QString(": F(%1, %2) = %3").arg(x0).arg(y0).arg(f)));
    }
    QString why;
    const MMathList answer = AnswerOf(q);
    QVERIFY2(StatesDerivative(answer, c, order, atPoint, x0, y0, &why), qPrintable(where + ": " + why));
    QCOMPARE(q.GetAvailableChoices(), 5);
    const QString fault = ChoiceChecks::ChoiceFault(q, [&](const MMathList& choice) {
        return StatesDerivative(choice, c, order, atPoint, x0, y0, nullptr);
    });
    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
}

class TestImplicitQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheImplicitDerivative_data();
    void answersAreTheImplicitDerivative();
    void answerRowForms_data();
    void answerRowForms();
    void directions_data();
    void directions();
    void trigonometryAtAPointIsAShortfall();
};

void TestImplicitQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestImplicitQuestions::answersAreTheImplicitDerivative_data()
{
    QTest::addColumn<int>("yChoice");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("atPoint");
    for (bool atPoint : {false, true}) {
        for (int y = 0; y < 5; ++y) {
            const bool twoForms = y == 1 || y == 3 || y == 4;
            for (int rule = 0; rule < 6; ++rule) {
                // The dialog's rules: no chain rule with the two-y forms, no product or quotient with them,
                // no trigonometry at a point.
                if (twoForms && rule != G::NoRule)
                    continue;
                if (atPoint && rule == G::TrigRule)
                    continue;
                QTest::addRow("%s, %s, first, %s", kYNames[y], kRuleNames[rule], atPoint ? "at a point" : "in general")
                    << y << rule << 1 << atPoint;
            }
        }
        QTest::addRow("one y, no rule, second, %s", atPoint ? "at a point" : "in general") << 0 << 0 << 2 << atPoint;
    }
}

void TestImplicitQuestions::answersAreTheImplicitDerivative()
{
    QFETCH(int, yChoice);
    QFETCH(int, rule);
    QFETCH(int, order);
    QFETCH(bool, atPoint);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int i = 0; i < 5; ++i)
        o.SetInt(kYFields[i], i == yChoice);
    for (int i = 0; i < 6; ++i)
        o.SetInt(kRuleFields[i], i == rule);
    o.SetInt(G::DerivativeOrderField, order - 1);
    o.SetInt(G::FindDerivativeField, atPoint);
    const bool fourOnly = rule == G::ProductRule || rule == G::QuotientRule;
    const char* coefficients[] = {"5", "10"};
    const char* exponents[] = {"3", "4", "5", "10"};
    int shortfalls = 0;
    for (int k = 0; k < PropertyCount(4); ++k) {
        const unsigned seed = unsigned(10000 * order + 1000 * yChoice + 100 * rule + 50 * atPoint + k);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, int(seed % 2));
        o.SetInt(G::NotationField, int((seed / 2) % 2));
        o.SetInt(G::NumTermsField, fourOnly || order == 2 ? (order == 2 ? 0 : 1) : int(seed % 3));
        o.SetText(G::CoefficientSizeField, coefficients[seed % 2]);
        o.SetText(G::ExponentSizeField, exponents[(seed / 3) % 4]);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question);
        const QString where = QString("seed %1: %2").arg(seed).arg(question->GetQuestionText().GetString());
        // A point search may run out on equations with few integer points (a reported shortfall, the
        // question dropped); never often.
        if (atPoint && question->IsInvalid()) {
            ++shortfalls;
            QVERIFY2(4 * shortfalls <= PropertyCount(4), qPrintable(where));
            continue;
        }
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        QCOMPARE(set.LastRule(), rule);
        CheckQuestion(set, order, atPoint, *question, where);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestImplicitQuestions::answerRowForms_data()
{
    QTest::addColumn<int>("notation");
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("items");
    QTest::newRow("Leibniz, in general") << 0 << false << 1;
    QTest::newRow("Lagrange, in general") << 1 << false << 1;
    QTest::newRow("Leibniz, at a point") << 0 << true << 1;
    QTest::newRow("Lagrange, at a point") << 1 << true << 4;
}

void TestImplicitQuestions::answerRowForms()
{
    QFETCH(int, notation);
    QFETCH(bool, atPoint);
    QFETCH(int, items);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::FindDerivativeField, atPoint);
    std::srand(31);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const MMathList answer = AnswerOf(*static_cast<MExpQuestion*>(q.get()));
    QCOMPARE(answer.GetCount(), items);
    const std::vector<MEquation> equations = EquationsOf(answer);
    QCOMPARE(int(equations.size()), 1);
    // Leibniz at a point: dy/dx evaluated with the bounds x = x0 over y = y0.
    const MEvaluation* bound = equations[0].Left().GetEvaluation();
    QCOMPARE(bound != nullptr, atPoint && notation == 0);
    if (bound)
        QCOMPARE(bound->GetKind(), 2);
    if (atPoint && notation == 1)
        QCOMPARE(*answer.GetAt(0)->GetText(), CString("At "));
}

void TestImplicitQuestions::directions_data()
{
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("directions");
    const QString lead = "For each problem, use implicit differentiation to find ";
    const char* derivatives[2][2] = {{"[leibniz(1, y, x)]", "[leibniz(2, y, x)]"}, {"[lagrange(1, y)]", "[lagrange(2, y)]"}};
    for (bool atPoint : {false, true}) {
        for (int notation = 0; notation < 2; ++notation) {
            for (int order = 0; order < 2; ++order) {
                QTest::addRow("%s, %s, order %d", atPoint ? "at a point" : "in general", notation ? "Lagrange" : "Leibniz",
                              order + 1)
                    << atPoint << notation << order
                    << lead + derivatives[notation][order] + (atPoint ? " at the given point." : " in terms of [x] and [y].");
            }
        }
    }
}

void TestImplicitQuestions::directions()
{
    QFETCH(bool, atPoint);
    QFETCH(int, notation);
    QFETCH(int, order);
    QFETCH(QString, directions);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindDerivativeField, atPoint);
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::DerivativeOrderField, order);
    std::srand(6);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Differentiation - Implicit"));
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
}

void TestImplicitQuestions::trigonometryAtAPointIsAShortfall()
{
    // The dialog forbids it; a stored record may still ask. Each question gives up after a bounded
    // number of equations, is dropped with a log line, and the set reports making fewer.
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int i = 0; i < 6; ++i)
        o.SetInt(kRuleFields[i], i == G::TrigRule);
    o.SetInt(G::FindDerivativeField, 1);
    std::srand(9);
    int invalid = 0;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        {
            ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "trigonometry at a point");
            q.reset(set.CreateQuestion());
        }
        invalid += q->IsInvalid() ? 1 : 0;
        (void)question;
    }
    QVERIFY(invalid > 0);
    QVERIFY2(log.Text().contains("the point on the curve"), qPrintable(log.Text()));
}

} // namespace implicit_questions

WS_TEST_MAIN(implicit_questions::TestImplicitQuestions)
#include "tst_ImplicitQuestions.moc"
