// Tests of the structural steps and their support operations: flattening, the tidy and arrangement modes,
// lifted quotient factors, decimal folding, term counts, numeric factor moves and quotient assembly.
#include "TestMain.h"
#include "StepCases.h"
#include "RulesAndSteps.h"

#include "MMatrix.h"
#include "SimplificationSteps.h"

#include <functional>

// Runs the structural operations of MExpression one at a time and compares the tree that results,
// not its value, so 3*(2x) and 6x count as different outcomes. A slot whose name ends in _data
// fills a table, and Qt Test then calls the slot of the same name once per row. The other slots
// build their trees directly, where the nesting, a return value or the ownership of child pointers
// matters more than the parsed text. The class has no fields, so the slots don't depend on the
// order they run in.
class TestStructuralSteps : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void flattenSplicesInOrder();
    void flattenKeepsMatrixGrouping_data();
    void flattenKeepsMatrixGrouping();
    void liftReportsProducts();
    void countTerms_data();
    void countTerms();
    void compactWhenDivided_data();
    void compactWhenDivided();
    void splitNumericFactorKeepsLeadingMinusOne();
    void mergeNumericQuotientAndTermNeedsOnePairOnly();
    void assembleQuotient();
    void keepNumericCoefficients_data();
    void keepNumericCoefficients();
    void equalUpToCoefficients_data();
    void equalUpToCoefficients();
    void substituteAndTest();
    void swapChildArrays();
};

// The step itself is a column, so one test body serves operations with different signatures. The
// lambdas fix the arguments and drop the return values; those are checked in slots of their own.
void TestStructuralSteps::steps_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const Step flatten = [](MExpression& e) { e.Flatten(); };
    const Step tidy = [](MExpression& e) { e.TidyMinimal(); };
    const Step tidyProducts = [](MExpression& e) { e.TidyProducts(); };
    const Step normalize = [](MExpression& e) { e.NormalizeStructure(); };
    const Step arrange = [](MExpression& e) { e.ArrangeFactors(false); };
    const Step arrangeMerged = [](MExpression& e) { e.ArrangeFactors(true); };
    // The lift alone may leave loose factors behind, so the expected texts describe the form after
    // normalizing: y*(x/3)*(z+1) becomes (xy*(z+1))/3, with x and y joined in one leaf.
    const Step lift = [](MExpression& e) {
        e.LiftQuotientFactor(0, nullptr);
        e.NormalizeStructure();
    };
    const Step fold = [](MExpression& e) { e.FoldDecimalQuotient(); };

    QTest::newRow("flatten leaves other types") << flatten << "a * (b + c)" << "a * (b + c)";
    QTest::newRow("710 drops zero terms") << tidy << "x + 0 + 0" << "x";
    // One zero has to survive, otherwise the sum would have no operand left to stand for its
    // value.
    QTest::newRow("710 keeps the last zero") << tidy << "0 + 0" << "0";
    QTest::newRow("710 joins a constant and a unit leaf") << tidy << "3*x" << "3x";
    // Tidying joins 3 and x because x has the coefficient 1. Here 2x already has its own
    // coefficient, so the numbers aren't multiplied; NormalizeStructure does that, as in the row
    // that turns 2*(x*3) into 6x.
    QTest::newRow("710 keeps a product of coefficients") << tidy << "3*(2x)" << "3*(2x)";
    QTest::newRow("710 drops all unit factors") << tidy << "1*x*1*y" << "x*y";
    QTest::newRow("710 power of one") << tidy << "x^1" << "x";
    QTest::newRow("710 denominator of one") << tidy << "x/1" << "x";
    // The order matters here: 2*x must become the leaf 2x and the power of one must go before the
    // sum, once rid of its zero, can shrink to that leaf.
    QTest::newRow("710 works deepest first") << tidy << "(2*x)^1 + 0" << "2x";
    QTest::newRow("606 orders factors") << tidyProducts << "(x+1)*root(2,x)*y*3" << "3y*root(2,x)*(x+1)";
    QTest::newRow("606 unwraps") << tidyProducts << "1*(x+1)" << "x+1";
    QTest::newRow("610 product of leaves") << normalize << "2*(x*3)" << "6x";
    QTest::newRow("610 unit denominators") << normalize << "(x*1)/1" << "x";
    QTest::newRow("610 folds decimals") << normalize << "1/2.5" << "0.4";
    // This row and the next share an input to show what the flag changes. With false, 2 and 3
    // gather into 6 on x while the leading -1 stays a factor; with true, the sign is merged too,
    // giving -6x.
    QTest::newRow("630 splits off the numeric factor") << arrange << "-1*2*3*x" << "-1*6x";
    QTest::newRow("631 merges every leaf") << arrangeMerged << "-1*2*3*x" << "-6x";
    QTest::newRow("630 merges numeric quotients") << arrange << "(2/3)*(5/7)*x" << "(10/21)*x";
    QTest::newRow("630 moves a number into the quotient") << arrange << "(2/3)*5x" << "(10/3)*x";
    QTest::newRow("630 keeps i on the leaf") << arrange << "(2/3)*5ix" << "(10/3)*ix";
    // The numbers cross both quotients and are reduced: 2*x over 3*4y is 2x/(12y), which leaves
    // x/(6y).
    QTest::newRow("630 quotient and term") << arrange << "(2/3)*(x/(4y))" << "x/(6y)";
    QTest::newRow("630 quotients go first") << arrange << "(x+1)*(x/y)" << "(x/y)*(x+1)";
    QTest::newRow("lift a quotient factor") << lift << "2*(x/3)" << "(2x)/3";
    QTest::newRow("lift with factors around") << lift << "y*(x/3)*(z+1)" << "(xy*(z+1))/3";
    // Folding needs a decimal operand: 2.5/2 gives 1.25, while 5/2 stays because both numbers are
    // whole and the quotient is exact.
    QTest::newRow("fold a decimal quotient") << fold << "2.5/2" << "1.25";
    QTest::newRow("fold leaves exact quotients") << fold << "5/2" << "5/2";
    // A pi in the denominator blocks folding unless the numerator has one to cancel it, as in
    // 2.5pi/pi, which gives 2.5.
    QTest::newRow("fold leaves pi in the denominator") << fold << "2.5/pi" << "2.5/pi";
    QTest::newRow("fold leaves a zero denominator") << fold << "2.5/0" << "2.5/0";
    QTest::newRow("fold divides out pi") << fold << "2.5pi/pi" << "2.5";
}

