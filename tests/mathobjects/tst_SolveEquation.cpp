// Tests of equation solving: the factor solvers, the special solvers, extraneous and excluded values,
// the recursion bound and a seeded property test over equations built from known roots.
#include "TestMain.h"
#include "PropertyScale.h"
#include "IntervalBounds.h"
#include "MEquation.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace SolveEquationTest {

// The numeric values of a finite set, ascending; false when a value has no real value.
bool NumericValues(const MSolutionSet& set, std::vector<double>& out)
{
    // Clearing first lets a caller reuse one vector. After a false return it holds just the values
    // read before the failing one, unsorted, so callers must not use it.
    out.clear();
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression v;
        set.GetValue(i, v);
        double d = 0;
        // No letter is supplied, so a value that still contains a variable, such as a general
        // trigonometric solution, is not expected to evaluate here.
        if (!v.Evaluate(d, 0, 0.0))
            return false;
        out.push_back(d);
    }
    // SameValues pairs entries by index, so the solver's own order of roots must not matter.
    std::sort(out.begin(), out.end());
    return true;
}

std::vector<double> ParseList(const QString& text)
{
    std::vector<double> values;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts))
        values.push_back(part.trimmed().toDouble());
    std::sort(values.begin(), values.end());
    return values;
}

// Both lists must be sorted ascending, and b is the expected one. Since the sizes must agree, a
// missing or a repeated root fails as well as a wrong one. The tolerance grows with the expected
// value: for 8 it is 1e-9 * 9 = 9e-9.
bool SameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-9 * (1 + std::fabs(b[i])))
            return false;
    }
    return true;
}

QString Describe(const MSolutionSet& set)
{
    QStringList parts;
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression v;
        set.GetValue(i, v);
        parts << QString::fromUtf8(v.ToText().GetString());
    }
    return QString("kind %1: {%2}").arg(set.GetKind()).arg(parts.join("; "));
}

// Every value satisfies left = right when substituted.
bool SatisfiesEquation(const MExpression& left, const MExpression& right, double x)
{
    double l = 0;
    double r = 0;
    // The letter is taken from both sides together, so it is found whichever side holds the
    // variable.
    const char letter = (left + right).SoleVariableOr(0);
    // A side without a value at x counts as not satisfied, which rejects a root lying outside the
    // domain of a logarithm or square root.
    if (!left.Evaluate(l, letter, x) || !right.Evaluate(r, letter, x))
        return false;
    return std::fabs(l - r) < 1e-8 * (1 + std::fabs(l));
}

// Qt Test runs the private slots in the order declared. A slot with a partner named with _data
// runs once for each row that the partner adds, so the two names must stay in step.
class TestSolveEquation : public QObject
{
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
    void refusedOrUnsolved_data();
    void refusedOrUnsolved();
    void kindsAndMultiplicity();
    void untouchedWithoutOneVariable();
    void coefficientsAndFactors();
    void isolation();
    void literalHelpers();
    void trigonometric();
    void excludedAndDiscontinuities();
    void horizontalAsymptote_data();
    void horizontalAsymptote();
    void newtonZeros();
    void seededKnownRoots();
};

