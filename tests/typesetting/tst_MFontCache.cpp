// Tests of the remembered text widths and derived fonts: they give what the toolkit gives afresh.
#include "TestMain.h"
#include "MFontCache.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <thread>

namespace {

QFont Font(const QString& family, int pixelSize, bool italic)
{
    QFont font(family);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSize(12);
    font.setItalic(italic);
    return font;
}

int ToolkitWidth(QPainter* painter, const QFont& font, const QString& text)
{
    const QFont previous = painter->font();
    painter->setFont(font);
    const int width = painter->fontMetrics().horizontalAdvance(text);
    painter->setFont(previous);
    return width;
}

int Measured(QPainter* painter, const QFont& font, const QString& text)
{
    MPenPosition pen(0, 0);
    return DrawText(painter, font, text, &pen, 1).width;
}

// What a measurement may read of a painter it was given.
struct PainterState
{
    QRect window;
    QRect viewport;
    QTransform transform;
    QFont font;
    QPen pen;
    QPainter::RenderHints hints;
    Qt::BGMode background;
    int dpiX;
    bool operator==(const PainterState& o) const
    {
        return window == o.window && viewport == o.viewport && transform == o.transform && font == o.font
            && pen == o.pen && hints == o.hints && background == o.background && dpiX == o.dpiX;
    }
};

PainterState StateOf(const QPainter& p)
{
    return {p.window(), p.viewport(), p.worldTransform(), p.font(), p.pen(), p.renderHints(),
            p.backgroundMode(), p.device()->logicalDpiX()};
}

} // namespace

class TestMFontCache : public QObject
{
    Q_OBJECT

private slots:
    void widthsAsTheToolkitMeasures_data();
    void widthsAsTheToolkitMeasures();
    void changedFontsAreMeasuredAgain();
    void derivedFontsAsMadeAfresh();
    void otherThreadsMeasureAlike();
    void lentPaintersAreFreshOnes();
    void cleanupTestCase() { ReleaseDefaultMathFont(); }
};

void TestMFontCache::widthsAsTheToolkitMeasures_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "Times New Roman" << 240 << false << "123";
    QTest::newRow("italic letter") << "Times New Roman" << 240 << true << "x";
    QTest::newRow("symbol plus and blank") << "Symbol" << 240 << false << QString(QChar(0x2B)) + ' ';
    QTest::newRow("script size") << "Symbol" << 160 << false << "2";
    QTest::newRow("blank") << "Times New Roman" << 240 << false << " ";
    // A point size resolves to another pixel size at every resolution.
    QTest::newRow("point size") << "Times New Roman" << 0 << false << "sin";
}

// Measured twice (the second time from what was remembered), at two resolutions, and without a painter.
void TestMFontCache::widthsAsTheToolkitMeasures()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    const QFont font = Font(family, pixelSize, italic);
    for (int dotsPerMeter : {3937, 11811}) {
        QImage image(50, 50, QImage::Format_ARGB32);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        QPainter painter(&image);
        PreparePainter(&painter, 0, 1.0);
        const int expected = ToolkitWidth(&painter, font, text);
        QCOMPARE(Measured(&painter, font, text), expected);
        QCOMPARE(Measured(&painter, QFont(font), text), expected);
    }
    QCOMPARE(Measured(nullptr, font, text), QFontMetrics(font).horizontalAdvance(text));
    QCOMPARE(Measured(nullptr, font, text), QFontMetrics(font).horizontalAdvance(text));
}

// A copy changed after the original was measured is a font of its own.
void TestMFontCache::changedFontsAreMeasuredAgain()
{
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    QFont font = Font(QStringLiteral("Times New Roman"), 240, false);
    const QString text = QStringLiteral("mmm");
    QCOMPARE(Measured(&painter, font, text), ToolkitWidth(&painter, font, text));
    font.setPixelSize(480);
    QCOMPARE(Measured(&painter, font, text), ToolkitWidth(&painter, font, text));
    font.setBold(true);
    QCOMPARE(Measured(&painter, font, text), ToolkitWidth(&painter, font, text));
    QCOMPARE(Measured(nullptr, font, text), QFontMetrics(font).horizontalAdvance(text));
}

void TestMFontCache::derivedFontsAsMadeAfresh()
{
    QFont base = Font(QStringLiteral("Times New Roman"), 240, false);
    for (int round = 0; round < 2; ++round) {
        const int s = base.pixelSize();
        QFont italic(base);
        italic.setItalic(true);
        QCOMPARE(ItalicFont(base), italic);
        QCOMPARE(UprightFont(italic), base);
        QFont symbol(base);
        symbol.setFamily(QStringLiteral("Symbol"));
        QCOMPARE(SymbolFont(base, false), symbol);
        symbol.setItalic(true);
        QCOMPARE(SymbolFont(base, true), symbol);
        QCOMPARE(ScriptFont(base).pixelSize(), 8 * s / 12);
        QCOMPARE(ThreeFifthsFont(base).pixelSize(), 12 * s / 20);
        QCOMPARE(HalfSymbolFont(base).pixelSize(), s / 2);
        QCOMPARE(HalfSymbolFont(base).family(), QStringLiteral("Symbol"));
        // Derived from derived fonts, as the exponents of exponents are.
        QCOMPARE(ScriptFont(ScriptFont(base)).pixelSize(), 8 * (8 * s / 12) / 12);
        base.setPixelSize(300);
    }
}

// Off the GUI thread nothing is remembered, and the widths are the same.
void TestMFontCache::otherThreadsMeasureAlike()
{
    const QFont font = Font(QStringLiteral("Times New Roman"), 240, true);
    const QString text = QStringLiteral("xy");
    const int here = Measured(nullptr, font, text);
    int there = -1;
    QFont derived;
    std::thread worker([&] {
        there = Measured(nullptr, font, text);
        derived = ScriptFont(font);
    });
    worker.join();
    QCOMPARE(there, here);
    QCOMPARE(derived.pixelSize(), 160);
}

// A lent painter is in the state a fresh, prepared one is in, however the last borrower left it; a
// measurement inside a measurement gets a painter of its own; a clear while one is lent waits for it.
void TestMFontCache::lentPaintersAreFreshOnes()
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter fresh(&image);
    PreparePainter(&fresh, 0, 1.0);
    const PainterState expected = StateOf(fresh);
    const QFont font = Font(QStringLiteral("Times New Roman"), 240, false);
    const QString text = QStringLiteral("mx");
    const int freshWidth = Measured(&fresh, font, text);
    MFontCache* cache = MFontCache::ForThisThread();
    QVERIFY(cache);
    for (int round = 0; round < 2; ++round) {
        const MFontCache::Measuring outer(*cache);
        QPainter* p = outer.Painter();
        QVERIFY(StateOf(*p) == expected);
        QCOMPARE(Measured(p, font, text), freshWidth);
        {
            const MFontCache::Measuring inner(*cache);
            QVERIFY(inner.Painter() != p);
            QVERIFY(StateOf(*inner.Painter()) == expected);
            // Left changed, and a clear asked for while both are lent.
            inner.Painter()->setFont(Font(QStringLiteral("Symbol"), 100, true));
            inner.Painter()->scale(2, 3);
            MFontCache::DropAll();
        }
        p->setPen(QPen(Qt::red, 7));
        p->translate(40, 40);
    }
    const MFontCache::Measuring again(*cache);
    QVERIFY(StateOf(*again.Painter()) == expected);
    QCOMPARE(Measured(again.Painter(), font, text), freshWidth);
}

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(TestMFontCache)
#include "tst_MFontCache.moc"
