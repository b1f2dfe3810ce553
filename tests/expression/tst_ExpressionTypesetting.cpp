// Tests of expression typesetting: the print contract and cache, leaves, sums, quotients, powers, bars and objects.
#include "TestMain.h"
#include "FormulaSheet.h"
#include "TypesetText.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtTest/QtTest>

namespace TypesettingTest {

// These tests check the layout of expressions by comparing measured extents with sums of text
// widths, and their drawing by looking at the ink left on a test page. Measure() runs the layout
// without a painter; the drawing checks use a TypesetPage and read the ink back in twips. A node
// keeps its measured extent and answers later measuring calls from it, so a test that compares
// styles or fonts takes a fresh tree for each case or drops the layout first. The fixed numbers,
// such as 293 or 399, belong to font size 240.
MPrintExtent Measure(MExpression& e, const QFont& font, int parenthesize = 0, int omitSign = 0,
                     int inStackedFraction = 0)
{
    MPenPosition pen(0, 0);
    // The pen is a local that is thrown away, so calls influence each other only through the
    // extent cached in e.
    return e.PrintWithFont(nullptr, &pen, &font,
        MPrintFlags::Measure().Parenthesized(parenthesize).WithoutSign(omitSign).InStackedFraction(inStackedFraction));
}

MExpression Leaf(int n)
{
    // The number goes in directly and not as text, so -3 is one negative number and does not
    // depend on how the parser reads a minus sign.
    return MExpression(n);
}

MExpression Styled(const char* text, int option)
{
    MExpression e(text);
    // The option is set before anything is measured, so no extent laid out in the default style
    // can be in the cache yet.
    e.ApplyDisplayOption(option, false);
    return e;
}

MExpression Node(int32_t type, const MExpression& a)
{
    MExpression e;
    UnaryNode(e, type, a);
    return e;
}

// The tests go from general to particular: first the contract between measuring and drawing, then
// the cache, then the layout of the single kinds of node.
class TestExpressionTypesetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void contract_data();
    void contract();
    void cacheIsReusedUntilMarkedDirty();
    void illegalNode();
    void printUsesDefaultFont();
    void leafStyles();
    void sumPieces();
    void stackedFractionExtent();
    void pulledOutSign_data();
    void pulledOutSign();
    void stackedIfSimple_data();
    void stackedIfSimple();
    void inlineQuotient();
    void power();
    void powerParentheses_data();
    void powerParentheses();
    void bars();
    void barsAdvanceByWidth_data();
    void barsAdvanceByWidth();
    void objectsOfOtherTypes();
    void numberFractions();
};

void TestExpressionTypesetting::initTestCase()
{
    // In test mode QStandardPaths points to separate directories, so files found or written
    // through it stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestExpressionTypesetting::cleanupTestCase()
{
    // This runs after the last test, when no test can still be using the pointer it got from
    // DefaultMathFont().
    ReleaseDefaultMathFont();
}

// Every formula of the sheet, in the styles that change its drawing: measuring draws nothing and leaves the
// pen alone; drawing returns the same extent, advances the pen by exactly its width and inks inside it.
void TestExpressionTypesetting::contract_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("pixelSize");
    // A sheet formula is run with the first of its options, or with 0 if it has none; contract()
    // takes 0 to mean the default style.
    for (const SheetFormula& f : SheetFormulas()) {
        const QByteArray name = f.text.toLatin1();
        QTest::newRow(name.constData()) << f.text << (f.options.isEmpty() ? 0 : f.options.first()) << 240;
    }
    const char* const styled[] = {"(x+1)/(x-1)", "-3/4*x", "3*5", "2i*x", "-3+x", "x-(-2/3)", "-1*(2/3)"};
    const int options[] = {FractionInline, FractionStackedIfSimple, ProductTimesSign, ProductBracketedFactors,
        TermBracketNegatives,
                           JuxtaposeBracketImaginary};
    // Seven texts crossed with six options give 42 rows. An option may have no effect on a given
    // text, but the contract has to hold either way.
    for (const char* text : styled) {
        for (int option : options)
            QTest::addRow("%s in %d", text, option) << QString(text) << option << 240;
    }
    // The other sizes bring in different rounding. At 260 a bar width of 12 scales to 13, which
    // cannot be halved evenly.
    QTest::newRow("odd bar width") << "abs(x)+floor(x)" << 0 << 260;
    QTest::newRow("small font") << "lim(x, 0, sqrt(x)/leibniz(1, y, x))" << 0 << 150;
    QTest::newRow("large font") << "comb(n, 2)*floor(x)^2" << 0 << 500;
}

