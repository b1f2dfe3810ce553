// The rules by which a topic's option record is written and read, on a table made for the test:
// versions below 1, values an older version meant otherwise, fields it lacks, a load order that differs
// from the stored one, codes stored in place of the values held, repair values, the mend hook and its
// log lines, and sizes read off combo texts.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicRecord.h"

#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

namespace topic_record_rules {

// Memory order: type, size, kind (a radio group that gained a button in version 2 between its second
// and third), graph, graph again (new in version 2, from graph), spare, mode (stored as a code), extra
// (a hidden number, new in version 2, 7 when migrated).
enum { Type, Size, Kind, Graph, FunctionGraph, Spare, Mode, Extra, FieldCount };

MTopicFieldTable MakeTable(MTopicFieldTable::OldestRecords belowOne, bool withLoadOrder)
{
    MTopicFieldTable t{"RecordRulesProbe", 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    MTopicField size = TopicCombo("size", "IDC_COMBO_SIZE", "5", {"5", "10", "20"});
    size.repairText = CString("10");
    t.Add(size);
    MTopicField kind = TopicRadio("kind", "IDC_RADIO_KIND", 4, 0);
    kind.valueMaps = {{1, 2, 3}};
    kind.repairValue = 2;
    t.Add(kind);
    t.Add(TopicFlag("graph", "IDC_CHECK_GRAPH", 0));
    MTopicField function = TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0);
    function.sinceVersion = 2;
    function.migrateFrom = Graph;
    t.Add(function);
    MTopicField spare = TopicHidden("spare", 0);
    spare.sinceVersion = 2;
    t.Add(spare);
    // Stored as (mode + 2) mod 3; anything else is stored as 1 and read as 2.
    MTopicField mode = TopicRadio("mode", "IDC_RADIO_MODE", 3, 0);
    mode.storedCodes = {{0, 2}, {1, 0}, {2, 1}};
    t.Add(mode);
    MTopicField extra = TopicHidden("extra", 0);
    extra.sinceVersion = 2;
    extra.migrateValue = 7;
    t.Add(extra);
    t.recordOrder = {Type, Size, Kind, Graph, Mode, FunctionGraph, Extra, FunctionGraph};
    if (withLoadOrder)
        t.loadOrder = {Type, Size, Kind, Graph, Mode, FunctionGraph, Extra, Spare};
    else
        t.recordOrder.pop_back();
    t.belowOne = belowOne;
    // No graph of the function without a graph.
    t.mend = [](MTopicRecord& r) {
        if (r.Int(FunctionGraph) && !r.Int(Graph))
            r.SetInt(FunctionGraph, 0);
    };
    return t;
}

const MTopicFieldTable& Table(MTopicFieldTable::OldestRecords belowOne = MTopicFieldTable::BelowOneReadsAsOne,
                              bool withLoadOrder = true)
{
    static const MTopicFieldTable asOne = MakeTable(MTopicFieldTable::BelowOneReadsAsOne, true);
    static const MTopicFieldTable nothing = MakeTable(MTopicFieldTable::BelowOneReadsNothing, true);
    static const MTopicFieldTable plain = MakeTable(MTopicFieldTable::BelowOneReadsAsOne, false);
    if (!withLoadOrder)
        return plain;
    return belowOne == MTopicFieldTable::BelowOneReadsAsOne ? asOne : nothing;
}

// A record as a file holds it: the version, then ints and texts as given (a QString is a text).
QByteArray Bytes(int32_t version, const QVariantList& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (const QVariant& v : values) {
            if (v.type() == QVariant::String)
                ar.WriteString(CString(v.toString().toUtf8().constData()));
            else
                ar.WriteInt32(v.toInt());
        }
    });
}

MTopicRecord Loaded(const MTopicFieldTable& table, const QByteArray& bytes)
{
    MTopicRecord r(table);
    Load(bytes, [&](CArchive& ar) { r.Load(ar); });
    return r;
}

