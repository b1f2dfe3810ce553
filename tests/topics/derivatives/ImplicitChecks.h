// ImplicitChecks: what the tests of implicit differentiation check of a question, apart from the topic:
// points of the curve F = Left - Right = 0 (sign changes along random lines, bisection) where the answer
// must be -F_x/F_y by central differences (y'' by (F_xx F_y^2 - 2 F_xy F_x F_y + F_yy F_x^2) / -F_y^3),
// no wrong choice may be, and every two choices differ somewhere; at a point, the point on the curve with
// x0, y0 as the rule allows and the values told apart there. The seeded rows of one form run here.
#pragma once

#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RatesChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationImplicitGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace implicit_checks {

using G = MDifferentiationImplicitGenerator;
using namespace rates_checks;

inline const int kYFields[] = {G::OneYField, G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField};
inline const int kRuleFields[] = {G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField,
                           G::ChainRulePowerField,    G::ChainRuleTrigField, G::ChainRuleExpLogField};
inline const char* const kYNames[] = {"one y", "two y", "one mixed", "two mixed", "y and mixed"};
inline const char* const kRuleNames[] = {"no rule", "product", "quotient", "power", "trigonometric", "ln or e"};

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

// The first partials, and the second ones for the second derivative.
inline bool PartialsWithStep(const Curve& c, double x, double y, double h, Partials& p, int order)
{
    // Richardson's estimates along each letter; the mixed partial as the y-derivative of the x-one.
    const RealFunction alongX = [&c, y](double t, double& out) { return c.At(t, y, out); };
    const RealFunction alongY = [&c, x](double t, double& out) { return c.At(x, t, out); };
    const RealFunction slopeX = [&c, x, h](double t, double& out) {
        const RealFunction g = [&c, t](double s, double& v) { return c.At(s, t, v); };
        return RichardsonDerivative(g, x, 1, out, h);
    };
    double value = 0;
    p.fxx = p.fxy = p.fyy = 0;
    if (!c.At(x, y, value) || !RichardsonDerivative(alongX, x, 1, p.fx, h) || !RichardsonDerivative(alongY, y, 1, p.fy, h))
        return false;
    if (order == 2
        && (!RichardsonDerivative(alongX, x, 2, p.fxx, 2 * h) || !RichardsonDerivative(alongY, y, 2, p.fyy, 2 * h)
            || !RichardsonDerivative(slopeX, y, 1, p.fxy, h)))
        return false;
    p.scale = std::max(1.0, std::fabs(value));
    return true;
}

// What the derivative of the order must be at (x, y) by the partials.
inline double Expected(const Partials& p, int order)
{
    if (order == 1)
        return -p.fx / p.fy;
    return -(p.fxx * p.fy * p.fy - 2 * p.fxy * p.fx * p.fy + p.fyy * p.fx * p.fx) / (p.fy * p.fy * p.fy);
}

inline double Tolerance(int order)
{
    return order == 1 ? 1e-6 : 1e-5;
}

// The partials at steps of h, 1.618h and 2.718h, when the derivatives they give agree to a tenth of
// the comparison's tolerance; h = 1e-3, then 1e-4 and 1e-5 where F varies faster (cos(2y^8) at y = 2).
// Beside a pole or where F is steep the differences do not settle: no sample there. Steps in ratios no
// period divides: where F oscillates faster than the steps, steps of h, 2h and 4h can all be multiples
// of its period and agree on a wrong slope (cot(9y^6) at y = 4.7127 has the period 2.509e-5). Second
// differences at these steps carry rounding near 1e-7 of F's size: 7x^3 + y^2 = 8 at (-2, 8) settles
// only to 1.0e-7.
inline bool PartialsAt(const Curve& c, double x, double y, Partials& p, int order = 1, double* step = nullptr)
{
    for (double h : {1e-3, 1e-4, 1e-5}) {
        Partials coarsest{}, coarse{}, fine{};
        if (!PartialsWithStep(c, x, y, h, fine, order) || !PartialsWithStep(c, x, y, 1.6180339887 * h, coarse, order)
            || !PartialsWithStep(c, x, y, 2.7182818285 * h, coarsest, order))
            continue;
        const double a = Expected(coarsest, order), b = Expected(coarse, order), e = Expected(fine, order);
        const double allowed = 0.1 * Tolerance(order) * std::max(1.0, std::fabs(e));
        // The first partials settle too, to what keeps -F_x/F_y within a tenth of the tolerance: where
        // y' is small an unsettled F_y still gives a small y' at every step.
        const double firstAllowed = 0.05 * Tolerance(1) * std::fabs(fine.fy);
        bool settled = std::isfinite(a) && std::isfinite(b) && std::isfinite(e) && std::fabs(a - e) <= allowed
                       && std::fabs(b - e) <= allowed;
        for (const Partials* other : {&coarsest, &coarse})
            settled = settled && std::fabs(other->fx - fine.fx) <= firstAllowed
                      && std::fabs(other->fy - fine.fy) <= firstAllowed;
        if (settled) {
            p = fine;
            if (step)
                *step = h;
            return true;
        }
    }
    return false;
}

