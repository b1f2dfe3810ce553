// Properties of simplification over many expressions and every mode: a second run changes nothing, values stay.
#include "TestMain.h"
#include "../expression/ExpressionShape.h"

#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cmath>

namespace SimplifyPropertiesTest {

// Single-variable expressions in x of the shapes the generators build, plus constants.
const char* const Expressions[] = {
    "x + 0", "3x^2 - 2x + 1", "x^2 - 1", "(x + 1)(x - 1)", "(x + 1)^2", "(x - 2)^3 + x", "2x*3*x",
    "0*x + x", "x/(x + 1)", "(x^2 + 3x + 2)/(x + 1)", "1/x + 1/(x + 1)", "x/(2/(x + 3))", "(3/4)x + 1/2",
    "x^(1/2)", "x^(-2)", "(2x)^3", "((x + 1)^2)^3", "sqrt(x + 4)", "root(3, 8x)", "sqrt(12)", "abs(x - 5)",
    "abs(-3) + x", "abs(abs(x))", "ln(x + 2)", "log(2, x + 8)", "log(2, 8)", "e^x + 2", "2^x", "sin(x)^2 + cos(x)^2",
    "sin(30) + x", "cos(2x + 60)", "tan(x)/sec(x)", "csc(x) + cot(x)", "arcsin(1/2) + x", "arctan(x/3)",
    "floor(x) + floor(2.5)", "factorial(4) - x", "perm(5, 2) + comb(5, 2)*x", "compose(sin(x), x^2)",
    "lim(t, 2, t^2 + x)", "2.5x + 0.5", "x*x*x", "(x^3 - 1)/(x - 1)", "sqrt(x^2 + 2x + 1)", "-(x - 3)",
    "x - (2 - x)", "(x + 1)/(x + 1)", "3", "-7/14", "pi*x"};

// The codes are plain integers, cast to MSimplifyMode at each call. 645 and the last four have no
// entry in ModeName; they run so that the two properties are checked for such codes too.
const int Modes[] = {600, 601, 603, 604, 605, 606, 607, 610, 630, 631, 632, 641, 642, 643, 644, 645, 646, 647,
                     660, 670, 671, 672, 700, 710, 599, 602, 711, 800};

// A row name saying which mode a row runs, and whether the code is one of the table.
QString ModeName(int mode)
{
    static const QHash<int, const char*> names = {
        {600, "standard"}, {601, "factored"}, {603, "divided"}, {604, "shortest"}, {605, "flatten"},
        {606, "tidy products"}, {607, "exponent form"}, {610, "normalize"}, {630, "arrange factors"},
        {631, "arrange factors merged"}, {632, "arrange numerator"}, {641, "positive exponents"},
        {642, "negative exponents"}, {643, "positive exponents combined"}, {644, "positive exponents split"},
        {646, "negative exponents combined"}, {647, "negative exponents split"}, {660, "signs"},
        {670, "coefficient form"}, {671, "factored plain"}, {672, "until stable"}, {700, "normalize terms"},
        {710, "tidy"}};
    // The number comes first so that row names stay distinct even for codes which share the
    // fallback text.
    return QString("%1 %2").arg(mode).arg(names.value(mode, "(no mode: coefficients split only)"));
}

// None of the points is 0 or 1, where 1/x or (x^3 - 1)/(x - 1) has no value.
const double Points[] = {0.37, 1.3, 2.9};

// Allows a relative error of 1e-9 for values above 1 and the same absolute error for smaller ones.
bool Close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Both tests make one row of each mode and loop over the expressions inside it. The first compares
// a simplified expression with a second run on it, then with the original by value; the second
// compares runs with and without an options record.
class TestSimplifyProperties : public QObject
{
    Q_OBJECT

private slots:
    void secondRunChangesNothing_data();
    void secondRunChangesNothing();
    void optionsRecordMatchesNone_data();
    void optionsRecordMatchesNone();
};

void TestSimplifyProperties::secondRunChangesNothing_data()
{
    QTest::addColumn<int>("mode");
    for (const int mode : Modes)
        QTest::newRow(qPrintable(ModeName(mode))) << mode;
}

void TestSimplifyProperties::secondRunChangesNothing()
{
    QFETCH(int, mode);
    for (const char* text : Expressions) {
        const MExpression original(text);
        QVERIFY2(original.IsLegal(), text);
        MExpression once(original);
        once.Simplify(MSimplifyMode(mode));
        // The second run works on a copy, because the first result is still needed for both
        // comparisons.
        MExpression twice(once);
        twice.Simplify(MSimplifyMode(mode));
        // The shapes of both results go into the message, since two different trees can read the
        // same as text.
        const QByteArray context = QByteArray(text) + " -> " + Shape(once).toUtf8() + " / " + Shape(twice).toUtf8();
        QVERIFY2(twice.IsIdentical(once), context.constData());
        for (const double x : Points) {
            double before = 0;
            // Points where the original has no finite value say nothing about the rewrite and are
            // skipped. Where it has one, the simplified form must have one too.
            if (!original.Evaluate(before, 'x', x) || !std::isfinite(before))
                continue;
            double after = 0;
            QVERIFY2(once.Evaluate(after, 'x', x), context.constData());
            QVERIFY2(Close(before, after), (context + " at " + QByteArray::number(x)).constData());
        }
    }
}

void TestSimplifyProperties::optionsRecordMatchesNone_data()
{
    // The same rows serve both tests, so a mode added to the table is covered twice.
    secondRunChangesNothing_data();
}

void TestSimplifyProperties::optionsRecordMatchesNone()
{
    // A default record and no record at all give the same results.
    QFETCH(int, mode);
    for (const char* text : Expressions) {
        MExpression withRecord(text);
        MExpression without(text);
        // The record is created anew for each expression, so nothing a run might write into it
        // reaches the next one.
        MSimplifyOptions options;
        withRecord.Simplify(MSimplifyMode(mode), &options);
        without.Simplify(MSimplifyMode(mode), nullptr);
        // The trees must be identical; equal values would not be enough.
        QVERIFY2(withRecord.IsIdentical(without), text);
    }
}

} // namespace SimplifyPropertiesTest

WS_TEST_GUILESS_MAIN(SimplifyPropertiesTest::TestSimplifyProperties)
#include "tst_SimplifyProperties.moc"
