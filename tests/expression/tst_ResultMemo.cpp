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

// The computation of each input in turn on this thread, then of the first again (from the memo now),
// each against the same computation on a fresh thread.
template <typename Compute>
void CompareWithFresh(const std::vector<MExpression>& inputs, Compute compute)
{
    std::vector<MExpression> order(inputs);
    order.push_back(inputs.front());
    for (size_t i = 0; i < order.size(); ++i) {
        const MExpression& e = order[i];
        const QByteArray fresh = OnFreshThread([&] { return compute(e); });
        QVERIFY2(compute(e) == fresh, qPrintable(QString("input %1: %2").arg(i).arg(e.ToText().GetString())));
    }
}

void CompareAllWithFresh(const std::vector<MExpression>& inputs, char letter)
{
    for (MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored, MSimplifyMode::Divided})
        CompareWithFresh(inputs, [mode](const MExpression& e) { return Simplified(e, mode); });
    CompareWithFresh(inputs, [letter](const MExpression& e) { return AntiderivativeOf(e, letter); });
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

} // namespace ResultMemoTest

WS_TEST_GUILESS_MAIN(ResultMemoTest::TestResultMemo)

#include "tst_ResultMemo.moc"
