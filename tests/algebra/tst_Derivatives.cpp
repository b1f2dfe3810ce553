// Differentiation: the dispatcher, the node rules, the reducing builders and the wrong-derivative codes.
#include "TestMain.h"
#include "../expression/ExpressionShape.h"

#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>

namespace DerivativesTest {

// The parser flattens nested sums and products, so results are compared in that form.
MExpression Flattened(const MExpression& e)
{
    // The copy leaves the caller's tree as it was built, so a failure message can still show the
    // original nesting.
    MExpression copy(e);
    copy.FlattenTree();
    return copy;
}

QByteArray Describe(const MExpression& got, const MExpression& expected)
{
    // The shape of got is printed before flattening, so the message may show nesting that the
    // comparison has ignored.
    return ("got " + Shape(got) + ", expected " + Shape(expected)).toUtf8();
}

char LetterOf(const QString& letter)
{
    // An empty column becomes the character 0, which leaves Differentiate to find the letter
    // itself. That works for pi*x and is refused for x*y.
    return letter.isEmpty() ? char(0) : letter.at(0).toLatin1();
}

// x^n as one leaf term (the parser reads "x^2" as a power node).
MExpression Leaf(int c, int n)
{
    return Mono(c, 'x', n);
}

// The slots call Differentiate with a letter and a code: 0 asks for the correct derivative, other
// codes for a particular wrong one, a random integer or, where a node has no use for the code, the
// correct one again. Tables that fix the form compare trees with IsIdentical or Shape; those that
// fix only the meaning use IsEqual or a numeric value.
class TestDerivatives : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so the random codes draw
    // the same numbers in each run, whichever rows are selected.
    void init() { std::srand(4711); }

    void rules_data();
    void rules();
    void trigRules_data();
    void trigRules();
    void randomCodes_data();
    void randomCodes();
    void refusedRequests_data();
    void refusedRequests();
    void nodesWithoutDerivative_data();
    void nodesWithoutDerivative();
    void exactNesting();
    void denominatorPowerToNumerator();
    void rootsBecomePowers();
    void leafTermCodes();
    void passOnCodes();
    void reducingBuilders_data();
    void reducingBuilders();
    void simplifiedResults_data();
    void simplifiedResults();
    void builtFunctionsKeepAngleUnit();
    void constantTrigArguments_data();
    void constantTrigArguments();
    void evenRootsKeepTheirSign_data();
    void evenRootsKeepTheirSign();
    void depthBound();
};