QString Values(const MTopicRecord& r)
{
    QStringList parts;
    for (int f = 0; f < FieldCount; ++f)
        parts << (f == Size ? QString::fromUtf8(r.Text(f).GetString()) : QString::number(r.Int(f)));
    return parts.join(' ');
}

class TestTopicRecordRules : public QObject
{
    Q_OBJECT

private slots:
    void storedLayout();
    void readByVersion_data();
    void readByVersion();
    void newerVersionIsRefused();
    void storedCodesBothWays_data();
    void storedCodesBothWays();
    void repairAndMendAreLogged();
    void leadingNumber_data();
    void leadingNumber();
};

void TestTopicRecordRules::storedLayout()
{
    MTopicRecord r(Table());
    r.SetText(Size, "20");
    r.SetInt(Kind, 3);
    r.SetInt(Graph, 1);
    r.SetInt(FunctionGraph, 1);
    r.SetInt(Mode, 1);
    r.SetInt(Extra, 1);
    r.SetInt(Spare, 9);
    // The function graph twice, the spare never, the mode as its code.
    QCOMPARE(Store([&](CArchive& ar) { r.Store(ar); }), Bytes(2, {0, "20", 3, 1, 0, 1, 1, 1}));
    // Read back, the second copy lands in the spare.
    MTopicRecord back = Loaded(Table(), Bytes(2, {0, "20", 3, 1, 0, 1, 1, 1}));
    r.SetInt(Spare, 1);
    QVERIFY(back == r);
}

void TestTopicRecordRules::readByVersion_data()
{
    QTest::addColumn<int>("belowOne");
    QTest::addColumn<bool>("loadOrder");
    QTest::addColumn<QByteArray>("bytes");
    // type size kind graph function spare mode extra
    QTest::addColumn<QString>("values");
    const int asOne = MTopicFieldTable::BelowOneReadsAsOne;
    const int nothing = MTopicFieldTable::BelowOneReadsNothing;
    QTest::newRow("version 2 as stored") << asOne << true << Bytes(2, {1, "10", 2, 1, 2, 1, 1, 4})
                                         << "1 10 2 1 1 4 0 1";
    QTest::newRow("version 1: kind 2 meant 3, function from graph, extra migrated")
        << asOne << true << Bytes(1, {1, "10", 2, 1, 2}) << "1 10 3 1 1 0 0 7";
    QTest::newRow("version 1 without graph") << asOne << true << Bytes(1, {0, "5", 1, 0, 0}) << "0 5 1 0 0 0 1 7";
    QTest::newRow("version 0 reads as 1 but keeps the values") << asOne << true << Bytes(0, {1, "10", 2, 1, 2})
                                                               << "1 10 2 1 1 0 0 7";
    QTest::newRow("negative version reads as 1") << asOne << true << Bytes(-4, {1, "10", 2, 1, 2})
                                                 << "1 10 2 1 1 0 0 7";
    QTest::newRow("version 0 reads nothing") << nothing << true << Bytes(0, {}) << "0 5 0 0 0 0 0 0";
    QTest::newRow("version 1 where version 0 reads nothing")
        << nothing << true << Bytes(1, {1, "10", 2, 1, 2}) << "1 10 3 1 1 0 0 7";
    QTest::newRow("no load order: the record order is read") << asOne << false
                                                             << Bytes(2, {1, "10", 2, 1, 2, 1, 1})
                                                             << "1 10 2 1 1 0 0 1";
}

void TestTopicRecordRules::readByVersion()
{
    QFETCH(int, belowOne);
    QFETCH(bool, loadOrder);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, values);
    const MTopicFieldTable& table = Table(MTopicFieldTable::OldestRecords(belowOne), loadOrder);
    const MTopicRecord r = Loaded(table, bytes + Bytes(77, {}));
    QCOMPARE(Values(r), values);
    // The record read exactly its own bytes: the next value in the file is still there.
    QByteArray copy = bytes + Bytes(77, {});
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    CArchive ar(&in, ArchiveLoad);
    MTopicRecord again(table);
    again.Load(ar);
    QCOMPARE(ar.ReadInt32(), 77);
}

