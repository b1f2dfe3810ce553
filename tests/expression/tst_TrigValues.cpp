// Tests of the exact trigonometric values, the inverse values and the general solutions of equations.
#include "TestMain.h"
#include "TrigValues.h"

#include "ExpressionMetaType.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MSimplifyOptions.h"
#include "MSolutionSink.h"
#include "MTerm.h"
#include "VariableCodes.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace TrigValuesTest {

// Checks the exact values of the six trigonometric functions, their inverses in degrees, angles
// written in radians, and the general solutions of equations such as sin = 1/2. Results are
// expressions, so they are evaluated to doubles and compared with the standard library, and in
// places compared as expressions too. Solutions arrive through a sink that records them and counts
// how often it was cleared; putting 0 and 1 for the letter n gives the base angle and the period.
// Outputs often start with odd values such as 77 or 1234, to show whether a failed call left them
// alone.
const double Pi = 3.141592653589793;

// Returns NaN when the expression has no value. Every comparison with NaN is false, so a missing
// value fails a tolerance check instead of passing as some number.
double ValueOf(const MExpression& e, char letter = 0, double x = 0)
{
    double value = std::nan("");
    if (!e.Evaluate(value, letter, x))
        return std::nan("");
    return value;
}

// Computed from sine and cosine in floating point, so at a pole it gives a huge number rather than
// an error. The sweep asks IsPole first for that reason.
double Reference(int function, double degrees)
{
    const double r = degrees * Pi / 180;
    switch (function) {
    case TrigSin: return std::sin(r);
    case TrigCos: return std::cos(r);
    case TrigTan: return std::tan(r);
    case TrigCsc: return 1 / std::sin(r);
    case TrigSec: return 1 / std::cos(r);
    default: return std::cos(r) / std::sin(r);
    }
}

// Where the function has a pole: the sine or cosine in its denominator is 0 there.
bool IsPole(int function, double degrees)
{
    const double r = degrees * Pi / 180;
    // Sine and cosine have no denominator and get 1, so they never report a pole.
    const double denominator = function == TrigTan || function == TrigSec ? std::cos(r)
        : function == TrigCsc || function == TrigCot                      ? std::sin(r)
                                                                          : 1.0;
    // An exact comparison with 0 would miss poles, since the cosine of 90 degrees comes out near
    // 6e-17. The nearest angle in the sweep that is no pole is 15 degrees away, where the
    // denominator is about 0.26.
    return std::fabs(denominator) < 1e-9;
}

// Builds the root as an expression instead of from a decimal, because the exact inverses are asked
// about arguments such as sqrt(3)/2.
MExpression Sqrt(int n)
{
    MExpression root;
    SquareRoot(root, MExpression(n));
    return root;
}

// A quotient of two integer expressions. Other ways to write one half, a fraction number and the
// decimal 0.5, are tried separately in simplifiedShapes.
MExpression Half()
{
    return MExpression(1) / MExpression(2);
}

// Keeps solutions in the order they arrive, which the tests rely on when they match them with the
// expected bases.
struct ListSink : MSolutionSink
{
    std::vector<MExpression> values;
    // Shows whether a solve touched the set: exactly one clear is expected on success and none on
    // failure.
    int clears = 0;

    void Clear() override
    {
        values.clear();
        ++clears;
    }
    int AddSolution(const MExpression& value, int multiplicity) override
    {
        // Multiplicities are dropped, so no test here says anything about them.
        Q_UNUSED(multiplicity);
        values.push_back(value);
        return 3;
    }
};

class TestTrigValues : public QObject
{
    Q_OBJECT

private slots:
    void everySpecialAngleMatchesTheNumericValue();
    void exactValueEdges_data();
    void exactValueEdges();
    void namesAndQuadrants();
    void exactInverse_data();
    void exactInverse();
    void numericInverse_data();
    void numericInverse();
    void inverseErrors();
    void radianForms_data();
    void radianForms();
    void solveTrigEquation_data();
    void solveTrigEquation();
    void solveFailures();
    void simplifiedShapes();
};

