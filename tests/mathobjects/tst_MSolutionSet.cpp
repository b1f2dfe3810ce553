// Tests of solution sets: the three kinds, multiplicities, texts, sorting, hashing, set algebra,
// restriction to intervals, the record and the held-object kind.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MSolutionSet.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MSimplifyOptions.h"
#include "PainterUtilities.h"
#include "TrigValues.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>
#include <functional>
#include <initializer_list>

namespace MSolutionSetTest {

// Checks sets of solutions that are either a finite list, all reals, or all reals except a list of
// values. Helpers build expressions and sets from short texts and turn the contents back into
// text, so that expected and actual values can be compared in order. The slots cover changes of
// kind, multiplicities, sorting, hashing, set algebra, cutting down to an interval, the stored
// record, printing and filling by the trigonometric solver. Each slot builds its own sets, so
// nothing carries over from one to the next.
MExpression E(const char* text)
{
    MExpression e{CString(text)};
    e.Simplify(MSimplifyMode::Flatten);
    return e;
}

// A set of the kind with the values added in order.
MSolutionSet Make(int32_t kind, std::initializer_list<const char*> values)
{
    MSolutionSet set;
    if (kind == SolutionAllRealsExcept) {
        for (const char* v : values)
            set.Append(E(v), 1);
    } else {
        for (const char* v : values)
            set.AddSolution(E(v), 1);
    }
    // The kind comes last on purpose. Once a set lists exclusions, AddSolution takes a value off
    // the list instead of putting it on, so setting the kind first would give a different set.
    set.SetKind(kind);
    return set;
}

// The values in list order, written as text.
QStringList Values(const MSolutionSet& set)
{
    // The order is kept, so a comparison of these lists also checks sorting; where order does not
    // matter the tests use IsEqual.
    QStringList out;
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression v;
        set.GetValue(i, v);
        out << v.ToText().ToQString();
    }
    return out;
}

// Expected values take the same path through E and ToText as stored ones, so the comparison does
// not depend on how the engine formats a number or a fraction.
QStringList Texts(std::initializer_list<const char*> values)
{
    QStringList out;
    for (const char* v : values)
        out << E(v).ToText().ToQString();
    return out;
}

// QtTest runs algebra once for each row that algebra_data adds; the two are tied together only by
// the _data ending of the name.
class TestMSolutionSet : public QObject
{
    Q_OBJECT

private slots:
    void kindsAndAdding();
    void multiplicities();
    void cursorAndRemoval();
    void texts();
    void sorting();
    void hashAndEquality();
    void algebra_data();
    void algebra();
    void restriction();
    void record();
    void damagedRecords();
    void heldAsKind();
    void printing();
    void filledByTrigSolver();
};

void TestMSolutionSet::kindsAndAdding()
{
    MSolutionSet set;
    QCOMPARE(set.GetKind(), int32_t(SolutionFinite));
    QCOMPARE(set.GetEmptyText(), CString("No solution."));
    // The return code tells what happened: 3 for a value added to a finite set and 0 for one
    // already there. Further down, all reals answers 1 because nothing changes, and a set with
    // exclusions answers 2.
    QCOMPARE(set.AddSolution(E("2"), 1), 3);
    QCOMPARE(set.AddSolution(E("2"), 1), 0);
    QCOMPARE(set.AddSolution(E("x"), 1), 3);
    QCOMPARE(set.GetCount(), 2);
    QVERIFY(set.Contains(E("x")) && !set.Contains(E("5")));
    QVERIFY(!set.RemoveSolution(E("5")));
    QVERIFY(set.RemoveSolution(E("x")));
    QCOMPARE(Values(set), Texts({"2"}));
    // An unknown kind is refused and the present one stays in force.
    QVERIFY(!set.SetKind(7));
    QCOMPARE(set.GetKind(), int32_t(SolutionFinite));

    // All reals: adding changes nothing, removing excludes; adding the excluded value back restores it.
    MSolutionSet all;
    QVERIFY(all.SetKind(SolutionAllReals));
    QCOMPARE(all.AddSolution(E("3"), 1), 1);
    QCOMPARE(all.GetCount(), 0);
    QVERIFY(all.RemoveSolution(E("3")));
    QCOMPARE(all.GetKind(), int32_t(SolutionAllRealsExcept));
    QVERIFY(!all.Contains(E("3")) && all.Contains(E("4")));
    // Excluding the same value again succeeds but does not list it twice.
    QVERIFY(all.RemoveSolution(E("3")));
    QCOMPARE(all.GetCount(), 1);
    // 4 was never excluded, so the set stays as it is, though the code is still 2; the code alone
    // does not show that an exclusion was lifted.
    QCOMPARE(all.AddSolution(E("4"), 1), 2);
    QCOMPARE(all.GetKind(), int32_t(SolutionAllRealsExcept));
    // 3 was the only exclusion. With the list empty the kind falls back to all reals, so that the
    // same set does not exist in two forms.
    QCOMPARE(all.AddSolution(E("3"), 1), 2);
    QCOMPARE(all.GetKind(), int32_t(SolutionAllReals));
    QCOMPARE(all.GetText(), CString("All real numbers."));

    // Setting all reals frees the values; Clear returns to the empty finite set.
    MSolutionSet some = Make(SolutionFinite, {"1", "2"});
    QVERIFY(some.SetKind(SolutionAllReals));
    QCOMPARE(some.GetCount(), 0);
    // The removal turns all reals into a set with one exclusion, which gives Clear both a kind and
    // a value to reset.
    some.RemoveSolution(E("1"));
    some.Clear();
    QCOMPARE(some.GetKind(), int32_t(SolutionFinite));
    QCOMPARE(some.GetCount(), 0);
    // Unlike AddSolution, Append keeps duplicates: the second 1 is stored as well, and only the
    // return code, 1 instead of 2, tells it from the first.
    QCOMPARE(some.Append(E("1"), 1), 2);
    QCOMPARE(some.Append(E("1"), 1), 1);
    QCOMPARE(some.GetCount(), 2);
}

