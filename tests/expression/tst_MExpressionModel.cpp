// Tests of the expression node model: the child array, construction, copying, transfer and builders.
#include "TestMain.h"
#include "ExpressionShape.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegerPolynomial.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"

#include <QtTest/QtTest>

// Pins down the structure and ownership rules of expression trees, mostly by comparing the text
// that Shape() gives for a tree with an expected string. Operators and builders are expected to
// build nodes exactly as written, without simplifying, and to mark them dirty. A node owns its
// children and its attached object, whereas MExpressionArray only holds pointers and deletes them
// on DeleteAll(). Several tests therefore use stack nodes in arrays, and others detach children
// before deleting a node. The cases where source and target overlap matter most, since the old
// children must not be destroyed before they are read.
class TestMExpressionModel : public QObject
{
    Q_OBJECT

private slots:
    void defaultNode();
    void arrayGrowth();
    void arrayEdits();
    void arrayUnitFactors();
    void arrayProductAndNegation();
    void constructorStates_data();
    void constructorStates();
    void operatorsKeepTheirShape_data();
    void operatorsKeepTheirShape();
    void inPlaceOperators();
    void builders_data();
    void builders();
    void polynomialConstructor_data();
    void polynomialConstructor();
    void copyingAndTransfer();
    void moveFromOwnChild();
    void objectNodesOwnTheirObjects();
    void parseLimitWords();
};

void TestMExpressionModel::defaultNode()
{
    const MExpression e;
    QCOMPARE(e.GetNodeType(), int(NodeTerm));
    QVERIFY(e.GetTerm().EqualsInteger(0));
    QCOMPARE(e.GetState(), int(SimplifyStateStandard));
    // The defaults are compared with literal numbers, so renumbering an option constant fails here
    // even if the code stays consistent.
    QCOMPARE(e.GetFractionStyle(), 101);
    QCOMPARE(e.GetProductStyle(), 201);
    QCOMPARE(e.GetTermStyle(), 302);
    QCOMPARE(e.GetJuxtaposeStyle(), 402);
    QCOMPARE(e.GetAngleUnit(), 90);
    QCOMPARE(e.GetChildCount(), 0);
    // The object getters return null on a plain term, so callers can use them as a test for the
    // object.
    QVERIFY(!e.GetMatrix() && !e.GetSummation() && !e.GetEvaluation() && !e.GetIntegral());
    QVERIFY(!e.GetVectorVar() && !e.GetVector2D() && !e.GetVector3D());
    QVERIFY(!e.IsLayoutCached());
}

void TestMExpressionModel::arrayGrowth()
{
    // These nodes live on the stack, which works only because an array does not delete its
    // elements when it is destroyed.
    MExpression a(1), b(2), c(3);
    MExpressionArray array;
    QCOMPARE(array.GetCapacity(), 2);
    array.Add(&a);
    array.Add(&b);
    QCOMPARE(array.GetCapacity(), 2);
    // Capacity starts at 2 and grows by 4 when an element no longer fits: the third Add gives 6,
    // the seventh gives 10.
    array.Add(&c);
    QCOMPARE(array.GetCapacity(), 6);
    for (int i = 0; i < 3; ++i)
        array.Add(&a);
    QCOMPARE(array.GetCapacity(), 6);
    array.Add(&b);
    QCOMPARE(array.GetCapacity(), 10);
    QCOMPARE(array.GetCount(), 7);
    QCOMPARE(array.At(6), &b);
    // An index outside 0 to count - 1 gives null, even when the slot lies within the capacity of
    // 10.
    QCOMPARE(array.At(7), nullptr);
    QCOMPARE(array.At(-1), nullptr);

    MExpressionArray three;
    three.Add(&a);
    three.Add(&b);
    three.Add(&c);
    const MExpressionArray copy(three);
    // A copy is allocated to the count of 3, not to the source's capacity of 6, and shares the
    // same element pointers.
    QCOMPARE(copy.GetCapacity(), 3);
    QCOMPARE(copy.At(2), &c);

    MExpressionArray moved(std::move(three));
    QCOMPARE(moved.GetCount(), 3);
    QCOMPARE(three.GetCount(), 0);
    // A moved-from array is reset to the initial capacity and can be used again.
    QCOMPARE(three.GetCapacity(), 2);

    MExpressionArray taker;
    taker.TakeOver(moved);
    QCOMPARE(taker.GetCount(), 3);
    QCOMPARE(taker.At(0), &a);
    QCOMPARE(moved.GetCount(), 0);
}

