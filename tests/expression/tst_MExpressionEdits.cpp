// Tests of the in-place edits: tree-wide setters, factor orderings, splits, matrix arithmetic, rounding.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "SineNode.h"

#include "MMatrix.h"

#include <QtTest/QtTest>

namespace EditsTest {

MExpression Product(std::initializer_list<MExpression> factors)
{
    // The factors become direct children in the given order, which gives the tests a flat product
    // whatever the multiplication operator would build.
    MExpression p;
    p.SetNodeType(NodeProduct);
    for (const MExpression& f : factors)
        p.Children().Add(new MExpression(f));
    return p;
}

// Every node of the tree has the state and no cached layout.
bool AllDirty(const MExpression& e)
{
    // One clean node or one cached layout anywhere in the tree is enough to make the answer false.
    if (e.GetState() != SimplifyStateDirty || e.IsLayoutCached())
        return false;
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (!AllDirty(*e.GetChild(i)))
            return false;
    }
    return true;
}

void MarkClean(MExpression& e)
{
    // Tests call this before an edit. A new node may already be dirty and without a layout, so
    // only a node marked clean can show that the edit itself reset them.
    e.SetSimplifyState(SimplifyStateStandard, false);
    e.SetCachedExtent(MPrintExtent(1, 1, 0));
}

class TestMExpressionEdits : public QObject
{
    Q_OBJECT

private slots:
    void displayOptions();
    void simplifyStateAndLayout();
    void leafRewrites();
    void productOrderings_data();
    void productOrderings();
    void editsMarkTheNodeDirty();
    void matrixProducts();
    void matrixSums();
    void splits();
    void childReplacement();
    void simplifyChildren();
    void roundToMultiple();
};

void TestMExpressionEdits::displayOptions()
{
    MExpression e = SinOf(Var('x')) + MExpression(2);
    e.SetDisplayOption(AngleRadians);
    QCOMPARE(e.GetAngleUnit(), int(AngleRadians));
    // The option reaches children and grandchildren, not just the node it is set on.
    QCOMPARE(e.GetChild(0)->GetAngleUnit(), int(AngleRadians));
    QCOMPARE(e.GetChild(0)->GetChild(0)->GetAngleUnit(), int(AngleRadians));
    QCOMPARE(e.GetChild(1)->GetAngleUnit(), int(AngleRadians));
    // A code changes only the setting it belongs to, so choosing an angle unit leaves the product
    // style alone.
    QCOMPARE(e.GetProductStyle(), int(ProductDotSign));
    // An unknown code is answered with false and changes nothing.
    QVERIFY(!e.ApplyDisplayOption(999, false));
    QCOMPARE(e.GetAngleUnit(), int(AngleRadians));

    // With true as the second argument the option stays on this node, and the child keeps its
    // plain negatives.
    e.ApplyDisplayOption(TermBracketNegatives, true);
    QCOMPARE(e.GetTermStyle(), int(TermBracketNegatives));
    QCOMPARE(e.GetChild(0)->GetTermStyle(), int(TermPlainNegatives));

    // A matrix node passes the code to every entry of its matrix.
    MExpression m(MMatrix(2, 2));
    *m.GetMatrix()->At(2, 1) = Var('x') / MExpression(2);
    m.SetDisplayOption(FractionInline);
    QCOMPARE(m.GetMatrix()->At(1, 1)->GetFractionStyle(), int(FractionInline));
    // The code also goes down inside an entry, here to the denominator of x/2.
    QCOMPARE(m.GetMatrix()->At(2, 1)->GetChild(1)->GetFractionStyle(), int(FractionInline));
}

void TestMExpressionEdits::simplifyStateAndLayout()
{
    MExpression e = Var('x') + Var('y');
    e.SetCachedExtent(MPrintExtent(5, 5, 1));
    e.SetSimplifyState(SimplifyStateFactored, true);
    QCOMPARE(e.GetChild(1)->GetState(), int(SimplifyStateFactored));
    // The factored state is passed to the children but leaves the state of their terms alone; the
    // dirty state below goes down into the terms too.
    QCOMPARE(e.GetChild(1)->GetTerm().GetState(), int(TermStateNormal));
    // Changing the state does not discard the cached extent; that takes InvalidateLayout.
    QVERIFY(e.IsLayoutCached());
    e.SetSimplifyState(SimplifyStateDirty, true);
    QCOMPARE(e.GetChild(0)->GetTerm().GetState(), int(TermStateDirty));

    // The child gets an extent of its own, so the check below shows that the call clears the whole
    // tree.
    e.GetChild(0)->SetCachedExtent(MPrintExtent(1, 1, 0));
    e.InvalidateLayout();
    QVERIFY(!e.IsLayoutCached());
    QVERIFY(!e.GetChild(0)->IsLayoutCached());
}

