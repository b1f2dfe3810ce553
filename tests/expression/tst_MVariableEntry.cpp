// Tests of variable codes and entries: symbol names, same-variable test, readable text, entry records.
#include "TestMain.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MVariableEntry.h"
#include "VariableCodes.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include "RecordBytes.h"

#include <QtTest/QtTest>

namespace MVariableEntryTest {

using Bytes = RecordBytes;

QByteArray StoreEntry(const MVariableEntry& entry)
{
    return StoreRecord(entry);
}

// Exceptions from the load pass through to the caller, which the tests of refused records count
// on.
void LoadEntry(const QByteArray& bytes, MVariableEntry& entry)
{
    LoadRecord(bytes, entry);
}

// Covers a variable entry from its one-byte code to its stored record. Codes 1 to 30 are symbols
// with names, other codes such as 'x' stand for themselves, and an entry adds an exponent and an
// optional subscript. The record tests compare stored bytes with a record built by hand, so a
// change of layout shows up even if storing and loading still agree with each other.
class TestMVariableEntry : public QObject
{
    Q_OBJECT

private slots:
    void parseSymbolName_data();
    void parseSymbolName();
    void symbolNames();
    void displayStrings();
    void sameVariable();
    void readableText_data();
    void readableText();
    void copiesAndMoves();
    void recordBytesAndRoundTrip();
    void newerEntryVersionIsRefused();
    void subscriptRecordRoundTrips();
    void brokenSubscriptRecordsAreRefused();
};

void TestMVariableEntry::parseSymbolName_data()
{
    QTest::addColumn<QByteArray>("text");
    // Code 0 marks text that must be refused.
    QTest::addColumn<int>("code");
    // Characters used up by the name, from which a caller can go on reading.
    QTest::addColumn<int>("length");

    // A name is matched at the start of the text and may be followed by anything: "pix" uses 2
    // characters and leaves the x.
    QTest::newRow("pix") << QByteArray("pix") << 1 << 2;
    QTest::newRow("pie") << QByteArray("pie") << 1 << 2;
    QTest::newRow("alpha") << QByteArray("alpha") << 4 << 5;
    QTest::newRow("AlPhA") << QByteArray("AlPhA") << 4 << 5;
    QTest::newRow("ZETA") << QByteArray("ZETA") << 9 << 4;
    // ETA is also the tail of ZETA, THETA and BETA, so those rows check that the full name wins
    // and not the part inside it.
    QTest::newRow("ETA") << QByteArray("ETA") << 10 << 3;
    QTest::newRow("THETA") << QByteArray("THETA") << 2 << 5;
    QTest::newRow("beta before eta") << QByteArray("beta") << 5 << 4;
    QTest::newRow("epsilon") << QByteArray("epsilon") << 8 << 7;
    QTest::newRow("phi is not pi") << QByteArray("phi") << 22 << 3;
    QTest::newRow("psi") << QByteArray("psi") << 24 << 3;
    QTest::newRow("ellipsis") << QByteArray("ellipsis") << 28 << 8;
    QTest::newRow("raisedellipsis") << QByteArray("raisedellipsis") << 29 << 14;
    // The digit is not part of the name, so 8 of the 9 characters are used.
    QTest::newRow("infinity2") << QByteArray("infinity2") << 3 << 8;
    QTest::newRow("blank") << QByteArray("blank") << 26 << 5;
    QTest::newRow("degrees") << QByteArray("Degrees") << 27 << 7;
    QTest::newRow("capdelta") << QByteArray("capdelta") << 30 << 8;
    QTest::newRow("sin fails") << QByteArray("sin") << 0 << 0;
    QTest::newRow("p is too short") << QByteArray("p") << 0 << 0;
    QTest::newRow("empty text") << QByteArray("") << 0 << 0;
}

void TestMVariableEntry::parseSymbolName()
{
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(int, length);
    // No row expects q, 7 or -1, so these starting values show whether a refused parse has touched
    // its outputs.
    MVariableEntry entry('q', 7);
    int used = -1;
    const bool ok = ParseSymbolName(text.constData(), entry, used);
    QCOMPARE(ok, code != 0);
    if (ok) {
        QCOMPARE(int(entry.GetCode()), code);
        QCOMPARE(entry.GetExponent(), 1);
        QCOMPARE(used, length);
    } else {
        QCOMPARE(int(entry.GetCode()), int('q'));
        QCOMPARE(entry.GetExponent(), 7);
        QCOMPARE(used, -1);
    }
}

void TestMVariableEntry::symbolNames()
{
    // Codes outside 1 to 30 have no name and give a question mark; 0 and 31 are the nearest ones
    // on either side.
    QCOMPARE(QString(SymbolName(0)), QString("?"));
    QCOMPARE(QString(SymbolName('x')), QString("?"));
    QCOMPARE(QString(SymbolName(31)), QString("?"));
    QCOMPARE(QString(SymbolName(1)), QString("PI"));
    QCOMPARE(QString(SymbolName(29)), QString("RAISEDELLIPSIS"));
    QCOMPARE(QString(SymbolName(30)), QString("CAPDELTA"));
    QVERIFY(!IsSymbolCode(0));
    QVERIFY(IsSymbolCode(1));
    QVERIFY(IsSymbolCode(30));
    QVERIFY(!IsSymbolCode(31));
    QVERIFY(MVariableEntry(SymbolTheta, 1).IsSymbol());
    QVERIFY(!MVariableEntry('e', 1).IsSymbol());
    // Every name is read back as its own code.
    for (int code = 1; code <= 30; ++code) {
        MVariableEntry entry;
        int used = 0;
        const CString name = SymbolName(code);
        QVERIFY(ParseSymbolName(name.GetString(), entry, used));
        QCOMPARE(int(entry.GetCode()), code);
        // The whole name has to be used up. Otherwise a shorter name that begins the same way
        // could match first and leave a rest behind.
        QCOMPARE(used, name.GetLength());
    }
}

void TestMVariableEntry::displayStrings()
{
    // 0x70 is the letter p in Unicode, not pi. The string looks like pi in a font that draws Greek
    // letters at Latin positions, as the Symbol font does.
    QCOMPARE(SymbolDisplayString(SymbolPi), QString(QChar(0x70)));
    QCOMPARE(SymbolDisplayString(SymbolInfinity), QString(QChar(0xA5)));
    QCOMPARE(SymbolDisplayString(SymbolOmega), QString(QChar(0x77)));
    QCOMPARE(SymbolDisplayString(SymbolRaisedEllipsis), QString(QChar(0xBC)));
    QCOMPARE(SymbolDisplayString(SymbolCapDelta), QString(QChar(0x44)));
    QCOMPARE(SymbolDisplayString(SymbolBlank), QString("__"));
    QCOMPARE(SymbolDisplayString(SymbolDegrees), QString(QChar(0xB0)));
    // A code that is no symbol is shown as its own letter.
    QCOMPARE(SymbolDisplayString('x'), QString("x"));
}

void TestMVariableEntry::sameVariable()
{
    // The exponent does not count for being the same variable, but upper and lower case do.
    QVERIFY(MVariableEntry('x', 2).IsSameVariable(MVariableEntry('x', 5)));
    QVERIFY(!MVariableEntry('x', 2).IsSameVariable(MVariableEntry('y', 2)));
    QVERIFY(!MVariableEntry('x', 1).IsSameVariable(MVariableEntry('X', 1)));
    QVERIFY(MVariableEntry(SymbolPi, 1).IsSameVariable(MVariableEntry(SymbolPi, -1)));

    // Subscripts are compared in their simplified forms.
    const MVariableEntry x1('x', 1, new MMathObject(MExpression("1")));
    // A subscript on one side is enough to tell the variables apart, and the answer must not
    // depend on which side is asked.
    QVERIFY(!MVariableEntry('x', 1).IsSameVariable(x1));
    QVERIFY(!x1.IsSameVariable(MVariableEntry('x', 1)));
    QVERIFY(MVariableEntry('x', 1, new MMathObject(MExpression("n+1")))
                .IsSameVariable(MVariableEntry('x', 3, new MMathObject(MExpression("n+1")))));
    QVERIFY(!x1.IsSameVariable(MVariableEntry('x', 1, new MMathObject(MExpression("2")))));
    // A subscript made from the text "1" differs from one made from the expression 1.
    QVERIFY(!x1.IsSameVariable(MVariableEntry('x', 1, new MMathObject("1"))));

    // Copies own their subscripts.
    auto* source = new MVariableEntry('v', 1, new MMathObject(MExpression("k")));
    const MVariableEntry copy(*source);
    delete source;
    QVERIFY(copy.HasSubscript());
    QCOMPARE(QString(copy.ToReadableText().GetString()), QString("v_k"));
    // The subscript is written before the exponent.
    QCOMPARE(QString(MVariableEntry(SymbolTheta, 3, new MMathObject(MExpression("2"))).ToReadableText()),
             QString("THETA_2^3"));
}

void TestMVariableEntry::readableText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("text");

