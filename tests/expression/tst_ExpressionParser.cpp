// Tests of the expression text parser: syntax tables, preprocessing, calls, limits and hostile input.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "ExpressionSyntax.h"
#include "MEvaluation.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "StringHelpers.h"

#include "CString.h"
#include "CStringArray.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

// Drives the expression parser from raw text to node tree, and checks a set of text helpers
// alongside it. Most tests build an MExpression from text and look at the tree through Shape(),
// which writes it as nested names such as sum(2x,1), or through node types and children. The two
// in-place rewriting steps, PreprocessText and PrepareParseText, also have tables of their own, so
// a wrong rewrite can be told from a wrong tree. Text that cannot be parsed yields an illegal
// node, and the tests look for that node. Slots ending in _data fill the table that Qt Test feeds
// row by row to the slot of the same name.
class TestExpressionParser : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void emptyAndLeafStates();
    void preprocessing_data();
    void preprocessing();
    void prepareParseText_data();
    void prepareParseText();
    void characterAndBracketTests();
    void functionNames();
    void limits();
    void leibnizNeedsItsVariable();
    void notations();
    void deepNestingIsRefused();
    void longInputStaysFast();
    void hugeNumbers();
    void stringHelpers();
    void argumentSplitting_data();
    void argumentSplitting();
};

