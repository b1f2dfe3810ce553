// Tests of the math fonts: fixed metrics, derived fonts, the glyph table, text drawing and the font check.
#include "TestMain.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <memory>

namespace {

// A font with a pixel size gives the same expected metrics at every resolution; on the prepared
// page one such pixel is one twip.
QFont Font(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

// A white page at 100 dpi (14.4 twips a pixel) prepared for twips with y up.
struct Page
{
    Page()
        : image(400, 300, QImage::Format_ARGB32)
    {
        // The resolution is set before the painter is opened and prepared, so that the scale to
        // twips comes out at 14.4 per pixel.
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, 1.0);
    }
    // The bounding box of everything not white, in twips (y up); empty when nothing was drawn.
    QRectF InkInTwips()
    {
        // Reading the ink ends the painter, so a page can be drawn on only before this call, and a
        // test that goes on to draw needs a new Page.
        painter->end();
        int top = 0, bottom = 0, left = 0, right = 0;
        if (MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255)))
            return QRectF();
        const double k = 14.4;
        // Pixel rows count downward and twips upward, so the signs turn: ink ending at row 100 has
        // its lower edge at -1440. As a result top() of the rectangle is the lowest ink and
        // bottom() the highest, which the checks below rely on.
        return QRectF(QPointF(left * k, -(image.height() - bottom) * k),
                      QPointF((image.width() - right) * k, -top * k));
    }
    // Declared before the painter so that it is destroyed after it; a painter must not outlive the
    // image it draws on.
    QImage image;
    std::unique_ptr<QPainter> painter;
};

} // namespace

// Metrics are compared with fixed numbers, since they must not vary with the installed fonts,
// while widths are compared with what QFontMetrics reports. Several slots fetch the shared default
// font and one of them releases it midway, so each fetches it afresh instead of keeping the
// pointer.
class TestMathFonts : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void defaultMathFont();
    void fixedMetrics_data();
    void fixedMetrics();
    void derivedFonts();
    void symbolFontTest_data();
    void symbolFontTest();
    void pointSizedFont();
    void pens();
    void symbolGlyph_data();
    void symbolGlyph();
    void styleStrategyText_data();
    void styleStrategyText();
    void italicSpacing_data();
    void italicSpacing();
    void drawTextMeasuresAndDraws_data();
    void drawTextMeasuresAndDraws();
    void drawTextWithoutPainter();
    void drawStretchedText_data();
    void drawStretchedText();
    void drawParenthesis();
    void checkMathFonts();
};

void TestMathFonts::cleanupTestCase()
{
    ReleaseDefaultMathFont();
}

void TestMathFonts::defaultMathFont()
{
    QFont* font = DefaultMathFont();
    QVERIFY(font);
    // Repeated calls hand out the same font object, so a caller that wants a variation must copy
    // it first, as derivedFonts does.
    QCOMPARE(DefaultMathFont(), font);
    QCOMPARE(font->family(), QString("Times New Roman"));
    QCOMPARE(font->pixelSize(), 240);
    QCOMPARE(font->styleStrategy(), QFont::PreferQuality);
    // The old pointer must not be used from here on. It is not compared with the new one either,
    // because a new font may well get the same address.
    ReleaseDefaultMathFont();
    ReleaseDefaultMathFont();  // twice is harmless
    QFont* again = DefaultMathFont();
    QVERIFY(again);
    QCOMPARE(again->pixelSize(), 240);
}

void TestMathFonts::fixedMetrics_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("lineHeight");
    // Each number is rounded by itself, so ascent and depth need not add up to the line height: at
    // 240 they do, 216 + 58 = 274, but at 160 they give 144 + 38 = 182 beside a line height of
    // 183.
    QTest::newRow("Times 240") << "Times New Roman" << 240 << 216 << 58 << 274;
    QTest::newRow("Symbol 240") << "Symbol" << 240 << 240 << 53 << 293;
    QTest::newRow("Times 160") << "Times New Roman" << 160 << 144 << 38 << 183;
    QTest::newRow("Symbol 140") << "Symbol" << 140 << 140 << 30 << 171;
    QTest::newRow("any other family follows Times") << "DejaVu Sans" << 240 << 216 << 58 << 274;
    QTest::newRow("Symbol prefix counts") << "SymbolExtra" << 100 << 100 << 22 << 122;
    // At the smallest size ascent and depth both shrink to 0 while the line height stays 1.
    QTest::newRow("size 1") << "Times New Roman" << 1 << 0 << 0 << 1;
}