// Each row must be solved with a finite set. The expected column lists the distinct real roots in
// any order, and an empty text means that the solver must report success with no real root.
void TestSolveEquation::solve_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("expected");

    QTest::newRow("linear") << "2x - 6" << "0" << "3";
    QTest::newRow("falling line") << "-2x + 6" << "0" << "3";
    QTest::newRow("quadratic") << "x^2 - 5x + 6" << "0" << "2, 3";
    // The root is listed once although it is double, because the set is expected to hold one entry
    // for it.
    QTest::newRow("double root") << "x^2 - 2x + 1" << "0" << "1";
    QTest::newRow("both sides") << "x^2" << "4" << "-2, 2";
    QTest::newRow("cubic binomial") << "x^3 - 8" << "0" << "2";
    QTest::newRow("quartic binomial") << "x^4 - 16" << "0" << "-2, 2";
    QTest::newRow("factored") << "(x - 1)^2*(x + 2)" << "0" << "-2, 1";
    QTest::newRow("pi as constant") << "x - pi" << "0" << "3.141592653589793";
    QTest::newRow("square root") << "sqrt(x + 3) - 2" << "0" << "1";
    QTest::newRow("cube root") << "root(3, x)" << "2" << "8";
    // Squaring both sides would give x = 4, but sqrt(4) is 2 and not -2, so the candidate has to
    // be dropped.
    QTest::newRow("root extraneous") << "sqrt(x)" << "-2" << "";
    QTest::newRow("exponential") << "2^x" << "8" << "3";
    QTest::newRow("exponential scaled") << "3*2^x - 24" << "0" << "3";
    QTest::newRow("natural exponential") << "e^x - 5" << "0" << "1.6094379124341003";
    QTest::newRow("exponential no value") << "2^x + 1" << "0" << "";
    QTest::newRow("logarithm") << "log(2, x) - 3" << "0" << "8";
    // Joining the logarithms gives x(x - 3) = 10 with the roots 5 and -2. At -2 neither logarithm
    // has a real value, so 5 alone remains.
    QTest::newRow("log sum") << "log(10, x) + log(10, x - 3)" << "1" << "5";
    QTest::newRow("absolute value") << "abs(x - 2) - 3" << "0" << "-1, 5";
    QTest::newRow("abs no solution") << "abs(x) + 1" << "0" << "";
    QTest::newRow("reciprocal") << "1/x" << "0" << "";
    // The numerator vanishes at -1 and 1, but 1 also makes the denominator zero and is no
    // solution.
    QTest::newRow("rational") << "(x^2 - 1)/(x - 1)" << "0" << "-1";
}

void TestSolveEquation::solve()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, expected);
    const MExpression l(left.toUtf8().constData());
    const MExpression r(right.toUtf8().constData());
    QVERIFY(l.IsLegal() && r.IsLegal());
    MSolutionSet set;
    QVERIFY2(MEquation(l, r).Solve(set, nullptr, 1), qPrintable(Describe(set)));
    // Solve also returns true for an identity, so the kind is checked before the values are read
    // as roots. The cast gives both arguments of QCOMPARE the same type.
    QCOMPARE(set.GetKind(), int32_t(SolutionFinite));
    // Complex roots of the quadratic factors (x^3 - 8 gives -1 +- i root(2, 3)) are kept by the solver.
    set.RemoveNonReal();
    std::vector<double> values;
    QVERIFY2(NumericValues(set, values), qPrintable(Describe(set)));
    QVERIFY2(SameValues(values, ParseList(expected)), qPrintable(Describe(set)));
    // Substitution is a second check, independent of the expected column: a wrong root typed into
    // a row cannot pass just because the solver returns the same wrong root.
    for (double v : values)
        QVERIFY(SatisfiesEquation(l, r, v));
}

// There is no expected column, since the test accepts a refusal as well as a correct answer. Every
// equation added here must have a real solution, because the test treats an empty solved set as an
// error. For example, x^x = 4 holds at x = 2.
void TestSolveEquation::refusedOrUnsolved_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    // Powers with a constant exponent are no exponential equations (they used to recurse without end).
    QTest::newRow("power 1.5") << "x^1.5" << "8";
    QTest::newRow("power pi") << "x^pi" << "2";
    QTest::newRow("self power") << "x^x" << "4";
    // The possible rational roots 1 and -1 give 3 and -1, so no linear factor with rational
    // coefficients can be split off, yet a real root lies between -1 and 0.
    QTest::newRow("irreducible cubic") << "x^3 + x + 1" << "0";
    // Neither case of the absolute value can be solved: failure, not an empty set.
    QTest::newRow("abs unsolved") << "abs(x^3 + x + 1) - 2" << "0";
    QTest::newRow("mixed trig") << "sin(x) + x" << "0";
    QTest::newRow("trig of square") << "sin(x^2)" << "0";
}

