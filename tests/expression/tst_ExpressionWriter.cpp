// Tests of the compact and readable expression writers, and of reading readable text back.
#include "TestMain.h"
#include "CStringText.h"
#include "ExpressionShape.h"
#include "ExpressionSyntax.h"
#include "MExpression.h"
#include "VariableCodes.h"

#include "CString.h"

#include <QtTest/QtTest>

namespace WriterTest {

MExpression Parse(const char* text)
{
    return MExpression(CString(text));
}

// Wraps a term without any parsing, which allows leaves that the parser would split or write
// differently.
MExpression Leaf(const MTerm& term)
{
    return MExpression(term);
}

class TestExpressionWriter : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void builtTrees_data();
    void builtTrees();
    void illegalAndBrackets();
    void fractionCoefficientsAreSplit();
    void trigTypeMaps();
    void roundTrip_data();
    void roundTrip();
};

// Each source has three texts: "written" from WriteText with parentheses around the whole,
// "compact" from ToText and "readable" from ToReadableText. In the first row the outer pair is
// dropped and + -1 turns into - 1.
void TestExpressionWriter::texts_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("compact");
    QTest::addColumn<QString>("readable");
    QTest::newRow("difference") << QByteArray("x-1") << "(x + -1)" << "x - 1" << "x - 1";
    QTest::newRow("product with a group") << QByteArray("2(x+1)") << "(2 * (x + 1))" << "2 (x + 1)" << "2 (x + 1)";
    QTest::newRow("absolute value") << QByteArray("abs(x)") << "|x|" << "|x|" << "abs(x)";
    QTest::newRow("arc secant") << QByteArray("arcsec(x)") << "asec(x)" << "asec(x)" << "asec(x)";
    QTest::newRow("arc cosecant") << QByteArray("arccsc(x)") << "acsc(x)" << "acsc(x)" << "acsc(x)";
    QTest::newRow("square") << QByteArray("x^2") << "((x) ^ 2)" << "(x) ^ 2" << "(x) ^ 2";
    QTest::newRow("e to the x") << QByteArray("e^x") << "(e ^ x)" << "e ^ x" << "e ^ x";
    QTest::newRow("square of a sum") << QByteArray("(x+1)^2") << "((x + 1) ^ 2)" << "(x + 1) ^ 2" << "(x + 1) ^ 2";
    QTest::newRow("sum exponent") << QByteArray("2^(x+1)") << "(2 ^ (x + 1))" << "2 ^ (x + 1)" << "2 ^ (x + 1)";
    // The compact text keeps parentheses around a call used as exponent; the readable text drops
    // them because the call's own parentheses already mark its end.
    QTest::newRow("factorial exponent") << QByteArray("2^factorial(n)") << "(2 ^ (factorial(n)))"
                                        << "2 ^ (factorial(n))" << "2 ^ factorial(n)";
    QTest::newRow("root base") << QByteArray("sqrt(x)^3") << "((root(2, x)) ^ 3)" << "(root(2, x)) ^ 3"
                               << "root(2, x) ^ 3";
    // The last argument 1 means an approach from the right. The readable form puts every part in
    // square brackets, so each part shows where it ends; the two-sided limit just lacks the
    // direction.
    QTest::newRow("limit from the right")
        << QByteArray("lim(x, 0, 1/x, 1)") << "lim(x --> 0 from the right of (1 / x))"
        << "lim(x --> 0 from the right of (1 / x))" << "lim(as [ x ] approaches [ 0 ] from the right of [ 1 / x ])";
    QTest::newRow("two-sided limit") << QByteArray("lim(x, 2, x+1)") << "lim(x --> 2 of (x + 1))"
                                     << "lim(x --> 2 of (x + 1))" << "lim(as [ x ] approaches [ 2 ] of [ x + 1 ])";
    QTest::newRow("calls") << QByteArray("compose(f, g)+leibniz(1, y, x)")
                           << "(compose(f, g) + leibniz(1, y, x))" << "compose(f, g) + leibniz(1, y, x)"
                           << "compose(f, g) + leibniz(1, y, x)";
    QTest::newRow("integer functions") << QByteArray("int(x)*perm(5, 2)")
                                       << "(int(x) * perm(5, 2))" << "int(x) * perm(5, 2)"
                                       << "int(x) * perm(5, 2)";
    QTest::newRow("natural log") << QByteArray("ln(x)") << "log(e, x)" << "log(e, x)" << "log(e, x)";
    // The minus is a factor -1 outside the power, so x = 3 gives -9 and not 9. The parentheses
    // around the square keep that grouping in the text.
    QTest::newRow("negative product") << QByteArray("-x^2") << "(-1 * ((x) ^ 2))" << "-1 ((x) ^ 2)"
                                      << "-1 ((x) ^ 2)";
}

