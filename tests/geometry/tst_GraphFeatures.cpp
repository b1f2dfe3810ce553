// Tests of the features of a coordinate graph: pens and brushes, construction rules, equality and records.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "ClassRegistry.h"
#include "MExpression.h"
#include "MGraphFunction.h"
#include "MGraphPoint.h"
#include "MLoadingFutureVersionException.h"
#include "MVerticalLine.h"

#include <QtTest/QtTest>

#include <memory>

// Checks coordinate-graph features by building them straight from constructor arguments and
// reading back their accessors, Qt pens and brushes, equality and evaluation. A slot ending in
// _data fills a table, and Qt Test runs the slot of the same name once per row, matching columns
// by name. The archive slots write through Store and read through Load, in the same order, because
// the record holds its fields one after another. Each slot makes its own objects, so no state
// passes between slots.
class TestGraphFeatures : public QObject
{
    Q_OBJECT

private slots:
    void penAndBrush_data();
    void penAndBrush();
    void colourReadRedFirst();
    void strictVerticalLinesAreDashed_data();
    void strictVerticalLinesAreDashed();
    void verticalLineEquality();
    void functionVariables();
    void functionEvaluates();
    void functionEqualityRenamesVariable();
    void pointEquality();
    void createdByName_data();
    void createdByName();
    void recordsRoundTrip();
    void recordBytes();
    void futureVersionsRefused_data();
    void futureVersionsRefused();
};

// Style 10 gives a solid line and solid fill, while 18 and 20 both give a dashed line with a
// crossed fill. The Qt enums are stored as int because the columns are declared int, and QFETCH
// and QTEST need the same type as the column.
void TestGraphFeatures::penAndBrush_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("brushStyle");
    QTest::newRow("solid") << 10 << int(Qt::SolidLine) << int(Qt::SolidPattern);
    QTest::newRow("18 dashed") << 18 << int(Qt::DashLine) << int(Qt::CrossPattern);
    QTest::newRow("20 dashed") << 20 << int(Qt::DashLine) << int(Qt::CrossPattern);
}

void TestGraphFeatures::penAndBrush()
{
    QFETCH(int, style);
    // Pure green sits in the middle byte, so this colour reads the same whichever end red is taken
    // from. The byte order is settled in colourReadRedFirst.
    const MGraphFeature f(0x00FF00, 30, style);
    const QPen pen = f.MakePen();
    // QTEST compares with the named column of the current row, so the expected style needs no
    // QFETCH of its own.
    QTEST(int(pen.style()), "penStyle");
    QCOMPARE(pen.width(), 30);
    QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
    QCOMPARE(pen.capStyle(), Qt::FlatCap);
    QCOMPARE(pen.color(), QColor(0, 255, 0, 255));
    const QBrush brush = f.MakeBrush();
    QTEST(int(brush.style()), "brushStyle");
    QCOMPARE(brush.color(), QColor(0, 255, 0));
}

// Red is the lowest byte of the colour number: 0x0000FF must come out as (255, 0, 0), in the pen
// and the brush alike.
void TestGraphFeatures::colourReadRedFirst()
{
    const MGraphFeature red(0x0000FF, 18, 10);
    QCOMPARE(red.MakePen().color(), QColor(255, 0, 0));
    QCOMPARE(red.MakeBrush().color(), QColor(255, 0, 0));
    // A default feature is blue, with width 18 and style 10. Changing a default in the constructor
    // breaks these three checks.
    const MGraphFeature blue;
    QCOMPARE(blue.MakePen().color(), QColor(0, 0, 255));
    QCOMPARE(blue.GetWidth(), 18);
    QCOMPARE(blue.GetStyle(), 10);
    // Bits above the blue byte are not colour; the pen stays opaque.
    const MGraphFeature high(int32_t(0xFF123456), 18, 10);
    // Taken from the low end, 0x56 is red, 0x34 green and 0x12 blue. The top byte 0xFF is dropped
    // and does not become alpha.
    QCOMPARE(high.MakePen().color(), QColor(0x56, 0x34, 0x12, 255));
}

// The strict relations, 40 and 50, expect style 20; the relations that include equality expect 10.
void TestGraphFeatures::strictVerticalLinesAreDashed_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("style");
    QTest::newRow("less") << 40 << 20;
    QTest::newRow("greater") << 50 << 20;
    QTest::newRow("less or equal") << 60 << 10;
    QTest::newRow("greater or equal") << 70 << 10;
    QTest::newRow("equals") << 90 << 10;
}

void TestGraphFeatures::strictVerticalLinesAreDashed()
{
    QFETCH(int, relation);
    // Style 10 is passed in every row, so a 20 read back can only come from the relation
    // overriding the argument.
    const MVerticalLine line(3, 0xFF, 18, 10, relation);
    QTEST(line.GetStyle(), "style");
    QCOMPARE(line.GetRelation(), relation);
    QCOMPARE(line.GetX(), 3.0);
}

