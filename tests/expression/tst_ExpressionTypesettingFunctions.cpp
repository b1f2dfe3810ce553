// Tests of typesetting named functions, roots, logarithms, limits, compositions, derivatives and counting nodes.
#include "TestMain.h"
#include "FormulaSheet.h"
#include "TypesetText.h"
#include "document/HeadingRecorder.h"

#include "MExpression.h"
#include "MPreferences.h"
#include "MathFonts.h"
#include "PaintHelpers.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtTest/QtTest>

namespace TypesettingFunctionsTest {

MPrintExtent Text(const QFont& font, const QString& text)
{
    MPenPosition pen(0, 0);
    return DrawText(nullptr, font, text, &pen, 1);
}

MPrintExtent Measure(MExpression& e, const QFont& font, int parenthesize = 0)
{
    MPenPosition pen(0, 0);
    return e.PrintWithFont(nullptr, &pen, &font, MPrintFlags::Measure().Parenthesized(parenthesize));
}

MPrintExtent MeasureText(const char* text, const QFont& font, int parenthesize = 0)
{
    MExpression e(text);
    return Measure(e, font, parenthesize);
}

int Width(const char* text, const QFont& font, int parenthesize = 0)
{
    return MeasureText(text, font, parenthesize).Width();
}

// The width the exponent adds after a base: a third of a script space and the script-size exponent.
int SuperscriptWidth(const char* exponent, const QFont& font)
{
    const QFont script = ScriptFont(font);
    return SpaceWidth(nullptr, script) / 3 + Width(exponent, script);
}

// What the expression draws, in order, with the Symbol font's minus and pi read as the signs they show; with
// the width it measures on the same painter and the width drawing gives and advances the pen by.
struct Drawn
{
    QString text;
    int measured = 0;
    int drawn = 0;
    int advance = 0;
};

Drawn Typeset(const QString& text, const QFont& font)
{
    TextRecordingDevice device;
    QPainter painter(&device);
    Drawn d;
    MExpression measured(text.toLatin1().constData());
    MPenPosition pen(0, 0);
    d.measured = measured.PrintWithFont(&painter, &pen, &font, MPrintFlags::Measure()).Width();
    MExpression e(text.toLatin1().constData());
    d.drawn = e.PrintWithFont(&painter, &pen, &font, MPrintFlags::Draw()).Width();
    d.advance = pen.x;
    for (const DrawnText& item : device.Drawn()) {
        QString t = item.text;
        if (item.family == QLatin1String("Symbol"))
            t.replace(QChar(0x2D), QChar(0x2212)).replace(QLatin1Char('p'), QChar(0x3C0));
        d.text += t;
    }
    return d;
}

class TestExpressionTypesettingFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trigArguments_data();
    void trigArguments();
    void negativeArguments_data();
    void negativeArguments();
    void inverseAndPowers();
    void roots();
    void logarithms();
    void limits();
    void invalidLimit();
    void composition();
    void primeNotation();
    void leibnizNotation();
    void leibnizMarginsAtEverySize_data();
    void leibnizMarginsAtEverySize();
    void greatestIntegerStyles();
    void factorial();
    void chooseStyles();

private:
    MPreferences m_preferences;
};

void TestExpressionTypesettingFunctions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_preferences.SetDefaults();
    MPreferences::SetCurrent(&m_preferences);
}

void TestExpressionTypesettingFunctions::cleanupTestCase()
{
    MPreferences::SetCurrent(nullptr);
    ReleaseDefaultMathFont();
}

void TestExpressionTypesettingFunctions::trigArguments_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("brackets");
    QTest::newRow("sin x") << "x" << false;
    QTest::newRow("sin (x + 1)") << "x+1" << true;
    QTest::newRow("sin 2x (a leaf)") << "2x" << true;
    QTest::newRow("sin (2 x) (a product)") << "2*x" << true;
    QTest::newRow("sin x^2") << "x^2" << false;
    QTest::newRow("sin (sin x)") << "sin(x)" << true;
    QTest::newRow("sin over a stacked fraction") << "x/2" << false;
    QTest::newRow("sin 30") << "30" << false;
}