    // An exponent of 1 is left out of the text, while 0 and negative exponents are written.
    QTest::newRow("x") << int('x') << 1 << "x";
    QTest::newRow("x^-2") << int('x') << -2 << "x^-2";
    QTest::newRow("THETA^3") << int(SymbolTheta) << 3 << "THETA^3";
    QTest::newRow("PI^0") << int(SymbolPi) << 0 << "PI^0";
}

void TestMVariableEntry::readableText()
{
    QFETCH(int, code);
    QFETCH(int, exponent);
    QFETCH(QString, text);
    QCOMPARE(QString(MVariableEntry(uint8_t(code), exponent).ToReadableText()), text);
}

void TestMVariableEntry::copiesAndMoves()
{
    MVariableEntry a('z', 4);
    MVariableEntry b(a);
    QCOMPARE(int(b.GetCode()), int('z'));
    QCOMPARE(b.GetExponent(), 4);
    MVariableEntry c;
    c = a;
    const MVariableEntry& alias = c;
    // Assigning an entry to itself, here through a reference, must keep its content. An assignment
    // that cleared the target first would lose the exponent 4.
    c = alias;
    QCOMPARE(c.GetExponent(), 4);
    // c is not read after this, since the move may have emptied it.
    MVariableEntry d(std::move(c));
    QCOMPARE(d.GetExponent(), 4);
    QVERIFY(!d.HasSubscript());
    MVariableEntry empty;
    QCOMPARE(int(empty.GetCode()), 0);
    QCOMPARE(empty.GetExponent(), 0);
    QVERIFY(!empty.HasSubscript());
}