void TestDerivatives::rules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("expected");

    // Leaf terms and sums
    QTest::newRow("constant") << "7" << "x" << 0 << "0";
    QTest::newRow("other letter") << "3y" << "x" << 0 << "0";
    // With no letter given, pi is not counted as a variable, so x is the only candidate.
    QTest::newRow("sole letter, pi kept") << "pi*x" << "" << 0 << "pi";
    // Written xxx so that the parser makes one leaf term 5x^3. As x^3 it would be a power node and
    // would test the power rule instead.
    QTest::newRow("monomial") << "5xxx" << "x" << 0 << "15xx";
    // From 5x^3 the right answer is 15x^2. Code 301 keeps the exponent, 302 lowers it by two, 303
    // leaves out the factor 3, and 304 multiplies by 3 - 1 = 2 in place of 3.
    QTest::newRow("monomial 301") << "5xxx" << "x" << 301 << "15xxx";
    QTest::newRow("monomial 302") << "5xxx" << "x" << 302 << "15x";
    QTest::newRow("monomial 303") << "5xxx" << "x" << 303 << "5xx";
    QTest::newRow("monomial 304") << "5xxx" << "x" << 304 << "10xx";
    // The terms give 1, 0 and 0. One zero is dropped and the other stays, so the expected tree is
    // 1 + 0 and a plain 1 would not match.
    QTest::newRow("sum drops one zero") << "x + 3 + 5" << "x" << 0 << "1 + 0";
    QTest::newRow("sum of leaves") << "xx + 3x" << "x" << 0 << "2x + 3";

    // Products
    QTest::newRow("product") << "x*sin(x)" << "x" << 0 << "x*(cos(x)*1) + sin(x)";
    // With u = x and v = sin(x), u' is 1 and v' is cos(x)*1. Code 201 puts u'·v' in both terms,
    // 202 keeps only u·v', 203 adds the two derivatives and 204 keeps only v·u'.
    QTest::newRow("product 201") << "x*sin(x)" << "x" << 201 << "cos(x)*1 + cos(x)*1";
    QTest::newRow("product 202") << "x*sin(x)" << "x" << 202 << "x*(cos(x)*1)";
    QTest::newRow("product 203") << "x*sin(x)" << "x" << 203 << "1 + cos(x)*1";
    QTest::newRow("product 204") << "x*sin(x)" << "x" << 204 << "sin(x)";
    QTest::newRow("product 205") << "x*sin(x)" << "x" << 205 << "5";
    QTest::newRow("product 206") << "x*sin(x)" << "x" << 206 << "6";
    QTest::newRow("product ignores 101") << "x*sin(x)" << "x" << 101 << "x*(cos(x)*1) + sin(x)";
    QTest::newRow("product 601") << "x*sin(x)" << "x" << 601 << "x*(cos(x)*1) + sin(x)";
    // The constant 3 stays in front as a plain factor, and the code reaches sin(x), which answers
    // with its own 301 form.
    QTest::newRow("constant part under 301") << "3*sin(x)" << "x" << 301 << "3*(sec(x)*1)";
    QTest::newRow("other variable factor") << "x*y" << "x" << 0 << "y";

    // Quotients: both parts depend on the letter
    QTest::newRow("u' = 1") << "x/(x + 1)" << "x" << 0 << "((x + 1) + (-(x*1)))/(x + 1)^2";
    QTest::newRow("v' = 1") << "xx/(x + 1)" << "x" << 0 << "((x + 1)*(2x) + (-(xx)))/(x + 1)^2";
    // The minus of the rule and v' = -1 cancel, so u = xx is added without a factor.
    QTest::newRow("v' = -1") << "xx/(1 - x)" << "x" << 0 << "((1 - x)*(2x) + xx)/(1 - x)^2";
    QTest::newRow("quotient rule") << "xx/(xx + 1)" << "x" << 0 << "((xx + 1)*(2x) + (-(xx*(2x))))/(xx + 1)^2";
    // only the denominator
    QTest::newRow("1/v") << "1/(x + 1)" << "x" << 0 << "(-(1))/(x + 1)^2";
    // Here too the two signs cancel: -(-1) becomes the numerator 1.
    QTest::newRow("-1/v") << "(-1)/(x + 1)" << "x" << 0 << "1/(x + 1)^2";
    QTest::newRow("c/v, v' = 1") << "5/(x + 1)" << "x" << 0 << "(-(5))/(x + 1)^2";
    QTest::newRow("c/v") << "5/(2x + 1)" << "x" << 0 << "((-(5))*2)/(2x + 1)^2";
    // only the numerator, or neither
    QTest::newRow("u/c") << "(xx + 1)/3" << "x" << 0 << "(2x)/3";
    QTest::newRow("constant quotient") << "3/4" << "x" << 0 << "0";
    QTest::newRow("constant quotient 606") << "3/4" << "x" << 606 << "0";
    // the quotient-rule errors
    QTest::newRow("quotient 101") << "xx/(x + 1)" << "x" << 101 << "((x + 1)*(2x) + (-(xx)))/(xx)^2";
    // For u = xx and v = x + 1, code 101 divides by u^2, 102 leaves out the denominator, 103 does
    // not square it, and 104 takes u' - v' as the numerator.
    QTest::newRow("quotient 102") << "xx/(x + 1)" << "x" << 102 << "(x + 1)*(2x) + (-(xx))";
    QTest::newRow("quotient 103") << "xx/(x + 1)" << "x" << 103 << "((x + 1)*(2x) + (-(xx)))/(x + 1)";
    QTest::newRow("quotient 104") << "xx/(x + 1)" << "x" << 104 << "(2x + (-(1)))/(x + 1)^2";
    QTest::newRow("constant numerator 104") << "5/(x + 1)" << "x" << 104 << "1/(x + 1)^2";
    // The code brings back the quotient rule even for a constant denominator: v·u' = 3*(2x) over
    // u^2, where code 0 would give (2x)/3.
    QTest::newRow("constant denominator 101") << "(xx + 1)/3" << "x" << 101 << "(3*(2x))/(xx + 1)^2";
    QTest::newRow("quotient 301 inner") << "sin(x)/3" << "x" << 301 << "(sec(x)*1)/3";
    QTest::newRow("quotient 601") << "xx/(x + 1)" << "x" << 601 << "((x + 1)*(2x) + (-(xx)))/(x + 1)^2";
    // denominator powers moved up first
    QTest::newRow("c/e^x") << "3/e^x" << "x" << 0 << "3*(e^(-(x))*(-1))";
    // Only e^x moves up, as e^(-(x)) with the inner derivative -1. The number 2 stays below, so
    // the quotient rule is not needed.
    QTest::newRow("c/(k e^x)") << "3/(2*e^x)" << "x" << 0 << "(3*(e^(-(x))*(-1)))/2";

    // Powers with a constant exponent
    QTest::newRow("power of a sum") << "(x + 1)^3" << "x" << 0 << "3*(x + 1)^2";
    QTest::newRow("chain through a power") << "(2x + 1)^3" << "x" << 0 << "3*(2x + 1)^2*2";
    // The codes 301 to 304 match those of leaf terms: exponent kept, lowered by two, factor 3 left
    // out, factor 2 in its place. With 2x + 1 as the base, 305 leaves out the inner derivative 2
    // and 306 returns nothing else.
    QTest::newRow("power 301") << "(x + 1)^3" << "x" << 301 << "3*(x + 1)^3";
    QTest::newRow("power 302") << "(x + 1)^3" << "x" << 302 << "3*(x + 1)";
    QTest::newRow("power 303") << "(x + 1)^3" << "x" << 303 << "(x + 1)^2";
    QTest::newRow("power 304") << "(x + 1)^3" << "x" << 304 << "2*(x + 1)^2";
    QTest::newRow("power 305") << "(2x + 1)^3" << "x" << 305 << "3*(2x + 1)^2";
    QTest::newRow("power 306") << "(2x + 1)^3" << "x" << 306 << "2";
    // ... and a variable exponent
    QTest::newRow("e^x") << "e^x" << "x" << 0 << "e^x*1";
    // The inner derivative stays as a factor even when it is 1, unlike in the power of a sum
    // above. For base e the factor ln(e) is left out.
    QTest::newRow("2^x") << "2^x" << "x" << 0 << "(2^x*ln(2))*1";
    // The general rule for u^v is u^v·(v'·ln(u) + v·u'/u). With u = v = x this is x^x·(1*ln(x) +
    // x/x), and the quotient x/x is not reduced.
    QTest::newRow("x^x") << "x^x" << "x" << 0 << "x^x*(1*ln(x) + x/x)";
    QTest::newRow("(2x)^x") << "(2x)^x" << "x" << 0 << "(2x)^x*(1*ln(2x) + (x*2)/(2x))";
    // With a variable exponent the same numbers stand for other errors: 301 leaves out the inner
    // derivative, 302 returns only that, 304 treats the power as if its exponent were constant,
    // and 306 keeps only the logarithm part of the sum.
    QTest::newRow("2^x 301") << "2^x" << "x" << 301 << "2^x*ln(2)";
    QTest::newRow("e^x 301") << "e^x" << "x" << 301 << "e^x";
    QTest::newRow("2^x 302") << "2^(3x)" << "x" << 302 << "3";
    QTest::newRow("2^x 303") << "2^x" << "x" << 303 << "2^((x - 1)*ln(2))*1";
    QTest::newRow("e^x 303") << "e^x" << "x" << 303 << "e^(x - 1)*1";
    QTest::newRow("2^x 304") << "2^x" << "x" << 304 << "2^((x + (-1))*ln(2))*x";
    QTest::newRow("e^x 304") << "e^x" << "x" << 304 << "e^(x + (-1))*x";
    QTest::newRow("2^x 305") << "2^x" << "x" << 305 << "(2^x*ln(2))*1";
    QTest::newRow("x^x 306") << "x^x" << "x" << 306 << "(x^x*ln(x))*1";

    // Roots free of the letter
    QTest::newRow("constant root") << "root(2, 9)" << "x" << 0 << "0";
    QTest::newRow("constant root 301") << "root(2, 9)" << "x" << 301 << "0";

    // Logarithms
    QTest::newRow("ln x") << "ln(x)" << "x" << 0 << "(1/x)*1";
    QTest::newRow("log2 x") << "log(2, x)" << "x" << 0 << "(1/(x*ln(2)))*1";
    // log_x(5) is ln(5)/ln(x), and its derivative is -ln(5)/(x·ln(x)^2).
    QTest::newRow("log_x 5") << "log(x, 5)" << "x" << 0 << "((-(1))*ln(5))/(x*ln(x)^2)";
    // Both base and argument depend on x, so this is the quotient rule applied to ln(x + 1)/ln(x).
    QTest::newRow("log_x (x+1)") << "log(x, x + 1)" << "x" << 0
                                 << "((1*ln(x))/(x + 1) + (-((1*ln(x + 1))/x)))/ln(x)^2";
    // For a constant base b and argument u, code 301 gives ln(b)/u', 302 gives u, 303 gives
    // ln(b)/u and 304 gives u'. For base e the logarithm is replaced by 1, hence 1/3 for ln(3x).
    QTest::newRow("log2 x 301") << "log(2, x)" << "x" << 301 << "ln(2)/1";
    QTest::newRow("ln x 301") << "ln(3x)" << "x" << 301 << "1/3";
    QTest::newRow("log2 x 302") << "log(2, x)" << "x" << 302 << "x";
    QTest::newRow("log2 x 303") << "log(2, x)" << "x" << 303 << "ln(2)/x";
    QTest::newRow("ln x 303") << "ln(x)" << "x" << 303 << "1/x";
    QTest::newRow("log2 x 304") << "log(2, 3x)" << "x" << 304 << "3";

    // Derivative notation
    QTest::newRow("leibniz") << "leibniz(2, y, x)" << "x" << 0 << "leibniz(2 + 1, y, x)";
    // Nothing here depends on t as far as the rule can tell, yet the answer is the unchanged node
    // and not 0.
    QTest::newRow("leibniz other letter") << "leibniz(2, y, x)" << "t" << 0 << "leibniz(2, y, x)";
}

