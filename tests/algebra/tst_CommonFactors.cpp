// Tests of common factors: factor lists, the greatest common factor, the smaller of two exponents and
// combining like terms that hold function nodes.
#include "TestMain.h"
#include "StepCases.h"

#include "LikeTermSums.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"

#include <QtCore/QStringList>

#include <cmath>

class TestCommonFactors : public QObject
{
    Q_OBJECT

private slots:
    void multiplicativeFactors_data();
    void multiplicativeFactors();
    void commonFactor_data();
    void commonFactor();
    void commonFactorLeavesItsArguments();
    void commonFactorOfFactoredTrees_data() { commonFactor_data(); }
    void commonFactorOfFactoredTrees();
    void minimumExponent_data();
    void minimumExponent();
    void combineLikeFunctionTerms_data();
    void combineLikeFunctionTerms();
    void combineNormalLeaves_data() { combineLikeFunctionTerms_data(); }
    void combineNormalLeaves();
    void valueOfLeaf_data();
    void valueOfLeaf();
    void greatestCommonLeaf_data();
    void greatestCommonLeaf();
    void sumOverCommonTerm_data();
    void sumOverCommonTerm();
};

void TestCommonFactors::multiplicativeFactors_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("factors");
    // The factored pass writes the power as 1/(x+1)^2, whose numerator is the only factor.
    QTest::newRow("negative power") << "(x+1)^(-2)" << QStringList{"1"};
    QTest::newRow("quotient") << "x/(x+1)" << QStringList{"x"};
    QTest::newRow("integer power") << "(x+1)^3" << QStringList{"x+1", "x+1", "x+1"};
    QTest::newRow("product with a power") << "y*(x+1)^2" << QStringList{"y", "x+1", "x+1"};
    QTest::newRow("symbolic power") << "(x+1)^n" << QStringList{"(x+1)^n"};
    QTest::newRow("huge power stays whole") << "(x+1)^1000000" << QStringList{"(x+1)^1000000"};
    QTest::newRow("sum") << "x+1" << QStringList{"x+1"};
}

void TestCommonFactors::multiplicativeFactors()
{
    QFETCH(QString, input);
    QFETCH(QStringList, factors);
    MExpressionArray list;
    MExpression(input.toUtf8().constData()).MultiplicativeFactors(list);
    QCOMPARE(list.GetCount(), factors.size());
    for (int i = 0; i < factors.size(); ++i)
        VERIFY_IDENTICAL(*list.At(i), factors.at(i).toUtf8().constData());
    list.DeleteAll();
}

void TestCommonFactors::commonFactor_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leaves and sums") << "xx*(x+1)" << "x*(x+1)^2" << "x*(x+1)";
    QTest::newRow("opposite sums") << "x-1" << "1-x" << "x-1";
    QTest::newRow("two leaves") << "6x" << "4xx" << "2x";
    QTest::newRow("symbolic exponents") << "(x+1)^(2n)" << "(x+1)^(3n)" << "(x+1)^(2n)";
    QTest::newRow("nothing in common") << "a" << "b" << "1";
    QTest::newRow("identical") << "sin(x)+1" << "sin(x)+1" << "sin(x)+1";
    QTest::newRow("a quotient counts its numerator") << "(x*y)/z" << "y*w" << "y";
    QTest::newRow("the shorter list second") << "(x+1)^2*(y+1)*sin(x)" << "(x+1)*sin(x)" << "sin(x)*(x+1)";
}

void TestCommonFactors::commonFactor()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    MExpression result;
    CommonFactor(result, MExpression(a.toUtf8().constData()), MExpression(b.toUtf8().constData()));
    VERIFY_IDENTICAL(result, expected.toUtf8().constData());
}

void TestCommonFactors::commonFactorLeavesItsArguments()
{
    const MExpression a("xx*(x+1)");
    const MExpression b("x*(x+1)^2");
    MExpression result;
    QCOMPARE(&CommonFactor(result, a, b), &result);
    VERIFY_IDENTICAL(a, "xx*(x+1)");
    VERIFY_IDENTICAL(b, "x*(x+1)^2");
}

