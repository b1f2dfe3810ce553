// Tests of linear equations and inequalities: lines from a slope and an intercept, normalising, the
// equation of the line and the records.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MLinearEquation.h"
#include "MLinearInequality.h"

#include "MEquation.h"

#include "MExpression.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtTest/QtTest>

#include <climits>
#include <functional>

namespace MLinearEquationTest {

// Braces pick MExpression's constructor from CString, so expected values in the tests go through
// the same parser as the input columns.
MExpression Parsed(const QString& text)
{
    return MExpression{CString(text)};
}

// Takes the base class by reference, so it reads the line inside an MLinearInequality as well. The
// text form puts all three numbers into the failure message of a single QCOMPARE.
QString Coefficients(const MLinearEquation& line)
{
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    line.GetCoefficients(a, b, c);
    return QString("%1 %2 %3").arg(a).arg(b).arg(c);
}

// Qt Test finds the tests through the private slots, so a new test must be declared there to run.
// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row.
class TestMLinearEquation : public QObject
{
    Q_OBJECT

private slots:
    void fromSlope_data();
    void fromSlope();
    void normalize_data();
    void normalize();
    void slopeAndIntercept();
    void records();
};

// The coefficients stand for ax + by = c. For slope 2 and intercept 1/2, clearing the halves in y
// = 2x + 1/2 gives 4x - 2y = -1, hence "4 -2 -1".
void TestMLinearEquation::fromSlope_data()
{
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("coefficients");
    QTest::addColumn<QString>("equation");
    QTest::newRow("fractional intercept") << "2" << "1/2" << "4 -2 -1" << "y = 2x + 1/2";
    // With a slope of 1/0 the line is vertical, and the second value is taken as the place where
    // it crosses the x axis: 3 gives 1x + 0y = 3.
    QTest::newRow("undefined slope") << "1/0" << "3" << "1 0 3" << "x = 3";
    QTest::newRow("zero slope") << "0" << "5" << "0 1 5" << "y = 5";
    QTest::newRow("through the origin") << "-3/4" << "0" << "3 4 0" << "y = (-3/4)*x";
    // The common denominator of 2/3 and -1/6 is 6, so 6y = 4x - 1, which becomes 4x - 6y = 1.
    QTest::newRow("both fractions") << "2/3" << "-1/6" << "4 -6 1" << "y = (2/3)*x - 1/6";
    // Values that do not clear to integers leave the line at 0, 0, 0.
    QTest::newRow("decimal slope") << "0.5" << "1" << "0 0 0" << "";
    QTest::newRow("variable slope") << "a" << "1" << "0 0 0" << "";
    QTest::newRow("radical intercept") << "1" << "sqrt(2)" << "0 0 0" << "";
}

void TestMLinearEquation::fromSlope()
{
    QFETCH(QString, slope);
    QFETCH(QString, k);
    QFETCH(QString, coefficients);
    QFETCH(QString, equation);
    const MLinearEquation line(Parsed(slope), Parsed(k));
    QCOMPARE(Coefficients(line), coefficients);
    // The rows with an empty equation are those left at 0, 0, 0, which describe no line to write
    // out.
    if (equation.isEmpty())
        return;
    MEquation out;
    line.ToEquation(out);
    // The sides are compared as expressions, each with its own counterpart, so spacing and
    // brackets in the text don't matter but swapped sides do.
    const MEquation expected{CString(equation)};
    QVERIFY2(out.GetLeft().IsEqual(expected.GetLeft()) && out.GetRight().IsEqual(expected.GetRight()),
             out.GetText().GetString());

    // The given x expression takes the place of x.
    MEquation inT;
    const MExpression t(MTerm('t', 1));
    line.ToEquation(inT, &t);
    QVERIFY(!inT.GetText().ToQString().contains('x'));
}

// Normalising divides by the common divisor and makes a leading negative a positive. From -4, 6, 8
// the divisor 2 gives -2, 3, 4, and turning the signs gives 2, -3, -4. The rows with a single
// nonzero value pin down the exceptions.
void TestMLinearEquation::normalize_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("normal");
    QTest::newRow("common divisor, negative a") << -4 << 6 << 8 << "2 -3 -4";
    // A lone negative b stays as it is, while the lone 6 in the next row is divided by itself and
    // becomes 1.
    QTest::newRow("lone negative b") << 0 << -4 << 0 << "0 -4 0";
    QTest::newRow("lone positive b") << 0 << 6 << 0 << "0 1 0";
    // Here the sign is turned but the 6 is not divided out.
    QTest::newRow("lone negative a") << -6 << 0 << 0 << "6 0 0";
    // The 5 is divided out and the sign stays, since there is no a or b to decide it.
    QTest::newRow("only c") << 0 << 0 << -5 << "0 0 -1";
    QTest::newRow("coprime") << 3 << 5 << 7 << "3 5 7";
    QTest::newRow("all zero") << 0 << 0 << 0 << "0 0 0";
    // The extremes of int32 neither overflow nor lose their divisor.
    QTest::newRow("INT_MIN with 2") << INT_MIN << 2 << 0 << "1073741824 -1 0";
    // INT_MIN has no positive counterpart in int32, so the sign can't be turned and the value has
    // to stay negative. In the row above, halving it first makes the turn possible.
    QTest::newRow("INT_MIN alone") << INT_MIN << 0 << 0 << QString("%1 0 0").arg(INT_MIN);
    QTest::newRow("INT_MIN and 3") << INT_MIN << 3 << 0 << QString("%1 3 0").arg(INT_MIN);
}

