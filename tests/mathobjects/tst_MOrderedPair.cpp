// Tests of ordered pairs and tuples: equality, hashes, texts, printing, records and the held kinds.
#include "TestMain.h"
#include "../expression/ExpressionShape.h"

#include "MOrderedNTuple.h"
#include "MOrderedPair.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPoint.h"
#include "MathFonts.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>

namespace MOrderedPairTest {

// Checks ordered pairs and longer tuples of expressions, first on their own and then as the
// content of an MMathObject. Objects are written to bytes by ObjectBytes and read back with
// LoadBytes, and the result is compared with IsEqual. Damaged records are built by hand with
// StoreBytes to see that loading refuses them. The hash tests recompute the expected value from
// the hashes of the elements, using Wrap to fold it to 32 bits, so they depend on how elements are
// combined and not on fixed numbers.
template <typename T>
QByteArray ObjectBytes(const T& object)
{
    return StoreBytes([&](CArchive& ar) { const_cast<T&>(object).Serialize(ar); });
}

QString Text(const CString& s)
{
    return QString::fromUtf8(s.GetString());
}

// Keeps the low 32 bits and reads them as signed: 2^32 + 5 becomes 5, and 2^31 becomes -2^31.
// Going through unsigned types avoids signed overflow.
int32_t Wrap(int64_t value)
{
    return int32_t(uint32_t(uint64_t(value)));
}

class TestMOrderedPair : public QObject
{
    Q_OBJECT

private slots:
    void pairEqualityAndHash();
    void pairFromPoint();
    void pairTextsAndMaxValue();
    void pairRecord();
    void tupleElements();
    void tupleHashAndEquality();
    void tupleTexts();
    void tupleRecord();
    void tupleRecordRefusesBadCounts_data();
    void tupleRecordRefusesBadCounts();
    void printing();
    void heldKinds();
};

void TestMOrderedPair::pairEqualityAndHash()
{
    const MOrderedPair a(MExpression(1), MExpression(2));
    const MOrderedPair b(MExpression(2), MExpression(1));
    QVERIFY(a.IsEqual(MOrderedPair(a)));
    QVERIFY(!a.IsEqual(b));
    const int64_t h1 = MExpression(1).HashCode();
    const int64_t h2 = MExpression(2).HashCode();
    // The factor 5 makes the order count: element hashes of 1 and 2 would give 7 one way round and
    // 11 the other.
    QCOMPARE(a.Hash(), Wrap(5 * h1 + h2));
    QCOMPARE(b.Hash(), Wrap(5 * h2 + h1));
    MOrderedPair c;
    c = b;
    QVERIFY(c.IsEqual(b));
}

void TestMOrderedPair::pairFromPoint()
{
    const MOrderedPair p(MPoint(3.0, 0.5));
    // A whole coordinate must become an integer expression, so that it prints as "3" and equals
    // MExpression(3).
    QVERIFY(p.GetX().IsEqual(MExpression(3)));
    QCOMPARE(Text(p.GetX().ToText()), QString("3"));
    double y = 0;
    QVERIFY(!p.GetY().IsInteger());
    QVERIFY(p.GetY().Evaluate(y, 'x', 0));
    // An exact comparison works because 0.5 has an exact binary form.
    QCOMPARE(y, 0.5);
}

void TestMOrderedPair::pairTextsAndMaxValue()
{
    const MOrderedPair p(Var('x') + MExpression(1), MExpression(-7));
    // GetText joins the elements' ToText forms in parentheses, while the pair's ToText uses their
    // readable forms and adds square brackets.
    QCOMPARE(Text(p.GetText()), "(" + Text(p.GetX().ToText()) + ", " + Text(p.GetY().ToText()) + ")");
    QCOMPARE(Text(p.ToText()),
             "[(" + Text(p.GetX().ToReadableText(false)) + ", " + Text(p.GetY().ToReadableText(false)) + ")]");
    double value = 0;
    // One element without a usable number is enough for GetMaxValue to report failure, even though
    // the other is 1.
    QVERIFY(!MOrderedPair(MExpression(std::nan("")), MExpression(1)).GetMaxValue(value));
    const MOrderedPair q(MExpression(-7), MExpression(3));
    QVERIFY(q.GetMaxValue(value));
    // The maximum is taken over magnitudes: -7 and 3 give 7, not 3.
    QCOMPARE(value, 7.0);
    QVERIFY(!q.IsInvalid());
}

void TestMOrderedPair::pairRecord()
{
    const MOrderedPair p(Var('x') ^ MExpression(2), MExpression(4));
    MOrderedPair back;
    LoadBytes(ObjectBytes(p), [&](CArchive& ar) { back.Serialize(ar); });
    QVERIFY(back.IsEqual(p));

    // The record starts with its version, and this one holds nothing else. The version must
    // therefore be refused before any element is read.
    const QByteArray future = StoreBytes([](CArchive& ar) { ar.WriteInt32(2); });
    QVERIFY_EXCEPTION_THROWN(LoadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }),
                             MLoadingFutureVersionException);
}

