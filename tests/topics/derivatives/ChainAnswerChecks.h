// ChainAnswerChecks: what the chain-rule and transcendental derivative topics' tests read off a
// question: points where the shown function is real, the answer and the choices checked there, the run
// of blanks and the shape of an inner polynomial c·x^e + c0.
#pragma once

#include "RuleAnswerChecks.h"

#include "MChainDerivativeGenerator.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace chain_answer_checks {

using namespace rule_answer_checks;

// A copy whose trigonometric functions take and give radians.
inline MExpression InRadians(const MExpression& e)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return copy;
}

// Up to count points where f is real with its neighbours 0.02 either side, the small ones first (a
// function of a high power oscillates fast away from 0); roots of negative values and inverse sines
// beyond ±1 have none.
inline std::vector<double> RealPoints(const MExpression& f, char x, int count = 28)
{
    const RealFunction fx = FunctionIn(InRadians(f), x);
    auto interior = [&](double at) {
        for (int d = -2; d <= 2; ++d) {
            double y = 0;
            if (!fx(at + d * 0.01, y))
                return false;
        }
        return true;
    };
    static const double kPreferred[] = {0.0137, 0.0337, 0.0537, 0.1137, 0.2037, 0.3137, 0.4237, 0.5537, 0.7037,
                                        0.8537, 1.0137, 1.3137, 1.7137, 2.3137};
    std::vector<double> chosen;
    for (double p : kPreferred) {
        for (double at : {p, -p}) {
            if (int(chosen.size()) < count && interior(at))
                chosen.push_back(at);
        }
    }
    if (chosen.size() >= 12)
        return chosen;
    // Narrow stretches: spread over the grid's interior points.
    std::vector<double> grid;
    for (int k = -300; k <= 300; ++k) {
        if (interior(k / 100.0 + 0.0037))
            grid.push_back(k / 100.0 + 0.0037);
    }
    const size_t n = std::min(size_t(count), grid.size());
    for (size_t i = 0; i < n; ++i)
        chosen.push_back(grid[i * (grid.size() - 1) / std::max<size_t>(1, n - 1)]);
    return chosen;
}

// Richardson's estimate of f' at x with step h, when the estimate at h/2 agrees with it; noise is the
// rounding f carries there, read off second differences at a tiny spacing (an inverse cosine near 1
// rounds far coarser than its value shows).
inline bool ConvergedAtStep(const RealFunction& f, double x, double h, double& slope, double& noise)
{
    double coarse = 0, fine = 0;
    if (!RichardsonDerivative(f, x, 1, coarse, h) || !RichardsonDerivative(f, x, 1, fine, h / 2))
        return false;
    // Values equal to the last bit either side: rounded flat ((1 + 10x^8)^(1/5) - 1 near 0), no sample.
    double left = 0, right = 0;
    if (!f(x - h, left) || !f(x + h, right) || left == right)
        return false;
    double largest = 0;
    for (int k = -2; k <= 2; ++k) {
        double y = 0;
        if (!f(x + k * h / 2, y))
            return false;
        largest = std::max(largest, std::fabs(y));
    }
    const double delta = 1e-3 * h;
    double rounding = 2.3e-16 * largest;
    double y[5];
    for (int k = 0; k < 5; ++k) {
        if (!f(x + (k - 2) * delta, y[k]))
            return false;
    }
    for (int k = 1; k < 4; ++k)
        rounding = std::max(rounding, std::fabs(y[k + 1] - 2 * y[k] + y[k - 1]));
    noise = 256 * rounding / (h / 8);
    slope = fine;
    return std::fabs(coarse - fine) <= 1e-7 * std::max(1.0, std::fabs(fine)) + noise;
}

