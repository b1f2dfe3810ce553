// Tests of the user graph element list: the element and list records, loading that refuses what the data
// cannot hold and keeps the list on failure, copies without result links, and drawing every element.
#include "TestMain.h"
#include "GeometryFixtures.h"

#include "MGeometryGraph.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementList.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

namespace UserElementsTest {

// Checks a list of user-typed drawing commands from three sides: its stored bytes, its copies and
// its drawing on a plane. Element makes heap objects that go straight into a list and are never
// deleted by the tests. ListBytes stores a list, so that a reloaded list can be compared byte for
// byte. DrawAll returns how many elements drew and leaves a link to the drawn object, a message or
// neither on an element. Those links point into the plane, so they are only good while that plane
// exists, and records and copies leave them out.
QString Text(const CString& s)
{
    return QString::fromUtf8(s.GetString());
}

MUserGraphElement* Element(const char* command, int32_t colour = 0xFF, double thickness = 1.0,
                           const char* name = "")
{
    auto* e = new MUserGraphElement;
    e->SetCommand(command);
    e->SetColour(colour);
    e->SetThickness(thickness);
    e->SetName(name);
    return e;
}

// Serialize also loads, so it is not const; the cast is sound because Store only writes.
QByteArray ListBytes(const MUserGraphElementList& list)
{
    return Store([&](CArchive& ar) { const_cast<MUserGraphElementList&>(list).Serialize(ar); });
}

// Both axes run from -10 to 10, so a circle of radius 3 about the origin fits here, though not on
// the plane from -2 to 2 used further down.
MGeometryGraph Plane()
{
    return MGeometryGraph(-10, 10, -10, 10, 2000, 2000, true, false, false, false, "Plane", 1, 1, false);
}

class TestUserElements : public QObject
{
    Q_OBJECT

private slots:
    void defaultElementRecord();
    void listRoundTrips();
    void damagedListsKeepTheList_data();
    void damagedListsKeepTheList();
    void copiesStartWithoutLinks();
    void drawAllCountsAndKeepsMessages();
    void redrawingClearsEveryLink();
    void listHelpers();
};

void TestUserElements::defaultElementRecord()
{
    MUserGraphElement e;
    const QByteArray bytes = Store([&](CArchive& ar) { e.Serialize(ar); });
    // The record is a version, a string, the colour, the thickness and a second string. Neither
    // the message nor the link is part of it.
    QCOMPARE(bytes, Bytes().i32(1).str("").i32(0x00AA0000).f64(1.0).str("").data);
    MUserGraphElement loaded;
    // Loading has to reset what the record lacks. Without this stale message and link, the two
    // checks after the load would pass on a fresh element anyway.
    loaded.SetErrorText("old");
    MGeometryGraph g;
    loaded.SetResult(&g);
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QCOMPARE(Text(loaded.GetErrorText()), QString());
    QVERIFY(!loaded.GetResult());
    QCOMPARE(loaded.GetColour(), 0x00AA0000);
}

void TestUserElements::listRoundTrips()
{
    MUserGraphElementList list;
    list.Add(Element("circle(0, 0, 2)", 0x123456, 1.5, "Round"));
    // The last two bytes are one accented letter in UTF-8, so this row also shows that a command
    // is stored by its bytes and not by its characters.
    list.Add(Element("y < x \xC3\xA9", 0x000001, 0.65, "Second"));
    const QByteArray bytes = ListBytes(list);
    QCOMPARE(bytes.left(8), Bytes().i32(1).i32(2).data);
    MUserGraphElementList loaded;
    // Loading replaces the contents: with this element kept, the count would be 3 and not 2.
    loaded.Add(Element("old"));
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QCOMPARE(loaded.GetCount(), 2);
    QCOMPARE(Text(loaded.GetAt(1)->GetCommand()), Text(CString("y < x \xC3\xA9")));
    QCOMPARE(loaded.GetAt(0)->GetThickness(), 1.5);
    QCOMPARE(Text(loaded.GetAt(0)->GetSecondText()), QString("Round"));
    // Storing again catches a difference in any stored field that is not compared by itself above.
    QCOMPARE(ListBytes(loaded), bytes);
}

void TestUserElements::damagedListsKeepTheList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Selects the expected exception: true for a version that is too new, false for data that is
    // damaged.
    QTest::addColumn<bool>("future");
    const QByteArray one = Bytes().i32(1).str("x").i32(0).f64(1).str("").data;
    QTest::newRow("newer list") << Bytes().i32(2).i32(0).data << true;
    // Here the list's own version is fine and the 2 is the element's version, so the refusal comes
    // from inside the list's read.
    QTest::newRow("newer element") << Bytes().i32(1).i32(1).i32(2).str("x").i32(0).f64(1).str("").data << true;
    QTest::newRow("negative count") << Bytes().i32(1).i32(-1).data << false;
    // A count of a billion elements in a few bytes is refused before anything is made.
    QTest::newRow("count beyond the data") << Bytes().i32(1).i32(1000000000).append(one).data << false;
    // The first element reads whole and the second lacks its last byte, so the failure comes when
    // one new element has already been made.
    QTest::newRow("second element cut short") << Bytes().i32(1).i32(2).append(one).append(one.left(one.size() - 1)).data
                                              << false;
    QTest::newRow("string past the end") << Bytes().i32(1).i32(1).i32(1).i16(0x7FFF).data << false;
}

