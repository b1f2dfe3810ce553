// Tests of the expression record: exact bytes, older forms, every node type round trip, damaged input.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "FakeRow.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"

#include "CRuntimeClass.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

namespace ArchiveTest {

FakeRow Row(std::initializer_list<int32_t> values)
{
    return FakeRow(values);
}

MExpression Unary(int32_t type, const MExpression& x)
{
    // UnaryNode fills its first argument, so this wrapper returns the node by value and lets calls
    // be nested inside other expressions.
    MExpression r;
    UnaryNode(r, type, x);
    return r;
}

MExpression Binary(int32_t type, const MExpression& a, const MExpression& b)
{
    // Both operands are copied to the heap, so the new node shares nothing with the caller's
    // expressions.
    return MExpression(type, new MExpression(a), new MExpression(b));
}

// One tree holding every node type, each with non-default options somewhere.
MExpression EveryNodeType()
{
    // The order of the parts matters: everyNodeTypeRoundTrips expects the matrix at child index 6,
    // so new parts belong after it.
    const MExpression x = Var('x');
    MExpression sum = x + MExpression(1) + Frac(3, 4);
    // The sum and the product get different non-default options, so a reader that fell back to the
    // defaults would be noticed.
    sum.SetDisplayOption(FractionInline);
    MExpression product = MExpression(2) * x * MExpression(0.25);
    product.SetDisplayOption(AngleRadians);
    MExpressionArray parts;
    parts.Add(new MExpression(sum));
    parts.Add(new MExpression(product));
    parts.Add(new MExpression(x / MExpression(2)));
    parts.Add(new MExpression(x ^ MExpression(3)));
    parts.Add(new MExpression(Binary(NodeRoot, MExpression(3), x)));
    parts.Add(new MExpression(Binary(NodeLog, MExpression(2), x)));
    MMatrix matrix(2, 2);
    *matrix.At(1, 1) = x;
    *matrix.At(2, 2) = MExpression(MExpression::I);
    // Both flags are switched on here because the round trip test asks the matrix for them after
    // reading.
    matrix.SetDeterminant(true);
    matrix.SetAugmented(true);
    parts.Add(new MExpression(matrix));
    parts.Add(new MExpression(MSummation(Var('k'), MExpression(1), Var('n'), Var('k', 2))));
    // A default-constructed summation covers the record of an object whose parts were never set;
    // the empty integral further down does the same.
    parts.Add(new MExpression(MSummation()));
    for (int32_t t : {NodeAbs, NodeSin, NodeCos, NodeTan, NodeSec, NodeCsc, NodeCot, NodeArcSin, NodeArcCos,
                      NodeArcTan, NodeArcSec, NodeArcCsc, NodeArcCot, NodeGreatestInteger, NodeFactorial, NodeNorm})
        parts.Add(new MExpression(Unary(t, x)));
    MExpression limit;
    // Direction -1 adds a fourth child and direction 0 leaves three, so both lengths of the limit
    // record occur. The variable can be reused because each result is copied into the list first.
    Limit(limit, x, MExpression(0), x, -1);
    parts.Add(new MExpression(limit));
    Limit(limit, x, MExpression(0), x, 0);
    parts.Add(new MExpression(limit));
    MExpression compose;
    Compose(compose, x, Var('g'));
    parts.Add(new MExpression(compose));
    parts.Add(new MExpression(MEvaluation(x, Row({3}), 1)));
    parts.Add(new MExpression(MEvaluation(x, Row({1}), Row({2, 5}))));
    MExpression lagrange = MExpression(NodeLagrange, new MExpression(1), new MExpression(x));
    parts.Add(new MExpression(lagrange));
    MExpression leibniz;
    LeibnizDerivative(leibniz, x, x, 2);
    parts.Add(new MExpression(leibniz));
    MIntegral integral;
    const FakeRow lower = Row({0});
    // One bound row is given and the other is null, so the record has to tell a present row from
    // an absent one.
    integral.Set(x, x, &lower, nullptr);
    parts.Add(new MExpression(integral));
    parts.Add(new MExpression(MIntegral()));
    parts.Add(new MExpression(Binary(NodePermutations, MExpression(5), MExpression(2))));
    parts.Add(new MExpression(Binary(NodeCombinations, MExpression(5), MExpression(2))));
    MVectorVar named('v', nullptr);
    named.SetName(CString("AB"));
    parts.Add(new MExpression(MVectorVar('v', nullptr)));
    parts.Add(new MExpression(named));
    parts.Add(new MExpression(MExpVector2D(x, MExpression(2))));
    parts.Add(new MExpression(MExpVector3D(MExpression(1), x, MExpression(3))));
    MExpression illegal;
    // Reset leaves an illegal node, which must survive the round trip as well.
    illegal.Reset();
    parts.Add(new MExpression(illegal));
    MExpression all;
    all.SetNodeType(NodeSum);
    // The child list takes over the heap nodes collected in parts, so no DeleteAll follows here.
    all.Children().TakeOver(parts);
    return all;
}

MExpression ReadFrom(const QByteArray& bytes)
{
    MExpression e;
    // Exceptions from the reader pass through, which is what the tests of damaged and future
    // records wait for.
    LoadBytes(bytes, [&](CArchive& ar) { ReadExpression(ar, e); });
    return e;
}

QByteArray TermBytes(const MTerm& term)
{
    // Expected records take the term's bytes from the term itself, so these tests pin the layout
    // of the node and not that of the term inside it.
    return StoreBytes([&](CArchive& ar) { term.Store(ar); });
}

class TestMExpressionArchive : public QObject
{
    Q_OBJECT

private slots:
    void leafLayout();
    void childCounts_data();
    void childCounts();
    void everyNodeTypeRoundTrips();
    void olderForm_data();
    void olderForm();
    void futureVersion();
    void readsIntoExistingObject();
    void incompleteNodesStayReadable();
    void damagedCounts_data();
    void damagedCounts();
    void deepNestingIsRefused_data();
    void deepNestingIsRefused();
    void truncatedRecord();
};

void TestMExpressionArchive::leafLayout()
{
    const MExpression five(5);
    // The record opens with 50 and version 3, then come four style codes, the angle unit, the node
    // type and the state. The term follows directly, without a child count. The type and state are
    // written as plain numbers, so renumbering a constant would fail here instead of silently
    // changing stored records.
    const QByteArray expected = Int32s({50, 3, 101, 201, 302, 402, 90, 14, 851}) + TermBytes(five.GetTerm());
    QCOMPARE(ExpressionBytes(five), expected);
}

void TestMExpressionArchive::childCounts_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    // A count of -1 means that the record has no count field, since a quotient has a fixed number
    // of children.
    QTest::newRow("quotient has no count") << 0 << int(NodeQuotient) << -1;
    QTest::newRow("sum of three") << 1 << int(NodeSum) << 3;
    // The count is the only trace of a direction at this level: 4 with one, 3 without.
    QTest::newRow("limit with direction") << 2 << int(NodeLimit) << 4;
    QTest::newRow("limit without direction") << 3 << int(NodeLimit) << 3;
}