void TestMSolutionSet::multiplicities()
{
    MSolutionSet hidden;
    hidden.AddSolution(E("2"), 1);
    hidden.AddSolution(E("2"), 1);
    MExpression value;
    int multiplicity = 0;
    QVERIFY(hidden.GetEntry(0, value, multiplicity));
    // While multiplicities are not shown they are held as -1, however often a value was added.
    QCOMPARE(multiplicity, -1);
    QVERIFY(!hidden.GetEntry(1, value, multiplicity));
    QVERIFY(!hidden.GetEntry(-1, value, multiplicity));
    // The flag is refused here because the set already holds a value. The set below accepts it
    // while still empty, so it has to be set before the first solution is added.
    QVERIFY(!hidden.SetShowMultiplicity(true));

    MSolutionSet shown;
    QVERIFY(shown.SetShowMultiplicity(true));
    shown.AddSolution(E("2"), 1);
    shown.AddSolution(E("2"), 1);
    shown.AddSolution(E("5"), 1);
    // The second adding of 2 raises its multiplicity to 1 + 1 = 2 and does not create another
    // entry.
    QCOMPARE(shown.GetCount(), 2);
    QVERIFY(shown.GetMultiplicity(E("2"), multiplicity));
    QCOMPARE(multiplicity, 2);
    QVERIFY(!shown.GetMultiplicity(E("7"), multiplicity));
    const CString two = E("2").ToText();
    const CString five = E("5").ToText();
    // A multiplicity of 1 is left out, so 5 stands alone. GetText and ToText differ only in how
    // each value is written: plain text in the first, the readable form in the second.
    QCOMPARE(shown.GetText(), "{" + two + " mult. 2, " + five + "}");
    QCOMPARE(shown.ToText(), "{" + E("2").ToReadableText(true) + " mult. 2, " + E("5").ToReadableText(true) + "}");
    // Huge multiplicities saturate instead of overflowing.
    shown.AddSolution(E("5"), INT32_MAX);
    QVERIFY(shown.GetMultiplicity(E("5"), multiplicity));
    // 5 already had the multiplicity 1, so a plain sum would be one more than an int32_t can hold.
    QCOMPARE(multiplicity, INT32_MAX);
    // The flag changes the hash but not the equality of the values alone.
    QVERIFY(shown.Hash() != Make(SolutionFinite, {"2", "5"}).Hash());
}