inline bool Close(double stated, double expected, int order)
{
    return std::fabs(stated - expected) <= Tolerance(order) * std::max(1.0, std::fabs(expected));
}

// The value a row states: the right side of its one equation.
inline bool StatedDerivative(const MMathList& row, MExpression& stated)
{
    const std::vector<MEquation> equations = EquationsOf(row);
    if (equations.size() != 1)
        return false;
    stated = equations.front().Right();
    return true;
}

// At the point: the row's value is the derivative there by the partials.
inline bool StatesDerivativeAt(const MMathList& row, const Curve& c, int order, int x0, int y0, QString* why)
{
    MExpression stated;
    Partials p{};
    double value = NAN;
    if (!StatedDerivative(row, stated) || !PartialsAt(c, x0, y0, p, order) || !ChoiceChecks::ValueAt(stated, {}, {}, value)) {
        if (why)
            *why = "no value at the point";
        return false;
    }
    const bool ok = Close(value, Expected(p, order), order);
    if (!ok && why)
        *why = QString("at (%1, %2) the row gives %3, the partials %4").arg(x0).arg(y0).arg(value).arg(Expected(p, order));
    return ok;
}

// The size of the rounding of e's value at (x, y): its terms' sizes summed through sums and carried
// through products, quotients and powers by first-order error; any other node counts as its own size.
// Large terms that cancel make it far larger than |e| (x^10 + 4x^9 + 3y^6 - 2 near x = -4).
inline double RoundingScale(const MExpression& e, double x, double y)
{
    auto size = [x, y](const MExpression& part) {
        double v = NAN;
        return ChoiceChecks::ValueAt(part, {'x', 'y'}, {x, y}, v) ? std::fabs(v) : INFINITY;
    };
    const int n = e.GetChildCount();
    switch (e.GetNodeType()) {
    case NodeSum: {
        double total = 0;
        for (int i = 0; i < n; ++i)
            total += e.GetChild(i) ? RoundingScale(*e.GetChild(i), x, y) : INFINITY;
        return total;
    }
    case NodeProduct: {
        // The rounding of each factor times the others.
        double total = 0;
        for (int i = 0; i < n; ++i) {
            double term = e.GetChild(i) ? RoundingScale(*e.GetChild(i), x, y) : INFINITY;
            for (int j = 0; j < n; ++j)
                term *= j == i ? 1.0 : (e.GetChild(j) ? size(*e.GetChild(j)) : INFINITY);
            total += term;
        }
        return total;
    }
    case NodeQuotient:
    case NodePower: {
        if (n != 2 || !e.GetChild(0) || !e.GetChild(1))
            return INFINITY;
        const double a = size(*e.GetChild(0)), b = size(*e.GetChild(1));
        const double ra = RoundingScale(*e.GetChild(0), x, y);
        if (e.GetNodeType() == NodeQuotient)
            return ra / b + a * RoundingScale(*e.GetChild(1), x, y) / (b * b);
        // u^k with a constant k: k u^(k - 1) times u's rounding, and the power's own.
        return b * std::pow(a, b - 1) * ra + size(e);
    }
    default:
        return size(e);
    }
}