void TestExpressionTypesetting::contract()
{
    QFETCH(QString, text);
    QFETCH(int, option);
    QFETCH(int, pixelSize);
    MExpression e(text.toLatin1().constData());
    // An illegal tree still measures and draws, as a line of text, so it could pass all the checks
    // below.
    QVERIFY(e.IsLegal());
    if (option)
        e.ApplyDisplayOption(option, false);
    const QFont font = Times(pixelSize);

    TypesetPage page;
    QPainter* painter = page.painter.get();
    // The pen starts away from the origin, so a layout that ignores its position puts the ink in
    // the wrong place.
    MPenPosition pen(300, -3000);
    // The painter is passed even for measuring. With a null painter stray drawing could not show,
    // and the check for an empty page would prove nothing.
    const MPrintExtent measured = e.PrintWithFont(painter, &pen, &font, MPrintFlags::Measure());
    QCOMPARE(pen.x, 300);
    QCOMPARE(pen.y, -3000);
    QVERIFY(page.InkInTwips().isEmpty());
    QVERIFY(measured.Width() > 0);

    const MPrintExtent drawn = e.PrintWithFont(painter, &pen, &font, MPrintFlags::Draw());
    QCOMPARE(drawn, measured);
    // Horizontal position is the one thing drawing changes in the pen. A parent can therefore draw
    // its pieces one after another on a common baseline.
    QCOMPARE(pen.x, 300 + drawn.Width());
    QCOMPARE(pen.y, -3000);

    // Glyph outlines may overhang their fixed metrics a little (italics, stretched brackets).
    const QRectF ink = page.InkInTwips();
    // At size 240 the slack is 0.06 * 240 + 15 = 29.4 twips, and it grows with the font.
    const double slack = 0.06 * pixelSize + 15;
    QVERIFY2(ink.left() >= 300 - slack && ink.right() <= 300 + drawn.Width() + slack,
             qPrintable(QString("ink x %1..%2, extent 300..%3")
                            .arg(ink.left()).arg(ink.right()).arg(300 + drawn.Width())));
    // y grows upward here, while QRectF calls the smaller y its top. So top() is the lowest ink
    // and is held against the depth, and bottom() is the highest and is held against the ascent.
    QVERIFY2(ink.top() >= -3000 - drawn.Depth() - slack && ink.bottom() <= -3000 + drawn.Ascent() + slack,
             qPrintable(QString("ink y %1..%2, extent %3..%4")
                            .arg(ink.top()).arg(ink.bottom()).arg(-3000 - drawn.Depth()).arg(-3000 + drawn.Ascent())));

    // A fresh tree measures the same as the cached one.
    MExpression fresh(text.toLatin1().constData());
    // The new tree needs the same option, or it would be measured in another style than the first.
    if (option)
        fresh.ApplyDisplayOption(option, false);
    QCOMPARE(Measure(fresh, font), measured);
}

void TestExpressionTypesetting::cacheIsReusedUntilMarkedDirty()
{
    MExpression e("x^2+1");
    const MPrintExtent small = Measure(e, Times(240));
    QVERIFY(e.IsLayoutCached());
    QCOMPARE(e.GetCachedExtent(), small);
    // The cache answers a measuring call whatever the font.
    QCOMPARE(Measure(e, Times(480)), small);
    // A parenthesised call is not answered from the cache, and not cached.
    QVERIFY(Measure(e, Times(240), 1).Width() > small.Width());
    QCOMPARE(e.GetCachedExtent(), small);

    // Once the layout is dropped, the next call measures at 480 and stores that. The call at 240
    // after it then gets the large extent, which shows that the font is no part of the cache's
    // key.
    e.InvalidateLayout();
    const MPrintExtent large = Measure(e, Times(480));
    QVERIFY(large.Width() > small.Width());
    QCOMPARE(Measure(e, Times(240)), large);

    // The two terms are invalidated one by one as well, so that no extent they may still hold from
    // an earlier size goes into the new total.
    e.MarkDirty();
    e.GetChild(0)->InvalidateLayout();
    e.GetChild(1)->InvalidateLayout();
    QCOMPARE(Measure(e, Times(240)), small);

    // Drawing fills the cache too.
    MExpression drawnFirst("x^2+1");
    TypesetPage page;
    MPenPosition pen(0, -2000);
    const MPrintExtent drawn = drawnFirst.PrintWithFont(page.painter.get(), &pen, DefaultMathFont(),
                                                        MPrintFlags::Draw());
    QVERIFY(drawnFirst.IsLayoutCached());
    QCOMPARE(drawnFirst.GetCachedExtent(), drawn);
}

