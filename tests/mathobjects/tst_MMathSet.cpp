// Tests of sets of math objects: adding without duplicates, removing, uniting, subtracting, intersecting.
#include "TestMain.h"
#include "MMathSet.h"

#include "MOrderedPair.h"

#include "MExpression.h"
#include "MMathObject.h"

#include <QtTest/QtTest>

#include <memory>

namespace MMathSetTest {

// Checks a set that keeps one copy of each math object and remembers the order in which they were
// added. Most tests build sets of small integers with SetOf, change them, and read them back
// through Values as a plain list, so a single comparison covers both content and order. Ordered
// pairs are used where equality of structured elements matters.
MMathObject Number(int n)
{
    return MMathObject(MExpression(n));
}

// Values go in through Add one by one, so a repeated value is kept once and the order of the list
// becomes the order of the set.
MMathSet SetOf(std::initializer_list<int> values)
{
    MMathSet set;
    for (int v : values)
        set.Add(Number(v));
    return set;
}

// The elements as numbers, in order.
QList<int> Values(const MMathSet& set)
{
    QList<int> out;
    for (int i = 0; i < set.GetListCount(); ++i) {
        const MExpression* e = set.GetAt(i)->GetExpression();
        double v = 0;
        // An element that is no expression, or has no value, shows up as -999, so the list
        // comparison fails visibly instead of reading through a null pointer.
        out << (e && e->Evaluate(v, 'x', 0) ? int(v) : -999);
    }
    return out;
}

class TestMMathSet : public QObject
{
    Q_OBJECT

private slots:
    void addKeepsOneOfEqualElements();
    void detachAndRemove();
    void unite();
    void subtract();
    void intersection_data();
    void intersection();
    void getAtOutOfRange();
};

void TestMMathSet::addKeepsOneOfEqualElements()
{
    MMathSet set;
    const MMathObject point(MOrderedPair(MExpression(1), MExpression(2)));
    QVERIFY(set.Add(point));
    QVERIFY(!set.Add(MMathObject(MOrderedPair(MExpression(1), MExpression(2)))));
    QCOMPARE(set.GetListCount(), 1);
    QVERIFY(set.Contains(point));
    QVERIFY(!set.Contains(MMathObject(MOrderedPair(MExpression(2), MExpression(1)))));
    // The set holds its own copy.
    QVERIFY(set.GetAt(0) != &point);
}

void TestMMathSet::detachAndRemove()
{
    MMathSet set = SetOf({1, 2, 3});
    // Detach hands the element over to the caller, who must delete it; Remove below only reports
    // whether something was removed.
    std::unique_ptr<MMathObject> two(set.Detach(Number(2)));
    QVERIFY(two);
    QVERIFY(two->IsEqual(Number(2)));
    QCOMPARE(Values(set), QList<int>({1, 3}));
    QVERIFY(!set.Detach(Number(2)));
    QVERIFY(set.Remove(Number(1)));
    QVERIFY(!set.Remove(Number(1)));
    QCOMPARE(Values(set), QList<int>({3}));
}

void TestMMathSet::unite()
{
    MMathSet set = SetOf({1, 2});
    // 2 is already there and is skipped; 3 and 4 go to the end in the order of the argument.
    set.Unite(SetOf({3, 2, 4}));
    QCOMPARE(Values(set), QList<int>({1, 2, 3, 4}));
    // The argument is the set being changed; it must neither grow nor loop without end.
    set.Unite(set);
    QCOMPARE(set.GetListCount(), 4);
}

void TestMMathSet::subtract()
{
    MMathSet set = SetOf({1, 2, 3});
    // 5 is not in the set and is passed over without effect.
    set.Subtract(SetOf({2, 5}));
    QCOMPARE(Values(set), QList<int>({1, 3}));
    // Nothing left to remove the second time.
    set.Subtract(SetOf({2}));
    QCOMPARE(Values(set), QList<int>({1, 3}));
    // The set shrinks while it is also the list of what to remove, and must still end up empty
    // with no element skipped.
    set.Subtract(set);
    QCOMPARE(set.GetListCount(), 0);
}

void TestMMathSet::intersection_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<QList<int>>("expected");
    // The result follows the order of the set that is walked: the second has two elements against
    // three, so 3 comes before 1.
    QTest::newRow("walks the smaller second") << QList<int>{1, 2, 3} << QList<int>{3, 1} << QList<int>{3, 1};
    QTest::newRow("equal sizes walk the first") << QList<int>{1, 2} << QList<int>{2, 1} << QList<int>{1, 2};
    QTest::newRow("disjoint") << QList<int>{1} << QList<int>{2} << QList<int>{};
    QTest::newRow("empty") << QList<int>{} << QList<int>{1} << QList<int>{};
}

void TestMMathSet::intersection()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(QList<int>, expected);
    MMathSet a;
    MMathSet b;
    for (int v : first)
        a.Add(Number(v));
    for (int v : second)
        b.Add(Number(v));
    // Intersection returns a new set owned by the caller, also when nothing is shared.
    std::unique_ptr<MMathSet> both(MMathSet::Intersection(a, b));
    QCOMPARE(Values(*both), expected);
}

void TestMMathSet::getAtOutOfRange()
{
    const MMathSet set = SetOf({1, 2});
    QVERIFY(!set.GetAt(-1));
    // With two elements the valid indexes are 0 and 1, so 2 is the first one past the end.
    QVERIFY(!set.GetAt(2));
    QVERIFY(set.GetAt(1));
}

} // namespace MMathSetTest

WS_TEST_GUILESS_MAIN(MMathSetTest::TestMMathSet)
#include "tst_MMathSet.moc"
