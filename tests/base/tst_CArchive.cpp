// Tests of the archive: exact bytes, object graphs, failures and damaged input.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "CArchive.h"
#include "CObList.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"
#include "CStringArray.h"
#include "DeepCopy.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "OwnedObjectReads.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace {

// A six-letter class with two int32 fields, as the examples of the format use.
class TPoint : public CObject
{
    DECLARE_SERIAL(TPoint)
public:
    // The two branches must keep the same field order. A point body is eight little-endian bytes,
    // so x = 1, y = 2 becomes 01000000 02000000.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteInt32(x);
            ar.WriteInt32(y);
        } else {
            x = ar.ReadInt32();
            y = ar.ReadInt32();
        }
    }
    int32_t x = 0;
    int32_t y = 0;
};
// The schema 1 given here goes into the class record, so a first TPoint starts with ffff 0100 0600
// and its name. A stored schema of 2 is refused on reading.
IMPLEMENT_SERIAL(TPoint, CObject, 1)

// A versionable class (top schema bit set) whose stored schema may differ.
class TVersioned : public CObject
{
    DECLARE_SERIAL(TVersioned)
};
// The low bits declare schema 1, and the top bit lets a record with another schema load.
// schemaChecks stores 7 and gets 7 back, where TPoint would be refused.
IMPLEMENT_SERIAL(TVersioned, CObject, int32_t(0x80000001u))

class TNotSerial : public CObject
{
    DECLARE_SERIAL(TNotSerial)
};
// The schema 0xFFFF marks a class that may not be archived. Both storing an instance and asking
// ReadClass for this class throw MArchiveInvalidSchema.
IMPLEMENT_SERIAL(TNotSerial, CObject, 0xFFFF)

// Writes one version number and refuses newer ones, as every versioned record does.
class TRecord : public CObject
{
    DECLARE_SERIAL(TRecord)
public:
    // Constructor and destructor keep the live list in step with the existing records, so a test
    // can tell whether a half-read copy was freed.
    TRecord() { live.append(this); }
    ~TRecord() override { live.removeOne(this); }
    static QList<TRecord*> live;
    // The writer stores any version unchecked, so a test can set version to 2 or 3 and get bytes
    // that the reading branch refuses. Reading checks the number but does not put it into the
    // field.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteInt32(version);
        } else if (ar.ReadInt32() > 1) {
            ThrowFutureVersionException();
        }
    }
    int32_t version = 1;
};
IMPLEMENT_SERIAL(TRecord, CObject, 1)
QList<TRecord*> TRecord::live;

// Runs read on a loading archive over bytes and returns true if it throws Exception or a type
// derived from it. Another MException is logged and gives false; an exception outside that family
// passes through to the test.
template <typename Exception>
bool Throws(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    // QBuffer needs a non-const array that outlives it, hence the local copy declared first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The archive is declared outside the try block so that its created objects can still be
    // reached and freed after a throw.
    CArchive ar(&buffer, ArchiveLoad);
    bool thrown = false;
    try {
        read(ar);
    } catch (const Exception&) {
        thrown = true;
    } catch (const MException& other) {
        qWarning("other exception: %s", other.what());
    }
    // The test classes own nothing, so every object the pass made can go.
    qDeleteAll(ar.CreatedObjects());
    return thrown;
}

QByteArray Hex(const char* text)
{
    // Two digits make one byte, in stream order. Multi-byte numbers therefore read backwards:
    // "0180" is the tag 0x8001 and "0600" is 6.
    return QByteArray::fromHex(text);
}

// Values of every kind, a class record and two tags of one object.
void WriteMixture(CArchive& ar)
{
    // Static, so the address that the archive maps stays valid after this function returns while
    // the caller still uses the archive.
    static TPoint point;
    point.x = 7;
    point.y = -9;
    ar.WriteInt8(-2);
    ar.WriteInt16(0x1234);
    ar.WriteInt32(0x01020304);
    ar.WriteInt64(-5);
    ar.WriteBool(true);
    ar.WriteDouble(-0.1);
    ar.WriteString(CString("text"));
    ar.WriteByteArray(QByteArray("xyz"));
    // 70000 does not fit the two-byte form, so the mixture also covers the six-byte count.
    ar.WriteCount(70000);
    ar.WriteObject(&point);
    // The second write of the same address yields a two-byte reference. Null has index 0, the
    // class 1 and the point 2, so the tag is 0200.
    ar.WriteObject(&point);
}

