// Tests of the generators' small helpers: the enabled-kind pickers and the rounded numeric answer.
#include "TestMain.h"
#include "SeededChecks.h"
#include "FormatRoundedAnswer.h"
#include "RandomKindPickers.h"
#include "RandomLettersAndNumbers.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MLogFile.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MNumber.h"

#include "PropertyScale.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Both ints become expressions before the division, so 1/3 stays a quotient instead of being cut
// to 0 by int division, and a zero denominator reaches the expression code rather than dividing
// ints by zero.
MExpression Quotient(int a, int b)
{
    return MExpression(a) / MExpression(b);
}

} // namespace

// Qt runs each slot by itself, and a slot named with _data fills the rows for the slot of the same
// name. Slots whose result depends on a draw call std::srand first, so they give the same picks
// whichever slots ran before them.
class TestGeneratorHelpers : public QObject
{
    Q_OBJECT

private slots:
    void pickerWithOneFlag();
    void pickerWithNoFlag();
    void pickerTakesPointersAndFlags();
    void pickerIsFair();
    void everyArity();
    void formatRoundedAnswer_data();
    void formatRoundedAnswer();
    void notNumeric();
    void decimalWithNoAllowedValueEnds();
};

void TestGeneratorHelpers::pickerWithOneFlag()
{
    // With one kind enabled the answer may not depend on the draw, so many seeds are tried to find
    // one that lands on a disabled kind.
    const int count = PropertyCount(200);
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        QCOMPARE(PickRandomEnabledKind5(0, 0, 1, 0, 0), 2);
        // The enabled flag is 7 rather than 1: a nonzero value counts as enabled, and the answer
        // is the argument's zero-based position, 18, not its value.
        QCOMPARE(PickRandomEnabledKind19(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7), 18);
    }
}

void TestGeneratorHelpers::pickerWithNoFlag()
{
    // No enabled kind gives 0, the same answer as picking the first kind, so a caller can't tell
    // the two apart from the result.
    QCOMPARE(PickRandomEnabledKind5(0, 0, 0, 0, 0), 0);
    QCOMPARE(PickRandomEnabledKind3(false, false, false), 0);
    // A null array with a count of 4 also gives 0, so the picker may not read through the pointer
    // before checking it.
    QCOMPARE(PickRandomEnabledKindOf(nullptr, 4), 0);
}

void TestGeneratorHelpers::pickerTakesPointersAndFlags()
{
    // A pointer enables its kind by being non-null. The value behind it is 0 here to show that it
    // plays no part.
    int a = 0;
    const int* none = nullptr;
    const int count = PropertyCount(100);
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        // Null pointer, non-null pointer, int and bool are mixed in one call; positions 1 and 3
        // are the enabled ones.
        const int k = PickRandomEnabledKind4(none, &a, 0, true);
        QVERIFY(k == 1 || k == 3);
    }
}

void TestGeneratorHelpers::pickerIsFair()
{
    // The seed is fixed, so the tallies are the same on each run with the same count and the
    // bounds below can't fail now and then.
    std::srand(11);
    const int draws = PropertyCount(6000);
    std::vector<int> hits(7, 0);
    for (int i = 0; i < draws; ++i)
        ++hits[PickRandomEnabledKind7(1, 0, 1, 0, 0, 1, 0)];
    // Tallies can't be negative, so a zero sum means that none of the four disabled kinds was
    // drawn.
    QCOMPARE(hits[1] + hits[3] + hits[4] + hits[6], 0);
    // Of 6000 draws each enabled kind expects 2000 and must stay less than 400 away from it. A
    // picker that moved on from a disabled kind to the next enabled one would give kinds 0, 2 and
    // 5 unequal shares and fail.
    for (int k : {0, 2, 5})
        QVERIFY2(std::abs(hits[k] - draws / 3) < draws / 15, qPrintable(QString::number(hits[k])));
}