void TestMathFonts::fixedMetrics()
{
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(int, ascent);
    QFETCH(int, depth);
    QFETCH(int, lineHeight);
    const QFont font = Font(family, size);
    QCOMPARE(FontAscent(font), ascent);
    QCOMPARE(FontDepth(font), depth);
    QCOMPARE(FontLineHeight(font), lineHeight);
    // Whole-number division drops the fraction: for a line height of 274 the middle is 822 / 5 =
    // 164 and the rule width 274 / 25 = 10.
    QCOMPARE(FontMidHeight(font), 3 * lineHeight / 5);
    QCOMPARE(FontRuleWidth(font), lineHeight / 25);

    // DrawText keeps these whatever the toolkit reports, for letters and blanks alike.
    MPenPosition pen(0, 0);
    for (const QString& text : {QString("x"), QString("Qy"), QString(" ")}) {
        const MPrintExtent e = DrawText(nullptr, font, text, &pen, 1);
        // The height of drawn text is ascent plus depth, not the line height; for the row of size
        // 160 that is 182, not 183.
        QCOMPARE(e.Height(), ascent + depth);
        QCOMPARE(e.Depth(), depth);
    }
}

void TestMathFonts::derivedFonts()
{
    const QFont base = *DefaultMathFont();
    QCOMPARE(FontMidHeight(base), 164);
    // Two thirds of 240; the three fifths below give 144.
    QCOMPARE(FontPixelSize(ScriptFont(base)), 160);
    QCOMPARE(FontPixelSize(ThreeFifthsFont(base)), 144);
    QCOMPARE(SubscriptPixelSize(base), 140);
    // Starts from an italic font to show that only the size is taken over: the result is upright,
    // in Symbol, and half of 240.
    const QFont half = HalfSymbolFont(ItalicFont(base));
    QCOMPARE(FontPixelSize(half), 120);
    QVERIFY(IsSymbolFont(half));
    QVERIFY(!half.italic());
    QVERIFY(ItalicFont(base).italic());
    // Deriving works on copies, so the base must still be upright after the calls above.
    QVERIFY(!base.italic());
    const QFont symbolItalic = SymbolFont(base, true);
    QCOMPARE(symbolItalic.family(), QString("Symbol"));
    QVERIFY(symbolItalic.italic());
    QCOMPARE(symbolItalic.pixelSize(), 240);
    QCOMPARE(CopyFont(base), base);
    const QFont small = SmallSymbolFont();
    QCOMPARE(small.family(), QString("Symbol"));
    QCOMPARE(small.pixelSize(), 140);
    QCOMPARE(small.styleStrategy(), QFont::PreferQuality);
    // A derived size below one pixel stays a usable font.
    QCOMPARE(FontPixelSize(ScriptFont(Font("Times New Roman", 1))), 1);
}

// The answer decides more than a name: fonts that pass get Symbol's fixed metrics and the narrower
// width of stretched text. Only the start of the requested family name counts.
void TestMathFonts::symbolFontTest_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("symbol");
    QTest::newRow("Symbol") << "Symbol" << true;
    QTest::newRow("prefix") << "Symbols PS" << true;
    QTest::newRow("case-sensitive") << "symbol" << false;
    QTest::newRow("resolved face name is not consulted") << "Standard Symbols PS" << false;
    QTest::newRow("Times") << "Times New Roman" << false;
}

void TestMathFonts::symbolFontTest()
{
    QFETCH(QString, family);
    QFETCH(bool, symbol);
    QCOMPARE(IsSymbolFont(Font(family, 240)), symbol);
}

void TestMathFonts::pointSizedFont()
{
    // 20 page units to the point, as the page is in twips.
    QFont font("Times New Roman");
    font.setPointSize(12);
    // A font sized in points reports -1 as its pixel size, so the size has to be worked out: 12 x
    // 20 = 240, from which the line height follows as for any font of 240.
    QCOMPARE(FontPixelSize(font), 240);
    QCOMPARE(FontLineHeight(font), 274);
}

void TestMathFonts::pens()
{
    const QFont base = *DefaultMathFont();
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setPen(QColor(10, 20, 30));
    // RulePen takes its colour from the painter's current pen, whereas FontPen further down is
    // given one; the width comes from the font in both.
    const QPen rule = RulePen(&painter, base);
    QCOMPARE(rule.color(), QColor(10, 20, 30));
    QCOMPARE(rule.width(), 274 / 25);
    QCOMPARE(rule.joinStyle(), Qt::MiterJoin);
    // A flat cap ends a rule exactly at its end point. Qt's default square cap would lengthen it
    // by half the width, here 5 units, at each end.
    QCOMPARE(rule.capStyle(), Qt::FlatCap);
    const QPen pen = FontPen(base, Qt::red);
    QCOMPARE(pen.color(), QColor(Qt::red));
    QCOMPARE(pen.width(), 10);
    QCOMPARE(pen.capStyle(), Qt::FlatCap);
    QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
}