// The name upright, a space, the argument.
void TestExpressionTypesettingFunctions::trigArguments()
{
    QFETCH(QString, argument);
    QFETCH(bool, brackets);
    const QFont font = Times(240);
    MExpression a(argument.toLatin1().constData());
    MExpression s;
    Sin(s, a);
    MExpression bare(a);
    QCOMPARE(Measure(s, font).Width(),
             TextWidth(font, "sin") + SpaceWidth(nullptr, font) + Measure(bare, font, brackets).Width());
}

void TestExpressionTypesettingFunctions::negativeArguments_data()
{
    // The typeset text is what is drawn, in order: the gap after a name is no text, a stacked fraction's
    // numerator comes before its denominator, a superscript where it stands.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("typeset");
    QTest::newRow("tan of -pi/4") << "tan(-PI/4)" << "tan(−π4)";
    QTest::newRow("cos of -2") << "cos(-2)" << "cos(−2)";
    QTest::newRow("sec of -1/2") << "sec(-1/2)" << "sec(−12)";
    QTest::newRow("csc of -x") << "csc(-x)" << "csc(−x)";
    QTest::newRow("cot of -0.5") << "cot(-0.5)" << "cot(−0.5)";
    QTest::newRow("arcsin of -1/2") << "asin(-1/2)" << "sin−1(−12)";
    QTest::newRow("arccos of -x") << "acos(-x)" << "cos−1(−x)";
    QTest::newRow("arctan of -2x") << "atan(-2x)" << "tan−1(−2x)";
    QTest::newRow("ln of -x") << "log(e, -x)" << "ln(−x)";
    QTest::newRow("log of -2") << "log(10, -2)" << "log(−2)";
    QTest::newRow("log base 2 of -x/3") << "log(2, -x/3)" << "log2(−x3)";
    QTest::newRow("cos squared of -x") << "cos(-x)^2" << "cos2(−x)";
    QTest::newRow("sin of -x") << "sin(-x)" << "sin(−x)";
    QTest::newRow("sin of -pi") << "sin(-PI)" << "sin(−π)";
    // No minus sign at the argument's start: as before.
    QTest::newRow("sin x") << "sin(x)" << "sinx";
    QTest::newRow("sin x^2") << "sin(x^2)" << "sinx2";
    QTest::newRow("tan pi/4") << "tan(PI/4)" << "tanπ4";
    QTest::newRow("arcsin 1/2") << "asin(1/2)" << "sin−112";
    QTest::newRow("ln x") << "log(e, x)" << "lnx";
    QTest::newRow("minus sin x") << "-sin(x)" << "−sinx";
    QTest::newRow("sin x minus 1") << "sin(x)-1" << "sinx − 1";
}

// An argument that begins with a minus sign is bracketed after every bare function name, measured as drawn.
void TestExpressionTypesettingFunctions::negativeArguments()
{
    QFETCH(QString, expression);
    QFETCH(QString, typeset);
    const Drawn d = Typeset(expression, Times(240));
    QCOMPARE(d.text, typeset);
    QCOMPARE(d.drawn, d.measured);
    QCOMPARE(d.advance, d.measured);
    // The text form keeps its own brackets and reads back as it was.
    const MExpression e(expression.toLatin1().constData());
    const CString written = e.ToText();
    QCOMPARE(QString(MExpression(written.GetString()).ToText().GetString()), QString(written.GetString()));
}