// Trees in the factored state list their factors where they stand: the factors found must be those of
// copies, and the trees must be left as they were.
void TestCommonFactors::commonFactorOfFactoredTrees()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    MExpression x(a.toUtf8().constData());
    MExpression y(b.toUtf8().constData());
    x.SimplifyNodeFactored(nullptr);
    y.SimplifyNodeFactored(nullptr);
    const MExpression x0(x);
    const MExpression y0(y);
    MExpression result;
    CommonFactor(result, x, y);
    VERIFY_IDENTICAL(result, expected.toUtf8().constData());
    QVERIFY(x.IsIdentical(x0));
    QVERIFY(y.IsIdentical(y0));
    MExpression taken;
    CommonFactorTaking(taken, x, y);
    QVERIFY(taken.IsIdentical(result));
    QVERIFY(y.IsIdentical(y0));
}

void TestCommonFactors::minimumExponent_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QString>("expected");
    QTest::newRow("term by term") << "2n+3" << "n+5" << true << "n+3";
    QTest::newRow("equal values take the second") << "2n" << "2n" << true << "2n";
    QTest::newRow("no like terms") << "n" << "m" << false << "";
}

void TestCommonFactors::minimumExponent()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, matched);
    QFETCH(QString, expected);
    MExpression result("7");
    QCOMPARE(MinimumExponent(MExpression(x.toUtf8().constData()), MExpression(y.toUtf8().constData()), result),
             matched);
    VERIFY_IDENTICAL(result, matched ? expected.toUtf8().constData() : "7");
}

