// The archive test of a row holding every kind of math object, and an expression holding every node
// type: written, read back byte for byte, and refused at every truncation.
#include "TestMain.h"
#include "../ArchiveBuffers.h"

#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MFancyText.h"
#include "MInequality.h"
#include "MIntegral.h"
#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMatrix.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "MVerticalList.h"

#include "MArchiveException.h"

#include <QtTest/QtTest>

#include <set>

namespace RowArchiveTest {

MExpression E(const char* text)
{
    return MExpression(CString(text));
}

// UnaryNode fills its first argument instead of returning a node; this wrapper returns it, so it
// can be used inside a larger expression.
MExpression Unary(int32_t type, const MExpression& x)
{
    MExpression r;
    UnaryNode(r, type, x);
    return r;
}

// The node constructor takes pointers, so each operand is copied to the heap. The caller's x stays
// untouched and can be used again for the next part.
MExpression Binary(int32_t type, const MExpression& a, const MExpression& b)
{
    return MExpression(type, new MExpression(a), new MExpression(b));
}

// A sum whose parts hold every node type.
MExpression EveryNodeType()
{
    const MExpression x = E("x");
    MExpressionArray parts;
    parts.Add(new MExpression(E("x+1")));
    parts.Add(new MExpression(E("2x*y")));
    parts.Add(new MExpression(x / MExpression(2)));
    parts.Add(new MExpression(x ^ MExpression(3)));
    parts.Add(new MExpression(Binary(NodeRoot, MExpression(3), x)));
    parts.Add(new MExpression(Binary(NodeLog, MExpression(2), x)));
    // Rows and columns count from 1, so At(2, 2) is the last cell. The two cells not set here keep
    // their default value.
    MMatrix matrix(2, 2);
    *matrix.At(1, 1) = x;
    *matrix.At(2, 2) = MExpression(MExpression::I);
    parts.Add(new MExpression(matrix));
    parts.Add(new MExpression(MSummation(E("k"), MExpression(1), E("n"), E("k^2"))));
    // These types all take a single operand, so one loop covers them. A new one-operand type
    // belongs in this list.
    for (int32_t t : {NodeAbs, NodeSin, NodeCos, NodeTan, NodeSec, NodeCsc, NodeCot, NodeArcSin, NodeArcCos,
                      NodeArcTan, NodeArcSec, NodeArcCsc, NodeArcCot, NodeGreatestInteger, NodeFactorial, NodeNorm})
        parts.Add(new MExpression(Unary(t, x)));
    MExpression limit;
    Limit(limit, x, MExpression(0), x, -1);
    parts.Add(new MExpression(limit));
    MExpression compose;
    Compose(compose, x, E("g"));
    parts.Add(new MExpression(compose));
    parts.Add(new MExpression(MEvaluation(x, MExpression(1), MExpression(2))));
    parts.Add(new MExpression(MExpression(NodeLagrange, new MExpression(1), new MExpression(x))));
    MExpression leibniz;
    LeibnizDerivative(leibniz, x, x, 2);
    parts.Add(new MExpression(leibniz));
    MIntegral integral;
    const MMathList lower(MMathObject(MExpression(0)));
    // Only the lower bound is given. The record thus holds an integral with one bound present and
    // the other absent.
    integral.Set(x, x, &lower, nullptr);
    parts.Add(new MExpression(integral));
    parts.Add(new MExpression(Binary(NodePermutations, MExpression(5), MExpression(2))));
    parts.Add(new MExpression(Binary(NodeCombinations, MExpression(5), MExpression(2))));
    parts.Add(new MExpression(MVectorVar('v', nullptr)));
    parts.Add(new MExpression(MExpVector2D(x, MExpression(2))));
    parts.Add(new MExpression(MExpVector3D(MExpression(1), x, MExpression(3))));
    MExpression illegal;
    // Reset supplies the NodeIllegal part. Its type lies outside the run from NodeSum to NodeNorm
    // and is checked on its own in the coverage test.
    illegal.Reset();
    parts.Add(new MExpression(illegal));
    MExpression all;
    // The sum is put together by hand: the type is set and the array of parts handed over. Adding
    // the parts with operators could merge or rearrange them and lose a node type.
    all.SetNodeType(NodeSum);
    all.Children().TakeOver(parts);
    return all;
}

// Walks the tree depth first and notes every type it meets once, so types that occur only deep
// inside a part, such as numbers and variables, are found as well.
void CollectNodeTypes(const MExpression& e, std::set<int32_t>& types)
{
    types.insert(e.GetNodeType());
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        // A child may be null and is then skipped.
        if (e.GetChild(i))
            CollectNodeTypes(*e.GetChild(i), types);
    }
}

MSolutionSet Solutions()
{
    MSolutionSet set;
    set.AddSolution(E("-2"), 1);
    set.AddSolution(E("1/3"), 1);
    return set;
}