void TestExpressionParser::shapes_data()
{
    // The values of each row must follow the order and types of these columns. Qt Test stores a
    // bare string literal as a QString, so the text column needs its explicit QByteArray while the
    // shape can be a plain literal.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shape");
    QTest::newRow("letter") << QByteArray("x") << "x";
    // Subtraction has no node of its own: a-b is a sum whose second term is negative. An even run
    // of minus signs cancels, as in a--b, and an odd run leaves one.
    QTest::newRow("difference") << QByteArray("a-b") << "sum(a,-b)";
    QTest::newRow("double minus") << QByteArray("a--b") << "sum(a,b)";
    QTest::newRow("triple minus") << QByteArray("---x") << "-x";
    // Quotients group to the left, so a/b/c is (a/b)/c, while powers group to the right, so 2^3^2
    // is 2^(3^2) = 512 and not 8^2 = 64.
    QTest::newRow("quotients to the left") << QByteArray("a/b/c") << "quot(quot(a,b),c)";
    QTest::newRow("product over quotient") << QByteArray("a/b*c") << "prod(quot(a,b),c)";
    QTest::newRow("powers to the right") << QByteArray("2^3^2") << "pow(2,pow(3,2))";
    // The minus binds more loosely than the power: -x^2 is -1 times x^2, so x = 3 gives -9 and not
    // 9.
    QTest::newRow("minus before a power") << QByteArray("-x^2") << "prod(-1,pow(x,2))";
    QTest::newRow("negative exponent") << QByteArray("x^-1") << "pow(x,-1)";
    QTest::newRow("coefficient of a power") << QByteArray("2x^2") << "prod(2,pow(x,2))";
    // All digits of a number belong to the base. Taking only the last one would read 12^x as 1
    // times 2^x.
    QTest::newRow("number base") << QByteArray("12^x") << "pow(12,x)";
    QTest::newRow("worked example") << QByteArray("2x^2-3x+1") << "sum(prod(2,pow(x,2)),-3x,1)";
    QTest::newRow("blanks") << QByteArray(" 2 x  + 1 ") << "sum(2x,1)";
    QTest::newRow("digit before call") << QByteArray("2sin(x)") << "prod(2,sin(x))";
    QTest::newRow("digit before group") << QByteArray("2(x+1)") << "prod(2,sum(x,1))";
    // A function name is not searched for inside a run of letters, so a letter directly before
    // sin( makes the text illegal, whereas a digit there is a factor. A single letter before a
    // group is a factor too, so f(x) is a product and not a call.
    QTest::newRow("name running into a call") << QByteArray("xsin(x)") << "illegal";
    QTest::newRow("letter before group") << QByteArray("f(x)") << "prod(f,x)";
    QTest::newRow("adjacent groups") << QByteArray("(x)(y)") << "prod(x,y)";
    QTest::newRow("call after call") << QByteArray("sin(x)cos(x)") << "prod(sin(x),cos(x))";
    QTest::newRow("upper case") << QByteArray("SIN(x)") << "sin(x)";
    QTest::newRow("mixed case") << QByteArray("Sin(x)") << "sin(x)";
    // The index is child 0 of a root and the radicand child 1. Logarithms are laid out alike, with
    // the base first, and ln supplies e as that base.
    QTest::newRow("square root") << QByteArray("sqrt(x)") << "root(2,x)";
    QTest::newRow("natural log") << QByteArray("ln(x)") << "log(e,x)";
    QTest::newRow("log") << QByteArray("log(2, x)") << "log(2,x)";
    QTest::newRow("arc spelling") << QByteArray("arcsec(x)") << "arcsec(x)";
    QTest::newRow("short inverse") << QByteArray("acot(x)") << "arccot(x)";
    QTest::newRow("floor") << QByteArray("floor(x)") << "int(x)";
    QTest::newRow("permutations") << QByteArray("perm(5, 2)") << "perm(5,2)";
    QTest::newRow("magnitude is the norm") << QByteArray("magnitude(v)") << "norm(v)";
    QTest::newRow("compose") << QByteArray("compose(f, g, h)") << "compose(f,g,h)";
    // The number of arguments is part of the syntax: compose takes three but not one, and perm(5)
    // is refused rather than completed with a default.
    QTest::newRow("compose of one") << QByteArray("compose(f)") << "illegal";
    QTest::newRow("too few arguments") << QByteArray("perm(5)") << "illegal";
    QTest::newRow("empty argument") << QByteArray("log(a,,b)") << "illegal";
    QTest::newRow("no argument") << QByteArray("sin()") << "illegal";
    // An illegal argument makes the whole call illegal, so no sin node is left standing over an
    // illegal child.
    QTest::newRow("illegal argument") << QByteArray("sin(x<1)") << "illegal";
    QTest::newRow("prime derivative") << QByteArray("lagrange(1, f)") << "lagrange(1,f)";
    // A missing operand beside an operator reads as 0, like the empty text in
    // emptyAndLeafStates(), and so a trailing times gives a product with 0. Inside a group the
    // leading plus survives and gets a 0 before it, whereas a plus that opens the whole text is
    // dropped, as the "redundant plus" row of preprocessing_data() shows.
    QTest::newRow("trailing plus") << QByteArray("x+") << "sum(x,0)";
    QTest::newRow("trailing times") << QByteArray("x*") << "prod(x,0)";
    QTest::newRow("leading plus in a group") << QByteArray("(+x)") << "sum(0,x)";
    QTest::newRow("nested groups") << QByteArray("((x+1))") << "sum(x,1)";
    QTest::newRow("minus before a group") << QByteArray("-(x+1)") << "prod(-1,sum(x,1))";
    QTest::newRow("comparison") << QByteArray("a<b") << "illegal";
    QTest::newRow("bar") << QByteArray("x|y") << "illegal";
    // The two bytes are the UTF-8 form of one accented letter. As signed chars they are negative,
    // so a character test that used them directly as a table index would read outside the table.
    QTest::newRow("byte above 127") << QByteArray("\xC3\xA9") << "illegal";
    QTest::newRow("open parenthesis") << QByteArray("(x") << "illegal";
    // The brackets balance in number here, so counting alone would accept the text. The order
    // matters as well.
    QTest::newRow("closing first") << QByteArray(")x(") << "illegal";
    QTest::newRow("open bracket") << QByteArray("[x") << "illegal";
    QTest::newRow("unknown bracket") << QByteArray("[abc]") << "illegal";
    QTest::newRow("comma list") << QByteArray("1,2") << "illegal";
    // Shape() prints decimal coefficients with six places, while 2.0 comes out as 2 because a
    // decimal with a whole value is stored as an integer.
    QTest::newRow("decimal") << QByteArray("2.5x") << "2.500000x";
    QTest::newRow("leading point") << QByteArray(".5") << "0.500000";
    QTest::newRow("whole decimal") << QByteArray("2.0") << "2";
    QTest::newRow("lone point") << QByteArray(".") << "illegal";
    QTest::newRow("symbol") << QByteArray("2pi") << "2PI";
    QTest::newRow("letters spelling a symbol start") << QByteArray("pix") << "pix";
    QTest::newRow("power of e") << QByteArray("e^x") << "pow(e,x)";
    // An empty group is illegal although completely empty text is a legal 0.
    QTest::newRow("empty group") << QByteArray("()") << "illegal";
    QTest::newRow("digit subscript") << QByteArray("x1") << "x1";
    QTest::newRow("subscript in a sum") << QByteArray("x_1+2") << "sum(x1,2)";
    // Without brackets the subscript stops at the operator, so +1 is a second term. With brackets,
    // as in the next row, the whole n+1 belongs to the subscript and y is a separate factor.
    QTest::newRow("subscript to the operator") << QByteArray("x_n+1") << "sum(x_n,1)";
    QTest::newRow("bracketed subscript") << QByteArray("x_[n+1]y") << "x_[ n + 1 ]*y";
    QTest::newRow("minus inside a subscript") << QByteArray("x_[n-1]^2") << "pow(x_[ n - 1 ],2)";
    QTest::newRow("quoted subscript") << QByteArray("x_\"a b\"") << "x_\"a b\"";
    // Digits after a symbol are its subscript, not a factor: 3PI2x is 3 times PI2 times x.
    QTest::newRow("subscripted symbol") << QByteArray("3PI2x") << "3PI2*x";
    QTest::newRow("open subscript") << QByteArray("x_[n") << "illegal";
    QTest::newRow("subscript that is no expression") << QByteArray("x_[n|]") << "illegal";
    QTest::newRow("subscripted vector") << QByteArray("vector(v_1)") << "vvar";
}

