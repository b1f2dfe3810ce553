// The memos keep results by a key of their inputs. A tree that differs from a kept one in a field a
// computation reads must get another key, and what a memo hands out must be what the computation gives
// on a thread that has kept nothing: the stored bytes of the result are compared.
#include "TestMain.h"
#include "FieldChanges.h"
#include "ArchiveBuffers.h"
#include "FreshThread.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariableList.h"
#include "MVectorVar.h"
#include "ResultMemo.h"

#include "CString.h"

#include <QtTest/QtTest>

#include <vector>

namespace ResultMemoTest {

using namespace field_changes;

QByteArray StoredTree(const MExpression& e)
{
    return Store([&](CArchive& ar) { WriteExpression(ar, e); });
}

QByteArray Simplified(MExpression e, MSimplifyMode mode)
{
    e.Simplify(mode);
    return StoredTree(e);
}

QByteArray AntiderivativeOf(const MExpression& e, char letter)
{
    MExpression out(7);
    e.Antiderivative(letter, out);
    return StoredTree(out);
}

// The computation of each input in turn on this thread, then of the first again, each against the same
// computation on a fresh thread. kept: the repeat must be a memo's answer, or the comparison tells nothing
// of the memo; simplifications keep nothing past their call, and are compared for what the thread's rings
// and last answers might carry over.
template <typename Compute>
void CompareWithFresh(const std::vector<MExpression>& inputs, Compute compute, bool kept)
{
    std::vector<MExpression> order(inputs);
    order.push_back(inputs.front());
    for (size_t i = 0; i < order.size(); ++i) {
        const MExpression& e = order[i];
        const QByteArray fresh = OnFreshThread([&] { return compute(e); });
        const int64_t answers = CountResultMemoAnswers();
        QVERIFY2(compute(e) == fresh, qPrintable(QString("input %1: %2").arg(i).arg(e.ToText().GetString())));
        if (kept && i + 1 == order.size())
            QVERIFY2(CountResultMemoAnswers() > answers, "the repeat was computed again, not handed out");
    }
}

void CompareAllWithFresh(const std::vector<MExpression>& inputs, char letter)
{
    for (MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored, MSimplifyMode::Divided})
        CompareWithFresh(inputs, [mode](const MExpression& e) { return Simplified(e, mode); }, false);
    CompareWithFresh(inputs, [letter](const MExpression& e) { return AntiderivativeOf(e, letter); }, true);
}

class TestResultMemo : public QObject
{
    Q_OBJECT

private slots:
    void keyTellsEveryFieldApart_data();
    void keyTellsEveryFieldApart();
    void keyTellsArgumentsApart();
    void keptAnswersAreFreshAnswers_data();
    void keptAnswersAreFreshAnswers();
    void fullMemoDropsItsOldestEntries_data();
    void fullMemoDropsItsOldestEntries();
    void forgettingEmptiesEveryMemoOfTheThread();
};

void TestResultMemo::keyTellsEveryFieldApart_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < FieldChanges().size(); ++i)
        QTest::newRow(FieldChanges()[i].field) << int(i);
}

void TestResultMemo::keyTellsEveryFieldApart()
{
    QFETCH(int, row);
    const MExpression input = DirtyTree();
    MExpression changed(input);
    FieldChanges()[row].change(changed);
    MemoKey kept;
    kept.Add(input);
    MemoKey other;
    other.Add(changed);
    QVERIFY(kept.IsUsable());
    QCOMPARE(MemoKey().Add(MExpression(input)).Bytes(), kept.Bytes());
    if (FieldChanges()[row].refused)
        QVERIFY(!other.IsUsable());
    else
        QVERIFY(other.Bytes() != kept.Bytes());
}

// Numbers and texts beside the trees are told apart too, a text by its length as well as its letters.
void TestResultMemo::keyTellsArgumentsApart()
{
    const MExpression input = DirtyTree();
    QVERIFY(MemoKey().Add(input).Add(int32_t(1)).Bytes() != MemoKey().Add(input).Add(int32_t(2)).Bytes());
    QVERIFY(MemoKey().Add(input).Add(0.5).Bytes() != MemoKey().Add(input).Add(0.25).Bytes());
    QVERIFY(MemoKey().Add(CString("x")).Add(CString("y")).Bytes() != MemoKey().Add(CString("xy")).Add(CString()).Bytes());
}

