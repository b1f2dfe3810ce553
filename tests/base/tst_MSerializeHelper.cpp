// Tests of the keyed list: every value type through the archive, lookups, takes, unknown and damaged data.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MSerializeHelper.h"

#include "CArchive.h"
#include "CObList.h"
#include "CRuntimeClass.h"
#include "MArchiveException.h"
#include "MLogFile.h"
#include "MSerializableData.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <functional>

namespace {

// A registered record that counts its live instances, so that leaks and double frees show.
class TItem : public CObject
{
    // Gives the class the run-time information by which a loading archive creates the right object
    // from a stored class name; that creation uses the default constructor.
    DECLARE_SERIAL(TItem)
public:
    TItem() { ++live; }
    explicit TItem(int32_t v)
        : value(v)
    {
        // Both constructors must count, because the destructor counts down whichever of them ran.
        ++live;
    }
    ~TItem() override { --live; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteInt32(value);
        else
            value = ar.ReadInt32();
    }
    int32_t value = 0;
    // Shared by the whole program and expected to be back at 0 after each test, which cleanup
    // checks.
    static int live;
};
IMPLEMENT_SERIAL(TItem, CObject, 1)
int TItem::live = 0;

// A record that keeps its one child in a keyed list, so that objects nest archives in archives.
class TNest : public CObject
{
    DECLARE_SERIAL(TNest)
public:
    // The record owns its child, so deleting the top of a chain frees the whole chain, one level
    // after another.
    ~TNest() override { delete child; }
    void Serialize(CArchive& ar) override
    {
        MSerializeHelper fields;
        // When storing, the child is only lent to the list, neither cloned nor owned, so the list
        // going out of scope leaves it alone. When loading, it is taken out of the list and so
        // belongs to this record. If the load throws, child is still null and the destructor has
        // nothing to free.
        if (ar.IsStoring()) {
            if (child)
                fields.addObject("child", child, false, false);
            fields.store(ar);
        } else {
            fields.load(ar);
            child = fields.getObject("child", true);
        }
    }
    CObject* child = nullptr;
};
IMPLEMENT_SERIAL(TNest, CObject, 1)

// Loads the list from bytes; returns the bytes the archive left unread.
qint64 Load(const QByteArray& bytes, MSerializeHelper& list, bool* result = nullptr)
{
    // QBuffer works on the array it is given a pointer to, so the copy has to outlive the buffer
    // and the archive.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    // If the load throws, the exception passes through here and the caller's result stays as it
    // was.
    const bool ok = list.load(ar);
    if (result)
        *result = ok;
    // Taken while the archive is still open. The figure is exact because the archive does not read
    // ahead: unknownTypesAndVersions finds the position at 4 in a buffer of 8 bytes.
    return buffer.bytesAvailable();
}

// QVERIFY returns from the lambda only. If store fails, the test is marked as failed but the bytes
// written so far still come back.
QByteArray ListBytes(const MSerializeHelper& list)
{
    return Store([&](CArchive& ar) { QVERIFY(list.store(ar)); });
}

// Builds its bytes through the archive itself, so that hand-made data use the archive's own byte
// order.
QByteArray Int32s(std::initializer_list<int32_t> values)
{
    return Store([&](CArchive& ar) {
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

QByteArray Int64(int64_t v)
{
    return Store([&](CArchive& ar) { ar.WriteInt64(v); });
}

QByteArray Str(const char* s)
{
    return Store([&](CArchive& ar) { ar.WriteString(CString(s)); });
}

// Lays out the start of a datum: its version 1, its type code and its name. The value has to
// follow.
QByteArray Header(int32_t type, const char* name)
{
    return Int32s({1, type}) + Str(name);
}

// Lays out a whole list: its version 1, the count and then the data. The count is not checked
// against the data, which lets the damaged cases claim more than they hold.
QByteArray List(int32_t count, const QByteArray& data)
{
    return Int32s({1, count}) + data;
}

// The caller owns both the list and its two items, whose values are 7 and 8, until it passes them
// on or calls DeleteList.
CObList* TwoItems()
{
    auto* list = new CObList;
    list->AddTail(new TItem(7));
    list->AddTail(new TItem(8));
    return list;
}

// Frees a list together with its items by the routine for object values. Deleting only the CObList
// would leave the items alive, and cleanup would count them.
void DeleteList(CObject* object)
{
    MSerializableData::DestroyValue(DatumObject, object);
}

// Null or an object of another class gives an empty result, so a wrong object fails the comparison
// instead of crashing the test.
QList<int32_t> ItemValues(CObject* object)
{
    QList<int32_t> values;
    auto* list = dynamic_cast<CObList*>(object);
    if (!list)
        return values;
    // GetNext returns the element at pos and moves pos on; it becomes null after the last element,
    // which ends the loop.
    for (POSITION pos = list->GetHeadPosition(); pos;)
        values.append(static_cast<TItem*>(list->GetNext(pos))->value);
    return values;
}

} // namespace

// The tests get their bytes in two ways: by storing a filled list, which checks both directions
// together, or by hand from Header, List and the small writers, which pins the stored form itself.
// Ownership is checked on the side, since cleanup counts the live items after each test.
class TestMSerializeHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void emptyAndNegativeLists();
    void addedValuesRoundTrip();
    void readOnlyTypesWrittenBack();
    void recordForms();
    void lookups();
    void buffersAndTakes();
    void objectsInNestedArchives();
    void emptiedDataAreNotWritten();
    void unknownTypesAndVersions();
    void wrongModes();
    void typeNames_data();
    void typeNames();
    void damagedLists_data();
    void damagedLists();
    void everyTruncationRefused();
    void damagedNestedObjectFreed();
    void deepNestingRefused();
};

// Runs after each test function and data row, when the test's own lists are gone. A live item
// means a leak, and a negative count a double free. The log prefix must be empty again too, even
// after loads that ended in an exception.
void TestMSerializeHelper::cleanup()
{
    QCOMPARE(TItem::live, 0);
    QVERIFY(MLogFile::Current()->m_linePrefix.IsEmpty());
}

void TestMSerializeHelper::emptyAndNegativeLists()
{
    MSerializeHelper list;
    QCOMPARE(ListBytes(list), Int32s({1, 0}));
    list.addInt("old", 1);
    bool ok = false;
    QCOMPARE(Load(Int32s({1, 0}), list, &ok), 0);
    QVERIFY(ok);
    QVERIFY(list.IsEmpty());
    // A negative count reads as an empty list, with success and without touching further bytes.
    // The earlier load has already shown that old contents are dropped.
    QCOMPARE(Load(Int32s({1, -3}), list, &ok), 0);
    QVERIFY(ok);
    QVERIFY(list.IsEmpty());
}

void TestMSerializeHelper::addedValuesRoundTrip()
{
    // Date-times are stored in whole seconds, so the sample has no milliseconds to lose.
    const QDateTime when(QDate(2021, 3, 14), QTime(15, 9, 26));
    // The explicit length of 9 is needed because the data begin with a zero byte, where a plain C
    // string would end.
    QByteArray bytes("\0\1buffer\xff", 9);
    QBuffer source;
    source.setData(bytes);

    MSerializeHelper out;
    out.addInt("int", -12);
    out.addString("string", "caf\xc3\xa9");
    out.addRect("rect", CRect(1, 2, 3, 4));
    out.addSize("size", 640, 480);
    out.addDateTime("when", when);
    out.addDateTime("never", QDateTime());
    out.addBool("bool", true);
    // The list takes its own copy here, as source is a local object that the list must not delete.
    out.addBuffer("buffer", &source, true);
    out.addObject("object", TwoItems(), false, true);
    const QByteArray stored = ListBytes(out);

    MSerializeHelper in;
    QCOMPARE(Load(stored, in), 0);
    QCOMPARE(in.GetCount(), 9);
    int32_t i = 0;
    CString s;
    CRect r;
    CPoint size;
    QDateTime t;
    // Starts as a real time, so that the null checked below can only come from the stored value.
    QDateTime never = QDateTime::currentDateTime();
    bool b = false;
    QVERIFY(in.getInt("int", i));
    QCOMPARE(i, -12);
    QVERIFY(in.getString("string", s));
    QCOMPARE(s, CString("caf\xc3\xa9"));
    QVERIFY(in.getRect("rect", r));
    QVERIFY(r == CRect(1, 2, 3, 4));
    QVERIFY(in.getSize("size", size));
    QCOMPARE(size, CPoint(640, 480));
    QVERIFY(in.getDateTime("when", t));
    QCOMPARE(t, when);
    QVERIFY(in.getDateTime("never", never));
    QVERIFY(never.isNull());
    QVERIFY(in.getBool("bool", b));
    QVERIFY(b);
    // Without taking, the caller gets a copy of its own to delete and the datum stays whole, which
    // the byte comparison at the end relies on.
    QBuffer* buffer = in.getBuffer("buffer", false);
    QVERIFY(buffer);
    QCOMPARE(buffer->data(), bytes);
    QCOMPARE(buffer->readAll(), bytes);
    delete buffer;
    CObject* copy = in.getObject("object", false);
    QCOMPARE(ItemValues(copy), (QList<int32_t>{7, 8}));
    DeleteList(copy);
    // Reading and writing again gives the same bytes.
    QCOMPARE(ListBytes(in), stored);
}

void TestMSerializeHelper::readOnlyTypesWrittenBack()
{
    // DOUBLE, LONG LONG, LONG and POINT arise only from reading and are written back unchanged.
    const QByteArray data = Header(DatumDouble, "d") + Store([](CArchive& ar) { ar.WriteDouble(-2.5); })
        + Header(DatumLongLong, "ll") + Int64(-5000000000ll) + Header(DatumLong, "l") + Int32s({-7})
        + Header(DatumPoint, "p") + Int32s({3, -4});
    const QByteArray bytes = List(4, data);
    MSerializeHelper list;
    QCOMPARE(Load(bytes, list), 0);
    QCOMPARE(list.GetCount(), 4);
    QCOMPARE(*list.GetDatum(list.FindIndex(0))->Value<double>(), -2.5);
    QCOMPARE(*list.GetDatum(list.FindIndex(1))->Value<int64_t>(), int64_t(-5000000000ll));
    QCOMPARE(*list.GetDatum(list.FindIndex(2))->Value<int32_t>(), -7);
    QCOMPARE(*list.GetDatum(list.FindIndex(3))->Value<CPoint>(), CPoint(3, -4));
    int32_t untouched = 99;
    // The type must match exactly: a LONG holds an int32 just as an INT does, yet getInt refuses
    // it and leaves the variable untouched.
    QVERIFY(!list.getInt("l", untouched));
    QCOMPARE(untouched, 99);
    QCOMPARE(ListBytes(list), bytes);
}

void TestMSerializeHelper::recordForms()
{
    MSerializeHelper rect;
    rect.addRect("r", CRect(1, 2, 3, 4));
    // The rectangle is written as top, bottom, left, right, so left 1, top 2, right 3, bottom 4
    // becomes 2, 4, 1, 3.
    QCOMPARE(ListBytes(rect), List(1, Header(DatumRect, "r") + Int32s({2, 4, 1, 3})));

    MSerializeHelper dates;
    dates.addDateTime("null", QDateTime());
    dates.addDateTime("epoch", QDateTime::fromSecsSinceEpoch(86400));
    // A null date-time is stored as 32 one-bits in the low half with a zero high half; other times
    // are seconds since the epoch.
    QCOMPARE(ListBytes(dates), List(2, Header(DatumDateTime, "null") + Int64(0xFFFFFFFFll)
                                           + Header(DatumDateTime, "epoch") + Int64(86400)));
    // Only the low half of a stored date-time counts.
    MSerializeHelper read;
    Load(List(1, Header(DatumDateTime, "t") + Int64((int64_t(5) << 32) | 60)), read);
    QDateTime t;
    QVERIFY(read.getDateTime("t", t));
    QCOMPARE(t.toSecsSinceEpoch(), qint64(60));

    MSerializeHelper small;
    small.addBool("b", true);
    small.addSize("s", 5, 6);
    small.addInt("i", 9);
    // A bool takes a single byte, while sizes and ints use four bytes a number.
    QCOMPARE(ListBytes(small), List(3, Header(DatumBool, "b") + QByteArray("\1", 1) + Header(DatumSize, "s")
                                           + Int32s({5, 6}) + Header(DatumInt, "i") + Int32s({9})));
}

// With two data of one name the first wins, so "n" gives 1 and not 2. Names are case sensitive,
// and a lookup that fails by name or by type leaves the caller's variable as it was, so a caller
// can preset a default.
void TestMSerializeHelper::lookups()
{
    MSerializeHelper list;
    list.addString("name", "text");
    list.addInt("n", 1);
    list.addInt("n", 2);
    list.addInt("N", 3);
    int32_t value = 42;
    QVERIFY(!list.getInt("name", value));
    QCOMPARE(value, 42);
    QVERIFY(list.getInt("n", value));
    QCOMPARE(value, 1);
    QVERIFY(list.getInt("N", value));
    QCOMPARE(value, 3);
    QVERIFY(!list.getInt("missing", value));
    QCOMPARE(value, 3);
    CString text("default");
    QVERIFY(!list.getString("n", text));
    QCOMPARE(text, CString("default"));
    QCOMPARE(list.getBuffer("name", true), nullptr);
    QCOMPARE(list.getObject("n", true), nullptr);
    list.removeAll();
    QVERIFY(list.IsEmpty());
}

void TestMSerializeHelper::buffersAndTakes()
{
    auto* given = new QBuffer;
    given->setData("abc");
    given->open(QIODevice::ReadWrite);
    given->seek(2);
    QBuffer kept;
    kept.setData("xyz");

    MSerializeHelper list;
    // Without copying, the list takes over the buffer, which is why the test does not delete it.
    // The next one is copied, so changing kept afterwards does not reach the stored bytes. A null
    // buffer is stored with length 0.
    list.addBuffer("given", given, false);
    list.addBuffer("copied", &kept, true);
    list.addBuffer("none", nullptr, false);
    kept.setData("changed");
    const QByteArray stored = ListBytes(list);
    // Storing reads from the start and leaves the read position alone.
    QCOMPARE(given->pos(), qint64(2));
    QCOMPARE(stored, List(3, Header(DatumBuffer, "given") + Int64(3) + "abc" + Header(DatumBuffer, "copied")
                                 + Int64(3) + "xyz" + Header(DatumBuffer, "none") + Int64(0)));

    MSerializeHelper in;
    Load(stored, in);
    QBuffer* copy = in.getBuffer("given", false);
    QVERIFY(copy->isOpen());
    QCOMPARE(copy->readAll(), QByteArray("abc"));
    delete copy;
    // Taking hands over the buffer itself and the caller must delete it.
    QBuffer* taken = in.getBuffer("given", true);
    QVERIFY(taken && taken->isOpen());
    QCOMPARE(taken->data(), QByteArray("abc"));
    delete taken;
    // A second take finds nothing, since emptying the datum also clears its name. The datum itself
    // stays in the list, still at the head but with the empty type.
    QCOMPARE(in.getBuffer("given", true), nullptr);
    QCOMPARE(in.GetDatum(in.GetHeadPosition())->GetType(), int32_t(DatumEmpty));
    QVERIFY(in.GetDatum(in.GetHeadPosition())->GetName().IsEmpty());
}

void TestMSerializeHelper::objectsInNestedArchives()
{
    MSerializeHelper list;
    CObList* sets = TwoItems();
    list.addObject("sets", sets, false, true);
    const QByteArray stored = ListBytes(list);
    // One BUFFER-form datum whose nested archive starts with int32 1 and the list's new class tag.
    const QByteArray nested = Int32s({1}) + QByteArray("\xff\xff\0\0\7\0CObList", 13);
    QVERIFY(stored.startsWith(List(1, Header(DatumObject, "sets"))));
    // The offset where the value begins: the size of a list that has the header but no value. The
    // first 8 bytes there are the length of the nested archive, and the rest of the data is that
    // archive.
    const int at = List(1, Header(DatumObject, "sets")).size();
    QCOMPARE(stored.mid(at + 8, nested.size()), nested);
    QCOMPARE(stored.mid(at, 8), Int64(stored.size() - at - 8));

    // A copy leaves the datum whole; a take hands the object over and empties the datum.
    CObject* copy = list.getObject("sets", false);
    QVERIFY(copy != sets);
    QCOMPARE(ItemValues(copy), (QList<int32_t>{7, 8}));
    DeleteList(copy);
    QCOMPARE(list.GetDatum(list.GetHeadPosition())->GetType(), int32_t(DatumObject));
    // The take returns the very object that was added, not a copy, so it now has to be freed here.
    CObject* taken = list.getObject("sets", true);
    QCOMPARE(taken, static_cast<CObject*>(sets));
    QCOMPARE(list.getObject("sets", true), nullptr);
    QCOMPARE(list.GetDatum(list.GetHeadPosition())->GetType(), int32_t(DatumEmpty));
    DeleteList(taken);

    // A clone is the list's own; a datum that does not own its object leaves it to the caller.
    TItem item(3);
    MSerializeHelper other;
    other.addObject("clone", &item, true, true);
    other.addObject("borrowed", &item, false, false);
    other.addObject("null", nullptr, false, true);
    // The count is the local item plus its clone; the borrowed entry adds no instance. As item is
    // declared before the list, it also outlives it.
    QCOMPARE(TItem::live, 2);
    MSerializeHelper reread;
    Load(ListBytes(other), reread);
    QCOMPARE(reread.GetCount(), 3);
    auto* back = static_cast<TItem*>(reread.getObject("borrowed", true));
    QCOMPARE(back->value, 3);
    delete back;
    // A null object keeps its datum, counted above among the three, and reads back as null.
    QCOMPARE(reread.getObject("null", false), nullptr);
}

void TestMSerializeHelper::emptiedDataAreNotWritten()
{
    MSerializeHelper list;
    list.addInt("a", 1);
    list.addObject("o", new TItem(5), false, true);
    list.addInt("b", 2);
    MSerializeHelper read;
    Load(ListBytes(list), read);
    delete read.getObject("o", true);
    // The emptied datum writes nothing, so the count leaves it out and the list stays readable.
    const QByteArray again = ListBytes(read);
    // These 8 bytes are the version and the count. The list still holds three data, but the count
    // says 2 because one of them is emptied.
    QCOMPARE(again.left(8), Int32s({1, 2}));
    MSerializeHelper last;
    bool ok = false;
    QCOMPARE(Load(again, last, &ok), 0);
    QVERIFY(ok);
    int32_t a = 0;
    int32_t b = 0;
    QVERIFY(last.getInt("a", a) && last.getInt("b", b));
    QCOMPARE(a + b, 3);

    // A datum of a type outside the table writes nothing either.
    QByteArray bytes;
    const QByteArray empty;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    // The last argument leaves the value with the test, which deletes it at the end.
    MSerializableData odd(12099, "odd", new int32_t(1), false);
    QVERIFY(!storeSerializableDatum(odd, ar));
    QVERIFY(!storeSerializableDatum(MSerializableData(), ar));
    // Closing first makes sure that anything the archive still held would have reached the bytes
    // before they are compared.
    ar.Close();
    QCOMPARE(bytes, empty);
    delete odd.Value<int32_t>();
}

void TestMSerializeHelper::unknownTypesAndVersions()
{
    // An unknown type is skipped by its length; the next datum reads normally.
    MSerializeHelper list;
    // After the header of an unknown type comes an 8-byte length, here 5, and then that many bytes
    // to skip. The skipped datum does not enter the list, so the count is 1.
    QCOMPARE(Load(List(2, Header(12099, "future") + Int64(5) + "12345" + Header(DatumInt, "n") + Int32s({4})), list),
             0);
    QCOMPARE(list.GetCount(), 1);
    int32_t n = 0;
    QVERIFY(list.getInt("n", n));
    QCOMPARE(n, 4);

    // A datum of another version is dropped after its version field alone.
    QByteArray bytes = Int32s({2, DatumInt});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    // Only the 4 bytes of the version are consumed; the type that follows stays unread.
    QCOMPARE(loadSerializableDatum(ar), nullptr);
    QCOMPARE(buffer.pos(), qint64(4));

    // A list of another version is refused and leaves the list empty.
    list.addInt("x", 1);
    bool ok = true;
    // A wrong list version is reported by a false result and not by an exception. The datum added
    // before is dropped all the same.
    Load(Int32s({2, 1}) + Header(DatumInt, "n") + Int32s({4}), list, &ok);
    QVERIFY(!ok);
    QVERIFY(list.IsEmpty());

    // Names that are not UTF-8 are repaired as the archive repairs every string.
    Load(List(1, Header(DatumInt, "caf\xe9") + Int32s({1})), list);
    // The lone byte 0xE9 is taken as the Latin-1 letter, so the name is found under its UTF-8 form
    // C3 A9.
    QVERIFY(list.getInt("caf\xc3\xa9", n));
}

// An archive opened for the other direction is refused before anything is read or written. Unlike
// a load that fails on its data, a load refused for this reason keeps the contents of the list.
void TestMSerializeHelper::wrongModes()
{
    MSerializeHelper list;
    list.addInt("a", 1);
    QByteArray bytes = List(1, Header(DatumInt, "b") + Int32s({2}));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    CArchive loading(&in, ArchiveLoad);
    QVERIFY(!list.store(loading));
    QCOMPARE(in.pos(), qint64(0));

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    CArchive storing(&out, ArchiveStore);
    QVERIFY(!list.load(storing));
    QCOMPARE(list.GetCount(), 1);
    QVERIFY(written.isEmpty());
}

void TestMSerializeHelper::typeNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << 0 << "Unknown (0)";
    QTest::newRow("int") << 12001 << "INT";
    QTest::newRow("buffer") << 12006 << "BUFFER";
    QTest::newRow("long long") << 12009 << "LONG LONG";
    QTest::newRow("bool") << 12012 << "BOOL";
    // The highest named code in these rows is 12012; one step past it must give the fallback text
    // with the number instead of reading beyond the table.
    QTest::newRow("after the table") << 12013 << "Unknown (12013)";
    QTest::newRow("negative") << -5 << "Unknown (-5)";
}

void TestMSerializeHelper::typeNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(datumTypeName(code).ToQString(), name);
}