void TestMExpressionEdits::leafRewrites()
{
    MExpression e = Mono(3, 'x', 2) * MExpression(MTerm(SymbolPi, 1, 2)) + MExpression(MExpression::E) * MExpression(4);
    MExpression dropped = e;
    // With these flags x and e are dropped and pi stays: 3x^2 becomes 3, 2 pi is kept, and e
    // becomes 1.
    dropped.DropVariables(false, true);
    QCOMPARE(Shape(dropped), QStringLiteral("sum(prod(3,2PI),prod(1,4))"));
    QVERIFY(AllDirty(dropped));

    // Products and quotients pass it on; a sum is left as it is.
    MExpression coefficients = Mono(-3, 'x', 2) / (Mono(5, 'y', 1) * Mono(-1, 'z', 1));
    // Signs go together with the coefficients: -3x^2 over 5y times -z becomes x^2 over y times z.
    coefficients.DropCoefficients();
    QCOMPARE(Shape(coefficients), QStringLiteral("quot(xx,prod(y,z))"));
    MExpression sum = Mono(-3, 'x', 2) + Mono(7, 'z', 1);
    sum.DropCoefficients();
    QCOMPARE(Shape(sum), QStringLiteral("sum(-3xx,7z)"));

    MExpression derivative = Mono(5, 'x', 3);
    // The state is set to standard first, so the dirty state checked below must come from the
    // differentiation.
    derivative.SetSimplifyState(SimplifyStateStandard, false);
    derivative.DifferentiateTerm('x', 0);
    QCOMPARE(Shape(derivative), QStringLiteral("15xx"));
    QCOMPARE(derivative.GetState(), int(SimplifyStateDirty));

    MExpression leading = (Mono(2, 'x', 1) * Var('y')) + MExpression(1);
    MarkClean(leading);
    // The sign goes to the leaf reached by following first children: from the sum to the product
    // to 2x, which becomes -2x. The nodes on that path become dirty, while the sibling 1 keeps its
    // state.
    QVERIFY(leading.NegateLeadingLeaf());
    QCOMPARE(Shape(leading), QStringLiteral("sum(prod(-2x,y),1)"));
    QCOMPARE(leading.GetState(), int(SimplifyStateDirty));
    QCOMPARE(leading.GetChild(0)->GetChild(0)->GetState(), int(SimplifyStateDirty));
    QCOMPARE(leading.GetChild(1)->GetState(), int(SimplifyStateStandard));
    MExpression childless(MMatrix(1, 1));
    // A matrix node has no children and so no leading leaf, and the call reports failure.
    QVERIFY(!childless.NegateLeadingLeaf());

    MExpression terms = Var('x') * Var('x');
    terms.NormalizeTerms();
    QCOMPARE(terms.GetChild(0)->GetTerm().GetState(), int(TermStateNormal));
}

void TestMExpressionEdits::productOrderings_data()
{
    // The number selects the method in the switch below: 0 orders the factors, 1 moves quotients
    // first, 2 combines leaves and 3 moves a leaf first.
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("answer");
    // The other factors come first, then roots, sums and logarithms, so the logarithm moves from
    // the front to the end.
    QTest::newRow("order: roots, sums, logs last") << 0 << "log,root,3,sum" << "prod(3,root(2,x),sum(x,1),log(2,x))" << true;
    QTest::newRow("order: a sum before a root") << 0 << "3,sum,root" << "prod(3,root(2,x),sum(x,1))" << true;
    QTest::newRow("order: already in order") << 0 << "x,root,root,sum,log" << "prod(x,root(2,x),root(2,x),sum(x,1),log(2,x))" << true;
    // Only the quotient moves; x and y keep their order behind it.
    QTest::newRow("quotients first") << 1 << "x,half,y" << "prod(quot(1,2),x,y)" << true;
    // The answer is true although nothing moves, so it does not tell whether the order changed.
    // The same holds for the row that is already in order.
    QTest::newRow("quotient already first") << 1 << "half,x" << "prod(quot(1,2),x)" << true;
    // The leaves 2 and 3x merge into 6x where the first of them stood, and the sine stays a
    // separate factor.
    QTest::newRow("combine leaves") << 2 << "2,sin,3x" << "prod(6x,sin(x))" << true;
    // A single leaf has nothing to combine with and is not moved to the front.
    QTest::newRow("only leaf is last") << 2 << "sin,3" << "prod(sin(x),3)" << true;
    QTest::newRow("leaf to the front") << 3 << "sin,3" << "prod(3,sin(x))" << true;
    // Here, unlike with the other orderings, false means that no move was needed.
    QTest::newRow("leaf already first") << 3 << "3,sin" << "prod(3,sin(x))" << false;
}