void TestDerivatives::rules()
{
    QFETCH(QString, input);
    QFETCH(QString, letter);
    QFETCH(int, variant);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    QCOMPARE(e.Differentiate(LetterOf(letter), variant), 1);
    const MExpression want(expected.toUtf8().constData());
    QVERIFY(want.IsLegal());
    // IsIdentical compares structure, not value, so the expected text must spell out leftovers
    // such as *1 and + 0.
    QVERIFY2(Flattened(e).IsIdentical(want), Describe(e, want).constData());
}

void TestDerivatives::trigRules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("expected");

    struct Row
    {
        const char* function;
        // Each column belongs to the code at the same index in the codes array below, so both must
        // change together. The inverse functions have no fixed form for 305; their random integers
        // are covered by randomCodes.
        const char* forms[6]; // codes 0, 301, 302, 303, 304, 305 (null: random)
    };
    const Row rows[] = {
        {"sin", {"cos(x)*1", "sec(x)*1", "tan(x)*1", "(-(cos(x)))*1", "-(cos(x))", "cot(x)*1"}},
        {"cos",
         {"(-(sin(x)))*1", "(-(csc(x)))*1", "(-(cot(x)))*1", "sin(x)*1", "sin(x)", "(-(sec(x)))*1"}},
        {"tan",
         {"sec(x)^2*1", "cos(x)^2*1", "sin(x)^2*1", "(-(sec(x)^2))*1", "-(sec(x)^2)", "tan(x)^2*1"}},
        {"cot",
         {"(-(csc(x)^2))*1", "(-(sin(x)^2))*1", "(-(cos(x)^2))*1", "csc(x)^2*1", "csc(x)^2",
          "(-(cot(x)^2))*1"}},
        {"sec",
         {"(sec(x)*tan(x))*1", "(sec(x)*cot(x))*1", "(sec(x)*sec(x))*1", "((-(sec(x)))*tan(x))*1",
          "(-(sec(x)))*tan(x)", "(sec(x)*sin(x))*1"}},
        {"csc",
         {"((-(csc(x)))*cot(x))*1", "((-(csc(x)))*tan(x))*1", "((-(csc(x)))*csc(x))*1", "(csc(x)*cot(x))*1",
          "csc(x)*cot(x)", "((-(csc(x)))*cos(x))*1"}},
        {"arcsin",
         {"(1/sqrt(1 - x^2))*1", "cos(x)*1", "(1/(1 - x^2))*1", "(1/sqrt(1 + (-(x))))*1", "(1/sqrt(x^2))*1",
          nullptr}},
        {"arccos",
         {"((-(1))/sqrt(1 - x^2))*1", "(-(sin(x)))*1", "((-(1))/(1 - x^2))*1", "((-(1))/sqrt(1 + (-(x))))*1",
          "((-(1))/sqrt(x^2))*1", nullptr}},
        {"arctan",
         {"(1/(x^2 + 1))*1", "sec(x)^2*1", "(1/sqrt(x^2 + 1))*1", "(1/(x + 1))*1", "(1/x^2)*1", nullptr}},
        {"arccot",
         {"((-(1))/(x^2 + 1))*1", "(-(sin(x)^2))*1", "((-(1))/sqrt(x^2 + 1))*1", "((-(1))/(x + 1))*1",
          "((-(1))/x^2)*1", nullptr}},
        {"arcsec",
         {"(1/(abs(x)*sqrt(x^2 + (-(1)))))*1", "(arcsec(x)*cot(x))*1", "(1/(abs(x)*(x^2 + (-(1)))))*1",
          "(1/(abs(x)*sqrt(x + (-(1)))))*1", "(1/(abs(x)*sqrt(x^2)))*1", nullptr}},
        {"arccsc",
         {"((-(1))/(abs(x)*sqrt(x^2 + (-(1)))))*1", "((-(arccsc(x)))*tan(x))*1",
          "((-(1))/(abs(x)*(x^2 + (-(1)))))*1", "((-(1))/(abs(x)*sqrt(x + (-(1)))))*1",
          "((-(1))/(abs(x)*sqrt(x^2)))*1", nullptr}},
    };
    const int codes[] = {0, 301, 302, 303, 304, 305};
    for (const Row& row : rows) {
        for (int k = 0; k < 6; ++k) {
            if (!row.forms[k])
                continue;
            const QByteArray name = QByteArray(row.function) + " " + QByteArray::number(codes[k]);
            QTest::newRow(name.constData()) << QString(row.function) + "(x)" << codes[k] << QString(row.forms[k]);
        }
    }
    // Codes without a row of their own give the correct derivative.
    QTest::newRow("sin 101") << "sin(x)" << 101 << "cos(x)*1";
    // Trigonometric nodes take their wrong forms from the 300 range alone in these rows, so 650
    // still gives the correct derivative, while a quotient answers the same code with a random
    // integer.
    QTest::newRow("sin 650") << "sin(x)" << 650 << "cos(x)*1";
    // The chain factor is the correct inner derivative, whatever the code.
    QTest::newRow("sin 3x") << "sin(3x)" << 0 << "cos(3x)*3";
    QTest::newRow("sin x^2 301") << "sin(xx)" << 301 << "sec(xx)*(2x)";
    // Code 304 leaves out the chain factor as well as the sign, so the 3 is missing on purpose.
    QTest::newRow("cos 3x 304") << "cos(3x)" << 304 << "sin(3x)";
    QTest::newRow("arcsin of a product") << "arcsin(2*x)" << 0 << "(1/sqrt(1 - (2*x)^2))*2";
}