void TestSolveEquation::refusedOrUnsolved()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    const MExpression l(left.toUtf8().constData());
    const MExpression r(right.toUtf8().constData());
    MSolutionSet set;
    const bool solved = MEquation(l, r).Solve(set, nullptr, 1);
    if (solved) {
        // Whatever is reported must be right.
        std::vector<double> values;
        // Non-real values are not removed first, so one in a solved set makes the test fail here.
        QVERIFY2(NumericValues(set, values), qPrintable(Describe(set)));
        // An empty set would claim that there is no solution, which is false for each row. Without
        // this check the loop below would pass by doing nothing.
        QVERIFY2(!values.empty(), qPrintable(Describe(set)));
        for (double v : values)
            QVERIFY2(SatisfiesEquation(l, r, v), qPrintable(Describe(set)));
    }
}

void TestSolveEquation::kindsAndMultiplicity()
{
    MSolutionSet all;
    QVERIFY(MEquation(MExpression("x + 1"), MExpression("1 + x")).Solve(all, nullptr, 1));
    QCOMPARE(all.GetKind(), int32_t(SolutionAllReals));

    MSolutionSet except;
    // x/x equals 1 everywhere but at 0. For this kind the count is that of the exceptions, so the
    // set has one entry, while Contains answers for the solutions and must deny 0.
    QVERIFY(MEquation(MExpression("x/x"), MExpression(1)).Solve(except, nullptr, 1));
    QCOMPARE(except.GetKind(), int32_t(SolutionAllRealsExcept));
    QCOMPARE(except.GetCount(), 1);
    QVERIFY(except.Contains(MExpression(0)) == false);

    MSolutionSet triple;
    // The flag is set on the set before solving. x^3 = 0 must then give one entry with
    // multiplicity 3, not three entries.
    QVERIFY(triple.SetShowMultiplicity(true));
    QVERIFY(MEquation(MExpression("x^3"), MExpression(0)).Solve(triple, nullptr, 1));
    QCOMPARE(triple.GetCount(), 1);
    MExpression value;
    int multiplicity = 0;
    QVERIFY(triple.GetEntry(0, value, multiplicity));
    QVERIFY(value.EqualsInteger(0));
    QCOMPARE(multiplicity, 3);

    // A single term of negative degree has no zero.
    MSolutionSet none;
    QVERIFY(MEquation(MExpression(MTerm('x', -2)), MExpression(0)).Solve(none, nullptr, 0));
    QCOMPARE(none.GetKind(), int32_t(SolutionFinite));
    QCOMPARE(none.GetCount(), 0);
    MSolutionSet product;
    // The solver is called directly on x^-1. A true result with an empty set means that it is
    // settled that no zero exists, while false would mean that the solver could not decide.
    QVERIFY(MExpression(MTerm('x', -1)).SolveEqualsZero(product));
    QCOMPARE(product.GetCount(), 0);
}

void TestSolveEquation::untouchedWithoutOneVariable()
{
    MSolutionSet set;
    // The 7 is a marker: x + y = 1 has two variables and 2 = 3 has none, so both calls must fail
    // and leave the caller's set as it was.
    set.AddSolution(MExpression(7), 1);
    QVERIFY(!MEquation(MExpression("x + y"), MExpression(1)).Solve(set, nullptr, 1));
    QVERIFY(!MEquation(MExpression(2), MExpression(3)).Solve(set, nullptr, 1));
    QCOMPARE(set.GetCount(), 1);
    QVERIFY(set.Contains(MExpression(7)));
}