void TestMathFonts::symbolGlyph_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("character");
    // Codes the table does not know, whether gaps inside it or values outside such as -1, give a
    // question mark instead of an empty string.
    QTest::newRow("0 unknown") << 0 << int('?');
    QTest::newRow("19 unknown") << 19 << int('?');
    QTest::newRow("39 unknown") << 39 << int('?');
    QTest::newRow("82 unknown") << 82 << int('?');
    QTest::newRow("-1 unknown") << -1 << int('?');
    QTest::newRow("1 en dash") << 1 << 0x2013;
    // The characters are positions in Symbol's own encoding, not Unicode: 0xD6 is the radical sign
    // there, and pi below sits at 0x70, the place of the Latin p. They make sense only when drawn
    // in a Symbol font.
    QTest::newRow("2 radical") << 2 << 0xD6;
    QTest::newRow("3 less or equal") << 3 << 0xA3;
    QTest::newRow("10 right paren lower") << 10 << 0xF8;
    QTest::newRow("18 division") << 18 << 0xB8;
    QTest::newRow("40 left brace upper") << 40 << 0xEC;
    // The pieces of the braces are not numbered in a row: the left brace uses 40, 42 and 46, and
    // 45 belongs to the right one.
    QTest::newRow("41 brace extension") << 41 << 0xEF;
    QTest::newRow("42 left brace middle") << 42 << 0xED;
    QTest::newRow("46 left brace lower") << 46 << 0xEE;
    QTest::newRow("45 right brace lower") << 45 << 0xFE;
    QTest::newRow("48 pi") << 48 << 0x70;
    QTest::newRow("52 alpha") << 52 << 0x61;
    QTest::newRow("54 gamma") << 54 << 0x67;
    QTest::newRow("64 xi") << 64 << 0x78;
    QTest::newRow("70 phi") << 70 << 0x66;
    QTest::newRow("73 omega") << 73 << 0x77;
    QTest::newRow("74 capital sigma") << 74 << 0x53;
    QTest::newRow("75 ellipsis") << 75 << 0xBC;
    QTest::newRow("76 ellipsis") << 76 << 0xBC;
    QTest::newRow("78 not equal") << 78 << 0xB9;
    QTest::newRow("79 integral") << 79 << 0xF2;
    QTest::newRow("81 congruent") << 81 << 0x40;
}

void TestMathFonts::symbolGlyph()
{
    QFETCH(int, code);
    QFETCH(int, character);
    QCOMPARE(SymbolGlyph(code), QString(QChar(character)));
}

void TestMathFonts::styleStrategyText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("PreferQuality") << 0x40 << "PreferQuality";
    // The names follow a fixed order of their own: 0x100 comes before 0x80 and 0x40. They are
    // joined by a bar and one blank, with none before the bar.
    QTest::newRow("listed order, not bit order")
        << (0x40 | 0x1 | 0x100 | 0x80) << "PreferDefault| NoAntialias| PreferAntialias| PreferQuality";
    QTest::newRow("unknown bits ignored") << 0x10000 << "";
}

void TestMathFonts::styleStrategyText()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QCOMPARE(StyleStrategyText(flags), text);
}

void TestMathFonts::italicSpacing_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");
    // A space of 60.
    QTest::newRow("infinity code 3") << 3 << 20 << 0;
    QTest::newRow("pi code 1") << 1 << 0 << 15;
    QTest::newRow("theta code 2") << 2 << 0 << 33;
    QTest::newRow("M") << int('M') << 12 << 24;
    QTest::newRow("f") << int('f') << 48 << 54;
    QTest::newRow("j") << int('j') << 36 << 12;
    QTest::newRow("p") << int('p') << 30 << 0;
    QTest::newRow("y") << int('y') << 24 << 0;
    QTest::newRow("T") << int('T') << 0 << 30;
    QTest::newRow("d") << int('d') << 0 << 20;
    QTest::newRow("l") << int('l') << 0 << 12;
    QTest::newRow("plain a") << int('a') << 0 << 0;
}