void TestDerivatives::trigRules()
{
    QFETCH(QString, input);
    QFETCH(int, variant);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    QCOMPARE(e.Differentiate('x', variant), 1);
    // The derivative is a new tree, so it must not carry a state that says it is already
    // simplified.
    QCOMPARE(e.GetState(), int32_t(SimplifyStateDirty));
    const MExpression want(expected.toUtf8().constData());
    QVERIFY(want.IsLegal());
    QVERIFY2(Flattened(e).IsIdentical(want), Describe(e, want).constData());
}

void TestDerivatives::randomCodes_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    QTest::newRow("product 207") << "x*sin(x)" << 207 << -10 << 10;
    QTest::newRow("product 299") << "x*sin(x)" << 299 << -10 << 10;
    QTest::newRow("product 307") << "x*sin(x)" << 307 << -10 << 10;
    QTest::newRow("quotient 105") << "xx/(x + 1)" << 105 << -10 << 10;
    QTest::newRow("quotient 199") << "1/(x + 1)" << 199 << -10 << 10;
    QTest::newRow("quotient 399") << "(x + 1)/2" << 399 << -10 << 10;
    QTest::newRow("quotient 606") << "xx/(x + 1)" << 606 << -10 << 10;
    QTest::newRow("quotient 699") << "xx/(x + 1)" << 699 << -10 << 10;
    // The same quotient gives 0 under code 606 in the rules table, so the range of the code
    // decides here and not the constant value.
    QTest::newRow("constant quotient 101") << "3/4" << 101 << -10 << 10;
    QTest::newRow("constant quotient 350") << "3/4" << 350 << -10 << 10;
    QTest::newRow("power 307") << "(x + 1)^3" << 307 << -10 << 10;
    QTest::newRow("root 306") << "root(2, 9)" << 306 << -10 << 10;
    QTest::newRow("root 350") << "sqrt(x)" << 350 << -10 << 10;
    QTest::newRow("sin 306") << "sin(x)" << 306 << -10 << 10;
    QTest::newRow("sec 350") << "sec(x)" << 350 << -10 << 10;
    QTest::newRow("arcsin 305") << "arcsin(x)" << 305 << -10 << 10;
    QTest::newRow("arcsec 305") << "arcsec(x)" << 305 << -10 << 10;
    QTest::newRow("arccot 399") << "arccot(x)" << 399 << -10 << 10;
    // Logarithms draw from 1 to 10, so neither 0 nor a negative number may appear, while the other
    // rows allow -10 to 10. They also answer 101 and 601 with a random integer, where a product
    // gives the correct derivative.
    QTest::newRow("ln 101") << "ln(x)" << 101 << 1 << 10;
    QTest::newRow("ln 305") << "ln(x)" << 305 << 1 << 10;
    QTest::newRow("ln 601") << "ln(x)" << 601 << 1 << 10;
    QTest::newRow("variable base 301") << "log(x, 5)" << 301 << 1 << 10;
    QTest::newRow("both vary 302") << "log(x, x + 1)" << 302 << 1 << 10;
    QTest::newRow("constant term 301") << "7" << 301 << -10 << 10;
}