// The partials' error from F's rounding (two units of the last place of its scale), by the weights of
// the central differences with Richardson's steps at h: 7/h for a first partial, 25/h^2 for a second,
// 44/h^2 for the mixed one; then the error it makes in the derivative of the order, to first order.
inline double RoundingError(const Partials& p, double scale, double h, int order)
{
    const double unit = 2 * DBL_EPSILON * scale;
    const double e1 = 7 * unit / h, e2 = 25 * unit / (h * h), exy = 44 * unit / (h * h);
    const double fy = std::fabs(p.fy);
    if (order == 1)
        return (e1 + std::fabs(p.fx / p.fy) * e1) / fy;
    const double top = p.fxx * p.fy * p.fy - 2 * p.fxy * p.fx * p.fy + p.fyy * p.fx * p.fx;
    const double dfxx = 1 / fy, dfxy = 2 * std::fabs(p.fx) / (fy * fy), dfyy = p.fx * p.fx / (fy * fy * fy);
    const double dfx = std::fabs(2 * p.fyy * p.fx - 2 * p.fxy * p.fy) / (fy * fy * fy);
    const double dfy =
        std::fabs(2 * p.fxx * p.fy - 2 * p.fxy * p.fx) / (fy * fy * fy) + 3 * std::fabs(top) / (fy * fy * fy * fy);
    return dfxx * e2 + dfxy * exy + dfyy * e2 + (dfx + dfy) * e1;
}

// A point of the curve with the derivative there by the partials, and the unit normal.
struct CurveSample
{
    double x, y, expected, nx, ny;
};

// Points of the curve in the window |x|, |y| <= 6: where F changes sign between samples 1/40 apart
// along vertical and horizontal lines at random places, narrowed by bisection; then, spread over the
// lines, up to 16 of them where the partials settle and F's rounding leaves them within a tenth of the
// comparison's tolerance. Lines come twenty at a time, up to eighty while fewer than eight points
// serve: a curve may lie in a thin band (cos(9y^10) = 3x + 2 is tame only where |y| < 0.7).
inline std::vector<CurveSample> CurveSamples(const Curve& c, int order)
{
    std::mt19937 random(53);
    std::uniform_real_distribution<double> pick(-6, 6);
    std::vector<CurveSample> samples;
    for (int batch = 0; batch < 4 && samples.size() < 8; ++batch) {
        std::vector<std::pair<double, double>> points;
        for (int line = 0; line < 20; ++line) {
            const bool vertical = line % 2 == 0;
            const double at = pick(random);
            MExpression g(c.f);
            g.SetDisplayOption(AngleRadians);
            g.SubstituteVariable(vertical ? 'x' : 'y', MExpression(at), 0);
            const char free = vertical ? 'y' : 'x';
            const RealFunction along = [&g, free](double t, double& v) {
                return g.Evaluate(v, free, t) && std::isfinite(v);
            };
            double fa = NAN;
            along(-6, fa);
            for (int k = 0; k < 480; ++k) {
                const double a = -6 + k / 40.0, b = a + 1 / 40.0;
                double fb = NAN, root = 0, fr = 0;
                const bool hasB = along(b, fb);
                if (std::isfinite(fa) && hasB && fa != 0 && (fa > 0) != (fb > 0) && BisectRoot(along, a, b, root, 1e-14)
                    && along(root, fr) && std::fabs(fr) <= 1e-6 * std::max({1.0, std::fabs(fa), std::fabs(fb)}))
                    points.push_back(vertical ? std::make_pair(at, root) : std::make_pair(root, at));
                fa = hasB ? fb : NAN;
            }
        }
        // Every seventh point in turn (7 is prime to any count but its multiples): spread over the lines.
        const size_t n = points.size();
        for (size_t k = 0; k < n && samples.size() < 16; ++k) {
            const auto [x, y] = points[n % 7 == 0 ? k : (k * 7) % n];
            Partials p{};
            double h = 0;
            if (!PartialsAt(c, x, y, p, order, &h))
                continue;
            const double expected = Expected(p, order);
            const double allowed = 0.1 * Tolerance(order) * std::max(1.0, std::fabs(expected));
            if (!(RoundingError(p, RoundingScale(c.f, x, y), h, order) <= allowed))
                continue;
            const double norm = std::hypot(p.fx, p.fy);
            if (norm > 0)
                samples.push_back({x, y, expected, p.fx / norm, p.fy / norm});
        }
    }
    return samples;
}