void TestMExpressionModel::arrayEdits()
{
    MExpression a(1), b(2), c(3), d(4);
    MExpressionArray array;
    for (MExpression* p : {&a, &b, &c, &d})
        array.Add(p);
    // The order is now c, a, b, d. Removing a and then index 0 leaves b, d.
    array.MoveToFront(2);
    QCOMPARE(array.At(0), &c);
    QCOMPARE(array.At(1), &a);
    QVERIFY(array.Remove(&a));
    QVERIFY(!array.Remove(&a));
    QVERIFY(array.RemoveAt(0));
    QVERIFY(!array.RemoveAt(5));
    QCOMPARE(array.GetCount(), 2);
    // SetAt hands back the pointer it replaced, so the caller can dispose of it; an index out of
    // range changes nothing and gives null.
    QCOMPARE(array.SetAt(0, &a), &b);
    QCOMPARE(array.SetAt(9, &a), nullptr);
    // ClearAt leaves a null slot and keeps the count; Compact then closes the gap, so d moves to
    // index 0.
    array.ClearAt(0);
    array.Compact();
    QCOMPARE(array.GetCount(), 1);
    QCOMPARE(array.At(0), &d);

    // Splicing puts the element's children in its place; a childless element only loses its slot.
    MExpression sum = Var('x') + Var('y');
    MExpression leaf(5);
    MExpressionArray outer;
    outer.Add(&a);
    outer.Add(&sum);
    outer.Add(&leaf);
    outer.Add(&b);
    // The list a, sum, leaf, b becomes a, x, y, leaf, b. The sum still owns x and y, so outer
    // holds borrowed pointers and must not delete them.
    outer.SpliceChildrenAt(1);
    QCOMPARE(outer.GetCount(), 5);
    QCOMPARE(outer.At(1), sum.GetChild(0));
    QCOMPARE(outer.At(2), sum.GetChild(1));
    // Index 3 is now the leaf. It is dropped from the list but not deleted, as the last check of
    // this test shows.
    outer.SpliceChildrenAt(3);
    QCOMPARE(outer.GetCount(), 4);
    QCOMPARE(outer.At(3), &b);
    QVERIFY(leaf.EqualsInteger(5));
}

void TestMExpressionModel::arrayUnitFactors()
{
    MExpressionArray array;
    array.Add(new MExpression(1));
    // 0^0 is undefined and not 1, so RemoveUnitFactors must keep it. Of the five factors it drops
    // 1 and x^0 and leaves 0^0, y^1 and 2.
    array.Add(new MExpression(MExpression(0) ^ MExpression(0)));
    array.Add(new MExpression(Var('x') ^ MExpression(0)));
    array.Add(new MExpression(Var('y') ^ MExpression(1)));
    array.Add(new MExpression(2));
    QVERIFY(array.RemoveUnitFactors());
    QCOMPARE(array.GetCount(), 3);
    QCOMPARE(Shape(*array.At(0)), QStringLiteral("pow(0,0)"));
    QVERIFY(array.UnwrapFirstPowers());
    QCOMPARE(Shape(*array.At(1)), QStringLiteral("y"));
    // Both calls return whether they changed something, so a second pass reports false.
    QVERIFY(!array.UnwrapFirstPowers());
    QVERIFY(!array.RemoveUnitFactors());
    // These elements were allocated with new and belong to no node, so the array has to delete
    // them explicitly.
    array.DeleteAll();
    QCOMPARE(array.GetCount(), 0);
}