// Two vertical lines are equal when their x agrees. Lines a and b differ in colour, width, style
// and relation and still compare equal, so IsEqual alone cannot show that a line was copied or
// stored in full.
void TestGraphFeatures::verticalLineEquality()
{
    const MVerticalLine a(2.5, 0xFF, 18, 10, 90);
    const MVerticalLine b(2.5, 0xFF00, 40, 20, 40);
    // This x is off by 1e-7 and must already count as different, which bounds any tolerance in the
    // comparison.
    const MVerticalLine c(2.5000001, 0xFF, 18, 10, 90);
    QVERIFY(a.IsEqual(b));
    QVERIFY(!a.IsEqual(c));
    // The default line stands at x = -1 with relation 90.
    const MVerticalLine d;
    QCOMPARE(d.GetX(), -1.0);
    QCOMPARE(d.GetRelation(), 90);
}

void TestGraphFeatures::functionVariables()
{
    // A graph function has at most one variable. Given x and y together, the constructor falls
    // back to the constant expression 1, and the variable becomes char(0), the mark of a constant.
    MGraphFunction two(MExpression("x y + 1"), 0xFF, 18, 10, 50);
    QVERIFY(two.GetExpression().IsEqual(MExpression(1)));
    QCOMPARE(two.GetVariable(), char(0));
    QCOMPARE(two.GetRelation(), 50);  // the constructor's code is kept
    MGraphFunction f;
    QVERIFY(f.SetExpression(MExpression("t^2")));
    QCOMPARE(f.GetVariable(), 't');
    // SetExpression reports two variables by returning false, where the constructor substitutes 1
    // without a signal. Callers that need to know must look at the result.
    QVERIFY(!f.SetExpression(MExpression("a + b")));
    QCOMPARE(f.GetRelation(), 90);
    QVERIFY(f.SetExpression(MExpression("e^x")));  // e is a constant
    QCOMPARE(f.GetVariable(), 'x');
}

// Evaluate returns whether a value exists and hands the value back through its second argument.
// After a false result v is not looked at here.
void TestGraphFeatures::functionEvaluates()
{
    const MGraphFunction five(MExpression(5), 0xFF, 18, 10, 90);
    // With no variable the argument has no effect: 5 comes back for each of the three x values.
    QCOMPARE(five.GetVariable(), char(0));
    for (double x : {-3.0, 0.0, 7.5}) {
        double v = 0;
        QVERIFY(five.Evaluate(x, v));
        QCOMPARE(v, 5.0);
    }
    // The argument goes to whichever letter the expression uses, here u: 3^2 - 1 = 8.
    const MGraphFunction square(MExpression("u^2 - 1"), 0xFF, 18, 10, 90);
    double v = 0;
    QVERIFY(square.Evaluate(3, v));
    QCOMPARE(v, 8.0);
    const MGraphFunction root(MExpression("sqrt(x)"), 0xFF, 18, 10, 90);
    // The square root of -4 has no real value, and 1/x below has none at 0. Both must be reported
    // as false.
    QVERIFY(!root.Evaluate(-4, v));
    const MGraphFunction reciprocal(MExpression("1/x"), 0xFF, 18, 10, 90);
    QVERIFY(!reciprocal.Evaluate(0, v));
}

// Functions compare by expression and relation. The variable's letter, colour, width and style do
// not count: t^2 equals x^2, but x^2 with relation 40 differs from x^2 with 90.
void TestGraphFeatures::functionEqualityRenamesVariable()
{
    const MGraphFunction f(MExpression("t^2"), 0xFF, 18, 10, 90);
    const MGraphFunction g(MExpression("x^2"), 0xFF00, 30, 20, 90);
    const MGraphFunction h(MExpression("x^2"), 0xFF, 18, 10, 40);
    const MGraphFunction k(MExpression("x^3"), 0xFF, 18, 10, 90);
    QVERIFY(f.IsEqual(g));
    // Equality is tried both ways round, since matching the letters of one side to the other could
    // work in one direction only.
    QVERIFY(g.IsEqual(f));
    QVERIFY(!g.IsEqual(h));
    QVERIFY(!f.IsEqual(k));
}

// Points compare by their coordinates in order, so (1, 2) differs from (2, 1), while colour, width
// and style are ignored. A default point lies at (0, 0).
void TestGraphFeatures::pointEquality()
{
    const MGraphPoint a(MOrderedPair(MExpression(1), MExpression(2)), 0xFF, 18, 10);
    const MGraphPoint b(MOrderedPair(MExpression(1), MExpression(2)), 0xFF00, 40, 20);
    const MGraphPoint c(MOrderedPair(MExpression(2), MExpression(1)), 0xFF, 18, 10);
    QVERIFY(a.IsEqual(b));
    QVERIFY(!a.IsEqual(c));
    QVERIFY(MGraphPoint().GetPair().IsEqual(MOrderedPair(MExpression(0), MExpression(0))));
}

