// The per-node passes read a missing options record as the default one: the pass memo hands a result
// made without a record to a pass with the default record and back, so the two must never differ. Inside
// a simplification equality compares the standard-pass forms the memo keeps, which must decide as the
// copies passed outside one do.
#include "TestMain.h"
#include "FieldChanges.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "MVectorVar.h"
#include "PassMemo.h"
#include "SimplifyNesting.h"

#include <QtTest/QtTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string PassTextOf(const char* text, bool factored, bool withRecord)
{
    MExpression e(text);
    MSimplifyOptions defaults;
    MSimplifyOptions* options = withRecord ? &defaults : nullptr;
    if (factored)
        e.SimplifyNodeFactored(options);
    else
        e.SimplifyNode(options);
    return std::string(static_cast<const char*>(e.ToText()));
}

} // namespace

class TestPassContexts : public QObject
{
    Q_OBJECT

private slots:
    void noRecordIsTheDefaultRecord_data();
    void noRecordIsTheDefaultRecord();
    void keptFormsDecideEquality_data();
    void keptFormsDecideEquality();
    void encodingsTellShapesApart_data();
    void encodingsTellShapesApart();
    void missingChildIsNotEncoded();
    void keptLargeSumOnlyForItsEqual_data();
    void keptLargeSumOnlyForItsEqual();
    void keptResultNestsAsItsPass_data();
    void keptResultNestsAsItsPass();
    void everyEncodedFieldMisses_data();
    void everyEncodedFieldMisses();
};

void TestPassContexts::noRecordIsTheDefaultRecord_data()
{
    QTest::addColumn<QString>("text");
    // One row per option a rule reads: rational exponents, powers of sums, quotient rules, rationalising,
    // even roots, factoring; and the quotients of polynomials inside functions the quotient rules try.
    QTest::newRow("rational exponent") << "x^(1/2)*x^(1/3)";
    QTest::newRow("power of a sum") << "(x + 1)^3 - (x - 1)^2";
    QTest::newRow("quotient of powers") << "(x^2*y)^3/(x*y^2)^2";
    QTest::newRow("root in a denominator") << "1/(sqrt(2) + x)";
    QTest::newRow("even root of a square") << "sqrt(x^2) + root(4, x^4)";
    QTest::newRow("integer polynomial") << "x^4 - 5x^2 + 4";
    QTest::newRow("fractions added") << "(x + 1)/(x^2 - 1) + 3/(2x)";
    QTest::newRow("trig of a quotient") << "tan((x^2 - 3x - 3)/(9x^4 + 4x^3 + 3)) + (-9x - 1)/(-8x^3 - x^2 + 9x - 6)";
    QTest::newRow("squared secant over a product")
        << "(x^2*sec((2x - 1)/(x^2 + 1))^2*(x^3 - 2) - (3x + 1)*sec((2x - 1)/(x^2 + 1)))/((x^2 + 1)^2*(x^3 - 2)^2)";
    QTest::newRow("exponential and log") << "e^(2ln(x)) + ln(x^3/x)";
}

void TestPassContexts::noRecordIsTheDefaultRecord()
{
    QFETCH(QString, text);
    const std::string input = text.toStdString();
    for (const bool factored : {false, true}) {
        const std::string without = PassTextOf(input.c_str(), factored, false);
        const std::string with = PassTextOf(input.c_str(), factored, true);
        QVERIFY2(without == with, (std::string(factored ? "factored: " : "standard: ") + without + " against "
                                   + with).c_str());
    }
}

void TestPassContexts::keptFormsDecideEquality_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("the same sum") << "x^2 + 3x + 2" << "x^2 + 3x + 2";
    QTest::newRow("factors in another order") << "2x*(x + 3)" << "(x + 3)*2x";
    QTest::newRow("root of a reordered sum") << "sqrt(x^2 + 1)/x" << "sqrt(1 + x^2)/x";
    QTest::newRow("different roots") << "sqrt(x^2 + 1)/x" << "sqrt(x^2 + 2)/x";
    QTest::newRow("power and its expansion") << "(x + 1)^2" << "x^2 + 2x + 1";
    QTest::newRow("opposite sums") << "-(x^2 - 3x)" << "3x - x^2";
}

void TestPassContexts::keptFormsDecideEquality()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const MExpression x(a.toStdString().c_str());
    const MExpression y(b.toStdString().c_str());
    const bool outside = x.IsEqual(y);
    QCOMPARE(y.IsEqual(x), outside);
    const SimplifyNesting level;
    // The first comparison keeps the forms, the second is given them.
    QCOMPARE(x.IsEqual(y), outside);
    QCOMPARE(y.IsEqual(x), outside);
    QVERIFY(x.IsEqual(MExpression(x)));
}

void TestPassContexts::encodingsTellShapesApart_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Trees that differ in how their nodes nest: the words hold no mark of where a child ends.
    QTest::newRow("product in a sum") << "x*y + z" << "x*(y + z)";
    QTest::newRow("power of a function") << "sin(x)^2" << "sin(x^2)";
    QTest::newRow("quotient's parts") << "(x + 1)/(y + 2)" << "(x + 1 + y)/2";
}