void TestMSolutionSet::cursorAndRemoval()
{
    MSolutionSet set = Make(SolutionFinite, {"1", "2", "3"});
    // There is no current value until Find has set one, so removal fails and changes nothing.
    QVERIFY(!set.RemoveCurrent());
    QVERIFY(set.Find(E("2")));
    QVERIFY(set.RemoveCurrent());
    // The cursor moved on to 3.
    QVERIFY(set.RemoveCurrent());
    QCOMPARE(Values(set), Texts({"1"}));
    // Removing 3 took the cursor past the end of the list, so nothing is current although 1 is
    // still in the set.
    QVERIFY(!set.RemoveCurrent());

    MSolutionSet complex = Make(SolutionFinite, {"2i", "3", "1 + i"});
    // 2i and 1 + i go, and the real value 3 stays.
    complex.RemoveNonReal();
    QCOMPARE(Values(complex), Texts({"3"}));
    MSolutionSet excluded = Make(SolutionAllRealsExcept, {"i"});
    // The list of an exclusion set is left alone, even where an excluded value is not real.
    excluded.RemoveNonReal();
    QCOMPARE(excluded.GetCount(), 1);

    double max = 0;
    // The maximum is taken over absolute values: -7 counts as 7 and beats 3. An empty set has no
    // maximum and returns false.
    QVERIFY(Make(SolutionFinite, {"-7", "3"}).GetMaxValue(max));
    QCOMPARE(max, 7.0);
    QVERIFY(!MSolutionSet().GetMaxValue(max));
    QVERIFY(!Make(SolutionFinite, {"3"}).IsInvalid());
    MSolutionSet broken;
    // The text does not parse, and one such value is enough to make the set invalid.
    broken.Append(MExpression(CString("x + )")), 1);
    QVERIFY(broken.IsInvalid());
}

void TestMSolutionSet::texts()
{
    MSolutionSet empty;
    // An empty set has two wordings: GetText answers with this phrase, while ToText gives the text
    // that SetEmptyText can replace.
    QCOMPARE(empty.GetText(), CString("NO SOLUTIONS"));
    QCOMPARE(empty.ToText(), CString("No solution."));
    empty.SetEmptyText("No real solutions.");
    QCOMPARE(empty.ToText(), CString("No real solutions."));

    MSolutionSet all;
    all.SetKind(SolutionAllReals);
    QCOMPARE(all.GetText(), CString("All real numbers."));
    QCOMPARE(all.ToText(), CString("{ All real numbers. }"));

    all.RemoveSolution(E("3"));
    QCOMPARE(all.GetText(), "All reals except {" + E("3").ToText() + "}");
    QCOMPARE(all.ToText(), "All reals except {" + E("3").ToReadableText(true) + "}");

    const MSolutionSet pair = Make(SolutionFinite, {"1/2", "x"});
    QCOMPARE(pair.GetText(), "{" + E("1/2").ToText() + ", " + E("x").ToText() + "}");
}

void TestMSolutionSet::sorting()
{
    MSolutionSet set = Make(SolutionFinite, {"3", "x", "-1", "0.5"});
    set.Sort();
    // Numbers come first in ascending order; x has no numeric value and goes to the end.
    QCOMPARE(Values(set), Texts({"-1", "0.5", "3", "x"}));

    // Equal keys (value x 1000 rounded) keep their order.
    MSolutionSet close = Make(SolutionFinite, {"1.0004", "1.0001", "0"});
    close.Sort();
    // 1.0004 and 1.0001 both have the key 1000, so they count as equal and the larger one stays in
    // front because it was added first. This needs a stable sort.
    QCOMPARE(Values(close), Texts({"0", "1.0004", "1.0001"}));

    // Non-numeric values come after every number, ordered by hash.
    MSolutionSet general = Make(SolutionFinite, {"y", "pi/6 + 2*pi*k", "100", "x"});
    general.Sort();
    QCOMPARE(Values(general).first(), E("100").ToText().ToQString());
    // If the two hashes happen to be equal no order is prescribed and the check passes. Otherwise
    // x must stand before y exactly when its hash is smaller.
    QVERIFY(E("x").HashCode() == E("y").HashCode()
            || (Values(general).indexOf(E("x").ToText().ToQString())
                    < Values(general).indexOf(E("y").ToText().ToQString()))
                == (E("x").HashCode() < E("y").HashCode()));
}

