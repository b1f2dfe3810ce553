// Tests of the matrix notation object: size and entries, text, arithmetic, comparison and its record.
#include "TestMain.h"
#include "../expression/ExpressionShape.h"

#include "MMatrix.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

namespace MMatrixTest {

// Checks the matrix object through its public calls, on small matrices whose entries show where
// they came from. Results are compared in three ways: as shape text that reveals the exact
// expression tree, as archive bytes put together by hand, or with IsEqual, which ignores the
// augmented flag. The byte helpers build version, counts, entries and keyed list piece by piece,
// so a test can bend one part of a record and feed it to ReadMatrix. Entry (r, c) made here is 10r
// + c, so (2, 3) holds 23; values stay distinct up to ten columns.
MMatrix Numbers(int rows, int columns)
{
    MMatrix m(rows, columns);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c)
            *m.At(r, c) = MExpression(10 * r + c);
    }
    return m;
}

// One Serialize both stores and loads, so it is not const; the cast lets a const matrix be
// written.
QByteArray MatrixBytes(const MMatrix& m)
{
    return StoreBytes([&](CArchive& ar) { const_cast<MMatrix&>(m).Serialize(ar); });
}

// Starts from an empty matrix, so what comes back is due to the record alone. Exceptions thrown
// while loading pass through to the caller, which the refusal tests rely on.
MMatrix ReadMatrix(const QByteArray& bytes)
{
    MMatrix m;
    LoadBytes(bytes, [&](CArchive& ar) { m.Serialize(ar); });
    return m;
}

// The archive itself writes the string, so hand-built records do not depend on how strings are
// laid out.
QByteArray StringBytes(const char* s)
{
    return StoreBytes([&](CArchive& ar) { ar.WriteString(CString(s)); });
}

// The keyed list that ends a version-2 record, with the data given as raw datum records.
QByteArray KeyedList(int count, const QByteArray& data)
{
    // The leading 1 is the list's version. The count is written as given and not checked against
    // the data, so a test can announce more than it supplies.
    return Int32s({1, count}) + data;
}

QByteArray IntDatum(const char* name, int value)
{
    return Int32s({1, 12001}) + StringBytes(name) + Int32s({value});
}

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row.
class TestMMatrix : public QObject
{
    Q_OBJECT

private slots:
    void hashPartsAndMaxValue();
    void sizeAndEntries();
    void textReader_data();
    void textReader();
    void textWriter();
    void comparison();
    void arithmetic();
    void recordLayout();
    void olderAndNewerRecords();
    void keyedListData_data();
    void keyedListData();
    void damagedRecords_data();
    void damagedRecords();
    void cutRecordsRefused();
};

void TestMMatrix::sizeAndEntries()
{
    MMatrix m(2, 3);
    QVERIFY(m.IsWellFormed());
    QVERIFY(m.At(2, 3)->EqualsInteger(0));
    // Rows and columns count from 1, so 0 is outside, as are row 3 and column 4 of a 2 x 3 matrix.
    // At answers null for these.
    QCOMPARE(m.At(0, 1), nullptr);
    QCOMPARE(m.At(3, 1), nullptr);
    QCOMPARE(m.At(1, 4), nullptr);
    m.SetDeterminant(true);
    m.SetAugmented(true);
    // Resizing clears the augmented flag but keeps the determinant flag.
    m.SetSize(1, 1);
    QVERIFY(m.IsDeterminant());
    QVERIFY(!m.IsAugmented());
    // One zero count empties the matrix in both directions: 0 x 5 reports 0 columns, not 5.
    m.SetSize(0, 5);
    QVERIFY(!m.IsWellFormed());
    QCOMPARE(m.GetColumns(), 0);

    MMatrix column(3, 1);
    column.SetColumn(1, Var('a'), Var('b'), Var('c'));
    QVERIFY(column.At(3, 1)->IsIdentical(Var('c')));
    // Column 2 does not exist in a 3 x 1 matrix. No result is checked; the call only has to
    // return.
    column.SetColumn(2, Var('x'), Var('y'));
    MMatrix two(2, 1);
    // Three values for two rows are refused as a whole, so entry (1, 1) stays 0 and does not
    // become a.
    two.SetColumn(1, Var('a'), Var('b'), Var('c'));
    QVERIFY(two.At(1, 1)->EqualsInteger(0));

    // TimesScalar puts the scalar behind the entry and ScaleMatrix puts it in front. The shapes
    // also show that neither multiplies anything out.
    MMatrix scaled = Numbers(1, 2).TimesScalar(Var('k'));
    QCOMPARE(Shape(*scaled.At(1, 2)), QStringLiteral("prod(12,k)"));
    MMatrix front = ScaleMatrix(Var('k'), Numbers(1, 2));
    QCOMPARE(Shape(*front.At(1, 1)), QStringLiteral("prod(k,11)"));
}