void TestCommonFactors::combineLikeFunctionTerms_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("different functions stay") << "sin(x) + cos(x)" << "sin(x) + cos(x)";
    QTest::newRow("no function nodes") << "2x + 3y" << "2x + 3y";
    QTest::newRow("like sines") << "2 sin(x) + 3 sin(x)" << "5*sin(x)";
    QTest::newRow("opposite sines") << "2 sin(x) - 2 sin(x)" << "0";
    QTest::newRow("like logarithms") << "3 ln(x) - ln(x)" << "2*ln(x)";
    QTest::newRow("a third term stays") << "2 sin(x) - 2 sin(x) + y" << "y";
    QTest::newRow("one function node in several terms")
        << "2x*tan(3x - 1) + tan(3x - 1)*cos(x) + 3x*tan(3x - 1)" << "5x*tan(3x - 1) + tan(3x - 1)*cos(x)";
    QTest::newRow("decimal argument") << "2 sin(0.5x) + 3 sin(0.5x)" << "5*sin(0.5x)";
    // Pairs are first told apart by the value of their forms without coefficients; these check that the
    // like ones still meet: among other powers, in letters the value leaves out, where it is undefined.
    QTest::newRow("like roots among other powers")
        << "2x^2*sqrt(x + 1) + x^3*sqrt(x + 1) + 3x^2*sqrt(x + 1)" << "5xx*sqrt(x + 1) + x^3*sqrt(x + 1)";
    QTest::newRow("another letter") << "2t*sin(t) + 3t*sin(t)" << "5t*sin(t)";
    QTest::newRow("undefined at the sample point") << "2 ln(x - 1) + 3 ln(x - 1)" << "5*ln(x - 1)";
    QTest::newRow("decimal coefficients") << "0.5x*abs(x - 2) + 1.5x*abs(x - 2)" << "2x*abs(x - 2)";
    // Terms of an expanded product's shape (leaves, xx rather than x^2, and function nodes) are combined
    // from their parts; the results are those of the general steps, with their factored copies of the
    // function nodes.
    QTest::newRow("a root and an absolute value")
        << "3xx*abs(x - 2)*sqrt(x + 1) - 5xx*abs(x - 2)*sqrt(x + 1)" << "-2xx*abs(x - 2)*sqrt(x + 1)";
    QTest::newRow("parts that cancel") << "4x*abs(x - 2)*sqrt(x + 1) - 4x*abs(x - 2)*sqrt(x + 1) + x" << "x";
    QTest::newRow("coefficients that add to one") << "3x*sqrt(x + 1) - 2x*sqrt(x + 1)" << "x*sqrt(x + 1)";
    QTest::newRow("three like terms, one combined twice")
        << "2xxx*sin(x)*sqrt(x + 1) + xxx*sin(x)*sqrt(x + 1) + 4xxx*sin(x)*sqrt(x + 1)" << "7xxx*sin(x)*sqrt(x + 1)";
    QTest::newRow("factored copy of the function node")
        << "2x*abs(xx - 1) + 3x*abs(xx - 1)" << "5x*abs((x - 1)(x + 1))";
    // The root has values only for x in (-1.5, -1): the values are taken there.
    QTest::newRow("root on a short interval")
        << "2xx*sqrt(-4xx - 10x - 6) + x^3*sqrt(-4xx - 10x - 6) + 3xx*sqrt(-4xx - 10x - 6)"
        << "5xx*sqrt(2(x + 1)(-2x - 3)) + x^3*sqrt(-4xx - 10x - 6)";
    QTest::newRow("root on a short interval, unlike arguments")
        << "2x*sqrt(-4xx - 10x - 6) + 3x*sqrt(-4xx - 10x - 7)" << "2x*sqrt(-4xx - 10x - 6) + 3x*sqrt(-4xx - 10x - 7)";
    // A combined term holds factored copies already: combined again, it gives them over to the result.
    QTest::newRow("factored copies, one term combined twice")
        << "2x*abs(xx - 1)*sqrt(xx + 3x + 2) + 3x*abs(xx - 1)*sqrt(xx + 3x + 2) - 4x*abs(xx - 1)*sqrt(xx + 3x + 2)"
        << "x*abs((x - 1)(x + 1))*sqrt((x + 2)(x + 1))";
    // A combined term is read with the classes its nodes came with: combined again, and met by a node
    // written as their factored copy, it gives what reading it afresh would.
    QTest::newRow("combined term meets a factored copy as written")
        << "2x*abs(xx - 1) + 3x*abs(xx - 1) + 4x*abs((x - 1)(x + 1))" << "9x*abs((x - 1)(x + 1))";
    QTest::newRow("no common leaf, one term combined twice")
        << "2*abs(xx - 1) + 3*abs(xx - 1) + 4*abs(xx - 1) + x*abs(xx - 1)"
        << "9*abs((x - 1)(x + 1)) + x*abs(xx - 1)";
    QTest::newRow("root without value, one term combined twice")
        << "2*sqrt(-xx - 1) + 3*sqrt(-xx - 1) + 4*sqrt(-xx - 1) + 2*sqrt((-1)(xx + 1))"
        << "9*sqrt(-xx - 1) + 2*sqrt((-1)(xx + 1))";
    // A term combined again with the same nodes has its two leaves rewritten in place: the results, with
    // a cancellation after a rewrite, unlike terms between and values undefined, are those of a rebuild.
    QTest::newRow("four like terms, one combined three times")
        << "2x*abs(x + 1)*sqrt(x + 3) + 3x*abs(x + 1)*sqrt(x + 3) + 4x*abs(x + 1)*sqrt(x + 3) + 5x*abs(x + 1)*sqrt(x + 3)"
        << "14x*abs(x + 1)*sqrt(x + 3)";
    QTest::newRow("a chain that cancels after a combination")
        << "2x*abs(x + 1)*sqrt(x + 3) + 3x*abs(x + 1)*sqrt(x + 3) - 5x*abs(x + 1)*sqrt(x + 3) + x*abs(x + 1)*sqrt(x + 3)"
        << "x*abs(x + 1)*sqrt(x + 3)";
    QTest::newRow("a chain among other powers")
        << "2x*abs(x + 1)*sqrt(x + 3) + xx*abs(x + 1)*sqrt(x + 3) + 3x*abs(x + 1)*sqrt(x + 3)"
           " + 4x*abs(x + 1)*sqrt(x + 3) + xx*abs(x + 1)*sqrt(x + 3)"
        << "9x*abs(x + 1)*sqrt(x + 3) + 2xx*abs(x + 1)*sqrt(x + 3)";
    QTest::newRow("a chain without values")
        << "2x*sqrt(-xx - 1) + 3x*sqrt(-xx - 1) + 4x*sqrt(-xx - 1) + xx*sqrt(-xx - 1) - 6x*sqrt(-xx - 1)"
        << "3x*sqrt(-xx - 1) + xx*sqrt(-xx - 1)";
    QTest::newRow("two chains of like terms")
        << "2x*abs(xx - 1)*sqrt(xx + 3x + 2) + 3*abs(xx - 1)*sqrt(xx + 3x + 2) + 4x*abs(xx - 1)*sqrt(xx + 3x + 2)"
           " + 5*abs(xx - 1)*sqrt(xx + 3x + 2) + x*abs((x - 1)(x + 1))*sqrt(xx + 3x + 2)"
        << "7x*abs((x - 1)(x + 1))*sqrt((x + 2)(x + 1)) + 8*abs((x - 1)(x + 1))*sqrt((x + 2)(x + 1))";
    QTest::newRow("root without value, unlike leaves")
        << "xx*sqrt(-xx - 1) + 3*sqrt(-xx - 1) + 2xx*sqrt(-xx - 1)" << "3xx*sqrt(-xx - 1) + 3*sqrt(-xx - 1)";
    // The values of a short sum are read from its terms' nodes where they stand: terms combined and freed
    // leave copies for the identical nodes of the terms after them.
    QTest::newRow("nodes of freed terms met again")
        << "2x*abs(x + 1) + 3x*abs(x + 1) + xx*abs(x + 1) + 4xx*abs(x + 1) - 5x*abs(x + 1)" << "5xx*abs(x + 1)";
    // Pairs whose factored copies were found identical before are passed at once when their leaves are
    // unlike, and still meet when they are like.
    QTest::newRow("identical factored copies, values undefined")
        << "2x*abs(xx - 1)*sqrt(-xx - 1) + xx*abs((x - 1)(x + 1))*sqrt(-xx - 1) + 3*abs(xx - 1)*sqrt(-xx - 1)"
           " + 4xx*abs(xx - 1)*sqrt(-xx - 1) + 5*abs((x - 1)(x + 1))*sqrt(-xx - 1) + x*abs((x - 1)(x + 1))*sqrt(-xx - 1)"
        << "3x*abs((x - 1)(x + 1))*sqrt(-xx - 1) + 5xx*abs((x - 1)(x + 1))*sqrt(-xx - 1) + 8*abs((x - 1)(x + 1))*sqrt(-xx - 1)";
    // Also with several absolute values, of unequal arguments.
    QTest::newRow("two absolute values and a root")
        << "3xx*abs(x + 1)*abs(x - 2)*sqrt(x + 3) - 5xx*abs(x + 1)*abs(x - 2)*sqrt(x + 3)"
        << "-2xx*abs(x + 1)*abs(x - 2)*sqrt(x + 3)";
    QTest::newRow("factored copies of two absolute values")
        << "2x*abs(xx - 1)*abs(x + 2)*sqrt(xx + 3x + 2) + 3x*abs(xx - 1)*abs(x + 2)*sqrt(xx + 3x + 2)"
        << "5x*abs((x - 1)(x + 1))*abs(x + 2)*sqrt((x + 2)(x + 1))";
    QTest::newRow("two absolute values that cancel")
        << "4x*abs(x + 1)*abs(x - 2) - 4x*abs(x + 1)*abs(x - 2) + x" << "x";
    QTest::newRow("two absolute values and a root without value, unlike leaves")
        << "xx*abs(x + 1)*abs(x - 2)*sqrt(-xx - 1) + 3*abs(x + 1)*abs(x - 2)*sqrt(-xx - 1)"
           " + 2xx*abs(x + 1)*abs(x - 2)*sqrt(-xx - 1)"
        << "3xx*abs(x + 1)*abs(x - 2)*sqrt(-xx - 1) + 3*abs(x + 1)*abs(x - 2)*sqrt(-xx - 1)";
    QTest::newRow("three absolute values, one term combined twice")
        << "2xxx*abs(x + 1)*abs(x - 2)*abs(x + 3) + xxx*abs(x + 1)*abs(x - 2)*abs(x + 3)"
           " - 4xxx*abs(x + 1)*abs(x - 2)*abs(x + 3)"
        << "-xxx*abs(x + 1)*abs(x - 2)*abs(x + 3)";
    // A product's pass joins absolute values of equal arguments, however they are written: such terms
    // take the general steps.
    QTest::newRow("absolute values of equal arguments")
        << "2x*abs(x + 1)*abs(1 + x) + 3x*abs(x + 1)*abs(1 + x)"
        << "2x*abs(x + 1)*abs(1 + x) + 3x*abs(x + 1)*abs(1 + x)";
    QTest::newRow("absolute values equal once factored")
        << "2x*abs(xx - 1)*abs((x - 1)(x + 1)) + 3x*abs(xx - 1)*abs((x - 1)(x + 1))"
        << "2x*abs(xx - 1)*abs((x - 1)(x + 1)) + 3x*abs(xx - 1)*abs((x - 1)(x + 1))";
    // Subscripts tell variables apart inside the function nodes too.
    QTest::newRow("roots of other subscripted variables")
        << "2x*sqrt(x_1 + 1) + 3x*sqrt(x_2 + 1)" << "2x*sqrt(x_1 + 1) + 3x*sqrt(x_2 + 1)";
    QTest::newRow("roots of one subscripted variable") << "2x*sqrt(x_1 + 1) + 3x*sqrt(x_1 + 1)" << "5x*sqrt(x_1 + 1)";
    // Without values (x^a), the forms of a pair are compared after a hash of what equality compares: like
    // forms must hash alike however their factors, terms and coefficients are written, and unlike ones
    // that differ only in a coefficient or an exponent must stay apart.
    QTest::newRow("no value, factors in another order") << "2 sin(x)*x^a + 3 x^a*sin(x)" << "5*sin(x)*x^a";
    QTest::newRow("no value, a decimal coefficient inside")
        << "2 ln(x + a)*sin(0.5x) + 3 sin(0.5x)*ln(x + a)" << "5*sin(0.5x)*ln(x + a)";
    QTest::newRow("no value, arguments in another order")
        << "2 sin(x + a)*cos(a + x) + 3 cos(x + a)*sin(a + x)" << "5*sin(x + a)*cos(a + x)";
    QTest::newRow("no value, arguments apart by a coefficient")
        << "2 sin(x)*x^a + 3 x^a*sin(2x) + x^a*sin(x)" << "3x^a*sin(x) + 3x^a*sin(2x)";
    QTest::newRow("no value, powers apart by an exponent")
        << "x^(2a)*sin(x) + x^(3a)*sin(x) + 4x^(2a)*sin(x)" << "5x^(2a)*sin(x) + x^(3a)*sin(x)";
}