// Reads the mixture back, written down value by value with the bytes left after each; a refused object
// shows as "refused".
QString ReadMixture(CArchive& ar)
{
    QStringList out;
    auto left = [&] { out << QString::number(ar.BytesLeft()); };
    // The reads must follow the order of the writes. Chained << evaluates its operands from left
    // to right since C++17, which keeps the two reads on this line in order.
    out << QString::number(ar.ReadInt8()) << QString::number(ar.ReadInt16());
    left();
    out << QString::number(ar.ReadInt32()) << QString::number(ar.ReadInt64()) << QString::number(ar.ReadBool());
    left();
    // Seventeen significant digits tell any two different doubles apart, so a wrong bit in -0.1
    // would show in the text.
    out << QString::number(ar.ReadDouble(), 'g', 17);
    left();
    CString text;
    ar.ReadString(text);
    QByteArray bytes;
    ar.ReadByteArray(bytes);
    out << text.ToQString() << QString::fromLatin1(bytes.toHex()) << QString::number(ar.ReadCount());
    left();
    // An exception ends the loop, so "refused" appears at most once, possibly after a point that
    // was read: "7,-9 refused".
    try {
        for (int i = 0; i < 2; ++i) {
            const auto* p = static_cast<TPoint*>(ar.ReadObject(nullptr));
            out << (p ? QString("%1,%2").arg(p->x).arg(p->y) : QString("null"));
        }
    } catch (const MArchiveException&) {
        out << "refused";
    }
    // Both reads can return the same object, so the objects are freed through the archive's own
    // list and not through the returned pointers.
    qDeleteAll(ar.CreatedObjects());
    left();
    char raw[4] = {};
    // Reads once more after the mixture, so that the result of ReadRaw with no data left becomes
    // part of the compared text.
    out << QString::number(ar.ReadRaw(raw, 4));
    return out.join(' ');
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// itself but supplies the rows for the slot with the same stem.
class TestCArchive : public QObject
{
    Q_OBJECT

private slots:
    void primitives();
    void counts_data();
    void counts();
    void stringPrefixes_data();
    void stringPrefixes();
    void stringReadRepairsLegacyBytes();
    void objectGraph();
    void largeTags();
    void classRecordLimits();
    void schemaChecks();
    void tagErrors();
    void wrongMode();
    void exceptionKinds();
    void futureVersion();
    void truncatedInputNeverAllocatesTooMuch();
    void deepNestingIsRefused();
    void byteArraysAndBuffers();
    void lists();
    void listReferencesToOtherOwnersAreRefused();
    void cloneViaArchive();
    void memoryArchivesMatchDevices();
    void registry();
};

void TestCArchive::primitives()
{
    QByteArray bytes = Store([](CArchive& ar) {
        ar.WriteInt8(-2);
        ar.WriteInt16(0x1234);
        ar.WriteInt32(0x01020304);
        ar.WriteInt64(-1);
        ar.WriteBool(true);
        ar.WriteDouble(1.5);
    });
    // Little-endian throughout: fe is -2, 3412 is 0x1234, 04030201 is 0x01020304, eight ff bytes
    // are -1, 01 is true, and the last eight bytes are 1.5, or 0x3FF8000000000000.
    QCOMPARE(bytes.toHex(), QByteArray("fe341204030201ffffffffffffffff01000000000000f83f"));

    // A nonzero byte reads as true, so 07 counts as well as 01. Both bytes are then used up, and
    // the later reads past the end must give zero instead of throwing.
    QByteArray twoTrue = Hex("0107");
    QBuffer buffer(&twoTrue);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    QVERIFY(ar.ReadBool());
    QVERIFY(ar.ReadBool());
    QCOMPARE(ar.ReadInt32(), 0);
    QCOMPARE(ar.ReadDouble(), 0.0);
}

// Counts up to 65534 take two bytes. The value ffff announces a four-byte count, so 65535 itself
// needs the long form. 70000 is 0x11170, stored as ffff 70110100.
void TestCArchive::counts_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("5") << 5u << QByteArray("0500");
    QTest::newRow("65534") << 65534u << QByteArray("feff");
    QTest::newRow("65535") << 65535u << QByteArray("ffffffff0000");
    QTest::newRow("70000") << 70000u << QByteArray("ffff70110100");
}

void TestCArchive::counts()
{
    QFETCH(uint, count);
    QFETCH(QByteArray, hex);
    QByteArray bytes = Store([&](CArchive& ar) { ar.WriteCount(count); });
    QCOMPARE(bytes.toHex(), hex);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    QCOMPARE(ar.ReadCount(), count);
}