void TestSolveEquation::coefficientsAndFactors()
{
    MExpression c;
    MExpression("3x^2 + 5x^2 + x").CoefficientOfDegree(c, 2, true, true);
    // The coefficient is the sum over like terms, 3 + 5, and is simplified before it is compared
    // with the integer 8.
    c.Simplify(MSimplifyMode::Standard);
    QVERIFY2(c.EqualsInteger(8), c.ToText().GetString());
    // c still holds 8 here, so the check also shows that a degree that does not occur overwrites
    // the result with 0.
    MExpression("3x^2 + 5x^2 + x").CoefficientOfDegree(c, -1, true, true);
    QVERIFY(c.EqualsInteger(0));
    const MExpression product(NodeProduct, new MExpression(2), new MExpression("x"));
    product.CoefficientOfDegree(c, 1, true, true);
    QVERIFY(c.IsEqual(product));

    const MExpression f("(x - 1)^2*(x + 2)");
    // A power counts once for each repetition: (x - 1)^2 gives two factors and (x + 2) one, hence
    // 3.
    QCOMPARE(f.CountExpandedFactors(), 3);
    MExpression copy(f);
    MExpressionArray factors;
    copy.GetExpandedFactors(factors);
    QCOMPARE(factors.GetCount(), 3);
    QVERIFY(factors.At(0)->IsEqual(MExpression("x - 1")));
    QVERIFY(factors.At(1)->IsEqual(MExpression("x - 1")));
    QVERIFY(factors.At(2)->IsEqual(MExpression("x + 2")));
    // The array holds pointers, and the factors are released here explicitly. Nothing may use a
    // pointer from At after this.
    factors.DeleteAll();

    MSolutionSet set;
    // The return value tells the direction of the line: 2 for a falling one and 1 for a rising
    // one. Both have the root 3, and the count of 1 below shows that the second find is not stored
    // again.
    QCOMPARE(MExpression("-2x + 6").SolveLinear(set), 2);
    QCOMPARE(MExpression("2x - 6").SolveLinear(set), 1);
    QCOMPARE(set.GetCount(), 1);
    // Without this the 3 left from the linear equations would already be in the set, and the check
    // of the order of the quadratic roots would prove little.
    set.Clear();
    QCOMPARE(MExpression("x^2 - 5x + 6").SolveQuadratic(set), 1);
    QCOMPARE(set.GetCount(), 2);
    MExpression first;
    set.GetValue(0, first);
    QVERIFY2(first.EqualsInteger(3), first.ToText().GetString()); // the + root first
    // A return of 0 means that the method does not apply, here because the degree is 3.
    QCOMPARE(MExpression("x^3 + x").SolveQuadratic(set), 0);
    QVERIFY(!MExpression("x^3 + x + 1").SolveBinomial(set));
}

void TestSolveEquation::isolation()
{
    // 3*2^x - 12 = 0 isolates 2^x = 4.
    const MExpression f("3*2^x - 12");
    // This argument goes in as the right side of f = right and comes out as the right side of the
    // isolated equation: from 0 it becomes (0 + 12) / 3 = 4.
    MExpression right(0);
    QVERIFY(f.Isolate(MExpression("2^x"), right));
    right.Simplify(MSimplifyMode::Standard);
    QVERIFY2(right.EqualsInteger(4), right.ToText().GetString());

    MExpression r2(0);
    QVERIFY(MExpression("3 sin(x) + 2").Isolate(MExpression("sin(x)"), r2));
    double v = 0;
    QVERIFY(r2.Evaluate(v, 0, 0.0));
    QVERIFY(std::fabs(v + 2.0 / 3.0) < 1e-12);

    // Starting from 2 instead of 0 shows that the incoming right side is used: (x + 1)/3 = 2 gives
    // x = 2 * 3 - 1 = 5.
    MExpression r3(MExpression(2));
    QVERIFY(MExpression("(x + 1)/3").Isolate(MExpression("x"), r3));
    QVERIFY(r3.Evaluate(v, 0, 0.0));
    QCOMPARE(v, 5.0);
    MExpression r4(0);
    // sin(x) does not occur in cos(x), so isolating it must fail rather than use an identity.
    QVERIFY(!MExpression("cos(x)").Isolate(MExpression("sin(x)"), r4));
}