void TestCommonFactors::combineLikeFunctionTerms()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    e.CombineLikeFunctionTerms();
    VERIFY_IDENTICAL(e, expected.toUtf8().constData());
}

// The terms of a sum that a pass made have normal leaves, whose combinations take integer arithmetic and
// rewrite a term combined again in place: the results are those of the term arithmetic and a rebuild.
void TestCommonFactors::combineNormalLeaves()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    e.NormalizeTerms();
    e.CombineLikeFunctionTerms();
    VERIFY_IDENTICAL(e, expected.toUtf8().constData());
}

// A leaf's value without its coefficient is found without copying the leaf; it must be the value of the
// copy with its coefficient made 1, to the bit.
void TestCommonFactors::valueOfLeaf_data()
{
    QTest::addColumn<int>("coefficient");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("imaginary");
    QTest::newRow("constant") << -7 << 0 << false;
    QTest::newRow("power of x") << 3 << 5 << false;
    QTest::newRow("negative power") << 2 << -3 << false;
    QTest::newRow("large power") << 5 << 70 << false;
    QTest::newRow("imaginary") << 4 << 2 << true;
}

void TestCommonFactors::valueOfLeaf()
{
    QFETCH(int, coefficient);
    QFETCH(int, exponent);
    QFETCH(bool, imaginary);
    MTerm term = exponent != 0 ? MTerm('x', exponent) : MTerm(1);
    term.SetCoefficient(MNumber(coefficient, imaginary ? 1 : 0));
    term.Normalize(MSimplifyMode::Shortest);
    QCOMPARE(term.GetState(), int32_t(TermStateNormal));
    double value = 0;
    const bool defined = CoefficientFreeForm::ValueOf(MExpression(term), value);
    MTerm unit(term);
    unit.MakeCoefficientUnit();
    double expected = 0;
    QCOMPARE(defined, unit.Evaluate(expected, 'x', ValuePoints[0]) && std::isfinite(expected));
    if (defined)
        QVERIFY(value == expected);
    // A sum may take its values at another point.
    const double elsewhere = -1.3755;
    const CoefficientFreeForm::AtPoint at(elsewhere);
    const bool definedThere = CoefficientFreeForm::ValueOf(MExpression(term), value);
    QCOMPARE(definedThere, unit.Evaluate(expected, 'x', elsewhere) && std::isfinite(expected));
    if (definedThere)
        QVERIFY(value == expected);
}