void TestDerivatives::randomCodes()
{
    QFETCH(QString, input);
    QFETCH(int, variant);
    QFETCH(int, low);
    QFETCH(int, high);
    QSet<int> seen;
    for (int draw = 0; draw < 40; ++draw) {
        // Differentiate replaces the expression in place, so each draw has to start from a newly
        // parsed one.
        MExpression e(input.toUtf8().constData());
        QCOMPARE(e.Differentiate('x', variant), 1);
        int n = 0;
        QVERIFY2(e.GetIntegerConstant(n), Shape(e).toUtf8().constData());
        QVERIFY2(n >= low && n <= high, QByteArray::number(n).constData());
        seen.insert(n);
    }
    // Drawn, not fixed.
    QVERIFY(seen.size() > 3);
}

void TestDerivatives::refusedRequests_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("letter");

    // Without a letter there must be exactly one variable. Two are ambiguous, and the constants e
    // and pi do not count as variables.
    QTest::newRow("two variables") << "x*y" << "";
    QTest::newRow("no variable") << "5" << "";
    QTest::newRow("only e and pi") << "e^2 + pi" << "";
    QTest::newRow("letter e") << "e^x + x" << "e";
    // The letter i does not occur in 3x + 2, so it is the letter itself that is refused. An
    // ordinary absent letter gives 0, as for 3y by x.
    QTest::newRow("letter i") << "3x + 2" << "i";
}

void TestDerivatives::refusedRequests()
{
    QFETCH(QString, input);
    QFETCH(QString, letter);
    const MExpression original(input.toUtf8().constData());
    MExpression e(original);
    QCOMPARE(e.Differentiate(LetterOf(letter), 0), 0);
    // A refused request leaves the tree as it was, unlike a node without a derivative, which
    // leaves an illegal node behind.
    QVERIFY(e.IsIdentical(original));
}

void TestDerivatives::nodesWithoutDerivative_data()
{
    QTest::addColumn<QString>("input");
    // True where the root itself turns illegal. False where the illegal node sits deeper, so that
    // the root still reports itself as legal.
    QTest::addColumn<bool>("whole");

    QTest::newRow("abs") << "abs(x)" << true;
    QTest::newRow("floor") << "floor(x)" << true;
    QTest::newRow("factorial") << "factorial(x)" << true;
    QTest::newRow("permutations") << "perm(x, 2)" << true;
    QTest::newRow("combinations") << "comb(x, 2)" << true;
    QTest::newRow("composition") << "compose(sin(x), x^2)" << true;
    QTest::newRow("limit") << "lim(t, 2, t^2 + x)" << true;
    QTest::newRow("inside a sum") << "abs(x) + x" << false;
    QTest::newRow("inside a quotient") << "x/floor(x)" << false;
    QTest::newRow("inside a power") << "abs(x)^2" << false;
}