void TestSolveEquation::literalHelpers()
{
    MExpression a;
    MExpression b;
    MExpression sum("3x^2 + 2y - 5");
    sum.Simplify(MSimplifyMode::Standard);
    // The split reads the sum as equal to zero and moves the terms without x to the other side, so
    // b gets the opposite signs: 2y - 5 becomes -2y + 5.
    QVERIFY(sum.SplitByVariable('x', a, b));
    QVERIFY(a.IsEqual(MExpression("3x^2")));
    QVERIFY2(b.IsEqual(MExpression("-2y + 5")), b.ToText().GetString());
    // Here x sits inside a function and not in a plain term, so the split is refused.
    QVERIFY(!MExpression("sin(x) + 1").SplitByVariable('x', a, b));

    MExpression q;
    MExpression divisible("6x^2 + 4x");
    divisible.Simplify(MSimplifyMode::Standard);
    QVERIFY(divisible.DivideByTerm(MTerm('x', 1), q));
    QVERIFY2(q.IsEqual(MExpression("6x + 4")), q.ToText().GetString());
    MExpression notDivisible("6x^2 + 4");
    notDivisible.Simplify(MSimplifyMode::Standard);
    // The constant 4 has no factor x, and one term that cannot be divided is enough to refuse the
    // whole division.
    QVERIFY(!notDivisible.DivideByTerm(MTerm('x', 1), q));
}

void TestSolveEquation::trigonometric()
{
    // Without a domain: general solutions with a parameter.
    MSolutionSet general;
    // One turn has two angles with sine 1/2, so two general solutions are expected, each with one
    // variable left as its parameter.
    QVERIFY(MEquation(MExpression("2 sin(x) - 1"), MExpression(0)).Solve(general, nullptr, 1));
    QCOMPARE(general.GetCount(), 2);
    MExpression value;
    general.GetValue(0, value);
    QVERIFY(value.CountVariables(true, true) == 1);

    // With a domain: the instances inside it.
    const IntervalBounds domain(0.0, 1, 2 * M_PI, 1);
    struct Case { const char* left; std::vector<double> expected; };
    // The count follows from how often the angle turns: in sin(2x) the argument passes through two
    // full turns, which gives four solutions. sin(x)^2 = 1/4 also gives four, from sin(x) = 1/2
    // and sin(x) = -1/2. An empty list means solved without a real solution.
    const Case cases[] = {
        {"2 sin(x) - 1", {M_PI / 6, 5 * M_PI / 6}},
        {"sin(2x) - 1/2", {M_PI / 12, 5 * M_PI / 12, 13 * M_PI / 12, 17 * M_PI / 12}},
        {"sin(x)^2 - 1/4", {M_PI / 6, 5 * M_PI / 6, 7 * M_PI / 6, 11 * M_PI / 6}},
        {"sin(x)^2 + 1", {}},
        {"cos(x)", {M_PI / 2, 3 * M_PI / 2}},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        MExpression left(c.left);
        // The domain is given in radians, so the expression must be switched to radians before it
        // is solved. In degrees the solutions 30 and 150 would lie outside 0 to 6.28.
        left.SetDisplayOption(AngleRadians);
        QVERIFY2(MEquation(left, MExpression(0)).Solve(set, &domain, 1), c.left);
        std::vector<double> values;
        QVERIFY2(NumericValues(set, values), qPrintable(Describe(set)));
        std::vector<double> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        QVERIFY2(SameValues(values, expected), qPrintable(QString(c.left) + " " + Describe(set)));
    }
    // Degrees are the default angle unit.
    const IntervalBounds circle(0.0, 1, 360.0, 0);
    MSolutionSet degrees;
    QVERIFY(MEquation(MExpression("2 sin(x) - 1"), MExpression(0)).Solve(degrees, &circle, 1));
    std::vector<double> values;
    QVERIFY(NumericValues(degrees, values));
    QVERIFY2(SameValues(values, {30, 150}), qPrintable(Describe(degrees)));

    MSolutionSet set;
    QVERIFY(!MEquation(MExpression("sin(cot(x))"), MExpression(0)).Solve(set, &domain, 1));
}

