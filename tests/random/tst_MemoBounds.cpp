// Each result memo keeps at most its bound of entries, however many different inputs a run brings: a
// memo filled past its bound must hold exactly its bound. The bounds are written here, not read from the
// memos, so that a memo grown without one is caught.
#include "TestMain.h"
#include "FreshThread.h"

#include "CriticalPoints.h"
#include "MEquation.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "ResultMemo.h"

#include <QtTest/QtTest>

namespace MemoBoundsTest {

MExpression Text(const QString& text)
{
    return MExpression(text.toUtf8().constData());
}

// Makes the memo's computation for the i-th of a run of different inputs.
using Fill = void (*)(int i);

const struct
{
    const char* memo;
    int bound;
    Fill fill;
} Memos[] = {
    {"solves", 512,
     [](int i) {
         MSolutionSet set;
         MEquation(MExpression("x"), MExpression(i)).Solve(set, nullptr, 0);
     }},
    {"antiderivatives", 256,
     [](int i) {
         MExpression out;
         Text(QString("%1x").arg(i + 1)).Antiderivative('x', out);
     }},
    {"critical points", 256,
     [](int i) {
         MSolutionSet points;
         FindCriticalPoints(MExpression("x^2"), Text(QString("x - %1").arg(i)), points, 0);
     }},
    {"window tests", 1024, [](int i) { PointFitsWindow(MExpression("x^2"), MExpression(i), 0); }},
};

class TestMemoBounds : public QObject
{
    Q_OBJECT

private slots:
    void filledMemoHoldsItsBound_data();
    void filledMemoHoldsItsBound();
};

void TestMemoBounds::filledMemoHoldsItsBound_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < sizeof Memos / sizeof Memos[0]; ++i)
        QTest::newRow(Memos[i].memo) << int(i);
}

void TestMemoBounds::filledMemoHoldsItsBound()
{
    QFETCH(int, row);
    const auto& memo = Memos[row];
    const int past = 16;
    QList<int> held;
    OnFreshThread([&] {
        for (int i = 0; i < memo.bound + past; ++i) {
            memo.fill(i);
            if (i + 1 == memo.bound / 2 || i + 1 == memo.bound + past)
                held << CountResultMemoEntries(memo.memo);
        }
        return 0;
    });
    // Below the bound every input is kept, so the inputs are different ones and the memo is the one named.
    QCOMPARE(held, QList<int>({memo.bound / 2, memo.bound}));
}

} // namespace MemoBoundsTest

WS_TEST_GUILESS_MAIN(MemoBoundsTest::TestMemoBounds)

#include "tst_MemoBounds.moc"