namespace {

// "c" or "c x^e", c an integer or n/d: a normal leaf.
MTerm Leaf(const QString& text)
{
    const QStringList parts = text.split(' ');
    const QStringList ratio = parts[0].split('/');
    MTerm term(1);
    if (parts.size() > 1)
        term = MTerm(MVariableEntry(uint8_t(parts[1][0].toLatin1()), parts[1].mid(2).toInt()));
    term.SetCoefficient(ratio.size() > 1 ? MNumber(ratio[0].toInt(), ratio[1].toInt(), 0) : MNumber(ratio[0].toInt()));
    term.Normalize(MSimplifyMode::Standard);
    return term;
}

bool SameFields(const MTerm& a, const MTerm& b)
{
    std::vector<uint64_t> x;
    std::vector<uint64_t> y;
    return PassMemo::Encode(MExpression(a), x) && PassMemo::Encode(MExpression(b), y) && x == y;
}

} // namespace

// The greatest common term of leaves with integer coefficients is found by integer arithmetic; where it
// applies, it must be GreatestCommonTerm's, field for field.
void TestCommonFactors::greatestCommonLeaf_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("applies");
    QTest::newRow("lower power first") << "6 x^2" << "-4 x^5" << true;
    QTest::newRow("lower power second") << "-6 x^5" << "4 x^2" << true;
    QTest::newRow("equal powers") << "-6 x^3" << "-9 x^3" << true;
    QTest::newRow("a letter on the first side only") << "12 x^3" << "18" << true;
    QTest::newRow("a letter on the second side only") << "12" << "-18 x^3" << true;
    QTest::newRow("coprime constants") << "7" << "5" << true;
    QTest::newRow("integer written as a fraction") << "8/2 x^3" << "6 x^1" << true;
    QTest::newRow("largest coefficients") << "1073741823 x^2" << "-1073741822 x^7" << true;
    QTest::newRow("other letters") << "3 x^2" << "6 y^2" << false;
    QTest::newRow("negative power") << "2 x^-1" << "4 x^2" << false;
    QTest::newRow("fraction") << "1/2 x^1" << "3 x^1" << false;
    QTest::newRow("coefficient past the bound") << "1073741824 x^1" << "2 x^1" << false;
    QTest::newRow("powers of i") << "3 i^-1" << "6 i^-1" << false;
}