// Refused as illegal: 0 is returned, never a wrong derivative, and simplification keeps it illegal.
void TestDerivatives::nodesWithoutDerivative()
{
    QFETCH(QString, input);
    QFETCH(bool, whole);
    MExpression e(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    QCOMPARE(e.Differentiate('x', 0), 0);
    QCOMPARE(e.IsLegal(), !whole);
    // For abs(x) + x the return value is 0 and IsLegal is still true, so a caller who ignores the
    // return value must search the tree for the illegal node.
    QVERIFY(e.ContainsNodeType(NodeIllegal));
    // Simplifying carries an illegal inner node up to the root, so after this step IsLegal alone
    // is enough for every row.
    e.Simplify(MSimplifyMode::Standard);
    QVERIFY2(!e.IsLegal(), Shape(e).toUtf8().constData());
}

void TestDerivatives::exactNesting()
{
    // u·v·w -> u·(v·w)' + (v·w)·u', the rest of the product differentiated by the same rule.
    MExpression e("x*sin(x)*e^x");
    QCOMPARE(e.Differentiate('x', 0), 1);
    // The raw shape is compared, without flattening, to fix the nesting itself. The last product
    // has no factor 1 because u' = 1 is dropped, while the derivative of e^x inside keeps its 1.
    QCOMPARE(Shape(e), QString("sum(prod(x,sum(prod(sin(x),prod(pow(e,x),1)),prod(pow(e,x),prod(cos(x),1)))),"
                               "prod(sin(x),pow(e,x)))"));

    // Code 201 on x·sin x: SmartProduct drops u' = 1.
    MExpression wrong("x*sin(x)");
    QCOMPARE(wrong.Differentiate('x', 201), 1);
    QCOMPARE(Shape(wrong), QString("sum(prod(cos(x),1),prod(cos(x),1))"));

    // A zero denominator of a constant quotient is illegal.
    MExpression zero = MExpression(3) / MExpression(0);
    QCOMPARE(zero.Differentiate('x', 0), 0);
    QVERIFY(!zero.IsLegal());
}

void TestDerivatives::denominatorPowerToNumerator()
{
    // 3/x^2 with x^2 one leaf: (3·x^-2)/1, then differentiated without the quotient rule.
    MExpression q = MExpression(3) / Leaf(1, 2);
    QVERIFY(q.DenominatorPowerToNumerator('x'));
    QCOMPARE(Shape(q), QString("quot(prod(3,pow(x,-2)),1)"));
    MExpression d = MExpression(3) / Leaf(1, 2);
    // Differentiate performs the same move by itself. The constant 3 stays in front, x^-2 gives
    // -2·x^-3, and the denominator 1 is left for the simplifier.
    QCOMPARE(d.Differentiate('x', 0), 1);
    QCOMPARE(Shape(d), QString("quot(prod(3,prod(-2,pow(x,-3))),1)"));
    const MExpression want("(3*(-2*x^(-3)))/1");
    QVERIFY2(Flattened(d).IsIdentical(want), Describe(d, want).constData());

    // 1/(4x^3 y): the unit numerator factor goes, k and the other variables stay below.
    MTerm t('x', 3);
    t.SetCoefficient(MNumber(4));
    t.SetExponent('y', 1);
    MExpression leaf = MExpression(1) / MExpression(t);
    QVERIFY(leaf.DenominatorPowerToNumerator('x'));
    QCOMPARE(Shape(leaf), QString("quot(pow(x,-3),4y)"));

    // c / b^m and c / (k b^m)
    MExpression power("5/y^x");
    QVERIFY(power.DenominatorPowerToNumerator('x'));
    QCOMPARE(Shape(power), QString("prod(5,pow(y,prod(-1,x)))"));
    MExpression product("5/(2*e^x)");
    QVERIFY(product.DenominatorPowerToNumerator('x'));
    QCOMPARE(Shape(product), QString("quot(prod(5,pow(e,prod(-1,x))),2)"));

    // Not of those shapes: unchanged.
    const char* const others[] = {"x/x^2", "5/(x + 1)^2", "5/(2x)^3", "5/e^(x + 1)", "5/(x*e^x)", "5/(y*e^x)",
                                  "5/(e^x*e^(2x))"};
    // Each text misses the accepted shapes in one way, such as x in the numerator, a sum as base
    // or exponent, or a second factor that is not a number. The method must return false and leave
    // the tree untouched, because the quotient rule then works on it.
    for (const char* text : others) {
        const MExpression original(text);
        MExpression e(original);
        QVERIFY2(!e.DenominatorPowerToNumerator('x'), text);
        QVERIFY2(e.IsIdentical(original), text);
    }
}

void TestDerivatives::rootsBecomePowers()
{
    struct Case
    {
        const char* root;
        const char* base;
        const char* exponent; // the exponent of the power in the result, by value
        const char* coefficient;
    };
    // root(n, b^m) -> (m/n)·b^(m/n - 1)·b'
    const Case cases[] = {{"sqrt(x)", "x", "-1/2", "1/2"},
                          {"root(3, (x + 1)^2)", "x + 1", "-1/3", "2/3"},
                          {"sqrt(x + 1)", "x + 1", "-1/2", "1/2"}};
    // For root(3, (x + 1)^2), n is 3 and m is 2: the coefficient is 2/3 and the exponent 2/3 - 1 =
    // -1/3. Each base has the inner derivative 1, which is dropped, so the product has exactly two
    // factors.
    for (const Case& c : cases) {
        MExpression e(c.root);
        QCOMPARE(e.Differentiate('x', 0), 1);
        const QByteArray shape = Shape(e).toUtf8();
        // QVERIFY2 returns from the test on failure, so this check also protects the child
        // accesses that follow.
        QVERIFY2(e.GetNodeType() == NodeProduct && e.GetChildCount() == 2, shape.constData());
        const MExpression* power = e.GetChild(1);
        QVERIFY2(power->GetNodeType() == NodePower, shape.constData());
        QVERIFY2(power->GetChild(0)->IsEqual(MExpression(c.base)), shape.constData());
        // Compared by value, as the exponent may be stored as an unreduced expression.
        QVERIFY2(power->GetChild(1)->IsEqual(MExpression(c.exponent)), shape.constData());
        QVERIFY2(e.GetChild(0)->IsEqual(MExpression(c.coefficient)), shape.constData());
    }
    // root(3, x^2) with x^2 one leaf: the leaf's exponent is split off, as x^(2/3).
    MExpression leaf;
    // Built with Root and a leaf, because the parser would turn x^2 into a power node and take the
    // path already covered above.
    Root(leaf, MExpression(3), Leaf(1, 2));
    QCOMPARE(leaf.Differentiate('x', 0), 1);
    QVERIFY2(leaf.GetNodeType() == NodeProduct && leaf.GetChild(1)->GetNodeType() == NodePower,
             Shape(leaf).toUtf8().constData());
    QVERIFY(leaf.GetChild(1)->GetChild(1)->IsEqual(MExpression("-1/3")));
    QVERIFY(leaf.GetChild(0)->IsEqual(MExpression("2/3")));

    // A wrong-derivative code goes through the power rule: 305 leaves out the inner derivative.
    MExpression wrong("sqrt(3x + 1)");
    QCOMPARE(wrong.Differentiate('x', 305), 1);
    QVERIFY2(!wrong.ContainsVariable('x') || !Shape(wrong).endsWith(",3)"), Shape(wrong).toUtf8().constData());
    MExpression right("sqrt(3x + 1)");
    QCOMPARE(right.Differentiate('x', 0), 1);
    // The correct derivative ends with the inner factor 3. This shows that the ending tested above
    // for code 305 does tell the two results apart.
    QVERIFY2(Shape(right).endsWith(",3)"), Shape(right).toUtf8().constData());
}

void TestDerivatives::leafTermCodes()
{
    // 305-399 keep the exponent and draw a non-zero coefficient; a constant under 301-399 a non-zero integer.
    for (int draw = 0; draw < 30; ++draw) {
        MExpression e = Leaf(5, 3);
        QCOMPARE(e.Differentiate('x', 305), 1);
        QCOMPARE(e.GetNodeType(), int32_t(NodeTerm));
        // The right derivative of 5x^3 would have exponent 2, so an exponent of 3 shows that the
        // wrong form was built.
        QCOMPARE(e.GetTerm().GetExponent('x'), 3);
        const MNumber c = e.GetTerm().GetCoefficient();
        QVERIFY(!c.IsZero() && c.GetValue() >= -10 && c.GetValue() <= 10);
        MExpression k(7);
        QCOMPARE(k.Differentiate('x', 340), 1);
        int n = 0;
        QVERIFY(k.GetIntegerConstant(n) && n != 0 && n >= -10 && n <= 10);
    }
}

void TestDerivatives::passOnCodes()
{
    // 601 acts as the correct derivative through products, quotients, powers, trigonometric nodes and leaves.
    const char* const texts[] = {"x*sin(x)*(x/(x + 1))", "(x*cos(x))^3", "(x^2 + 1)/(x*tan(x))", "x*x*x*x"};
    for (const char* text : texts) {
        MExpression correct(text);
        MExpression passed(text);
        QCOMPARE(correct.Differentiate('x', 0), 1);
        QCOMPARE(passed.Differentiate('x', 601), 1);
        QVERIFY2(passed.IsIdentical(correct), text);
    }
    // A product hands 650 to its quotient factor, which answers with a random integer.
    for (int draw = 0; draw < 20; ++draw) {
        MExpression e("x*(x/(x + 1))");
        QCOMPARE(e.Differentiate('x', 650), 1);
        const QString shape = Shape(e);
        // With u = x and v the quotient, the result is x·n + v for a random n. The pattern accepts
        // three outcomes: prod(x,n) in the sum, a bare x when n is 1, and the quotient alone when
        // n is 0 and its term disappears.
        QVERIFY2(QRegularExpression("^(sum\\((prod\\(x,-?\\d+\\)|x),)?quot\\(x,sum\\(x,1\\)\\)\\)?$")
                     .match(shape)
                     .hasMatch(),
                 shape.toUtf8().constData());
    }
}

void TestDerivatives::reducingBuilders_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0 * x") << "product" << "0" << "x" << "0";
    // An operand without variables is judged by its value: 2 - 2 counts as 0 and, in the next row,
    // (2 + 1)/3 counts as 1.
    QTest::newRow("x * (2 - 2)") << "product" << "x" << "2 - 2" << "0";
    QTest::newRow("1 * 1") << "product" << "1" << "(2 + 1)/3" << "1";
    QTest::newRow("1 * x") << "product" << "1" << "x" << "x";
    QTest::newRow("x * 1") << "product" << "x" << "1" << "x";
    // x/x contains a variable, so it is not taken for 1 and the product stays complete.
    QTest::newRow("x/x is not constant") << "product" << "x/x" << "y" << "(x/x)*y";
    QTest::newRow("x * y") << "product" << "x" << "y" << "x*y";
    QTest::newRow("0 + 0") << "sum" << "0" << "0" << "0";
    QTest::newRow("0 + x") << "sum" << "0" << "x" << "x";
    QTest::newRow("x + 0") << "sum" << "x" << "0" << "x";
    QTest::newRow("x + y") << "sum" << "x" << "y" << "x + y";
    QTest::newRow("0 - 0") << "difference" << "0" << "0" << "0";
    QTest::newRow("0 - x") << "difference" << "0" << "x" << "-(x)";
    QTest::newRow("x - 0") << "difference" << "x" << "0" << "x";
    // A difference is stored as a sum with a negated second term, which is why the derivative
    // tables spell subtraction as + (-(...)).
    QTest::newRow("x - y") << "difference" << "x" << "y" << "x + (-(y))";
    QTest::newRow("x / 1") << "quotient" << "x" << "1" << "x";
    QTest::newRow("x / 2") << "quotient" << "x" << "2" << "x/2";
    QTest::newRow("x ^ 1") << "power" << "x" << "1" << "x";
    QTest::newRow("x ^ 2") << "power" << "x" << "2" << "x^2";
}