void TestSolveEquation::excludedAndDiscontinuities()
{
    MSolutionSet set;
    MExpression("x^x").ExcludedValues(set);
    QCOMPARE(set.GetCount(), 1);
    QVERIFY(set.Contains(MExpression(0)));
    MExpression("x^(x - 1)").ExcludedValues(set);
    QCOMPARE(set.GetCount(), 0);
    MExpression("1/(x - 2) + 3/x").ExcludedValues(set);
    QCOMPARE(set.GetCount(), 2);

    MSolutionSet holes;
    MSolutionSet asymptotes;
    // The 9 is a marker that shows which calls touch the sets. The constant must leave it, and the
    // next call, on a real quotient, must replace it by its own result.
    holes.AddSolution(MExpression(9), 1);
    QVERIFY(MExpression(5).FindDiscontinuities(holes, asymptotes));
    QCOMPARE(holes.GetCount(), 1); // a constant leaves both sets as they were

    // The factor x - 1 cancels, so 1 is a hole and not an asymptote.
    QVERIFY(MExpression("(x^2 - 1)/(x - 1)").FindDiscontinuities(holes, asymptotes));
    QCOMPARE(holes.GetCount(), 1);
    QVERIFY(holes.Contains(MExpression(1)));
    QCOMPARE(asymptotes.GetCount(), 0);
    QCOMPARE(QString(asymptotes.GetEmptyText().GetString()), QString("None"));

    // Neither zero of the denominator cancels, so 0 and 2 are both asymptotes and the hole from
    // the call before must be gone.
    QVERIFY(MExpression("1/(x(x - 2))").FindDiscontinuities(holes, asymptotes));
    QCOMPARE(holes.GetCount(), 0);
    std::vector<double> values;
    QVERIFY(NumericValues(asymptotes, values));
    QVERIFY2(SameValues(values, {0, 2}), qPrintable(Describe(asymptotes)));
}

// A result of 1 means that an asymptote exists, with its height in the value column, -1 that there
// is none, and 0 that the function is not rational. For the last two the value is a filler that
// the test never reads.
void TestSolveEquation::horizontalAsymptote_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("value");
    QTest::newRow("equal degrees") << "(3x^2 + 1)/(2x^2 - x)" << 1 << 1.5;
    QTest::newRow("lower numerator") << "(x + 1)/(x^2 + 1)" << 1 << 0.0;
    QTest::newRow("higher numerator") << "x^3/(x + 1)" << -1 << 0.0;
    QTest::newRow("constant") << "5" << -1 << 0.0;
    QTest::newRow("not rational") << "sin(x)/x" << 0 << 0.0;
    // The factors must be multiplied out in effect: the leading terms are 2x^2 above and x^2
    // below, which gives 2.
    QTest::newRow("factored") << "(2x - 1)(x + 3)/((x + 1)(x - 4))" << 1 << 2.0;
}

void TestSolveEquation::horizontalAsymptote()
{
    QFETCH(QString, function);
    QFETCH(int, result);
    QFETCH(double, value);
    MExpression out;
    QCOMPARE(MExpression(function.toUtf8().constData()).HorizontalAsymptote(out), result);
    if (result == 1) {
        double v = 0;
        QVERIFY2(out.Evaluate(v, 0, 0.0), out.ToText().GetString());
        QCOMPARE(v, value);
    }
}

void TestSolveEquation::newtonZeros()
{
    MSolutionSet set;
    QVERIFY(MExpression("x^2 - 2").FindZerosByNewton(set, -8, 8, 0.0001, 0.05, 1));
    std::vector<double> values;
    QVERIFY(NumericValues(set, values));
    // SameValues allows about 2.4e-9 here, while the true root 1.41421356 is more than 1e-5 away
    // from 1.4142. The zeros must therefore come back rounded to four decimals, in line with the
    // accuracy 0.0001.
    QVERIFY2(SameValues(values, {-1.4142, 1.4142}), qPrintable(Describe(set)));
    // A grid step of 0 would never advance: no zeros, no hang.
    QVERIFY(MExpression("x^2 - 2").FindZerosByNewton(set, -8, 8, 0.0001, 0.0, 1));
    QCOMPARE(set.GetCount(), 0);
}