void TestExpressionParser::shapes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shape);
    const MExpression e(CString(text.constData(), text.size()));
    QCOMPARE(Shape(e), shape);
    // Legality is checked apart from the shape, so a tree that prints correctly but reports the
    // wrong legality still fails.
    QCOMPARE(e.IsLegal(), shape != "illegal");
}

void TestExpressionParser::emptyAndLeafStates()
{
    const MExpression empty("");
    QCOMPARE(empty.GetNodeType(), int(NodeTerm));
    QVERIFY(empty.GetTerm().EqualsInteger(0));
    // Empty text is the exception: it gives a 0 that already counts as simplified, while each of
    // the other parses here, the failed one included, leaves its node dirty.
    QCOMPARE(empty.GetState(), int(SimplifyStateStandard));

    const MExpression x("x");
    QCOMPARE(x.GetState(), int(SimplifyStateDirty));
    const MExpression bad("x)");
    QCOMPARE(bad.GetNodeType(), int(NodeIllegal));
    QCOMPARE(bad.GetState(), int(SimplifyStateDirty));

    // Every split node is dirty, so the first simplification visits all of it.
    const MExpression sum("2x^2-3x+1");
    QCOMPARE(sum.GetState(), int(SimplifyStateDirty));
    QCOMPARE(sum.GetChild(0)->GetState(), int(SimplifyStateDirty));
    QCOMPARE(sum.GetFractionStyle(), 101);
    QCOMPARE(sum.GetAngleUnit(), 90);
    QVERIFY(!sum.IsLayoutCached());
}

void TestExpressionParser::preprocessing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // A difference becomes a sum with a negative term, which leaves the later split only plus
    // signs to look for. The base of the power gets parentheses and the coefficient an explicit
    // times sign, so 2 stays outside the power.
    QTest::newRow("worked example") << QByteArray("2x^2-3x+1") << QByteArray("2*(x)^2+-3x+1");
    QTest::newRow("number base") << QByteArray("x+12^2") << QByteArray("x+(12)^2");
    // When the power is the entire text its base needs no parentheses, unlike the same x^2 inside
    // the longer text above.
    QTest::newRow("short powers stay") << QByteArray("x^2") << QByteArray("x^2");
    // Three minus signs reduce to one, and the plus added in front keeps the term separable: a---x
    // becomes a+-x.
    QTest::newRow("minus runs") << QByteArray("a---x") << QByteArray("a+-x");
    QTest::newRow("plus runs") << QByteArray("a+++b") << QByteArray("a+b");
    QTest::newRow("redundant plus") << QByteArray("+a*+b") << QByteArray("a*b");
    // Only the blanks are protected by brackets. The minus inside them is still rewritten to +-,
    // while the blanks around the outer plus go.
    QTest::newRow("blanks in brackets stay") << QByteArray("[ x - 1 ] + y") << QByteArray("[ x +- 1 ]+y");
    QTest::newRow("blanks in quotes stay") << QByteArray("x_\"a b\" + 1") << QByteArray("x_\"a b\"+1");
    // Groups that touch each other or a number get the times sign that the user left out, so the
    // later split finds an operator at each of these places.
    QTest::newRow("groups") << QByteArray("(a)(b)2(c)") << QByteArray("(a)*(b)*2*(c)");
    QTest::newRow("after a group") << QByteArray("(a)b") << QByteArray("(a)*b");
    QTest::newRow("calls keep their names") << QByteArray("3ln(x)") << QByteArray("3*ln(x)");
    QTest::newRow("minus after operators") << QByteArray("a*-b/-c^-d") << QByteArray("a*-b/-(c)^-d");
}

