// Tests of points and vectors: tolerances, unit vectors, conversions, angles and the archive record.
#include "TestMain.h"
#include "MPoint.h"
#include "MVector.h"
#include "PainterUtilities.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>

// Checks points and vectors with Qt Test, mostly in pairs: a _data slot fills a table of rows, and
// the slot of the same name runs once per row with the values it fetches. The geometry slots build
// a value, apply one operation and compare; trigonometric results are allowed an absolute error,
// while exactly representable ones go through QCOMPARE. The archive slots write to a memory
// buffer, close the archive, rewind where they read back, and look at objects, raw bytes or the
// exception thrown. The class holds no fields, so no slot depends on what another left in it.
class TestMPoint : public QObject
{
    Q_OBJECT

private slots:
    void isEqual_data();
    void isEqual();
    void unitVectorAtAngle_data();
    void unitVectorAtAngle();
    void normalized_data();
    void normalized();
    void toCPoint_data();
    void toCPoint();
    void angleDegrees_data();
    void angleDegrees();
    void rotated_data();
    void rotated();
    void angleBetween_data();
    void angleBetween();
    void vertexAngle();
    void arithmetic();
    void archiveRoundTrip();
    void archiveBytes();
    void archiveFutureVersion();
    void registeredByName_data();
    void registeredByName();
};

// The offsets are added to 1.5 and -2.25, where neighbouring doubles lie about 2.2e-16 and 4.4e-16
// apart, so offsets near 1e-13 survive the addition almost unchanged.
void TestMPoint::isEqual_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << 0.0 << 0.0 << true;
    QTest::newRow("x off by 5e-14") << 5e-14 << 0.0 << true;
    QTest::newRow("x off by 2e-13") << 2e-13 << 0.0 << false;
    QTest::newRow("y off by -5e-14") << 0.0 << -5e-14 << true;
    QTest::newRow("y off by -2e-13") << 0.0 << -2e-13 << false;
    // Narrows the tolerance from above: 5e-14 still counts as equal and 1.1e-13 no longer does, so
    // the bound must lie between them.
    QTest::newRow("just over 1e-13") << 0.0 << 1.1e-13 << false;
}

void TestMPoint::isEqual()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, equal);
    const MPoint p(1.5, -2.25);
    const MPoint q(1.5 + dx, -2.25 + dy);
    QCOMPARE(p.IsEqual(q), equal);
    // The two predicates must stay exact opposites; a tolerance changed in only one of them fails
    // here.
    QCOMPARE(p.IsNotEqual(q), !equal);
}

void TestMPoint::unitVectorAtAngle_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Both the sine and the cosine of 45 degrees, about 0.7071; the diagonal rows differ only in
    // its signs.
    const double h = std::sqrt(0.5);
    QTest::newRow("0") << 0.0 << 1.0 << 0.0;
    QTest::newRow("45") << 45.0 << h << h;
    QTest::newRow("90 exactly up") << 90.0 << 0.0 << 1.0;
    QTest::newRow("450 wraps to up") << 450.0 << 0.0 << 1.0;
    QTest::newRow("135") << 135.0 << -h << h;
    QTest::newRow("180") << 180.0 << -1.0 << 0.0;
    QTest::newRow("225") << 225.0 << -h << -h;
    QTest::newRow("270 is -90, down") << 270.0 << 0.0 << -1.0;
    QTest::newRow("-90 down") << -90.0 << 0.0 << -1.0;
    QTest::newRow("-45") << -45.0 << h << -h;
    QTest::newRow("-720") << -720.0 << 1.0 << 0.0;
}