// arcsin x prints as sin with the superscript -1; cos^2 x as cos, the raised 2, then x.
void TestExpressionTypesettingFunctions::inverseAndPowers()
{
    const QFont font = Times(240);
    const int space = SpaceWidth(nullptr, font);
    const int x = Width("x", font);
    QCOMPARE(Width("arcsin(x)", font), TextWidth(font, "sin") + SuperscriptWidth("-1", font) + space + x);
    QCOMPARE(Width("arcsec(x)", font), TextWidth(font, "sec") + SuperscriptWidth("-1", font) + space + x);
    QCOMPARE(Width("arccsc(x)", font), TextWidth(font, "csc") + SuperscriptWidth("-1", font) + space + x);
    QCOMPARE(Width("cos(x)^2", font), TextWidth(font, "cos") + SuperscriptWidth("2", font) + space + x);
    // The exponent rises above the name as it would above a letter.
    const MPrintExtent name = Text(font, "cos");
    const MPrintExtent two = MeasureText("2", ScriptFont(font));
    QCOMPARE(MeasureText("cos(x)^2", font).Ascent(),
             name.Ascent() + std::max(two.Height() - ExponentBaselineRaise(nullptr, font), 0));
    // A power of an inverse function is not a power of the name: the -1 and the base are kept apart.
    QVERIFY(Width("arcsin(x)^2", font) > Width("arcsin(x)", font) + SuperscriptWidth("2", font));
}

// Square roots show no index; a cube root shows 3 in the script font at the sign's left.
void TestExpressionTypesettingFunctions::roots()
{
    const QFont font = Times(240);
    const int mw = MWidth(nullptr, font);
    const int t = mw / 10;
    const MPrintExtent x = MeasureText("x", font);
    const MPrintExtent square = MeasureText("sqrt(x)", font);
    QCOMPARE(square.Width(), x.Width() + 2 * t + mw / 6 + mw);
    QCOMPARE(square.Height(), x.Height() + 2 * t);
    QCOMPARE(square.Depth(), x.Depth());

    const MPrintExtent three = MeasureText("3", ScriptFont(font));
    const MPrintExtent cube = MeasureText("root(3, x)", font);
    const int overhang = std::max(three.Width() - 3 * mw / 4, 0);
    QCOMPARE(cube.Width(), square.Width() + overhang);
    const int h = x.Height() + 2 * t;
    QCOMPARE(cube.Height(), std::max(three.Height() - (h - 2 * h / 5), 0) + h);

    // The index is inked left of the radicand's start and above the sign's middle.
    TypesetPage page;
    MExpression e("root(3, x)");
    MPenPosition pen(300, -2000);
    e.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
    const QRectF ink = page.InkInTwips();
    QVERIFY(ink.left() < 300 + mw / 6 + overhang + mw);
    QVERIFY(ink.bottom() >= -2000 + x.Ascent());
}

// ln x and log x show no base; log_2 x is wider by a gap g and the width of 2; log (x + 1) brackets.
void TestExpressionTypesettingFunctions::logarithms()
{
    const QFont font = Times(240);
    const QFont script = ScriptFont(font);
    const int g = HalfXWidth(nullptr, script);
    const int x = Width("x", font);
    QCOMPARE(Width("ln(x)", font), TextWidth(font, "ln") + 2 * g + x);
    QCOMPARE(Width("log(10, x)", font), TextWidth(font, "log") + 2 * g + x);
    QCOMPARE(Width("log(2, x)", font), Width("log(10, x)", font) + g + Width("2", script));
    QCOMPARE(Width("log(10, x+1)", font), TextWidth(font, "log") + 2 * g + Width("x+1", font, 1));
    // The base hangs below the name.
    const MPrintExtent based = MeasureText("log(2, x)", font);
    const int lowered = std::max(MeasureText("2", script).Height() - HalfHHeight(nullptr, font), 0);
    QCOMPARE(based.Depth(), std::max(MeasureText("x", font).Depth(), Text(font, "log").Depth() + lowered));
}