void TestMExpressionArchive::childCounts()
{
    QFETCH(int, which);
    QFETCH(int, type);
    QFETCH(int, count);
    MExpression e;
    switch (which) {
    case 0: e = Var('a') / Var('b'); break;
    // Flattening makes all three variables direct children of one sum, as the count of 3 requires.
    case 1: e = Var('a') + Var('b') + Var('c'); e.FlattenTree(); break;
    default: Limit(e, Var('x'), MExpression(0), Var('x'), which == 2 ? 1 : 0); break;
    }
    const QByteArray bytes = ExpressionBytes(e);
    // These freshly built nodes carry state 850, where the number leaf in leafLayout has 851.
    QByteArray head = Int32s({50, 3, 101, 201, 302, 402, 90, type, 850});
    if (count >= 0)
        head += Int32s({count});
    QVERIFY(bytes.startsWith(head));
    // After the header come exactly the child records.
    QByteArray children;
    // Each child is stored on its own for comparison, so this also shows that a child is a
    // complete record with its own header. Comparing up to the end of the bytes rules out any
    // trailing data.
    for (int i = 0; i < e.GetChildCount(); ++i)
        children += ExpressionBytes(*e.GetChild(i));
    QCOMPARE(bytes.mid(head.size()), children);
}

void TestMExpressionArchive::everyNodeTypeRoundTrips()
{
    const MExpression all = EveryNodeType();
    const QByteArray bytes = ExpressionBytes(all);
    const MExpression read = ReadFrom(bytes);
    // Equal bytes alone would not reveal a field that the writer leaves out, so the loop below
    // compares the nodes as well.
    QCOMPARE(ExpressionBytes(read), bytes);
    QCOMPARE(read.GetChildCount(), all.GetChildCount());
    for (int i = 0; i < all.GetChildCount(); ++i) {
        const MExpression& a = *all.GetChild(i);
        const MExpression& b = *read.GetChild(i);
        QCOMPARE(b.GetNodeType(), a.GetNodeType());
        QCOMPARE(b.GetState(), a.GetState());
        QCOMPARE(b.GetFractionStyle(), a.GetFractionStyle());
        QCOMPARE(b.GetAngleUnit(), a.GetAngleUnit());
        // The layout cache is not part of the record, so a node just read must have none.
        QVERIFY(!b.IsLayoutCached());
        // Nodes that are not valid, such as the illegal one, are covered by the bytes and the
        // fields above, not by IsIdentical.
        if (a.IsValid())
            QVERIFY2(a.IsIdentical(b), qPrintable(Shape(a)));
    }
    QVERIFY(read.GetChild(6)->GetMatrix()->IsAugmented());
    QVERIFY(read.GetChild(6)->GetMatrix()->IsDeterminant());
}