void TestMExpressionModel::arrayProductAndNegation()
{
    MExpressionArray empty;
    // With no factors the result is a new node 1, which the caller must delete.
    MExpression* one = empty.ToProduct();
    QVERIFY(one->EqualsInteger(1));
    delete one;

    MExpression x = Var('x');
    MExpressionArray single;
    single.Add(&x);
    // A single factor is returned as it is, not wrapped or copied, so the result may not be
    // deleted separately from the element.
    QCOMPARE(single.ToProduct(), &x);

    MExpressionArray factors;
    factors.Add(new MExpression(Var('y')));
    factors.Add(new MExpression(3));
    MExpression* product = factors.ToProduct();
    QCOMPARE(Shape(*product), QStringLiteral("prod(y,3)"));
    QCOMPARE(product->GetState(), int(SimplifyStateDirty));
    // The product holds the same pointers as the array, so negating the term y in place shows up
    // in the product too.
    QVERIFY(factors.NegateFactors());
    QCOMPARE(Shape(*product), QStringLiteral("prod(-y,3)"));
    // Detach the children first: otherwise deleting the product would free the nodes that
    // factors.DeleteAll() deletes next.
    product->Children().RemoveAll();
    delete product;
    factors.DeleteAll();

    MExpressionArray noLeaf;
    MExpression s;
    Sin(s, Var('x'));
    noLeaf.Add(new MExpression(s));
    // The sine is not a term that can take the sign, so a factor -1 is put in front and the count
    // grows to 2.
    QVERIFY(noLeaf.NegateFactors());
    QCOMPARE(noLeaf.GetCount(), 2);
    QVERIFY(noLeaf.At(0)->EqualsInteger(-1));
    noLeaf.DeleteAll();
}

void TestMExpressionModel::constructorStates_data()
{
    // kind selects the constructor in the switch of constructorStates(), so the row numbers and
    // the case labels must stay in step.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::newRow("int") << 0 << int(NodeTerm) << 851;
    QTest::newRow("double") << 1 << int(NodeTerm) << 851;
    QTest::newRow("infinite double") << 2 << int(NodeIllegal) << 850;
    QTest::newRow("term") << 3 << int(NodeTerm) << 850;
    QTest::newRow("number") << 4 << int(NodeTerm) << 850;
    QTest::newRow("two children") << 5 << int(NodeQuotient) << 850;
    QTest::newRow("summation") << 6 << int(NodeSummation) << 850;
}

void TestMExpressionModel::constructorStates()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, state);
    MExpression e;
    switch (kind) {
    case 0: e = MExpression(7); break;
    // This is the double next to 3. The constructor snaps it to the integer 3, which the check for
    // kind 1 confirms.
    case 1: e = MExpression(3.0000000000000004); break;
    // A value that is not finite cannot become a term and gives an illegal node instead.
    case 2: e = MExpression(std::numeric_limits<double>::infinity()); break;
    case 3: e = MExpression(MTerm('x', 2)); break;
    case 4: e = MExpression(MNumber(1, 2, 0)); break;
    case 5: e = MExpression(NodeQuotient, new MExpression(1), new MExpression(2)); break;
    default: e = MExpression(MSummation()); break;
    }
    QCOMPARE(e.GetNodeType(), type);
    QCOMPARE(e.GetState(), state);
    QVERIFY(!e.IsLayoutCached());
    if (kind == 1)
        QVERIFY(e.EqualsInteger(3));
    if (kind == 6)
        QVERIFY(e.GetSummation());
}

void TestMExpressionModel::operatorsKeepTheirShape_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("shape");
    // The binary operators always nest: a + b becomes the first child of a new sum instead of c
    // being added to it.
    QTest::newRow("a + b + c is two levels") << 0 << "sum(sum(a,b),c)";
    // There is no node for a difference or a sign; both are written as a product with -1.
    QTest::newRow("difference") << 1 << "sum(a,prod(-1,b))";
    QTest::newRow("unary minus") << 2 << "prod(-1,a)";
    QTest::newRow("product") << 3 << "prod(a,b)";
    QTest::newRow("quotient") << 4 << "quot(a,b)";
    QTest::newRow("power") << 5 << "pow(a,b)";
}

void TestMExpressionModel::operatorsKeepTheirShape()
{
    QFETCH(int, op);
    QFETCH(QString, shape);
    MExpression a = Var('a');
    // A style other than the default is set on one operand so that inheriting it would be noticed.
    a.SetDisplayOption(FractionInline);
    const MExpression b = Var('b');
    MExpression r;
    switch (op) {
    case 0: r = a + b + Var('c'); break;
    case 1: r = a - b; break;
    case 2: r = -a; break;
    case 3: r = a * b; break;
    case 4: r = a / b; break;
    default: r = a ^ b; break;
    }
    QCOMPARE(Shape(r), shape);
    QCOMPARE(r.GetState(), int(SimplifyStateDirty));
    // A new node has the default options, whatever its operands had; the operands keep theirs.
    QCOMPARE(r.GetFractionStyle(), int(FractionStacked));
    QCOMPARE(a.GetFractionStyle(), int(FractionInline));
    // Child 0 is the -1 that the operator created. It is already in standard form although the
    // product around it is dirty.
    if (op == 2)
        QCOMPARE(r.GetChild(0)->GetState(), int(SimplifyStateStandard));
}

