// Tests of the bounds of integrals and evaluations as real rows: making, comparing, writing and records.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MMathList.h"

#include "MEvaluation.h"
#include "MIntegral.h"
#include "NotationRows.h"

#include "MExpression.h"
#include "MMathObject.h"

#include "CArchive.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <functional>

namespace MMathListServicesTest {

// Checks the bounds of integrals and evaluations when they are real MMathList rows. A bound is
// handed out as a CObject, so the tests pass it through AsRow before looking at its items. Records
// go out through Store as bytes and come back through Load into a fresh object, which is then
// compared with the one that was written. The other round trips go through markup or readable text
// and end in the same kind of comparison.
MExpression Expr(const char* text)
{
    return MExpression(CString(text));
}

// The cast gives null for a null pointer as well as for an object of another class, so
// QVERIFY(AsRow(...)) checks in one step that a bound is there and that it is an MMathList.
const MMathList* AsRow(const CObject* object)
{
    return dynamic_cast<const MMathList*>(object);
}

class TestMMathListServices : public QObject
{
    Q_OBJECT

private slots:
    void servicesAreInstalled();
    void integralBoundsRoundTrip();
    void evaluationWithTextRow();
    void expressionNodeRoundTrip();
    void markupBounds();
    void evaluationWordForms_data();
    void evaluationWordForms();
};

void TestMMathListServices::servicesAreInstalled()
{
    const MBoundRowServices& services = BoundRowServices();
    QVERIFY(services.makeExpressionRow && services.toText && services.singleExpression);
    QVERIFY(services.isEqual && services.isInvalid && services.invalidateLayout);
    // The caller owns the row that MakeExpressionRow returns; the unique_ptr frees it even when a
    // failing check leaves the test early.
    std::unique_ptr<CObject> row(MakeExpressionRow(Expr("x+1")));
    QVERIFY(AsRow(row.get()));
    QVERIFY(RowSingleExpression(row.get())->IsEqual(Expr("x+1")));
    QCOMPARE(QString::fromUtf8(RowText(row.get()).GetString()),
             "[ " + QString::fromUtf8(Expr("x+1").ToReadableText(false).GetString()) + " ]");
}

void TestMMathListServices::integralBoundsRoundTrip()
{
    const MIntegral definite(Expr("x^2"), Expr("x"), Expr("0"), Expr("1"));
    const MMathList* lower = AsRow(definite.GetLowerRow());
    QVERIFY(lower);
    QVERIFY(lower->GetSingleExpression()->IsEqual(MExpression(0)));

    // Serialize both stores and loads, so it is not const; storing a const object needs the cast.
    const QByteArray bytes = Store([&](CArchive& ar) { const_cast<MIntegral&>(definite).Serialize(ar); });
    MIntegral loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QVERIFY(AsRow(loaded.GetUpperRow()));
    QVERIFY(loaded.IsEqual(definite));
    QVERIFY(loaded.IsIdentical(definite));
    // Only the upper bound differs, 2 instead of 1, so this fails if equality looks at the
    // integrand and variable alone.
    QVERIFY(!loaded.IsEqual(MIntegral(Expr("x^2"), Expr("x"), Expr("0"), Expr("2"))));

    const MIntegral copy(loaded);
    // The copy must hold a row of its own: two integrals pointing at one row would see each
    // other's changes.
    QVERIFY(AsRow(copy.GetLowerRow()) && AsRow(copy.GetLowerRow()) != AsRow(loaded.GetLowerRow()));
    QVERIFY(copy.IsEqual(definite));
}

void TestMMathListServices::evaluationWithTextRow()
{
    // This bound has two items, a text and a formula, unlike the rows made from one expression in
    // the other tests.
    MMathList a(MMathObject("a"));
    a.Add(MMathObject(Expr("2")));
    const MEvaluation at(Expr("x^2"), a, 1);
    const QByteArray bytes = Store([&](CArchive& ar) { const_cast<MEvaluation&>(at).Serialize(ar); });
    MEvaluation loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QVERIFY(AsRow(loaded.GetLowerRow()));
    QVERIFY(AsRow(loaded.GetLowerRow())->IsEqual(a));
    QVERIFY(loaded.IsEqual(at));
    // Rows compare by their items, not by the shape of their records.
    const MEvaluation other(Expr("x^2"), MMathList(MMathObject("b")), 1);
    QVERIFY(!other.IsEqual(at));
}

void TestMMathListServices::expressionNodeRoundTrip()
{
    MExpression node(CString("integral(x^2, x, 0, 1)"));
    QCOMPARE(node.GetNodeType(), int(NodeIntegral));
    QVERIFY(node.IsValid());
    const QByteArray bytes = Store([&](CArchive& ar) { WriteExpression(ar, node); });
    MExpression loaded;
    Load(bytes, [&](CArchive& ar) { ReadExpression(ar, loaded); });
    QVERIFY(loaded.IsIdentical(node));
    // The second trip goes through readable text instead of a record and asks for equality only,
    // not for an identical node.
    const MExpression reparsed(node.ToReadableText(false));
    QVERIFY(reparsed.IsEqual(node));
}

void TestMMathListServices::markupBounds()
{
    QVERIFY(BoundRowServices().makeMarkupRow);
    // The upper bound is written 1+1 and compared below with 2, so the two integrals must count as
    // equal although their bounds are written differently.
    const MIntegral read(CString("[Integral of [ x^2 ] with respect to [ x ] from [[ 0 ]] to [[ 1+1 ]]]"));
    QVERIFY(read.IsWellFormed());
    const MMathList* upper = AsRow(read.GetUpperRow());
    QVERIFY(upper && upper->GetSingleExpression());
    QVERIFY(read.IsEqual(MIntegral(Expr("x^2"), Expr("x"), Expr("0"), Expr("2"))));
    const MIntegral again(read.ToMarkup());
    QVERIFY(again.IsEqual(read));
}

void TestMMathListServices::evaluationWordForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("computes");
    // Checked only where "computes" is true; the 0 of the first row is never compared.
    QTest::addColumn<int>("value");
    // f(a) notation stays notation; only the bar between two bounds computes F(b) - F(a).
    QTest::newRow("at a point") << "eval(x^2, 3)" << false << 0;
    // The value at 3 less the value at 1: 9 - 1 = 8.
    QTest::newRow("between two bounds") << "eval(x^2, 1, 3)" << true << 8;
    // At 4 the cubic gives 64 - 8 = 56 and at 1 it gives 1 - 2 = -1, so the result is 56 - (-1) =
    // 57. The negative lower value would expose a lost sign.
    QTest::newRow("a cubic between bounds") << "eval(x^3 - 2x, 1, 4)" << true << 57;
}

// The word forms parse to well-formed evaluations (their bounds are rows); bars compute when simplified.
void TestMMathListServices::evaluationWordForms()
{
    QFETCH(QString, text);
    QFETCH(bool, computes);
    QFETCH(int, value);
    MExpression node(CString(text.toUtf8().constData()));
    QCOMPARE(node.GetNodeType(), int(NodeEvaluation));
    QVERIFY(node.IsLegal());
    // The text must be taken before Simplify, which changes the node in place and turns a bar with
    // two bounds into a number.
    const MExpression reparsed(node.ToReadableText(false));
    QVERIFY(reparsed.IsEqual(node));
    node.Simplify(MSimplifyMode::Standard);
    if (computes)
        QVERIFY2(node.EqualsInteger(value), node.ToText().GetString());
    else
        QCOMPARE(node.GetNodeType(), int(NodeEvaluation));
}

} // namespace MMathListServicesTest

WS_TEST_MAIN(MMathListServicesTest::TestMMathListServices)
#include "tst_MMathListServices.moc"