// Lengths up to 254 take one byte. ff announces two more bytes, and ffff there announces four
// more. 65534 already takes the longest form, because ff feff is read as a marker of its own, as
// stringReadRepairsLegacyBytes shows.
void TestCArchive::stringPrefixes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("prefixHex");
    QTest::newRow("0") << 0 << QByteArray("00");
    QTest::newRow("254") << 254 << QByteArray("fe");
    QTest::newRow("255") << 255 << QByteArray("ffff00");
    QTest::newRow("300") << 300 << QByteArray("ff2c01");
    QTest::newRow("65533") << 65533 << QByteArray("fffdff");
    QTest::newRow("65534") << 65534 << QByteArray("fffffffeff0000");
    QTest::newRow("70000") << 70000 << QByteArray("ffffff70110100");
}

void TestCArchive::stringPrefixes()
{
    QFETCH(int, length);
    QFETCH(QByteArray, prefixHex);
    CString s(QByteArray(length, 'a').constData(), length);
    QByteArray bytes = Store([&](CArchive& ar) { ar.WriteString(s); });
    QCOMPARE(bytes.left(prefixHex.size() / 2).toHex(), prefixHex);
    // The total proves that neither a terminator nor padding is written: 300 characters give 3 +
    // 300 = 303 bytes.
    QCOMPARE(bytes.size(), prefixHex.size() / 2 + length);
    // Starts with old text so that the row of length 0 proves that reading replaces the contents.
    CString back("old");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    ar.ReadString(back);
    QVERIFY(back == s);

    QCOMPARE(Store([](CArchive& ar) { ar.WriteString(CString("abc")); }).toHex(), QByteArray("03616263"));
}

void TestCArchive::stringReadRepairsLegacyBytes()
{
    // The first three bytes ff feff must read as an empty string and use up nothing more. The next
    // string has length 2 and the bytes c9 e9, which are not valid UTF-8 but are É and é in a
    // single-byte Western code page.
    QByteArray bytes = Hex("fffeff") + Hex("02c9e9");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    CString first("x");
    ar.ReadString(first);
    QVERIFY(first.IsEmpty());
    CString second;
    ar.ReadString(second);
    QCOMPARE(second.ToQString(), QString::fromUtf8("Éé"));
}

void TestCArchive::objectGraph()
{
    TPoint first;
    first.x = 1;
    first.y = 2;
    TPoint second;
    second.x = 3;
    second.y = 4;
    QByteArray bytes = Store([&](CArchive& ar) {
        ar << static_cast<CObject*>(nullptr);
        ar << &first;
        ar << &first;
        ar << &second;
    });
    // In order: the null tag 0000; a new class with schema 1, name length 6 and the name; the body
    // 1, 2; reference 0200 to the first point; class reference 0x8001; the body 3, 4. Class and
    // objects share one numbering: class 1, first point 2, second point 3.
    QByteArray expected = Hex("0000") + Hex("ffff01000600") + "TPoint" + Hex("0100000002000000")
        + Hex("0200") + Hex("0180") + Hex("0300000004000000");
    QCOMPARE(bytes.toHex(), expected.toHex());

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    CObject* a = nullptr;
    CObject* b = nullptr;
    CObject* c = nullptr;
    CObject* d = nullptr;
    ar >> a >> b >> c >> d;
    QVERIFY(a == nullptr);
    QVERIFY(b && b == c);
    QVERIFY(d && d != b);
    QCOMPARE(b->GetRuntimeClass(), RUNTIME_CLASS(TPoint));
    QCOMPARE(static_cast<TPoint*>(d)->y, 4);
    // b and c are the same object, so it is deleted once.
    delete b;
    delete d;
}