void TestMOrderedPair::tupleElements()
{
    MOrderedNTuple t;
    QCOMPARE(t.GetCount(), 0);
    t.Resize(2);
    QCOMPARE(t.GetCount(), 2);
    QVERIFY(t.SetElement(1, MExpression(5)));
    // SetElement does not grow the tuple: with two elements, index 2 is refused just like -1.
    QVERIFY(!t.SetElement(2, MExpression(6)));
    QVERIFY(!t.SetElement(-1, MExpression(6)));
    MOrderedPair pair;
    QVERIFY(t.ToOrderedPair(pair));
    QVERIFY(pair.GetY().IsEqual(MExpression(5)));

    // SetTriple sets the count as well, here from 2 to 3.
    t.SetTriple(MExpression(1), MExpression(2), MExpression(3));
    QCOMPARE(t.GetCount(), 3);
    const MOrderedPair before(pair);
    // Only a tuple of two converts to a pair; on failure the output argument keeps its earlier
    // value.
    QVERIFY(!t.ToOrderedPair(pair));
    QVERIFY(pair.IsEqual(before));
    // A negative size counts as zero.
    t.Resize(-4);
    QCOMPARE(t.GetCount(), 0);
}

void TestMOrderedPair::tupleHashAndEquality()
{
    const MOrderedNTuple a(MExpression(1), MExpression(2), MExpression(3));
    // Each step subtracts three times the hash so far from the next element's hash. Element hashes
    // of 1, 2 and 3 would give 1, then 2 - 3 = -1, then 3 + 3 = 6. With no elements the starting 0
    // remains, as the empty tuple shows.
    int64_t h = 0;
    for (int v : {1, 2, 3})
        h = Wrap(MExpression(v).HashCode() - 3 * h);
    QCOMPARE(a.Hash(), int32_t(h));
    QCOMPARE(MOrderedNTuple().Hash(), 0);
    QVERIFY(a.IsEqual(MOrderedNTuple(a)));
    QVERIFY(!a.IsEqual(MOrderedNTuple(MExpression(1), MExpression(3), MExpression(2))));
    MOrderedNTuple shorter;
    shorter.Resize(2);
    QVERIFY(!a.IsEqual(shorter));

    double value = 0;
    QVERIFY(a.GetMaxValue(value));
    QCOMPARE(value, 3.0);
    QVERIFY(!MOrderedNTuple().GetMaxValue(value));
}

void TestMOrderedPair::tupleTexts()
{
    QCOMPARE(Text(MOrderedNTuple().GetText()), QString("(Empty n-tuple)"));
    const MOrderedNTuple t(MExpression(1), Var('x'), MExpression(3));
    QCOMPARE(Text(t.GetText()), "(1, " + Text(Var('x').ToText()) + ", 3)");
    // Unlike a pair, a tuple puts the brackets around the very text that GetText returns.
    QCOMPARE(Text(t.ToText()), "[" + Text(t.GetText()) + "]");
}

void TestMOrderedPair::tupleRecord()
{
    const MOrderedNTuple t(MExpression(1), Var('y'), MExpression(-2));
    MOrderedNTuple back;
    // The target starts with seven elements, so loading must replace its content and count;
    // appending, or keeping the old tail, would make the comparison fail.
    back.Resize(7);
    LoadBytes(ObjectBytes(t), [&](CArchive& ar) { back.Serialize(ar); });
    QVERIFY(back.IsEqual(t));

    MOrderedNTuple empty;
    LoadBytes(ObjectBytes(MOrderedNTuple()), [&](CArchive& ar) { empty.Serialize(ar); });
    QCOMPARE(empty.GetCount(), 0);
}

void TestMOrderedPair::tupleRecordRefusesBadCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("negative") << -1;
    // This value has no positive counterpart in 32 bits, so a check that negates the count or
    // takes its absolute value would miss it.
    QTest::newRow("most negative") << int(INT32_MIN);
    QTest::newRow("absurd") << int(INT32_MAX);
    // A believable count, but the record holds a single expression, so the mismatch with the
    // remaining bytes has to be noticed.
    QTest::newRow("more than the bytes") << 100;
}

