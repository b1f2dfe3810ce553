// Tests of variable lists: the normal form, products, cancellation, exponent edits, queries and records.
#include "TestMain.h"
#include "NumberMetaTypes.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MVariableList.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include "RecordBytes.h"

#include <QtTest/QtTest>

#include <limits>

namespace MVariableListTest {

// Bounds of the int32 exponents. Rows below use them to push a sum, difference or quotient just
// outside the range.
constexpr int IntMax = std::numeric_limits<int32_t>::max();
constexpr int IntMin = std::numeric_limits<int32_t>::min();

// "x2 y -1" style description of a list: pairs of a code character and an exponent.
using Powers = ExponentPairs;

// Builds the raw list through Append alone, so repeated codes, zero exponents and the given order
// survive. Tests that need the normal form must call Normalize themselves or use an operation that
// does so.
MVariableList List(const Powers& powers)
{
    MVariableList list;
    for (const auto& p : powers)
        list.Append(MVariableEntry(uint8_t(p.first), p.second));
    return list;
}

// The entries in array order, "x^3 y"; symbol codes by number, "#1^2".
QString Describe(const MVariableList& list)
{
    QStringList parts;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MVariableEntry e = list.GetEntry(i);
        // Codes below 32 are control characters with no visible glyph, so they are written by
        // number: SymbolPi squared reads "#1^2".
        QString part = e.GetCode() < 32 ? QString("#%1").arg(e.GetCode()) : QString(QChar(e.GetCode()));
        if (e.GetExponent() != 1)
            part += QString("^%1").arg(e.GetExponent());
        parts << part;
    }
    return parts.join(' ');
}

using Bytes = RecordBytes;

QByteArray StoreList(const MVariableList& list)
{
    return StoreRecord(list);
}

void LoadList(const QByteArray& bytes, MVariableList& list)
{
    LoadRecord(bytes, list);
}

