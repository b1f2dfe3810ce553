// Property tests of factoring: seeded random products of integer linear and quadratic factors, expanded,
// factored again; the result keeps the value and finds at least the factors the searches can see.
#include "TestMain.h"
#include "PropertyScale.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "MTerm.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace FactoringPropertiesTest {

// Coefficients of x^0, x^1, ...
using Poly = std::vector<int64_t>;

// Below this in size every coefficient takes part in the searches.
const int64_t SearchBound = 10000;

Poly Multiply(const Poly& a, const Poly& b)
{
    Poly p(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j)
            p[i + j] += a[i] * b[j];
    }
    return p;
}

MTerm Monomial(int64_t c, int xPower, int yPower)
{
    MTerm t(1);
    if (xPower > 0)
        t.MultiplyBy(MTerm('x', xPower));
    if (yPower > 0)
        t.MultiplyBy(MTerm('y', yPower));
    t.SetCoefficient(MNumber(int(c), 0));
    t.Normalize();
    return t;
}

// The sum of leaves c_k x^k, highest power first; the same with y^(degree - k) when homogeneous.
MExpression Expanded(const Poly& p, bool homogeneous)
{
    MExpression sum;
    sum.SetNodeType(NodeSum);
    const int degree = int(p.size()) - 1;
    for (int k = degree; k >= 0; --k) {
        if (p[size_t(k)] != 0)
            sum.Children().Add(new MExpression(Monomial(p[size_t(k)], k, homogeneous ? degree - k : 0)));
    }
    return sum;
}

bool WithinBound(const Poly& p)
{
    for (int64_t c : p) {
        if (c <= -SearchBound || c >= SearchBound)
            return false;
    }
    return true;
}

bool IsPerfectSquare(int64_t n)
{
    if (n < 0)
        return false;
    const int64_t r = int64_t(std::llround(std::sqrt(double(n))));
    for (int64_t s = r - 1; s <= r + 1; ++s) {
        if (s >= 0 && s * s == n)
            return true;
    }
    return false;
}

// Non-constant factors, with multiplicity: a power of a sum counts its exponent, x^k counts k.
int CountFactors(const MExpression& e)
{
    switch (e.GetNodeType()) {
    case NodeProduct: {
        int n = 0;
        for (int i = 0; i < e.GetChildCount(); ++i)
            n += CountFactors(*e.GetChild(i));
        return n;
    }
    case NodePower: {
        int k = 0;
        if (e.GetChild(1) && e.GetChild(1)->GetIntegerConstant(k) && k > 0)
            return k * CountFactors(*e.GetChild(0));
        return 1;
    }
    case NodeTerm:
        return e.GetTerm().TotalDegree(false);
    case NodeQuotient:
        return CountFactors(*e.GetChild(0));
    default:
        return 1;
    }
}

bool SameValues(const MExpression& a, const MExpression& b, QByteArray& why)
{
    static const double points[][2] = {{0.5, -1.25}, {1.75, 0.3}, {-2.2, 1.1}, {3.1, -0.7}};
    for (const auto& p : points) {
        double u = 0;
        double v = 0;
        MExpression ca(a);
        MExpression cb(b);
        for (MExpression* c : {&ca, &cb}) {
            c->SubstituteVariable('x', MExpression(p[0]), 0);
            c->SubstituteVariable('y', MExpression(p[1]), 0);
        }
        if (!ca.Evaluate(u, 0, 0.0) || !cb.Evaluate(v, 0, 0.0)) {
            why = "not evaluable";
            return false;
        }
        if (std::fabs(u - v) > 1e-9 * std::max(1.0, std::fabs(v))) {
            why = QByteArray::number(u) + " against " + QByteArray::number(v);
            return false;
        }
    }
    return true;
}

struct Case
{
    Poly product;
    int detectable = 0;
};

int NonZero(std::mt19937& random, int low, int high)
{
    std::uniform_int_distribution<int> d(low, high);
    int v = 0;
    while (v == 0)
        v = d(random);
    return v;
}