void TestMathFonts::italicSpacing()
{
    QFETCH(int, code);
    QFETCH(int, leading);
    QFETCH(int, trailing);
    QCOMPARE(ItalicLeadingSpace(60, code), leading);
    QCOMPARE(ItalicTrailingSpace(60, code), trailing);
    // Four times INT32_MAX does not fit in an int32, although the result, 1717986917, does; the
    // product has to be formed in 64 bits.
    QCOMPARE(ItalicLeadingSpace(INT32_MAX, 'f'), int(4 * int64_t(INT32_MAX) / 5));
}

void TestMathFonts::drawTextMeasuresAndDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::newRow("Times letter") << "Times New Roman" << "x";
    QTest::newRow("Times word") << "Times New Roman" << "Hello";
    QTest::newRow("Symbol pi as it stands") << "Symbol" << SymbolGlyph(48);
    QTest::newRow("Symbol integral") << "Symbol" << SymbolGlyph(79);
}

void TestMathFonts::drawTextMeasuresAndDraws()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    const QFont font = Font(family, 240);
    Page page;
    // A font unlike the one drawn with, so that a painter not given its own font back is noticed.
    page.painter->setFont(QFont("DejaVu Sans", 33));
    const QFont before = page.painter->font();

    MPenPosition pen(720, -1440);
    const MPrintExtent measured = DrawText(page.painter.get(), font, text, &pen, 1);
    QCOMPARE(pen, MPenPosition(720, -1440));
    QCOMPARE(page.painter->font(), before);
    // The reference is measured for the same image, since a width may depend on the resolution of
    // the device.
    QCOMPARE(measured.Width(), QFontMetrics(font, &page.image).horizontalAdvance(text));
    QVERIFY(measured.Width() > 0);
    QCOMPARE(measured.Height(), FontAscent(font) + FontDepth(font));
    QCOMPARE(measured.Depth(), FontDepth(font));
    QCOMPARE(page.InkInTwips(), QRectF());  // measuring drew nothing

    // A second page, because looking for ink has ended the first one's painter.
    Page drawing;
    MPenPosition pen2(720, -1440);
    const MPrintExtent drawn = DrawText(drawing.painter.get(), font, text, &pen2, 0);
    QVERIFY(drawn == measured);
    QCOMPARE(pen2, MPenPosition(720 + measured.Width(), -1440));
    // Upright at the pen: the ink sits on the baseline within the measured box (the toolkit's glyphs
    // may overhang the fixed metrics a little, so allow a quarter of the font).
    const QRectF ink = drawing.InkInTwips();
    QVERIFY(!ink.isEmpty());
    const double slack = 60;
    QVERIFY2(ink.left() >= 720 - slack && ink.right() <= 720 + measured.Width() + slack,
             qPrintable(QString("ink x %1..%2").arg(ink.left()).arg(ink.right())));
    // Here top() is the lowest ink. In the Times rows, with depth 58 and ascent 216, the ink may
    // reach from -1558 up to -1164.
    QVERIFY2(ink.top() >= -1440 - measured.Depth() - slack
                 && ink.bottom() <= -1440 + measured.Ascent() + slack,
             qPrintable(QString("ink y %1..%2").arg(ink.top()).arg(ink.bottom())));
    // Glyphs reach well above their baseline: the flip put the text upright, not mirrored below.
    QVERIFY(ink.bottom() > -1440 + 60);
}

void TestMathFonts::drawTextWithoutPainter()
{
    const QFont font = *DefaultMathFont();
    MPenPosition pen(5, 6);
    // Drawing is asked for with no painter: the text is still measured, now without a device.
    const MPrintExtent e = DrawText(nullptr, font, "xyz", &pen, 0);
    QCOMPARE(e.Width(), QFontMetrics(font).horizontalAdvance("xyz"));
    QCOMPARE(pen, MPenPosition(5, 6));  // nothing to draw on, so nothing drawn
}

void TestMathFonts::drawStretchedText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("adjust");
    QTest::addColumn<int>("widen");
    QTest::addColumn<double>("angle");
    // The fourth column is a percentage of widening and the last an angle in degrees.
    QTest::newRow("Times parenthesis") << "Times New Roman" << "(" << 1 << 15 << 0.0;
    QTest::newRow("Symbol brace piece") << "Symbol" << SymbolGlyph(40) << 0 << 0 << 0.0;
    QTest::newRow("Symbol integral widened") << "Symbol" << SymbolGlyph(79) << 1 << 40 << 0.0;
    QTest::newRow("rotated bracket") << "Times New Roman" << "[" << 0 << 15 << 90.0;
}