void TestCommonFactors::greatestCommonLeaf()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, applies);
    const MTerm x = Leaf(a);
    const MTerm y = Leaf(b);
    MTerm common;
    QCOMPARE(GreatestCommonLeaf(x, y, common), applies);
    if (!applies)
        return;
    MTerm expected;
    GreatestCommonTerm(expected, x, y);
    QVERIFY(SameFields(common, expected));
}

// Like leaves with integer coefficients are combined by integer arithmetic; where it applies, the common
// term and the sum must be those of the term arithmetic, field for field. The first term's leaves are
// multiplied, as a combined term's coefficient and common leaf are.
void TestCommonFactors::sumOverCommonTerm_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("applies");
    QTest::newRow("common coefficient") << QStringList{"6 x^2"} << "-4 x^2" << true;
    QTest::newRow("coprime coefficients") << QStringList{"3 x^1"} << "5 x^1" << true;
    QTest::newRow("both negative") << QStringList{"-28 x^6"} << "-36 x^6" << true;
    QTest::newRow("negative power") << QStringList{"2 x^-3"} << "7 x^-3" << true;
    QTest::newRow("sum of zero") << QStringList{"5 x^1"} << "-5 x^1" << true;
    QTest::newRow("constants with a common factor") << QStringList{"6"} << "-4" << true;
    QTest::newRow("coprime constants") << QStringList{"3"} << "5" << false;
    QTest::newRow("another letter") << QStringList{"4 e^1"} << "10 e^1" << true;
    QTest::newRow("two leaves") << QStringList{"2", "3 x^2"} << "4 x^2" << true;
    QTest::newRow("two leaves, sum of zero") << QStringList{"-2", "7 x^4"} << "14 x^4" << true;
    QTest::newRow("largest coefficients") << QStringList{"1073741823 x^1"} << "1073741823 x^1" << true;
    QTest::newRow("largest coefficients apart") << QStringList{"-1073741823 x^1"} << "1073741822 x^1" << true;
    QTest::newRow("coefficient past the bound") << QStringList{"1073741824 x^1"} << "3 x^1" << false;
    // Only the integer counts in an integer coefficient; the ratio keeps the first leaf's other fields.
    QTest::newRow("integer written as a fraction") << QStringList{"8/2 x^1"} << "6 x^1" << true;
    QTest::newRow("fraction") << QStringList{"1/2 x^1"} << "3 x^1" << false;
    QTest::newRow("powers of i") << QStringList{"3 i^-1"} << "6 i^-1" << false;
}