// The numeric slope of f at x: two steps a tenth apart that both converge and agree (a function of a
// high power turns fast, so the steps shrink until they do). Points beyond the differences' reach are
// no samples.
inline bool SettledSlope(const RealFunction& f, double x, double& slope, double& noise)
{
    double previous = 0, previousNoise = 0;
    bool havePrevious = false;
    for (double scale : {2e-3, 2e-4, 2e-5, 2e-6}) {
        const double h = scale * std::max(0.1, std::fabs(x));
        double s = 0, n = 0;
        if (!ConvergedAtStep(f, x, h, s, n)) {
            havePrevious = false;
            continue;
        }
        if (havePrevious && std::fabs(s - previous) <= 1e-7 * std::max(1.0, std::fabs(s)) + n + previousNoise) {
            slope = s;
            noise = std::max(n, previousNoise);
            return true;
        }
        previous = s;
        previousNoise = n;
        havePrevious = true;
    }
    return false;
}

// The row's value is f's slope at every point where the slope settles and the row has a value, and at
// three points at least.
inline bool IsSlopeAt(const MExpression& row, const MExpression& f, char x, const std::vector<double>& points,
                      QString* why)
{
    const RealFunction fx = FunctionIn(InRadians(f), x);
    const RealFunction gx = FunctionIn(InRadians(row), x);
    // A function of one value at every point (ln(x^5)/ln(x^10) = 1/2) is flat to the last bit, where the
    // differences give no sample: its slope is 0. Rounded flat near a point only, it is not constant.
    double first = 0;
    bool constant = points.size() >= 3 && fx(points[0], first);
    for (size_t i = 1; i < points.size() && constant; ++i) {
        double y = 0;
        constant = fx(points[i], y) && std::fabs(y - first) <= 1e-12 * std::max(1.0, std::fabs(first));
    }
    int compared = 0;
    for (double p : points) {
        double numeric = 0, noise = 0, value = 0;
        if (!(constant || SettledSlope(fx, p, numeric, noise)) || !gx(p, value))
            continue;
        // A slope that turns the function by more than a hundredth of its size over the finest step
        // (cot(cot(2x^5)) near 0, sin(u^2) with u large) is beyond what differences of doubles resolve.
        double at = 0;
        fx(p, at);
        // Such a point still counts where the two agree: a wrong row meets a settled slope there only by chance.
        const double finest = 2e-6 * std::max(0.1, std::fabs(p));
        const bool agree = std::fabs(value - numeric) <= 1e-6 * std::max(1.0, std::fabs(numeric)) + 4 * noise;
        if (!agree && std::max(std::fabs(value), std::fabs(numeric)) * finest > 0.01 * std::max(1.0, std::fabs(at)))
            continue;
        if (!agree) {
            if (why)
                *why = QString("at %1 the row gives %2, the slope is %3").arg(p).arg(value, 0, 'g', 12).arg(numeric, 0, 'g', 12);
            return false;
        }
        ++compared;
    }
    if (compared < 3 && why)
        *why = QString("only %1 points to compare").arg(compared);
    return compared >= 3;
}

// Every row of the choice is f's derivative at the points.
inline bool RowsAreDerivativeAt(const MMathList& choice, const MExpression& f, char x, const std::vector<double>& points,
                                QString* why = nullptr)
{
    const std::vector<MExpression> rows = StatedRows(choice);
    if (rows.empty()) {
        if (why)
            *why = "no row states a value";
        return false;
    }
    for (const MExpression& row : rows) {
        if (!IsSlopeAt(row, f, x, points, why))
            return false;
    }
    return true;
}