void TestMMatrix::textReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("2 x 2") << "[[1, 2], [3, 4]]" << 2 << 2;
    QTest::newRow("blanks removed") << "[[ 1 , 2 ]]" << 1 << 2;
    QTest::newRow("unequal rows") << "[[1, 2], [3]]" << 0 << 0;
    QTest::newRow("one bracket") << "[1, 2]" << 0 << 0;
    QTest::newRow("trailing text") << "[[1, 2]]x" << 0 << 0;
    // Brackets and parentheses balance here, yet the text is refused because of the comma within
    // an entry.
    QTest::newRow("comma inside parentheses") << "[[root(2, 3), 1]]" << 0 << 0;
    QTest::newRow("bad character") << "[[1, 2#]]" << 0 << 0;
    QTest::newRow("unbalanced") << "[[1, 2]" << 0 << 0;
    QTest::newRow("letters and powers") << "[[x^2, y], [1, 2], [3, 4]]" << 3 << 2;
}

void TestMMatrix::textReader()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, columns);
    // Braces are needed: with parentheses this line would declare a function taking a CString
    // named text.
    const MMatrix m{CString(text)};
    QCOMPARE(m.GetRows(), rows);
    QCOMPARE(m.GetColumns(), columns);
    // Refused text is reported by an empty matrix, not by an exception.
    QCOMPARE(m.IsWellFormed(), rows > 0);
}

void TestMMatrix::textWriter()
{
    MMatrix m(2, 2);
    *m.At(1, 1) = Var('a');
    *m.At(1, 2) = Var('b');
    *m.At(2, 1) = Var('c');
    *m.At(2, 2) = Var('d');
    QCOMPARE(QString(m.ToText().GetString()), QStringLiteral("[[a, b], [c, d]]"));
    m.SetDeterminant(true);
    QCOMPARE(QString(m.ToText().GetString()), QStringLiteral("det([[a, b], [c, d]])"));
    // The text reads back; the determinant flag is the parser's to set.
    MMatrix read{CString("[[a, b], [c, d]]")};
    QVERIFY(!read.IsEqual(m));
    read.SetDeterminant(true);
    QVERIFY(read.IsEqual(m));
    QCOMPARE(QString(MMatrix().ToText().GetString()), QStringLiteral("[Empty Matrix]"));
}

void TestMMatrix::comparison()
{
    MMatrix a = Numbers(2, 2);
    MMatrix b = Numbers(2, 2);
    b.SetAugmented(true);
    QVERIFY(a.IsEqual(b));
    b.SetDeterminant(true);
    QVERIFY(!a.IsEqual(b));
    QVERIFY(!a.IsEqual(Numbers(2, 3)));
    *b.At(1, 1) = Var('z');
    // With the determinant flags alike again, the changed entry (1, 1) is what makes the two
    // unequal.
    b.SetDeterminant(false);
    QVERIFY(!a.IsEqual(b));
    QVERIFY(MMatrix().IsEqual(MMatrix()));
    QVERIFY(a.IsValid());
    *a.At(1, 1) = MExpression(std::numeric_limits<double>::quiet_NaN());
    QVERIFY(!a.IsValid());
    QVERIFY(!MMatrix().IsValid());
}