// Pairs each class name with the name of its direct base, as the runtime records must report them.
void TestGraphFeatures::createdByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::newRow("feature") << "MGraphFeature" << "CObject";
    QTest::newRow("vertical line") << "MVerticalLine" << "MGraphFeature";
    QTest::newRow("function") << "MGraphFunction" << "MGraphFeature";
    QTest::newRow("point") << "MGraphPoint" << "MGraphFeature";
}

void TestGraphFeatures::createdByName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    CRuntimeClass* record = ClassRegistry::FromName(CString(name));
    // QVERIFY leaves the slot on failure, so a name that is not registered stops here and the null
    // record is not dereferenced below.
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString(base));
    QCOMPARE(record->Schema(), 1);
    // The caller owns the object from CreateObject, hence the unique_ptr.
    std::unique_ptr<CObject> object(record->CreateObject());
    // Compares pointers, not names: the new object must report the very record it was created
    // from.
    QCOMPARE(object->GetRuntimeClass(), record);
}

// Stores one object of each subclass, reads them back and stores them again. IsEqual ignores
// appearance, and the relation of lines, so some of those fields are compared one by one and the
// byte comparison at the end covers the rest.
void TestGraphFeatures::recordsRoundTrip()
{
    const MVerticalLine line(-2.25, 0x123456, 25, 10, 70);
    const MGraphFunction function(MExpression("sin(t) + t/2"), 0xFF, 18, 20, 40);
    const MGraphPoint point(MOrderedPair(MExpression(3), MExpression("-1/2")), 0xFF00, 12, 10);
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&line);
        ar.WriteObject(&function);
        ar.WriteObject(&point);
    });
    // ReadObject hands over ownership. The casts below only borrow from these pointers, which
    // therefore have to outlive line2, function2 and point2.
    std::unique_ptr<CObject> a, b, c;
    Load(bytes, [&](CArchive& ar) {
        a.reset(ar.ReadObject(nullptr));
        b.reset(ar.ReadObject(nullptr));
        c.reset(ar.ReadObject(nullptr));
    });
    auto* line2 = dynamic_cast<MVerticalLine*>(a.get());
    auto* function2 = dynamic_cast<MGraphFunction*>(b.get());
    auto* point2 = dynamic_cast<MGraphPoint*>(c.get());
    QVERIFY(line2 && function2 && point2);
    QVERIFY(line2->IsEqual(line));
    QCOMPARE(line2->GetRelation(), 70);
    QCOMPARE(line2->GetColour(), 0x123456);
    QVERIFY(function2->IsEqual(function));
    QCOMPARE(function2->GetVariable(), 't');
    QCOMPARE(function2->GetStyle(), 20);
    QVERIFY(point2->IsEqual(point));
    QCOMPARE(point2->GetWidth(), 12);
    // Equal bytes also cover stored fields that have no check of their own above, such as the
    // line's width of 25.
    const QByteArray again = Store([&](CArchive& ar) {
        ar.WriteObject(line2);
        ar.WriteObject(function2);
        ar.WriteObject(point2);
    });
    QCOMPARE(again, bytes);
}

// Pins the stored layout: the feature's version, colour, width and style, then the line's own
// version, x and relation. Reordering or resizing a field makes existing records unreadable, and
// this comparison fails.
void TestGraphFeatures::recordBytes()
{
    MVerticalLine line(1.5, 0xFF, 18, 10, 90);
    // Serialize is called directly, so only the object's fields are written, without going through
    // WriteObject.
    const QByteArray bytes = Store([&](CArchive& ar) { line.Serialize(ar); });
    const QByteArray expected = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        ar.WriteInt32(0xFF);
        ar.WriteInt32(18);
        ar.WriteInt32(10);
        ar.WriteInt32(1);
        ar.WriteDouble(1.5);
        ar.WriteInt32(90);
    });
    QCOMPARE(bytes, expected);
    // Six 4-byte integers and one 8-byte double make 32 bytes.
    QCOMPARE(bytes.size(), 4 * 6 + 8);
}

void TestGraphFeatures::futureVersionsRefused_data()
{
    QTest::addColumn<int>("which");  // 0 the feature's version, 1 the subclass's
    QTest::newRow("feature") << 0;
    QTest::newRow("vertical line") << 1;
}

// Writes the layout of recordBytes with version 2 in one of the two version fields. The feature
// part and the line part each have to refuse a number above their own 1.
void TestGraphFeatures::futureVersionsRefused()
{
    QFETCH(int, which);
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteInt32(which == 0 ? 2 : 1);
        ar.WriteInt32(0xFF);
        ar.WriteInt32(18);
        ar.WriteInt32(10);
        ar.WriteInt32(which == 1 ? 2 : 1);
        ar.WriteDouble(1.5);
        ar.WriteInt32(90);
    });
    MVerticalLine line;
    QVERIFY_EXCEPTION_THROWN(Load(bytes, [&](CArchive& ar) { line.Serialize(ar); }),
                             MLoadingFutureVersionException);
}

WS_TEST_GUILESS_MAIN(TestGraphFeatures)
#include "tst_GraphFeatures.moc"