// Every multiple of 15 degrees and every odd multiple of 22.5 degrees has an exact value for all six
// functions, within 1e-12 of the library's value, or the undefined marker at a pole.
void TestTrigValues::everySpecialAngleMatchesTheNumericValue()
{
    std::vector<double> angles;
    // From -360 to 720 degrees, so negative angles and angles past a full turn must be reduced as
    // well.
    for (int k = -24; k <= 48; ++k)
        angles.push_back(15.0 * k);
    // From -337.5 to 742.5 degrees. Even multiples of 22.5 are left out because they are multiples
    // of 45, which the first loop already covers.
    for (int k = -8; k <= 16; ++k)
        angles.push_back(22.5 + 45.0 * k);
    for (const double degrees : angles) {
        // Relies on the six function indexes being consecutive, from TrigSin to TrigCot.
        for (int f = TrigSin; f <= TrigCot; ++f) {
            MExpression value;
            // Must succeed at poles too: an undefined value counts as an exact answer, and the
            // check below tells it apart by its missing number.
            QVERIFY2(ExactTrigValue(f, value, degrees, 1), qPrintable(QString("%1 of %2").arg(f).arg(degrees)));
            const double exact = ValueOf(value);
            if (IsPole(f, degrees)) {
                QVERIFY2(std::isnan(exact), qPrintable(QString("%1 of %2 is undefined").arg(f).arg(degrees)));
                continue;
            }
            QVERIFY2(std::fabs(exact - Reference(f, degrees)) < 1e-12,
                     qPrintable(QString("%1 of %2: %3 against %4").arg(f).arg(degrees).arg(exact, 0, 'g', 17)
                                    .arg(Reference(f, degrees), 0, 'g', 17)));
        }
    }
}

// The value column is read only in rows marked exact; elsewhere its 0.0 is a filler.
void TestTrigValues::exactValueEdges_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("inDegrees");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<double>("value");

    QTest::newRow("sin 150") << int(TrigSin) << 150.0 << 1 << true << 0.5;
    QTest::newRow("sin 210") << int(TrigSin) << 210.0 << 1 << true << -0.5;
    QTest::newRow("cos 120") << int(TrigCos) << 120.0 << 1 << true << -0.5;
    QTest::newRow("cos 300") << int(TrigCos) << 300.0 << 1 << true << 0.5;
    QTest::newRow("cos 135") << int(TrigCos) << 135.0 << 1 << true << -std::sqrt(2.0) / 2;
    QTest::newRow("sin 390") << int(TrigSin) << 390.0 << 1 << true << 0.5;
    QTest::newRow("sin -30") << int(TrigSin) << -30.0 << 1 << true << -0.5;
    // Converting Pi / 6 to degrees need not give exactly 30, so the lookup has to allow for
    // rounding.
    QTest::newRow("sin pi/6 in radians") << int(TrigSin) << Pi / 6 << 0 << true << 0.5;
    QTest::newRow("cos 2 pi in radians") << int(TrigCos) << 2 * Pi << 0 << true << 1.0;
    QTest::newRow("tan 3 pi / 4 in radians") << int(TrigTan) << 3 * Pi / 4 << 0 << true << -1.0;
    // Off by 1e-12 degrees and still taken as 15. Together with the refused 22.5000001 below, this
    // puts the tolerance between 1e-12 and 1e-7 degrees.
    QTest::newRow("sin 15 + 1e-12") << int(TrigSin) << 15.000000000001 << 1 << true
                                    << (std::sqrt(6.0) - std::sqrt(2.0)) / 4;
    QTest::newRow("sin 15.0001") << int(TrigSin) << 15.0001 << 1 << false << 0.0;
    QTest::newRow("sin 22.5000001") << int(TrigSin) << 22.5000001 << 1 << false << 0.0;
    QTest::newRow("sin 20") << int(TrigSin) << 20.0 << 1 << false << 0.0;
    QTest::newRow("sin 30.0001") << int(TrigSin) << 30.0001 << 1 << false << 0.0;
    // The first index past the six functions. Like -1, it must be refused rather than looked up.
    QTest::newRow("index 6") << 6 << 30.0 << 1 << false << 0.0;
    QTest::newRow("index -1") << -1 << 30.0 << 1 << false << 0.0;
    // NaN and infinity cannot be reduced to one turn and must be refused.
    QTest::newRow("not a number") << int(TrigSin) << std::nan("") << 1 << false << 0.0;
    QTest::newRow("infinity") << int(TrigCos) << std::numeric_limits<double>::infinity() << 1 << false << 0.0;
}

