// The tidy builders of derivative forms, a row per rule: factors 0 and 1, addends 0, 0 - b, a quotient
// by 1, and operands with a variable that are never taken for the constants.
#include "TestMain.h"
#include "StepCases.h"

#include "TidyBuilders.h"

#include "MExpression.h"

#include <QtTest/QtTest>

namespace tidy_builders_test {

// The table stores these values as int, which spares declaring the enums as Qt metatypes; the
// switches below therefore take an int.
enum Builder { Product, Sum, Difference, Quotient };
// What the builder must give: one operand, 0, -b, or the plain node over both.
enum Result { GivesA, GivesB, GivesZero, GivesMinusB, GivesNode };

// Calls the builder under test with a fresh output that is neither operand; the shared case is
// left to outMayBeAnOperand. Quotient is reached through the default branch.
MExpression Built(int builder, const MExpression& a, const MExpression& b)
{
    MExpression out;
    switch (builder) {
    case Product: return TidyProduct(out, a, b);
    case Sum: return TidySum(out, a, b);
    case Difference: return TidyDifference(out, a, b);
    default: return TidyQuotient(out, a, b);
    }
}

// Gives the untidied form for GivesNode rows. A difference is spelled as a sum with a negated
// addend, because the comparison looks at structure.
MExpression PlainNode(int builder, const MExpression& a, const MExpression& b)
{
    switch (builder) {
    case Product: return a * b;
    case Sum: return a + b;
    case Difference: return a + (-b);
    default: return a / b;
    }
}

// Checks the builders in two ways: a table compares each result with an expected tree put together
// by the plain operators, and a second slot passes the same object as output and operand.
class TestTidyBuilders : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void outMayBeAnOperand();
};

void TestTidyBuilders::rules_data()
{
    QTest::addColumn<int>("builder");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("result");
    // The rules look at the form of an operand, not its value: x - x equals 0 and x/x equals 1,
    // yet neither triggers a rule. 0 / b also stays a quotient, unlike 0 * b. For 1 * 1 and 1 / 1
    // both operands are the same, so naming A or B makes no difference there.
    const struct {
        const char* tag;
        Builder builder;
        const char* a;
        const char* b;
        Result result;
    } rows[] = {
        {"0 * b is 0", Product, "0", "3x^2", GivesZero},
        {"a * 0 is 0", Product, "x + 1", "0", GivesZero},
        {"0 * 1 is 0", Product, "0", "1", GivesZero},
        {"1 * b is b", Product, "1", "x^2 - 4", GivesB},
        {"a * 1 is a", Product, "2x^3", "1", GivesA},
        {"1 * 1 is 1", Product, "1", "1", GivesB},
        {"2 * b is a product", Product, "2", "x + 5", GivesNode},
        {"a * b is a product", Product, "x^2 + 1", "x - 3", GivesNode},
        {"-1 * b is a product", Product, "-1", "x", GivesNode},
        {"x - x is no factor 0", Product, "x - x", "5", GivesNode},
        {"x/x is no factor 1", Product, "x/x", "x + 2", GivesNode},
        {"0 + b is b", Sum, "0", "4x", GivesB},
        {"a + 0 is a", Sum, "x^2 - 1", "0", GivesA},
        {"0 + 0 is 0", Sum, "0", "0", GivesZero},
        {"a + 1 is a sum", Sum, "x", "1", GivesNode},
        {"x - x is no addend 0", Sum, "x - x", "2", GivesNode},
        {"0 - 0 is 0", Difference, "0", "0", GivesZero},
        {"0 - b is -b", Difference, "0", "x^2 + 3", GivesMinusB},
        {"a - 0 is a", Difference, "6x", "0", GivesA},
        {"a - b is a + (-b)", Difference, "2x", "x^2", GivesNode},
        {"a - 1 is a + (-1)", Difference, "x", "1", GivesNode},
        {"x - x is no minuend 0", Difference, "x - x", "x", GivesNode},
        {"a / 1 is a", Quotient, "x^2 + x", "1", GivesA},
        {"1 / 1 is 1", Quotient, "1", "1", GivesA},
        {"a / 2 is a quotient", Quotient, "x + 1", "2", GivesNode},
        {"0 / b is a quotient", Quotient, "0", "x + 1", GivesNode},
        {"1 / b is a quotient", Quotient, "1", "x", GivesNode},
        {"x/x is no divisor 1", Quotient, "3", "x/x", GivesNode},
    };
    // The casts matter because QFETCH asks for the exact column type, here int and QByteArray.
    for (const auto& r : rows)
        QTest::newRow(r.tag) << int(r.builder) << QByteArray(r.a) << QByteArray(r.b) << int(r.result);
}

void TestTidyBuilders::rules()
{
    QFETCH(int, builder);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, result);
    const MExpression ea(a.constData());
    const MExpression eb(b.constData());
    MExpression expected;
    // The expected tree comes from the operands themselves, so a row needs to name just the kind
    // of result.
    switch (result) {
    case GivesA: expected = ea; break;
    case GivesB: expected = eb; break;
    case GivesZero: expected = MExpression(0); break;
    case GivesMinusB: expected = -eb; break;
    default: expected = PlainNode(builder, ea, eb); break;
    }
    const MExpression built = Built(builder, ea, eb);
    QVERIFY2(built.IsIdentical(expected), (Describe(built) + " but expected " + Describe(expected)).constData());
    // The operands are copied, never taken apart.
    QVERIFY(ea.IsIdentical(MExpression(a.constData())));
    QVERIFY(eb.IsIdentical(MExpression(b.constData())));
}

// A builder must finish reading its operands before it overwrites the output.
void TestTidyBuilders::outMayBeAnOperand()
{
    MExpression a("x + 1");
    const MExpression b("x - 2");
    TidyProduct(a, a, b);
    // The expected product parses x + 1 anew, because a now holds the result.
    QVERIFY(a.IsIdentical(MExpression("x + 1") * b));
    MExpression c("3x");
    // The zero rule makes the output its own source here: 0 + c must leave 3x in c, not an emptied
    // node.
    TidySum(c, MExpression(0), c);
    QVERIFY(c.IsIdentical(MExpression("3x")));
    MExpression d("x^2");
    // One object fills all three roles, and the quotient must still hold two full copies of x^2,
    // uncancelled.
    TidyQuotient(d, d, d);
    QVERIFY(d.IsIdentical(MExpression("x^2") / MExpression("x^2")));
    MExpression e("x");
    TidyDifference(e, MExpression(0), e);
    QVERIFY(e.IsIdentical(-MExpression("x")));
}

} // namespace tidy_builders_test

WS_TEST_GUILESS_MAIN(tidy_builders_test::TestTidyBuilders)
#include "tst_TidyBuilders.moc"