void TestDerivatives::reducingBuilders()
{
    QFETCH(QString, op);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    const MExpression x(a.toUtf8().constData());
    const MExpression y(b.toUtf8().constData());
    MExpression result;
    // Every name other than the four tested ones runs SmartPower, so a misspelt op in a row would
    // test the wrong builder.
    if (op == "product")
        result = SmartProduct(x, y);
    else if (op == "sum")
        result = SmartSum(x, y);
    else if (op == "difference")
        result = SmartDifference(x, y);
    else if (op == "quotient")
        result = SmartQuotient(x, y);
    else
        result = SmartPower(x, y);
    const MExpression want(expected.toUtf8().constData());
    QVERIFY2(Flattened(result).IsIdentical(want), Describe(result, want).constData());
}

void TestDerivatives::simplifiedResults_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("expected");

    // The rules table expects 1 + 0 for this input. Here the simplifier has removed the leftover
    // zero.
    QTest::newRow("x + 3 + 5") << "x + 3 + 5" << "x" << "1";
    QTest::newRow("x y by x") << "x*y" << "x" << "y";
    QTest::newRow("sin") << "sin(x)" << "x" << "cos(x)";
    QTest::newRow("polynomial") << "4x^3 - 2x + 7" << "x" << "12x^2 - 2";
    QTest::newRow("e^(2x)") << "e^(2x)" << "x" << "2e^(2x)";
    QTest::newRow("ln x") << "ln(x)" << "x" << "1/x";
}

void TestDerivatives::simplifiedResults()
{
    QFETCH(QString, input);
    QFETCH(QString, letter);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    QCOMPARE(e.Differentiate(LetterOf(letter), 0), 1);
    e.Simplify(MSimplifyMode::Standard);
    const MExpression want(expected.toUtf8().constData());
    // Compared with IsEqual, since the simplifier is free to choose another order or form than the
    // parsed text.
    QVERIFY2(e.IsEqual(want), Describe(e, want).constData());
}

