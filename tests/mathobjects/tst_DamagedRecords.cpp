// Tests of damaged records whose owners read objects through the archive: whichever object's read
// throws, nothing it or its owner made is left behind.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MInterval.h"
#include "MLineGraph.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include "CArchive.h"
#include "CObList.h"
#include "DeepCopy.h"
#include "MException.h"
#include "MSerializableData.h"

#include <QtTest/QtTest>

#include <cstring>
#include <limits>
#include <memory>

// Present when the test runs under LeakSanitizer.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace DamagedRecordsTest {

// The left end of the interval that the rows damage; its bytes are found in every record.
constexpr double MarkedLeft = 12345.25;

// One value for each way of reading intervals through an owner. Test rows carry it as an int and
// cast it back.
enum Reader { ReadLineGraph, ReadObjectList, ReadHeldLineGraph, ReadDatum };
// What is done to the marked interval: its version raised, its left end made NaN, or the record
// ended in the middle of that left end.
enum Damage { NewerVersion, NaNEnd, CutShort };

// The marked interval is the second of three, so when its read fails the first has already been
// made and has to be freed.
void AddIntervals(MLineGraph& line)
{
    line.AddInterval(MInterval(1, -3.0, -1.0, 0));
    line.AddInterval(MInterval(1, MarkedLeft, MarkedLeft + 1.0, 0));
    line.AddInterval(MInterval(0, 20000.0, 20001.0, 1));
}

// Holds the same three intervals as AddIntervals, as separate heap objects. The list keeps bare
// pointers, so whoever takes it must also see to its elements.
CObList* NewIntervalList()
{
    auto* list = new CObList;
    list->AddTail(new MInterval(1, -3.0, -1.0, 0));
    list->AddTail(new MInterval(1, MarkedLeft, MarkedLeft + 1.0, 0));
    list->AddTail(new MInterval(0, 20000.0, 20001.0, 1));
    return list;
}