void TestMSolutionSet::hashAndEquality()
{
    const MSolutionSet a = Make(SolutionFinite, {"1", "2", "3"});
    const MSolutionSet b = Make(SolutionFinite, {"3", "1", "2"});
    // Sets with the same values must hash alike whatever the order of adding, since IsEqual
    // ignores order too.
    QCOMPARE(a.Hash(), b.Hash());
    QVERIFY(a.IsEqual(b));
    QVERIFY(!a.IsEqual(Make(SolutionFinite, {"1", "2"})));
    QVERIFY(!a.IsEqual(Make(SolutionAllRealsExcept, {"1", "2", "3"})));
    // An exclusion set has the finite hash times -3, so the two kinds differ over the same values.
    // The arithmetic is unsigned because it may wrap, which is undefined for signed integers.
    QCOMPARE(Make(SolutionAllRealsExcept, {"1", "2", "3"}).Hash(), int32_t(0u - 3u * uint32_t(a.Hash())));
    MSolutionSet all;
    all.SetKind(SolutionAllReals);
    // All reals and the empty finite set have no values to fold, so each has a fixed hash.
    QCOMPARE(all.Hash(), 314159);
    QCOMPARE(MSolutionSet().Hash(), 99);

    // The hash folds the value hashes in descending order.
    std::vector<int32_t> codes{E("1").HashCode(), E("2").HashCode(), E("3").HashCode()};
    std::sort(codes.begin(), codes.end(), [](int32_t x, int32_t y) { return x > y; });
    // For hashes a >= b >= c this gives 9a + 3b + c modulo 2^32. Sorting first is what makes the
    // result independent of the list order.
    uint32_t h = 0;
    for (int32_t c : codes)
        h = 3u * h + uint32_t(c);
    QCOMPARE(a.Hash(), int32_t(h));

    // Texts are not compared; duplicates must match one for one.
    MSolutionSet textA;
    MSolutionSet textB;
    textB.SetEmptyText("None.");
    QVERIFY(textA.IsEqual(textB));
    MSolutionSet twice;
    twice.Append(E("1"), 1);
    twice.Append(E("1"), 1);
    MSolutionSet mixed;
    mixed.Append(E("1"), 1);
    mixed.Append(E("2"), 1);
    // Both sets have two values, and each value of {1, 1} occurs in {1, 2}. Checking membership
    // alone would call them equal in one direction, so the comparison is made both ways.
    QVERIFY(!twice.IsEqual(mixed) && !mixed.IsEqual(twice));

    // Copies and assignment keep everything that counts.
    MSolutionSet shown;
    shown.SetShowMultiplicity(true);
    shown.AddSolution(E("4"), 3);
    MSolutionSet copy(shown);
    QVERIFY(copy.IsEqual(shown) && copy.GetShowMultiplicity());
    MSolutionSet assigned;
    assigned = shown;
    QVERIFY(assigned.IsEqual(shown) && assigned.GetShowMultiplicity());
}

void TestMSolutionSet::algebra_data()
{
    QTest::addColumn<int>("operation"); // 0 union, 1 difference, 2 intersection
    QTest::addColumn<int>("kindA");
    QTest::addColumn<QStringList>("valuesA");
    QTest::addColumn<int>("kindB");
    QTest::addColumn<QStringList>("valuesB");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    // Short names for the kinds keep each row readable: F is finite, X all reals except the list,
    // R all reals.
    const int F = SolutionFinite;
    const int X = SolutionAllRealsExcept;
    const int R = SolutionAllReals;
    QTest::newRow("finite union") << 0 << F << QStringList{"1", "2"} << F << QStringList{"2", "3"} << F
                                  << QStringList{"1", "2", "3"};
    QTest::newRow("union with all reals") << 0 << F << QStringList{"1"} << R << QStringList{} << R << QStringList{};
    // 2 is in the finite set, so it is no longer missing from the union; 5 is in neither set and
    // stays excluded.
    QTest::newRow("finite with exclusions") << 0 << F << QStringList{"1", "2"} << X << QStringList{"2", "5"} << X
                                            << QStringList{"5"};
    // Both exclusions are filled by the finite set, so the kind itself must change to all reals.
    QTest::newRow("exclusions with finite") << 0 << X << QStringList{"2", "5"} << F << QStringList{"2", "5"} << R
                                            << QStringList{};
    // A value is missing from the union only if both sets exclude it: {1, 2} and {2, 3} share just
    // 2.
    QTest::newRow("two exclusion sets") << 0 << X << QStringList{"1", "2"} << X << QStringList{"2", "3"} << X
                                        << QStringList{"2"};
    QTest::newRow("all reals minus one") << 1 << R << QStringList{} << F << QStringList{"1"} << X
                                         << QStringList{"1"};
    QTest::newRow("finite minus finite") << 1 << F << QStringList{"1", "2", "3"} << F << QStringList{"2", "9"} << F
                                         << QStringList{"1", "3"};
    // Everything is taken away, and the result is an empty finite set, not a set of another kind.
    QTest::newRow("minus all reals") << 1 << F << QStringList{"1"} << R << QStringList{} << F << QStringList{};
    // The second set contains everything but 2 and 7, so of 1, 2 and 3 only 2 survives the
    // subtraction.
    QTest::newRow("finite minus exclusions") << 1 << F << QStringList{"1", "2", "3"} << X << QStringList{"2", "7"}
                                             << F << QStringList{"2"};
    // Taking a value away from an exclusion set lengthens its list.
    QTest::newRow("exclusions minus finite") << 1 << X << QStringList{"1"} << F << QStringList{"4"} << X
                                             << QStringList{"1", "4"};
    QTest::newRow("finite and exclusions") << 2 << F << QStringList{"1", "2", "3"} << X << QStringList{"2"} << F
                                           << QStringList{"1", "3"};
    QTest::newRow("finite and finite") << 2 << F << QStringList{"1", "2", "3"} << F << QStringList{"3", "1", "8"}
                                       << F << QStringList{"1", "3"};
    QTest::newRow("all reals and finite") << 2 << R << QStringList{} << F << QStringList{"4"} << F
                                          << QStringList{"4"};
}