void TestExpressionWriter::texts()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, written);
    QFETCH(QString, compact);
    QFETCH(QString, readable);
    MExpression e(CString(source.constData()));
    QVERIFY(e.IsValid());
    CString out;
    e.WriteText(out);
    QCOMPARE(Text(out), written);
    QCOMPARE(Text(e.ToText()), compact);
    // Comes last on purpose: called on a non-const expression, ToReadableText may rewrite the
    // tree, as fractionCoefficientsAreSplit shows, and the other two texts are those of the tree
    // as parsed.
    QCOMPARE(Text(e.ToReadableText()), readable);
}

// Trees the parser cannot make directly, as simplification and the builders make them.
void TestExpressionWriter::builtTrees_data()
{
    // The number selects the case in builtTrees, so the rows and the switch must be changed
    // together. "reread" is the shape of the tree parsed from the readable text, which may differ
    // from the built one.
    QTest::addColumn<int>("tree");
    QTest::addColumn<QString>("readable");
    QTest::addColumn<QString>("reread");
    QTest::newRow("power of pi") << 0 << "(PI) ^ 2" << "pow(PI,2)";
    // The parentheses keep the coefficient in the base: 2e ^ x would mean 2 times e^x.
    QTest::newRow("power of 2e") << 1 << "(2e) ^ x" << "pow(2e,x)";
    // The star keeps m and u apart, since the letters written together would read as a symbol.
    QTest::newRow("letters spelling a symbol") << 2 << "m*u" << "prod(m,u)";
    // One leaf comes back as a product of 2 and a power. The shape changes but the value does not:
    // x = 2 gives 0.5 either way.
    QTest::newRow("negative exponent in a leaf") << 3 << "2(x)^-2" << "prod(2,pow(x,-2))";
    QTest::newRow("exponent leaf with a symbol") << 4 << "(x) ^ (PI*x)" << "pow(x,prod(PI,x))";
    // Without the star, the letters l and n before a parenthesis would read back as a call of the
    // logarithm.
    QTest::newRow("letters ending in a call name") << 5 << "ln * (x + 1)" << "prod(ln,sum(x,1))";
    // A coefficient of 1 is normally left out, but here no variable remains to be written, so the
    // 1 must appear or the text would be empty.
    QTest::newRow("only a zero exponent") << 6 << "1" << "1";
}

void TestExpressionWriter::builtTrees()
{
    QFETCH(int, tree);
    QFETCH(QString, readable);
    QFETCH(QString, reread);
    const MExpression pi = Leaf(MTerm(SymbolPi, 1, 1));
    MExpression e;
    switch (tree) {
    case 0:
        e = pi ^ MExpression(2);
        break;
    case 1:
        e = Leaf(MTerm(MNumber(2), MVariableEntry('e', 1))) ^ Var('x');
        break;
    case 2: {
        MTerm mu('m', 1);
        mu.MultiplyBy(MTerm('u', 1));
        e = Leaf(mu);
        break;
    }
    case 3: {
        MTerm t('x', -2);
        t.SetCoefficient(MNumber(2));
        e = Leaf(t);
        break;
    }
    case 4: {
        MTerm t(SymbolPi, 1, 1);
        t.MultiplyBy(MTerm('x', 1));
        e = Var('x') ^ Leaf(t);
        break;
    }
    case 5:
        e = Parse("ln") * Parse("x+1");
        break;
    default:
        e = Leaf(MTerm(MNumber(1), MVariableEntry('x', 0)));
        break;
    }
    QCOMPARE(Text(e.ToReadableText()), readable);
    QCOMPARE(Shape(Parse(e.ToReadableText())), reread);
}

void TestExpressionWriter::illegalAndBrackets()
{
    MExpression bad(CString("x)"));
    // An expression that failed to parse still yields a text, a message in place of the
    // expression, and the two writers word it differently.
    QCOMPARE(Text(bad.ToText()), QString("Illegal expression 62.7"));
    QCOMPARE(Text(bad.ToReadableText()), QString("# Illegal expression-Error 86 # "));
    // The rest of the tree is written around an illegal child.
    MExpression sum = Var('x') + bad;
    QCOMPARE(Text(sum.ToText()), QString("x + Illegal expression 62.7"));

    MExpression x1 = Parse("x+1");
    QCOMPARE(Text(x1.ToReadableText(true)), QString("[ x + 1 ]"));
    const MExpression constant = Parse("x+1");
    // The same text as two lines above, this time through the const overload, so both overloads
    // must honour the request for square brackets.
    QCOMPARE(Text(constant.ToReadableText(true)), QString("[ x + 1 ]"));
}