void TestMExpressionArchive::olderForm_data()
{
    QTest::addColumn<int>("combined");
    QTest::addColumn<int>("termStyle");
    QTest::addColumn<int>("juxtaposeStyle");
    // The two styles share one integer: 301402 splits into 301 and 402.
    QTest::newRow("combined code") << 301 * 1000 + 402 << 301 << 402;
    // The value 302 holds no juxtaposition style, so the expected 401 is the one the target was
    // given beforehand.
    QTest::newRow("term style alone") << 302 << 302 << 401;
}

void TestMExpressionArchive::olderForm()
{
    QFETCH(int, combined);
    QFETCH(int, termStyle);
    QFETCH(int, juxtaposeStyle);
    const MExpression x = Var('x');
    // The older form starts directly with the style codes, without the leading 50 and the version.
    const QByteArray bytes = Int32s({101, 202, combined, NodeTerm, 851}) + TermBytes(x.GetTerm());
    // The older form has no angle unit and maybe no juxtaposition style: the target keeps its own.
    MExpression target;
    // Both options differ from the defaults, so a value that was kept can be told from one that
    // was reset.
    target.SetDisplayOption(AngleRadians);
    target.SetDisplayOption(JuxtaposeBracketImaginary);
    LoadBytes(bytes, [&](CArchive& ar) { ReadExpression(ar, target); });
    QCOMPARE(target.GetProductStyle(), 202);
    QCOMPARE(target.GetTermStyle(), termStyle);
    QCOMPARE(target.GetJuxtaposeStyle(), juxtaposeStyle);
    QCOMPARE(target.GetAngleUnit(), int(AngleRadians));
    QCOMPARE(target.GetState(), 851);
    QVERIFY(target.IsIdentical(x));
}

void TestMExpressionArchive::futureVersion()
{
    // Version 4 is one above the version written today. The style 102 and the angle unit 91 are
    // there to show that nothing from a refused record is applied.
    const QByteArray bytes = Int32s({50, 4, 102, 201, 302, 402, 91, NodeTerm, 851});
    MExpression target = Var('x') + Var('y');
    bool thrown = false;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { ReadExpression(ar, target); });
    } catch (const MLoadingFutureVersionException&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The old sum does not survive the failed read: the target ends as an illegal node without
    // children, and its fraction style is still the default.
    QCOMPARE(target.GetNodeType(), int(NodeIllegal));
    QCOMPARE(target.GetChildCount(), 0);
    QCOMPARE(target.GetFractionStyle(), int(FractionStacked));

    // A matrix record of version 3 inside the node is refused the same way.
    QByteArray matrix = ExpressionBytes(MExpression(MMatrix(1, 1)));
    // The version of the matrix record is the integer after the type and state. Searching for all
    // three together keeps any other 2 in the record from being changed.
    matrix.replace(Int32s({NodeMatrix, 850, 2}), Int32s({NodeMatrix, 850, 3}));
    QVERIFY_EXCEPTION_THROWN(ReadFrom(matrix), MLoadingFutureVersionException);
}

void TestMExpressionArchive::readsIntoExistingObject()
{
    MMatrix m(1, 2);
    *m.At(1, 2) = Var('q');
    const QByteArray bytes = ExpressionBytes(MExpression(m));
    // The target starts with a matrix of another size, so the read has to resize it.
    MExpression target(MMatrix(3, 3));
    MMatrix* kept = target.GetMatrix();
    LoadBytes(bytes, [&](CArchive& ar) { ReadExpression(ar, target); });
    // The matrix object is refilled and not replaced, so a pointer taken before the read stays
    // usable.
    QCOMPARE(target.GetMatrix(), kept);
    QCOMPARE(kept->GetColumns(), 2);
    QVERIFY(kept->At(1, 2)->IsIdentical(Var('q')));

    MExpression illegal;
    illegal.Reset();
    const QByteArray illegalBytes = ExpressionBytes(illegal);
    // An illegal node is the header alone, with neither a count nor a term after it.
    QCOMPARE(illegalBytes, Int32s({50, 3, 101, 201, 302, 402, 90, NodeIllegal, 850}));
    QCOMPARE(ReadFrom(illegalBytes).GetNodeType(), int(NodeIllegal));
}