void TestCArchive::largeTags()
{
    // Map 39999 dummy addresses after null so that the next index is 40000.
    std::vector<char> anchors(40000);
    TPoint point;
    QByteArray bytes = Store([&](CArchive& ar) {
        // Null is mapped by hand to take index 0, so that anchors[i] gets index i.
        ar.MapObject(nullptr);
        for (int i = 1; i < 40000; ++i)
            ar.MapObject(&anchors[size_t(i)]);
        // The dummy is not a real object. The cast works because its address is already mapped, so
        // a reference is written and no Serialize call is needed.
        ar.WriteObject(reinterpret_cast<const CObject*>(&anchors[1]));
        ar.WriteClass(RUNTIME_CLASS(TPoint));
        ar.WriteClass(RUNTIME_CLASS(TPoint));
        ar.WriteObject(&point);
    });
    QCOMPARE(bytes.left(2).toHex(), QByteArray("0100"));
    // The class took index 40000 and the point 40001.
    QCOMPARE(bytes.mid(2 + 2 + 4 + 6, 6).toHex(), QByteArray("ff7f409c0080"));
    // The first offset skips the object tag (2), the new-class tag (2), schema and name length (4)
    // and the name (6). The long tag is 0x7fff followed by 0x80009c40, which is 40000 with the top
    // bit set for a class. This second one comes from writing the point, whose class is already
    // known.
    QCOMPARE(bytes.mid(2 + 2 + 4 + 6 + 6, 6).toHex(), QByteArray("ff7f409c0080"));

    QByteArray objectRef = Store([&](CArchive& ar) {
        ar.MapObject(nullptr);
        // The modulo sends the last step, i = 40000, to anchors[0], which has not been mapped yet
        // and so takes index 40000. Its long tag lacks the class bit.
        for (int i = 1; i <= 40000; ++i)
            ar.MapObject(&anchors[size_t(i % 40000)]);
        ar.WriteObject(reinterpret_cast<const CObject*>(&anchors[0]));
    });
    QCOMPARE(objectRef.toHex(), QByteArray("ff7f409c0000"));
}

void TestCArchive::classRecordLimits()
{
    QByteArray name63(63, 'Q');
    // 0x40 announces a name of 64 characters, one more than the 63 of the next case. That one
    // fails because no such class is registered.
    QByteArray tooLong = Hex("ffff0100") + Hex("4000") + QByteArray(64, 'Q');
    QVERIFY(Throws<MArchiveUnknownClass>(tooLong, [](CArchive& ar) { ar.ReadObject(nullptr); }));
    QByteArray unregistered = Hex("ffff0100") + Hex("3f00") + name63;
    QVERIFY(Throws<MArchiveUnknownClass>(unregistered, [](CArchive& ar) { ar.ReadObject(nullptr); }));
    // The record announces six letters but the input ends after three.
    QByteArray cut = Hex("ffff0100") + Hex("0600") + "TPo";
    QVERIFY(Throws<MArchiveUnknownClass>(cut, [](CArchive& ar) { ar.ReadObject(nullptr); }));
    // The stored schema ffff matches the -1 of CObject, so the class is found. The read then fails
    // because CObject cannot create an instance.
    QByteArray cobject = Hex("ffffffff") + Hex("0700") + "CObject";
    QVERIFY(Throws<MArchiveCreateObjectFailed>(cobject, [](CArchive& ar) { ar.ReadObject(nullptr); }));
}

void TestCArchive::schemaChecks()
{
    // TPoint declares schema 1 without the versionable bit, so a stored 2 does not match.
    QByteArray schema2 = Hex("ffff0200") + Hex("0600") + "TPoint";
    QVERIFY(Throws<MArchiveUnknownSchema>(schema2, [](CArchive& ar) { ar.ReadObject(nullptr); }));

    // A versionable class reports the stored schema, also through later class references.
    QByteArray versioned = Hex("ffff0700") + Hex("0a00") + "TVersioned" + Hex("0180");
    QBuffer buffer(&versioned);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    uint32_t schema = 0;
    QCOMPARE(ar.ReadClass(nullptr, &schema), RUNTIME_CLASS(TVersioned));
    QCOMPARE(schema, 7u);
    // Cleared so that the second check proves that a class reference also reports the 7 stored in
    // the original record.
    schema = 0;
    QCOMPARE(ar.ReadClass(nullptr, &schema), RUNTIME_CLASS(TVersioned));
    QCOMPARE(schema, 7u);

    TNotSerial notSerial;
    bool refused = false;
    try {
        Store([&](CArchive& store) { store.WriteObject(&notSerial); });
    } catch (const MArchiveInvalidSchema&) {
        refused = true;
    }
    QVERIFY(refused);
    // The bytes 0000 alone would give MArchiveUnexpectedTagType, as in tagErrors. The schema of
    // the requested class must therefore be checked before the tag is judged.
    QVERIFY(Throws<MArchiveInvalidSchema>(Hex("0000"),
                                          [](CArchive& a) { a.ReadClass(RUNTIME_CLASS(TNotSerial)); }));
}