void TestMMatrix::arithmetic()
{
    MMatrix sum;
    QVERIFY(MatrixAdd(Numbers(1, 2), Numbers(1, 2), sum));
    QCOMPARE(Shape(*sum.At(1, 2)), QStringLiteral("sum(12,12)"));
    MMatrix untouched = Numbers(1, 1);
    // A size mismatch returns false and leaves the output matrix as it was, still holding 11.
    QVERIFY(!MatrixAdd(Numbers(1, 2), Numbers(2, 1), untouched));
    QVERIFY(untouched.At(1, 1)->EqualsInteger(11));

    MMatrix product;
    QVERIFY(MatrixMultiply(Numbers(2, 3), Numbers(3, 2), product));
    QCOMPARE(product.GetRows(), 2);
    QCOMPARE(product.GetColumns(), 2);
    // Row 1 of the left matrix is 11, 12, 13 and column 1 of the right is 11, 21, 31. The sum
    // nests from the left and stays unsimplified.
    QCOMPARE(Shape(*product.At(1, 1)), QStringLiteral("sum(sum(prod(11,11),prod(12,21)),prod(13,31))"));
    product.SimplifyEntries(MSimplifyMode::Standard);
    QCOMPARE(product.At(1, 1)->GetState(), int(SimplifyStateStandard));
    QVERIFY(!MatrixMultiply(Numbers(2, 3), Numbers(2, 3), product));
    QVERIFY(MatricesCanMultiply(Numbers(2, 3), Numbers(3, 1)));
    // The inner sizes 0 and 0 would match, but empty matrices are refused; MatricesSameSize treats
    // them likewise.
    QVERIFY(!MatricesCanMultiply(MMatrix(), MMatrix()));
    QVERIFY(MatricesSameSize(Numbers(2, 3), Numbers(2, 3)));
    QVERIFY(!MatricesSameSize(MMatrix(), MMatrix()));
}

void TestMMatrix::recordLayout()
{
    MMatrix m = Numbers(1, 2);
    m.SetDeterminant(true);
    m.SetAugmented(true);
    // Version 2, rows, columns and determinant flag come first, then the entries. The augmented
    // flag is stored by name in the keyed list at the end.
    const QByteArray expected = Int32s({2, 1, 2, 1}) + ExpressionBytes(*m.At(1, 1)) + ExpressionBytes(*m.At(1, 2))
        + KeyedList(1, IntDatum("printAsAugmentedMatrix", 1));
    QCOMPARE(MatrixBytes(m), expected);
    const MMatrix read = ReadMatrix(expected);
    QVERIFY(read.IsAugmented());
    QVERIFY(read.IsDeterminant());
    QCOMPARE(MatrixBytes(read), expected);
    QCOMPARE(MatrixBytes(MMatrix()), Int32s({2, 0, 0, 0}) + KeyedList(1, IntDatum("printAsAugmentedMatrix", 0)));
}

void TestMMatrix::olderAndNewerRecords()
{
    const MMatrix m = Numbers(1, 1);
    // A version-1 record ends after its entries. With no keyed list to read, loading must still
    // clear the flag that the target had set.
    const QByteArray version1 = Int32s({1, 1, 1, 0}) + ExpressionBytes(*m.At(1, 1));
    MMatrix target(2, 2);
    target.SetAugmented(true);
    LoadBytes(version1, [&](CArchive& ar) { target.Serialize(ar); });
    QVERIFY(!target.IsAugmented());
    QVERIFY(target.IsEqual(m));
    // The record stops after its header, so the version has to be checked before entries are read,
    // or the other exception would appear.
    QVERIFY_EXCEPTION_THROWN(ReadMatrix(Int32s({3, 1, 1, 0})), MLoadingFutureVersionException);
}

void TestMMatrix::keyedListData_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("augmented");
    QTest::newRow("absent") << KeyedList(0, QByteArray()) << false;
    // The reader must step over three other entries to reach the flag. The one tagged 12099
    // carries an eight-byte length of 3 and then abc; the explicit 11 is 8 + 3, needed because the
    // literal contains zero bytes.
    QTest::newRow("other data first") << KeyedList(4, Int32s({1, 12002}) + StringBytes("name") + StringBytes("text")
                                                           + Int32s({1, 12003}) + StringBytes("d") + QByteArray(8, '\1')
                                                           + Int32s({1, 12099}) + StringBytes("x")
                                                           + QByteArray("\3\0\0\0\0\0\0\0abc", 11)
                                                           + IntDatum("printAsAugmentedMatrix", 1))
                                      << true;
    QTest::newRow("first datum wins") << KeyedList(2, IntDatum("printAsAugmentedMatrix", 0)
                                                           + IntDatum("printAsAugmentedMatrix", 1))
                                      << false;
    QTest::newRow("other name") << KeyedList(1, IntDatum("augmented", 1)) << false;
    // A list with version 2 is ignored and the matrix still loads; a negative count likewise acts
    // as an empty list.
    QTest::newRow("list of another version") << Int32s({2, 1}) + IntDatum("printAsAugmentedMatrix", 1) << false;
    QTest::newRow("negative count") << KeyedList(-4, QByteArray()) << false;
}

void TestMMatrix::keyedListData()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, augmented);
    const MMatrix m = Numbers(1, 1);
    const MMatrix read = ReadMatrix(Int32s({2, 1, 1, 0}) + ExpressionBytes(*m.At(1, 1)) + list);
    QCOMPARE(read.IsAugmented(), augmented);
    QVERIFY(read.IsEqual(m));
}