// Removes each element before deleting it, so the list never holds a dangling pointer and is empty
// afterwards.
void FreeElements(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

// Writes an undamaged record through the same class that ReadThrows later reads it with, so the
// two switches have to stay in step.
QByteArray SoundRecord(Reader reader)
{
    switch (reader) {
    case ReadLineGraph:
        return Store([](CArchive& ar) {
            MLineGraph line(-5, 30000, 4.0);
            AddIntervals(line);
            line.Serialize(ar);
        });
    case ReadObjectList:
        return Store([](CArchive& ar) {
            std::unique_ptr<CObList> list(NewIntervalList());
            list->Serialize(ar);
            // The unique_ptr frees the list object alone; its intervals would leak and spoil the
            // later leak checks.
            FreeElements(*list);
        });
    case ReadHeldLineGraph:
        return Store([](CArchive& ar) {
            auto* line = new MLineGraph(-5, 30000, 4.0);
            AddIntervals(*line);
            // The line is handed over to held and not deleted here.
            MMathObject held(MathObjectLineGraph, line);
            held.Serialize(ar);
        });
    case ReadDatum:
        return Store([](CArchive& ar) {
            // The datum takes the new list, and nothing here frees it or its intervals.
            MSerializableData datum(DatumObject, CString("intervals"), NewIntervalList(), true);
            storeSerializableDatum(datum, ar);
        });
    }
    return QByteArray();
}

// The marked interval's record: its version (1), then its left end.
int MarkedIntervalAt(const QByteArray& bytes)
{
    // Twelve bytes: four of version and eight of the double. Searching for both together finds the
    // start of the interval's record without knowing what its owner writes before it. The result
    // is -1 when they are not found.
    QByteArray pattern(12, '\0');
    const int32_t version = 1;
    std::memcpy(pattern.data(), &version, 4);
    std::memcpy(pattern.data() + 4, &MarkedLeft, 8);
    return bytes.indexOf(pattern);
}

// Works on its own copy of the bytes. The layout from the found position is the version at 0 to 3
// and the left end at 4 to 11.
QByteArray Damaged(QByteArray bytes, Damage damage)
{
    const int at = MarkedIntervalAt(bytes);
    // An empty result tells the test that there was nothing to damage; the caller must check for
    // it, since reading no bytes could throw too and look like a pass.
    if (at < 0)
        return QByteArray();
    switch (damage) {
    case NewerVersion: {
        const int32_t newer = 99;
        std::memcpy(bytes.data() + at, &newer, 4);
        return bytes;
    }
    case NaNEnd: {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(bytes.data() + at + 4, &nan, 8);
        return bytes;
    }
    case CutShort:
        // Keeps the version and four of the eight bytes of the left end, so the data runs out
        // inside a number.
        return bytes.left(at + 8);
    }
    return bytes;
}

// Reads the record as its owner would, the owner freeing what it holds; true when it threw.
bool ReadThrows(const QByteArray& bytes, Reader reader)
{
    try {
        Load(bytes, [reader](CArchive& ar) {
            switch (reader) {
            case ReadLineGraph: {
                MLineGraph line;
                line.Serialize(ar);
                break;
            }
            case ReadObjectList: {
                CObList list;
                // CObList does not delete its elements, so those read before the failure are freed
                // here. The exception is then passed on, so that the outer handler still sees it.
                try {
                    list.Serialize(ar);
                } catch (...) {
                    FreeElements(list);
                    throw;
                }
                FreeElements(list);
                break;
            }
            case ReadHeldLineGraph: {
                MMathObject held;
                held.Serialize(ar);
                break;
            }
            case ReadDatum:
                // When the load throws there is no pointer to delete, so the loader itself must
                // free all it has made.
                delete loadSerializableDatum(ar);
                break;
            }
        });
    } catch (const MException&) {
        return true;
    }
    return false;
}

bool LeakCheckAvailable()
{
    // A weak symbol that nothing defines has a null address, so this tells at run time whether the
    // detector is linked in.
    return __lsan_do_recoverable_leak_check != nullptr;
}

class TestDamagedRecords : public QObject
{
    Q_OBJECT

private slots:
    void soundRecordsRead_data();
    void soundRecordsRead();
    void damagedRecordsFreeEverything_data();
    void damagedRecordsFreeEverything();
    void deepCopyOfALineGraph();
};

void TestDamagedRecords::soundRecordsRead_data()
{
    QTest::addColumn<int>("reader");
    QTest::newRow("number line") << int(ReadLineGraph);
    QTest::newRow("object list") << int(ReadObjectList);
    QTest::newRow("number line held as a math object") << int(ReadHeldLineGraph);
    QTest::newRow("datum holding an object list") << int(ReadDatum);
}

// The undamaged records read, so that the damaged rows below fail only by their damage.
void TestDamagedRecords::soundRecordsRead()
{
    QFETCH(int, reader);
    const QByteArray bytes = SoundRecord(Reader(reader));
    // Greater than zero, not just found: in each of these records something of the owner comes
    // before the interval.
    QVERIFY(MarkedIntervalAt(bytes) > 0);
    QVERIFY(!ReadThrows(bytes, Reader(reader)));
    if (LeakCheckAvailable())
        QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
}

void TestDamagedRecords::damagedRecordsFreeEverything_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("damage");
    const struct {
        const char* name;
        Reader reader;
    } readers[] = {{"number line", ReadLineGraph},
                   {"object list", ReadObjectList},
                   {"held number line", ReadHeldLineGraph},
                   {"datum", ReadDatum}};
    const struct {
        const char* name;
        Damage damage;
    } damages[] = {{"interval of a newer version", NewerVersion}, {"interval with a NaN end", NaNEnd},
                   {"cut short inside an interval", CutShort}};
    // Four readers by three kinds of damage give twelve rows.
    for (const auto& r : readers) {
        for (const auto& d : damages)
            QTest::addRow("%s, %s", r.name, d.name) << int(r.reader) << int(d.damage);
    }
}

void TestDamagedRecords::damagedRecordsFreeEverything()
{
    QFETCH(int, reader);
    QFETCH(int, damage);
    const QByteArray bytes = Damaged(SoundRecord(Reader(reader)), Damage(damage));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(ReadThrows(bytes, Reader(reader)));
    // The throw has been checked by now, so a build without the detector still tests that much
    // before the row is skipped.
    if (!LeakCheckAvailable())
        QSKIP("no leak detection in this build");
    // The check returns nonzero when it finds leaked memory and lets the process go on, so it can
    // run once in each row.
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
}

void TestDamagedRecords::deepCopyOfALineGraph()
{
    MLineGraph line(-5, 30000, 4.0);
    AddIntervals(line);
    std::unique_ptr<CObject> copy(CloneViaArchive(&line));
    // The clone comes back as a plain CObject; the cast gives null if the archive made an object
    // of another class. The unique_ptr keeps ownership.
    auto* copied = dynamic_cast<MLineGraph*>(copy.get());
    QVERIFY(copied);
    QVERIFY(copied->IsEqual(line));
}

} // namespace DamagedRecordsTest

WS_TEST_GUILESS_MAIN(DamagedRecordsTest::TestDamagedRecords)

#include "tst_DamagedRecords.moc"