// A one-sided limit adds the mark twice: inside the approach line and before the function.
void TestExpressionTypesettingFunctions::limits()
{
    const QFont font = Times(240);
    const int s = SpaceWidth(nullptr, font);
    const QFont small = ThreeFifthsFont(font);
    const QFont mark = ScaledFont(SymbolFont(small, false), 9, 12);
    const int line = Width("x", small) + TextWidth(HalfSymbolFont(font), SymbolGlyph(77)) + Width("0", small)
        + 3 * (s / 4);
    const int head = std::max(line, TextWidth(font, "lim"));
    const int f = Width("f", font);
    QCOMPARE(Width("lim(x, 0, f)", font), head + s + f);
    const int plus = TextWidth(mark, SymbolGlyph(11));
    QCOMPARE(Width("lim(x, 0, f, 1)", font), std::max(line + plus, TextWidth(font, "lim")) + plus + s + f);
    QCOMPARE(Width("lim(x, 0, f, -1)", font),
             Width("lim(x, 0, f, 1)", font) - 2 * plus + 2 * TextWidth(mark, SymbolGlyph(12)));

    // Sums and inline quotients are bracketed, stacked quotients are not.
    QCOMPARE(Width("lim(x, 0, x+1)", font), head + s + Width("x+1", font, 1));
    QCOMPARE(Width("lim(x, 0, x/2)", font), head + s + Width("x/2", font));
    MExpression inlineQuotient("lim(x, 0, x/2)");
    inlineQuotient.GetChild(2)->ApplyDisplayOption(FractionInline, false);
    MExpression alone("x/2");
    alone.ApplyDisplayOption(FractionInline, false);
    QCOMPARE(Measure(inlineQuotient, font).Width(), head + s + Measure(alone, font, 1).Width());

    // "lim" wider than the line: the line, mark included, is centred under it.
    MExpression narrow("lim(x, 0, f, 1)");
    const QFont big = Times(240);
    TypesetPage page;
    MPenPosition pen(300, -2000);
    const MPrintExtent drawn = narrow.PrintWithFont(page.painter.get(), &pen, &big, MPrintFlags::Draw());
    QCOMPARE(pen.x, 300 + drawn.Width());
    QVERIFY(drawn.Depth() > Text(font, "lim").Depth());
}

void TestExpressionTypesettingFunctions::invalidLimit()
{
    const QFont font = Times(240);
    MExpression limit(NodeLimit, new MExpression("x"), new MExpression(0));
    QCOMPARE(Measure(limit, font).Width(), TextWidth(font, "Invalid Limit"));
}

// f ∘ g draws f, a space, a ring one Symbol space across, a space, g; (f + g) ∘ h brackets f + g.
void TestExpressionTypesettingFunctions::composition()
{
    const QFont font = Times(240);
    const int ring = SpaceWidth(nullptr, SymbolFont(font, false));
    const int blank = TextWidth(font, " ");
    QCOMPARE(Width("compose(f, g)", font), Width("f", font) + 2 * blank + ring + Width("g", font));
    QCOMPARE(Width("compose(f+g, h)", font), Width("f+g", font, 1) + 2 * blank + ring + Width("h", font));
    QCOMPARE(Width("compose(f^2, g)", font), Width("f^2", font) + 2 * blank + ring + Width("g", font));
    QCOMPARE(Width("compose(2f, g)", font), Width("2f", font) + 2 * blank + ring + Width("g", font));

    TypesetPage page;
    MExpression e("compose(f, g)");
    MPenPosition pen(300, -2000);
    e.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
    QCOMPARE(pen.x, 300 + Width("compose(f, g)", font));
}

// f' with order 2 draws f''; order 4 draws f with the superscript (4).
void TestExpressionTypesettingFunctions::primeNotation()
{
    const QFont font = Times(240);
    const QFont italic = ItalicFont(font);
    const int gap = SpaceWidth(nullptr, ScriptFont(font)) / 2;
    const int f = Width("f", font);
    QCOMPARE(Width("lagrange(1, f)", font), f + TextWidth(italic, "'") + gap);
    QCOMPARE(Width("lagrange(2, f)", font), f + TextWidth(italic, "''") + gap);
    QCOMPARE(Width("lagrange(3, f)", font), f + TextWidth(italic, "'''") + gap);
    QCOMPARE(Width("lagrange(4, f)", font), f + SpaceWidth(nullptr, ScriptFont(font)) / 3
                                                + Width("4", ScriptFont(font), 1));
    // A function that is not a single letter is bracketed.
    QCOMPARE(Width("lagrange(1, f+g)", font), Width("f+g", font, 1) + TextWidth(italic, "'") + gap);
}