void TestGeneratorHelpers::everyArity()
{
    // The last kind alone enabled, for every picker.
    std::srand(3);
    // The answer is one less than the number of arguments, here 17 of 18. A picker that lost its
    // last argument would see no flag and return 0. The pickers of 5 and 19 kinds are called in
    // pickerWithOneFlag.
    QCOMPARE(PickRandomEnabledKind18(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 17);
    QCOMPARE(PickRandomEnabledKind12(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 11);
    QCOMPARE(PickRandomEnabledKind11(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 10);
    QCOMPARE(PickRandomEnabledKind10(0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 9);
    QCOMPARE(PickRandomEnabledKind9(0, 0, 0, 0, 0, 0, 0, 0, 1), 8);
    QCOMPARE(PickRandomEnabledKind8(0, 0, 0, 0, 0, 0, 0, 1), 7);
    QCOMPARE(PickRandomEnabledKind7(0, 0, 0, 0, 0, 0, 1), 6);
    QCOMPARE(PickRandomEnabledKind6(0, 0, 0, 0, 0, 1), 5);
    QCOMPARE(PickRandomEnabledKind4(0, 0, 0, 1), 3);
    QCOMPARE(PickRandomEnabledKind3(0, 0, 1), 2);
}

// The rounding column is the number of steps per unit: 1/3 with 100 gives 33.33, rounded to 33, so
// 0.33. In percent mode the value is first multiplied by 100: 1/3 with 10 becomes 33.33, then 333
// tenths, so 33.3.
void TestGeneratorHelpers::formatRoundedAnswer_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<bool>("percent");
    // An equation stands for an exact value, an approximation for one changed by rounding, and a
    // bare expression for an integer outside percent mode. As a percentage, 2 becomes an equation,
    // since its right side is 200.
    QTest::addColumn<int>("wantType");  // of the first item
    QTest::addColumn<double>("wantRight");
    QTest::addColumn<int>("wantCount");
    QTest::newRow("1/2 exact") << 1 << 2 << 100 << false << int(MathObjectEquation) << 0.5 << 1;
    QTest::newRow("1/3 rounded") << 1 << 3 << 100 << false << int(MathObjectApproximation) << 0.33 << 1;
    QTest::newRow("2/3 rounded up") << 2 << 3 << 10 << false << int(MathObjectApproximation) << 0.7 << 1;
    QTest::newRow("integer alone") << 2 << 1 << 100 << false << int(MathObjectExpression) << 2.0 << 1;
    QTest::newRow("percent exact") << 1 << 4 << 100 << true << int(MathObjectEquation) << 25.0 << 2;
    QTest::newRow("percent rounded") << 1 << 3 << 10 << true << int(MathObjectApproximation) << 33.3 << 2;
    QTest::newRow("integer as percent") << 2 << 1 << 1 << true << int(MathObjectEquation) << 200.0 << 2;
}

void TestGeneratorHelpers::formatRoundedAnswer()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, rounding);
    QFETCH(bool, percent);
    QFETCH(int, wantType);
    QFETCH(double, wantRight);
    // An integer is passed as itself, not as 2/1, so the integer row doesn't depend on a quotient
    // being reduced first.
    const MExpression e = denominator == 1 ? MExpression(numerator) : Quotient(numerator, denominator);
    const MMathList list = FormatRoundedAnswer(e, rounding, percent);
    // QTEST compares with the named column of the current row. The count is checked before items
    // are read, and a failure leaves the slot here.
    QTEST(list.GetCount(), "wantCount");
    QCOMPARE(list.GetAt(0)->GetType(), wantType);
    if (wantType == MathObjectExpression) {
        QCOMPARE(ValueOf(*list.GetAt(0)->GetExpression()), wantRight);
    } else {
        // Equations and approximations go through the same unchecked cast, so both have to be
        // usable as MEquation. The type comparison above has already ruled out the other kinds of
        // item.
        const auto* relation = static_cast<const MEquation*>(list.GetAt(0)->GetPrintable());
        // The left side keeps the expression as given, unrounded and not multiplied by 100.
        QVERIFY(relation->GetLeft().IsEqual(e));
        // Values such as 0.33 and 33.3 have no exact binary form, hence the tolerance.
        QVERIFY(std::fabs(ValueOf(relation->GetRight()) - wantRight) < 1e-9);
    }
    if (percent) {
        QVERIFY(list.GetAt(1)->GetType() == MathObjectText);
        QCOMPARE(*list.GetAt(1)->GetText(), CString("%"));
    }
}

void TestGeneratorHelpers::notNumeric()
{
    const MMathList list = FormatRoundedAnswer(MExpression(CString("x+1")), 100, false);
    QCOMPARE(list.GetCount(), 1);
    QCOMPARE(list.GetAt(0)->GetType(), int(MathObjectText));
    QCOMPARE(*list.GetAt(0)->GetText(), CString("Expression not numeric"));
    // A division by zero gives the same text as an expression with a free variable, in percent
    // mode too.
    const MMathList divided = FormatRoundedAnswer(Quotient(1, 0), 100, true);
    QCOMPARE(*divided.GetAt(0)->GetText(), CString("Expression not numeric"));
}

void TestGeneratorHelpers::decimalWithNoAllowedValueEnds()
{
    // Only 1.0 lies in the range and it is excluded: the draw still ends, with a warning.
    QTemporaryDir dir;
    const QString path = dir.filePath("debug.log");
    // Declared after the directory, the log is destroyed before it, so the directory is removed
    // last.
    MLogFile log(CString(path.toUtf8().constData()), 1, 0);
    MLogFile::SetCurrent(&log);
    std::srand(5);
    const double d = ValueOf(RandomNumberExpression(RandomNumberDecimal, 1, 1, true, 1, 0, 1));
    // A range holding just 0 has to give 0, although 0 is also passed in the place where the next
    // call passes its excluded 4.
    const double i = ValueOf(RandomNumberExpression(RandomNumberInteger, 0, 0, false, 0, 0, 0));
    // With 4 excluded from the range 4 to 5, the answer is 5 whatever the draw.
    const double excluded = ValueOf(RandomNumberExpression(RandomNumberInteger, 4, 5, false, 4, 0, 0));
    // The current log is reset before the checks, since a failed check returns at once and would
    // leave the current log pointing at a destroyed local.
    MLogFile::SetCurrent(nullptr);
    // The value given when nothing fits is left open; it just has to be a finite number.
    QVERIFY(std::isfinite(d));
    QCOMPARE(i, 0.0);
    QCOMPARE(excluded, 5.0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The log object is still alive here, so the warning has to be in the file already, not held
    // back until the log closes.
    QVERIFY(file.readAll().contains("RandomNumberExpression: no fitting value"));
}

WS_TEST_MAIN(TestGeneratorHelpers)
#include "tst_GeneratorHelpers.moc"