void TestCArchive::tagErrors()
{
    // 0x8000 is a class reference to index 0, the null slot. The next tag refers to index 5 when
    // nothing has been loaded yet.
    QVERIFY(Throws<MArchiveInvalidIndex>(Hex("0080"), [](CArchive& ar) { ar.ReadObject(nullptr); }));
    QVERIFY(Throws<MArchiveInvalidIndex>(Hex("0500"), [](CArchive& ar) { ar.ReadObject(nullptr); }));
    // A null tag has no class bit, so it cannot stand where a class is required.
    QVERIFY(Throws<MArchiveUnexpectedTagType>(Hex("0000"), [](CArchive& ar) { ar.ReadClass(nullptr); }));

    QByteArray point = Hex("ffff01000600") + "TPoint" + Hex("0000000000000000");
    // Index 2 is the point: a class tag naming it is refused.
    QVERIFY(Throws<MArchiveBadIndex>(point + Hex("0280"), [](CArchive& ar) {
        ar.ReadObject(nullptr);
        ar.ReadObject(nullptr);
    }));
    // Index 1 is the class: an object tag naming it is refused.
    QVERIFY(Throws<MArchiveBadIndex>(point + Hex("0100"), [](CArchive& ar) {
        ar.ReadObject(nullptr);
        ar.ReadObject(nullptr);
    }));
    // The loading archive is ignored here. The storing one is built inside the callback so that
    // Throws catches its exception, and it is declared after its buffer so that it is destroyed
    // first.
    QVERIFY(Throws<MArchiveNullClass>(QByteArray(), [](CArchive&) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        CArchive store(&out, ArchiveStore);
        store.WriteClass(nullptr);
    }));
}

void TestCArchive::wrongMode()
{
    // Even a null object is refused in the wrong mode, so the mode check does not depend on the
    // argument.
    QVERIFY(Throws<MArchiveWrongMode>(QByteArray(), [](CArchive& ar) { ar.WriteObject(nullptr); }));
    QVERIFY(Throws<MArchiveWrongMode>(QByteArray(), [](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(TPoint)); }));
    bool thrown = false;
    try {
        Store([](CArchive& ar) { ar.ReadObject(nullptr); });
    } catch (const MArchiveWrongMode&) {
        thrown = true;
    }
    QVERIFY(thrown);
}

void TestCArchive::exceptionKinds()
{
    try {
        MArchiveUnknownClass().raise();
        QFAIL("no throw");
    } catch (const MException& e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Unknown class stored in archive"));
    }
    try {
        MArchiveBadIndex().raise();
        QFAIL("no throw");
    } catch (const MException& e) {
        // The clone is a heap object owned by the caller. It must keep its concrete type, and
        // raise() must throw that type and not the MException base.
        std::unique_ptr<MException> clone(e.clone());
        QVERIFY(dynamic_cast<MArchiveBadIndex*>(clone.get()));
        try {
            clone->raise();
        } catch (const MArchiveBadIndex& again) {
            QCOMPARE(QByteArray(again.what()), QByteArray("Class or object index refers to incorrect type"));
        }
    }
    QCOMPARE(QByteArray(MArchiveWrongMode().what()),
             QByteArray("Attempting to read from archive in write mode or write in read mode"));
    QCOMPARE(QByteArray(MArchiveMapFull().what()), QByteArray("Archive's object map is full"));
}

void TestCArchive::futureVersion()
{
    // The MArchiveException handler stands before the one for the base class, so it would catch
    // the exception if the two types were ever related.
    try {
        ThrowFutureVersionException();
    } catch (const MArchiveException&) {
        QFAIL("not an archive exception");
    } catch (const MException& e) {
        QVERIFY(dynamic_cast<const MLoadingFutureVersionException*>(&e));
        QCOMPARE(QByteArray(e.what()), QByteArray("Loading an assignment saved with a more recent version"));
    }
    TRecord record;
    record.version = 2;
    QByteArray bytes = Store([&](CArchive& ar) { ar.WriteObject(&record); });
    QVERIFY(Throws<MLoadingFutureVersionException>(bytes, [](CArchive& ar) { ar.ReadObject(nullptr); }));
}