void TestStructuralSteps::steps()
{
    QFETCH(Step, step);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    // Checked before the step runs, so that input which doesn't parse isn't reported as a wrong
    // result of the step.
    QVERIFY(e.IsLegal());
    step(e);
    VERIFY_IDENTICAL(e, expected.toUtf8().constData());
}

void TestStructuralSteps::flattenSplicesInOrder()
{
    // Built with operators instead of parsed text so that the nesting is certain: one sum sits
    // inside another on the left, and a third inside that one.
    MExpression sum = (Var('a') + (Var('b') + Var('c'))) + Var('d');
    QVERIFY(sum.Flatten());
    VERIFY_IDENTICAL(sum, "a + b + c + d");
    // The inner sum d + e lies below a product, so splicing at the root isn't enough; FlattenTree
    // has to reach the sums further down as well.
    MExpression tree = Var('a') * (Var('b') * (Var('c') + (Var('d') + Var('e'))));
    tree.FlattenTree();
    VERIFY_IDENTICAL(tree, "a * b * (c + d + e)");

    // Matrix products keep their grouping: splicing m * (m * m) would lose the information that
    // the right pair belongs together. In (m * m) * m the group comes first, so splicing it leaves
    // the left-to-right order of multiplication as it was.
    const MExpression m(MMatrix(2, 2));
    MExpression keeps = m * (m * m);
    keeps.Flatten();
    QCOMPARE(keeps.GetChildCount(), 2);
    QCOMPARE(keeps.GetChild(1)->GetNodeType(), int(NodeProduct));
    MExpression splices = (m * m) * m;
    splices.Flatten();
    QCOMPARE(splices.GetChildCount(), 3);
}

namespace {

// A product tree from a shape: a letter for a leaf, M for a 2 x 2 matrix, parentheses for a product.
MExpression ProductOfShape(const char*& at)
{
    // The caller must pass a pointer to an opening parenthesis, and the parentheses must balance.
    MExpression product;
    product.SetNodeType(NodeProduct);
    // The loop first steps over the opening parenthesis. A recursive call returns with the shared
    // pointer on its own closing parenthesis, and the increment here then moves past it, so the
    // outer loop goes on with the next factor.
    for (++at; *at && *at != ')'; ++at) {
        if (*at == '(')
            product.Children().Add(new MExpression(ProductOfShape(at)));
        else if (*at == 'M')
            product.Children().Add(new MExpression(MMatrix(2, 2)));
        else if (*at != ' ')
            product.Children().Add(new MExpression(Var(*at)));
    }
    return product;
}

// Writes a tree back in the notation ProductOfShape reads, with one space between factors. A node
// that is neither a matrix nor a product is taken for a leaf of one variable.
QString ShapeOf(const MExpression& e)
{
    if (e.GetNodeType() == NodeMatrix)
        return QStringLiteral("M");
    if (e.GetNodeType() != NodeProduct)
        return QString(QChar(e.GetTerm().HighestPowerCode(true)));
    QStringList factors;
    for (int32_t i = 0; i < e.GetChildCount(); ++i)
        factors << ShapeOf(*e.GetChild(i));
    return "(" + factors.join(' ') + ")";
}

} // namespace