void TestExpressionTypesetting::illegalNode()
{
    MExpression bad("x+");
    MExpression illegal;
    // Reset() turns the default-made expression into an illegal node, which the next check
    // confirms.
    illegal.Reset();
    QVERIFY(!illegal.IsLegal());
    const QFont font = Times(240);
    const MPrintExtent e = Measure(illegal, font);
    // A fixed text stands in for the node, so the width follows from the given font alone.
    QCOMPARE(e.Width(), TextWidth(font, "Illegal Expression"));
    QCOMPARE(e.Height(), 274);
    QVERIFY(illegal.IsLayoutCached());
    QCOMPARE(Measure(illegal, Times(120)), e);
}

void TestExpressionTypesetting::printUsesDefaultFont()
{
    MExpression a("x/2+sqrt(x)");
    MExpression b("x/2+sqrt(x)");
    MPenPosition pen(0, 0);
    // Two equal trees are used, so that neither result can come from the other's cache. The last
    // argument 1 makes print() measure, and 0 makes it draw.
    QCOMPARE(a.print(nullptr, &pen, 1), Measure(b, *DefaultMathFont()));
    // Without a painter nothing is drawn and the pen stays.
    a.print(nullptr, &pen, 0);
    QCOMPARE(pen.x, 0);
}

void TestExpressionTypesetting::leafStyles()
{
    const QFont font = Times(240);
    // Digits and the minus sign are set in the Symbol font and not in the text font, so the
    // expected widths must be taken from there.
    const QFont digits = SymbolFont(font, false);
    const int minus = TextWidth(digits, SymbolGlyph(12));
    const int three = TextWidth(digits, "3");
    MPrintExtent paren(0, 0, 0);
    {
        MPenPosition pen(0, 0);
        // A parenthesis is sized to what it encloses, so its width is found by laying one out
        // around the extent of -3: 293 high with a depth of 53. Both sides are equally wide, hence
        // the factor 2 below.
        paren = DrawParenthesis(nullptr, &pen, font, MPrintExtent(minus + three, 293, 53), 1, 1);
    }
    const int parentheses = 2 * paren.Width();

    MExpression plain = Leaf(-3);
    QCOMPARE(Measure(plain, font).Width(), minus + three);
    MExpression a = Styled("-3", TermBracketNegatives);
    QCOMPARE(Measure(a, font).Width(), minus + three + parentheses);
    // Inside a stacked fraction the same style draws no parentheses, so the width is that of the
    // plain -3. Each case takes a new leaf, as the cached extent of the last one would hide the
    // flag's effect.
    MExpression inFraction = Styled("-3", TermBracketNegatives);
    QCOMPARE(Measure(inFraction, font, 0, 0, 1).Width(), minus + three);
    // With the sign left out nothing negative remains to be bracketed, and just the digit is
    // measured.
    MExpression withoutSign = Styled("-3", TermBracketNegatives);
    QCOMPARE(Measure(withoutSign, font, 0, 1).Width(), three);

    // As the second term of a sum: 3 after the minus sign, no parentheses.
    MExpression sum = Styled("x-3", TermBracketNegatives);
    MExpression sumB("x-3");
    QCOMPARE(Measure(sum, font), Measure(sumB, font));

    MExpression imaginaryA = Styled("2i", JuxtaposeBracketImaginary);
    MExpression imaginaryB = Styled("2i", JuxtaposePlainImaginary);
    // In the plain style the italic i follows the digit with no gap. The other style is only
    // required to be wider, by an amount that is left open.
    const int b = Measure(imaginaryB, font).Width();
    QCOMPARE(b, TextWidth(digits, "2") + TextWidth(ItalicFont(font), "i"));
    QVERIFY(Measure(imaginaryA, font).Width() > b);
}