// What is wrong with the answer and the choices of a question on the shown function: the answer has one
// row, two at most with both forms, each the derivative where the function is real; exactly one choice
// is right, none blank, no two alike. Empty when nothing is.
inline QString ChainAnswerFault(const MExpQuestion& q, const MExpression& shown, char x, bool bothForms)
{
    const std::vector<double> points = RealPoints(shown, x);
    if (points.size() < 3)
        return QString("only %1 points where the function is real").arg(points.size());
    MMathList answer;
    q.GetChoice(q.GetCorrectChoice(), answer);
    const size_t rows = StatedRows(answer).size();
    if (rows < 1 || rows > (bothForms ? 2u : 1u))
        return QString("the answer has %1 rows").arg(rows);
    QString why;
    if (!RowsAreDerivativeAt(answer, shown, x, points, &why))
        return "the answer: " + why;
    // A choice is right when its rows have the answer's values at the points, to rounding (a wrong rule
    // can come within the numeric derivative's reach, as 1/u^2 for 1/(1 + u^2) with u large).
    std::vector<MExpression> right;
    for (const MExpression& r : StatedRows(answer))
        right.push_back(InRadians(r));
    // Choices are compared on the whole grid where the function is real: 1/u^2 and 1/(1 + u^2) part only
    // where u is small, which may be a narrow band by a domain edge.
    std::vector<double> dense;
    {
        const MExpression radians = InRadians(shown);
        for (int k = -300; k <= 300; ++k) {
            double y = 0;
            if (radians.Evaluate(y, x, k / 100.0 + 0.0037) && std::isfinite(y))
                dense.push_back(k / 100.0 + 0.0037);
        }
    }
    auto sameAt = [&](const MExpression& e, const MExpression& target) {
        int compared = 0;
        for (double p : dense) {
            double a = 0, b = 0;
            if (!e.Evaluate(a, x, p) || !target.Evaluate(b, x, p) || !std::isfinite(a) || !std::isfinite(b))
                continue;
            if (std::fabs(a - b) > 1e-9 * std::fmax(std::fabs(a), std::fabs(b)) + 1e-300)
                return false;
            ++compared;
        }
        return compared >= 3;
    };
    // Each row has the values of one of the answer's rows.
    auto sameAsAnswer = [&](const MMathList& row) {
        const std::vector<MExpression> rows = StatedRows(row);
        if (rows.empty())
            return false;
        for (const MExpression& r : rows) {
            const MExpression e = InRadians(r);
            bool any = false;
            for (const MExpression& target : right)
                any = any || sameAt(e, target);
            if (!any)
                return false;
        }
        return true;
    };
    // The shared check's absolute floor takes 1/u^2 for 1/(1 + u^2) when u is large nearly everywhere:
    // here choices are told apart by relative values where the function is real.
    const int n = q.GetAvailableChoices();
    if (q.GetCorrectChoice() < 0 || q.GetCorrectChoice() >= n)
        return QString("the correct choice %1 is not among the %2 available").arg(q.GetCorrectChoice()).arg(n);
    std::vector<std::vector<MExpression>> stated;
    for (int i = 0; i < n; ++i) {
        const QString text = ChoiceChecks::ChoiceText(q, i);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        MMathList row;
        q.GetChoice(i, row);
        if (sameAsAnswer(row) != (i == q.GetCorrectChoice()))
            return QString("choice %1 (%2) %3").arg(i).arg(text, i == q.GetCorrectChoice() ? "is marked correct but wrong"
                                                                                          : "is right but not marked");
        stated.push_back({});
        for (const MExpression& r : StatedRows(row))
            stated.back().push_back(InRadians(r));
        for (int j = 0; j < i; ++j) {
            if (text == ChoiceChecks::ChoiceText(q, j))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
            if (!stated[size_t(i)].empty() && !stated[size_t(j)].empty()
                && sameAt(stated[size_t(i)].back(), stated[size_t(j)].back()))
                return QString("choices %1 and %2 state one value: %3 and %4").arg(j).arg(i).arg(ChoiceChecks::ChoiceText(q, j), text);
        }
    }
    return QString();
}

// The terms c·x^e and c0 of an inner polynomial (c0 0 when it has one term).
struct InnerTerms
{
    long c = 0;
    double e = 0;
    long c0 = 0;
};