// A nested product that contains a matrix stays grouped once a matrix stands before it; others are
// spliced in. In (x (M y) (M z)) just x precedes (M y), so that group is opened, and its M then
// keeps (M z) closed. (x y) has no matrix and is opened even after M.
void TestStructuralSteps::flattenKeepsMatrixGrouping_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a product after a matrix") << "(M x (M y))" << "(M x (M y))";
    QTest::newRow("the first matrix product") << "(x (M y) (M z))" << "(x M y (M z))";
    QTest::newRow("a product without a matrix after one") << "(M (x y) z)" << "(M x y z)";
    QTest::newRow("nested products in turn") << "(x ((y M) z) (M w))" << "(x y M z (M w))";
    QTest::newRow("a matrix only inside") << "(x (y (z M)))" << "(x y z M)";
    QTest::newRow("two products before a matrix") << "((x y) (z w) M (M x))" << "(x y z w M (M x))";
}

void TestStructuralSteps::flattenKeepsMatrixGrouping()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The pointer below runs through this buffer, so the byte array needs a name that keeps it
    // alive while the tree is built.
    const QByteArray text = input.toUtf8();
    const char* at = text.constData();
    MExpression e = ProductOfShape(at);
    // Confirms the round trip before flattening, which is why the inputs must use exactly the
    // spacing that ShapeOf writes.
    QCOMPARE(ShapeOf(e), input);
    // True is expected even for (M x (M y)), which doesn't change, so the result can't be read as
    // a report of a change.
    QVERIFY(e.Flatten());
    QCOMPARE(ShapeOf(e), expected);
}

// The result tells whether the node is a product, not whether something was lifted: x*y has no
// quotient factor and still gives true. A quotient at the root gives false and is left untouched.
void TestStructuralSteps::liftReportsProducts()
{
    MExpression plain("x*y");
    QVERIFY(plain.LiftQuotientFactor(801, nullptr));
    MExpression notProduct("x/y");
    QVERIFY(!notProduct.LiftQuotientFactor(801, nullptr));
    VERIFY_IDENTICAL(notProduct, "x/y");
}

// -1 marks expressions whose terms can't be counted, such as a function or a variable in the
// denominator. A numeric denominator is passed over, so (xx + 1)/2 counts as 2.
void TestStructuralSteps::countTerms_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("count");
    QTest::newRow("leaf") << "3xx" << 1;
    QTest::newRow("trinomial") << "xx + 2x + 1" << 3;
    QTest::newRow("quotient counts its numerator") << "(xx + 1)/2" << 2;
    QTest::newRow("function") << "sin(x)" << -1;
    QTest::newRow("variable denominator") << "1/x" << -1;
}

void TestStructuralSteps::countTerms()
{
    QFETCH(QString, input);
    QFETCH(int, count);
    QCOMPARE(MExpression(input.toUtf8().constData()).CountTerms(), count);
}

// The gap between exponents decides: xx + x + 1 has 2, 1, 0, while xxxxx + 1 jumps from 5 to 0. A
// lone leaf has no neighbour to be far from, and pi counts as a constant.
void TestStructuralSteps::compactWhenDivided_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("compact");
    QTest::newRow("full trinomial") << "xx + x + 1" << true;
    QTest::newRow("gap of five") << "xxxxx + 1" << false;
    QTest::newRow("leaf without children") << "xxxxx" << true;
    QTest::newRow("pi is no variable") << "pi*x + 1" << true;
}

void TestStructuralSteps::compactWhenDivided()
{
    QFETCH(QString, input);
    QFETCH(bool, compact);
    QCOMPARE(MExpression(input.toUtf8().constData()).IsCompactWhenDivided(), compact);
}

// A false result means there was nothing to gather: a lone -1 stays a separate factor, and 2*x*y
// has one number before two variable leaves. In 2*y*3 the numbers multiply to 6 and join y.
void TestStructuralSteps::splitNumericFactorKeepsLeadingMinusOne()
{
    MExpression onlySign("-1*x");
    QVERIFY(!onlySign.SplitNumericFactor());
    VERIFY_IDENTICAL(onlySign, "-1*x");
    MExpression two("2*y*3");
    QVERIFY(two.SplitNumericFactor());
    VERIFY_IDENTICAL(two, "6y");
    MExpression twoVariables("2*x*y");
    QVERIFY(!twoVariables.SplitNumericFactor());
}