// x - 3 draws exactly the pieces x, " ", "- ", 3; a quotient is followed by half a space more.
void TestExpressionTypesetting::sumPieces()
{
    const QFont font = Times(240);
    const QFont symbol = SymbolFont(font, false);
    MExpression x("x");
    MExpression three = Leaf(3);
    const int blank = TextWidth(symbol, " ");
    // The sign and the space after it are measured as one string, while the blank before it is a
    // piece of its own.
    const int minus = TextWidth(symbol, SymbolGlyph(12) + " ");
    const int plus = TextWidth(symbol, SymbolGlyph(11) + " ");

    MExpression difference("x-3");
    const MPrintExtent d = Measure(difference, font);
    QCOMPARE(d.Width(), Measure(x, font).Width() + blank + minus + Measure(three, font).Width());
    QCOMPARE(d.Height(), 293);
    QCOMPARE(d.Depth(), 53); // digits and letters share the Symbol "+" depth

    MExpression withQuotient("x/2+1");
    MExpression quotient("x/2");
    MExpression one = Leaf(1);
    // The extra half space is an integer division, so an odd blank is rounded down in the expected
    // width.
    QCOMPARE(Measure(withQuotient, font).Width(),
             Measure(quotient, font).Width() + blank + blank / 2 + plus + Measure(one, font).Width());

    MExpression notASum("x*y");
    // A product is not a sum, so the result is an empty extent. The pen is null here, so the call
    // must return before it uses the pen.
    QCOMPARE(notASum.PrintSum(nullptr, nullptr, &font, MPrintFlags::Measure()), MPrintExtent());
}

// 1 over 2 at the default size: ascent 106 + 293, depth -52 + 293, the bar 40 wider than the digits.
void TestExpressionTypesetting::stackedFractionExtent()
{
    const QFont font = Times(240);
    MExpression half(MExpression::One / MExpression::Two);
    const MPrintExtent e = Measure(half, font);
    QCOMPARE(e.Ascent(), 399);
    QCOMPARE(e.Depth(), 241);
    // The width of the 1 stands for both digits, which holds as long as the 2 below is not wider.
    // The bar sticks out by 20 on each side.
    QCOMPARE(e.Width(), TextWidth(SymbolFont(font, false), "1") + 40);

    TypesetPage page;
    MPenPosition pen(1000, -2000);
    half.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
    const QRectF ink = page.InkInTwips();
    // The bar is 10 thick at 73 above the baseline and runs the whole width.
    QVERIFY(qAbs(ink.left() - 1000) < 20);
    QVERIFY(qAbs(ink.right() - (1000 + e.Width())) < 20);
}

void TestExpressionTypesetting::pulledOutSign_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("signInFront");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("stacked") << int(FractionStacked) << true << true;
    QTest::newRow("stacked if simple") << int(FractionStackedIfSimple) << false << true;
    QTest::newRow("inline") << int(FractionInline) << false << false;
}

// -3/4: a minus sign in front of the bar (101), -3 over 4 (103), -3 ÷ 4 (102).
void TestExpressionTypesetting::pulledOutSign()
{
    QFETCH(int, style);
    QFETCH(bool, signInFront);
    QFETCH(bool, stacked);
    const QFont font = Times(240);
    const QFont symbol = SymbolFont(font, false);
    const int minus = TextWidth(symbol, SymbolGlyph(12));
    const int three = TextWidth(symbol, "3");
    const int four = TextWidth(symbol, "4");
    const int space = SpaceWidth(nullptr, font);

    // The sign belongs to the numerator -3 in the tree. Whether it is drawn there or in front of
    // the bar is decided by the style alone.
    MExpression q(Leaf(-3) / Leaf(4));
    q.ApplyDisplayOption(style, false);
    const MPrintExtent e = Measure(q, font);
    // In front of the bar the sign takes its own width and three quarters of a space, and the
    // stack is as wide as the wider digit plus 40. Otherwise the sign counts as part of the
    // numerator, so -3 is compared with 4, or all pieces simply add up in one line.
    if (signInFront)
        QCOMPARE(e.Width(), minus + 3 * space / 4 + std::max(three, four) + 40);
    else if (stacked)
        QCOMPARE(e.Width(), std::max(minus + three, four) + 40);
    else
        QCOMPARE(e.Width(), minus + three + 2 * space + TextWidth(symbol, SymbolGlyph(18)) + four);
    // One line of digits is 293 high in total, so its ascent stays below that. A larger ascent
    // shows that the parts are stacked.
    QCOMPARE(e.Ascent() > 293, stacked);

    // A sum that draws the sign itself passes omitSign down: no sign in front.
    MExpression unsigned_(Leaf(-3) / Leaf(4));
    unsigned_.ApplyDisplayOption(style, false);
    MPenPosition pen(0, 0);
    const MPrintExtent without = unsigned_.PrintWithFont(nullptr, &pen, &font, MPrintFlags::Measure().WithoutSign());
    // Each of the three styles draws one minus sign, so leaving it out must make each of them
    // narrower.
    QVERIFY(without.Width() < e.Width());
}