void TestMSolutionSet::algebra()
{
    QFETCH(int, operation);
    QFETCH(int, kindA);
    QFETCH(QStringList, valuesA);
    QFETCH(int, kindB);
    QFETCH(QStringList, valuesB);
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    // Append takes the list as written, and the kind is set afterwards for the same reason as in
    // Make. Rows for all reals have empty lists, because that kind keeps no values.
    const auto build = [](int k, const QStringList& list) {
        MSolutionSet set;
        for (const QString& v : list)
            set.Append(E(v.toUtf8().constData()), 1);
        set.SetKind(k);
        return set;
    };
    const MSolutionSet a = build(kindA, valuesA);
    const MSolutionSet b = build(kindB, valuesB);
    const MSolutionSet result = operation == 0 ? a.Union(b) : operation == 1 ? a.Difference(b) : a.Intersection(b);
    QCOMPARE(result.GetKind(), int32_t(kind));
    // IsEqual ignores the order of the values, so a row need not follow the order in which an
    // operation builds its result.
    QVERIFY2(result.IsEqual(build(kind, values)), result.GetText().GetString());

    // The in-place forms give the same.
    MSolutionSet inPlace = a;
    // Only union and difference are tried in place; for an intersection the copy stays untouched
    // and the comparison below is skipped.
    if (operation == 0)
        inPlace.UnionWith(b);
    else if (operation == 1)
        inPlace.Subtract(b);
    if (operation != 2)
        QVERIFY(inPlace.IsEqual(result));
}

