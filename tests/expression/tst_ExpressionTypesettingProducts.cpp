// Tests of product typesetting: signs or juxtaposition between factors, parentheses and leading units.
#include "TestMain.h"
#include "TypesetText.h"
#include "MExpression.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtTest/QtTest>

namespace TypesettingProductsTest {

// Nothing is drawn: the painter is null and the flags ask for a measurement only. Each call starts
// with a fresh pen at the origin, so one measurement cannot shift the next. The three int
// arguments go straight into the print flags and default to 0, a plain stand-alone expression.
MPrintExtent Measure(MExpression& e, const QFont& font, int parenthesize = 0, int omitSign = 0, int omitUnit = 0)
{
    MPenPosition pen(0, 0);
    return e.PrintWithFont(nullptr, &pen, &font,
        MPrintFlags::Measure().Parenthesized(parenthesize).WithoutSign(omitSign).WithoutUnit(omitUnit));
}

// Parses a new expression for each call, so a display option applied to some other expression
// never reaches this reference width.
int Width(const char* text, const QFont& font, int parenthesize = 0)
{
    MExpression e(text);
    return Measure(e, font, parenthesize).Width();
}

// Builds the product with the operator instead of from text, so the tree holds exactly the two
// given factors and no parsing rule decides how they are joined.
MExpression Product(const MExpression& a, const MExpression& b)
{
    return a * b;
}

MExpression Parsed(const char* text)
{
    return MExpression(text);
}

// A sign is measured as one string with a space on each side, in the symbol font, because that is
// how the product draws it. In these tests glyph 16 is the dot and 17 the cross. A leading minus,
// glyph 12, has no spaces and is therefore measured without this helper.
int SignWidth(const QFont& font, int glyph)
{
    return TextWidth(SymbolFont(font, false), QLatin1Char(' ') + SymbolGlyph(glyph) + QLatin1Char(' '));
}

// Qt Test runs the private slots in the order of declaration and feeds signBetweenFactors once for
// each row of its _data partner. Q_OBJECT in a .cpp file is the reason for the .moc include at the
// end.
class TestExpressionTypesettingProducts : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void signBetweenFactors_data();
    void signBetweenFactors();
    void productStyles();
    void leadingUnits();
    void minusOneBeforeFraction();
    void parenthesizedFactors();
    void halfSpaceBeforeLogarithm();
    void notAProduct();
};

// Qt Test calls this once after the last test, when no measurement needs the shared font any more.
void TestExpressionTypesettingProducts::cleanupTestCase()
{
    ReleaseDefaultMathFont();
}

// The column "sign" is true where an explicit sign must stand between the factors and false where
// they are juxtaposed. Both factors matter, and so does their order: 2 and x^2 need no sign, while
// x^2 and 3 do.
void TestExpressionTypesettingProducts::signBetweenFactors_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("sign");
    QTest::newRow("3x") << "3" << "x" << false;
    QTest::newRow("3 times 5") << "3" << "5" << true;
    QTest::newRow("x times y") << "x" << "y" << true;
    QTest::newRow("2 x^2") << "2" << "x^2" << false;
    QTest::newRow("3 sin^2 x") << "3" << "sin(x)^2" << false;
    QTest::newRow("3 (x+1)^2") << "3" << "(x+1)^2" << false;
    QTest::newRow("x^2 y^3") << "x^2" << "y^3" << false;
    QTest::newRow("x^2 times 3") << "x^2" << "3" << true;
    QTest::newRow("(1/2)(x+1)") << "1/2" << "x+1" << false;
    QTest::newRow("(1/2) sqrt x") << "1/2" << "sqrt(x)" << false;
    QTest::newRow("(1/2) over x over 2") << "1/2" << "x/2" << true;
    // A fraction with a variable in it gets the sign before a letter, whereas the purely numeric
    // 1/2 in the next row is juxtaposed.
    QTest::newRow("(x/2) y") << "x/2" << "y" << true;
    QTest::newRow("(1/2) x") << "1/2" << "x" << false;
    // Two factorials may touch, but a factorial followed by a plain letter needs the sign, so the
    // rule depends on the pair and not on the left factor alone.
    QTest::newRow("two factorials") << "factorial(3)" << "factorial(4)" << false;
    QTest::newRow("factorial and leaf") << "factorial(3)" << "x" << true;
    QTest::newRow("leaf and combination") << "2" << "comb(5, 2)" << true;
    QTest::newRow("sin x cos x") << "sin(x)" << "cos(x)" << false;
    QTest::newRow("sin x sin^2 x") << "sin(x)" << "sin(x)^2" << false;
    QTest::newRow("sin^2 x cos x") << "sin(x)^2" << "cos(x)" << false;
    QTest::newRow("sin x times x") << "sin(x)" << "x" << true;
    QTest::newRow("ln x times x") << "ln(x)" << "x" << true;
    QTest::newRow("sum times sum") << "x+1" << "x-1" << false;
    QTest::newRow("sum times 3") << "x+1" << "3" << true;
    QTest::newRow("sum times x") << "x+1" << "x" << false;
    QTest::newRow("sum times power of sum") << "x+1" << "(x-1)^2" << false;
    QTest::newRow("abs times abs") << "abs(x)" << "abs(y)" << true;
    QTest::newRow("root times leaf") << "sqrt(x)" << "y" << true;
    QTest::newRow("root times sum") << "sqrt(x)" << "x+1" << false;
    QTest::newRow("floor times floor") << "floor(x)" << "floor(y)" << true;
    QTest::newRow("product times leaf") << "2x*y" << "3" << true;
    QTest::newRow("x times dx") << "x^2" << "dx" << false;
}