// One to three linear factors a x + b and up to two quadratics x^2 + b x + c (leading 1 or 2).
Case RandomCase(std::mt19937& random)
{
    Case c;
    c.product = {1};
    std::uniform_int_distribution<int> linearCount(1, 3);
    std::uniform_int_distribution<int> quadraticCount(0, 2);
    const int linears = linearCount(random);
    for (int i = 0; i < linears; ++i) {
        c.product = Multiply(c.product, {NonZero(random, -6, 6), NonZero(random, 1, 3)});
        ++c.detectable;
    }
    const int quadratics = quadraticCount(random);
    for (int i = 0; i < quadratics; ++i) {
        const int a = NonZero(random, 1, 2);
        const int b = std::uniform_int_distribution<int>(-4, 4)(random);
        const int k = NonZero(random, -6, 6);
        c.product = Multiply(c.product, {k, b, a});
        // Rational roots split the quadratic into two linear factors.
        c.detectable += IsPerfectSquare(int64_t(b) * b - 4 * int64_t(a) * k) ? 2 : 1;
    }
    return c;
}

// (a x + b y)(c x + d y): a trinomial or, with a zero middle term, a difference of squares in two letters.
Case RandomHomogeneousCase(std::mt19937& random)
{
    Case c;
    c.product = Multiply({NonZero(random, -5, 5), NonZero(random, 1, 3)}, {NonZero(random, -5, 5), NonZero(random, 1, 3)});
    c.detectable = 2;
    return c;
}

class TestFactoringProperties : public QObject
{
    Q_OBJECT

private slots:
    void factorsOfOneVariable();
    void factorsInTwoLetters();
};

void TestFactoringProperties::factorsOfOneVariable()
{
    std::mt19937 random(20240611u);
    int checked = 0;
    for (int round = 0; round < PropertyCount(120); ++round) {
        const Case c = RandomCase(random);
        const MExpression input = Expanded(c.product, false);
        const QByteArray label = "case " + QByteArray::number(round) + ": " + input.ToText().GetString();

        MExpression factored(input);
        QVERIFY(factored.Factor(nullptr));
        QByteArray why;
        QVERIFY2(SameValues(factored, input, why), (label + " -> " + factored.ToText().GetString() + ": " + why).constData());
        MExpression simplified(input);
        simplified.Simplify(MSimplifyMode::Factored);
        QVERIFY2(SameValues(simplified, input, why), (label + " -> " + simplified.ToText().GetString() + ": " + why).constData());

        if (!WithinBound(c.product))
            continue;
        ++checked;
        QVERIFY2(CountFactors(factored) >= c.detectable,
                 (label + " -> " + factored.ToText().GetString()).constData());
        QVERIFY2(CountFactors(simplified) >= c.detectable,
                 (label + " -> " + simplified.ToText().GetString()).constData());
    }
    // Most products stay within the bound; the count check must not have been skipped throughout.
    QVERIFY(checked > 60);
}

void TestFactoringProperties::factorsInTwoLetters()
{
    std::mt19937 random(77031u);
    for (int round = 0; round < PropertyCount(60); ++round) {
        const Case c = RandomHomogeneousCase(random);
        const MExpression input = Expanded(c.product, true);
        const QByteArray label = "case " + QByteArray::number(round) + ": " + input.ToText().GetString();
        MExpression simplified(input);
        simplified.Simplify(MSimplifyMode::Factored);
        QByteArray why;
        QVERIFY2(SameValues(simplified, input, why), (label + " -> " + simplified.ToText().GetString() + ": " + why).constData());
        QVERIFY2(CountFactors(simplified) >= c.detectable,
                 (label + " -> " + simplified.ToText().GetString()).constData());
    }
}

} // namespace FactoringPropertiesTest

WS_TEST_GUILESS_MAIN(FactoringPropertiesTest::TestFactoringProperties)
#include "tst_FactoringProperties.moc"
