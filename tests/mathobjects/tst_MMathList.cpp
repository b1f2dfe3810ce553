// Tests of rows of printable items: the cached extent, copying, comparison, hash, texts, ink and the record.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MMathList.h"

#include "MEquation.h"

#include "MExpression.h"
#include "MMathObject.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <functional>

namespace MMathListTest {

// Writes the record without a class tag, so the bytes can be handed straight to Serialize when
// loading. The cast is there because one function both stores and loads and so takes a pointer to
// a non-const object; storing is the only use made of it here.
QByteArray RowBytes(const MMathList& row)
{
    return Store([&](CArchive& ar) { SerializeObject(ar, const_cast<MMathList*>(&row)); });
}

// Builds the four bytes of an archive integer by hand, lowest byte first: 2 becomes 02 00 00 00
// and -1 becomes four bytes of FF. The cast to unsigned keeps the shifts free of sign extension.
QByteArray Int32(int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

// Makes an expression item. A string given directly to MMathObject makes a text item instead, and
// the tests rely on that difference.
MMathObject Expr(const char* text)
{
    return MMathObject(MExpression(CString(text)));
}

// "x squared", then the text " plus one".
MMathList SampleRow()
{
    MMathList row;
    row.Add(Expr("x^2"));
    row.Add(MMathObject(" plus one"));
    return row;
}

QString Text(const CString& s)
{
    return QString::fromUtf8(s.GetString());
}

// Each test builds its own rows and depends on no other. The recurring subject is the cached
// extent: Measure fills it and marks the layout valid, and changes that can affect the size must
// clear that mark.
class TestMMathList : public QObject
{
    Q_OBJECT

private slots:
    void emptyRowMeasuresZero();
    void measuringUsesTheCache();
    void flagRules();
    void copyingKeepsMeasurement();
    void takingItemsOver();
    void equalityAndHash();
    void singleItemQueries();
    void maxValueAndValidity();
    void textForms();
    void simplifyItems();
    void inkIsInsideTheBox();
    void recordRoundTrip();
    void futureVersionRefused();
    void damagedRecordsRefused_data();
    void damagedRecordsRefused();
};

void TestMMathList::emptyRowMeasuresZero()
{
    // Being empty doesn't make a new row valid. It has to be measured once, even though the result
    // is zero.
    MMathList row;
    QVERIFY(!row.IsLayoutValid());
    QCOMPARE(row.Measure(), MPrintExtent(0, 0, 0));
    QVERIFY(row.IsLayoutValid());
}

void TestMMathList::measuringUsesTheCache()
{
    MMathList row = SampleRow();
    const MPrintExtent first = row.Measure();
    QVERIFY(first.Width() > 0 && first.Height() > first.Depth());
    // An item changed through GetAt leaves the cache in place until the caller clears it.
    row.GetAt(1)->SetFontSize(480);
    // The item is now larger than the cached extent says. Getting the old extent back proves that
    // Measure did not look at the items again, and print below returns the cached extent too.
    QCOMPARE(row.Measure(), first);
    MPenPosition pen(0, 0);
    QCOMPARE(row.print(nullptr, &pen, 1), first);
    // Whoever changes an item through GetAt has to make this call, or the row keeps reporting its
    // old size.
    row.InvalidateLayout(true);
    const MPrintExtent larger = row.Measure();
    QVERIFY(larger.Width() > first.Width());
    QVERIFY(larger.Height() > first.Height());
}

// Runs each change on a freshly measured row and checks whether the layout is still valid. Colour
// and highlighting leave the size alone and keep it; changes to the font, the items or the text
// drop it. A new method that alters a row belongs in this table.
void TestMMathList::flagRules()
{
    struct Case
    {
        const char* name;
        std::function<void(MMathList&)> change;
        bool keepsLayout;
    };
    const Case cases[] = {
        {"SetColour", [](MMathList& r) { r.SetColour(0xFF); }, true},
        {"HighlightAsAnswer", [](MMathList& r) { r.HighlightAsAnswer(); }, true},
        {"SetFontSize", [](MMathList& r) { r.SetFontSize(300); }, false},
        {"SetFontWeight", [](MMathList& r) { r.SetFontWeight(700); }, false},
        {"SetItalic", [](MMathList& r) { r.SetItalic(1); }, false},
        {"Add", [](MMathList& r) { r.Add(MMathObject("z")); }, false},
        {"AddOwned", [](MMathList& r) { r.AddOwned(new MMathObject("z")); }, false},
        {"SetText", [](MMathList& r) { r.SetText("z"); }, false},
        {"RemoveAll", [](MMathList& r) { r.RemoveAll(); }, false},
        {"SimplifyItems", [](MMathList& r) { r.SimplifyItems(MSimplifyMode::Standard); }, false},
        {"InvalidateLayout", [](MMathList& r) { r.InvalidateLayout(false); }, false},
        {"Append", [](MMathList& r) { r.Append(SampleRow()); }, false},
    };
    for (const Case& c : cases) {
        MMathList row = SampleRow();
        // Without this the row would never have been valid, and all the cases expecting false
        // would pass whatever the change did.
        row.Measure();
        c.change(row);
        // The name of the case is the failure message, since the loop would otherwise not tell
        // which change broke the rule.
        QVERIFY2(row.IsLayoutValid() == c.keepsLayout, c.name);
    }
}

void TestMMathList::copyingKeepsMeasurement()
{
    MMathList measured = SampleRow();
    const MPrintExtent extent = measured.Measure();

    // A copy has the same items in the same fonts, so it takes over the extent and needs no
    // measuring of its own. Assignment below does the same and drops the item the target held
    // before.
    const MMathList copy(measured);
    QVERIFY(copy.IsLayoutValid());
    QCOMPARE(copy.GetCachedExtent(), extent);
    QVERIFY(copy.IsEqual(measured));

    MMathList assigned;
    assigned.Add(MMathObject("old"));
    assigned = measured;
    QVERIFY(assigned.IsLayoutValid());
    QCOMPARE(assigned.GetCount(), 2);

    MMathList nonEmpty(MMathObject("a"));
    // Here the measurement covers only the two appended items and not the "a" already there, so it
    // can't be reused for the row of three.
    nonEmpty.Append(measured);
    QVERIFY(!nonEmpty.IsLayoutValid());
    QCOMPARE(nonEmpty.GetCount(), 3);

    // Appending a row to itself doubles it.
    nonEmpty.Append(nonEmpty);
    // Items 3 to 5 repeat items 0 to 2, so index 3 is "a" again. The number of items to copy has
    // to be settled before the first is added, because the source grows along with the target.
    QCOMPARE(nonEmpty.GetCount(), 6);
    QVERIFY(nonEmpty.GetAt(3)->TextEquals("a", true));
}

void TestMMathList::takingItemsOver()
{
    MMathList source = SampleRow();
    const MPrintExtent extent = source.Measure();
    MMathList target(MMathObject("gone"));
    // The items change owner and are not copied: the old item of the target goes, the source ends
    // up empty and the measurement moves along with them.
    target.TakeItems(source);
    QCOMPARE(target.GetCount(), 2);
    QCOMPARE(source.GetCount(), 0);
    QCOMPARE(target.GetCachedExtent(), extent);
    // Taking from itself must change nothing. Emptying the target first would lose both items.
    target.TakeItems(target);
    QCOMPARE(target.GetCount(), 2);

    MMathList moved(std::move(target));
    QCOMPARE(moved.GetCount(), 2);
    QVERIFY(moved.IsLayoutValid());
    // A row that was moved from is required to be empty, not merely in some valid state.
    QCOMPARE(target.GetCount(), 0);
}

void TestMMathList::equalityAndHash()
{
    const MMathList emptyA;
    const MMathList emptyB;
    QVERIFY(emptyA.IsEqual(emptyB));
    QCOMPARE(emptyA.Hash(), 0);

    MMathList ab;
    ab.Add(MMathObject("a"));
    ab.Add(Expr("x+1"));
    MMathList ba;
    ba.Add(Expr("x+1"));
    ba.Add(MMathObject("a"));
    // The same two items in another order make a different row.
    QVERIFY(ab.IsNotEqual(ba));
    QVERIFY(!ab.IsEqual(emptyA));
    QVERIFY(ab.IsEqual(MMathList(ab)));

    const uint32_t ha = uint32_t(MMathObject("a").HashCode());
    const uint32_t hx = uint32_t(Expr("x+1").HashCode());
    // The last item counts once and the one before it -3 times, so the order affects the hash.
    // With item hashes 10 and 100 the result is 100 - 30 = 70. The sum is done in unsigned
    // arithmetic, where wrapping round is well defined, and only the result is turned into a
    // signed number.
    QCOMPARE(ab.Hash(), int32_t(hx - 3u * ha));
}

void TestMMathList::singleItemQueries()
{
    MMathList row(Expr("2x"));
    QVERIFY(row.GetSingleExpression());
    QVERIFY(row.GetSingleExpression()->IsEqual(MExpression(CString("2x"))));
    // The single-item getters return null when the item is of another kind, so callers can use
    // them as a test of the kind.
    QVERIFY(!row.GetSingleEquation());
    QVERIFY(!row.GetSingleShape());
    QVERIFY(!row.IsMultiLine());
    QVERIFY(row.GetAt(0));
    // An index past the end or below zero gives null, so callers may probe without checking the
    // count first.
    QVERIFY(!row.GetAt(1));
    QVERIFY(!row.GetAt(-1));
    row.Add(Expr("3"));
    // Two expressions no longer count as a single one, and a lone text item, checked next, is no
    // expression either.
    QVERIFY(!row.GetSingleExpression());
    QVERIFY(!MMathList(MMathObject("t")).GetSingleExpression());
}

void TestMMathList::maxValueAndValidity()
{
    double value = 0;
    // An empty row has no largest value, which is reported by the return value and not by a zero.
    QVERIFY(!MMathList().GetMaxValue(value));
    MMathList numbers;
    numbers.Add(Expr("3"));
    numbers.Add(Expr("-7"));
    numbers.Add(Expr("5"));
    QVERIFY(numbers.GetMaxValue(value));
    // Sizes are compared without their sign: of 3, -7 and 5 the result is 7, not 5. One item that
    // is not a number, such as the text added next, makes the whole query fail.
    QCOMPARE(value, 7.0);
    numbers.Add(MMathObject("words"));
    QVERIFY(!numbers.GetMaxValue(value));

    QVERIFY(!numbers.IsInvalid());
    QVERIFY(numbers.IsWellFormed(true));
    // One expression that can't be parsed is enough to make the row invalid. The text item added
    // before it was not.
    numbers.Add(Expr("(("));
    QVERIFY(numbers.IsInvalid());

    // A coordinate graph has no markup form.
    MMathList graph;
    // AddOwned takes over the pointer, so the test doesn't delete the object.
    graph.AddOwned(new MMathObject(MathObjectGraph, nullptr));
    QVERIFY(!graph.IsWellFormed(false));
}

void TestMMathList::textForms()
{
    MMathList row;
    row.Add(MMathObject("see [1] and "));
    row.Add(Expr("x^2"));
    const QString readable = Text(MExpression(CString("x^2")).ToReadableText(false));
    // In this form square brackets enclose an expression, so an opening bracket in plain text gets
    // a backslash to tell the two apart. The plain text form below marks no expressions and leaves
    // "[1]" alone.
    QCOMPARE(Text(row.ToText()), "see \\[1] and [ " + readable + " ]");
    QCOMPARE(Text(row.ToPlainText()), "see [1] and " + Text(MExpression(CString("x^2")).ToText()));
    MMathList graph;
    graph.AddOwned(new MMathObject(MathObjectGraph, nullptr));
    QCOMPARE(Text(graph.ToPlainText()), QStringLiteral("(GRAPH)"));
}

void TestMMathList::simplifyItems()
{
    MMathList row;
    row.Add(Expr("x+x"));
    row.Add(MMathObject(MEquation(MExpression(CString("2+3")), MExpression(CString("y+y")))));
    row.Add(MMathObject("x+x"));
    // Expressions are simplified, both sides of an equation separately, and text is left alone
    // even if it reads like an expression: the third item stays "x+x".
    row.SimplifyItems(MSimplifyMode::Standard);
    // IsIdentical looks at the form and not only the value, so an item left as x+x would not pass
    // for 2x.
    QVERIFY(row.GetAt(0)->GetExpression()->IsIdentical(MExpression(CString("2x"))));
    // The cast relies on item 1 having been built from an MEquation above.
    const MEquation* equation = static_cast<const MEquation*>(row.GetAt(1)->GetPrintable());
    QVERIFY(equation->Left().IsIdentical(MExpression(5)));
    QVERIFY(equation->Right().IsIdentical(MExpression(CString("2y"))));
    QVERIFY(row.GetAt(2)->TextEquals("x+x", true));
}

// The box allows for the full height of the font, while the ink is only what the glyph covers. A
// small "x" shows the difference, as it fills just a part of the height.
void TestMMathList::inkIsInsideTheBox()
{
    MMathList row(MMathObject("x"));
    const MPrintExtent box = row.Measure();
    const MPrintExtent ink = MMathList::MeasureInk(&row);
    QVERIFY(ink.Height() > 0);
    QVERIFY(ink.Height() < box.Height());
    QVERIFY(ink.Width() <= box.Width());
    QVERIFY(ink.Depth() < box.Depth() + 1);

    const CRect rect = MMathList::InkRect(&row, 1.0);
    QVERIFY(rect.left >= 0 && rect.left < rect.right);
    QVERIFY(rect.right <= box.Width());
    // The rectangle is measured upwards from the baseline, so top is greater than bottom, and the
    // depth below the baseline appears as a negative bottom.
    QVERIFY(rect.top <= box.Ascent() && rect.top > 0);
    QVERIFY(rect.bottom >= -box.Depth() && rect.bottom < rect.top);
}

void TestMMathList::recordRoundTrip()
{
    MMathList row = SampleRow();
    // Colour and weight are set on one item only, so the round trip also shows that formatting is
    // stored for each item.
    row.GetAt(1)->SetColor(0xFF);
    row.GetAt(1)->SetWeight(700);
    const QByteArray bytes = RowBytes(row);
    QVERIFY(bytes.startsWith(Int32(1)));

    // Starts with an item of its own, which loading must replace and not add to.
    MMathList loaded(MMathObject("replaced"));
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    // Before comparing: comparison keeps a simplified copy in each expression item, which is stored too.
    QCOMPARE(RowBytes(loaded), bytes);
    QVERIFY(loaded.IsEqual(row));
    // A loaded row has to be measured before its extent can be used.
    QVERIFY(!loaded.IsLayoutValid());
    QCOMPARE(loaded.GetAt(1)->GetWeight(), 700);

    // By name through the class registry, as records held in lists are read.
    const QByteArray tagged = Store([&](CArchive& ar) { ar.WriteObject(&row); });
    CObject* object = nullptr;
    Load(tagged, [&](CArchive& ar) { object = ar.ReadObject(nullptr); });
    // Takes ownership at once, because a failing QVERIFY returns from the function and the object
    // must still be freed.
    std::unique_ptr<CObject> owner(object);
    auto* read = dynamic_cast<MMathList*>(object);
    QVERIFY(read);
    QVERIFY(read->IsEqual(row));
}

void TestMMathList::futureVersionRefused()
{
    QByteArray bytes = RowBytes(SampleRow());
    // The first four bytes hold the version. The rest remains a good record, so only the version
    // can be the reason for refusing it, and the item already in the row must survive.
    bytes.replace(0, 4, Int32(2));
    MMathList row(MMathObject("kept"));
    QVERIFY_EXCEPTION_THROWN(Load(bytes, [&](CArchive& ar) { row.Serialize(ar); }),
                             MLoadingFutureVersionException);
    QCOMPARE(row.GetCount(), 1);
    QVERIFY(row.GetAt(0)->TextEquals("kept", true));
}

void TestMMathList::damagedRecordsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The intact record has the version in bytes 0 to 3, the 16-bit count in bytes 4 and 5 and the
    // items from byte 6 on. The rows below recombine or cut these parts.
    const QByteArray whole = RowBytes(SampleRow());
    // The count: 16 bits, or 0xFFFF and then 32 bits.
    QTest::newRow("negative count") << (Int32(1) + QByteArray("\xFF\xFF", 2) + Int32(-1));
    QTest::newRow("absurd count") << (Int32(1) + QByteArray("\xFF\xFF", 2) + Int32(50000000));
    // The count claims nine items, but mid(6) supplies only the two of the sample row. The length
    // 2 is given explicitly because the literal contains a zero byte, at which a plain C string
    // would end.
    QTest::newRow("count beyond the items") << (Int32(1) + QByteArray("\x09\x00", 2) + whole.mid(6));
    QTest::newRow("cut in an item") << whole.left(whole.size() - 7);
    // The version is good but nothing follows it, so reading the count already fails.
    QTest::newRow("cut before the count") << Int32(1);
    QTest::newRow("empty") << QByteArray();
    // An item that is a row, not a math object.
    QTest::newRow("wrong item class") << (Int32(1) + QByteArray("\x01\x00", 2) + Store([](CArchive& ar) {
                                            // The inner record is complete and its class can be
                                            // created, so only a check of the item's type can
                                            // refuse it.
                                            MMathList inner;
                                            ar.WriteObject(&inner);
                                        }));
}

void TestMMathList::damagedRecordsRefused()
{
    QFETCH(QByteArray, bytes);
    MMathList row(MMathObject("kept"));
    bool refused = false;
    try {
        Load(bytes, [&](CArchive& ar) { row.Serialize(ar); });
    } catch (const MArchiveException&) {
        // Any archive exception counts as a refusal, since the damage may be noticed at different
        // points. Running out of memory over an absurd count would not count, as that is no
        // MArchiveException.
        refused = true;
    }
    QVERIFY(refused);
    // The row must keep its old item even when some items had been read before the failure.
    QCOMPARE(row.GetCount(), 1);
}

} // namespace MMathListTest

WS_TEST_MAIN(MMathListTest::TestMMathList)
#include "tst_MMathList.moc"