inline bool ReadInnerTerms(const MExpression& p, char x, InnerTerms& t)
{
    const RealFunction f = FunctionIn(p, x);
    double at0 = 0, at1 = 0;
    if (!f(0, at0) || !f(1, at1))
        return false;
    t.c0 = std::lround(at0);
    t.c = std::lround(at1 - at0);
    MExpression power;
    for (const MExpression& term : TermsOf(p)) {
        if (term.ContainsVariable(x))
            power = term;
    }
    t.e = ExponentOf(power, x);
    return std::isfinite(t.e);
}

inline bool IsPerfectPower(long n, int k)
{
    n = std::labs(n);
    for (long r = 0; r <= n; ++r) {
        long v = 1;
        for (int i = 0; i < k; ++i)
            v *= r;
        if (v == n)
            return true;
        if (v > n)
            break;
    }
    return false;
}

// What is wrong with an inner polynomial: a zero coefficient, an exponent out of [low, high], a common
// factor, or a difference of squares (x^2 - 9) or a sum or difference of cubes (8x^3 + 1). Empty when
// nothing is.
inline QString InnerFault(const MExpression& p, char x, int terms, int low, int high, long cLow, long cHigh,
                          long constantBound)
{
    InnerTerms t;
    if (!ReadInnerTerms(p, x, t))
        return "unreadable";
    const int e = int(std::lround(t.e));
    const QString text = p.ToText().ToQString();
    if (std::fabs(t.e - e) > 1e-6 || e < low || e > high)
        return QString("%1: exponent %2").arg(text).arg(t.e);
    if (t.c == 0 || t.c < cLow || t.c > cHigh)
        return QString("%1: coefficient %2").arg(text).arg(t.c);
    if ((terms == 1) != (t.c0 == 0) || std::labs(t.c0) > constantBound)
        return QString("%1: constant %2").arg(text).arg(t.c0);
    if (terms == 2) {
        if (std::gcd(t.c, t.c0) != 1)
            return QString("%1: a common factor").arg(text);
        // The factored form the draws are tested with splits these; x^9 - 8 it leaves whole.
        if (e == 2 && (t.c > 0) != (t.c0 > 0) && IsPerfectPower(t.c, 2) && IsPerfectPower(t.c0, 2))
            return QString("%1: a difference of squares").arg(text);
        if (e == 3 && IsPerfectPower(t.c, 3) && IsPerfectPower(t.c0, 3))
            return QString("%1: a sum or difference of cubes").arg(text);
    }
    return QString();
}

// The degree of an inner polynomial.
inline int DegreeOf(const MExpression& p, char x)
{
    InnerTerms t;
    return ReadInnerTerms(p, x, t) ? int(std::lround(t.e)) : -1;
}

// The seeded loop of the three topics: notation, question type, letters and sizes by seed.
inline CaseFields Fields()
{
    return {MChainDerivativeGenerator::NotationField,
            MChainDerivativeGenerator::QuestionTypeField,
            MChainDerivativeGenerator::VaryLettersField,
            MChainDerivativeGenerator::CoefficientSizeField,
            MChainDerivativeGenerator::ExponentSizeField,
            {"5", "10"},
            {"5", "10"}};
}

// The checks every question of the three topics gets: its answer and choices on the shown function.
inline void CheckAnswers(MChainDerivativeGenerator& set, MExpQuestion& q, const QString& where)
{
    MExpression shown;
    QVERIFY2(ShownFunction(q, shown), qPrintable(where));
    QVERIFY2(shown.IsIdentical(set.LastFunction().display), qPrintable(where));
    const char x = set.LastVariable().SoleVariable();
    const bool both = set.Options().Int(MChainDerivativeGenerator::AnswersField) == 2;
    const QString fault = ChainAnswerFault(q, shown, x, both);
    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
}

const char* const kChains[] = {"once", "twice", "either"};
const char* const kRules[] = {"alone", "product", "quotient"};
const char* const kTrig[] = {"sin", "cos", "tan", "csc", "sec", "cot"};

} // namespace chain_answer_checks