void TestTrigValues::exactValueEdges()
{
    QFETCH(int, function);
    QFETCH(double, angle);
    QFETCH(int, inDegrees);
    QFETCH(bool, exact);
    QFETCH(double, value);
    MExpression out(77);
    QCOMPARE(ExactTrigValue(function, out, angle, inDegrees), exact);
    if (!exact) {
        // A refusal must leave the output as it was, so a caller may keep a default in it.
        QVERIFY(out.EqualsInteger(77));
        return;
    }
    QVERIFY(std::fabs(ValueOf(out) - value) < 1e-12);
}

void TestTrigValues::namesAndQuadrants()
{
    // The order matches the function indexes 0 to 5.
    const char* names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int f = 0; f < 6; ++f)
        QCOMPARE(QString(TrigFunctionName(f).GetString()), QString(names[f]));
    // An unknown index yields this text in place of a name; there is no separate failure result.
    QCOMPARE(QString(TrigFunctionName(6).GetString()), QString("Error 5722"));
    QCOMPARE(QString(TrigFunctionName(-1).GetString()), QString("Error 5722"));

    QCOMPARE(Quadrant(0), 1);
    // An upper boundary belongs to the quadrant below it: 90 is in the first, 180 in the second
    // and 270 in the third.
    QCOMPARE(Quadrant(90), 1);
    QCOMPARE(Quadrant(90.0001), 2);
    QCOMPARE(Quadrant(180), 2);
    QCOMPARE(Quadrant(270), 3);
    QCOMPARE(Quadrant(271), 4);
    // Angles are first brought into one turn: -90 becomes 270, and 360 becomes 0, which lies in
    // the first quadrant.
    QCOMPARE(Quadrant(-90), 3);
    QCOMPARE(Quadrant(360), 1);

    // Undefined values are not failures: they are the marker 1/0, which has no value.
    for (const int f : {int(TrigTan), int(TrigSec)}) {
        MExpression undefined(5);
        QVERIFY(ExactTrigValue(f, undefined, 270, 1));
        double ignored = 0;
        QVERIFY(!undefined.Evaluate(ignored, 0, 0));
    }
}

// The angles fix the branch of each inverse: arcsin, arctan and arccsc give negative angles for
// negative arguments, while arccos, arcsec and arccot give angles between 90 and 180.
void TestTrigValues::exactInverse_data()
{
    QTest::addColumn<int>("function");
    // A column of a type that Qt does not know needs a metatype declaration, or this line does not
    // compile.
    QTest::addColumn<MExpression>("argument");
    QTest::addColumn<double>("angle");

    const MExpression root3Over2 = Sqrt(3) / MExpression(2);
    const MExpression root3Over3 = Sqrt(3) / MExpression(3);
    // The cosecant of 60 degrees, 2/sqrt(3), with the root moved to the numerator, about 1.1547.
    const MExpression twoRoot3Over3 = (MExpression(2) * Sqrt(3)) / MExpression(3);
    QTest::newRow("arcsin 0") << int(TrigSin) << MExpression(0) << 0.0;
    QTest::newRow("arcsin 1/2") << int(TrigSin) << Half() << 30.0;
    QTest::newRow("arcsin sqrt3/2") << int(TrigSin) << root3Over2 << 60.0;
    QTest::newRow("arcsin -1") << int(TrigSin) << MExpression(-1) << -90.0;
    QTest::newRow("arcsin -sqrt2/2") << int(TrigSin) << -(Sqrt(2) / MExpression(2)) << -45.0;
    QTest::newRow("arccos 1") << int(TrigCos) << MExpression(1) << 0.0;
    QTest::newRow("arccos -1/2") << int(TrigCos) << -Half() << 120.0;
    QTest::newRow("arccos -1") << int(TrigCos) << MExpression(-1) << 180.0;
    QTest::newRow("arctan -sqrt3") << int(TrigTan) << -Sqrt(3) << -60.0;
    QTest::newRow("arctan sqrt3/3") << int(TrigTan) << root3Over3 << 30.0;
    QTest::newRow("arccsc 2") << int(TrigCsc) << MExpression(2) << 30.0;
    QTest::newRow("arccsc -2sqrt3/3") << int(TrigCsc) << -twoRoot3Over3 << -60.0;
    QTest::newRow("arcsec 2sqrt3/3") << int(TrigSec) << twoRoot3Over3 << 30.0;
    QTest::newRow("arcsec -sqrt2") << int(TrigSec) << -Sqrt(2) << 135.0;
    QTest::newRow("arccot 0") << int(TrigCot) << MExpression(0) << 90.0;
    // The exact path answers in the second quadrant. Compare the numeric arccot of -2 further on,
    // which is expected to be negative.
    QTest::newRow("arccot -1") << int(TrigCot) << MExpression(-1) << 135.0;
    QTest::newRow("arccot -sqrt3") << int(TrigCot) << -Sqrt(3) << 150.0;
}