// True only when loading throws E or a type derived from it. Another exception and a load that
// succeeds both give false, so a wrong exception type fails the caller's QVERIFY. The list is
// passed by reference so that the caller can inspect what a failed load left in it.
template <typename E>
bool LoadThrows(const QByteArray& bytes, MVariableList& list)
{
    try {
        LoadList(bytes, list);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

// QtTest runs the private slots as tests, and a slot named with the suffix _data supplies the rows
// for the test it is named after. Renaming one of the pair without the other would leave the
// QFETCH calls without data.
class TestMVariableList : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data();
    void normalize();
    void normalisedFlag();
    void equality_data();
    void equality();
    void multiply_data();
    void multiply();
    void cancel_data();
    void cancel();
    void setExponent();
    void divideExponents_data();
    void divideExponents();
    void complementExponents_data();
    void complementExponents();
    void mergeMaxExponents();
    void lookups();
    void variableCodesRespectTheBuffer();
    void highestPower_data();
    void highestPower();
    void degreesAndParity();
    void copyEntries();
    void hashIgnoresCodes();
    void ownership();
    void singleEntryLists_data();
    void singleEntryLists();
    void subscriptedCopies_data();
    void subscriptedCopies();
    void recordBytesAndRoundTrip();
    void olderRecords();
    void damagedRecords();
};

// ---------------------------------------------------------------- normal form

void TestMVariableList::normalize_data()
{
    QTest::addColumn<Powers>("entries");
    QTest::addColumn<QString>("normal");

    // The sum goes to the place of the first x: 1 + 2 = 3 gives x^3 ahead of y.
    QTest::newRow("x y x^2") << Powers{{'x', 1}, {'y', 1}, {'x', 2}} << "x^3 y";
    // 2 - 2 = 0, and an entry that ends at exponent 0 is removed rather than kept as x^0.
    QTest::newRow("x^2 y x^-2") << Powers{{'x', 2}, {'y', 1}, {'x', -2}} << "y";
    QTest::newRow("x x^-1") << Powers{{'x', 1}, {'x', -1}} << "";
    QTest::newRow("empty") << Powers{} << "";
    QTest::newRow("zero exponent") << Powers{{'x', 0}, {'y', 2}} << "y^2";
    QTest::newRow("order is kept") << Powers{{'y', 1}, {'x', 1}} << "y x";
    // After two entries the sum is 1 - 1 = 0, but the third brings it back to 1. Dropping x as
    // soon as the sum touches 0 would risk losing or misplacing the rest.
    QTest::newRow("sum reaching 0 keeps collecting") << Powers{{'x', 1}, {'x', -1}, {'x', 1}} << "x";
    QTest::newRow("codes differ by case") << Powers{{'x', 1}, {'X', 1}} << "x X";
    QTest::newRow("symbols") << Powers{{SymbolPi, 1}, {'x', 1}, {SymbolPi, 1}} << "#1^2 x";
    // An exponent beyond int32 cannot be formed: the entries stay apart rather than wrap.
    QTest::newRow("sum beyond int32") << Powers{{'x', 2000000000}, {'x', 2000000000}}
                                      << "x^2000000000 x^2000000000";
}

// Normalising twice must give the same text as normalising once. This matters most for the row
// beyond int32, whose two x entries stay apart and still count as normalised.
void TestMVariableList::normalize()
{
    QFETCH(Powers, entries);
    QFETCH(QString, normal);
    MVariableList list = List(entries);
    list.Normalize(MSimplifyMode::Shortest);
    QCOMPARE(Describe(list), normal);
    QVERIFY(list.IsNormalised());
    list.Normalize(MSimplifyMode::Shortest);
    QCOMPARE(Describe(list), normal);
}

// Follows the flag through the life of one list: set while empty, cleared by Append, set again by
// Normalize and by Clear.
void TestMVariableList::normalisedFlag()
{
    MVariableList list;
    QVERIFY(list.IsNormalised());
    QCOMPARE(list.GetCount(), 0);
    list.Append(MVariableEntry('x', 1));
    // A lone x^1 is already in normal form, yet Append clears the flag without looking at the
    // content.
    QVERIFY(!list.IsNormalised());
    list.Append(MVariableEntry('x', 1));
    QCOMPARE(list.CountVariables(false, false), 2); // counting does not normalise
    list.Normalize();
    QVERIFY(list.IsNormalised());
    list.Clear();
    QVERIFY(list.IsNormalised());
    QCOMPARE(list.GetCount(), 0);
    // Clear drops the entries but keeps their storage, so the capacity still covers the two
    // entries appended above.
    QVERIFY(list.GetCapacity() >= 2);
}

// Equality is that of the products, not of the arrays: order, unmerged repeats and zero exponents
// make no difference.
void TestMVariableList::equality_data()
{
    QTest::addColumn<Powers>("a");
    QTest::addColumn<Powers>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("x y and y x") << Powers{{'x', 1}, {'y', 1}} << Powers{{'y', 1}, {'x', 1}} << true;
    QTest::newRow("x^2 and x") << Powers{{'x', 2}} << Powers{{'x', 1}} << false;
    QTest::newRow("x and y") << Powers{{'x', 1}} << Powers{{'y', 1}} << false;
    QTest::newRow("x^3 and x^3") << Powers{{'x', 3}} << Powers{{'x', 3}} << true;
    QTest::newRow("x x and x^2") << Powers{{'x', 1}, {'x', 1}} << Powers{{'x', 2}} << true;
    QTest::newRow("empty lists") << Powers{} << Powers{} << true;
    QTest::newRow("x and x y") << Powers{{'x', 1}} << Powers{{'x', 1}, {'y', 1}} << false;
    // x adds up to 1 - 1 = 0, which leaves only y to compare.
    QTest::newRow("x y x^-1 and y") << Powers{{'x', 1}, {'y', 1}, {'x', -1}} << Powers{{'y', 1}} << true;
    QTest::newRow("x^0 and empty") << Powers{{'x', 0}} << Powers{} << true;
}

void TestMVariableList::equality()
{
    QFETCH(Powers, a);
    QFETCH(Powers, b);
    QFETCH(bool, equal);
    const MVariableList x = List(a);
    const MVariableList y = List(b);
    QCOMPARE(x.IsEqual(y), equal);
    // Asked in both directions because a one-sided check, such as looking up the entries of x in x
    // y, would find them there and miss the extra y.
    QCOMPARE(y.IsEqual(x), equal);
    // Copies are normalised instead of x and y, so that the last check can still prove that
    // IsEqual left the array of x untouched, including a repeated entry such as x x.
    MVariableList nx = x;
    MVariableList ny = y;
    nx.Normalize();
    ny.Normalize();
    QCOMPARE(nx.IsEqual(ny), equal);
    // y x and x y stay different arrays.
    QCOMPARE(Describe(x), Describe(List(a)));
}

// ---------------------------------------------------------------- products and cancellation

void TestMVariableList::multiply_data()
{
    QTest::addColumn<Powers>("a");
    QTest::addColumn<Powers>("b");
    QTest::addColumn<QString>("product");

    // Adding 2 and -2 gives 0, so the product must be empty and not hold x^0.
    QTest::newRow("x^2 by x^-2 through the fast path") << Powers{{'x', 2}} << Powers{{'x', -2}} << "";
    QTest::newRow("x by x") << Powers{{'x', 1}} << Powers{{'x', 1}} << "x^2";
    QTest::newRow("x by y") << Powers{{'x', 1}} << Powers{{'y', 1}} << "x y";
    QTest::newRow("x y by x") << Powers{{'x', 1}, {'y', 1}} << Powers{{'x', 1}} << "x^2 y";
    // An empty factor changes nothing in the product, but the result must still be normalised: x x
    // becomes x^2.
    QTest::newRow("by empty") << Powers{{'x', 1}, {'x', 1}} << Powers{} << "x^2";
    // IntMax + 1 does not fit an int32, so the two entries stay side by side as in normalize_data,
    // and the list still reports itself normalised.
    QTest::newRow("fast path beyond int32") << Powers{{'x', IntMax}} << Powers{{'x', 1}} << QString("x^%1 x").arg(IntMax);
}

void TestMVariableList::multiply()
{
    QFETCH(Powers, a);
    QFETCH(Powers, b);
    QFETCH(QString, product);
    MVariableList list = List(a);
    list.MultiplyBy(List(b));
    QCOMPARE(Describe(list), product);
    QVERIFY(list.IsNormalised());
}

// Rows read as a fraction a / b. A common variable is left on the side where its remaining
// exponent is positive.
void TestMVariableList::cancel_data()
{
    QTest::addColumn<Powers>("a");
    QTest::addColumn<Powers>("b");
    QTest::addColumn<QString>("restA");
    QTest::addColumn<QString>("restB");

    // 3 - 2 = 1 leaves x above, while y and z have no partner and stay where they are.
    QTest::newRow("x^3 y / x^2 z") << Powers{{'x', 3}, {'y', 1}} << Powers{{'x', 2}, {'z', 1}} << "x y" << "z";
    QTest::newRow("x^2 / x^2") << Powers{{'x', 2}} << Powers{{'x', 2}} << "" << "";
    // -2 - 3 = -5, so x disappears above and comes back below as x^5.
    QTest::newRow("x^-2 / x^3") << Powers{{'x', -2}} << Powers{{'x', 3}} << "" << "x^5";
    QTest::newRow("x / x^3") << Powers{{'x', 1}} << Powers{{'x', 3}} << "" << "x^2";
    QTest::newRow("x / empty") << Powers{{'x', 1}} << Powers{} << "x" << "";
    QTest::newRow("y x / x y") << Powers{{'y', 1}, {'x', 1}} << Powers{{'x', 1}, {'y', 1}} << "" << "";
    // A difference beyond int32 leaves the pair as it is.
    QTest::newRow("x^-2^31 / x^1") << Powers{{'x', IntMin}} << Powers{{'x', 1}} << QString("x^%1").arg(IntMin) << "x";
}

void TestMVariableList::cancel()
{
    QFETCH(Powers, a);
    QFETCH(Powers, b);
    QFETCH(QString, restA);
    QFETCH(QString, restB);
    MVariableList x = List(a);
    MVariableList y = List(b);
    CancelCommonVariables(x, y);
    QCOMPARE(Describe(x), restA);
    QCOMPARE(Describe(y), restB);

    MVariableList self = List(a);
    // The same list is passed for both sides, so it is changed while it is being read as the other
    // operand. A product divided by itself leaves nothing, even for the entry with exponent
    // IntMin.
    CancelCommonVariables(self, self);
    QCOMPARE(self.GetCount(), 0);
}

// ---------------------------------------------------------------- exponent edits

void TestMVariableList::setExponent()
{
    // The repeated x is there to show that SetExponent merges first: after y is set, the text
    // reads x^2 and no longer has a trailing x.
    MVariableList list = List({{'x', 1}, {'y', 2}, {'z', 3}, {'x', 1}});
    QVERIFY(list.SetExponent('y', 5));
    QCOMPARE(Describe(list), QString("x^2 y^5 z^3"));
    // Exponent 0 removes an entry that exists and returns true, since the list changed.
    QVERIFY(list.SetExponent(MVariableEntry('x', 0)));
    QCOMPARE(Describe(list), QString("y^5 z^3"));
    QVERIFY(list.IsNormalised());
    // Setting an absent variable to 0 has nothing to remove, so it returns false and leaves the
    // list as it is.
    QVERIFY(!list.SetExponent('w', 0));
    QCOMPARE(Describe(list), QString("y^5 z^3"));
    // An absent variable with a nonzero exponent is appended at the end. This clears the
    // normalised flag, although w occurs just once.
    QVERIFY(list.SetExponent('w', -1));
    QCOMPARE(Describe(list), QString("y^5 z^3 w^-1"));
    QVERIFY(!list.IsNormalised());
}

void TestMVariableList::divideExponents_data()
{
    QTest::addColumn<Powers>("entries");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("divides");
    QTest::addColumn<QString>("out");

    QTest::newRow("x^4 y^2 by 2") << Powers{{'x', 4}, {'y', 2}} << 2 << true << "x^2 y";
    QTest::newRow("x^3 by 2") << Powers{{'x', 3}} << 2 << false << "";
    // Entries are divided in order and written as they go: y^2 gives y, then 3 is not divisible by
    // 2. After a false return the output holds this partial result, so a caller must look at the
    // return value before using it.
    QTest::newRow("y^2 x^3 by 2 keeps y") << Powers{{'y', 2}, {'x', 3}} << 2 << false << "y";
    // Neither x^1 is divisible by 2 alone. The exponents are merged to 2 first, and 2 / 2 = 1.
    QTest::newRow("x x by 2") << Powers{{'x', 1}, {'x', 1}} << 2 << true << "x";
    QTest::newRow("x^-4 by -2") << Powers{{'x', -4}} << -2 << true << "x^2";
    QTest::newRow("by 0") << Powers{{'x', 2}} << 0 << false << "";
    // -2^31 / -1 is 2^31, one more than an int32 holds. The case has to be refused before
    // dividing, because the int division itself would overflow.
    QTest::newRow("x^-2^31 by -1 leaves int32") << Powers{{'x', IntMin}} << -1 << false << "";
}

void TestMVariableList::divideExponents()
{
    QFETCH(Powers, entries);
    QFETCH(int, n);
    QFETCH(bool, divides);
    QFETCH(QString, out);
    const MVariableList list = List(entries);
    // The output starts with q^9 so that old content left behind would show, also in the rows that
    // fail.
    MVariableList result = List({{'q', 9}});
    QCOMPARE(list.DivideExponentsBy(n, result), divides);
    QCOMPARE(Describe(result), out);

    MVariableList same = List(entries);
    // Source and output are one list here. The outcome must match the separate output, which means
    // a failed division in place does not preserve the original entries.
    same.DivideExponentsBy(n, same);
    QCOMPARE(Describe(same), out);
}

// The expected exponent is n - e % n. With n = 2, x^3 gives 2 - 1 = 1, while y^2 gives 2 - 0 = 2,
// so a divisible exponent yields the full n and not 0.
void TestMVariableList::complementExponents_data()
{
    QTest::addColumn<Powers>("entries");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("out");

    QTest::newRow("x^3 y^2, n 2") << Powers{{'x', 3}, {'y', 2}} << 2 << "x y^2";
    QTest::newRow("x y^5, n 3") << Powers{{'x', 1}, {'y', 5}} << 3 << "x^2 y";
    // In C++ the remainder takes the sign of the dividend: -1 % 3 is -1, so the result is 3 + 1 =
    // 4 and not 1.
    QTest::newRow("x^-1, n 3 (C remainder)") << Powers{{'x', -1}} << 3 << "x^4";
    // The two entries merge to x^2 before the remainder is taken, giving 3 - 2 = 1. Handled
    // separately, each would give x^2.
    QTest::newRow("unnormalised x x, n 3") << Powers{{'x', 1}, {'x', 1}} << 3 << "x";
    // With n = 0 no remainder can be taken, so the entries are passed on unchanged.
    QTest::newRow("n 0 copies") << Powers{{'x', 5}} << 0 << "x^5";
}

void TestMVariableList::complementExponents()
{
    QFETCH(Powers, entries);
    QFETCH(int, n);
    QFETCH(QString, out);
    const MVariableList list = List(entries);
    MVariableList result;
    list.ComplementExponents(result, n);
    QCOMPARE(Describe(result), out);
    QVERIFY(result.IsNormalised());
}

void TestMVariableList::mergeMaxExponents()
{
    MVariableList list = List({{'x', 2}, {'y', 1}});
    // The larger exponent wins per variable: x takes 3 over 2, y keeps 1 against -4, and the
    // unknown z is added at the end.
    list.MergeMaxExponents(List({{'x', 3}, {'z', 1}, {'y', -4}}));
    QCOMPARE(Describe(list), QString("x^3 y z"));
    // Merging a list into itself must neither add entries nor disturb the one being read.
    list.MergeMaxExponents(list);
    QCOMPARE(Describe(list), QString("x^3 y z"));
}

// ---------------------------------------------------------------- queries

void TestMVariableList::lookups()
{
    // x is entered twice so that the checks can tell whether a query looks at raw entries or at
    // merged ones.
    const MVariableList list = List({{SymbolPi, 2}, {'e', 1}, {'x', 3}, {'x', 1}});
    QCOMPARE(list.CountVariables(false, false), 4);
    // The two flags leave out e and pi, so the count falls from 4 to 3 and then to 2. The
    // remaining 2 are both x, still counted as separate entries.
    QCOMPARE(list.CountVariables(true, false), 3);
    QCOMPARE(list.CountVariables(true, true), 2);
    QVERIFY(list.ContainsVariable('e'));
    QVERIFY(!list.ContainsVariable('y'));
    int index = -1;
    // The search compares codes only: x^7 finds the first x at index 2 although that entry has
    // exponent 3.
    QVERIFY(list.FindEntry(MVariableEntry('x', 7), index));
    QCOMPARE(index, 2);
    QVERIFY(!list.FindEntry(MVariableEntry('y', 1), index));
    // A failed search leaves the index argument untouched, so only the return value tells whether
    // it is meaningful.
    QCOMPARE(index, 2);
    // An index outside the list, below or above, gives an entry with code 0 and exponent 0 instead
    // of reading past the array.
    QCOMPARE(int(list.GetEntry(-1).GetCode()), 0);
    QCOMPARE(list.GetEntry(list.GetCount()).GetExponent(), 0);

    MVariableEntry query('x', 99);
    // The sum 3 + 1 = 4 is returned and also written into the query, replacing the 99. The call
    // normalises even though the list is const, so indexes obtained earlier may no longer fit.
    QCOMPARE(list.GetExponent(query), 4); // normalises first
    QCOMPARE(query.GetExponent(), 4);
    QVERIFY(list.IsNormalised());
    MVariableEntry absent('y', 99);
    // For an absent variable the query's exponent is overwritten with 0 as well, so the old 99
    // does not linger.
    QCOMPARE(list.GetExponent(absent), 0);
    QCOMPARE(absent.GetExponent(), 0);
    QVERIFY(list.HasExponentAtLeast(4));
    QVERIFY(!list.HasExponentAtLeast(5));
    QVERIFY(!list.HasSubscripts());
}

void TestMVariableList::variableCodesRespectTheBuffer()
{
    const MVariableList list = List({{SymbolPi, 1}, {'x', 1}, {'e', 1}, {'y', 1}, {'x', 1}});
    char buffer[8];
    int count = -1;
    list.GetVariableCodes(count, buffer, sizeof buffer, false, false);
    // Five entries give four codes, because the second x is not repeated in the output.
    QCOMPARE(count, 4);
    // Building the QByteArray from a plain char pointer reads up to the NUL, so this also checks
    // the terminator. The hex escape ends before the x, which is not a hex digit.
    QCOMPARE(QByteArray(buffer), QByteArray("\x01xey"));
    list.GetVariableCodes(count, buffer, sizeof buffer, true, true);
    // The buffer still holds the longer previous result, so the terminator must be written
    // directly after y for this to match.
    QCOMPARE(QByteArray(buffer), QByteArray("xy"));
    char small[2] = {'?', '?'};
    list.GetVariableCodes(count, small, sizeof small, true, false);
    // Two bytes hold one code and the terminator. The count tells how many codes were written, not
    // how many the list would offer.
    QCOMPARE(count, 1);
    QCOMPARE(small[0], char(SymbolPi));
    QCOMPARE(small[1], '\0');
    // With size 0 there is no room even for the terminator, so nothing may be written through the
    // null pointer.
    list.GetVariableCodes(count, nullptr, 0, false, false);
    QCOMPARE(count, 0);
}

void TestMVariableList::highestPower_data()
{
    QTest::addColumn<Powers>("entries");
    QTest::addColumn<bool>("skipE");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("exponent");

    QTest::newRow("x^2 y^2 z^3") << Powers{{'x', 2}, {'y', 2}, {'z', 3}} << false << int('z') << 3;
    // Only a strictly larger exponent replaces the current best, so the first of two equal ones is
    // kept.
    QTest::newRow("x^2 y^2 ties keep x") << Powers{{'x', 2}, {'y', 2}} << false << int('x') << 2;
    // A negative exponent does not beat the starting value 0. The result is then the same code 0,
    // exponent 0 as for an empty list.
    QTest::newRow("x^-1 gives none") << Powers{{'x', -1}} << false << 0 << 0;
    QTest::newRow("e^5 x^2 skipping e") << Powers{{'e', 5}, {'x', 2}} << true << int('x') << 2;
    QTest::newRow("e^5 x^2") << Powers{{'e', 5}, {'x', 2}} << false << int('e') << 5;
    QTest::newRow("empty") << Powers{} << false << 0 << 0;
}

void TestMVariableList::highestPower()
{
    QFETCH(Powers, entries);
    QFETCH(bool, skipE);
    QFETCH(int, code);
    QFETCH(int, exponent);
    // Starts as q^9 so that the rows without a result prove that the output is reset and not
    // merely left alone.
    MVariableEntry out('q', 9);
    // The list is a temporary that is gone after this statement. The returned reference stays
    // usable because it refers to the caller's out, which the next line checks by address.
    const MVariableEntry& result = List(entries).HighestPower(out, skipE);
    QCOMPARE(&result, &out);
    QCOMPARE(int(out.GetCode()), code);
    QCOMPARE(out.GetExponent(), exponent);
}

void TestMVariableList::degreesAndParity()
{
    QCOMPARE(List({{'x', 2}, {'y', 3}}).TotalDegree(false), 5);
    QCOMPARE(List({{'e', 2}, {'x', 1}}).TotalDegree(true), 1);
    // The sum of two IntMax exponents is clamped to IntMax, and the next line does the same at the
    // lower end. A wrapped sum would turn a huge degree into -2.
    QCOMPARE(List({{'x', IntMax}, {'y', IntMax}}).TotalDegree(false), IntMax);
    QCOMPARE(List({{'x', IntMin}, {'y', IntMin}}).TotalDegree(false), IntMin);
    QVERIFY(List({}).AllExponentsEven());
    QVERIFY(List({{'x', 2}, {'y', -4}}).AllExponentsEven());
    // -3 % 2 is -1 in C++, so a test for oddness that compares the remainder with 1 would miss
    // this row.
    QVERIFY(!List({{'x', 2}, {'y', -3}}).AllExponentsEven());
}

void TestMVariableList::copyEntries()
{
    // One entry for each reason to be left out, pi, exponent 0 and e, plus y^3, which has to
    // survive when the three flags are set.
    const MVariableList list = List({{SymbolPi, 1}, {'x', 0}, {'e', 2}, {'y', 3}});
    QCOMPARE(int(list.CopyEntries(false, false, false).size()), 4);
    const std::vector<MVariableEntry> some = list.CopyEntries(true, true, true);
    QCOMPARE(int(some.size()), 1);
    QCOMPARE(int(some[0].GetCode()), int('y'));
    QCOMPARE(some[0].GetExponent(), 3);
    QVERIFY(List({}).CopyEntries(false, false, false).empty());
}

// The hash is the product of 2 * exponent + 51 over the entries, starting at 1, so x gives 53. For
// IntMax the factor wraps to 49 in 32 bits, and the last check expects 49 * 49 = 2401.
void TestMVariableList::hashIgnoresCodes()
{
    QCOMPARE(List({}).HashCode(), 1);
    QCOMPARE(List({{'x', 1}}).HashCode(), 53);
    // Both give 2 * 2 + 51 = 55. Equal hashes therefore do not mean equal lists, and IsEqual must
    // still decide.
    QCOMPARE(List({{'x', 2}}).HashCode(), List({{'y', 2}}).HashCode());
    QVERIFY(List({{'x', 2}}).HashCode() != List({{'x', 3}}).HashCode());
    // The product wraps in 32 bits instead of overflowing.
    QCOMPARE(List({{'x', IntMax}, {'y', IntMax}}).HashCode(), int32_t(uint32_t(2u * uint32_t(IntMax) + 51u)
                                                                            * uint32_t(2u * uint32_t(IntMax) + 51u)));
}

void TestMVariableList::ownership()
{
    MVariableList source = List({{'x', 1}, {'y', 2}, {'x', 1}});
    // Makes the source's capacity larger than its count, so the next check can show that a copy is
    // sized by the 3 entries and not by the reserved 10.
    source.Reserve(10);
    MVariableList copy(source);
    QCOMPARE(copy.GetCapacity(), 3);
    QCOMPARE(Describe(copy), Describe(source));
    QCOMPARE(copy.IsNormalised(), source.IsNormalised());

    MVariableList assigned = List({{'z', 1}});
    assigned = source;
    QCOMPARE(Describe(assigned), QString("x y^2 x"));
    const MVariableList& alias = assigned;
    // Self-assignment through a reference: releasing the old entries before reading the new ones
    // would lose them.
    assigned = alias;
    QCOMPARE(Describe(assigned), QString("x y^2 x"));

    MVariableList moved(std::move(source));
    QCOMPARE(Describe(moved), QString("x y^2 x"));
    // A list that was moved from is empty without storage but remains usable, as the Append below
    // shows.
    QCOMPARE(source.GetCount(), 0);
    QCOMPARE(source.GetCapacity(), 0);
    source.Append(MVariableEntry('w', 1));
    QCOMPARE(Describe(source), QString("w"));

    MVariableList target = List({{'q', 1}});
    target = std::move(moved);
    QCOMPARE(Describe(target), QString("x y^2 x"));
    QCOMPARE(moved.GetCount(), 0);

    MVariableList self = List({{'x', 1}, {'y', 1}});
    // The factor is the list being changed. x y times x y must read the original exponents and
    // give 1 + 1 = 2 for both.
    self.MultiplyBy(self);
    QCOMPARE(Describe(self), QString("x^2 y^2"));

    // Appending an entry of the list itself while it grows.
    MVariableList grow = List({{'a', 1}});
    for (int i = 0; i < 5; ++i)
        grow.Append(grow.GetEntry(0));
    // One original and five appended entries: Append does not merge them although they share the
    // code a.
    QCOMPARE(grow.GetCount(), 6);
}

// A list of one entry keeps it in its own slot: moves carry it over, growth leaves it, and the block
// counts that bound the simplifier's work move as for the block it stands for.
void TestMVariableList::singleEntryLists_data()
{
    QTest::addColumn<bool>("subscripted");
    QTest::newRow("plain") << false;
    QTest::newRow("subscripted") << true;
}

void TestMVariableList::singleEntryLists()
{
    QFETCH(bool, subscripted);
    MVariableList source;
    source.Append(MVariableEntry('x', 2, subscripted ? new MMathObject(MExpression("k")) : nullptr));
    // The readable text includes the subscript, which Describe would omit, so a subscript lost in
    // a copy or move becomes visible.
    const QString expected = QString(source.EntryAt(0).ToReadableText().GetString());
    const auto text = [](const MVariableList& list) {
        QStringList parts;
        for (int i = 0; i < list.GetCount(); ++i)
            parts << QString(list.EntryAt(i).ToReadableText().GetString());
        return parts.join(' ');
    };
    // The counters are compared as differences, because lists built earlier have already moved
    // them. They are read after the source exists, so only the work of the following block counts.
    const int64_t allocated = MBlockCache::Allocated();
    const int64_t released = MBlockCache::Released();
    {
        MVariableList copy(source);
        // Copying one plain entry counts as exactly one block. Subscripted lists are left out
        // because copying the subscript may count blocks of its own.
        if (!subscripted)
            QCOMPARE(MBlockCache::Allocated() - allocated, int64_t(1));
        MVariableList moved(std::move(copy));
        QCOMPARE(copy.GetCount(), 0);
        QCOMPARE(text(moved), expected);
        MVariableList target = List({{'q', 1}});
        target = std::move(moved);
        QCOMPARE(moved.GetCount(), 0);
        QCOMPARE(text(target), expected);
        // The second entry no longer fits the single slot, so the first has to be carried into a
        // larger storage with its subscript intact.
        target.Append(MVariableEntry('y', 1));
        QCOMPARE(text(target), expected + " y");
        // Works as an exclusive or. The plain list must equal y x^2, and the subscripted one must
        // not, since x_k and x are different variables.
        QVERIFY(target.IsEqual(List({{'y', 1}, {'x', 2}})) != subscripted);
    }
    // The lists and temporaries of the block are gone, so as many blocks must have been released
    // as were allocated. A difference means a leak or a double count in a move.
    QCOMPARE(MBlockCache::Allocated() - allocated, MBlockCache::Released() - released);
    QCOMPARE(text(source), expected);
}

// Lists with a subscript take the general paths of copying, assignment and comparison.
void TestMVariableList::subscriptedCopies_data()
{
    QTest::addColumn<Powers>("a");
    // Index of the entry that receives the subscript k. -1 matches no index and leaves the whole
    // list plain.
    QTest::addColumn<int>("subscriptedA");
    QTest::addColumn<Powers>("b");
    QTest::addColumn<int>("subscriptedB");
    QTest::addColumn<bool>("equal");

    QTest::newRow("x_k and x") << Powers{{'x', 1}} << 0 << Powers{{'x', 1}} << -1 << false;
    QTest::newRow("x_k and x_k") << Powers{{'x', 1}} << 0 << Powers{{'x', 1}} << 0 << true;
    // The subscripted x stands at index 0 in one list and at index 1 in the other, so the
    // comparison has to match entries by variable and not by position.
    QTest::newRow("x_k y and y x_k") << Powers{{'x', 1}, {'y', 1}} << 0 << Powers{{'y', 1}, {'x', 1}} << 1 << true;
    QTest::newRow("x_k y^2 and y x_k") << Powers{{'x', 1}, {'y', 2}} << 0 << Powers{{'y', 1}, {'x', 1}} << 1 << false;
    QTest::newRow("x y and x y_k") << Powers{{'x', 1}, {'y', 1}} << -1 << Powers{{'x', 1}, {'y', 1}} << 1 << false;
    QTest::newRow("x y and y x") << Powers{{'x', 1}, {'y', 1}} << -1 << Powers{{'y', 1}, {'x', 1}} << -1 << true;
}

void TestMVariableList::subscriptedCopies()
{
    QFETCH(Powers, a);
    QFETCH(int, subscriptedA);
    QFETCH(Powers, b);
    QFETCH(int, subscriptedB);
    QFETCH(bool, equal);
    const auto make = [](const Powers& powers, int subscripted) {
        MVariableList list;
        for (int i = 0; i < powers.size(); ++i) {
            MMathObject* subscript = i == subscripted ? new MMathObject(MExpression("k")) : nullptr;
            list.Append(MVariableEntry(uint8_t(powers[i].first), powers[i].second, subscript));
        }
        list.Normalize();
        return list;
    };
    const auto text = [](const MVariableList& list) {
        QStringList parts;
        for (int i = 0; i < list.GetCount(); ++i)
            parts << QString(list.EntryAt(i).ToReadableText().GetString());
        return parts.join(' ');
    };
    // Created on the heap so that it can be deleted before the copies are read. A copy that shared
    // entries or subscripts with it would then fail.
    auto* source = new MVariableList(make(a, subscriptedA));
    const QString expected = text(*source);
    const MVariableList copy(*source);
    // Assignment is tried on a target with more entries than the source, whose surplus must
    // vanish, and below on an empty one that has to obtain its storage.
    MVariableList wide = List({{'p', 1}, {'q', 1}, {'r', 1}});
    wide = *source;
    MVariableList narrow;
    narrow = *source;
    delete source;
    QCOMPARE(text(copy), expected);
    QCOMPARE(text(wide), expected);
    QCOMPARE(text(narrow), expected);
    QCOMPARE(copy.HasSubscripts(), subscriptedA >= 0);
    const MVariableList other = make(b, subscriptedB);
    QCOMPARE(copy.IsEqual(other), equal);
    QCOMPARE(other.IsEqual(copy), equal);
    QCOMPARE(wide.IsEqual(other), equal);
}

// ---------------------------------------------------------------- archive record

void TestMVariableList::recordBytesAndRoundTrip()
{
    const MVariableList list = List({{'x', 2}, {SymbolPi, -1}});
    const QByteArray bytes = StoreList(list);
    // The record is -100, the version 2, the entry count and then the entries. The negative first
    // number tells this form from the oldest one, which starts directly with a count.
    QCOMPARE(bytes, Bytes().i32(-100).i32(2).i32(2).entry('x', 2).entry(SymbolPi, -1).data);
    MVariableList loaded = List({{'q', 1}});
    LoadList(bytes, loaded);
    QCOMPARE(Describe(loaded), QString("x^2 #1^-1"));
    // The record does not carry the flag, so a loaded list with entries counts as not normalised.
    // Storing it again must give the same bytes, hence storing may not merge or reorder.
    QVERIFY(!loaded.IsNormalised());
    QCOMPARE(StoreList(loaded), bytes);

    MVariableList empty;
    const QByteArray emptyBytes = StoreList(empty);
    QCOMPARE(emptyBytes, Bytes().i32(-100).i32(2).i32(0).data);
    LoadList(emptyBytes, loaded);
    QCOMPARE(loaded.GetCount(), 0);
    // With no entries there is nothing to normalise, so the flag is set. The load also had to
    // discard the two entries from before.
    QVERIFY(loaded.IsNormalised());
}

void TestMVariableList::olderRecords()
{
    MVariableList list;
    // The oldest form has no version: the count 3 comes first, followed by bare pairs of an 8-bit
    // code and a 32-bit exponent. The repeated x is kept as stored.
    LoadList(Bytes().i32(3).i8('x').i32(2).i8('y').i32(1).i8('x').i32(-1).data, list);
    QCOMPARE(Describe(list), QString("x^2 y x^-1"));
    QVERIFY(!list.IsNormalised());
    // Version 1 has the -100 and a version in front, but its entries are still bare pairs as in
    // the oldest form.
    LoadList(Bytes().i32(-100).i32(1).i32(2).i8('a').i32(1).i8('b').i32(4).data, list);
    QCOMPARE(Describe(list), QString("a b^4"));
}

void TestMVariableList::damagedRecords()
{
    // One list is used for all the failing loads, so it must remain loadable after an exception.
    MVariableList list;
    QVERIFY(LoadThrows<MLoadingFutureVersionException>(Bytes().i32(-100).i32(3).i32(0).data, list));
    // A newer entry inside the list: the entries read so far remain.
    QVERIFY(LoadThrows<MLoadingFutureVersionException>(
        Bytes().i32(-100).i32(2).i32(2).entry('x', 2).i32(2).i8('y').i32(1).i32(0).data, list));
    QCOMPARE(Describe(list), QString("x^2"));
    // Counts the stream cannot hold are refused before anything is allocated.
    QVERIFY(LoadThrows<MArchiveCorruptData>(Bytes().i32(1000000000).data, list));
    // Negative, but not the -100 that announces a version, so it can only be an impossible count.
    QVERIFY(LoadThrows<MArchiveCorruptData>(Bytes().i32(-5).data, list));
    QVERIFY(LoadThrows<MArchiveCorruptData>(Bytes().i32(-100).i32(2).i32(IntMax).data, list));
    // The count promises two entries and the data ends after the first. The next line repeats this
    // for the version 2 form.
    QVERIFY(LoadThrows<MArchiveCorruptData>(Bytes().i32(2).i8('x').i32(1).data, list));
    QVERIFY(LoadThrows<MArchiveCorruptData>(Bytes().i32(-100).i32(2).i32(2).entry('x', 1).data, list));
    // Every truncation of a good record fails cleanly or reads zeros, never more.
    const QByteArray full = Bytes().i32(-100).i32(2).i32(2).entry('x', 2).entry('y', 1).data;
    // Tries the proper prefixes from no bytes at all up to one byte short of the complete record.
    for (int cut = 0; cut < full.size(); ++cut) {
        // Both an MException and a normal return are accepted. Another type of exception would
        // leave the loop and fail the test.
        try {
            LoadList(full.left(cut), list);
        } catch (const MException&) {
        }
        QVERIFY(list.GetCount() <= 2);
    }
}

} // namespace MVariableListTest

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class, or its meta-object would be undefined at link time.
WS_TEST_GUILESS_MAIN(MVariableListTest::TestMVariableList)
#include "tst_MVariableList.moc"