void TestExpressionParser::preprocessing()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    CString buffer(text.constData());
    // The text is rewritten in place, so the buffer is both input and result.
    MExpression::PreprocessText(buffer);
    QCOMPARE(QByteArray(buffer.GetString()), expected);
}

void TestExpressionParser::prepareParseText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("outer groups") << QByteArray("((x+1))") << QByteArray("x+1");
    // The first and last characters are parentheses here too, but they belong to different groups.
    // Stripping them would leave a)+(b, so the opening one has to be matched to its own partner.
    QTest::newRow("separate groups") << QByteArray("(a)+(b)") << QByteArray("(a)+(b)");
    // A leading minus becomes a factor -1 only before a group, a call or a bracket. A simple term
    // such as -3x keeps the sign in its coefficient, and the minus of an exponent is not at the
    // start, so it stays.
    QTest::newRow("minus group") << QByteArray("-(x+1)") << QByteArray("-1*(x+1)");
    QTest::newRow("minus call") << QByteArray("-sin(x)") << QByteArray("-1*sin(x)");
    QTest::newRow("minus bracket") << QByteArray("-[[1]]") << QByteArray("-1*[[1]]");
    QTest::newRow("minus term") << QByteArray("-3x") << QByteArray("-3x");
    QTest::newRow("exponent minus") << QByteArray("x^-(2)") << QByteArray("x^-(2)");
}

void TestExpressionParser::prepareParseText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    CString buffer(text.constData());
    MExpression::PrepareParseText(buffer);
    QCOMPARE(QByteArray(buffer.GetString()), expected);
}

void TestExpressionParser::characterAndBracketTests()
{
    QVERIFY(HasOnlyExpressionCharacters(CString("aZ09 \"()*+,-./<=>[]^_")));
    QVERIFY(!HasOnlyExpressionCharacters(CString("x|y")));
    // The blank is the only white space allowed, so a tab is refused like any foreign character.
    QVERIFY(!HasOnlyExpressionCharacters(CString("x\ty")));
    QVERIFY(!HasOnlyExpressionCharacters(CString("x{y}")));
    QVERIFY(!HasOnlyExpressionCharacters(CString("x;")));
    QVERIFY(IsValidExpressionText(CString("(a[b])")));
    // The counts match, but the second closing parenthesis comes before its opening one. The depth
    // must not drop below zero at any point, and it must end at zero.
    QVERIFY(!IsValidExpressionText(CString("(a))(")));
    QVERIFY(!IsValidExpressionText(CString("][")));
    QVERIFY(!IsValidExpressionText(CString("((a)")));
}

void TestExpressionParser::functionNames()
{
    for (const char* name : {"abs", "ROOT", "Log", "det", "arccot", "lim", "compose", "lagrange", "leibniz",
                             "eval", "integral", "int", "floor", "factorial", "perm", "comb", "vector", "norm"})
        QVERIFY2(IsFunctionName(CString(name)), name);
    // The whole name has to match. A prefix test would accept sinh because it begins with sin.
    QVERIFY(!IsFunctionName(CString("sinh")));
    QVERIFY(!IsFunctionName(CString("")));
    QVERIFY(StartsWithFunctionCall(CString("asin(x)")));
    QVERIFY(StartsWithFunctionCall(CString("COS(")));
    // The name alone is not a call. The opening parenthesis has to follow it directly, and the
    // name has to stand at the very start of the text.
    QVERIFY(!StartsWithFunctionCall(CString("sin")));
    QVERIFY(!StartsWithFunctionCall(CString("sinh(x)")));
    QVERIFY(!StartsWithFunctionCall(CString("xsin(x)")));
}