// The row's values at the samples, NaN where it has none or where 1e-7 off the curve moves it by more
// than 1e-4 of its size (of 1 at least): a sample lies beside the curve by its rounding, which a
// value so sensitive would show.
inline std::vector<double> ValuesOnCurve(const MMathList& row, const std::vector<CurveSample>& samples)
{
    MExpression stated;
    const bool hasValue = StatedDerivative(row, stated);
    std::vector<double> values;
    for (const CurveSample& s : samples) {
        double v = NAN;
        bool steady = hasValue && ChoiceChecks::ValueAt(stated, {'x', 'y'}, {s.x, s.y}, v);
        for (double side : {-1e-7, 1e-7}) {
            double moved = NAN;
            steady = steady && ChoiceChecks::ValueAt(stated, {'x', 'y'}, {s.x + side * s.nx, s.y + side * s.ny}, moved)
                     && std::fabs(moved - v) <= 1e-4 * std::max(1.0, std::fabs(v));
        }
        values.push_back(steady ? v : NAN);
    }
    return values;
}

// The values are the derivative at every sample where they have one, three at least.
inline bool StatesDerivativeOnCurve(const std::vector<double>& values, const std::vector<CurveSample>& samples, int order,
                             QString* why)
{
    int compared = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (!std::isfinite(values[i]))
            continue;
        if (!Close(values[i], samples[i].expected, order)) {
            if (why)
                *why = QString("at (%1, %2) the row gives %3, the partials %4")
                           .arg(samples[i].x, 0, 'g', 12)
                           .arg(samples[i].y, 0, 'g', 12)
                           .arg(values[i], 0, 'g', 12)
                           .arg(samples[i].expected, 0, 'g', 12);
            return false;
        }
        ++compared;
    }
    if (compared < 3 && why)
        *why = QString("only %1 points of the curve to compare").arg(compared);
    return compared >= 3;
}

// Some sample gives both a value and they differ.
inline bool DifferOnCurve(const std::vector<double>& a, const std::vector<double>& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        const double size = std::max({1.0, std::fabs(a[i]), std::fabs(b[i])});
        if (std::isfinite(a[i]) && std::isfinite(b[i]) && std::fabs(a[i] - b[i]) > 1e-6 * size)
            return true;
    }
    return false;
}

inline void CheckQuestion(G& set, int order, bool atPoint, MExpQuestion& q, const QString& where)
{
    const MMathList row = q.GetQuestionList();
    const std::vector<MEquation> shown = EquationsOf(row);
    QVERIFY2(shown.size() == 1, qPrintable(where));
    QVERIFY2(shown[0].Left().IsEqual(set.LastLeft()) && shown[0].Right().IsEqual(set.LastRight()), qPrintable(where));
    // " at " and the point only at a point.
    QCOMPARE(row.GetCount(), atPoint ? 3 : 1);
    const Curve c{shown[0].Left() - shown[0].Right()};
    QCOMPARE(q.GetAvailableChoices(), 5);
    if (atPoint) {
        const int x0 = set.LastX0(), y0 = set.LastY0();
        QVERIFY2(x0 != 0 && y0 != 0, qPrintable(where));
        QVERIFY2(std::abs(x0) <= (set.LastRule() == G::NoRule ? 2 : 1), qPrintable(where));
        double f = NAN;
        QVERIFY2(c.At(x0, y0, f) && std::fabs(f) < 1e-9 * std::max(1.0, std::fabs(ValueOf(set.LastRight(), 0, 0))),
                 qPrintable(where + QString(": F(%1, %2) = %3").arg(x0).arg(y0).arg(f)));
        QString why;
        QVERIFY2(StatesDerivativeAt(AnswerOf(q), c, order, x0, y0, &why), qPrintable(where + ": " + why));
        const QString fault = ChoiceChecks::ChoiceFault(
            q, [&](const MMathList& choice) { return StatesDerivativeAt(choice, c, order, x0, y0, nullptr); });
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        return;
    }
    const std::vector<CurveSample> samples = CurveSamples(c, order);
    std::vector<std::vector<double>> values;
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        q.GetChoice(i, choice);
        values.push_back(ValuesOnCurve(choice, samples));
        QString why;
        const bool right = StatesDerivativeOnCurve(values.back(), samples, order, &why);
        const QString text = ChoiceChecks::ChoiceText(q, i);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where + QString(": choice %1 is blank").arg(i)));
        if (i == q.GetCorrectChoice())
            QVERIFY2(right, qPrintable(where + ": the answer " + text + ": " + why));
        else
            QVERIFY2(!right, qPrintable(where + ": the wrong choice " + text + " is the derivative on the curve"));
        for (int j = 0; j < i; ++j)
            QVERIFY2(DifferOnCurve(values[size_t(j)], values.back()),
                     qPrintable(where + ": on the curve " + ChoiceChecks::ChoiceText(q, j) + " is " + text));
    }
    const QString fault = ChoiceChecks::ChoiceFault(q);
    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
}

