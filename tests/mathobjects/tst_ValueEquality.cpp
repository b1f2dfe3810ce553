// Equality by value of expressions and of rows: forms that differ but name one function agree, values
// that differ however little do not, and derivative rows read through their continuation line.
#include "TestMain.h"

#include "ValueEquality.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <vector>

namespace value_equality_test {

// Does not check that the text is legal; expressions() does so itself, while the row builders rely
// on well-formed text.
MExpression Parsed(const QString& text)
{
    return MExpression{CString(text.toUtf8().constData())};
}

// The equation y = answer as the single object of a row.
MMathList DerivativeRow(const QString& answer)
{
    return MMathList(MMathObject(MEquation(Parsed("y"), Parsed(answer))));
}

// The answer rows of "Both": the equation, then "= s" led by blanks.
MMathList BothRows(const QString& d, const QString& s)
{
    MVerticalList rows;
    rows.AddRow(DerivativeRow(d));
    // The second row is a text object followed by an expression, not an equation, so a comparison
    // has to recognise the "=" inside the text.
    MMathList second(MMathObject("      = "));
    second.Add(MMathObject(Parsed(s)));
    rows.AddRow(second);
    return MMathList(MMathObject(rows));
}

// Wraps a row in a vertical list without changing its content, to check that the extra level does
// not affect equality.
MMathList InOneRowList(const MMathList& row)
{
    MVerticalList rows;
    rows.AddRow(row);
    return MMathList(MMathObject(rows));
}

class TestValueEquality : public QObject
{
    Q_OBJECT

private slots:
    void expressions_data();
    void expressions();
    void rows_data();
    void rows();
};

void TestValueEquality::expressions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("2x + 2 and 2(x + 1)") << "2x + 2" << "2(x + 1)" << true;
    QTest::newRow("sin^2 x + cos^2 x and 1") << "sin(x)^2 + cos(x)^2" << "1" << true;
    // For negative x just the first form has a real value, so the comparison must rest on points
    // where both have one.
    QTest::newRow("ln(x^2) and 2 ln x, alike where both exist") << "ln(x^2)" << "2ln(x)" << true;
    QTest::newRow("a difference of squares") << "x^2 - 1" << "(x - 1)(x + 1)" << true;
    QTest::newRow("a quotient and a product") << "x/4" << "(1/4)x" << true;
    QTest::newRow("constant letters too") << "3a x^2" << "x(3a x)" << true;
    QTest::newRow("constants") << "6/4" << "3/2" << true;
    QTest::newRow("equal forms") << "x^3" << "x^3" << true;
    QTest::newRow("a value off by a millionth") << "2x + 2" << "2x + 2.000001" << false;
    QTest::newRow("a slope off by a millionth") << "x" << "1.000001x" << false;
    QTest::newRow("sin x and x") << "sin(x)" << "x" << false;
    QTest::newRow("other letters") << "a x" << "b x" << false;
    QTest::newRow("other variables") << "x" << "t" << false;
    // The two domains share just x = 0, where both are 0. Agreement at that single point must not
    // count as equality.
    QTest::newRow("no point where both exist") << "sqrt(x)" << "sqrt(-x)" << false;
    // The two differ by about 3.3e-7, which a loose tolerance would accept.
    QTest::newRow("constants apart") << "1/3" << "0.333333" << false;
    // Two expressions without a value are not equal to each other, so failing on both sides must
    // not pass as agreement.
    QTest::newRow("neither has a value") << "1/0" << "2/0" << false;
}

void TestValueEquality::expressions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    const MExpression ea = Parsed(a), eb = Parsed(b);
    // Without this check a text that failed to parse could pass as one of the rows that expect
    // false.
    QVERIFY2(ea.IsLegal() && eb.IsLegal(), qPrintable(a + " | " + b));
    QCOMPARE(HaveEqualValues(ea, eb), equal);
    // Equality must not depend on the order of the arguments.
    QCOMPARE(HaveEqualValues(eb, ea), equal);
}

struct RowCase
{
    const char* name;
    MMathList a;
    MMathList b;
    bool equal;
};

// The data rows carry just an index into this table, so the list type need not be registered as a
// Qt metatype. The table is built on the first call, and the references returned stay valid until
// the program ends.
const std::vector<RowCase>& RowCases()
{
    static const std::vector<RowCase> cases = {
        {"derivative rows by value", DerivativeRow("2x + 2"), DerivativeRow("2(x + 1)"), true},
        {"derivative rows apart", DerivativeRow("2x + 2"), DerivativeRow("2x + 3"), false},
        {"a row and the same in a one-row list", DerivativeRow("2x + 2"), InOneRowList(DerivativeRow("2(x + 1)")),
         true},
        {"\"= s\" continues the equation", BothRows("2x + 2x", "4x"), DerivativeRow("4x"), true},
        {"both rows against another value", BothRows("2x + 2x", "4x"), DerivativeRow("5x"), false},
        {"texts alike once trimmed", MMathList(MMathObject("Does not exist.")),
         MMathList(MMathObject(" Does not exist. ")), true},
        {"texts apart", MMathList(MMathObject("Does not exist.")), MMathList(MMathObject("Oscillates")), false},
        {"a number and a text", MMathList(MMathObject(Parsed("3"))), MMathList(MMathObject("3")), false},
        {"rows of other lengths", DerivativeRow("x"), MMathList(), false},
    };
    // rows_data() and rows() both index this same vector, so its order links a row's name to its
    // case.
    return cases;
}

void TestValueEquality::rows_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < RowCases().size(); ++i)
        QTest::newRow(RowCases()[i].name) << int(i);
}

void TestValueEquality::rows()
{
    QFETCH(int, index);
    const RowCase& c = RowCases()[size_t(index)];
    QCOMPARE(HaveEqualValues(c.a, c.b), c.equal);
    QCOMPARE(HaveEqualValues(c.b, c.a), c.equal);
}

} // namespace value_equality_test

WS_TEST_GUILESS_MAIN(value_equality_test::TestValueEquality)
#include "tst_ValueEquality.moc"