void TestResultMemo::keptAnswersAreFreshAnswers_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < FieldChanges().size(); ++i) {
        if (!FieldChanges()[i].refused)
            QTest::newRow(FieldChanges()[i].field) << int(i);
    }
    QTest::newRow("another letter") << -1;
    // A node that is no leaf holds a term that nothing reads: the key leaves it out, and the answer handed
    // out for its twin must still be the fresh one.
    QTest::newRow("terms of nodes that are no leaves") << -2;
}

// The fixture, then its copy with one field changed: a memo whose key missed the field would hand the
// copy the fixture's answer.
void TestResultMemo::keptAnswersAreFreshAnswers()
{
    QFETCH(int, row);
    const MExpression input = DirtyTree();
    MExpression changed(input);
    if (row >= 0) {
        FieldChanges()[row].change(changed);
        CompareAllWithFresh({input, changed}, 'x');
    } else if (row == -1) {
        CompareAllWithFresh({input}, 'x');
        CompareAllWithFresh({input}, 'y');
    } else {
        changed.Term() = MTerm(MNumber(9));
        Sine(changed).Term() = MTerm(MNumber(5), MVariableEntry('z', 3));
        CompareAllWithFresh({input, changed}, 'x');
    }
}

MemoKey KeyOf(int32_t n)
{
    MemoKey key;
    key.Add(n);
    return key;
}

void TestResultMemo::fullMemoDropsItsOldestEntries_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QList<int>>("found");
    // A memo that can hold nothing simply keeps nothing.
    QTest::newRow("no room") << 0 << QList<int>{1, 2} << QList<int>{};
    QTest::newRow("room for one") << 1 << QList<int>{1, 2, 3} << QList<int>{3};
    QTest::newRow("within its room") << 3 << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("one over") << 3 << QList<int>{1, 2, 3, 4} << QList<int>{2, 3, 4};
    QTest::newRow("twice round") << 2 << QList<int>{1, 2, 3, 4, 5} << QList<int>{4, 5};
    // A key kept again takes no second place: nothing older is dropped for it.
    QTest::newRow("a key again") << 2 << QList<int>{1, 2, 2, 2} << QList<int>{1, 2};
}

// A full memo makes room for each new entry by dropping the oldest one, never by emptying itself.
void TestResultMemo::fullMemoDropsItsOldestEntries()
{
    QFETCH(int, capacity);
    QFETCH(QList<int>, kept);
    QFETCH(QList<int>, found);
    ResultMemo<int> memo(capacity);
    for (int n : kept)
        memo.Keep(KeyOf(n), 10 * n);
    for (int n = 0; n <= 6; ++n) {
        const int* answer = memo.Find(KeyOf(n));
        QCOMPARE(answer != nullptr, found.contains(n));
        if (answer)
            QCOMPARE(*answer, 10 * n);
    }
}

void TestResultMemo::forgettingEmptiesEveryMemoOfTheThread()
{
    ResultMemo<int> first(4);
    ResultMemo<int> second(4);
    first.Keep(KeyOf(1), 1);
    second.Keep(KeyOf(1), 2);
    const int64_t answers = CountResultMemoAnswers();
    QVERIFY(first.Find(KeyOf(1)) && second.Find(KeyOf(1)));
    QCOMPARE(CountResultMemoAnswers(), answers + 2);
    ForgetResultMemos();
    QVERIFY(!first.Find(KeyOf(1)) && !second.Find(KeyOf(1)));
    first.Keep(KeyOf(1), 1);
    QVERIFY(first.Find(KeyOf(1)));
}

} // namespace ResultMemoTest

WS_TEST_GUILESS_MAIN(ResultMemoTest::TestResultMemo)

#include "tst_ResultMemo.moc"
