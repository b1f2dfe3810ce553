// Gathering the logarithms of whole numbers in sums, a row per case: pairs that make one logarithm or
// its negative, longer groups, groups that vanish, equal multiples, sums inside other nodes, and the
// sums left as they are (a pair neither of whose numbers divides the other, two bases, unequal
// multiples, variables, products past the bound).
#include "TestMain.h"
#include "StepCases.h"

#include "WholeNumberLogs.h"

#include "MExpression.h"

#include <QtTest/QtTest>

namespace whole_number_logs_test {

class TestWholeNumberLogs : public QObject
{
    Q_OBJECT

private slots:
    void gathered_data();
    void gathered();
};

void TestWholeNumberLogs::gathered_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("changes");
    const struct {
        const char* tag;
        const char* input;
        const char* expected;
        bool changes;
    } rows[] = {
        {"a quotient of whole numbers", "ln(4) - ln(2)", "ln(2)", true},
        {"a product", "ln(5) + ln(7)", "ln(35)", true},
        {"the other way round", "ln(2) - ln(4)", "-ln(2)", true},
        {"a quotient of 12 and 2", "ln(12) - ln(2)", "ln(6)", true},
        {"both taken away", "-ln(2) - ln(3)", "-ln(6)", true},
        {"three terms", "ln(2) + ln(3) - ln(5)", "ln(6) - ln(5)", true},
        {"three terms reduced", "ln(6) + ln(2) - ln(4)", "ln(3)", true},
        {"a group that vanishes", "ln(2) + ln(3) - ln(6)", "0", true},
        {"beside a variable", "ln(abs(x)) + ln(4) - ln(2)", "ln(abs(x)) + ln(2)", true},
        {"inside a quotient", "(ln(4) - ln(2)) / 2", "ln(2) / 2", true},
        {"another base", "log(10, 5) + log(10, 3)", "log(10, 15)", true},
        {"equal multiples", "2ln(2) - 2ln(4)", "-2ln(2)", true},
        {"equal multiples added", "3ln(5) + 3ln(7)", "3ln(35)", true},
        {"a pair that stays", "ln(5) - ln(2)", "ln(5) - ln(2)", false},
        {"a pair of no whole quotient", "ln(4) - ln(6)", "ln(4) - ln(6)", false},
        {"two bases", "ln(4) - log(10, 2)", "ln(4) - log(10, 2)", false},
        {"unequal multiples", "2ln(3) - ln(2)", "2ln(3) - ln(2)", false},
        {"a variable argument", "ln(4) - ln(x)", "ln(4) - ln(x)", false},
        {"a product past the bound", "ln(65536) + ln(65537)", "ln(65536) + ln(65537)", false},
    };
    for (const auto& r : rows)
        QTest::newRow(r.tag) << QByteArray(r.input) << QByteArray(r.expected) << r.changes;
}

void TestWholeNumberLogs::gathered()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(bool, changes);
    // The forms as a caller holds them: simplified before and after.
    MExpression e(input.constData());
    e.Simplify(MSimplifyMode::Standard);
    const MExpression before(e);
    QCOMPARE(CombineWholeNumberLogs(e), changes);
    if (!changes)
        QVERIFY2(e.IsIdentical(before), Describe(e).constData());
    e.Simplify(MSimplifyMode::Standard);
    MExpression want(expected.constData());
    want.Simplify(MSimplifyMode::Standard);
    QVERIFY2(e.IsIdentical(want), (Describe(e) + " but expected " + Describe(want)).constData());
}

} // namespace whole_number_logs_test

WS_TEST_GUILESS_MAIN(whole_number_logs_test::TestWholeNumberLogs)
#include "tst_WholeNumberLogs.moc"