// The rows of the seeded questions in one form: each preset, then every y choice with every rule the
// dialog allows alone, and the second derivative.
inline void AddSeededRows(bool atPoint)
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("yChoice");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("atPoint");
    const char* form = atPoint ? "at a point" : "in general";
    for (const char* preset : {"defaults", "easy", "medium", "hard"})
        QTest::addRow("%s, %s", preset, form) << QString(preset) << -1 << int(G::NoRule) << 1 << atPoint;
    for (int y = 0; y < 5; ++y) {
        const bool twoForms = y == 1 || y == 3 || y == 4;
        for (int rule = 0; rule < 6; ++rule) {
            // The dialog's rules: no chain rule with the two-y forms, no product or quotient with them,
            // no trigonometry at a point.
            if (twoForms && rule != G::NoRule)
                continue;
            if (atPoint && rule == G::TrigRule)
                continue;
            QTest::addRow("%s, %s, first, %s", kYNames[y], kRuleNames[rule], form) << QString() << y << rule << 1 << atPoint;
        }
    }
    QTest::addRow("one y, no rule, second, %s", form) << QString() << 0 << 0 << 2 << atPoint;
}

// Seeded questions of the row, each checked.
inline void CheckSeededQuestions()
{
    QFETCH(QString, preset);
    QFETCH(int, yChoice);
    QFETCH(int, rule);
    QFETCH(int, order);
    QFETCH(bool, atPoint);
    G set;
    MTopicOptions* dialog = set.TopicOptions();
    MTopicRecord& o = dialog->m_settings;
    if (preset == "easy")
        dialog->setEasyOptions();
    else if (preset == "medium")
        dialog->setMediumOptions();
    else if (preset == "hard")
        dialog->setHardOptions();
    if (preset.isEmpty()) {
        for (int i = 0; i < 5; ++i)
            o.SetInt(kYFields[i], i == yChoice);
        for (int i = 0; i < 6; ++i)
            o.SetInt(kRuleFields[i], i == rule);
        o.SetInt(G::DerivativeOrderField, order - 1);
    }
    o.SetInt(G::FindDerivativeField, atPoint);
    const bool fourOnly = rule == G::ProductRule || rule == G::QuotientRule;
    const char* coefficients[] = {"5", "10"};
    const char* exponents[] = {"3", "4", "5", "10"};
    int shortfalls = 0;
    const int count = PropertyCount(4);
    for (int k = 0; k < count; ++k) {
        const unsigned seed = unsigned(10000 * order + 1000 * yChoice + 100 * rule + 50 * atPoint + 7 * preset.size() + k);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, int(seed % 2));
        o.SetInt(G::NotationField, int((seed / 2) % 2));
        if (preset.isEmpty()) {
            o.SetInt(G::NumTermsField, fourOnly || order == 2 ? (order == 2 ? 0 : 1) : int(seed % 3));
            o.SetText(G::CoefficientSizeField, coefficients[seed % 2]);
            o.SetText(G::ExponentSizeField, exponents[(seed / 3) % 4]);
        }
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question);
        const QString where = QString("seed %1: %2").arg(seed).arg(question->GetQuestionText().GetString());
        // A point search may run out on equations with few integer points (a reported shortfall, the
        // question dropped); never often.
        if (atPoint && question->IsInvalid()) {
            ++shortfalls;
            QVERIFY2(4 * shortfalls <= count, qPrintable(where));
            continue;
        }
        QVERIFY2(!question->IsInvalid(), qPrintable(where));
        QCOMPARE(set.LastRule(), rule);
        CheckQuestion(set, order, atPoint, *question, where);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace implicit_checks