void TestTrigValues::exactInverse()
{
    QFETCH(int, function);
    QFETCH(MExpression, argument);
    QFETCH(double, angle);
    double out = -1;
    // Starts at 9 so that the check for 0 proves the call wrote the flag.
    unsigned char error = 9;
    QVERIFY(ExactInverseTrigDegrees(function, out, argument, &error));
    // QCOMPARE on doubles allows a small relative difference, which is nothing when 0 is expected:
    // those rows must give exactly 0.
    QCOMPARE(out, angle);
    QCOMPARE(int(error), 0);
}

// Arcsin and arccos accept values from -1 to 1, arccsc and arcsec only those outside the open
// interval. The rows test both sides, and the ends 1 and -1.
void TestTrigValues::numericInverse_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inDomain");
    QTest::addColumn<double>("angle");

    const double d = 180 / Pi;
    QTest::newRow("arcsin 0.3") << int(TrigSin) << 0.3 << true << std::asin(0.3) * d;
    QTest::newRow("arcsin 1") << int(TrigSin) << 1.0 << true << 90.0;
    QTest::newRow("arcsin 2") << int(TrigSin) << 2.0 << false << 0.0;
    QTest::newRow("arccos -1.5") << int(TrigCos) << -1.5 << false << 0.0;
    QTest::newRow("arctan 1e6") << int(TrigTan) << 1e6 << true << std::atan(1e6) * d;
    QTest::newRow("arccsc 0.5") << int(TrigCsc) << 0.5 << false << 0.0;
    QTest::newRow("arccsc -1") << int(TrigCsc) << -1.0 << true << -90.0;
    QTest::newRow("arcsec 2") << int(TrigSec) << 2.0 << true << 60.0;
    // Expected as the arctangent of the reciprocal, atan(-0.5), about -26.57 degrees.
    QTest::newRow("arccot -2") << int(TrigCot) << -2.0 << true << std::atan(-0.5) * d;
    // The reciprocal of 0 does not exist, so the numeric path gives no angle, while the exact path
    // answers 90.
    QTest::newRow("arccot 0") << int(TrigCot) << 0.0 << false << 0.0;
    QTest::newRow("arctan of not a number") << int(TrigTan) << std::nan("") << false << 0.0;
}

void TestTrigValues::numericInverse()
{
    QFETCH(int, function);
    QFETCH(double, value);
    QFETCH(bool, inDomain);
    QFETCH(double, angle);
    double out = 1234;
    unsigned char error = 9;
    QCOMPARE(InverseTrigDegrees(function, out, value, &error), inDomain);
    // Lying outside the domain is a plain "no angle", not an error: the result is false but the
    // flag is still cleared to 0.
    QCOMPARE(int(error), 0);
    if (inDomain)
        QVERIFY(std::fabs(out - angle) < 1e-12);
    else
        QCOMPARE(out, 1234.0);
}