void TestMathFonts::drawStretchedText()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(int, adjust);
    QFETCH(int, widen);
    QFETCH(double, angle);
    const QFont font = Font(family, 240);
    // The height and depth of the target are reached exactly, but its width of 500 takes no part
    // in the width returned.
    const MPrintExtent target(500, 1200, 300);

    Page page;
    MPenPosition pen(720, -2880);
    const MPrintExtent measured =
        DrawStretchedText(page.painter.get(), font, text, &pen, target, adjust, 1, widen, angle);
    QCOMPARE(pen, MPenPosition(720, -2880));
    QCOMPARE(page.InkInTwips(), QRectF());

    // Width: natural width widened by the stretch, then 46 % (Symbol) or 82 %.
    const MPrintExtent natural = DrawText(nullptr, font, text, &pen, 1);
    // Taller targets widen the glyph more. For a Times glyph 80 wide and 274 high, widened by 15,
    // this is 1200 x 80 x 15 / 274 / 100 = 52, and the width becomes (80 + 52) x 82 / 100, rounded
    // to 108. The product is formed in 64 bits.
    const int64_t m = int64_t(target.Height()) * natural.Width() * widen / natural.Height() / 100;
    const int k = IsSymbolFont(font) ? 46 : 82;
    QCOMPARE(measured.Width(), qRound(double(natural.Width() + m) * k / 100.0));
    QCOMPARE(measured.Height(), target.Height());
    QCOMPARE(measured.Depth(), target.Depth());

    Page drawing;
    MPenPosition pen2(720, -2880);
    const MPrintExtent drawn =
        DrawStretchedText(drawing.painter.get(), font, text, &pen2, target, adjust, 0, widen, angle);
    QVERIFY(drawn == measured);
    QCOMPARE(pen2, MPenPosition(720 + measured.Width(), -2880));
    const QRectF ink = drawing.InkInTwips();
    QVERIFY(!ink.isEmpty());
    // A bracket turned by 90 degrees lies on its side, so the checks of height and position apply
    // to upright text only.
    if (angle == 0.0) {
        // Stretched to the target: the ink is much taller than the glyph's natural ascent.
        QVERIFY2(ink.height() > natural.Height(), qPrintable(QString::number(ink.height())));
        QVERIFY(ink.top() > -2880 - target.Depth() - 400);
        // Fitting raises the box by up to a fifth of the target, so that its visible part spans it.
        QVERIFY2(ink.bottom() < -2880 + target.Ascent() + target.Height() / 5 + 200, qPrintable(QString("%1 %2").arg(ink.top()).arg(ink.bottom())));
    }
}

void TestMathFonts::drawParenthesis()
{
    const QFont font = *DefaultMathFont();
    const MPrintExtent target(500, 600, 150);
    MPenPosition pen(0, 0);
    // The argument before the last chooses the opening or the closing sign, and the last one asks
    // for measuring only, which is why no painter is needed.
    const MPrintExtent open = DrawParenthesis(nullptr, &pen, font, target, 1, 1);
    QCOMPARE(open.Height(), 600);
    QCOMPARE(open.Depth(), 150);
    const MPrintExtent close = DrawParenthesis(nullptr, &pen, font, target, 0, 1);
    QCOMPARE(close.Height(), 600);
    QCOMPARE(close.Depth(), 150);
    // A parenthesis is the plain text glyph, stretched with adjusting on and a widening of 15.
    // Changing these values inside DrawParenthesis alone fails here.
    QCOMPARE(open.Width(), DrawStretchedText(nullptr, font, "(", &pen, target, 1, 1, 15, 0).Width());
    QCOMPARE(close.Width(), DrawStretchedText(nullptr, font, ")", &pen, target, 1, 1, 15, 0).Width());
}

void TestMathFonts::checkMathFonts()
{
    // This machine has both faces (Liberation Serif and Standard Symbols PS stand in for them).
    QCOMPARE(CheckMathFonts(), QString());
    // An empty string means there is nothing to report; the second argument says that the family
    // has to have the Symbol encoding.
    QCOMPARE(CheckMathFont("Times New Roman", false), QString());
    QCOMPARE(CheckMathFont("Symbol", true), QString());
    // A Unicode face standing in for Symbol has an "Ö" where the radical sign should be.
    const QString warning = CheckMathFont("DejaVu Sans", true);
    QVERIFY(warning.contains("Symbol encoding"));
    QVERIFY(warning.contains("\"DejaVu Sans\""));
}

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(TestMathFonts)
#include "tst_MathFonts.moc"