void TestMExpressionModel::inPlaceOperators()
{
    MExpression x = Var('x');
    x.SetDisplayOption(ProductBracketedFactors);
    // A cached extent is planted before each multiplication so that the test can see the operator
    // discard it.
    x.SetCachedExtent(MPrintExtent(10, 20, 5));
    x *= Var('y');
    QCOMPARE(Shape(x), QStringLiteral("prod(x,y)"));
    QCOMPARE(x.GetProductStyle(), int(ProductBracketedFactors));
    QCOMPARE(x.GetState(), int(SimplifyStateDirty));
    QVERIFY(!x.IsLayoutCached());
    x.SetCachedExtent(MPrintExtent(10, 20, 5));
    // Multiplying a node that is already a product appends the factor, so the result has three
    // children and no nesting.
    x *= Var('z');
    QCOMPARE(Shape(x), QStringLiteral("prod(x,y,z)"));
    QVERIFY(!x.IsLayoutCached());
    // The operand is the target itself, so it must be copied before the target grows. The copy
    // goes in as one nested factor.
    x *= x;
    QCOMPARE(Shape(x), QStringLiteral("prod(x,y,z,prod(x,y,z))"));

    MExpression s = Var('x');
    s.SetDisplayOption(ProductBracketedFactors);
    s += Var('y');
    QCOMPARE(Shape(s), QStringLiteral("sum(x,y)"));
    // Unlike *=, += puts a new sum with default options in place, so the bracketed style set above
    // is lost.
    QCOMPARE(s.GetProductStyle(), int(ProductDotSign));
    s -= Var('z');
    QCOMPARE(Shape(s), QStringLiteral("sum(sum(x,y),prod(-1,z))"));
    s /= MExpression(2);
    QCOMPARE(Shape(s), QStringLiteral("quot(sum(sum(x,y),prod(-1,z)),2)"));
}

void TestMExpressionModel::builders_data()
{
    QTest::addColumn<int>("builder");
    QTest::addColumn<QString>("shape");
    QTest::newRow("sin") << 0 << "sin(x)";
    QTest::newRow("arccot") << 1 << "arccot(x)";
    QTest::newRow("abs") << 2 << "abs(x)";
    QTest::newRow("greatest integer") << 3 << "int(x)";
    QTest::newRow("ln") << 4 << "log(e,x)";
    QTest::newRow("square root") << 5 << "root(2,x)";
    // Direction 0 adds no fourth child; 1 and -1 are stored as one. The presence of child 3
    // therefore tells a one-sided limit from a two-sided one.
    QTest::newRow("two-sided limit") << 6 << "lim(x,0,y)";
    QTest::newRow("limit from the right") << 7 << "lim(x,0,y,1)";
    QTest::newRow("limit from the left") << 8 << "lim(x,0,y,-1)";
    QTest::newRow("compose") << 9 << "compose(x,y)";
    // The node stores the order first, then the function and the variable, while the builder takes
    // the order last.
    QTest::newRow("leibniz") << 10 << "leibniz(2,y,x)";
    QTest::newRow("operand is the result") << 11 << "cos(x)";
}

void TestMExpressionModel::builders()
{
    QFETCH(int, builder);
    QFETCH(QString, shape);
    const MExpression x = Var('x');
    const MExpression y = Var('y');
    // The result starts with contents and options of its own, so a builder that only added to it
    // would give the wrong shape.
    MExpression r = MExpression(5);
    r.SetDisplayOption(AngleRadians);
    switch (builder) {
    case 0: Sin(r, x); break;
    case 1: ArcCot(r, x); break;
    case 2: Abs(r, x); break;
    case 3: GreatestInteger(r, x); break;
    case 4: Ln(r, x); break;
    case 5: SquareRoot(r, x); break;
    case 6: Limit(r, x, MExpression(0), y, 0); break;
    case 7: Limit(r, x, MExpression(0), y, 1); break;
    case 8: Limit(r, x, MExpression(0), y, -1); break;
    case 9: Compose(r, x, y); break;
    case 10: LeibnizDerivative(r, y, x, 2); break;
    default:
        // Input and output are the same object here, so the builder must copy the operand before
        // it overwrites the result.
        r = x;
        Cos(r, r);
        break;
    }
    QCOMPARE(Shape(r), shape);
    QCOMPARE(r.GetState(), int(SimplifyStateDirty));
}