void TestExpressionParser::limits()
{
    // The fourth argument is the direction, -1 for a limit from the left. It becomes a fourth
    // child, while the worded limit below, which names no direction, has only three.
    const MExpression left("lim(x, 0, sin(x)/x, -1)");
    QCOMPARE(Shape(left), QString("lim(x,0,quot(sin(x),x),-1)"));
    QVERIFY(left.IsLimitFromLeft());

    const MExpression words("lim(as [x] approaches [0] of [sin(x)/x])");
    QCOMPARE(Shape(words), QString("lim(x,0,quot(sin(x),x))"));
    const MExpression right("lim(as [ x ] approaches [ 0 ] from the right of [ 1 / x ])");
    QVERIFY(right.IsLimitFromRight());

    // A direction other than -1 and 1 would be stored as a one-sided limit that means nothing.
    QVERIFY(!MExpression("lim(x, 0, f, 5)").IsLegal());
    QVERIFY(!MExpression("lim(x, 0)").IsLegal());
}

void TestExpressionParser::leibnizNeedsItsVariable()
{
    const MExpression three("leibniz(1, y, x)");
    QCOMPARE(Shape(three), QString("leibniz(1,y,x)"));
    // Two arguments would give a node that the archive reads back with a third, illegal child.
    QVERIFY(!MExpression("leibniz(1, y)").IsLegal());
    const MExpression nested("leibniz(1, y) + 1");
    // The failure stays local to its term: the sum is still built, with an illegal first child.
    QCOMPARE(Shape(nested), QString("sum(illegal,1)"));
}

void TestExpressionParser::notations()
{
    const MExpression matrix("[[1, 2], [3, 4]]");
    QCOMPARE(matrix.GetNodeType(), int(NodeMatrix));
    QVERIFY(!matrix.GetMatrix()->IsDeterminant());
    const MExpression det("det([[1, 2], [3, 4]])");
    // A determinant has no node type of its own. It is a matrix node with a flag, so code that
    // looks at the type alone cannot tell the two apart.
    QCOMPARE(det.GetNodeType(), int(NodeMatrix));
    QVERIFY(det.GetMatrix()->IsDeterminant());
    QCOMPARE(det.GetMatrix()->GetRows(), 2);
    // A determinant of no matrix is a failed parse, not a legal node holding an empty matrix.
    QCOMPARE(MExpression("det([[1, 2], [3]])").GetNodeType(), int(NodeIllegal));
    QCOMPARE(MExpression("[abc]").GetNodeType(), int(NodeIllegal));

    // The number of arguments picks the node: two or three components give a plane or space
    // vector, and one gives a vector variable. That one must be a bare name, so 2v with its
    // coefficient is refused.
    QCOMPARE(MExpression("vector(1, 2)").GetNodeType(), int(NodeVector2D));
    QCOMPARE(MExpression("vector(1, 2, 3)").GetNodeType(), int(NodeVector3D));
    QCOMPARE(MExpression("vector(v)").GetNodeType(), int(NodeVectorVar));
    QCOMPARE(MExpression("vector(2v)").GetNodeType(), int(NodeIllegal));
    QCOMPARE(MExpression("vector(1, 2, 3, 4)").GetNodeType(), int(NodeIllegal));

    QCOMPARE(MExpression("[sum from [k = 1] to [ n ] of [ k ^ 2 ]]").GetNodeType(), int(NodeSummation));
    const MExpression indefinite("integral(x^2)");
    QCOMPARE(indefinite.GetNodeType(), int(NodeIntegral));
    // With no variable given, x is used. When there are two arguments the second one is the
    // variable, not a bound.
    QVERIFY(indefinite.GetIntegral()->GetVariable()->IsIdentical(MExpression("x")));
    const MExpression withVariable("integral(t x, t)");
    QCOMPARE(withVariable.GetNodeType(), int(NodeIntegral));
    QVERIFY(withVariable.GetIntegral()->GetVariable()->IsIdentical(MExpression("t")));
    QCOMPARE(MExpression("integral(a, b, c, d, e)").GetNodeType(), int(NodeIllegal));

    // Bounds and evaluation values are kept in rows of printable items: a node is only made when
    // they could be kept.
    const MExpression definite("integral(x^2, x, 0, 1)");
    if (definite.IsLegal())
        QVERIFY(definite.GetIntegral()->GetLowerRow() && definite.GetIntegral()->GetUpperRow());
    const MExpression at("eval(x^2, 3)");
    // The kind follows the number of values after the expression: 1 for one value, 2 for a pair.
    // With no value at all there is nothing to evaluate at, and the text is illegal.
    if (at.IsLegal())
        QCOMPARE(at.GetEvaluation()->GetKind(), 1);
    const MExpression between("eval(x^2, 1, 3)");
    if (between.IsLegal())
        QCOMPARE(between.GetEvaluation()->GetKind(), 2);
    QCOMPARE(MExpression("eval(x^2)").GetNodeType(), int(NodeIllegal));
}