void TestExpressionTypesetting::stackedIfSimple_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stacked");
    // A number, or a number times a letter, counts as simple. A sum or a power in the numerator
    // sends the fraction to the inline form.
    QTest::newRow("3/4") << "3/4" << true;
    QTest::newRow("3/(4x)") << "3/(4x)" << true;
    QTest::newRow("(x+1)/2") << "(x+1)/2" << false;
    QTest::newRow("x^2/2") << "x^2/2" << false;
}

void TestExpressionTypesetting::stackedIfSimple()
{
    QFETCH(QString, text);
    QFETCH(bool, stacked);
    MExpression e = Styled(text.toLatin1().constData(), FractionStackedIfSimple);
    // A text such as 3/4 could also be read as a single fraction number. The style is put to the
    // test only if the tree really is a quotient.
    QCOMPARE(e.GetNodeType(), int(NodeQuotient));
    QCOMPARE(Measure(e, Times(240)).Ascent() > 300, stacked);

    // A mixed number over 2 is inline.
    MNumber mixed(15, 4, 1);
    MExpression m(MExpression(mixed) / MExpression::Two);
    m.ApplyDisplayOption(FractionStackedIfSimple, false);
    MExpression mixedAlone(mixed);
    QVERIFY(Measure(m, Times(240)).Height() == Measure(mixedAlone, Times(240)).Height());
}

// Inline: a parenthesised sum, a space, the division sign, a space; a stacked numerator is not bracketed.
void TestExpressionTypesetting::inlineQuotient()
{
    const QFont font = Times(240);
    const int space = SpaceWidth(nullptr, font);
    const int division = TextWidth(SymbolFont(font, false), SymbolGlyph(18));
    MExpression q = Styled("(x+1)/y", FractionInline);
    MExpression sum("x+1");
    MExpression y("y");
    // The numerator is measured with the parenthesize flag, which adds the brackets to the
    // expected width. The division sign has a full space on either side.
    QCOMPARE(Measure(q, font).Width(),
             Measure(sum, font, 1).Width() + 2 * space + division + Measure(y, font).Width());

    MExpression nested("(x/2)/y");
    nested.ApplyDisplayOption(FractionInline, true);
    // The comparison tree has the default style, so the numerator x/2 is expected to stay stacked
    // inside the inline quotient. Its bar already groups it, and no brackets are added.
    MExpression inner("x/2");
    QCOMPARE(Measure(nested, font).Width(),
             Measure(inner, font).Width() + 2 * space + division + Measure(y, font).Width());
}

// The exponent's bottom lies SuperscriptRise below the top of the base, a third of a script space after it.
void TestExpressionTypesetting::power()
{
    const QFont font = Times(240);
    // The exponent is set in the smaller script font, and the gap before it is a third of that
    // font's space, not of the base font's.
    const QFont script = ScriptFont(font);
    MExpression p("x^2");
    MExpression x("x");
    MExpression two = Leaf(2);
    const MPrintExtent base = Measure(x, font);
    const MPrintExtent exponent = Measure(two, script);
    const int rise = ExponentBaselineRaise(nullptr, font);
    QCOMPARE(rise, 149);
    const MPrintExtent e = Measure(p, font);
    QCOMPARE(e.Width(), base.Width() + SpaceWidth(nullptr, script) / 3 + exponent.Width());
    QCOMPARE(e.Depth(), base.Depth());
    // The exponent's bottom lies 149 below the top of the base, so just the part of its height
    // beyond 149 adds to the ascent. An exponent of 149 or less adds nothing, hence the maximum
    // with 0.
    QCOMPARE(e.Ascent(), base.Ascent() + std::max(exponent.Height() - rise, 0));

    TypesetPage page;
    MPenPosition pen(500, -2000);
    p.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
    const QRectF ink = page.InkInTwips();
    // With y growing upward, bottom() is the highest ink on the page.
    QVERIFY(ink.bottom() > -2000 + base.Ascent());  // the exponent stands above the base
}