// Two kinds of refusal are kept apart: flag 1 means the question made no sense, by an unknown
// function or an argument without a number, and flag 0 means that no such angle exists.
void TestTrigValues::inverseErrors()
{
    double out = 5;
    unsigned char error = 0;
    QVERIFY(!ExactInverseTrigDegrees(7, out, MExpression(0), &error));
    QCOMPARE(int(error), 1);
    QVERIFY(!InverseTrigDegrees(-1, out, 0.5, &error));
    QCOMPARE(int(error), 1);
    QVERIFY(!ExactInverseTrigDegrees(TrigSin, out, MExpression(3), &error));
    // The flag was 1 from the call before, so this also proves that each call resets it.
    QCOMPARE(int(error), 0);
    // Three refusals in a row have left the angle untouched.
    QCOMPARE(out, 5.0);
    // The argument x has no numeric value, which is an error and not a question of domain.
    QVERIFY(!InverseTrigDegreesOfExpression(TrigSin, out, MExpression(MTerm('x', 1)), &error));
    QCOMPARE(int(error), 1);
    QVERIFY(InverseTrigDegreesOfExpression(TrigCos, out, Half(), &error));
    QCOMPARE(int(error), 0);
    QVERIFY(std::fabs(out - 60) < 1e-12);
    // A null flag is allowed everywhere.
    QVERIFY(!ExactInverseTrigDegrees(9, out, MExpression(0), nullptr));
    QVERIFY(!InverseTrigDegreesOfExpression(TrigSin, out, MExpression(MTerm('x', 1)), nullptr));
}

void TestTrigValues::radianForms_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("radians");

    QTest::newRow("30") << 30.0 << Pi / 6;
    QTest::newRow("135") << 135.0 << 3 * Pi / 4;
    // The double next below 30, the kind of result that rounding in an earlier step can leave.
    QTest::newRow("just below 30") << 29.999999999999996 << Pi / 6;
    // Neither a multiple of 15 nor an odd multiple of 22.5, so it covers angles outside the exact
    // tables.
    QTest::newRow("17.5") << 17.5 << 17.5 * Pi / 180;
    QTest::newRow("-90") << -90.0 << -Pi / 2;
}

void TestTrigValues::radianForms()
{
    QFETCH(double, degrees);
    QFETCH(double, radians);
    MExpression out;
    // The function returns its own output argument, so calls can be chained.
    QCOMPARE(&DegreesToRadianExpression(out, degrees), &out);
    QVERIFY(std::fabs(ValueOf(out) - radians) < 1e-15);
    // Pi is stored like a variable inside a term, but must not be counted as one here.
    QVERIFY(out.CountVariables(false, true) == 0);

    MExpression bad;
    DegreesToRadianExpression(bad, std::nan(""));
    // There is no status to return, so an angle that is not a number shows up as an illegal
    // expression.
    QVERIFY(!bad.IsLegal());
}