void TestPassContexts::encodingsTellShapesApart()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const MExpression x(a.toStdString().c_str());
    const MExpression y(b.toStdString().c_str());
    std::vector<uint64_t> code;
    QVERIFY(PassMemo::Encode(x, code));
    QVERIFY(PassMemo::IsEncodingOf(code, x));
    QVERIFY(!PassMemo::IsEncodingOf(code, y));
}

void TestPassContexts::missingChildIsNotEncoded()
{
    const MExpression e(NodeSum, new MExpression(1), nullptr);
    std::vector<uint64_t> code;
    QVERIFY(!PassMemo::Encode(e, code));
    QVERIFY(!PassMemo::IsEncodingOf(code, e));
}

namespace {

// Twelve sines of x + k, k = first, ...: more nodes than a large sum needs.
std::string SumOfSines(int first, int last)
{
    std::string text;
    for (int k = first; k < first + 11; ++k)
        text += "sin(x + " + std::to_string(k) + ") + ";
    return text + "sin(x + " + std::to_string(last) + ")";
}

} // namespace

void TestPassContexts::keptLargeSumOnlyForItsEqual_data()
{
    QTest::addColumn<QString>("other");
    // The look-ups outside a trial compare with the kept large inputs without encoding: the one equal
    // is handed its result, those that differ only below the first node are not.
    QTest::newRow("equal") << QString::fromStdString(SumOfSines(1, 12));
    QTest::newRow("last term differs") << QString::fromStdString(SumOfSines(1, 13));
    QTest::newRow("first term differs") << QString::fromStdString(SumOfSines(2, 12));
}

void TestPassContexts::keptLargeSumOnlyForItsEqual()
{
    QFETCH(QString, other);
    const std::string kept = SumOfSines(1, 12);
    const std::string input = other.toStdString();
    MExpression alone(input.c_str());
    alone.SimplifyNode(nullptr);
    const SimplifyNesting level;
    {
        const PassMemo::Trial trial;
        MExpression e(kept.c_str());
        e.SimplifyNode(nullptr);
    }
    MExpression e(input.c_str());
    e.SimplifyNode(nullptr);
    QCOMPARE(std::string(static_cast<const char*>(e.ToText())), std::string(static_cast<const char*>(alone.ToText())));
}

namespace {

// Whether the standard pass of the node trips the depth bound when entered this many levels below it, with
// the passes of the parts first kept at the outermost level when warm.
bool TripsBelowBound(const std::string& node, const std::string& part, int below, bool warm)
{
    std::vector<std::unique_ptr<SimplifyNesting>> levels;
    levels.emplace_back(new SimplifyNesting);
    if (warm) {
        MExpression p(part.c_str());
        p.SimplifyNode(nullptr);
        MExpression n(node.c_str());
        n.SimplifyNode(nullptr);
    }
    while (SimplifyNesting::Depth() < SimplifyNesting::MaxDepth - below)
        levels.emplace_back(new SimplifyNesting);
    MExpression e(node.c_str());
    e.SimplifyNode(nullptr);
    const bool tripped = SimplifyNesting::Tripped();
    while (!levels.empty())
        levels.pop_back();
    return tripped;
}

} // namespace

void TestPassContexts::keptResultNestsAsItsPass_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("part");
    // A kept pass that was itself handed the result of a part nested as deep as the part's pass did: a
    // result is handed out only where its pass would have stayed within the depth bound.
    QTest::newRow("root of a sine") << "sqrt(sin((x^2 - 1)/(x + 1)) + 2)" << "sin((x^2 - 1)/(x + 1))";
}

void TestPassContexts::keptResultNestsAsItsPass()
{
    QFETCH(QString, node);
    QFETCH(QString, part);
    const std::string n = node.toStdString();
    const std::string p = part.toStdString();
    int changes = 0;
    bool last = true;
    for (int below = 0; below < 48; ++below) {
        const bool fresh = TripsBelowBound(n, p, below, false);
        QCOMPARE(TripsBelowBound(n, p, below, true), fresh);
        changes += fresh != last ? 1 : 0;
        last = fresh;
    }
    // The pass trips close to the bound and passes further from it.
    QCOMPARE(changes, 1);
}

namespace {

using namespace field_changes;

} // namespace

void TestPassContexts::everyEncodedFieldMisses_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < FieldChanges().size(); ++i)
        QTest::newRow(FieldChanges()[i].field) << int(i);
}

// A result kept for a tree is never handed to one that differs from it in one field a pass may read.
void TestPassContexts::everyEncodedFieldMisses()
{
    QFETCH(int, row);
    const MExpression input = DirtyTree();
    MExpression changed(input);
    FieldChanges()[row].change(changed);
    std::vector<uint64_t> code;
    QVERIFY(PassMemo::Encode(input, code));
    QVERIFY(!PassMemo::IsEncodingOf(code, changed));
    const SimplifyNesting level;
    {
        PassMemo memo(input, nullptr, RulePassStandard, true);
        QVERIFY(!memo.Kept());
        memo.Keep(input, nullptr);
    }
    const MExpression copy(input);
    const PassMemo same(copy, nullptr, RulePassStandard, true);
    QVERIFY(same.Kept());
    const PassMemo other(changed, nullptr, RulePassStandard, true);
    QVERIFY(!other.Kept());
}

WS_TEST_GUILESS_MAIN(TestPassContexts)

#include "tst_PassContexts.moc"