void TestExpressionTypesetting::powerParentheses_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("brackets");
    // Brackets appear where the power would otherwise seem to apply to a part of the base: without
    // them the square of -3 reads as -(3^2) and that of 2x as 2(x^2). A single letter or a
    // positive number needs none.
    QTest::newRow("(x+1)^2") << "x+1" << true;
    QTest::newRow("x^2") << "x" << false;
    QTest::newRow("3^2") << "3" << false;
    QTest::newRow("(-3)^2") << "-3" << true;
    QTest::newRow("(2x)^2") << "2x" << true;
}

void TestExpressionTypesetting::powerParentheses()
{
    QFETCH(QString, base);
    QFETCH(bool, brackets);
    const QFont font = Times(240);
    MExpression b(base.toLatin1().constData());
    // The power is built from the parsed base, so the brackets on the page come from the
    // typesetter and not from the text.
    MExpression p(b ^ MExpression::Two);
    MExpression bare(base.toLatin1().constData());
    MExpression two = Leaf(2);
    // Taking away the gap and the exponent leaves the width of the base as it was drawn, with or
    // without its brackets.
    const int extra = Measure(p, font).Width() - SpaceWidth(nullptr, ScriptFont(font)) / 3
        - Measure(two, ScriptFont(font)).Width();
    // The bool goes in as 0 or 1 for the parenthesize flag, so one comparison covers both kinds of
    // row.
    QCOMPARE(extra, Measure(bare, font, brackets).Width());
}

// |x| at the default size: 224 wider, 20 higher, 10 deeper; a norm is drawn the same way.
void TestExpressionTypesetting::bars()
{
    const QFont font = Times(240);
    MExpression x("x");
    const MPrintExtent plain = Measure(x, font);
    MExpression abs = Node(NodeAbs, x);
    MExpression norm = Node(NodeNorm, x);
    const MPrintExtent e = Measure(abs, font);
    QCOMPARE(e.Width(), plain.Width() + 224);
    QCOMPARE(e.Height(), plain.Height() + 20);
    QCOMPARE(e.Depth(), plain.Depth() + 10);
    QCOMPARE(Measure(norm, font), e);

    TypesetPage a;
    TypesetPage n;
    MPenPosition pa(500, -2000);
    MPenPosition pn(500, -2000);
    abs.PrintWithFont(a.painter.get(), &pa, &font, MPrintFlags::Draw());
    norm.PrintWithFont(n.painter.get(), &pn, &font, MPrintFlags::Draw());
    // Both painters are ended first, so that all drawing is finished when the images are compared
    // pixel by pixel.
    a.painter->end();
    n.painter->end();
    QCOMPARE(a.image, n.image);
}

void TestExpressionTypesetting::barsAdvanceByWidth_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("barWidth");
    QTest::newRow("240: even bars") << 240 << 12;
    // The bar width scales with the font: 12 * 260 / 240 = 13, and 12 * 100 / 240 = 5. Both are
    // odd.
    QTest::newRow("260: odd bars") << 260 << 13;
    QTest::newRow("100: odd bars") << 100 << 5;
}

// With an odd bar or stroke width the halves of the strokes would leave the pen 2 units short.
void TestExpressionTypesetting::barsAdvanceByWidth()
{
    QFETCH(int, pixelSize);
    QFETCH(int, barWidth);
    const QFont font = Times(pixelSize);
    // This guards the row itself: if the scaled width were not as listed, the row would no longer
    // test the case it is named for.
    QCOMPARE(ScaledToFont(12, font), barWidth);
    for (const char* text : {"abs(x)", "floor(x)"}) {
        MExpression e(text);
        TypesetPage page;
        MPenPosition pen(100, -2000);
        const MPrintExtent drawn = e.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
        // Half of 13 is 6 in integers, so moving by half a stroke twice covers 12 and loses one
        // unit per bar. The final position must come from the full width.
        QCOMPARE(pen.x, 100 + drawn.Width());
    }
}