void TestMExpressionEdits::productOrderings()
{
    QFETCH(int, edit);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, answer);
    MExpression factors;
    factors.SetNodeType(NodeProduct);
    // A name must be one handled in this chain: any other text ends in toInt, which gives 0 for
    // text that is not a number.
    for (const QString& name : before.split(',')) {
        MExpression f;
        if (name == "log")
            Log(f, MExpression(2), Var('x'));
        else if (name == "root")
            SquareRoot(f, Var('x'));
        else if (name == "sum")
            f = Var('x') + MExpression(1);
        else if (name == "half")
            f = MExpression(1) / MExpression(2);
        else if (name == "sin")
            f = SinOf(Var('x'));
        else if (name == "3x")
            f = Mono(3, 'x', 1);
        else if (name.size() == 1 && name[0].isLetter())
            f = Var(name[0].toLatin1());
        else
            f = MExpression(name.toInt());
        factors.Children().Add(new MExpression(f));
    }
    // The preset true stands for CombineLeafFactors, whose row gives true because no result is
    // taken from that call.
    bool result = true;
    switch (edit) {
    case 0: result = factors.OrderProductFactors(); break;
    case 1: result = factors.MoveQuotientFactorsFirst(); break;
    case 2: factors.CombineLeafFactors(); break;
    default: result = factors.MoveLeafFactorFirst(); break;
    }
    QCOMPARE(Shape(factors), after);
    QCOMPARE(result, answer);
    // A node that is not a product is refused, whatever the current row.
    QVERIFY(!(Var('x') + Var('y')).MoveLeafFactorFirst());
}

void TestMExpressionEdits::editsMarkTheNodeDirty()
{
    MExpression p = Product({Var('a'), MExpression(1) / MExpression(2)});
    MarkClean(p);
    p.MoveQuotientFactorsFirst();
    QCOMPARE(p.GetState(), int(SimplifyStateDirty));
    QVERIFY(!p.IsLayoutCached());

    // The quotient already stands first, so the call changes nothing and must not cost the node
    // its simplified state.
    MExpression unchanged = Product({MExpression(1) / MExpression(2), Var('a')});
    MarkClean(unchanged);
    unchanged.MoveQuotientFactorsFirst();
    QCOMPARE(unchanged.GetState(), int(SimplifyStateStandard));

    MExpression combined = Product({MExpression(2), Var('a'), MExpression(3)});
    MarkClean(combined);
    combined.CombineLeafFactors();
    QCOMPARE(combined.GetState(), int(SimplifyStateDirty));
    QCOMPARE(combined.GetChild(0)->GetState(), int(SimplifyStateDirty));

    MExpression quotient = Var('a') / Var('b');
    MarkClean(quotient);
    MExpressionArray first;
    MExpressionArray second;
    // The split moves the factors out of the quotient, which is therefore dirty afterwards. The
    // caller now owns the nodes in both arrays and has to delete them.
    quotient.SplitIntoFactorLists(first, second);
    QCOMPARE(quotient.GetState(), int(SimplifyStateDirty));
    first.DeleteAll();
    second.DeleteAll();

    MExpression leaf = Mono(2, 'x', 2);
    MarkClean(leaf);
    leaf.DropCoefficients();
    QCOMPARE(leaf.GetState(), int(SimplifyStateDirty));
    QVERIFY(!leaf.IsLayoutCached());
}