void TestMSolutionSet::restriction()
{
    const double pi = std::acos(-1.0);
    MSolutionSet general = Make(SolutionFinite, {"pi/6 + 2*pi*k"});
    // The numbers after the ends tell whether each end belongs to the interval, 1 for closed and 0
    // for open. On [0, 4 pi] k = 0 gives pi/6 and k = 1 gives 13 pi/6, while k = 2 gives 25 pi/6,
    // just above 24 pi/6, so two values remain.
    QVERIFY(general.RestrictToInterval(0.0, 1, 4 * pi, 1));
    QCOMPARE(general.GetCount(), 2);
    QVERIFY(general.GetKind() == SolutionFinite);
    double first = 0;
    double second = 0;
    MExpression v;
    QVERIFY(general.GetValue(0, v) && v.Evaluate(first, 0, 0.0));
    QVERIFY(general.GetValue(1, v) && v.Evaluate(second, 0, 0.0));
    QVERIFY(std::fabs(first - pi / 6) < 1e-9);
    QVERIFY(std::fabs(second - (pi / 6 + 2 * pi)) < 1e-9);

    // Constants stay when inside, closed ends count within the tolerance, open ends do not.
    MSolutionSet constants = Make(SolutionFinite, {"0", "1", "5", "x + y"});
    // The copy is taken before the first restriction, because restricting changes the set itself.
    MSolutionSet open = constants;
    QVERIFY(constants.RestrictToInterval(0.0, 1, 5.0, 0));
    // On [0, 5) the closed end keeps 0 and the open end drops 5. The value x + y cannot be placed
    // in the interval and is dropped as well.
    QCOMPARE(Values(constants), Texts({"0", "1"}));
    QVERIFY(open.RestrictBetween(E("0"), 0, E("5"), 1));
    // With the open and closed ends exchanged, 0 goes and 5 stays.
    QCOMPARE(Values(open), Texts({"1", "5"}));

    // Cases that do not apply leave the set as it was.
    MSolutionSet all;
    all.SetKind(SolutionAllReals);
    // All reals reports success but is not cut down, so true does not mean that the set now lies
    // inside the interval.
    QVERIFY(all.RestrictToInterval(0, 1, 1, 1));
    QCOMPARE(all.GetKind(), int32_t(SolutionAllReals));
    MSolutionSet excluded = Make(SolutionAllRealsExcept, {"1"});
    QVERIFY(!excluded.RestrictToInterval(0, 1, 2, 1));
    MSolutionSet unchanged = Make(SolutionFinite, {"1", "2"});
    // An interval of zero length is refused even with both ends closed. So are reversed ends, a
    // NaN end and an end without a numeric value, and after all four calls the values are still 1
    // and 2.
    QVERIFY(!unchanged.RestrictToInterval(3, 1, 3, 1));
    QVERIFY(!unchanged.RestrictToInterval(3, 1, 1, 1));
    QVERIFY(!unchanged.RestrictToInterval(std::nan(""), 1, 1, 1));
    QVERIFY(!unchanged.RestrictBetween(E("x"), 1, E("4"), 1));
    QCOMPARE(Values(unchanged), Texts({"1", "2"}));

    // An interval far too wide for enumeration gives nothing for that value, never a hang.
    MSolutionSet wide = Make(SolutionFinite, {"pi/6 + 2*pi*k", "3"});
    QVERIFY(wide.RestrictToInterval(-1e300, 1, 1e300, 1));
    // The periodic value is dropped and the constant 3 is still kept, so one value that cannot be
    // listed does not spoil the others.
    QCOMPARE(Values(wide), Texts({"3"}));
    MSolutionSet out;
    // With two letters there is no single parameter to run through, so the call fails.
    QVERIFY(!EnumerateInInterval(E("x y"), 0, 1, 1, 1, out));
    // The parameter is multiplied by 0, so the value is always 1. Either refusing it or giving it
    // exactly once is accepted, but not a repeat for every k.
    QVERIFY(!EnumerateInInterval(E("0 k + 1"), 0, 1, 2, 1, out) || out.GetCount() == 1);
}

void TestMSolutionSet::record()
{
    MSolutionSet shown;
    shown.SetShowMultiplicity(true);
    shown.AddSolution(E("2"), 3);
    shown.AddSolution(E("x + 1"), 1);
    shown.SetEmptyText("None.");
    MSolutionSet excluded = Make(SolutionAllRealsExcept, {"0", "1"});
    MSolutionSet all;
    all.SetKind(SolutionAllReals);
    // The three sets cover shown multiplicities with a text of their own, a list of exclusions,
    // and a kind without values.
    for (const MSolutionSet* set : {&shown, &excluded, &all}) {
        const QByteArray bytes = Store([&](CArchive& ar) { set->Store(ar); });
        // The target starts with another value, so anything the load fails to replace shows up in
        // the comparison.
        MSolutionSet loaded = Make(SolutionFinite, {"9"});
        Load(bytes, [&](CArchive& ar) { loaded.Load(ar); });
        QVERIFY(loaded.IsEqual(*set));
        QCOMPARE(loaded.GetShowMultiplicity(), set->GetShowMultiplicity());
        // The text needs its own check because IsEqual does not compare it.
        QCOMPARE(loaded.GetEmptyText(), set->GetEmptyText());
        QCOMPARE(loaded.Hash(), set->Hash());
    }

    // Version 1: kind, count, values; no flag, no text, no multiplicities.
    const QByteArray v1 = Store([](CArchive& ar) {
        ar.WriteInt32(1);
        ar.WriteInt32(SolutionFinite);
        ar.WriteInt32(2);
        WriteExpression(ar, E("4"));
        WriteExpression(ar, E("-4"));
    });
    MSolutionSet old;
    Load(v1, [&](CArchive& ar) { old.Load(ar); });
    // What version 1 does not store takes the defaults: no shown multiplicities, the standard
    // empty text and -1 for each entry.
    QCOMPARE(old.GetShowMultiplicity(), false);
    QCOMPARE(old.GetEmptyText(), CString("No solution."));
    QCOMPARE(Values(old), Texts({"4", "-4"}));
    int multiplicity = 0;
    MExpression value;
    QVERIFY(old.GetEntry(1, value, multiplicity));
    QCOMPARE(multiplicity, -1);

    // Multiplicities read while the flag is 0 are stored as -1.
    const QByteArray hidden = Store([](CArchive& ar) {
        ar.WriteInt32(2);
        ar.WriteInt32(SolutionFinite);
        ar.WriteInt32(0);
        ar.WriteString("No solution.");
        ar.WriteInt32(1);
        WriteExpression(ar, E("4"));
        ar.WriteInt32(5);
    });
    Load(hidden, [&](CArchive& ar) { old.Load(ar); });
    QVERIFY(old.GetEntry(0, value, multiplicity));
    // This matches a set built in memory with the flag off, so loaded and built sets behave alike.
    QCOMPARE(multiplicity, -1);
}