void TestMExpressionModel::polynomialConstructor_data()
{
    QTest::addColumn<int>("c2");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("c0");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("shape");
    // Terms with coefficient 0 are left out, and the flag only reverses the order of the rest.
    // Shape writes 3x^2 as 3xx.
    QTest::newRow("3x^2 - 5 ascending") << 3 << 0 << -5 << true << "sum(-5,3xx)";
    QTest::newRow("3x^2 - 5 descending") << 3 << 0 << -5 << false << "sum(3xx,-5)";
    // With a single term left there is no sum around it, and the zero polynomial still gives a
    // term, 0.
    QTest::newRow("one term") << 0 << 4 << 0 << false << "4x";
    QTest::newRow("constant") << 0 << 0 << 7 << false << "7";
    QTest::newRow("zero") << 0 << 0 << 0 << false << "0";
}

void TestMExpressionModel::polynomialConstructor()
{
    QFETCH(int, c2);
    QFETCH(int, c1);
    QFETCH(int, c0);
    QFETCH(bool, ascending);
    QFETCH(QString, shape);
    MIntegerPolynomial p(3);
    p.SetCoefficient(2, c2);
    p.SetCoefficient(1, c1);
    p.SetCoefficient(0, c0);
    const MExpression e(p, 'x', ascending);
    QCOMPARE(Shape(e), shape);
    // The constructor writes its terms in order and without duplicates, so the node and its
    // children start in standard state, not dirty as after an operator.
    QCOMPARE(e.GetState(), int(SimplifyStateStandard));
    for (int i = 0; i < e.GetChildCount(); ++i)
        QCOMPARE(e.GetChild(i)->GetState(), int(SimplifyStateStandard));
}

void TestMExpressionModel::copyingAndTransfer()
{
    MExpression tree = (Var('x') + MExpression(1)) * Var('y');
    tree.SetDisplayOption(AngleRadians);
    tree.SetCachedExtent(MPrintExtent(1, 2, 3));
    const MExpression copy(tree);
    QCOMPARE(Shape(copy), Shape(tree));
    // The children are copied too, so changing one tree cannot reach the other. Options, state and
    // cached layout come along.
    QVERIFY(copy.GetChild(0) != tree.GetChild(0));
    QCOMPARE(copy.GetAngleUnit(), int(AngleRadians));
    QVERIFY(copy.IsLayoutCached());
    QCOMPARE(copy.GetState(), tree.GetState());

    MExpression self = tree;
    self = self;
    QCOMPARE(Shape(self), Shape(tree));

    // Assigning a node's own child keeps the child's contents.
    MExpression holder = tree;
    // The source is part of the tree being replaced. Deleting the old children before copying it
    // would read freed memory.
    holder = *holder.GetChild(0);
    QCOMPARE(Shape(holder), QStringLiteral("sum(x,1)"));

    // CopyTo appends after what the target already holds.
    MExpression target = Var('z') + Var('w');
    MExpression source = Var('a') + Var('b');
    // Both nodes are sums, so the target ends up with its own two children followed by copies of
    // the source's two.
    source.CopyTo(target);
    QCOMPARE(Shape(target), QStringLiteral("sum(z,w,a,b)"));

    // Reset keeps the options and deletes the children.
    MExpression reset = tree;
    QVERIFY(reset.Reset());
    QCOMPARE(reset.GetNodeType(), int(NodeIllegal));
    QCOMPARE(reset.GetChildCount(), 0);
    QCOMPARE(reset.GetAngleUnit(), int(AngleRadians));
    QCOMPARE(reset.GetState(), int(SimplifyStateDirty));

    // TakeOver of a child: the other children go, the child's shell stays with the caller.
    MExpression parent = Var('a') + Var('b');
    MExpression* child = parent.GetChild(1);
    // The contents of b move into the parent and the emptied child is detached, so the caller must
    // delete it, as the next line does.
    parent.TakeOver(*child);
    delete child;
    QCOMPARE(Shape(parent), QStringLiteral("b"));

    // The parent is already a term, so nothing changes and the call returns false. A real change
    // returns true and marks the node dirty, which is why the state is first set to standard.
    QVERIFY(parent.SetNodeType(NodeTerm) == false);
    parent.SetState(SimplifyStateStandard);
    QVERIFY(parent.SetNodeType(NodeIllegal));
    QCOMPARE(parent.GetState(), int(SimplifyStateDirty));
}