// The bases are the solutions for n = 0 in the expected order, and the period is what each n adds.
// Two bases mean two separate families of solutions.
void TestTrigValues::solveTrigEquation_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<MExpression>("value");
    QTest::addColumn<int>("inDegrees");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QVector<double>>("bases");
    QTest::addColumn<double>("period");

    const MExpression minusOne(-1);
    QTest::newRow("sin = 1/2 in degrees") << int(TrigSin) << Half() << 1 << 0 << QVector<double>{30, 150} << 360.0;
    QTest::newRow("sin = 1/2 in radians") << int(TrigSin) << Half() << 0 << 0 << QVector<double>{Pi / 6, 5 * Pi / 6}
                                          << 2 * Pi;
    // The families 0 + 360n and 180 + 360n together are just 180n, so one solution with half the
    // period is expected.
    QTest::newRow("sin = 0") << int(TrigSin) << MExpression(0) << 1 << 0 << QVector<double>{0} << 180.0;
    QTest::newRow("cos = 0") << int(TrigCos) << MExpression(0) << 1 << 0 << QVector<double>{90} << 180.0;
    // The second angle, 180 - 90, is again 90, so it must not be listed twice.
    QTest::newRow("sin = 1") << int(TrigSin) << MExpression(1) << 1 << 0 << QVector<double>{90} << 360.0;
    QTest::newRow("cos = 1") << int(TrigCos) << MExpression(1) << 1 << 0 << QVector<double>{0} << 360.0;
    QTest::newRow("cos = -1") << int(TrigCos) << minusOne << 1 << 0 << QVector<double>{180} << 360.0;
    QTest::newRow("cos = 1 in radians") << int(TrigCos) << MExpression(1) << 0 << 0 << QVector<double>{0} << 2 * Pi;
    // The inverse gives -45, which is moved up by a full turn to 315 although the period is only
    // 180.
    QTest::newRow("tan = -1") << int(TrigTan) << minusOne << 1 << 0 << QVector<double>{315} << 180.0;
    QTest::newRow("tan = 0") << int(TrigTan) << MExpression(0) << 1 << 0 << QVector<double>{0} << 180.0;
    QTest::newRow("tan = 0 in radians") << int(TrigTan) << MExpression(0) << 0 << 0 << QVector<double>{0} << Pi;
    // Here the inverse already gives 135, so nothing is added. This differs from the tangent row
    // above, although both describe the same angles.
    QTest::newRow("cot = -1") << int(TrigCot) << minusOne << 1 << 0 << QVector<double>{135} << 180.0;
    QTest::newRow("csc = 2") << int(TrigCsc) << MExpression(2) << 1 << 0 << QVector<double>{30, 150} << 360.0;
    // For cosine and secant the second angle is 360 minus the first, not 180 minus it as for sine
    // and cosecant.
    QTest::newRow("sec = 2") << int(TrigSec) << MExpression(2) << 1 << 0 << QVector<double>{60, 300} << 360.0;
    // A rounding of 10 keeps tenths of a degree: the inverse is about 17.4576, which becomes 17.5,
    // and the second angle is 180 - 17.5 = 162.5.
    QTest::newRow("sin = 0.3 rounded to tenths") << int(TrigSin) << MExpression(0.3) << 1 << 10
                                                 << QVector<double>{17.5, 162.5} << 360.0;
    const double a = std::asin(0.3) * 180 / Pi;
    QTest::newRow("sin = 0.3 unrounded") << int(TrigSin) << MExpression(0.3) << 1 << 0
                                         << QVector<double>{a, 180 - a} << 360.0;
    QTest::newRow("sin = 0.3 in radians") << int(TrigSin) << MExpression(0.3) << 0 << 0
                                          << QVector<double>{std::asin(0.3), Pi - std::asin(0.3)} << 2 * Pi;
    // This value is not in the exact table, so the numeric inverse is used: about -26.565, moved
    // up by a full turn to 333.435.
    QTest::newRow("cot = -2") << int(TrigCot) << MExpression(-2) << 1 << 0
                              << QVector<double>{360 + std::atan(-0.5) * 180 / Pi} << 180.0;
}

void TestTrigValues::solveTrigEquation()
{
    QFETCH(int, function);
    QFETCH(MExpression, value);
    QFETCH(int, inDegrees);
    QFETCH(int, rounding);
    QFETCH(QVector<double>, bases);
    QFETCH(double, period);
    ListSink sink;
    unsigned char error = 9;
    QVERIFY(SolveTrigEquation(function, value, sink, inDegrees, rounding, 'n', &error));
    QCOMPARE(int(error), 0);
    QCOMPARE(sink.clears, 1);
    // Must come before the loop, which indexes the recorded solutions by the expected bases.
    QCOMPARE(int(sink.values.size()), bases.size());
    for (int i = 0; i < bases.size(); ++i) {
        const MExpression& s = sink.values[size_t(i)];
        const double atZero = ValueOf(s, 'n', 0);
        // One step of n further on, so the difference from atZero is the period.
        const double atOne = ValueOf(s, 'n', 1);
        QVERIFY2(std::fabs(atZero - bases[i]) < 1e-9, qPrintable(QString("base %1").arg(atZero, 0, 'g', 17)));
        QVERIFY2(std::fabs(atOne - atZero - period) < 1e-9, qPrintable(QString("period %1").arg(atOne - atZero)));
        // The solution must use the letter passed to the call. A constant would also fail the
        // period check, but less clearly.
        QVERIFY(s.ContainsVariable('n'));
        // The angle 0 is written as the period alone.
        if (bases[i] == 0)
            QVERIFY(s.GetNodeType() != NodeSum);
        else
            QCOMPARE(s.GetNodeType(), int32_t(NodeSum));
    }
}

