// The rule engine ends on short texts whose exponents nest: simplifying, differentiating and simplifying
// again take bounded time and memory, and ordinary answers stay as they were.
#include "TestMain.h"
#include "LikeTermSums.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>

namespace RuleEngineBoundsTest {

// Generous for the sanitizer builds; a release build takes a small part of it.
constexpr qint64 BudgetMs = 15000;

// Parse, simplify in the given mode, differentiate with respect to x and simplify in the standard mode.
MExpression Pipeline(const char* text, int mode)
{
    MExpression e(text);
    e.Simplify(static_cast<MSimplifyMode>(mode));
    e.Differentiate('x', 0);
    e.Simplify(MSimplifyMode::Standard);
    return e;
}

class TestRuleEngineBounds : public QObject
{
    Q_OBJECT

private slots:
    void pipelineEnds_data();
    void pipelineEnds();
    void exponentSumsCollapse_data();
    void exponentSumsCollapse();
    void ordinaryDerivativesKeepTheirValues_data();
    void ordinaryDerivativesKeepTheirValues();
};

void TestRuleEngineBounds::pipelineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");

    const char* const texts[] = {"x^(x^65)+x^(x^65)*x^65/x",
                                 "x^(x^64)+x^(x^64)*x^64/x",
                                 "x^(x^257)*sqrt(x)",
                                 "x^(x^256)*sqrt(x)",
                                 "8x^x^3^d",
                                 "6^98^-x6^98^-h",
                                 "2x*x^(x^n)",
                                 "e^(5x+7/x^879xcccccccx8)",
                                 "x-x^-x1x",
                                 "rx^x9x^x",
                                 // found by fuzzing: towers under a root and a tower over a quotient
                                 "x^(MXXXXXXXXXx^257)*sqrt(x)^(MXXXXXXXXXx^256)*s",
                                 "x5/x^(x^62)+x^(x^65)*x^65/x",
                                 // a tower whose derivative holds x^3294 - 1, which the special forms split
                                 "+x^(x^54)^61/x"};
    for (const char* text : texts) {
        for (int mode : {int(MSimplifyMode::Standard), int(MSimplifyMode::Factored), int(MSimplifyMode::UntilStable)})
            QTest::addRow("%s, mode %d", text, mode) << QString::fromLatin1(text) << mode;
    }
}

void TestRuleEngineBounds::pipelineEnds()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QElapsedTimer timer;
    timer.start();
    const MExpression e = Pipeline(text.toLatin1().constData(), mode);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < BudgetMs, QByteArray::number(elapsed).constData());
    // Whatever step was not taken, the tree that comes back is a whole expression.
    QVERIFY(e.NodeCount() > 0);
}

void TestRuleEngineBounds::exponentSumsCollapse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("terms"); // after collapsing; 1 for a sum that became one term
    QTest::addColumn<bool>("changed");

    QTest::newRow("a + a + 256 - a, a = x^65") << "x^65+x^65+256-x^65" << 2 << true;
    QTest::newRow("x^65 - x^65") << "x^65-x^65" << 1 << true;
    QTest::newRow("2 sin x + 3 sin x") << "2sin(x)+3sin(x)" << 1 << true;
    QTest::newRow("x^(x^2) + x^(x^2) + 1") << "x^(x^2)+x^(x^2)+1" << 2 << true;
    QTest::newRow("unlike powers") << "x^65+x^66" << 2 << false;
    QTest::newRow("leaves are the leaf rules' work") << "x+x" << 2 << false;
    QTest::newRow("fraction coefficients stay") << "x^65/2+x^65/3" << 2 << false;
}

// The sums that the power steps build are collapsed, so that repeating a step cannot lengthen them.
void TestRuleEngineBounds::exponentSumsCollapse()
{
    QFETCH(QString, text);
    QFETCH(int, terms);
    QFETCH(bool, changed);
    const MExpression input(text.toLatin1().constData());
    MExpression e(input);
    e.Flatten();
    QCOMPARE(CollapseLikeTerms(e), changed);
    QCOMPARE(e.GetNodeType() == NodeSum ? e.GetChildCount() : 1, terms);
    double before = 0.0;
    double after = 0.0;
    QVERIFY(input.Evaluate(before, 'x', 1.01));
    QVERIFY(e.Evaluate(after, 'x', 1.01));
    QVERIFY2(std::fabs(before - after) < 1e-9 * std::max(1.0, std::fabs(before)), e.ToReadableText().GetString());
}

void TestRuleEngineBounds::ordinaryDerivativesKeepTheirValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");

    QTest::newRow("x^x") << "x^x" << 1.3;
    QTest::newRow("x^(x^2)") << "x^(x^2)" << 1.2;
    QTest::newRow("2x*x^(x^2)") << "2x*x^(x^2)" << 1.1;
    QTest::newRow("x^(x^3)*sqrt(x)") << "x^(x^3)*sqrt(x)" << 1.1;
    QTest::newRow("x^(x^3)+x^(x^3)*x^3/x") << "x^(x^3)+x^(x^3)*x^3/x" << 1.1;
    QTest::newRow("e^(5x+7/x^3)") << "e^(5x+7/x^3)" << 1.5;
    QTest::newRow("(x^2+1)/(x-3)") << "(x^2+1)/(x-3)" << 0.5;
}

// The derivative after each mode agrees with a central difference of the input.
void TestRuleEngineBounds::ordinaryDerivativesKeepTheirValues()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    const MExpression f(text.toLatin1().constData());
    const double h = 1e-6;
    double above = 0.0;
    double below = 0.0;
    QVERIFY(f.Evaluate(above, 'x', x + h));
    QVERIFY(f.Evaluate(below, 'x', x - h));
    const double slope = (above - below) / (2.0 * h);
    for (int mode : {int(MSimplifyMode::Standard), int(MSimplifyMode::Factored), int(MSimplifyMode::UntilStable)}) {
        const MExpression d = Pipeline(text.toLatin1().constData(), mode);
        double value = 0.0;
        QVERIFY2(d.Evaluate(value, 'x', x), d.ToReadableText().GetString());
        QVERIFY2(std::fabs(value - slope) < 1e-4 * std::max(1.0, std::fabs(slope)),
                 (QByteArray::number(mode) + ": " + d.ToReadableText().GetString()).constData());
    }
}

} // namespace RuleEngineBoundsTest

WS_TEST_GUILESS_MAIN(RuleEngineBoundsTest::TestRuleEngineBounds)

#include "tst_RuleEngineBounds.moc"
