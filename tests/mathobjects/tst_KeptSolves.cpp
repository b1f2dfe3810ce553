// A solve from the top is kept by the sides, the domain, the flag and the two fields of the set it keeps.
// Each row is a pair of solves that differ in one of them: each, made after the other has been kept, must
// give what it gives on a thread that has kept nothing.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "FreshThread.h"
#include "IntervalBounds.h"
#include "MEquation.h"
#include "MSolutionSet.h"
#include "ResultMemo.h"

#include "MExpression.h"

#include <QtTest/QtTest>

namespace KeptSolvesTest {

struct Solve
{
    const char* left;
    const char* right;
    bool showMultiplicity;
    const char* emptyText;
    const IntervalBounds* domain;
    int32_t excludeUndefined;
};

// In degrees, the nodes' default unit.
const IntervalBounds ToFour(0, 1, 4, 1);
const IntervalBounds ToFourOpen(0, 0, 4, 1);
const IntervalBounds ToTwoHundred(0, 1, 200, 1);

QByteArray Solved(const Solve& s)
{
    MSolutionSet set;
    set.SetShowMultiplicity(s.showMultiplicity);
    set.SetEmptyText(s.emptyText);
    const bool solved = MEquation(MExpression(s.left), MExpression(s.right)).Solve(set, s.domain, s.excludeUndefined);
    return Store([&](CArchive& ar) {
        ar.WriteInt32(solved ? 1 : 0);
        set.Store(ar);
    });
}

const struct
{
    const char* name;
    Solve first;
    Solve second;
} SolvePairs[] = {
    {"right side", {"x^2", "4", false, "", nullptr, 0}, {"x^2", "9", false, "", nullptr, 0}},
    {"multiplicity shown", {"(x - 1)^2", "0", false, "", nullptr, 0}, {"(x - 1)^2", "0", true, "", nullptr, 0}},
    {"text of no solution", {"x^2 + 1", "0", false, "none", nullptr, 0},
     {"x^2 + 1", "0", false, "no real solution", nullptr, 0}},
    {"domain's end", {"sin(x)", "0", false, "", &ToFour, 0}, {"sin(x)", "0", false, "", &ToTwoHundred, 0}},
    {"domain's closed end", {"sin(x)", "0", false, "", &ToFour, 0}, {"sin(x)", "0", false, "", &ToFourOpen, 0}},
    {"domain or none", {"sin(x)", "0", false, "", &ToFour, 0}, {"sin(x)", "0", false, "", nullptr, 0}},
    {"undefined values excluded", {"x/sqrt(x)", "0", false, "", nullptr, 0}, {"x/sqrt(x)", "0", false, "", nullptr, 1}},
};

class TestKeptSolves : public QObject
{
    Q_OBJECT

private slots:
    void keptSolvesAreFreshSolves_data();
    void keptSolvesAreFreshSolves();
};

void TestKeptSolves::keptSolvesAreFreshSolves_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < sizeof SolvePairs / sizeof SolvePairs[0]; ++i)
        QTest::newRow(SolvePairs[i].name) << int(i);
}

void TestKeptSolves::keptSolvesAreFreshSolves()
{
    QFETCH(int, row);
    const Solve& first = SolvePairs[row].first;
    const Solve& second = SolvePairs[row].second;
    const QByteArray freshFirst = OnFreshThread([&] { return Solved(first); });
    const QByteArray freshSecond = OnFreshThread([&] { return Solved(second); });
    QVERIFY(freshFirst != freshSecond);
    QCOMPARE(Solved(first), freshFirst);
    QCOMPARE(Solved(second), freshSecond);
    // The repeat must come from the memo, or nothing kept was compared.
    const int64_t answers = CountResultMemoAnswers();
    QCOMPARE(Solved(first), freshFirst);
    QVERIFY(CountResultMemoAnswers() > answers);
}

} // namespace KeptSolvesTest

WS_TEST_GUILESS_MAIN(KeptSolvesTest::TestKeptSolves)

#include "tst_KeptSolves.moc"