void TestUserElements::damagedListsKeepTheList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, future);
    MUserGraphElementList list;
    list.Add(Element("circle(0, 0, 1)"));
    bool thrownFuture = false;
    bool thrownCorrupt = false;
    // The more specific handler stands first; a newer version would otherwise be taken by the
    // general one and counted as corrupt.
    try {
        Load(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    } catch (const MLoadingFutureVersionException&) {
        thrownFuture = true;
    } catch (const MException&) {
        thrownCorrupt = true;
    }
    QCOMPARE(thrownFuture, future);
    // Exactly one flag must be set. A load that throws nothing leaves both false and fails one of
    // these two checks in every row.
    QCOMPARE(thrownCorrupt, !future);
    QCOMPARE(list.GetCount(), 1);
    QCOMPARE(Text(list.GetAt(0)->GetCommand()), QString("circle(0, 0, 1)"));
}

void TestUserElements::copiesStartWithoutLinks()
{
    MGeometryGraph g = Plane();
    MUserGraphElementList list;
    list.Add(Element("circle(0, 0, 1)"));
    list.Add(Element("line(0, 0)"));
    // The count is 1 because the line is given two numbers only and does not draw, which leaves
    // one linked element and one without a link to copy.
    QCOMPARE(list.DrawAll(g), 1);
    QVERIFY(list.GetAt(0)->GetResult());
    const MUserGraphElementList copy(list);
    QCOMPARE(copy.GetCount(), 2);
    QVERIFY(!copy.GetAt(0)->GetResult());
    // The message is copied, the link is not.
    QCOMPARE(Text(copy.GetAt(1)->GetErrorText()), Text(list.GetAt(1)->GetErrorText()));
    MUserGraphElement assigned;
    assigned = *list.GetAt(0);
    QVERIFY(!assigned.GetResult());
    // Assigning through a reference keeps the self-assignment from being obvious to the compiler.
    // A list that emptied itself first would lose both elements, and one that copied itself would
    // lose the link checked below.
    MUserGraphElementList& self = list;
    list = self;
    QCOMPARE(list.GetCount(), 2);
    QVERIFY(list.GetAt(0)->GetResult());
}

void TestUserElements::drawAllCountsAndKeepsMessages()
{
    MGeometryGraph g = Plane();
    MUserGraphElementList list;
    list.Add(Element("circle(0, 0, 2)", 0xFF, 1.0, "A"));
    list.Add(Element("circle(0, 0)", 0xFF, 1.0, "B"));
    list.Add(Element("y >= 2x + 1", 0xFF00, 1.0, "C"));
    list.Add(Element("function(xx, -2 <= x < 1)"));
    // Only A and C count. B lacks a radius and gets a message, while the fourth gets neither
    // message nor link, so an empty message does not prove that an element drew.
    QCOMPARE(list.DrawAll(g), 2);
    QCOMPARE(Text(list.GetAt(1)->GetErrorText()), QString("circle(xCenter, yCenter, radius)\nExactly three values required."));
    QVERIFY(!list.GetAt(1)->GetResult());
    QCOMPARE(Text(list.GetAt(0)->GetErrorText()), QString());
    QCOMPARE(Text(list.GetAt(3)->GetErrorText()), QString());
    QVERIFY(!list.GetAt(3)->GetResult());
    QCOMPARE(list.GetAt(2)->GetResult()->GetName(), CString("C"));
}

void TestUserElements::redrawingClearsEveryLink()
{
    MUserGraphElementList list;
    list.Add(Element("circle(0, 0, 2)"));
    list.Add(Element("circle(0, 0, 3)"));
    {
        MGeometryGraph g = Plane();
        // Both links point into g, which dies at the end of this block. The next DrawAll must
        // therefore replace or clear them without following them.
        QCOMPARE(list.DrawAll(g), 2);
    }
    // The first plane is gone; on a plane where the second no longer draws, no link points into it.
    MGeometryGraph small("Small");
    // A circle of radius 2 just touches the edges of this window and still draws; radius 3 reaches
    // past them.
    small.SetWindow(-2, 2, -2, 2, 400, 400);
    QCOMPARE(list.DrawAll(small), 1);
    QVERIFY(list.GetAt(0)->GetResult());
    QVERIFY(!list.GetAt(1)->GetResult());
    QCOMPARE(Text(list.GetAt(1)->GetErrorText()), QString("Circle goes off graph"));
}

void TestUserElements::listHelpers()
{
    MUserGraphElementList list;
    list.EnsureCount(2);
    QCOMPARE(list.GetCount(), 2);
    QCOMPARE(list.GetAt(0)->GetColour(), 0x00AA0000);
    // EnsureCount only adds: asking for 1 when there are 2 removes nothing.
    list.EnsureCount(1);
    QCOMPARE(list.GetCount(), 2);
    // An index outside 0 to count - 1 gives null, here on both sides of the valid range.
    QVERIFY(!list.GetAt(-1));
    QVERIFY(!list.GetAt(2));
    list.SetColourAll(0x10);
    list.SetCommandAll("x");
    list.SetThicknessAll(1.5);
    QCOMPARE(list.GetAt(1)->GetColour(), 0x10);
    QCOMPARE(Text(list.GetAt(1)->GetCommand()), QString("x"));
    QCOMPARE(list.GetAt(1)->GetThickness(), 1.5);
    // A borrowing list lets go without deleting.
    MUserGraphElement borrowed;
    MUserGraphElementList borrower;
    borrower.Add(&borrowed);
    // The element lives on the stack, so deleting it would be an error. Clear also has to run
    // while borrower still holds the pointer, before its destructor does.
    borrower.Clear();
    QCOMPARE(borrower.GetCount(), 0);
}

} // namespace UserElementsTest

WS_TEST_MAIN(UserElementsTest::TestUserElements)

#include "tst_UserElements.moc"