void TestCArchive::truncatedInputNeverAllocatesTooMuch()
{
    // A string announcing 2 GB and a list announcing 70000 elements, with almost no data behind them.
    QByteArray hugeString = Hex("ffffff") + Hex("ffffff7f") + "abc";
    QBuffer buffer(&hugeString);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    CString s;
    ar.ReadString(s);
    QCOMPARE(s, CString("abc"));

    QByteArray hugeArray = Hex("ffffff7f") + "xy";
    QBuffer arrayBuffer(&hugeArray);
    arrayBuffer.open(QIODevice::ReadOnly);
    CArchive arrayArchive(&arrayBuffer, ArchiveLoad);
    QByteArray array;
    arrayArchive.ReadByteArray(array);
    QCOMPARE(array, QByteArray("xy"));

    // One null element follows a count of 70000. Unlike a string or a byte array, a list that ends
    // early is refused as corrupt.
    QByteArray hugeList = Hex("ffff0000") + Hex("0700") + "CObList" + Hex("ffff70110100") + Hex("0000");
    QVERIFY(Throws<MArchiveCorruptData>(hugeList, [](CArchive& a) { a.ReadObject(nullptr); }));

    // Every prefix of a valid archive fails cleanly or reads; none crashes.
    CObList list;
    TPoint p;
    list.AddTail(&p);
    // The list holds itself, so the prefixes also cover a cycle. It is written as a reference to
    // the list's own index, which must exist before the elements are written.
    list.AddTail(&list);
    QByteArray whole = Store([&](CArchive& a) {
        a.WriteObject(&list);
        a.WriteString(CString("tail"));
    });
    for (int cut = 0; cut < whole.size(); ++cut) {
        QByteArray prefix = whole.left(cut);
        QBuffer b(&prefix);
        b.open(QIODevice::ReadOnly);
        CArchive in(&b, ArchiveLoad);
        try {
            // Only archive exceptions are accepted here; another kind would leave the test
            // function. The objects made before the cut are freed either way.
            in.ReadObject(nullptr);
        } catch (const MArchiveException&) {
        }
        qDeleteAll(in.CreatedObjects());
    }
}

void TestCArchive::deepNestingIsRefused()
{
    // Each level: a new-class or class-reference tag for a list and a count of 1.
    QByteArray nested = Hex("ffff0000") + Hex("0700") + "CObList" + Hex("0100");
    // Each round adds class reference 0x8001 and a count of 1, so every list contains the next.
    // Reading recurses once per level, and without a limit such input could exhaust the stack.
    for (int i = 0; i < 5000; ++i)
        nested += Hex("0180") + Hex("0100");
    // A null element closes the innermost list, so the input is complete and depth is the reason
    // for the refusal.
    nested += Hex("0000");
    QVERIFY(Throws<MArchiveCorruptData>(nested, [](CArchive& a) { a.ReadObject(nullptr); }));
}

void TestCArchive::byteArraysAndBuffers()
{
    // The length is given because the payload starts with a zero byte, which would end it as a C
    // string.
    QByteArray payload("\x00\x01\x02zz", 5);
    QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteByteArray(payload);
        // ReadBufferContents expects this layout: a 64-bit length, then the raw bytes.
        // WriteByteArray uses a 32-bit length instead.
        ar.WriteInt64(5000);
        QByteArray big(5000, 'k');
        ar.WriteRaw(big.constData(), big.size());
    });
    QCOMPARE(bytes.left(4).toHex(), QByteArray("05000000"));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    CArchive ar(&in, ArchiveLoad);
    QByteArray back;
    ar.ReadByteArray(back);
    QCOMPARE(back, payload);
    QBuffer* contents = nullptr;
    ReadBufferContents(ar, contents);
    QVERIFY(contents);
    QCOMPARE(contents->data(), QByteArray(5000, 'k'));
    // ReadBufferContents hands over a new buffer that the caller must delete.
    delete contents;

    QBuffer source;
    source.open(QIODevice::ReadWrite);
    source.write("abc");
    std::unique_ptr<QBuffer> copy(CopyBuffer(source));
    // The source stands at position 3 after its write, but the copy starts at 0. Writing "X"
    // therefore replaces the first letter and gives "Xbc", while the source keeps "abc".
    QCOMPARE(copy->pos(), 0);
    QVERIFY((copy->openMode() & QIODevice::ReadWrite) == QIODevice::ReadWrite);
    QCOMPARE(copy->data(), QByteArray("abc"));
    copy->write("X");
    QCOMPARE(source.data(), QByteArray("abc"));
    QCOMPARE(copy->data(), QByteArray("Xbc"));
    // A closed, empty source gives an empty open buffer.
    QBuffer closed;
    std::unique_ptr<QBuffer> empty(CopyBuffer(closed));
    QVERIFY(empty->isOpen());
    QCOMPARE(empty->size(), 0);
}

