// Tests of expression lists from user text: the arguments of a call as expressions and numbers, and
// the message for each way the list can fail.
#include "TestMain.h"
#include "CStringText.h"
#include "MExpression.h"

#include "CString.h"

#include <QtTest/QtTest>

#include <cmath>
#include <memory>

// Checks the path from the text of a call such as point(1, 2/3) to its arguments, either as
// expressions or as doubles. The parse functions hand back an array that the caller owns, held
// here in a unique_ptr, and report the element count and a message through reference parameters.
// Several tests preset those outputs with leftover values to see what a call overwrites. Qt Test
// runs failures() once for each row that failures_data() adds.
class TestExpressionLists : public QObject
{
    Q_OBJECT

private slots:
    void numbers();
    void failures_data();
    void failures();
    void expressionsKeepTheDisplayOption();
    void approximateNothing();
};

void TestExpressionLists::numbers()
{
    int count = -1;
    CString message("stale");
    std::unique_ptr<double[]> values(ParseNumberList(CString("point(1, 2/3)"), count, message, AngleRadians));
    QVERIFY(values);
    QCOMPARE(count, 2);
    QCOMPARE(values[0], 1.0);
    QVERIFY(std::fabs(values[1] - 2.0 / 3.0) < 1e-12);
    QCOMPARE(Text(message), QString());
}

void TestExpressionLists::failures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("count");

    // An empty slot anywhere makes the whole list fail, so point() gets the same message as
    // point(1,,2), and the count ends at 0.
    QTest::newRow("two commas") << QByteArray("point(1,,2)") << "Two commas with nothing between them" << 0;
    QTest::newRow("empty list") << QByteArray("point()") << "Two commas with nothing between them" << 0;
    QTest::newRow("empty first element") << QByteArray("point(,1)") << "Two commas with nothing between them" << 0;
    QTest::newRow("no list") << QByteArray("point") << "Function parameter required" << 0;
    QTest::newRow("invalid element") << QByteArray("point(1,2x|)") << "Invalid expression '2x|'" << 0;
    QTest::newRow("blanks stay with the element") << QByteArray("point(1, 2x|)") << "Invalid expression ' 2x|'" << 0;
    // In this row and the next the list itself parses and only the approximation fails. The count
    // therefore keeps the number of elements, 2 for (1, x), although no array is returned. The
    // message prints the parsed element, 1 / 0 with blanks, whereas the invalid elements above are
    // quoted as typed.
    QTest::newRow("free variable") << QByteArray("point(1, x)") << "Could not approximate x" << 2;
    QTest::newRow("division by zero") << QByteArray("point(1/0)") << "Could not approximate 1 / 0" << 1;
}

void TestExpressionLists::failures()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QFETCH(int, count);
    int n = -1;
    CString said("earlier text");
    std::unique_ptr<double[]> values(ParseNumberList(CString(text.constData()), n, said, AngleRadians));
    QVERIFY(!values);
    QCOMPARE(Text(said), message);
    QCOMPARE(n, count);
}

void TestExpressionLists::expressionsKeepTheDisplayOption()
{
    int count = 0;
    CString message;
    std::unique_ptr<MExpression[]> list(ParseExpressionList(CString("circle(sin(30), x+1)"), count, message, AngleDegrees));
    QVERIFY(list);
    QCOMPARE(count, 2);
    QCOMPARE(list[0].GetAngleUnit(), int(AngleDegrees));
    // The unit has to reach the child nodes as well: the inner 30 carries it, not just the sin
    // call.
    QCOMPARE(list[0].GetChild(0)->GetAngleUnit(), int(AngleDegrees));
    QVERIFY(list[1].ContainsVariable('x'));

    // sin(30) is 1/2 in degrees and sin of 30 radians otherwise.
    std::unique_ptr<double[]> degrees(ParseNumberList(CString("circle(sin(30), 1)"), count, message, AngleDegrees));
    std::unique_ptr<double[]> radians(ParseNumberList(CString("circle(sin(30), 1)"), count, message, AngleRadians));
    QVERIFY(degrees && radians);
    QVERIFY(std::fabs(degrees[0] - 0.5) < 1e-12);
    QVERIFY(std::fabs(radians[0] - std::sin(30.0)) < 1e-12);
}

void TestExpressionLists::approximateNothing()
{
    CString message("untouched");
    // The expression is a plain 1, so only the count of 0 or -3 can cause the refusal, and such a
    // refusal leaves the message alone.
    const MExpression one(1);
    QVERIFY(!ApproximateExpressions(&one, 0, message));
    QVERIFY(!ApproximateExpressions(&one, -3, message));
    QCOMPARE(Text(message), QString("untouched"));
}

WS_TEST_GUILESS_MAIN(TestExpressionLists)
#include "tst_ExpressionLists.moc"
