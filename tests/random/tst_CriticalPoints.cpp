// Tests of the critical values of a function: the merge of zeros, poles and undefined points, the
// critical- and inflection-point finders and their flags, evaluation near a point and the window test.
#include "TestMain.h"
#include "AnalysisChecks.h"

#include "CriticalPoints.h"

#include "MSolutionSet.h"

#include "MExpression.h"
#include "MLogFile.h"

#include <QtTest/QtTest>

namespace {

// Takes expressions that need not have a numeric value, such as y or 1/0, so the merge can be
// given heads that it has to skip. An empty vector stands for a list that has already ended.
MSolutionSet SetOf(const std::vector<MExpression>& values)
{
    MSolutionSet set;
    for (const MExpression& v : values)
        set.Append(v, 1);
    return set;
}

bool Ascending(const std::vector<double>& values)
{
    // Starts at the second value, so an empty or one-element list counts as ascending.
    for (size_t i = 1; i < values.size(); ++i) {
        // The comparison is strict, so a repeated value fails too and the merge is shown to be
        // free of duplicates. Writing it as a negated less-than also rejects a NaN.
        if (!(values[i - 1] < values[i]))
            return false;
    }
    return true;
}

} // namespace

class TestCriticalPoints : public QObject
{
    Q_OBJECT

private slots:
    void mergedValuesOfFunctions_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("merged");
        // The zeros of x^3 - 3x are 0 and the two square roots of 3, with six significant digits
        // in the text.
        QTest::newRow("cubic") << "x^3 - 3x" << "-1.73205 0 1.73205";
        QTest::newRow("pole") << "-1/x^2" << "0";
        // The zeros are -1 and 2, the poles 0 and 3, so the merge has to switch between its lists
        // at each step.
        QTest::newRow("zeros and poles interleave") << "(x + 1)(x - 2)/(x(x - 3))" << "-1 0 2 3";
        // A function without critical values is a success with an empty result. This differs from
        // a solver failure, where the function returns false.
        QTest::newRow("no critical value") << "x^2 + 1" << "";
        QTest::newRow("constant") << "5" << "";
        // The pole -20000 and the zero 10000 both lie beyond 9999 in size, and neither may be
        // lost.
        QTest::newRow("beyond the sentinel") << "(x - 10000)/(x + 20000)" << "-20000 10000";
    }
    void mergedValuesOfFunctions()
    {
        QFETCH(QString, f);
        QFETCH(QString, merged);
        // The lists are passed as zeros, undefined points, poles. MergeSortedCriticalValues takes
        // the poles before the undefined points, so the two calls are easy to mix up.
        MSolutionSet out, zeros, undefinedPoints, poles;
        QVERIFY(MergeCriticalValues(Expr(qPrintable(f)), out, zeros, undefinedPoints, poles));
        QCOMPARE(ValuesText(out), merged);
    }

    // The merge step on lists given directly: interleaving, equal heads, ended lists, values at and
    // beyond 9999 and heads without a numeric value all end, ascending and distinct.
    void mergeStepEndsOnEveryList_data()
    {
        // The columns follow the argument order of the merge step: zeros, poles, undefined points.
        QTest::addColumn<QStringList>("zeros");
        QTest::addColumn<QStringList>("poles");
        QTest::addColumn<QStringList>("undefinedPoints");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<bool>("complete");
        QTest::newRow("interleaved") << QStringList{"-1", "2"} << QStringList{"0"} << QStringList{"1"} << "-1 0 1 2" << true;
        QTest::newRow("two equal heads") << QStringList{"1", "3"} << QStringList{"1"} << QStringList{} << "1 3" << true;
        QTest::newRow("three equal heads") << QStringList{"2"} << QStringList{"2"} << QStringList{"2"} << "2" << true;
        // 1/2, 0.5 and 2/4 are equal as numbers though written differently, so they must be taken
        // together as one value.
        QTest::newRow("equal heads written two ways")
            << QStringList{"1/2"} << QStringList{"0.5"} << QStringList{"2/4", "5"} << "0.5 5" << true;
        // 9999 is a legitimate value here and must not be mistaken for the end of a list. The
        // larger 10000 still follows it.
        QTest::newRow("ended list and the sentinel")
            << QStringList{} << QStringList{"9999"} << QStringList{"-3", "10000"} << "-3 9999 10000" << true;
        QTest::newRow("all beyond 9999") << QStringList{"20000"} << QStringList{"9999"} << QStringList{} << "9999 20000" << true;
        // y and 1/0 have no number to sort by. They are skipped, the values after them are still
        // merged, and the false result tells the caller that something was left out.
        QTest::newRow("head without a value") << QStringList{"y", "1"} << QStringList{"1/0"} << QStringList{"0"} << "0 1" << false;
        // The input lists need not be sorted: 3 before -2 still comes out as -2, 0, 3.
        QTest::newRow("unsorted input") << QStringList{"3", "-2"} << QStringList{} << QStringList{"0"} << "-2 0 3" << true;
        QTest::newRow("all empty") << QStringList{} << QStringList{} << QStringList{} << "" << true;
    }
    void mergeStepEndsOnEveryList()
    {
        QFETCH(QStringList, zeros);
        QFETCH(QStringList, poles);
        QFETCH(QStringList, undefinedPoints);
        QFETCH(QString, merged);
        QFETCH(bool, complete);
        auto toSet = [](const QStringList& texts) {
            std::vector<MExpression> values;
            for (const QString& t : texts)
                values.push_back(Expr(qPrintable(t)));
            return SetOf(values);
        };
        MSolutionSet out;
        QCOMPARE(MergeSortedCriticalValues(toSet(zeros), toSet(poles), toSet(undefinedPoints), out), complete);
        QCOMPARE(ValuesText(out), merged);
        // Checked on the numbers, because the text above shows rounded values and could hide a
        // small error in the order.
        QVERIFY(Ascending(ReadValues(out)));
    }

    void unevaluableHeadIsLogged()
    {
        // The directory and the log in it are removed when this object is destroyed at the end of
        // the test.
        QTemporaryDir dir;
        const QString path = dir.filePath("debug.log");
        MLogFile log(CString(path.toUtf8().constData()), 1, 0);
        // The current log is a global pointer to a local object, so it must be reset before the
        // function is left.
        MLogFile::SetCurrent(&log);
        MSolutionSet out;
        MergeSortedCriticalValues(SetOf({Expr("y"), MExpression(1)}), SetOf({}), SetOf({}), out);
        // Reset before the first check, since a failing QCOMPARE returns at once and would leave
        // the pointer aimed at a destroyed log.
        MLogFile::SetCurrent(nullptr);
        QCOMPARE(ValuesText(out), QString("1"));
        // The log object still exists here, so the message must have reached the file without
        // waiting for the log to close.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("(W) MergeCriticalValues: skipped a value of the zeros"), text.constData());
    }

    // The solver cannot solve a cubic with irrational zeros, nor an equation in two variables.
    void solverFailureGivesNoValues_data()
    {
        // Only the derivative varies. The rows include an illegal text and an equation with
        // infinitely many solutions, cos(x) = 0, which counts as a failure because there is no
        // finite list to merge.
        QTest::addColumn<QString>("g");
        QTest::newRow("cubic with irrational zeros") << "-8x^3 - 36x^2 + 112x + 432";
        QTest::newRow("two variables") << "x*y - 1";
        QTest::newRow("illegal") << "x+)";
        QTest::newRow("general solutions") << "cos(x)";
    }
    void solverFailureGivesNoValues()
    {
        QFETCH(QString, g);
        MSolutionSet out, zeros, undefinedPoints, poles;
        QVERIFY(!MergeCriticalValues(Expr(qPrintable(g)), out, zeros, undefinedPoints, poles));
        QCOMPARE(out.GetCount(), 0);
        MSolutionSet points;
        // Flag 0 here and flag 1 in the next call both turn the sign test off. The empty result
        // therefore comes from the solver failure and not from a candidate being rejected.
        FindCriticalPoints(Expr("x"), Expr(qPrintable(g)), points, 0);
        FindInflectionPoints(Expr("x"), Expr(qPrintable(g)), points, 1);
        QCOMPARE(points.GetCount(), 0);
    }

    // The flags work in opposite senses: for critical points 1 asks for a sign change of the
    // derivative, for inflection points 0 does. For the latter the derivative column holds the
    // second derivative.
    void pointFindersHonourOppositeFlags_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("derivative");
        QTest::addColumn<bool>("inflection");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("points");
        // 3x^2 is zero at 0 but positive on both sides, so the sign test drops the point. Without
        // the test the next row keeps it.
        QTest::newRow("x^3 critical, sign test") << "x^3" << "3x^2" << false << 1 << "";
        QTest::newRow("x^3 critical, no sign test") << "x^3" << "3x^2" << false << 0 << "0";
        QTest::newRow("x^2 - 2x critical, sign test") << "x^2 - 2x" << "2x - 2" << false << 1 << "1";
        // The derivative has a pole at 0, yet 1/x has no value there either, so 0 is not a point
        // of the curve and is left out.
        QTest::newRow("1/x critical") << "1/x" << "-1/x^2" << false << 0 << "";
        QTest::newRow("1/x inflection") << "1/x" << "2/x^3" << true << 1 << "";
        QTest::newRow("x^4 inflection, sign test") << "x^4" << "12x^2" << true << 0 << "";
        QTest::newRow("x^4 inflection, accepted") << "x^4" << "12x^2" << true << 1 << "0";
        QTest::newRow("x^3 inflection, sign test") << "x^3 - 3x" << "6x" << true << 0 << "0";
        // The derivative is undefined at 0 while |x| is defined there, and its sign goes from -1
        // to 1. The corner therefore counts as a critical point.
        QTest::newRow("corner of |x|: derivative undefined") << "abs(x)" << "x/abs(x)" << false << 1 << "0";
        QTest::newRow("no critical value") << "x" << "1" << false << 0 << "";
    }
    void pointFindersHonourOppositeFlags()
    {
        QFETCH(QString, f);
        QFETCH(QString, derivative);
        QFETCH(bool, inflection);
        QFETCH(int, flag);
        QFETCH(QString, points);
        MSolutionSet result;
        if (inflection)
            FindInflectionPoints(Expr(qPrintable(f)), Expr(qPrintable(derivative)), result, flag);
        else
            FindCriticalPoints(Expr(qPrintable(f)), Expr(qPrintable(derivative)), result, flag);
        QCOMPARE(ValuesText(result), points);
    }

    void findersAppendWithoutDuplicates()
    {
        MSolutionSet result;
        // The finders must neither clear nor sort what the caller's set already holds. The 5 stays
        // in front, and the value 1, found twice, is added once.
        result.AddSolution(MExpression(5), 1);
        FindCriticalPoints(Expr("x^2 - 2x"), Expr("2x - 2"), result, 1);
        FindCriticalPoints(Expr("x^2 - 2x"), Expr("2x - 2"), result, 0);
        QCOMPARE(ValuesText(result), QString("5 1"));
    }

    void evaluateNearPointBySide_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("value");
        // The step to either side is 0.1: 1.9^2 = 3.61 on the left and 2.1^2 = 4.41 on the right.
        // Only 0 and 1 have their own meaning; the other sides tried here go to the right.
        QTest::newRow("at the point") << 0 << 4.0;
        QTest::newRow("left") << 1 << 3.61;
        QTest::newRow("right") << 2 << 4.41;
        QTest::newRow("any other side is right") << 5 << 4.41;
        QTest::newRow("negative side is right") << -1 << 4.41;
    }
    void evaluateNearPointBySide()
    {
        QFETCH(int, side);
        QFETCH(double, value);
        double v = 0;
        QVERIFY(EvaluateNearPoint(Expr("x^2"), MExpression(2), v, side));
        QVERIFY(std::fabs(v - value) < 1e-9);
    }

    void evaluateNearPointFailures()
    {
        // A marker value: after three failed calls v must still be 7, so a caller keeps its old
        // number when the evaluation fails.
        double v = 7;
        QVERIFY(!EvaluateNearPoint(Expr("1/(x - 2)"), MExpression(2), v, 0));
        // The left neighbour of 0 is -0.1, where the square root is not real.
        QVERIFY(!EvaluateNearPoint(Expr("sqrt(x)"), MExpression(0), v, 1));
        QVERIFY(!EvaluateNearPoint(Expr("x^2"), Expr("1/0"), v, 0));
        QCOMPARE(v, 7.0);
        // The same function that failed at 2 has a value at 2.1, namely 10. This call comes last
        // because it overwrites v.
        QVERIFY(EvaluateNearPoint(Expr("1/(x - 2)"), MExpression(2), v, 2));
    }

    void windowBoundsAreStrict_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("x0");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fits");
        // Neighbouring rows close in on the limits. Mode 2 rejects x = 3 and takes 2.9, mode 0
        // rejects the point (7.1, 7.1) and takes (7, 7), and mode 4 rejects y = 5.1 and takes 5.
        QTest::newRow("x^2 at 3, mode 0") << "x^2" << "3" << 0 << false;
        QTest::newRow("x^2 at 3, mode 1") << "x^2" << "3" << 1 << true;
        QTest::newRow("x^2 at 3, mode 2: |x| < 3 strict") << "x^2" << "3" << 2 << false;
        QTest::newRow("x^2 at 2.9, mode 2") << "x^2" << "2.9" << 2 << true;
        // In mode 3 a point on the x axis does not fit, while y = 1 does.
        QTest::newRow("x^2 at 0, mode 3: y above 0") << "x^2" << "0" << 3 << false;
        QTest::newRow("x^2 at 1, mode 3") << "x^2" << "1" << 3 << true;
        QTest::newRow("x at 7.1, mode 0: strict") << "x" << "7.1" << 0 << false;
        QTest::newRow("x at 7, mode 0") << "x" << "7" << 0 << true;
        QTest::newRow("y = 5.1, mode 4: strict") << "x + 4.1" << "1" << 4 << false;
        QTest::newRow("y = 5, mode 4") << "x + 4" << "1" << 4 << true;
        QTest::newRow("x at 14.1, mode 5: strict") << "1" << "14.1" << 5 << false;
        // 3.7^2 is 13.69, which mode 5 still accepts.
        QTest::newRow("x^2 at 3.7, mode 5") << "x^2" << "3.7" << 5 << true;
        QTest::newRow("y = 13.1, mode 3: strict") << "x + 12.1" << "1" << 3 << false;
        QTest::newRow("sin in radians") << "sin(x)" << "3" << 0 << true;
        // A point without a value fits no window, whatever the mode. An imaginary value and a
        // leftover second variable are turned down in the same way.
        for (int mode : {0, 1, 2, 3, 4, 5})
            QTest::newRow(qPrintable(QString("undefined point, mode %1").arg(mode))) << "1/(x - 2)" << "2" << mode << false;
        QTest::newRow("imaginary value") << "sqrt(x)" << "-4" << 1 << false;
        QTest::newRow("two variables") << "x*y" << "1" << 1 << false;
    }
    void windowBoundsAreStrict()
    {
        QFETCH(QString, f);
        QFETCH(QString, x0);
        QFETCH(int, mode);
        QFETCH(bool, fits);
        QCOMPARE(PointFitsWindow(Expr(qPrintable(f)), Expr(qPrintable(x0)), mode), fits);
    }

    void routinesLeaveTheirInputs()
    {
        const MExpression f = Expr("x^3 - 3x");
        const MExpression d = Expr("3x^2 - 3");
        // Copies taken before the calls, so that a simplification or substitution done in place
        // would show up in the comparison. The results of the calls themselves do not matter here.
        const MExpression fCopy(f), dCopy(d);
        MSolutionSet result;
        FindCriticalPoints(f, d, result, 1);
        double v = 0;
        EvaluateNearPoint(f, MExpression(1), v, 1);
        PointFitsWindow(f, MExpression(1), 0);
        QVERIFY(f.IsIdentical(fCopy));
        QVERIFY(d.IsIdentical(dCopy));
    }
};

WS_TEST_GUILESS_MAIN(TestCriticalPoints)
#include "tst_CriticalPoints.moc"