void TestExpressionWriter::fractionCoefficientsAreSplit()
{
    MTerm t('x', 1);
    t.SetCoefficient(MNumber(3, 4, 0));
    MExpression e(t);
    const MExpression before(e);
    // The cast selects the const overload, which writes the split form but leaves the tree a
    // single term. The non-const call below turns the tree itself into a quotient.
    QCOMPARE(Text(static_cast<const MExpression&>(e).ToReadableText()), QString("3x / 4"));
    QCOMPARE(e.GetNodeType(), int(NodeTerm));
    QCOMPARE(Text(e.ToReadableText()), QString("3x / 4"));
    QCOMPARE(e.GetNodeType(), int(NodeQuotient));
    // The rewriting is what makes the round trip exact: the text reads back as a quotient, which
    // is identical to e only once e is a quotient too.
    QVERIFY(Parse(e.ToReadableText()).IsIdentical(e));
    double a = 0, b = 0;
    QVERIFY(before.Evaluate(a, 'x', 2.0) && e.Evaluate(b, 'x', 2.0));
    // The copy taken before the split and the rewritten tree must agree in value: 3/4 times 2 is
    // 1.5 for both.
    QCOMPARE(a, 1.5);
    QCOMPARE(b, 1.5);
}

void TestExpressionWriter::trigTypeMaps()
{
    QCOMPARE(TrigIndexOfType(NodeArcSec), 4);
    QCOMPARE(TrigIndexOfType(NodeArcCsc), 3);
    QCOMPARE(TrigIndexOfType(NodeCot), 5);
    // A type that is no trigonometric function gives -1, as 0 could be taken for an index.
    QCOMPARE(TrigIndexOfType(NodeSum), -1);
    const MExpression sine = Parse("sin(x)");
    QCOMPARE(sine.InverseTrigType(), int(NodeArcSin));
    // An explicit type overrides the node's own, so the sine node merely serves to make the call.
    // The mapping works in both directions, from arc secant to secant and from cosecant to arc
    // cosecant; for a sum it returns 0.
    QCOMPARE(sine.InverseTrigType(NodeArcSec), int(NodeSec));
    QCOMPARE(sine.InverseTrigType(NodeCsc), int(NodeArcCsc));
    QCOMPARE(sine.InverseTrigType(NodeSum), 0);
}

// Many sources depend on their grouping: x-(y-z) with 5, 3 and 1 is 3, but 1 without the
// parentheses, so a writer that drops a needed pair is caught. Others mix digits, subscripts and
// letters whose borders must survive, such as x_[n+1]y2.
void TestExpressionWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("source");
    for (const char* text :
         {"2x^2-3x+1", "sqrt(x+1)", "(x^2-4)/(x-2)", "sin(x)^2+cos(x)^2", "e^(2x)", "ln(x^2+1)", "log(2, x)",
          "root(3, x-1)", "abs(x-2)/abs(x)", "-x^2", "x^-1", "2^3^2", "a/b/c", "(a/b)/(c/d)", "-(x+1)",
          "3(2x-1)^4", "x^2y^3", "(x+1)(x-1)", "x^(1/2)", "2.5x+0.25", "pix", "2pi", "e", "-e^(-x)",
          "lim(x, 2, (x^2-4)/(x-2))", "lim(x, 0, 1/x, 1)", "lim(x, 0, sin(x)/x, -1)",
          "lim(as [h] approaches [0] of [(f(x+h)-f(x))/h])", "compose(f, g, h)", "leibniz(2, y, x)",
          "lagrange(1, f, 3)", "factorial(n)/(factorial(k)factorial(n-k))", "perm(5, 2)+comb(n, k)",
          "int(x/2)", "norm(v)", "arcsin(x)+arcsec(2x)", "tan(3x)/cot(x)", "sec(x)csc(x)", "x^x^x",
          "(2x)^(x+1)", "abs(x)^2", "factorial(3)^2", "2^factorial(n)", "-(-(x))", "x-(y-z)", "1/(1/x)",
          "x_1+x_2", "x_[n+1]^2", "a_n*a_[n-1]", "2PI_2x", "x_\"max\"+1", "x_[y_[k]]",
          "PI2x", "b2a+x1x2", "3x12y^2", "x_[n+1]y2+PI2x", "x_\"max\"y/2",
          "vector(v_1)+vector(u)", "vector(1, 2)", "vector(x, y, z)"}) {
        QTest::newRow(text) << QByteArray(text);
    }
}

void TestExpressionWriter::roundTrip()
{
    QFETCH(QByteArray, source);
    MExpression e(CString(source.constData()));
    QVERIFY(e.IsValid());
    // Taken before the comparison, since this call may rewrite e; the reread tree is compared with
    // e as it stands afterwards.
    const CString readable = e.ToReadableText();
    const MExpression back(readable);
    QVERIFY2(back.IsIdentical(e), qPrintable(Text(readable) + " reads back as " + Shape(back)));
    // The readable text of the reread tree is the same text again.
    MExpression again(back);
    QCOMPARE(Text(again.ToReadableText()), Text(readable));
}

} // namespace WriterTest

// The tests work on trees and texts and draw nothing, so the program can run without a GUI
// application.
WS_TEST_GUILESS_MAIN(WriterTest::TestExpressionWriter)
#include "tst_ExpressionWriter.moc"