void TestExpressionTypesetting::objectsOfOtherTypes()
{
    const QFont font = Times(240);
    MExpression x("x");
    TypesetPage page;
    MPenPosition pen(100, -2000);
    // A leaf holds none of these objects. Each printer must then return an empty extent and touch
    // neither the pen nor the page, even when asked to draw.
    QCOMPARE(x.PrintSummationObject(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(x.PrintMatrixObject(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(x.PrintEvaluationObject(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(x.PrintIntegralObject(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(x.PrintVectorVarObject(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(x.PrintVectorObject(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(x.PrintBars(page.painter.get(), &pen, &font, MPrintFlags::Draw()), MPrintExtent());
    QCOMPARE(pen.x, 100);
    QVERIFY(page.InkInTwips().isEmpty());

    // A node that holds an object goes through the object's own print, whatever that draws.
    MExpression sum{MSummation()};
    QCOMPARE(sum.GetNodeType(), int(NodeSummation));
    MPenPosition objectPen(100, -2000);
    const MPrintExtent measured = sum.PrintWithFont(page.painter.get(), &objectPen, &font, MPrintFlags::Measure());
    const MPrintExtent drawn = sum.PrintWithFont(page.painter.get(), &objectPen, &font, MPrintFlags::Draw());
    QCOMPARE(drawn, measured);

    // Vector nodes draw through their objects' print.
    for (const char* text : {"vector(1, 2)", "vector(1, 2, 3)", "vector(v)"}) {
        MExpression v(text);
        // The parser picks the vector type from the arguments. The check comes first because the
        // last branch below calls GetVectorVar() without testing the type again.
        QVERIFY(v.GetNodeType() == NodeVector2D || v.GetNodeType() == NodeVector3D
                || v.GetNodeType() == NodeVectorVar);
        MPenPosition at(100, -2000);
        MPrintExtent direct;
        if (v.GetNodeType() == NodeVector2D)
            direct = v.GetVector2D()->PrintInFont(nullptr, &at, font, MPrintFlags::Measure());
        else if (v.GetNodeType() == NodeVector3D)
            direct = v.GetVector3D()->PrintInFont(nullptr, &at, font, MPrintFlags::Measure());
        else
            direct = v.GetVectorVar()->PrintInFont(nullptr, &at, font, MPrintFlags::Measure());
        QVERIFY(direct.Width() > 0);
        // The node must add nothing around the object, so both extents are equal in width, height
        // and depth.
        QCOMPARE(Measure(v, font), direct);
    }
}

// A fraction number is built up through the expression typesetter: stacked, its sign in front of the bar.
void TestExpressionTypesetting::numberFractions()
{
    const QFont font = Times(240);
    const QFont symbol = SymbolFont(font, false);
    MPenPosition pen(0, 0);
    MNumber half(1, 2, 0);
    // The number 1/2 gives the same 399 and 241 as the quotient 1 over 2 in
    // stackedFractionExtent(), so the two forms line up side by side.
    const MPrintExtent e = half.PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure());
    QCOMPARE(e.Ascent(), 399);
    QCOMPARE(e.Depth(), 241);

    MNumber negative(-3, 4, 0);
    const int minus = TextWidth(symbol, SymbolGlyph(12));
    // This is the stack alone, without a sign. The same value is expected when the sign is left
    // out, and it is the lower bound for the extreme numerator further down.
    const int body = std::max(TextWidth(symbol, "3"), TextWidth(symbol, "4")) + 40;
    QCOMPARE(negative.PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure()).Width(),
             minus + 3 * SpaceWidth(nullptr, font) / 4 + body);
    QCOMPARE(negative.PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure().WithoutSign()).Width(), body);

    // 3 1/2: the whole part, half a space, the fraction of 1 over 2.
    MNumber mixed(7, 2, 1);
    QCOMPARE(mixed.PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure()).Width(),
             TextWidth(symbol, "3") + SpaceWidth(nullptr, font) / 2 + e.Width());

    // An omitted unit prints no digit but keeps the digits' height.
    const MPrintExtent unit = MNumber(1).PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure().WithoutUnit());
    QCOMPARE(unit.Width(), 0);
    QCOMPARE(unit.Height(), 293);

    // The extreme numerator is drawn as a number, not overflowed.
    MNumber extreme(INT32_MIN, 3, 0);
    QVERIFY(extreme.PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure()).Width() > body);
    // One pen went through all the calls above. It is still at 0, so none of these measurements
    // moved it.
    QCOMPARE(pen.x, 0);
}

} // namespace TypesettingTest

// Fonts and painters need a GUI application, so this test uses the other main macro. The moc
// include has to follow here, because the Q_OBJECT class is declared in this source file.
WS_TEST_MAIN(TypesettingTest::TestExpressionTypesetting)
#include "tst_ExpressionTypesetting.moc"