void TestMSolutionSet::damagedRecords()
{
    // Builds a version 2 style record that ends after the count, so a count above 0 promises
    // values that do not follow.
    const auto header = [](int32_t version, int32_t kind, int32_t count) {
        return Store([=](CArchive& ar) {
            ar.WriteInt32(version);
            ar.WriteInt32(kind);
            ar.WriteInt32(0);
            ar.WriteString("No solution.");
            ar.WriteInt32(count);
        });
    };
    MSolutionSet target;
    // Version 2 is the newest the reader knows; a higher one gets its own exception, so that it
    // can be told from damaged data.
    QVERIFY_EXCEPTION_THROWN(Load(header(3, SolutionFinite, 0), [&](CArchive& ar) { target.Load(ar); }),
                             MLoadingFutureVersionException);
    // Negative counts and counts far beyond the data must both be refused as damage, before they
    // can lead to huge allocations or endless reading.
    for (int32_t count : {-1, INT32_MIN, 1000000, INT32_MAX}) {
        target = Make(SolutionFinite, {"1"});
        QVERIFY_EXCEPTION_THROWN(Load(header(2, SolutionFinite, count), [&](CArchive& ar) { target.Load(ar); }),
                                 MArchiveCorruptData);
        // The target held one value before the load. A failed load leaves it empty, unlike a
        // number in scientific notation, which keeps its old contents.
        QCOMPARE(target.GetCount(), 0);
    }
    // None of these numbers is a kind, so the record is refused although its count of 0 is in
    // order.
    for (int32_t kind : {0, -4, 408, INT32_MIN})
        QVERIFY_EXCEPTION_THROWN(Load(header(2, kind, 0), [&](CArchive& ar) { target.Load(ar); }),
                                 MArchiveCorruptData);

    // Cut short anywhere: an archive error, never a crash.
    const QByteArray good = Store([](CArchive& ar) { Make(SolutionFinite, {"1", "x^2"}).Store(ar); });
    // Every length from 0 to one byte short of the full record is tried, so the cut falls inside
    // each field as well as between fields.
    for (int length = 0; length < good.size(); ++length) {
        bool thrown = false;
        try {
            Load(good.left(length), [&](CArchive& ar) { target.Load(ar); });
        } catch (const MException&) {
            thrown = true;
        }
        // The message is the length at which no exception came, which points to the field that was
        // read without a check.
        QVERIFY2(thrown, qPrintable(QString::number(length)));
    }
}

void TestMSolutionSet::heldAsKind()
{
    MSolutionSet set = Make(SolutionFinite, {"1", "-2"});
    const MMathObject held(set);
    QCOMPARE(held.GetType(), int32_t(MathObjectSolutionSet));
    // The holder adds nothing of its own to the hash, and its two texts come straight from the
    // set: plain text from GetText, markup from ToText.
    QCOMPARE(held.HashCode(), set.Hash());
    QCOMPARE(held.ToPlainText(), set.GetText());
    QCOMPARE(held.ToMarkupText(), set.ToText());
    QVERIFY(held.HasMarkupText());
    // Equality follows the rules of the set, so the order is ignored but the kind counts.
    QVERIFY(held.IsEqual(MMathObject(Make(SolutionFinite, {"-2", "1"}))));
    QVERIFY(!held.IsEqual(MMathObject(Make(SolutionAllRealsExcept, {"-2", "1"}))));
    double max = 0;
    QVERIFY(held.GetMaxValue(max));
    QCOMPARE(max, 2.0);
    QVERIFY(!held.IsInvalid());

    // Serialize serves both storing and loading and is therefore not const, which is why storing
    // the const object needs the cast.
    const QByteArray bytes = Store([&](CArchive& ar) { const_cast<MMathObject&>(held).Serialize(ar); });
    MMathObject loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QVERIFY(loaded.IsEqual(held));
    MMathObject copy(held);
    QVERIFY(copy.IsEqual(held));
}