void TestExpressionParser::deepNestingIsRefused()
{
    QByteArray calls;
    for (int i = 0; i < 500; ++i)
        calls += "sin(";
    calls += "x";
    for (int i = 0; i < 500; ++i)
        calls += ")";
    const MExpression tooDeep(CString(calls.constData()));
    // A recursive parser uses stack for each level, so too much nesting has to end in an illegal
    // node before the stack runs out. The test only encloses the limit: 50 calls must pass and 500
    // must fail.
    QCOMPARE(tooDeep.GetNodeType(), int(NodeIllegal));

    QByteArray moderate;
    for (int i = 0; i < 50; ++i)
        moderate += "sin(";
    moderate += "x";
    for (int i = 0; i < 50; ++i)
        moderate += ")";
    QVERIFY(MExpression(CString(moderate.constData())).IsValid());

    // Plain grouping parentheses are stripped without nesting.
    QByteArray groups(20000, '(');
    groups += "x";
    groups += QByteArray(20000, ')');
    QCOMPARE(Shape(MExpression(CString(groups.constData()))), QString("x"));

    // A tower of powers nests one level per operator.
    QByteArray tower("x");
    for (int i = 0; i < 400; ++i)
        tower += "^x";
    QCOMPARE(MExpression(CString(tower.constData())).GetNodeType(), int(NodeIllegal));
}

void TestExpressionParser::longInputStaysFast()
{
    // The longest sum the size bound lets through: the terms and the sum itself.
    QByteArray sum("1");
    // The 1 and MaxNodes - 2 letters make MaxNodes - 1 terms, and the sum node brings the total to
    // exactly MaxNodes. If the bound were 10, the loop would add 8 letters for 9 terms and one
    // sum.
    for (int i = 0; i < MExpression::MaxNodes - 2; ++i)
        sum += "+x";
    QElapsedTimer timer;
    timer.start();
    const MExpression e(CString(sum.constData()));
    QCOMPARE(e.GetNodeType(), int(NodeSum));
    QCOMPARE(e.GetChildCount(), MExpression::MaxNodes - 1);

    // Nested integrals used to be read once per tried argument count: four times per level.
    QByteArray integrals;
    // At four readings per level, 40 levels would mean 4^40, about 10^24 readings of the innermost
    // x, so a return of that behaviour could not finish.
    for (int i = 0; i < 40; ++i)
        integrals += "integral(";
    integrals += "x";
    for (int i = 0; i < 40; ++i)
        integrals += ")";
    MExpression nested{CString(integrals.constData())};
    // Only the time matters for this input, so nothing is asserted about the tree. The limit below
    // is in milliseconds, 20 seconds for both parses together.
    Q_UNUSED(nested);
    QVERIFY2(timer.elapsed() < 20000, "parsing took too long");
}

void TestExpressionParser::hugeNumbers()
{
    const MExpression power("x^99999999999999999999");
    QCOMPARE(power.GetNodeType(), int(NodePower));
    // Twenty nines are about 10^20, beyond the largest 64-bit integer of about 9.2 * 10^18, so the
    // exponent has to be held as a decimal.
    QVERIFY(power.GetChild(1)->GetTerm().GetCoefficient().IsDecimal());

    // So many digits overflow a double: no number, so the leaf is illegal.
    const MExpression overflow(CString(QByteArray(400, '9').constData()));
    QCOMPARE(overflow.GetNodeType(), int(NodeIllegal));
    // The opposite extreme is allowed: 10^-401 lies below the smallest positive double, about 4.9
    // * 10^-324, yet the text must still give a legal number.
    QVERIFY(MExpression(CString(("0." + QByteArray(400, '0') + "1").constData())).IsLegal());
}