// Equations built from known roots: every root is found, nothing else is reported, and each value
// satisfies the equation.
void TestSolveEquation::seededKnownRoots()
{
    // The fixed seed repeats the same sequence in each run, so a failing equation can be
    // reproduced. Adding or reordering calls of pick changes the equations that follow.
    std::mt19937 random(20261215);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < PropertyCount(150); ++round) {
        QString left;
        std::vector<double> roots;
        // Six rounds in a row cover all the shapes: factored and expanded polynomials, square
        // root, logarithm, exponential and absolute value.
        const int shape = round % 6;
        if (shape <= 1) {
            // A product of one to four linear factors, written factored or expanded.
            const int count = pick(1, 4);
            // poly[j] is the coefficient of x^j, starting from the constant polynomial 1.
            std::vector<long long> poly{1};
            QStringList factors;
            for (int k = 0; k < count; ++k) {
                const int r = pick(-6, 6);
                roots.push_back(r);
                factors << QString("(x - (%1))").arg(r);
                std::vector<long long> next(poly.size() + 1, 0);
                for (size_t j = 0; j < poly.size(); ++j) {
                    // Multiplying by (x - r) shifts each coefficient up one degree and subtracts r
                    // times it in place. With the roots 2 and 3, {1} becomes {-2, 1} and then {6,
                    // -5, 1}, which is x^2 - 5x + 6.
                    next[j + 1] += poly[j];
                    next[j] -= r * poly[j];
                }
                poly = next;
            }
            if (shape == 0) {
                left = factors.join("*");
            } else {
                QStringList terms;
                // The index is signed because the loop ends when j falls below 0. The leading
                // coefficient is 1, so the list of terms is never empty even when others are
                // skipped.
                for (int j = int(poly.size()) - 1; j >= 0; --j) {
                    if (poly[j] != 0)
                        terms << QString("(%1)x^%2").arg(poly[j]).arg(j);
                }
                left = terms.join(" + ");
            }
        } else if (shape == 2) {
            const int a = pick(-5, 5);
            const int b = pick(-2, 4);
            left = QString("sqrt(x + (%1)) - (%2)").arg(a).arg(b);
            // A negative b has no solution, since a square root is never negative, and roots stays
            // empty. With a = 3 and b = 2 the root is 4 - 3 = 1.
            if (b >= 0)
                roots.push_back(b * b - a);
        } else if (shape == 3) {
            const int a = pick(-5, 5);
            const int k = pick(-2, 5);
            left = QString("log(2, x + (%1)) - (%2)").arg(a).arg(k);
            // A negative k gives a fraction, for example 2^-2 - a = 0.25 - a, which a double holds
            // exactly.
            roots.push_back(std::ldexp(1.0, k) - a);
        } else if (shape == 4) {
            const int a = pick(-5, 5);
            const int k = pick(0, 4);
            left = QString("3^(x + (%1)) - %2").arg(a).arg(int(std::pow(3, k)));
            roots.push_back(k - a);
        } else {
            const int a = pick(-5, 5);
            const int b = pick(-2, 5);
            left = QString("abs(x - (%1)) - (%2)").arg(a).arg(b);
            // With a = 1 and b = 3 the roots are -2 and 4. For b = 0 both cases meet in a, and for
            // a negative b there is no root.
            if (b > 0) {
                roots.push_back(a - b);
                roots.push_back(a + b);
            } else if (b == 0) {
                roots.push_back(a);
            }
        }
        std::sort(roots.begin(), roots.end());
        // Drawn factors may repeat, but the solver reports a repeated root once. unique removes
        // just neighbouring duplicates, so the sort must come first.
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());

        const MExpression l(left.toUtf8().constData());
        QVERIFY2(l.IsLegal(), qPrintable(left));
        MSolutionSet set;
        QVERIFY2(MEquation(l, MExpression(0)).Solve(set, nullptr, 1), qPrintable(left + " " + Describe(set)));
        set.RemoveNonReal();
        std::vector<double> values;
        QVERIFY2(NumericValues(set, values), qPrintable(left + " " + Describe(set)));
        QVERIFY2(SameValues(values, roots), qPrintable(left + " " + Describe(set)));
        for (double v : values)
            QVERIFY2(SatisfiesEquation(l, MExpression(0), v), qPrintable(left));
    }
}

} // namespace SolveEquationTest

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class.
WS_TEST_GUILESS_MAIN(SolveEquationTest::TestSolveEquation)
#include "tst_SolveEquation.moc"