void TestMPoint::unitVectorAtAngle()
{
    QFETCH(double, degrees);
    QFETCH(double, x);
    QFETCH(double, y);
    // With one argument the constructor takes a direction in degrees and gives a vector of length
    // 1, whereas two arguments are components.
    const MVector v(degrees);
    QVERIFY2(std::fabs(v.x - x) < 1e-12 && std::fabs(v.y - y) < 1e-12,
             qPrintable(QString("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17)));
    QVERIFY(std::fabs(v.Length() - 1.0) < 1e-12);
}

void TestMPoint::normalized_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("nx");
    QTest::addColumn<double>("ny");
    QTest::newRow("3-4-5") << 3.0 << -4.0 << 0.6 << -0.8;
    // No direction is made up for so short a vector: callers must expect (0, 0) back. The row of
    // 2e-13 further down is already long enough to be scaled to length 1.
    QTest::newRow("length 1e-14 gives zero") << 1e-14 << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero stays zero") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("tiny but above tolerance") << 0.0 << 2e-13 << 0.0 << 1.0;
}

void TestMPoint::normalized()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, nx);
    QFETCH(double, ny);
    const MVector n = MVector(x, y).Normalized();
    // A NaN, such as 0/0 for the zero vector would give, fails here as well, because a comparison
    // with NaN is false.
    QVERIFY(std::fabs(n.x - nx) < 1e-12);
    QVERIFY(std::fabs(n.y - ny) < 1e-12);
}

void TestMPoint::toCPoint_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding down would give -3 for -2.9; dropping the fraction gives -2, so both signs move
    // toward zero.
    QTest::newRow("truncates toward zero") << 2.9 << -2.9 << 2 << -2;
    QTest::newRow("whole numbers") << 7.0 << -7.0 << 7 << -7;
    // Converting a double that does not fit to int is undefined in C++, so the value has to be
    // limited before the conversion, not after it.
    QTest::newRow("beyond int32 clamps") << 1e12 << -1e12 << INT32_MAX << INT32_MIN;
    QTest::newRow("infinities clamp") << inf << -inf << INT32_MAX << INT32_MIN;
    // NaN compares false with both limits and would slip through a plain clamp, so it needs a
    // result of its own. The 0.5 beside it simply truncates to 0.
    QTest::newRow("NaN gives 0") << std::nan("") << 0.5 << 0 << 0;
}

void TestMPoint::toCPoint()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, cx);
    QFETCH(int, cy);
    const CPoint p = MPoint(x, y).ToCPoint();
    QCOMPARE(p.x, cx);
    QCOMPARE(p.y, cy);
}

void TestMPoint::angleDegrees_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("degrees");
    QTest::newRow("east") << 1.0 << 0.0 << 0.0;
    QTest::newRow("north") << 0.0 << 2.0 << 90.0;
    QTest::newRow("west is 180, not -180") << -1.0 << 0.0 << 180.0;
    // By the IEEE rules atan2(-0.0, -1.0) is -180 degrees, so the sign of a zero y must not reach
    // the result. West has a single value, 180.
    QTest::newRow("west with negative zero y") << -1.0 << -0.0 << 180.0;
    QTest::newRow("south") << 0.0 << -3.0 << -90.0;
    QTest::newRow("south-west") << -1.0 << -1.0 << -135.0;
}

void TestMPoint::angleDegrees()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, degrees);
    // The difference is not wrapped, so -180 in place of 180 is off by 360 and fails.
    QVERIFY(std::fabs(MVector(x, y).AngleDegrees() - degrees) < 1e-12);
}

void TestMPoint::rotated_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // A quarter turn takes (x, y) to (-y, x), here (2, 1) to (-1, 2); the clockwise row takes it
    // to (y, -x), which is (1, -2).
    QTest::newRow("quarter turn counter-clockwise") << 90.0 << -1.0 << 2.0;
    QTest::newRow("half turn") << 180.0 << -2.0 << -1.0;
    QTest::newRow("clockwise quarter") << -90.0 << 1.0 << -2.0;
    QTest::newRow("full turn") << 360.0 << 2.0 << 1.0;
}