void TestCArchive::lists()
{
    CPtrList ptrs;
    int values[5] = {0, 1, 2, 3, 4};
    for (int& v : values)
        ptrs.AddTail(&v);
    QCOMPARE(ptrs.GetAtValue(ptrs.FindIndex(2)), static_cast<void*>(&values[2]));
    QCOMPARE(ptrs.GetAtValue(ptrs.FindIndex(3)), static_cast<void*>(&values[3]));
    QCOMPARE(ptrs.FindIndex(4), ptrs.GetTailPosition());
    // An index past the end or below zero gives a null position.
    QVERIFY(!ptrs.FindIndex(5));
    QVERIFY(!ptrs.FindIndex(-1));
    POSITION third = ptrs.Find(&values[2]);
    // A search with a start position begins after it, so the value at third is not found again.
    QVERIFY(!ptrs.Find(&values[2], third));
    // The list is now 4, 0, 1, 2, 3, 4, 0. Removing both ends restores it, and third must stay
    // valid throughout for the RemoveAt below, which leaves 0, 1, 3, 4.
    ptrs.InsertBefore(ptrs.GetHeadPosition(), &values[4]);
    ptrs.InsertAfter(ptrs.GetTailPosition(), &values[0]);
    QCOMPARE(ptrs.GetCount(), 7);
    QCOMPARE(ptrs.RemoveHead(), static_cast<void*>(&values[4]));
    QCOMPARE(ptrs.RemoveTail(), static_cast<void*>(&values[0]));
    ptrs.RemoveAt(third);
    QCOMPARE(ptrs.GetCount(), 4);
    POSITION pos = ptrs.GetTailPosition();
    // GetPrev returns the value at pos and then moves pos one step towards the head.
    QCOMPARE(ptrs.GetPrev(pos), static_cast<void*>(&values[4]));
    QCOMPARE(ptrs.GetAtValue(pos), static_cast<void*>(&values[3]));
    // Appending a list to itself must stop at the original tail, or it would never end: four
    // elements become eight.
    ptrs.AddTailList(ptrs);
    QCOMPARE(ptrs.GetCount(), 8);
    ptrs.RemoveAll();
    QVERIFY(!ptrs.RemoveHead() && !ptrs.RemoveTail());
    QCOMPARE(ptrs.GetCount(), 0);

    TPoint shared;
    shared.x = 9;
    CObList list;
    list.AddTail(&shared);
    list.AddTail(nullptr);
    list.AddTail(&shared);
    // Calling Serialize directly writes the count and the elements without a class record for the
    // list, so the bytes start with 0300.
    QByteArray bytes = Store([&](CArchive& ar) { list.Serialize(ar); });
    QCOMPARE(bytes.left(2).toHex(), QByteArray("0300"));

    TPoint a;
    TPoint b;
    CObList target;
    target.AddTail(&a);
    target.AddTail(&b);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    CArchive ar(&in, ArchiveLoad);
    // Loading appends to what the list already holds: two old elements and three read ones make
    // five.
    target.Serialize(ar);
    QCOMPARE(target.GetCount(), 5);
    QCOMPARE(target.GetAt(target.FindIndex(0)), &a);
    QCOMPARE(target.GetAt(target.FindIndex(1)), &b);
    CObject* loaded = target.GetAt(target.FindIndex(2));
    QVERIFY(!target.GetAt(target.FindIndex(3)));
    QCOMPARE(target.GetAt(target.FindIndex(4)), loaded);
    QCOMPARE(static_cast<TPoint*>(loaded)->x, 9);
    // The loaded point sits in two slots but is one object, so it is deleted once. The list does
    // not delete its elements, which also lets it hold the local points a and b.
    delete loaded;

    CStringArray strings;
    for (const char* s : {"a", "A", "b", "a"})
        strings.Add(CString(s));
    CStringArray exact(strings);
    // With false, case is ignored and the first spelling stays, so "A" and the last "a" both go.
    // With true, only the last "a" goes.
    strings.RemoveDuplicates(false);
    QCOMPARE(strings.ToQStringList(), QStringList({"a", "b"}));
    exact.RemoveDuplicates(true);
    QCOMPARE(exact.ToQStringList(), QStringList({"a", "A", "b"}));
    // An index equal to the size is one past the end and changes nothing.
    exact.RemoveAt(exact.GetSize());
    QCOMPARE(exact.GetSize(), 3);
    // Append returns the index of the first added element, here the old size 3. Two strings are
    // added, which makes five.
    QCOMPARE(exact.Append(strings), 3);
    QCOMPARE(exact.GetSize(), 5);
}