// NeedsMultiplicationSign applies its rules in order; the product then draws " ⋅ " or nothing.
void TestExpressionTypesettingProducts::signBetweenFactors()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, sign);
    MExpression l = Parsed(left.toLatin1().constData());
    MExpression r = Parsed(right.toLatin1().constData());
    QVERIFY(l.IsLegal() && r.IsLegal());
    // The decision is checked before any width. QCOMPARE leaves the function on failure, so a
    // wrong rule is reported as such and not as a puzzling difference in width.
    QCOMPARE(MExpression::NeedsMultiplicationSign(l, r, 0, 0), sign);

    const QFont font = Times(240);
    MExpression p = Product(l, r);
    // Measure takes a non-const reference, so copies are measured and l and r stay as they were
    // for the calls below.
    MExpression lw(l), rw(r);
    // Each factor is measured with the parentheses it asks for at its own place: the first
    // argument is 1 for the left factor and 0 for the right one. For x+1 times x-1 both widths
    // must include whatever parentheses the product will draw.
    const int factors = Measure(lw, font, l.ParenthesizeFactor(1, 0, ProductDotSign)).Width()
        + Measure(rw, font, r.ParenthesizeFactor(0, 0, ProductDotSign)).Width();
    // Half a space goes before a logarithm on the right unless the left factor is one too. It
    // counts only when no sign is drawn, as the next line shows. No row has a logarithm on the
    // right, so the value stays 0 here; halfSpaceBeforeLogarithm covers the other case.
    const int logGap = r.GetNodeType() == NodeLog && l.GetNodeType() != NodeLog ? SpaceWidth(nullptr, font) / 2 : 0;
    QCOMPARE(Measure(p, font).Width(), factors + (sign ? SignWidth(font, 16) : logGap));
}

// 3 ⋅ 5 under style A, 3 × 5 under style B, (3)(5) under style C.
void TestExpressionTypesettingProducts::productStyles()
{
    const QFont font = Times(240);
    const int three = Width("3", font);
    const int five = Width("5", font);
    MExpression a = Parsed("3*5");
    QCOMPARE(Measure(a, font).Width(), three + SignWidth(font, 16) + five);
    MExpression b = Parsed("3*5");
    // The option is set on the expression before it is measured, and each style gets its own
    // parse, so no style carries over to the next.
    b.ApplyDisplayOption(ProductTimesSign, false);
    QCOMPARE(Measure(b, font).Width(), three + SignWidth(font, 17) + five);
    MExpression c = Parsed("3*5");
    c.ApplyDisplayOption(ProductBracketedFactors, false);
    // No sign width is added: in this style the parentheses alone separate the factors.
    QCOMPARE(Measure(c, font).Width(), Width("3", font, 1) + Width("5", font, 1));
}