void TestMOrderedPair::tupleRecordRefusesBadCounts()
{
    QFETCH(int, count);
    // The layout is the version, the count, then the elements; only the count is wrong here.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.WriteInt32(1);
        ar.WriteInt32(count);
        WriteExpression(ar, MExpression(1));
    });
    MOrderedNTuple t(MExpression(1), MExpression(2), MExpression(3));
    const MOrderedNTuple before(t);
    QVERIFY_EXCEPTION_THROWN(LoadBytes(bytes, [&](CArchive& ar) { t.Serialize(ar); }), MArchiveCorruptData);
    // A refused record must leave the tuple as it was, so the count cannot be applied to the
    // object before the record is known to be good.
    QVERIFY(t.IsEqual(before));
}

void TestMOrderedPair::printing()
{
    QFont font = *DefaultMathFont();
    MOrderedPair pair(MExpression(1), MExpression(2));
    MPenPosition pen(100, 200);
    // With no painter the call only measures, and the pen must stay where it is.
    const MPrintExtent measured = pair.PrintWithFont(nullptr, &pen, font, 1);
    QVERIFY(measured.Width() > 0);
    QCOMPARE(pen, MPenPosition(100, 200));
    // Wider than its contents by the two parentheses.
    MPenPosition scratch;
    // The elements are measured in the same font as the pair, so the difference in width comes
    // from what the pair adds around them.
    const int contents = MExpression(1).PrintWithFont(nullptr, &scratch, &font, MPrintFlags::Measure()).Width()
        + MExpression(2).PrintWithFont(nullptr, &scratch, &font, MPrintFlags::Measure()).Width();
    QVERIFY(measured.Width() > contents);

    // A tuple's elements keep the default font: a larger tuple font only widens the parentheses.
    MOrderedNTuple t(MExpression(1), MExpression(2), MExpression(3));
    MPrintExtent normal = t.PrintWithFont(nullptr, &pen, font, 1);
    QFont big = font;
    big.setPixelSize(font.pixelSize() * 3);
    MPrintExtent large = t.PrintWithFont(nullptr, &pen, big, 1);
    QVERIFY(large.Width() > normal.Width());
    // Had the elements grown with the font, the whole would be about three times as wide; staying
    // below that shows that only a part of it was scaled.
    QVERIFY(large.Width() < 3 * normal.Width());

    QImage image(400, 400, QImage::Format_ARGB32);
    QPainter painter(&image);
    MPenPosition drawPen(10, 100);
    const MPrintExtent drawn = t.PrintWithFont(&painter, &drawPen, font, 0);
    // Drawing moves the pen right by exactly the returned width, which must equal the measured
    // one, or whatever follows on the line would overlap or leave a gap.
    QCOMPARE(drawPen.x, 10 + drawn.Width());
    QCOMPARE(drawn.Width(), normal.Width());

    MOrderedNTuple empty;
    QVERIFY(empty.PrintWithFont(nullptr, &pen, font, 1).Width() > 0);
}

void TestMOrderedPair::heldKinds()
{
    MMathObject pairItem;
    // ParseTuple picks the kind by the number of elements: two make a pair, three a tuple. The
    // outer parentheses may be left out, as in the second text.
    QVERIFY(pairItem.ParseTuple(CString("(1, 2)")));
    QCOMPARE(pairItem.GetType(), int32_t(MathObjectOrderedPair));
    // The holder passes on the hash of the pair it holds, with nothing mixed in for the kind.
    QCOMPARE(pairItem.HashCode(), MOrderedPair(MExpression(1), MExpression(2)).Hash());
    QVERIFY(pairItem.IsEqual(MMathObject(MOrderedPair(MExpression(1), MExpression(2)))));
    QVERIFY(!pairItem.IsEqual(MMathObject(MOrderedPair(MExpression(2), MExpression(1)))));

    MMathObject tupleItem;
    QVERIFY(tupleItem.ParseTuple(CString("1, 2, 3")));
    QCOMPARE(tupleItem.GetType(), int32_t(MathObjectOrderedTuple));
    QCOMPARE(Text(tupleItem.ToMarkupText()), QString("[(1, 2, 3)]"));
    QVERIFY(tupleItem.HasMarkupText());

    // Both kinds survive the holder's record and its copy.
    for (const MMathObject* item : {&pairItem, &tupleItem}) {
        MMathObject back;
        LoadBytes(ObjectBytes(*item), [&](CArchive& ar) { back.Serialize(ar); });
        QCOMPARE(back.GetType(), item->GetType());
        QVERIFY(back.IsEqual(*item));
        QVERIFY(MMathObject(*item).IsEqual(*item));
        QCOMPARE(Text(back.ToPlainText()), Text(item->ToPlainText()));
    }
}

} // namespace MOrderedPairTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MOrderedPairTest::TestMOrderedPair)
#include "tst_MOrderedPair.moc"