void TestCArchive::listReferencesToOtherOwnersAreRefused()
{
    // An object read before the list, and a list that holds itself: both belong to someone else.
    TPoint outer;
    CObList holding;
    holding.AddTail(&outer);
    const QByteArray before = Store([&](CArchive& ar) {
        // The list body that follows is a count of 1 and the reference 0200 to the point already
        // read, so no new object belongs to the list.
        ar.WriteObject(&outer);
        holding.Serialize(ar);
    });
    CObList self;
    self.AddTail(&self);
    const QByteArray itself = Store([&](CArchive& ar) { ar.WriteObject(&self); });
    bool refused = false;
    Load(before, [&](CArchive& ar) {
        // This pointer owns the object. If the list accepted it too, it would have two owners, so
        // the read must throw and leave target empty.
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        CObList target;
        try {
            target.Serialize(ar);
        } catch (const MArchiveCorruptData&) {
            refused = true;
        }
        QCOMPARE(target.GetCount(), 0);
    });
    QVERIFY(refused);
    refused = false;
    Load(itself, [&](CArchive& ar) {
        try {
            // The delete runs only if the read succeeds. The expected path throws because the
            // list's single element refers to the list itself.
            delete ReadOwnedObject(ar, nullptr);
        } catch (const MArchiveCorruptData&) {
            refused = true;
        }
    });
    QVERIFY(refused);
}

void TestCArchive::cloneViaArchive()
{
    TPoint shared;
    shared.x = 5;
    CObList list;
    list.AddTail(&shared);
    list.AddTail(&shared);
    std::unique_ptr<CObList> copy(static_cast<CObList*>(CloneViaArchive(&list)));
    QCOMPARE(copy->GetRuntimeClass(), RUNTIME_CLASS(CObList));
    QCOMPARE(copy->GetCount(), 2);
    CObject* first = copy->GetAt(copy->FindIndex(0));
    QVERIFY(first != &shared);
    QCOMPARE(copy->GetAt(copy->FindIndex(1)), first);
    QCOMPARE(static_cast<TPoint*>(first)->x, 5);
    // Both slots of the copy hold this object, and the copy does not free its elements, so it is
    // deleted here once.
    delete first;
    QVERIFY(!CloneViaArchive(nullptr));

    TRecord future;
    // Storing version 3 succeeds, so the exception comes from the loading half of the clone.
    future.version = 3;
    bool thrown = false;
    try {
        CloneViaArchive(&future);
    } catch (const MLoadingFutureVersionException&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The partly read copy is freed when its record throws; only the original lives.
    QCOMPARE(TRecord::live.size(), 1);
}

void TestCArchive::memoryArchivesMatchDevices()
{
    const QByteArray onDevice = Store(WriteMixture);
    QByteArray inMemory;
    {
        CArchive ar(&inMemory, ArchiveStore);
        WriteMixture(ar);
        // A write after Close must leave the array as it is; otherwise the four extra bytes would
        // show in the comparison below.
        ar.Close();
        ar.WriteInt32(1);
    }
    QCOMPARE(inMemory.toHex(), onDevice.toHex());

    // Whole and cut short anywhere, the bytes read alike from memory and from a device.
    for (int cut = 0; cut <= onDevice.size(); ++cut) {
        QByteArray prefix = onDevice.left(cut);
        QBuffer buffer(&prefix);
        buffer.open(QIODevice::ReadOnly);
        CArchive fromDevice(&buffer, ArchiveLoad);
        CArchive fromMemory(&prefix, ArchiveLoad);
        QCOMPARE(ReadMixture(fromMemory), ReadMixture(fromDevice));
    }
}

void TestCArchive::registry()
{
    CRuntimeClass* list = ClassRegistry::FromName("CObList");
    QCOMPARE(list, RUNTIME_CLASS(CObList));
    // Schema 0 is why records of this class start with ffff 0000 in the tests above.
    QCOMPARE(list->Schema(), 0);
    QCOMPARE(list->BaseClassName(), CString("CObject"));
    std::unique_ptr<CObject> made(list->CreateObject());
    QCOMPARE(made->GetRuntimeClass(), RUNTIME_CLASS(CObList));
    // Class names are matched with case.
    QVERIFY(!ClassRegistry::FromName("coblist"));
    CRuntimeClass* root = ClassRegistry::FromName("CObject");
    QVERIFY(root);
    QCOMPARE(root->Schema(), -1);
    QVERIFY(root->BaseClassName().IsEmpty());
    // CObject is registered but creates nothing and returns null, which classRecordLimits sees as
    // MArchiveCreateObjectFailed.
    QVERIFY(!root->CreateObject());
    QCOMPARE(root->GetClassName(), CString("CObject"));
}

// The class with Q_OBJECT is defined in this .cpp file, so the generated moc code has to be
// included below it.
WS_TEST_GUILESS_MAIN(TestCArchive)
#include "tst_CArchive.moc"