void TestMSerializeHelper::damagedLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("nothing at all") << QByteArray();
    QTest::newRow("count beyond the data") << List(1000, Header(DatumInt, "n") + Int32s({1}));
    QTest::newRow("huge count") << List(0x7FFFFFFF, QByteArray());
    // The name's length byte claims 0x40, or 64, characters where two follow. The string value in
    // the next row claims 16 with two.
    QTest::newRow("name longer than the data") << List(1, Int32s({1, DatumInt}) + QByteArray("\x40xy", 3));
    QTest::newRow("string value cut short") << List(1, Header(DatumString, "s") + QByteArray("\x10xy", 3));
    QTest::newRow("buffer longer than the data") << List(1, Header(DatumBuffer, "b") + Int64(1000) + "abc");
    QTest::newRow("negative buffer") << List(1, Header(DatumBuffer, "b") + Int64(-1));
    // The claimed length is about 140 terabytes. It has to be refused as corrupt data, not surface
    // as a failed allocation.
    QTest::newRow("object longer than the data") << List(1, Header(DatumObject, "o") + Int64(0x7FFFFFFFFFFFll));
    QTest::newRow("unknown type, negative length") << List(1, Header(12099, "u") + Int64(-8));
    QTest::newRow("unknown type, length beyond the data") << List(1, Header(12099, "u") + Int64(64) + "abc");
    QTest::newRow("int cut short") << List(1, Header(DatumInt, "n") + QByteArray("\1\0", 2));
    // Three of the four numbers of a rectangle are present.
    QTest::newRow("rect cut short") << List(1, Header(DatumRect, "r") + Int32s({1, 2, 3}));
}