// -1 times x prints -x under style A and (-1)(x) under style C; 1 times x prints x with the full height.
void TestExpressionTypesettingProducts::leadingUnits()
{
    const QFont font = Times(240);
    const QFont symbol = SymbolFont(font, false);
    const int minus = TextWidth(symbol, SymbolGlyph(12));
    const int x = Width("x", font);

    MExpression negative(MExpression::MinusOne * MExpression("x"));
    // The minus is counted without spaces and the digit 1 not at all, so the unit shrinks to a
    // bare sign directly before x.
    QCOMPARE(Measure(negative, font).Width(), minus + x);
    MExpression negativeC(MExpression::MinusOne * MExpression("x"));
    negativeC.ApplyDisplayOption(ProductBracketedFactors, false);
    QCOMPARE(Measure(negativeC, font).Width(), Width("-1", font, 1) + Width("x", font, 1));
    // A sum drawing the sign itself: nothing of the -1 is left.
    MExpression omitted(MExpression::MinusOne * MExpression("x"));
    QCOMPARE(Measure(omitted, font, 0, 1).Width(), x);

    MExpression one(MExpression::One * MExpression("x"));
    const MPrintExtent e = Measure(one, font);
    QCOMPARE(e.Width(), x);
    // Unlike the widths, which come from other measurements, this height is a literal tied to the
    // size 240 chosen above. Another size needs another number.
    QCOMPARE(e.Height(), 293);
    MExpression oneC(MExpression::One * MExpression("x"));
    oneC.ApplyDisplayOption(ProductBracketedFactors, false);
    // Style C leaves the unit out, and the one factor left is bracketed as under style A.
    QCOMPARE(Measure(oneC, font).Width(), x);

    // TermBracketNegatives keeps the -1 whole, in parentheses.
    MExpression a(MExpression::MinusOne * MExpression("x"));
    a.ApplyDisplayOption(TermBracketNegatives, false);
    // Sign and digit are both drawn now, so minus, 1 and x together are a strict lower bound; the
    // parentheses must make the result wider still.
    QVERIFY(Measure(a, font).Width() > minus + x + TextWidth(symbol, "1"));
}

// -1 times 2/3 leaves three quarters of a space between the minus sign and the fraction.
void TestExpressionTypesettingProducts::minusOneBeforeFraction()
{
    const QFont font = Times(240);
    const int minus = TextWidth(SymbolFont(font, false), SymbolGlyph(12));
    const int space = SpaceWidth(nullptr, font);
    MExpression p = Parsed("-1*(2/3)");
    // Guards the premise: had the parser folded -1 into the fraction, the width below would not be
    // testing a product at all.
    QCOMPARE(p.GetNodeType(), int(NodeProduct));
    // The multiplication comes before the integer division, and the order shows in the result: a
    // space of 62 gives 186 / 4 = 46, while 3 * (62 / 4) would give 45.
    QCOMPARE(Measure(p, font).Width(), minus + 3 * space / 4 + Width("2/3", font));
}

void TestExpressionTypesettingProducts::parenthesizedFactors()
{
    const QFont font = Times(240);
    MExpression sum = Parsed("x+1");
    QVERIFY(sum.ParenthesizeFactor(1, 0, ProductDotSign));
    MExpression power = Parsed("(x+1)^2");
    QVERIFY(!power.ParenthesizeFactor(0, 0, ProductBracketedFactors));  // the power brackets its base itself
    MExpression leaf = Parsed("x");
    // A lone letter is bracketed only because the style asks for it; the next line shows the same
    // leaf bare under the dot style.
    QVERIFY(leaf.ParenthesizeFactor(0, 0, ProductBracketedFactors));
    QVERIFY(!leaf.ParenthesizeFactor(0, 0, ProductDotSign));
    MExpression compose = Parsed("compose(f, g)");
    QVERIFY(compose.ParenthesizeFactor(0, 0, ProductTimesSign));

    // 2(x + 1): juxtaposed, the sum in parentheses.
    MExpression p = Parsed("2(x+1)");
    QCOMPARE(Measure(p, font).Width(), Width("2", font) + Width("x+1", font, 1));
}

// x log x: half a space before the logarithm when no sign is drawn.
void TestExpressionTypesettingProducts::halfSpaceBeforeLogarithm()
{
    const QFont font = Times(240);
    MExpression p = Parsed("x*ln(x)");
    QCOMPARE(Measure(p, font).Width(), Width("x", font) + SpaceWidth(nullptr, font) / 2 + Width("ln(x)", font));
}

// Asking a sum to print as a product gives an empty extent. Painter and pen are both null here, so
// the node type has to be tested before the pen is used.
void TestExpressionTypesettingProducts::notAProduct()
{
    const QFont font = Times(240);
    MExpression sum = Parsed("x+1");
    QCOMPARE(sum.PrintProduct(nullptr, nullptr, &font, MPrintFlags::Measure()), MPrintExtent());
}

} // namespace TypesettingProductsTest

WS_TEST_MAIN(TypesettingProductsTest::TestExpressionTypesettingProducts)
#include "tst_ExpressionTypesettingProducts.moc"