// With two quotients holding variables, the partner for 2/3 would be ambiguous, so the call
// refuses and leaves the product alone. With one pair the merge goes ahead.
void TestStructuralSteps::mergeNumericQuotientAndTermNeedsOnePairOnly()
{
    MExpression two("(2/3)*(x/(4y))*(y/z)");
    QVERIFY(!two.MergeNumericQuotientAndTerm());
    VERIFY_IDENTICAL(two, "(2/3)*(x/(4y))*(y/z)");
    MExpression one("(2/3)*(x/(4y))");
    QVERIFY(one.MergeNumericQuotientAndTerm());
    VERIFY_IDENTICAL(one, "x/(6y)");
}

void TestStructuralSteps::assembleQuotient()
{
    auto assemble = [](std::initializer_list<const char*> top, std::initializer_list<const char*> bottom) {
        MExpressionArray numerator;
        MExpressionArray denominator;
        for (const char* t : top)
            numerator.Add(new MExpression(t));
        for (const char* t : bottom)
            denominator.Add(new MExpression(t));
        // The node starts as a real quotient and is then emptied: its factors move into n and d
        // and are deleted there, so that AssembleQuotient fills a node without old children.
        MExpression node("a/b");
        MExpressionArray n;
        MExpressionArray d;
        node.SplitIntoFactorLists(n, d);
        n.DeleteAll();
        d.DeleteAll();
        node.AssembleQuotient(numerator, denominator);
        return node;
    };
    // An empty numerator stands for 1, a single factor gets no product node around it, and an
    // empty denominator gives no quotient at all.
    VERIFY_IDENTICAL(assemble({}, {}), "1");
    VERIFY_IDENTICAL(assemble({"x+1"}, {}), "x+1");
    VERIFY_IDENTICAL(assemble({"x", "y"}, {}), "x*y");
    VERIFY_IDENTICAL(assemble({}, {"x"}), "1/x");
    VERIFY_IDENTICAL(assemble({"x"}, {"y", "z+1"}), "x/(y*(z+1))");
}

// Variable parts are replaced by 1, not removed, so 4i*root(2,x) ends as 4*1: i goes from the leaf
// and the root becomes the factor 1. A root without a variable is itself numeric and stays.
void TestStructuralSteps::keepNumericCoefficients_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("monomial quotient") << "3xxy/(2z)" << "3/2";
    QTest::newRow("imaginary and root") << "4i*root(2,x)" << "4*1";
    QTest::newRow("constant root stays") << "4*root(2,3)" << "4*root(2,3)";
}

void TestStructuralSteps::keepNumericCoefficients()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    e.KeepNumericCoefficients();
    VERIFY_IDENTICAL(e, expected.toUtf8().constData());
}

// Real coefficients are ignored along with their signs, so 3 and -5 match. Exponents still count,
// and so does i: 3ix and 2x differ by more than a real number.
void TestStructuralSteps::equalUpToCoefficients_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("coefficients differ") << "3x*sin(x)" << "-5x*sin(x)" << true;
    QTest::newRow("exponents differ") << "x*sin(x)" << "xx*sin(x)" << false;
    QTest::newRow("imaginary against real") << "3ix*sin(x)" << "2x*sin(x)" << false;
}

void TestStructuralSteps::equalUpToCoefficients()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(EqualUpToCoefficients(MExpression(a.toUtf8().constData()), MExpression(b.toUtf8().constData())), equal);
}

// With x = 3 the result keeps the substituted form 1/(3-2), not its value 1. With x = 2 the
// denominator becomes 2-2, which is zero, and the test must fail.
void TestStructuralSteps::substituteAndTest()
{
    const MExpression f("1/(x-2)");
    MExpression result;
    QVERIFY(f.SubstituteAndTest(MExpression("x"), MExpression(3), result));
    VERIFY_IDENTICAL(result, "1/(3-2)");
    QVERIFY(!f.SubstituteAndTest(MExpression("x"), MExpression(2), result));
}

void TestStructuralSteps::swapChildArrays()
{
    // Unequal lengths make sure that counts and elements change places together: a goes from one
    // element to three, with 4 at the end.
    MExpressionArray a;
    MExpressionArray b;
    a.Add(new MExpression(1));
    b.Add(new MExpression(2));
    b.Add(new MExpression(3));
    b.Add(new MExpression(4));
    SwapChildArrays(a, b);
    QCOMPARE(a.GetCount(), 3);
    QCOMPARE(b.GetCount(), 1);
    QVERIFY(a.At(2)->EqualsInteger(4));
    QVERIFY(b.At(0)->EqualsInteger(1));
    // No node owns these elements, so the test frees them itself, each through the array that
    // holds it after the swap.
    a.DeleteAll();
    b.DeleteAll();
}

WS_TEST_GUILESS_MAIN(TestStructuralSteps)
#include "tst_StructuralSteps.moc"