void TestMSerializeHelper::damagedLists()
{
    QFETCH(QByteArray, bytes);
    MSerializeHelper list;
    // Despite the name, this datum must be gone after the failed load: a list that throws while
    // loading ends up empty.
    list.addInt("kept?", 1);
    QVERIFY_EXCEPTION_THROWN(Load(bytes, list), MArchiveCorruptData);
    QVERIFY(list.IsEmpty());
}

// Cuts the stored list after each possible number of bytes, from 0 to one short of the whole, so
// that the end of the data falls inside each kind of field.
void TestMSerializeHelper::everyTruncationRefused()
{
    MSerializeHelper full;
    full.addInt("i", 1);
    full.addString("s", "text");
    full.addRect("r", CRect(1, 2, 3, 4));
    full.addObject("o", TwoItems(), false, true);
    full.addDateTime("t", QDateTime::fromSecsSinceEpoch(1000));
    // The last datum ends in a one-byte value, so even the longest cut loses real data.
    full.addBool("b", false);
    const QByteArray bytes = ListBytes(full);
    for (int n = 0; n < bytes.size(); ++n) {
        MSerializeHelper list;
        bool thrown = false;
        try {
            Load(bytes.left(n), list);
        } catch (const MArchiveCorruptData&) {
            thrown = true;
        }
        QVERIFY2(thrown, qPrintable(QString("cut after %1 bytes").arg(n)));
        QVERIFY(list.IsEmpty());
    }
    // The two live items are those in the full list; whatever the failed loads had created is
    // freed.
    QCOMPARE(TItem::live, 2);
}