void TestMExpressionModel::moveFromOwnChild()
{
    MExpression tree = Var('a') * (Var('b') + Var('c'));
    // The source is again a child of the target, so it has to be emptied before the target's old
    // children are deleted.
    tree = std::move(*tree.GetChild(1));
    QCOMPARE(Shape(tree), QStringLiteral("sum(b,c)"));

    MExpression moved(std::move(tree));
    QCOMPARE(Shape(moved), QStringLiteral("sum(b,c)"));
    QCOMPARE(tree.GetChildCount(), 0);
}

void TestMExpressionModel::objectNodesOwnTheirObjects()
{
    // Rows and columns count from 1, so At(1, 2) is the top right cell.
    MMatrix m(2, 2);
    *m.At(1, 2) = Var('x');
    MExpression node(m);
    MExpression copy(node);
    QVERIFY(copy.GetMatrix() != node.GetMatrix());
    QVERIFY(copy.GetMatrix()->At(1, 2)->IsIdentical(Var('x')));

    // Copying into a node that already holds a matrix assigns into that matrix.
    MExpression target(MMatrix(1, 1));
    MMatrix* kept = target.GetMatrix();
    node.CopyTo(target);
    // The pointer stays the same while the matrix grows from 1 to 2 rows, so a pointer taken
    // earlier remains valid after the copy.
    QCOMPARE(target.GetMatrix(), kept);
    QCOMPARE(kept->GetRows(), 2);

    // A node whose type changed away from a matrix still deletes it (checked by the leak sanitizer).
    MExpression changed(m);
    // The matrix is tied to the node, not to its type, so GetMatrix() still finds it after the
    // change.
    changed.SetNodeType(NodeSum);
    QVERIFY(changed.GetMatrix());

    MExpression vectors[] = {MExpression(MVectorVar('v', nullptr)), MExpression(MExpVector2D(Var('x'), MExpression(2))),
                             MExpression(MExpVector3D(MExpression(1), MExpression(2), MExpression(3))),
                             MExpression(MIntegral()), MExpression(MEvaluation())};
    // Copies and destroys a node for each remaining kind of object, so an object shared between
    // two nodes would be deleted twice.
    for (const MExpression& v : vectors) {
        const MExpression c(v);
        QCOMPARE(c.GetNodeType(), v.GetNodeType());
    }
    QCOMPARE(vectors[1].GetVector2D()->GetTip().y, 2.0);
    // The first component is the letter x, which has no numeric value, so the tip gets 0 there.
    QCOMPARE(vectors[1].GetVector2D()->GetTip().x, 0.0);
}

void TestMExpressionModel::parseLimitWords()
{
    // The children are variable, point, expression and direction. The single word FromTheLeft
    // yields the -1, and the outer brackets are optional, as the next input shows.
    const MExpression left = ParseLimitWords(CString("[lim as [x] approaches [2] of [x + 1] FromTheLeft]"));
    QCOMPARE(left.GetNodeType(), int(NodeLimit));
    QCOMPARE(left.GetChildCount(), 4);
    QVERIFY(left.GetChild(3)->EqualsInteger(-1));
    QVERIFY(left.GetChild(1)->EqualsInteger(2));
    QCOMPARE(left.GetState(), int(SimplifyStateDirty));

    const MExpression spaced = ParseLimitWords(CString("lim as [x] approaches [2] of [x] from the left"));
    // Written as separate words, the direction is not recognised, and the result is a two-sided
    // limit without a fourth child.
    QCOMPARE(spaced.GetChildCount(), 3);

    const MExpression missing = ParseLimitWords(CString("lim as [x] approaches [2]"));
    // Without the part after "of" no limit is built; the caller gets an illegal node in standard
    // state and has to check the type.
    QCOMPARE(missing.GetNodeType(), int(NodeIllegal));
    QCOMPARE(missing.GetState(), int(SimplifyStateStandard));
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
WS_TEST_GUILESS_MAIN(TestMExpressionModel)
#include "tst_MExpressionModel.moc"