void TestTrigValues::solveFailures()
{
    ListSink sink;
    // Put in beforehand so that a later clear or added solution would be noticed.
    sink.values.push_back(MExpression(42));
    unsigned char error = 9;
    // No angle has the sine 2. That is an answer without solutions, so the call returns false with
    // flag 0, unlike the unknown function and the argument x below.
    QVERIFY(!SolveTrigEquation(TrigSin, MExpression(2), sink, 1, 0, 'n', &error));
    QCOMPARE(int(error), 0);
    QVERIFY(!SolveTrigEquation(7, Half(), sink, 1, 0, 'n', &error));
    QCOMPARE(int(error), 1);
    QVERIFY(!SolveTrigEquation(TrigCos, MExpression(MTerm('x', 1)), sink, 1, 0, 'n', &error));
    QCOMPARE(int(error), 1);
    // Runs in radians and without a flag, so the refusal path must not write through the null
    // pointer.
    QVERIFY(!SolveTrigEquation(TrigCsc, Half(), sink, 0, 0, 'n', nullptr));
    // A failed call leaves the set as it was.
    QCOMPARE(sink.clears, 0);
    QCOMPARE(int(sink.values.size()), 1);
    QVERIFY(sink.values[0].EqualsInteger(42));
}

// Values that only the standard pass brings into their plain form.
void TestTrigValues::simplifiedShapes()
{
    // Numbers that are not built like the table still solve, through the numeric inverse.
    for (const MExpression& half : {MExpression(MNumber(1, 2, 0)), MExpression(0.5)}) {
        ListSink sink;
        QVERIFY(SolveTrigEquation(TrigSin, half, sink, 1, 0, 'n', nullptr));
        QCOMPARE(int(sink.values.size()), 2);
        // Compared through QCOMPARE's relative tolerance, since the numeric inverse may give
        // 30.000000000000004.
        QCOMPARE(ValueOf(sink.values[0], 'n', 0), 30.0);
        QCOMPARE(ValueOf(sink.values[1], 'n', 0), 150.0);
        // 180 - 30.000000000000004 is taken as the whole degree it is within 1e-11 of.
        QVERIFY(sink.values[1].GetChild(0)->EqualsInteger(150));
    }
    MExpression value;
    QVERIFY(ExactTrigValue(TrigSin, value, 30, 1));
    // Compared as expressions, which is stricter than the numeric sweep: a decimal of the right
    // size is not what is asked for. The same variable is reused, so each call must replace the
    // previous result.
    QVERIFY(value.IsEqual(MExpression(1) / MExpression(2)));
    QVERIFY(ExactTrigValue(TrigTan, value, 45, 1));
    QVERIFY(value.IsEqual(MExpression(1)));
    QVERIFY(ExactTrigValue(TrigCsc, value, 30, 1));
    QVERIFY(value.IsEqual(MExpression(2)));
    double angle = 0;
    QVERIFY(ExactInverseTrigDegrees(TrigSin, angle, MExpression(1) / MExpression(2), nullptr));
    QCOMPARE(angle, 30.0);
    QVERIFY(ExactInverseTrigDegrees(TrigCos, angle, MExpression(1) / MExpression(2), nullptr));
    QCOMPARE(angle, 60.0);
    MExpression radians;
    DegreesToRadianExpression(radians, 30);
    // Thirty degrees must come out as pi over 6 itself, and not merely as a number close to it.
    QVERIFY(radians.IsEqual(MExpression(MTerm(SymbolPi, 1, 1)) / MExpression(6)));
}

} // namespace TrigValuesTest

// Nothing here draws or measures text, so no GUI application is needed.
WS_TEST_GUILESS_MAIN(TrigValuesTest::TestTrigValues)
#include "tst_TrigValues.moc"