void TestCommonFactors::sumOverCommonTerm()
{
    QFETCH(QStringList, first);
    QFETCH(QString, second);
    QFETCH(bool, applies);
    std::vector<MTerm> leaves;
    for (const QString& text : first)
        leaves.push_back(Leaf(text));
    MTerm a = leaves[0];
    for (size_t i = 1; i < leaves.size(); ++i)
        a.MultiplyBy(leaves[i]);
    const MTerm b = Leaf(second);
    QVERIFY(LikeTerms(a, b));
    QCOMPARE(a.CountVariables(false, false), int(first.last().contains(' ')));
    MTerm common;
    MTerm sum;
    QCOMPARE(SumOverCommonTerm(a, b, leaves.size() == 1 ? leaves[0].Coefficient() : MNumber(), common, sum), applies);
    if (!applies)
        return;
    // The term arithmetic: the greatest common term, the ratios over it and their sum.
    MTerm expectedCommon;
    GreatestCommonTerm(expectedCommon, a, b);
    QVERIFY(!expectedCommon.IsEqual(MTerm::One));
    QVERIFY(SameFields(common, expectedCommon));
    MTerm ratio = leaves[0];
    for (size_t i = 1; i < leaves.size(); ++i)
        ratio.MultiplyBy(leaves[i]);
    MTerm rest(expectedCommon);
    CancelCommonFactors(ratio, rest);
    QVERIFY(rest.IsEqual(MTerm::One));
    ratio.Normalize(MSimplifyMode::Standard);
    MTerm other(b);
    MTerm otherRest(expectedCommon);
    CancelCommonFactors(other, otherRest);
    QVERIFY(otherRest.IsEqual(MTerm::One));
    QCOMPARE(ratio.CountVariables(false, false), 0);
    QCOMPARE(other.CountVariables(false, false), 0);
    QVERIFY(AddLikeTerm(ratio, other));
    if (ratio.Coefficient().IsZero())
        QVERIFY(sum.Coefficient().IsZero() && MExpression(sum).IsEqual(MExpression::Zero));
    else
        QVERIFY(SameFields(sum, ratio));
}

WS_TEST_GUILESS_MAIN(TestCommonFactors)
#include "tst_CommonFactors.moc"