void TestTopicRecordRules::newerVersionIsRefused()
{
    bool thrown = false;
    try {
        Loaded(Table(), Bytes(3, {0, "5", 0, 0, 0, 0, 0, 0}));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QVERIFY(thrown);
}

void TestTopicRecordRules::storedCodesBothWays_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("readBack");
    QTest::newRow("0 is stored as 2") << 0 << 2 << 0;
    QTest::newRow("1 is stored as 0") << 1 << 0 << 1;
    QTest::newRow("2 is stored as 1") << 2 << 1 << 2;
    QTest::newRow("any other value is stored as 1") << 7 << 1 << 2;
}

void TestTopicRecordRules::storedCodesBothWays()
{
    QFETCH(int, held);
    QFETCH(int, stored);
    QFETCH(int, readBack);
    MTopicRecord r(Table());
    r.SetInt(Mode, held);
    const QByteArray bytes = Store([&](CArchive& ar) { r.Store(ar); });
    QCOMPARE(bytes, Bytes(2, {0, "5", 0, 0, stored, 0, 0, 0}));
    QCOMPARE(Loaded(Table(), bytes).Int(Mode), readBack);
    // An unknown code reads as the last pair's value.
    QCOMPARE(Loaded(Table(), Bytes(2, {0, "5", 0, 0, 9, 0, 0, 0})).Int(Mode), 2);
}

void TestTopicRecordRules::repairAndMendAreLogged()
{
    ReadableLog log;
    // A size no combo offers, a kind out of range, the function graph without a graph.
    const MTopicRecord r = Loaded(Table(), Bytes(2, {0, "7", 9, 0, 2, 1, 0, 0}));
    QCOMPARE(Values(r), QString("0 10 2 0 0 0 0 0"));
    const QString text = log.Text();
    QVERIFY2(text.contains("RecordRulesProbe: the stored size \"7\" is not offered; using \"10\""), qPrintable(text));
    QVERIFY2(text.contains("RecordRulesProbe: the stored kind 9 is out of range; using 2"), qPrintable(text));
    QVERIFY2(text.contains("RecordRulesProbe: the stored options are no combination the dialog leaves; "
                           "functionGraph 1 becomes 0"),
             qPrintable(text));
    // A check box stored as any other number than 0 and 1 reads as ticked, as the box shows it.
    const MTopicRecord ticked = Loaded(Table(), Bytes(2, {0, "5", 1, -2147483647, 2, 1, 0, 0}));
    QCOMPARE(Values(ticked), QString("0 5 1 1 1 0 0 0"));
    QVERIFY2(log.Text().contains("RecordRulesProbe: the stored graph -2147483647 is no check box state; using 1"),
             qPrintable(log.Text()));
    // A sound record is left alone and logs nothing more.
    const int lines = log.Text().count('\n');
    Loaded(Table(), Bytes(2, {0, "5", 1, 1, 2, 1, 0, 0}));
    QCOMPARE(log.Text().count('\n'), lines);
}

void TestTopicRecordRules::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("digits") << "10" << 10;
    QTest::newRow("digits then text") << "5 terms" << 5;
    QTest::newRow("a sign first") << "<= 3" << 0;
    QTest::newRow("a blank first") << " 3" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("beyond any size") << "99999999999999999999" << 1000000;
}

void TestTopicRecordRules::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    MTopicRecord r(Table());
    r.SetText(Size, CString(text.toUtf8().constData()));
    QCOMPARE(int(r.LeadingNumber(Size)), number);
}

} // namespace topic_record_rules

WS_TEST_MAIN(topic_record_rules::TestTopicRecordRules)
#include "tst_TopicRecordRules.moc"