void TestExpressionTypesettingFunctions::leibnizNotation()
{
    const QFont font = Times(240);
    const int space = SpaceWidth(nullptr, font);
    // d/dx of x^2: the fraction d over dx, a space, then (x^2): a power is bracketed.
    const int dx = Width("dx", font);
    QCOMPARE(Width("leibniz(1, x^2, x)", font), std::max(Width("d", font), dx) + 48 + space + Width("x^2", font, 1));
    QCOMPARE(Width("leibniz(1, sin(x), x)", font), std::max(Width("d", font), dx) + 48 + space + Width("sin(x)", font));
    // dy/dx: y in the numerator; the second derivative d²y over dx².
    QCOMPARE(Width("leibniz(1, y, x)", font), std::max(Width("dy", font), dx) + 48);
    MExpression d2y(MTerm('d', 2).Multiply(MTerm('y', 1)));
    MExpression dx2(MTerm('d', 1).Multiply(MTerm('x', 2)));
    const MPrintExtent second = MeasureText("leibniz(2, y, x)", font);
    QCOMPARE(second.Width(), std::max(Measure(d2y, font).Width(), Measure(dx2, font).Width()) + 48);
    const int lift = FontMidMinusDepth(nullptr, font);
    const int drop = FontMidMinusAscent(nullptr, font);
    QCOMPARE(second.Ascent(), lift + Measure(d2y, font).Height());
    QCOMPARE(second.Depth(), drop + Measure(dx2, font).Height());
}

void TestExpressionTypesettingFunctions::leibnizMarginsAtEverySize_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("120") << 120;
    QTest::newRow("240") << 240;
    QTest::newRow("480") << 480;
}

// The fraction's margins are 20, 40 and 48 page units whatever the font size.
void TestExpressionTypesettingFunctions::leibnizMarginsAtEverySize()
{
    QFETCH(int, pixelSize);
    const QFont font = Times(pixelSize);
    QCOMPARE(Width("leibniz(1, y, x)", font), std::max(Width("dy", font), Width("dx", font)) + 48);

    TypesetPage page(900, 600);
    MExpression e("leibniz(1, y, x)");
    MPenPosition pen(1000, -4000);
    e.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw());
    const QRectF ink = page.InkInTwips();
    // The bar starts at the pen and ends 8 short of the width.
    QVERIFY(qAbs(ink.left() - 1000) < 20);
    QVERIFY(qAbs(ink.right() - (pen.x - 8)) < 20);
}

// Floor (the default): 204 wider at the default size, 2k + 20 higher and k + 10 deeper. Brackets otherwise.
void TestExpressionTypesettingFunctions::greatestIntegerStyles()
{
    const QFont font = Times(240);
    const MPrintExtent x = MeasureText("x", font);
    const int k = 2 * SpaceWidth(nullptr, font) / 3;
    const MPrintExtent target(x.Width(), x.Height() + 2 * k, x.Depth() + k);
    auto bracket = [&](const char* text, int widen) {
        MPenPosition pen(0, 0);
        return DrawStretchedText(nullptr, font, text, &pen, target, 1, 1, widen, 0.0).Width();
    };

    m_preferences.m_greatIntStyle = 3;
    MExpression floor("floor(x)");
    const MPrintExtent f = Measure(floor, font);
    QCOMPARE(f.Width(), x.Width() + 204);
    QCOMPARE(f.Height(), x.Height() + 2 * k + 20);
    QCOMPARE(f.Depth(), x.Depth() + k + 10);

    // The preference is read at each layout; the node must be laid out again to see it.
    m_preferences.m_greatIntStyle = 1;
    QCOMPARE(Measure(floor, font), f);
    floor.InvalidateLayout();
    const MPrintExtent b = Measure(floor, font);
    QCOMPARE(b.Width(), bracket("[", 15) + x.Width() + bracket("]", 15));
    QCOMPARE(b.Height(), target.Height());

    m_preferences.m_greatIntStyle = 2;
    floor.InvalidateLayout();
    const int open = bracket("[", 0);
    const int close = bracket("]", 0);
    QCOMPARE(Measure(floor, font).Width(), 2 * open + (-3 * open) / 5 + x.Width() + 2 * close + (-3 * close) / 5);

    for (int style : {1, 2, 3}) {
        m_preferences.m_greatIntStyle = style;
        MExpression e("floor(x/2)");
        TypesetPage page;
        MPenPosition pen(300, -2500);
        const MPrintExtent measured = Measure(e, font);
        QCOMPARE(e.PrintWithFont(page.painter.get(), &pen, &font, MPrintFlags::Draw()), measured);
        QCOMPARE(pen.x, 300 + measured.Width());
        QVERIFY(!page.InkInTwips().isEmpty());
    }
    m_preferences.m_greatIntStyle = 3;
}