void TestMExpressionEdits::matrixProducts()
{
    MMatrix m(2, 2);
    *m.At(1, 1) = MExpression(1);
    *m.At(1, 2) = MExpression(2);
    *m.At(2, 1) = MExpression(3);
    *m.At(2, 2) = MExpression(4);
    // The scalar goes into every entry, so the entry at row 1, column 2 becomes 2 x 2 = 4.
    MExpression scaled = Product({MExpression(2), MExpression(m)});
    QVERIFY(scaled.MultiplyMatrixFactors(801));
    // The node stays a product with the matrix as its one child; it is not unwrapped.
    QCOMPARE(scaled.GetNodeType(), int(NodeProduct));
    QCOMPARE(scaled.GetChildCount(), 1);
    const MMatrix& result = *scaled.GetChild(0)->GetMatrix();
    QCOMPARE(Shape(*result.At(1, 2)), QStringLiteral("4"));
    // The argument decides how the entries are left: 801 gives the standard state, 800 below gives
    // the factored one.
    QCOMPARE(result.At(1, 2)->GetState(), int(SimplifyStateStandard));

    // A scalar to the right of the matrix is absorbed too: the entry 3 becomes 3k.
    MExpression rightScalar = Product({MExpression(m), Var('k')});
    rightScalar.MultiplyMatrixFactors(800);
    QCOMPARE(Shape(*rightScalar.GetChild(0)->GetMatrix()->At(2, 1)), QStringLiteral("3k"));
    QCOMPARE(rightScalar.GetChild(0)->GetMatrix()->At(2, 1)->GetState(), int(SimplifyStateFactored));

    MMatrix column(2, 1);
    // The sizes 2x2, 2x2 and 2x1 fit in this order, so the chain collapses to one matrix with a
    // single column.
    MExpression chain = Product({MExpression(m), MExpression(m), MExpression(column)});
    QVERIFY(chain.MultiplyMatrixFactors(801));
    QCOMPARE(chain.GetChildCount(), 1);
    QCOMPARE(chain.GetChild(0)->GetMatrix()->GetColumns(), 1);

    // A 2x1 matrix cannot be multiplied by another 2x1 matrix, so the call answers false and both
    // factors stay.
    MExpression mismatch = Product({MExpression(column), MExpression(column)});
    QVERIFY(!mismatch.MultiplyMatrixFactors(801));
    QCOMPARE(mismatch.GetChildCount(), 2);
    QVERIFY(!(Var('x') + Var('y')).MultiplyMatrixFactors(801));
}

void TestMExpressionEdits::matrixSums()
{
    MMatrix m(1, 2);
    MMatrix other(2, 1);
    MExpression sum = MExpression(m) + MExpression(other);
    // The second 1x2 matrix is not next to the first, so matching sizes must be found past the 2x1
    // matrix between them.
    sum.Children().Add(new MExpression(m));
    sum.Children().Add(new MExpression(Var('x')));
    QVERIFY(sum.AddMatrixChildren(801));
    // The two 1x2 matrices become one, while the 2x1 matrix and x remain, which leaves three
    // children. The answer is true even though not everything could be added.
    QCOMPARE(sum.GetChildCount(), 3);
    QCOMPARE(Shape(*sum.GetChild(0)->GetMatrix()->At(1, 1)), QStringLiteral("0"));
    QVERIFY(!Var('x').AddMatrixChildren(801));
}