void TestMPoint::rotated()
{
    QFETCH(double, angle);
    QFETCH(double, x);
    QFETCH(double, y);
    const MVector r = MVector(2.0, 1.0).Rotated(angle);
    QVERIFY(std::fabs(r.x - x) < 1e-12);
    QVERIFY(std::fabs(r.y - y) < 1e-12);
}

void TestMPoint::angleBetween_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    // The plain difference is 340, and the shorter way round is 360 - 340 = 20. The result has no
    // sign, so the row with both angles exchanged expects 20 too.
    QTest::newRow("350 to 10") << 350.0 << 10.0 << 20.0;
    QTest::newRow("10 to 350") << 10.0 << 350.0 << 20.0;
    QTest::newRow("0 to 180") << 0.0 << 180.0 << 180.0;
    QTest::newRow("180 to 0") << 180.0 << 0.0 << 180.0;
    // The angles differ by a full 360, which must count as no angle at all.
    QTest::newRow("same after wrapping") << -30.0 << 330.0 << 0.0;
    QTest::newRow("90 to 270") << 90.0 << 270.0 << 180.0;
    QTest::newRow("-170 to 170") << -170.0 << 170.0 << 20.0;
}

void TestMPoint::angleBetween()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QVERIFY(std::fabs(AngleBetween(a, b) - expected) < 1e-12);
    // Directions as vectors give the same answer.
    QVERIFY(std::fabs(AngleBetweenVectors(MVector(a), MVector(b)) - expected) < 1e-9);
}

void TestMPoint::vertexAngle()
{
    // The vertex is the middle argument. In the second check the rays from (2, 1) are (1, 0) and
    // (-1, 0), hence 180; in the third they point to 45 and -45 degrees, hence 90.
    QVERIFY(std::fabs(VertexAngle(MPoint(1, 0), MPoint(0, 0), MPoint(0, 5)) - 90.0) < 1e-12);
    QVERIFY(std::fabs(VertexAngle(MPoint(3, 1), MPoint(2, 1), MPoint(1, 1)) - 180.0) < 1e-12);
    QVERIFY(std::fabs(VertexAngle(MPoint(1, 1), MPoint(0, 0), MPoint(1, -1)) - 90.0) < 1e-12);
}

void TestMPoint::arithmetic()
{
    const MPoint p(1.0, 2.0);
    const MVector v(0.5, -4.0);
    QVERIFY(p.Plus(v).IsEqual(MPoint(1.5, -2.0)));
    QVERIFY(p.Minus(v).IsEqual(MPoint(0.5, 6.0)));
    // Constructing from a point and a vector means displacing the point, the same as Plus.
    QVERIFY(MPoint(p, v).IsEqual(p.Plus(v)));
    MPoint moved(p);
    moved += v;
    QVERIFY(moved.IsEqual(MPoint(1.5, -2.0)));

    // The vector runs from the first point to the second: (4 - 1, 5 - 1) = (3, 4), of length 5.
    // Exchanging the arguments would turn both signs.
    const MVector between(MPoint(1, 1), MPoint(4, 5));
    QCOMPARE(between.x, 3.0);
    QCOMPARE(between.y, 4.0);
    QCOMPARE(between.Length(), 5.0);
    QCOMPARE(PointDistance(MPoint(1, 1), MPoint(4, 5)), 5.0);
    QCOMPARE(v.Times(2.0).y, -8.0);
    QCOMPARE(v.Negated().x, -0.5);
    QCOMPARE(v.Plus(between).x, 3.5);
    MVector scaled(v);
    // Scale changes the vector itself, while Times, Negated and Plus above return new ones and
    // work on the const v.
    scaled.Scale(-2.0);
    QCOMPARE(scaled.y, 8.0);

    const double xy[2] = {7.0, 8.0};
    MPoint a(xy);
    MPoint b(MVector(9.0, 10.0));
    // After this a is (9, 10) and b is (7, 8); SwapXY then turns a into (10, 9), which the
    // remaining checks read.
    SwapPoints(a, b);
    QCOMPARE(a.x, 9.0);
    QCOMPARE(b.y, 8.0);
    SwapXY(a);
    QCOMPARE(a.x, 10.0);
    QCOMPARE(a.y, 9.0);
    double gx = 0, gy = 0;
    a.GetXY(&gx, &gy);
    QCOMPARE(gx, 10.0);
    QCOMPARE(gy, 9.0);
    MVector copy;
    copy.CopyXY(a);
    QCOMPARE(copy.y, 9.0);
}