void TestMSolutionSet::printing()
{
    QImage image(800, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);

    MSolutionSet empty;
    MSolutionSet all;
    all.SetKind(SolutionAllReals);
    MSolutionSet excluded = Make(SolutionAllRealsExcept, {"3"});
    MSolutionSet finite = Make(SolutionFinite, {"1/2", "3"});
    MSolutionSet shown;
    shown.SetShowMultiplicity(true);
    shown.AddSolution(E("2"), 2);
    for (MSolutionSet* set : {&empty, &all, &excluded, &finite, &shown}) {
        MPenPosition pen(100, -1000);
        // The last argument 1 only measures and leaves the pen where it was; 0 draws and moves the
        // pen right by the width. Both must give the same extent, or layouts computed beforehand
        // would not fit what is drawn.
        const MPrintExtent measured = set->print(&painter, &pen, 1);
        QVERIFY(measured.Width() > 0 && measured.Height() > 0);
        QCOMPARE(pen.x, 100);
        const MPrintExtent drawn = set->print(&painter, &pen, 0);
        QCOMPARE(drawn, measured);
        QCOMPARE(pen.x, 100 + measured.Width());
    }
    // The braces widen the list; the exclusion words come in front of it.
    MPenPosition pen(0, 0);
    // Measuring does not move the pen, so the same one can serve all the comparisons below.
    QVERIFY(excluded.print(&painter, &pen, 1).Width() > Make(SolutionFinite, {"3"}).print(&painter, &pen, 1).Width());
    MSolutionSet hidden;
    hidden.AddSolution(E("2"), 2);
    // Both sets hold just the value 2, so the extra width can only come from the multiplicity
    // text.
    QVERIFY(shown.print(&painter, &pen, 1).Width() > hidden.print(&painter, &pen, 1).Width());
    // A change of the values drops the cached extent.
    const int before = finite.print(&painter, &pen, 1).Width();
    finite.AddSolution(E("10"), 1);
    // This call follows an earlier measurement of the same set; a stale extent would give the old
    // width again.
    QVERIFY(finite.print(&painter, &pen, 1).Width() > before);
}

void TestMSolutionSet::filledByTrigSolver()
{
    // sin x = 1/2: the general solutions go through the sink interface into the set.
    MSolutionSet set = Make(SolutionFinite, {"99"});
    unsigned char error = 0;
    QVERIFY(SolveTrigEquation(TrigSin, E("1/2"), set, 0, 0, 'k', &error));
    QVERIFY(set.GetCount() >= 1);
    // 99 was put in beforehand to show that the solver clears its target and does not add to it.
    QVERIFY(!set.Contains(E("99")));
    const double pi = std::acos(-1.0);
    // The interval is closed at 0 and open at 2 pi, which is one full turn without counting its
    // end twice. Sine is 1/2 there at pi/6 and 5 pi/6, hence two values.
    QVERIFY(set.RestrictToInterval(0, 1, 2 * pi, 0));
    QCOMPARE(set.GetCount(), 2);
    // Sorting puts the smaller angle first, so the checks below do not depend on the order in
    // which the solver delivers its solutions.
    set.Sort();
    double a = 0;
    double b = 0;
    MExpression v;
    QVERIFY(set.GetValue(0, v) && v.Evaluate(a, 0, 0.0));
    QVERIFY(set.GetValue(1, v) && v.Evaluate(b, 0, 0.0));
    QVERIFY(std::fabs(a - pi / 6) < 1e-9 && std::fabs(b - 5 * pi / 6) < 1e-9);
}

} // namespace MSolutionSetTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MSolutionSetTest::TestMSolutionSet)
#include "tst_MSolutionSet.moc"