void TestDerivatives::builtFunctionsKeepAngleUnit()
{
    MExpression e("sec(x)");
    // The unit is set on the input before differentiating, so that the new tan node has a unit to
    // take over.
    e.SetDisplayOption(AngleRadians);
    QCOMPARE(e.Differentiate('x', 0), 1);
    // (sec x · tan x) · 1: the copy of the node and the new tan node are both in radians.
    const MExpression* factor = e.GetChild(0);
    QCOMPARE(factor->GetChild(0)->GetAngleUnit(), int32_t(AngleRadians));
    QCOMPARE(factor->GetChild(1)->GetAngleUnit(), int32_t(AngleRadians));
}

void TestDerivatives::constantTrigArguments_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("expected");

    // Built, (1/sqrt(1 - 1^2)) · 0 would divide by zero and make the whole derivative illegal.
    QTest::newRow("arcsin(1)") << "arcsin(1)" << 0 << "0";
    // The factor would be 1/(abs(-1)·sqrt((-1)^2 - 1)), again a division by zero. The zero inner
    // derivative has to win before that quotient is built.
    QTest::newRow("arcsec(-1)") << "arcsec(-1)" << 0 << "0";
    QTest::newRow("arccos(1) 302") << "arccos(1)" << 302 << "0";
    QTest::newRow("sin(30) 301") << "sin(30)" << 301 << "0";
    // The basic functions under 304 have no chain factor: their wrong form stays.
    QTest::newRow("sin(30) 304") << "sin(30)" << 304 << "-(cos(30))";
}

void TestDerivatives::constantTrigArguments()
{
    QFETCH(QString, input);
    QFETCH(int, variant);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    QCOMPARE(e.Differentiate('x', variant), 1);
    const MExpression want(expected.toUtf8().constData());
    QVERIFY2(Flattened(e).IsIdentical(want), Describe(e, want).constData());

    // Inside a function of x the derivative stays legal and right.
    MExpression sum = MExpression("x") + MExpression(input.toUtf8().constData());
    // Code 0 is used here whatever the row's variant is, so the constant adds 0 to the derivative
    // 1 of x. An illegal node from the constant would spoil the whole sum.
    QCOMPARE(sum.Differentiate('x', 0), 1);
    sum.Simplify(MSimplifyMode::Standard);
    QVERIFY2(sum.IsLegal() && sum.IsEqual(MExpression(1)), Shape(sum).toUtf8().constData());
}

void TestDerivatives::evenRootsKeepTheirSign_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("slope");

    // sqrt(x^2) is |x|: differentiated as x^(2/2) it would have the slope 1 at negative x.
    QTest::newRow("sqrt of a leaf x^2") << "sqrt(xx)" << -2.0 << -1.0;
    // sqrt(x^6) is |x|^3 with the slope 3x·|x|, which is -12 at x = -2. Splitting it into x^(6/2)
    // would give +12.
    QTest::newRow("sqrt of a power x^6") << "sqrt(x^6)" << -2.0 << -12.0;
    // The root is sqrt(|x + 1|). At x = -3 it falls with the slope -1/(2·sqrt(2)), about -0.354.
    QTest::newRow("fourth root of a square") << "root(4, (x + 1)^2)" << -3.0 << -0.5 / std::sqrt(2.0);
    // With an odd root x^(2/3) is right for negative x as well: 2/3·(-8)^(-1/3) = 2/3·(-1/2) =
    // -1/3.
    QTest::newRow("odd root still split") << "root(3, xx)" << -8.0 << -1.0 / 3.0;
}

void TestDerivatives::evenRootsKeepTheirSign()
{
    QFETCH(QString, input);
    QFETCH(double, x);
    QFETCH(double, slope);
    MExpression e(input.toUtf8().constData());
    QCOMPARE(e.Differentiate('x', 0), 1);
    double value = 0;
    QVERIFY2(e.Evaluate(value, 'x', x), Shape(e).toUtf8().constData());
    // The value is tested and not the tree, so the form in which the sign is kept may change.
    QVERIFY2(std::fabs(value - slope) < 1e-9, (QByteArray::number(value) + " " + Shape(e).toUtf8()).constData());
}

void TestDerivatives::depthBound()
{
    // Nested as deep as the parser allows: differentiated.
    QByteArray text = "x";
    for (int i = 0; i < 150; ++i)
        text = "sin(" + text + ")";
    MExpression typed(text.constData());
    QVERIFY(typed.IsLegal());
    QCOMPARE(typed.Differentiate('x', 0), 1);

    // Far deeper trees built in code: refused with an illegal node inside, no stack overflow.
    MExpression deep("x");
    for (int i = 0; i < 400; ++i) {
        MExpression next;
        Sin(next, deep);
        // Moving hands the tree over without another deep copy in each of the 400 rounds.
        deep = std::move(next);
    }
    QCOMPARE(deep.Differentiate('x', 0), 0);
    // The return value 0 alone could also mean a refused letter, which leaves the tree as it was.
    // The illegal node shows that the depth limit stopped the work.
    QVERIFY(deep.ContainsNodeType(NodeIllegal));

    MExpression longProduct("x");
    // A product is differentiated one factor at a time, with the rest handled by the same rule.
    // These 321 factors therefore nest the calls about 320 deep, even if the factors all sit side
    // by side in one node, and the bound must hold for that too.
    for (int i = 0; i < 320; ++i)
        longProduct *= MExpression("x + 1");
    QCOMPARE(longProduct.Differentiate('x', 0), 0);
}

} // namespace DerivativesTest

WS_TEST_GUILESS_MAIN(DerivativesTest::TestDerivatives)
#include "tst_Derivatives.moc"