void TestMPoint::archiveRoundTrip()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner scope ends the storing archive before the buffer is rewound and read.
        CArchive out(&buffer, ArchiveStore);
        // Values far outside the range of float: if a coordinate passed through one, -3e-300 would
        // become zero and 1e300 infinity.
        MPoint p(1.25, -3e-300);
        // Negative zero equals zero under ==, so only the signbit check below can tell whether its
        // sign survived.
        MVector v(-0.0, 1e300);
        WriteObject(out, &p);
        WriteObject(out, &v);
        out.Close();
    }
    // Writing left the buffer's position at the end, and loading starts from wherever it stands.
    buffer.seek(0);
    CArchive in(&buffer, ArchiveLoad);
    // Objects come back in the order they were written, each asked for by its class; the
    // unique_ptr takes over the object returned.
    std::unique_ptr<CObject> p(ReadObject(in, RUNTIME_CLASS(MPoint)));
    std::unique_ptr<CObject> v(ReadObject(in, RUNTIME_CLASS(MVector)));
    auto* point = dynamic_cast<MPoint*>(p.get());
    auto* vector = dynamic_cast<MVector*>(v.get());
    QVERIFY(point && vector);
    QCOMPARE(point->x, 1.25);
    QCOMPARE(point->y, -3e-300);
    QVERIFY(std::signbit(vector->x));
    QCOMPARE(vector->y, 1e300);
}

void TestMPoint::archiveBytes()
{
    // Version int32 1, then x and y as little-endian doubles.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive out(&buffer, ArchiveStore);
        MPoint p(1.0, -2.0);
        // Serialize is called directly instead of through WriteObject, so the buffer holds only
        // the object's own record: 4 + 8 + 8 = 20 bytes.
        p.Serialize(out);
        out.Close();
    }
    QCOMPARE(buffer.data().toHex(),
             QByteArray("01000000" "000000000000f03f" "00000000000000c0"));
}

void TestMPoint::archiveFutureVersion()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive out(&buffer, ArchiveStore);
        // A version one above the 1 that is written today. The coordinates after it are well
        // formed, so the version alone must cause the exception.
        out.WriteInt32(2);
        out.WriteDouble(1.0);
        out.WriteDouble(2.0);
        out.Close();
    }
    buffer.seek(0);
    CArchive in(&buffer, ArchiveLoad);
    MVector v;
    QVERIFY_EXCEPTION_THROWN(v.Serialize(in), MLoadingFutureVersionException);
}

void TestMPoint::registeredByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("MPoint") << "MPoint";
    QTest::newRow("MVector") << "MVector";
}

void TestMPoint::registeredByName()
{
    QFETCH(QString, name);
    CRuntimeClass* record = ClassRegistry::FromName(CString(name));
    QVERIFY(record);
    QCOMPARE(record->BaseClassName().ToQString(), QString("CObject"));
    QCOMPARE(record->Schema(), 1);
    // The caller owns the object that CreateObject makes.
    std::unique_ptr<CObject> made(record->CreateObject());
    QVERIFY(made);
    // Compares addresses: the record found by name must be the very one the object reports, not an
    // equal copy.
    QCOMPARE(made->GetRuntimeClass(), record);
}

WS_TEST_GUILESS_MAIN(TestMPoint)
#include "tst_MPoint.moc"