void TestMSerializeHelper::damagedNestedObjectFreed()
{
    MSerializeHelper list;
    list.addInt("before", 1);
    list.addObject("o", TwoItems(), false, true);
    QByteArray bytes = ListBytes(list);
    // The second element refers back to the item class (index 3); point it at no class at all.
    const int tag = bytes.lastIndexOf(QByteArray("\x03\x80", 2));
    QVERIFY(tag > 0);
    // Turns the tag into 0x8009. Index 9 is beyond those given out so far, so the load fails after
    // the list and its first item already exist, and both must be freed.
    bytes[tag] = '\x09';
    MSerializeHelper read;
    QVERIFY_EXCEPTION_THROWN(Load(bytes, read), MArchiveInvalidIndex);
    // The datum "before" had been read in full, yet it is dropped with the rest.
    QVERIFY(read.IsEmpty());
    QCOMPARE(TItem::live, 2);
}

void TestMSerializeHelper::deepNestingRefused()
{
    // Builds a chain of the given number of nested records with one item at its end. Each record
    // stores its child in a keyed list, so each level puts one more archive inside the other.
    auto chain = [](int depth) {
        auto* top = new TNest;
        TNest* at = top;
        for (int i = 1; i < depth; ++i) {
            auto* next = new TNest;
            at->child = next;
            at = next;
        }
        at->child = new TItem(1);
        return top;
    };
    TNest* shallow = chain(10);
    TNest* deep = chain(80);
    MSerializeHelper a;
    a.addObject("o", shallow, false, true);
    MSerializeHelper b;
    b.addObject("o", deep, false, true);

    MSerializeHelper read;
    Load(ListBytes(a), read);
    // Taken out of the list, so the chain is the test's own and deleting its top frees it down to
    // the item.
    CObject* top = read.getObject("o", true);
    CObject* back = top;
    int depth = 0;
    // The walk ends at the item, which is not a TNest, so depth counts the nested records alone.
    while (auto* nest = dynamic_cast<TNest*>(back)) {
        ++depth;
        back = nest->child;
    }
    QCOMPARE(depth, 10);
    QVERIFY(dynamic_cast<TItem*>(back));
    delete top;
    // Ten levels load but eighty are refused as corrupt data, so the limit lies somewhere between
    // and keeps stored nesting from driving the recursion without bound.
    QVERIFY_EXCEPTION_THROWN(Load(ListBytes(b), read), MArchiveCorruptData);
    QVERIFY(read.IsEmpty());
    // The two left are the items at the ends of the original chains, which lists a and b still
    // own.
    QCOMPARE(TItem::live, 2);
}

WS_TEST_GUILESS_MAIN(TestMSerializeHelper)
#include "tst_MSerializeHelper.moc"