void TestMExpressionEdits::splits()
{
    MExpression power = (Var('x') + MExpression(1)) ^ Var('n');
    MExpression exponent;
    QVERIFY(power.SplitPower(exponent));
    // The node itself becomes the base, and the exponent is returned through the argument.
    QCOMPARE(Shape(power), QStringLiteral("sum(x,1)"));
    QCOMPARE(Shape(exponent), QStringLiteral("n"));

    // In a leaf the exponent is held in the term and not in a child, so x^3 has to be split into x
    // and the number 3.
    MExpression leaf = Var('x', 3);
    QVERIFY(leaf.SplitPower(exponent));
    QCOMPARE(Shape(leaf), QStringLiteral("x"));
    QVERIFY(exponent.EqualsInteger(3));
    MExpression two = Mono(2, 'x', 3);
    // In 2x^3 the exponent does not apply to the 2, so the term as a whole is not a power and is
    // refused.
    QVERIFY(!two.SplitPower(exponent));
    QVERIFY(!(Var('x') + Var('y')).SplitPower(exponent));

    MExpression quotient = (Var('a') * Var('b')) / Var('c');
    MExpressionArray numerator;
    MExpressionArray denominator;
    quotient.SplitIntoFactorLists(numerator, denominator);
    // A product above the line is broken up into its factors, so a and b are listed separately.
    QCOMPARE(numerator.GetCount(), 2);
    QCOMPARE(denominator.GetCount(), 1);
    // The quotient gives its children away, so both arrays must be freed below.
    QCOMPARE(quotient.GetChildCount(), 0);
    numerator.DeleteAll();
    denominator.DeleteAll();

    MExpression keep = (Var('a') + Var('b')) / Var('c');
    keep.KeepNumerator();
    QCOMPARE(Shape(keep), QStringLiteral("sum(a,b)"));
    MExpression notQuotient = Var('a') + Var('b');
    // On anything but a quotient the call does nothing.
    notQuotient.KeepNumerator();
    QCOMPARE(Shape(notQuotient), QStringLiteral("sum(a,b)"));
}

void TestMExpressionEdits::childReplacement()
{
    MExpression q = Var('a') / Var('b');
    q.ReplaceByChild(1);
    QCOMPARE(Shape(q), QStringLiteral("b"));
    // The node is now the leaf b without children, so index 4 does not exist and the node stays as
    // it is.
    q.ReplaceByChild(4);
    QCOMPARE(Shape(q), QStringLiteral("b"));

    // The sum is built by hand because adding two expressions would give it two children.
    MExpression single;
    single.SetNodeType(NodeSum);
    single.Children().Add(new MExpression(Var('z') * Var('w')));
    single.UnwrapSingleChild();
    QCOMPARE(Shape(single), QStringLiteral("prod(z,w)"));
}

void TestMExpressionEdits::simplifyChildren()
{
    MExpression e = SinOf(Var('x')) + Var('y');
    // Null options are accepted.
    e.SimplifyChildren(nullptr);
    QCOMPARE(e.GetChild(0)->GetState(), int(SimplifyStateStandard));
    QCOMPARE(e.GetChild(1)->GetState(), int(SimplifyStateStandard));
    e.SimplifyChildrenFactored(nullptr);
    // The children were already in the standard state, so the factored pass must work on them
    // again and not stop at a simplified child.
    QCOMPARE(e.GetChild(0)->GetState(), int(SimplifyStateFactored));

    // A child that comes out illegal makes the node illegal.
    MExpression broken = Var('y') + Var('z');
    // The first child is turned into a sine node that ends up without an operand.
    broken.GetChild(0)->SetNodeType(NodeSin);
    broken.GetChild(0)->Children().Add(nullptr);
    broken.GetChild(0)->Children().RemoveAll();
    MSimplifyOptions noDepth;
    // With no depth budget left the operand-free sine comes out illegal, and the sum has to take
    // that over.
    noDepth.depthBudget = 0;
    broken.SimplifyChildren(&noDepth);
    QCOMPARE(broken.GetNodeType(), int(NodeIllegal));
}

void TestMExpressionEdits::roundToMultiple()
{
    MExpression twoThirds = MExpression(2) / MExpression(3);
    // The value 0.666... goes to the nearest multiple of 0.01, which is 0.67, and the quotient is
    // replaced by a single number leaf.
    QVERIFY(twoThirds.EvaluateAndRoundToMultiple(0.01));
    QCOMPARE(twoThirds.GetNodeType(), int(NodeTerm));
    // QCOMPARE allows a tiny relative difference between doubles, so the last bits of the rounding
    // do not matter.
    QCOMPARE(twoThirds.GetTerm().GetCoefficient().GetValue(), 0.67);
    QCOMPARE(twoThirds.GetState(), int(SimplifyStateStandard));

    MExpression variable = MExpression(1) / Var('x');
    // An expression with a variable has no single value, so the call fails and the quotient must
    // be left whole.
    QVERIFY(!variable.EvaluateAndRoundToMultiple(0.01));
    QCOMPARE(variable.GetNodeType(), int(NodeQuotient));
}

} // namespace EditsTest

WS_TEST_GUILESS_MAIN(EditsTest::TestMExpressionEdits)
#include "tst_MExpressionEdits.moc"