void TestExpressionParser::stringHelpers()
{
    QCOMPARE(HashString(CString("ab")), 195);
    // The plain sum of the three character codes would be 294, so the hash is more than a sum. The
    // byte 0xFF giving -1 shows that characters enter it as signed values.
    QCOMPARE(HashString(CString("abc")), 684);
    QCOMPARE(HashString(CString("")), 0);
    QCOMPARE(HashString(CString("\xFF")), -1);
    // A blank and a newline both count as breaks. Without one the result is the length of the
    // text, also when the start lies beyond the end, so it can serve directly as the end of a
    // piece.
    QCOMPARE(FindNextBreak(CString("ab cd\nef"), 0), 2);
    QCOMPARE(FindNextBreak(CString("ab cd\nef"), 3), 5);
    QCOMPARE(FindNextBreak(CString("abcd"), 0), 4);
    QCOMPARE(FindNextBreak(CString("abcd"), 9), 4);
    // The last argument switches case sensitivity on. The prefix differs from the text only in the
    // case of its L, so it matches with 0 and not with 1.
    QCOMPARE(StringStartsWith(CString("[Line AB]"), CString("[line "), 0), 1);
    QCOMPARE(StringStartsWith(CString("[Line AB]"), CString("[line "), 1), 0);
    QCOMPARE(StringStartsWith(CString("[Li"), CString("[line "), 0), 0);
    QCOMPARE(FindString(CString("a Segment b"), CString("SEGMENT "), 0, 0), 2);
    QCOMPARE(FindString(CString("a Segment b"), CString("SEGMENT "), 0, 1), -1);
    // The search starts at index 1, so the match at 0 is passed over and the one at 2 is found.
    QCOMPARE(FindString(CString("abab"), CString("ab"), 1, 1), 2);
    // Each call starts from the previous separator and returns the next comma at the same level.
    // The commas at 6, 12 and 18 lie inside parentheses, brackets and quotes and are skipped.
    // After the last separator, at 21, the result is -1, so the caller has to find the end of the
    // final argument itself.
    QCOMPARE(FindArgumentEnd(CString("f(a,(b,c),[d,e],\"g,h\",i)"), 1), 3);
    QCOMPARE(FindArgumentEnd(CString("f(a,(b,c),[d,e],\"g,h\",i)"), 3), 9);
    QCOMPARE(FindArgumentEnd(CString("f(a,(b,c),[d,e],\"g,h\",i)"), 9), 15);
    QCOMPARE(FindArgumentEnd(CString("f(a,(b,c),[d,e],\"g,h\",i)"), 15), 21);
    QCOMPARE(FindArgumentEnd(CString("f(a,(b,c),[d,e],\"g,h\",i)"), 21), -1);
}

void TestExpressionParser::argumentSplitting_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QString>("message");
    const QString twoCommas("Two commas with nothing between them");
    QTest::newRow("two") << QByteArray(" point(1, 2/3) ") << QStringList{"1", " 2/3"} << QString();
    QTest::newRow("nested") << QByteArray("p(f(a,b),[c,d])") << QStringList{"f(a,b)", "[c,d]"} << QString();
    // A failed split leaves no elements at all, not even the 1 that was read before the gap.
    QTest::newRow("two commas") << QByteArray("point(1,,2)") << QStringList{} << twoCommas;
    QTest::newRow("empty list") << QByteArray("point()") << QStringList{} << twoCommas;
    QTest::newRow("trailing comma") << QByteArray("point(1,)") << QStringList{} << twoCommas;
    // Text without parentheses gives no elements and no message, so a caller has to check for an
    // empty array as well as for a message.
    QTest::newRow("no list") << QByteArray("point") << QStringList{} << QString();
}

void TestExpressionParser::argumentSplitting()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, elements);
    QFETCH(QString, message);
    CStringArray array;
    // The leftovers show that the split replaces both outputs instead of appending to them, even
    // when it finds nothing.
    array.Add(CString("stale"));
    CString out("stale");
    SplitArgumentList(CString(text.constData()), array, out);
    QCOMPARE(array.ToQStringList(), elements);
    QCOMPARE(out.ToQString(), message);
}

// The test class is defined in this source file, so its moc output has to be included here, after
// the class. Without it the meta-object that Q_OBJECT declares would have no definition.
WS_TEST_GUILESS_MAIN(TestExpressionParser)
#include "tst_ExpressionParser.moc"
