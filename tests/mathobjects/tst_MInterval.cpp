// Tests of intervals: the empty interval, equality by value and flag truth, and the record.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MInterval.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace MIntervalTest {

// Builds a record by hand in the stored order: version, both ends, then both flags. The
// constructor takes its values in another order, with a flag on either side of the ends.
QByteArray Record(int32_t version, double left, double right, int32_t leftClosed, int32_t rightClosed)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteDouble(left);
        ar.WriteDouble(right);
        ar.WriteInt32(leftClosed);
        ar.WriteInt32(rightClosed);
    });
}

// Comparing with a default interval would pass whatever that one held, so the end and the flags
// are checked too: empty means 20 to 20 with both ends open.
bool IsEmptyInterval(const MInterval& i)
{
    return i.IsEqual(MInterval()) && i.Left() == 20.0 && !i.IsLeftClosed() && !i.IsRightClosed();
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

class TestMInterval : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void equality();
    void record();
    void damagedRecords_data();
    void damagedRecords();
};

void TestMInterval::construction_data()
{
    QTest::addColumn<int>("leftClosed");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("rightClosed");
    QTest::addColumn<bool>("empty");
    QTest::newRow("ordinary") << 1 << -2.0 << 3.5 << 0 << false;
    // Equal ends are in order, so a single point stays as given; only a right end below the left
    // one makes the interval empty.
    QTest::newRow("one point") << 1 << 4.0 << 4.0 << 1 << false;
    QTest::newRow("right below left") << 1 << 5.0 << 2.0 << 0 << true;
    // Comparisons with NaN are false, so a test for right below left would let this through. The
    // order has to be asked for in a way that NaN fails.
    QTest::newRow("NaN end") << 1 << NaN << 2.0 << 1 << true;
    QTest::newRow("ray to infinity") << 0 << 1.0 << Inf << 0 << false;
}

void TestMInterval::construction()
{
    QFETCH(int, leftClosed);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, rightClosed);
    QFETCH(bool, empty);
    const MInterval interval(leftClosed, left, right, rightClosed);
    QCOMPARE(IsEmptyInterval(interval), empty);
    // Start values that no row expects, so a part that GetParts leaves unwritten shows up.
    int32_t lc = -1;
    double l = 0;
    double r = 0;
    int32_t rc = -1;
    interval.GetParts(lc, l, r, rc);
    if (!empty) {
        QCOMPARE(lc, leftClosed);
        QCOMPARE(l, left);
        QCOMPARE(r, right);
        QCOMPARE(rc, rightClosed);
    } else {
        QCOMPARE(l, 20.0);
        QCOMPARE(r, 20.0);
        QCOMPARE(lc, 0);
        QCOMPARE(rc, 0);
    }
    QVERIFY(MInterval(interval).IsEqual(interval));
}

void TestMInterval::equality()
{
    const MInterval a(1, 0.5, 2.0, 0);
    // Flags compare as truth values; the ends exactly.
    QVERIFY(a.IsEqual(MInterval(7, 0.5, 2.0, 0)));
    QVERIFY(!a.IsEqual(MInterval(0, 0.5, 2.0, 0)));
    QVERIFY(!a.IsEqual(MInterval(1, 0.5, 2.0, 1)));
    // Doubles near 0.5 lie about 1e-16 apart, so the sum is a different number; a comparison with
    // a tolerance would call the two equal.
    QVERIFY(!a.IsEqual(MInterval(1, 0.5 + 1e-15, 2.0, 0)));
    MInterval b;
    b = a;
    QVERIFY(b.IsEqual(a));
}

void TestMInterval::record()
{
    // The flag 3 has to come back as 3. Equality treats it like 1, so the stored bytes and
    // GetParts are what show that it was not reduced.
    const MInterval original(3, -1.25, Inf, 0);
    const QByteArray bytes = Store([&](CArchive& ar) { const_cast<MInterval&>(original).Serialize(ar); });
    QCOMPARE(bytes, Record(1, -1.25, Inf, 3, 0));
    MInterval loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QVERIFY(loaded.IsEqual(original));
    int32_t lc = 0;
    double l = 0;
    double r = 0;
    int32_t rc = 0;
    loaded.GetParts(lc, l, r, rc);
    QCOMPARE(lc, 3);

    // Created by class name, as a list of intervals reads them.
    const QByteArray tagged = Store([&](CArchive& ar) { ar.WriteObject(&original); });
    // ReadObject creates the object on the heap and hands it over, hence the delete at the end.
    // The null argument names no expected class, so the cast below checks what came back.
    CObject* object = nullptr;
    Load(tagged, [&](CArchive& ar) { object = ar.ReadObject(nullptr); });
    auto* read = dynamic_cast<MInterval*>(object);
    QVERIFY(read);
    QVERIFY(read->IsEqual(original));
    delete object;
}

void TestMInterval::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("future");
    QTest::newRow("future version") << Record(2, 0, 1, 0, 0) << true;
    QTest::newRow("NaN end") << Record(1, NaN, 1, 0, 0) << false;
    // The constructor turns such ends into the empty interval; loading refuses them instead, as it
    // does a NaN end.
    QTest::newRow("ends out of order") << Record(1, 3, 1, 0, 0) << false;
    // The record is 4 + 8 + 8 + 4 + 4 = 28 bytes long, so 14 bytes end two bytes into the right
    // end.
    QTest::newRow("cut short") << Record(1, 0, 1, 0, 0).left(14) << false;
}

void TestMInterval::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, future);
    MInterval interval(1, 2, 3, 1);
    // One flag for each exception, so a row passes only with the type it expects: a later version
    // must not be reported as corrupt data, nor the reverse.
    bool threwFuture = false;
    bool threwCorrupt = false;
    try {
        Load(bytes, [&](CArchive& ar) { interval.Serialize(ar); });
    } catch (const MLoadingFutureVersionException&) {
        threwFuture = true;
    } catch (const MArchiveCorruptData&) {
        threwCorrupt = true;
    }
    QCOMPARE(threwFuture, future);
    QCOMPARE(threwCorrupt, !future);
    // A refused record leaves the interval as it was.
    QVERIFY(interval.IsEqual(MInterval(1, 2, 3, 1)));
}

} // namespace MIntervalTest

WS_TEST_GUILESS_MAIN(MIntervalTest::TestMInterval)
#include "tst_MInterval.moc"
