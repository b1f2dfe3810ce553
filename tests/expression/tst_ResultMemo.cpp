// The memos keep results by a key of their inputs. A tree that differs from a kept one in a field a
// computation reads must get another key, and what a memo hands out must be what the computation gives
// on a thread that has kept nothing: the stored bytes of the result are compared.
#include "TestMain.h"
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

MVariableList VariablesOf(const MVariableEntry& entry, bool normalised)
{
    MVariableList list;
    list.Append(entry);
    if (normalised)
        list.Normalize();
    return list;
}

// 3x^2 + sin(x) + 1/2 with every node and term marked dirty, so that a setter that marks changes only the
// field it sets.
MExpression Input()
{
    MExpression sine;
    Sin(sine, MExpression(MTerm('x', 1)));
    MTerm leaf(MNumber(3));
    leaf.SetVariables(VariablesOf(MVariableEntry('x', 2), true));
    MExpression sum(NodeSum, new MExpression(leaf), new MExpression(sine));
    sum.Children().Add(new MExpression(MTerm(MNumber(1, 2, 0))));
    std::vector<MExpression*> nodes{&sum};
    while (!nodes.empty()) {
        MExpression* node = nodes.back();
        nodes.pop_back();
        node->SetState(SimplifyStateDirty);
        node->Term().SetNormalisedState(false);
        for (int32_t i = 0; i < node->GetChildCount(); ++i)
            nodes.push_back(node->GetChild(i));
    }
    return sum;
}

MTerm& Leaf(MExpression& e)
{
    return e.GetChild(0)->Term();
}

MExpression& Sine(MExpression& e)
{
    return *e.GetChild(1);
}

MTerm& Half(MExpression& e)
{
    return e.GetChild(2)->Term();
}

using Change = void (*)(MExpression&);

// One field of one node changed per row; the last three set a field that makes the key unusable.
const struct
{
    const char* field;
    Change change;
    bool unusable;
} FieldChanges[] = {
    {"node type", [](MExpression& e) { Sine(e).SetNodeType(NodeCos); }, false},
    {"child count", [](MExpression& e) { e.Children().Add(new MExpression(MTerm(0))); }, false},
    {"fraction style", [](MExpression& e) { e.ApplyDisplayOption(FractionInline, true); }, false},
    {"product style", [](MExpression& e) { e.ApplyDisplayOption(ProductTimesSign, true); }, false},
    {"term style", [](MExpression& e) { e.ApplyDisplayOption(TermBracketNegatives, true); }, false},
    {"juxtaposition style", [](MExpression& e) { e.ApplyDisplayOption(JuxtaposeBracketImaginary, true); }, false},
    {"angle unit", [](MExpression& e) { Sine(e).ApplyDisplayOption(AngleRadians, true); }, false},
    {"node state", [](MExpression& e) { Sine(e).SetState(SimplifyStateStandard); }, false},
    {"term state", [](MExpression& e) { Leaf(e).SetNormalisedState(true); }, false},
    {"integer coefficient", [](MExpression& e) { Leaf(e).SetCoefficient(MNumber(4)); }, false},
    {"coefficient kind, equal value", [](MExpression& e) { Leaf(e).SetCoefficient(MNumber(6, 2, 0)); }, false},
    {"imaginary flag", [](MExpression& e) { Leaf(e).SetCoefficient(MNumber(3, 1)); }, false},
    {"numerator", [](MExpression& e) { Half(e).SetCoefficient(MNumber(3, 2, 0)); }, false},
    {"denominator", [](MExpression& e) { Half(e).SetCoefficient(MNumber(1, 3, 0)); }, false},
    {"fraction in other terms", [](MExpression& e) { Half(e).SetCoefficient(MNumber(2, 4, 0)); }, false},
    {"decimal of equal value", [](MExpression& e) { Half(e).SetCoefficient(MNumber(0.5)); }, false},
    {"exponent", [](MExpression& e) { Leaf(e).SetExponent('x', 3); }, false},
    {"variable added", [](MExpression& e) { Leaf(e).SetExponent('y', 1); }, false},
    {"variable code", [](MExpression& e) { Leaf(e).SetVariables(VariablesOf(MVariableEntry('y', 2), true)); }, false},
    {"variables not normalised",
     [](MExpression& e) { Leaf(e).SetVariables(VariablesOf(MVariableEntry('x', 2), false)); }, false},
    {"subscript",
     [](MExpression& e) {
         MVariableEntry entry('x', 2);
         entry.SetTextSubscript("1");
         Leaf(e).SetVariables(VariablesOf(entry, true));
     },
     true},
    {"payload object", [](MExpression& e) { *e.GetChild(2) = MExpression(MVectorVar('v', nullptr)); }, true},
    {"node layout", [](MExpression& e) { Sine(e).SetCachedExtent(MPrintExtent()); }, true},
};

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
    for (size_t i = 0; i < sizeof FieldChanges / sizeof FieldChanges[0]; ++i)
        QTest::newRow(FieldChanges[i].field) << int(i);
}

void TestResultMemo::keyTellsEveryFieldApart()
{
    QFETCH(int, row);
    const MExpression input = Input();
    MExpression changed(input);
    FieldChanges[row].change(changed);
    MemoKey kept;
    kept.Add(input);
    MemoKey other;
    other.Add(changed);
    QVERIFY(kept.IsUsable());
    QCOMPARE(MemoKey().Add(MExpression(input)).Bytes(), kept.Bytes());
    if (FieldChanges[row].unusable)
        QVERIFY(!other.IsUsable());
    else
        QVERIFY(other.Bytes() != kept.Bytes());
}

// Numbers and texts beside the trees are told apart too, a text by its length as well as its letters.
void TestResultMemo::keyTellsArgumentsApart()
{
    const MExpression input = Input();
    QVERIFY(MemoKey().Add(input).Add(int32_t(1)).Bytes() != MemoKey().Add(input).Add(int32_t(2)).Bytes());
    QVERIFY(MemoKey().Add(input).Add(0.5).Bytes() != MemoKey().Add(input).Add(0.25).Bytes());
    QVERIFY(MemoKey().Add(CString("x")).Add(CString("y")).Bytes() != MemoKey().Add(CString("xy")).Add(CString()).Bytes());
}

void TestResultMemo::keptAnswersAreFreshAnswers_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < sizeof FieldChanges / sizeof FieldChanges[0]; ++i) {
        if (!FieldChanges[i].unusable)
            QTest::newRow(FieldChanges[i].field) << int(i);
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
    const MExpression input = Input();
    MExpression changed(input);
    if (row >= 0) {
        FieldChanges[row].change(changed);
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