// 5! prints 5 and a slightly larger "!"; (n + 1)! brackets the sum; x! does not.
void TestExpressionTypesettingFunctions::factorial()
{
    const QFont font = Times(240);
    const QFont bang = ScaledFont(font, 11, 10);
    QCOMPARE(FontPixelSize(bang), 264);
    QCOMPARE(Width("factorial(5)", font), Width("5", font) + TextWidth(bang, "!"));
    QCOMPARE(Width("factorial(x)", font), Width("x", font) + TextWidth(bang, "!"));
    QCOMPARE(Width("factorial(n+1)", font), Width("n+1", font, 1) + TextWidth(bang, "!"));
}

void TestExpressionTypesettingFunctions::chooseStyles()
{
    const QFont font = Times(240);
    const QFont script = ScriptFont(font);
    const QFont italic = ItalicFont(font);
    const MPrintExtent c = Text(italic, "C");
    const MPrintExtent five = MeasureText("5", script);
    const MPrintExtent two = MeasureText("2", script);

    // Subscript style: a lowered 5, C, a gap, a lowered 2; no gap after P.
    m_preferences.m_combinatoricsStyle = 0;
    const MPrintExtent comb = MeasureText("comb(5, 2)", font);
    QCOMPARE(comb.Width(), five.Width() + c.Depth() / 4 + c.Width() + c.Depth() / 4 + two.Width());
    QCOMPARE(comb.Ascent(), c.Ascent());
    QCOMPARE(comb.Depth(), std::max(five.Height(), two.Height()) - 3 * c.Depth() / 2);
    const MPrintExtent p = Text(italic, "P");
    QCOMPARE(Width("perm(5, 2)", font), five.Width() + p.Depth() / 4 + p.Width() + two.Width());

    // Function style: the italic letter followed by (5, 2).
    m_preferences.m_combinatoricsStyle = 1;
    const MPrintExtent inner = MeasureText("5", font).Concatenated(MeasureText("2", font));
    MPenPosition pen(0, 0);
    const int parentheses = DrawParenthesis(nullptr, &pen, font, inner, 1, 1).Width()
        + DrawParenthesis(nullptr, &pen, font, inner, 0, 1).Width();
    QCOMPARE(Width("comb(5, 2)", font), c.Width() + parentheses + Width("5", font) + TextWidth(font, ", ")
                                            + Width("2", font));

    for (int style : {0, 1}) {
        m_preferences.m_combinatoricsStyle = style;
        MExpression e("comb(n, r)");
        TypesetPage page;
        MPenPosition drawPen(300, -2500);
        const MPrintExtent measured = Measure(e, font);
        QCOMPARE(e.PrintWithFont(page.painter.get(), &drawPen, &font, MPrintFlags::Draw()), measured);
        QCOMPARE(drawPen.x, 300 + measured.Width());
    }
    m_preferences.m_combinatoricsStyle = 0;
}

} // namespace TypesettingFunctionsTest

WS_TEST_MAIN(TypesettingFunctionsTest::TestExpressionTypesettingFunctions)
#include "tst_ExpressionTypesettingFunctions.moc"