void TestMMatrix::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 50000 * 50000 is 2,500,000,000, more than a signed 32-bit integer holds, so the size check
    // must not multiply in that type.
    QTest::newRow("rows and columns beyond the data") << Int32s({2, 50000, 50000, 0});
    QTest::newRow("huge keyed list") << Int32s({2, 0, 0, 0}) + KeyedList(0x7FFFFFFF, QByteArray());
    QTest::newRow("buffer datum longer than the data")
        << Int32s({2, 0, 0, 0}) + KeyedList(1, Int32s({1, 12006}) + StringBytes("b") + QByteArray("\xff\xff\0\0\0\0\0\0", 8));
    // Eight 0xFF bytes are -1 as a signed 64-bit length; following it would move the reader
    // backwards.
    QTest::newRow("negative skip") << Int32s({2, 0, 0, 0})
                                          + KeyedList(1, Int32s({1, 12099}) + StringBytes("b") + QByteArray(8, '\xff'));
    QTest::newRow("negative rows") << Int32s({2, -1, 3, 0});
    QTest::newRow("negative columns") << Int32s({2, 2, -5, 0});
    // Two negative counts multiply to a positive entry count.
    QTest::newRow("both negative") << Int32s({2, -2, -2, 0}) + QByteArray(200, '\0');
    QTest::newRow("largest counts") << Int32s({2, 0x7FFFFFFF, 0x7FFFFFFF, 0});
    // Version 2 requires the keyed list even when there are no entries.
    QTest::newRow("keyed list missing") << Int32s({2, 0, 0, 0});
    QTest::newRow("keyed list cut short")
        << Int32s({2, 0, 0, 0}) + KeyedList(1, Int32s({1, 12001}) + StringBytes("printAsAugmentedMatrix"));
}

void TestMMatrix::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QVERIFY_EXCEPTION_THROWN(ReadMatrix(bytes), MArchiveCorruptData);
}

// A record cut anywhere is refused, and the matrix being read keeps what it held.
void TestMMatrix::cutRecordsRefused()
{
    MMatrix m = Numbers(2, 2);
    m.SetAugmented(true);
    const QByteArray bytes = MatrixBytes(m);
    const MMatrix before = Numbers(1, 3);
    // Stops one byte short of the full record. Late cuts fall in the keyed list, after all entries
    // have been read, so the target may be changed only once the whole record is in.
    for (int n = 0; n < bytes.size(); ++n) {
        MMatrix target = before;
        bool refused = false;
        try {
            LoadBytes(bytes.left(n), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveCorruptData&) {
            refused = true;
        }
        QVERIFY2(refused, qPrintable(QString("cut after %1 bytes").arg(n)));
        QVERIFY(target.IsEqual(before));
    }
}

void TestMMatrix::hashPartsAndMaxValue()
{
    const MMatrix m(CString("[[1, -5], [3, 4]]"));
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    m.HashParts(a, b, c);
    // Added as unsigned because signed overflow is undefined, while unsigned sums wrap.
    QCOMPARE(int32_t(uint32_t(a) + uint32_t(b) + uint32_t(c)), m.HashCode());
    // Entry (i, j), counted from 0, goes to sum (i + j) mod 3, which starts at rows, columns or the flag.
    QCOMPARE(a, int32_t(2u + uint32_t(m.At(1, 1)->HashCode())));
    // In a 2 x 2 matrix only entry (1, 1), counted from 0, reaches the third sum, which starts at
    // the clear determinant flag. The two off-diagonal entries share the second.
    QCOMPARE(c, int32_t(0u + uint32_t(m.At(2, 2)->HashCode())));
    double value = 0;
    QVERIFY(m.GetMaxValue(value));
    // The largest magnitude counts, so -5 gives 5 and beats 4.
    QCOMPARE(value, 5.0);
    QVERIFY(!MMatrix().GetMaxValue(value));
    QCOMPARE(MMatrix().HashCode(), 0);
    QVERIFY(m.PerturbedCopy(0, 0, 0, 0).IsEqual(m));
}

} // namespace MMatrixTest

// The moc file included next holds the meta-object code for the Q_OBJECT class above; it must come
// after the class, and the program does not link without it.
WS_TEST_GUILESS_MAIN(MMatrixTest::TestMMatrix)
#include "tst_MMatrix.moc"