void TestMExpressionArchive::incompleteNodesStayReadable()
{
    // A d/dx node of two children is written with a third (illegal) child, so it reads back whole.
    MExpression leibniz = MExpression(NodeLeibniz, new MExpression(1), new MExpression(Var('x')));
    const MExpression read = ReadFrom(ExpressionBytes(leibniz));
    QCOMPARE(read.GetChildCount(), 3);
    QVERIFY(!read.GetChild(2)->IsLegal());
    // The original has two children and the copy three, yet both store the same bytes, so saving
    // again changes nothing.
    QCOMPARE(ExpressionBytes(read), ExpressionBytes(leibniz));

    // A product the edits emptied reads back empty.
    MExpression empty = MExpression(1) * MExpression(1);
    // Both factors are 1, so removing them leaves a product without any children.
    QVERIFY(empty.Children().RemoveUnitFactors());
    const MExpression emptyRead = ReadFrom(ExpressionBytes(empty));
    QCOMPARE(emptyRead.GetNodeType(), int(NodeProduct));
    QCOMPARE(emptyRead.GetChildCount(), 0);

    // An object node that lost its object writes an empty one.
    MExpression bare = Var('x');
    // Changing the type does not create a matrix, so the node now claims an object it does not
    // have.
    bare.SetNodeType(NodeMatrix);
    const MExpression matrix = ReadFrom(ExpressionBytes(bare));
    QVERIFY(matrix.GetMatrix());
    QVERIFY(!matrix.GetMatrix()->IsWellFormed());
}

void TestMExpressionArchive::damagedCounts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::newRow("negative product") << int(NodeProduct) << -3;
    QTest::newRow("huge sum") << int(NodeSum) << 0x7FFFFFFF;
    // A limit has three or four children, so both 5 and 2 are refused.
    QTest::newRow("limit of five") << int(NodeLimit) << 5;
    QTest::newRow("limit of two") << int(NodeLimit) << 2;
    QTest::newRow("prime notation of one") << int(NodeLagrange) << 1;
    QTest::newRow("composition more than the data") << int(NodeCompose) << 40;
}

void TestMExpressionArchive::damagedCounts()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QByteArray bytes = Int32s({50, 3, 101, 201, 302, 402, 90, type, 850, count});
    // Three good children follow the count. For a limit of two or a prime notation of one the data
    // would suffice, so the refusal has to come from the count itself.
    for (int i = 0; i < 3; ++i)
        bytes += ExpressionBytes(MExpression(i));
    QVERIFY_EXCEPTION_THROWN(ReadFrom(bytes), MArchiveCorruptData);
}

void TestMExpressionArchive::deepNestingIsRefused_data()
{
    QTest::addColumn<bool>("throughMatrices");
    QTest::newRow("absolute values") << false;
    QTest::newRow("matrices in matrices") << true;
}

void TestMExpressionArchive::deepNestingIsRefused()
{
    QFETCH(bool, throughMatrices);
    QByteArray bytes;
    // Each header opens a child of the one before it and no level is ever finished, so an
    // unlimited reader would recurse 5000 deep. The headers use the older form, which keeps them
    // short.
    for (int i = 0; i < 5000; ++i) {
        // Here the nesting passes through the entry of a matrix, so the depth must be counted
        // across the matrix record too.
        if (throughMatrices)
            bytes += Int32s({101, 201, 302, NodeMatrix, 850, 2, 1, 1, 0});
        else
            bytes += Int32s({101, 201, 302, NodeAbs, 850});
    }
    QVERIFY_EXCEPTION_THROWN(ReadFrom(bytes), MArchiveCorruptData);

    // Nesting of a believable depth still reads.
    MExpression deep = Var('x');
    // Together with the 5000 levels above, this places the accepted limit somewhere from 200 up to
    // below 5000.
    for (int i = 0; i < 200; ++i)
        deep = Unary(NodeAbs, deep);
    QCOMPARE(ExpressionBytes(ReadFrom(ExpressionBytes(deep))), ExpressionBytes(deep));
}

void TestMExpressionArchive::truncatedRecord()
{
    // A cut-off record reads missing integers as 0 or stops with the archive's error; never worse.
    const QByteArray whole = ExpressionBytes((Var('x') + Var('y', 2) + MExpression(0.5)) / Var('y'));
    int refused = 0;
    // Every proper prefix is tried, from no bytes at all to one byte short of the whole.
    for (int cut = 0; cut < whole.size(); ++cut) {
        MExpression e;
        try {
            LoadBytes(whole.left(cut), [&](CArchive& ar) { ReadExpression(ar, e); });
            // A read that ends without an error must still leave a tree that can be walked.
            QVERIFY(e.NodeCount() >= 1);
        } catch (const MArchiveException&) {
            ++refused;
        }
    }
    // Without this the test would pass even if no cut ever reached the error path.
    QVERIFY(refused > 0);
}

} // namespace ArchiveTest

WS_TEST_GUILESS_MAIN(ArchiveTest::TestMExpressionArchive)
#include "tst_MExpressionArchive.moc"