void TestMLinearEquation::normalize()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(QString, normal);
    MLinearEquation line(a, b, c);
    line.Normalize();
    QCOMPARE(Coefficients(line), normal);
}

void TestMLinearEquation::slopeAndIntercept()
{
    // 2x - 3y = -4 solved for y is y = (2/3)x + 4/3: the slope is -a/b and the intercept c/b.
    const MLinearEquation line(2, -3, -4);
    MExpression m;
    MExpression k;
    line.GetSlope(m);
    line.GetIntercept(k);
    QVERIFY(m.IsEqual(Parsed("2/3")));
    QVERIFY(k.IsEqual(Parsed("4/3")));
    // With b = 0 the line is vertical, and the slope comes back as an expression that is not
    // legal. The same m is filled again, so its earlier value must not survive.
    MLinearEquation(1, 0, 3).GetSlope(m);
    QVERIFY(!m.IsLegal());
    // -INT_MIN is formed by the expression, not in int32.
    MLinearEquation(INT_MIN, 1, 0).GetSlope(m);
    QVERIFY(m.IsLegal());
}

void TestMLinearEquation::records()
{
    MLinearEquation line(2, -3, -4);
    const QByteArray bytes = Store([&](CArchive& ar) { line.Serialize(ar); });
    // The record is four 32-bit integers: the version, 1, and then a, b and c.
    const QByteArray expected = Store([](CArchive& ar) {
        for (int32_t v : {1, 2, -3, -4})
            ar.WriteInt32(v);
    });
    QCOMPARE(bytes, expected);
    MLinearEquation loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QCOMPARE(Coefficients(loaded), QString("2 -3 -4"));

    const MLinearInequality fresh;
    QCOMPARE(fresh.GetRelation(), 40);
    QCOMPARE(Coefficients(fresh), QString("0 0 0"));
    MLinearInequality half(line, 70);
    // WriteObject also stores which class the record belongs to, so ReadObject can create the
    // object without being told the type. The relation 70 differs from the default 40, so a
    // relation that was not read would show.
    const QByteArray tagged = Store([&](CArchive& ar) { ar.WriteObject(&half); });
    CObject* object = nullptr;
    Load(tagged, [&](CArchive& ar) { object = ar.ReadObject(nullptr); });
    auto* read = dynamic_cast<MLinearInequality*>(object);
    QVERIFY(read);
    QCOMPARE(read->GetRelation(), 70);
    QCOMPARE(Coefficients(*read), QString("2 -3 -4"));
    QCOMPARE(read->GetRuntimeClass()->BaseClassName(), CString("MLinearEquation"));
    delete object;

    // A future version of either record, or a record cut short, leaves the object as it was.
    const QByteArray inequality = Store([&](CArchive& ar) { half.Serialize(ar); });
    // Byte 0 is the low byte of the line's version. Byte 16, changed below, is the first one after
    // the line's four integers, where the inequality's own version begins.
    QByteArray futureLine = inequality;
    futureLine[0] = 2;
    QByteArray futureRelation = inequality;
    futureRelation[16] = 2;
    for (const QByteArray& data : {futureLine, futureRelation}) {
        // A new target for each record, with values unlike those stored, so that even a partly
        // loaded line or relation is noticed.
        MLinearInequality target(MLinearEquation(1, 1, 1), 50);
        QVERIFY_EXCEPTION_THROWN(Load(data, [&](CArchive& ar) { target.Serialize(ar); }),
                                 MLoadingFutureVersionException);
        QCOMPARE(Coefficients(target), QString("1 1 1"));
        QCOMPARE(target.GetRelation(), 50);
    }
    MLinearInequality target(MLinearEquation(1, 1, 1), 50);
    // 22 bytes hold the whole line record and six bytes of the inequality's own part, so reading
    // fails only after the line has been read.
    QVERIFY_EXCEPTION_THROWN(Load(inequality.left(22), [&](CArchive& ar) { target.Serialize(ar); }),
                             MArchiveCorruptData);
    QCOMPARE(target.GetRelation(), 50);
}

} // namespace MLinearEquationTest

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
WS_TEST_GUILESS_MAIN(MLinearEquationTest::TestMLinearEquation)
#include "tst_MLinearEquation.moc"