MLineGraph NumberLine()
{
    MLineGraph line(-5, 5, 4.0);
    line.AddInterval(MInterval(1, -2.0, 3.0, 0));
    return line;
}

MVerticalList System()
{
    MVerticalList list;
    list.AddRow(MMathObject(MEquation(E("2x+3y"), E("7"))));
    list.AddRow(MMathObject(MEquation(E("x-y"), E("1"))));
    return list;
}

// Every held kind that exists, each once, and the expression of every node type.
MMathList EveryKind()
{
    MMathList row;
    row.Add(MMathObject(EveryNodeType()));
    row.Add(MMathObject(MEquation(E("y"), E("2x+1"))));
    row.Add(MMathObject(MInequality(CString("2 > x"))));
    row.Add(MMathObject(Solutions()));
    row.Add(MMathObject(" and some text "));
    // The line graph is passed as a type code with a heap copy, where the other kinds hand their
    // value straight to a constructor.
    row.Add(MMathObject(MathObjectLineGraph, new MLineGraph(NumberLine())));
    row.Add(MMathObject(MCompoundInequality(CString("-1 < x <= 4"))));
    row.Add(MMathObject(MOrderedPair(MExpression(1), E("-2"))));
    row.Add(MMathObject(System()));
    row.Add(MMathObject(MFancyText(CString("styled"), 1, 240, CString("DejaVu Serif"), 0x00112233)));
    row.Add(MMathObject(MOrderedNTuple(MExpression(1), MExpression(2), E("x"))));
    row.Add(MMathObject(MApproximation(E("pi"), E("3.14"))));
    return row;
}

QByteArray RowBytes(const MMathList& row)
{
    // The cast is there because SerializeObject takes a pointer to a non-const row, even though
    // this call stores.
    return Store([&](CArchive& ar) { SerializeObject(ar, const_cast<MMathList*>(&row)); });
}

// All three tests build on the same row. The first proves that it covers every kind and node type,
// which is what gives the round trip and the truncation test their reach.
class TestRowArchive : public QObject
{
    Q_OBJECT

private slots:
    void rowHoldsEveryKindAndNodeType();
    void rowReadsBackByteForByte();
    void everyTruncationRefused();
};

void TestRowArchive::rowHoldsEveryKindAndNodeType()
{
    const MMathList row = EveryKind();
    std::set<int32_t> kinds;
    for (int32_t i = 0; i < row.GetCount(); ++i)
        kinds.insert(row.GetAt(i)->GetType());
    // Kind codes go up in steps of 100. A kind added inside this range fails here until EveryKind
    // holds one.
    for (int32_t type = MathObjectExpression; type <= MathObjectApproximation; type += 100) {
        // Coordinate graphs and figures have no class yet.
        if (type == MathObjectGraph || type == MathObjectShape)
            continue;
        QVERIFY2(kinds.count(type), qPrintable(QString("kind %1 missing").arg(type)));
    }
    std::set<int32_t> types;
    CollectNodeTypes(EveryNodeType(), types);
    // Node types from NodeSum to NodeNorm are consecutive numbers, so a new one in between is
    // reported missing by its number.
    for (int32_t type = NodeSum; type <= NodeNorm; ++type)
        QVERIFY2(types.count(type), qPrintable(QString("node type %1 missing").arg(type)));
    QVERIFY(types.count(NodeIllegal));
}

void TestRowArchive::rowReadsBackByteForByte()
{
    const QByteArray bytes = RowBytes(EveryKind());
    // The row starts with one item to show that loading replaces the content. If it appended, the
    // count would be 13 instead of 12.
    MMathList loaded(MMathObject("replaced"));
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QCOMPARE(loaded.GetCount(), EveryKind().GetCount());
    // Writing the loaded row again and comparing bytes checks every stored value at once, without
    // depending on each kind's own IsEqual.
    QCOMPARE(RowBytes(loaded), bytes);
}

void TestRowArchive::everyTruncationRefused()
{
    const QByteArray bytes = RowBytes(EveryKind());
    // Every proper prefix is tried, from no bytes to all but the last, so a cut falls inside each
    // field of each kind in turn.
    for (int n = 0; n < bytes.size(); ++n) {
        MMathList row(MMathObject("kept"));
        bool refused = false;
        try {
            Load(bytes.left(n), [&](CArchive& ar) { row.Serialize(ar); });
        } catch (const MArchiveException&) {
            // Only archive exceptions count as a refusal; any other exception leaves the test and
            // fails it.
            refused = true;
        }
        QVERIFY2(refused, qPrintable(QString("a record cut to %1 of %2 bytes was read").arg(n).arg(bytes.size())));
        // A refused load must leave the row with its one item. Items read before the cut must not
        // show up in it, however many were complete.
        QCOMPARE(row.GetCount(), 1);
    }
}

} // namespace RowArchiveTest

// Nothing is measured or drawn here, so an application without a GUI is enough.
WS_TEST_GUILESS_MAIN(RowArchiveTest::TestRowArchive)
#include "tst_RowArchive.moc"
