// Tests of numbers in scientific notation: the default, the record and damaged records.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MSciNumber.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <functional>

// Checks that a number in scientific notation survives storing and loading, and that damaged data
// is refused. The record is compared byte for byte with one written by hand, then read back
// directly and through creation by class name. Failed loads must leave the number they were aimed
// at unchanged.
class TestMSciNumber : public QObject
{
    Q_OBJECT

private slots:
    void record();
    void damagedRecords();
};

void TestMSciNumber::record()
{
    const MSciNumber zero;
    QCOMPARE(zero.GetMantissa(), 0.0);
    QCOMPARE(zero.GetExponent(), 0);

    MSciNumber number(6.02, 23);
    const QByteArray bytes = Store([&](CArchive& ar) { number.Serialize(ar); });
    // The layout is fixed as version 1, mantissa, exponent; a change of order or width would make
    // stored records unreadable.
    const QByteArray expected = Store([](CArchive& ar) {
        ar.WriteInt32(1);
        ar.WriteDouble(6.02);
        ar.WriteInt32(23);
    });
    QCOMPARE(bytes, expected);
    MSciNumber loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QCOMPARE(loaded.GetMantissa(), 6.02);
    QCOMPARE(loaded.GetExponent(), 23);

    // Registered for creation by name.
    const QByteArray tagged = Store([&](CArchive& ar) { ar.WriteObject(&number); });
    // ReadObject creates the object from the class name in the data, and the test owns and deletes
    // it.
    CObject* object = nullptr;
    Load(tagged, [&](CArchive& ar) { object = ar.ReadObject(nullptr); });
    QVERIFY(dynamic_cast<MSciNumber*>(object));
    QCOMPARE(QByteArray(object->GetRuntimeClass()->ClassName()), QByteArray("MSciNumber"));
    delete object;
}

void TestMSciNumber::damagedRecords()
{
    MSciNumber number(1.5, -3);
    const QByteArray future = Store([](CArchive& ar) {
        ar.WriteInt32(2);
        ar.WriteDouble(1.0);
        ar.WriteInt32(1);
    });
    QVERIFY_EXCEPTION_THROWN(Load(future, [&](CArchive& ar) { number.Serialize(ar); }),
                             MLoadingFutureVersionException);
    const QByteArray good = Store([&](CArchive& ar) { MSciNumber(2.5, 4).Serialize(ar); });
    // Ten bytes cover the version but cut the mantissa short.
    QVERIFY_EXCEPTION_THROWN(Load(good.left(10), [&](CArchive& ar) { number.Serialize(ar); }),
                             MArchiveCorruptData);
    // Both failed loads must leave 1.5 and -3, so values may be taken over only after the whole
    // record is read.
    QCOMPARE(number.GetMantissa(), 1.5);
    QCOMPARE(number.GetExponent(), -3);
}

WS_TEST_GUILESS_MAIN(TestMSciNumber)
#include "tst_MSciNumber.moc"