void TestMVariableEntry::recordBytesAndRoundTrip()
{
    const MVariableEntry entry(SymbolTheta, -3);
    const QByteArray bytes = StoreEntry(entry);
    // The record is the version 1, the code as one byte, the exponent, and a flag that is 0
    // without a subscript; the other three fields are 4 bytes each.
    QCOMPARE(bytes, Bytes().i32(1).i8(SymbolTheta).i32(-3).i32(0).data);
    MVariableEntry loaded('q', 9);
    LoadEntry(bytes, loaded);
    QCOMPARE(int(loaded.GetCode()), int(SymbolTheta));
    QCOMPARE(loaded.GetExponent(), -3);
    QCOMPARE(StoreEntry(loaded), bytes);
    // A code byte above 127 survives the signed byte of the record.
    MVariableEntry high(200, 1);
    LoadEntry(StoreEntry(high), loaded);
    QCOMPARE(int(loaded.GetCode()), 200);
}

void TestMVariableEntry::newerEntryVersionIsRefused()
{
    MVariableEntry entry('x', 5);
    bool thrown = false;
    try {
        // A complete record but for its version: 2 where the entry writes 1.
        LoadEntry(Bytes().i32(2).i8('y').i32(1).i32(0).data, entry);
    } catch (const MLoadingFutureVersionException&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // A refused load leaves an empty entry, neither the old x^5 nor the y of the record.
    QCOMPARE(int(entry.GetCode()), 0);
    QCOMPARE(entry.GetExponent(), 0);
}

// The subscript travels as a math-object record after the has-subscript flag.
void TestMVariableEntry::subscriptRecordRoundTrips()
{
    const MVariableEntry source('x', 2, new MMathObject(MExpression("n+1")));
    const QByteArray bytes = StoreEntry(source);
    // The fixed part takes 4 + 1 + 4 + 4 = 13 bytes, with the flag now 1; the subscript record
    // follows.
    QCOMPARE(bytes.left(13), Bytes().i32(1).i8('x').i32(2).i32(1).data);

    // The target starts with a subscript of its own, which the load has to replace.
    MVariableEntry loaded('y', 7, new MMathObject("old"));
    LoadEntry(bytes, loaded);
    QCOMPARE(StoreEntry(loaded), bytes);
    QVERIFY(loaded.IsSameVariable(source));
    QCOMPARE(loaded.GetExponent(), 2);
    QCOMPARE(loaded.GetSubscript()->GetType(), int(MathObjectExpression));
}

void TestMVariableEntry::brokenSubscriptRecordsAreRefused()
{
    const QByteArray whole = StoreEntry(MVariableEntry('x', 1, new MMathObject("a")));
    MVariableEntry entry('z', 3, new MMathObject("b"));
    bool thrown = false;
    try {
        // The cut takes the last 3 bytes, so the entry's own fields are whole and the load fails
        // inside the subscript.
        LoadEntry(whole.left(whole.size() - 3), entry);
    } catch (const MArchiveException&) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The old subscript b must not survive a failed load, nor may a half-read one be attached.
    QVERIFY(!entry.HasSubscript());

    thrown = false;
    try {
        // After the flag, 8 is read as the version of the subscript record and refused as too new,
        // although the entry's own version 1 is accepted.
        LoadEntry(Bytes().i32(1).i8('x').i32(1).i32(1).i32(8).data, entry);
    } catch (const MLoadingFutureVersionException&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(!entry.HasSubscript());
}

} // namespace MVariableEntryTest

WS_TEST_GUILESS_MAIN(MVariableEntryTest::TestMVariableEntry)
#include "tst_MVariableEntry.moc"
