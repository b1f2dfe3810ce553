// Tests of extents, pen positions, the print contract, extent outlines and pictures on the clipboard.
#include "TestMain.h"
#include "ClipboardPicture.h"
#include "MPenPosition.h"
#include "MPrintExtent.h"
#include "MPrintable.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>

namespace {

// A solid box of a fixed extent; counts how often it was asked to draw.
class BoxPrintable : public MPrintable
{
public:
    explicit BoxPrintable(const MPrintExtent& extent)
        : m_extent(extent)
    {
    }
    // Measuring touches neither painter nor pen, so the painter may be null then. Drawing moves
    // the pen right by the width, ready for whatever follows on the same baseline.
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override
    {
        if (!measureOnly) {
            ++draws;
            // The pen stands on the baseline and y points up, so the rectangle starts a depth
            // below the pen and reaches up by the full height. With height 1440 and depth 360 it
            // spans -360 to 1080 around the pen.
            painter->fillRect(QRectF(pen->x, pen->y - m_extent.Depth(), m_extent.Width(), m_extent.Height()),
                              painter->pen().color());
            pen->x += m_extent.Width();
        }
        return m_extent;
    }
    // Counts real drawings only; measuring passes leave it alone, so a test can tell that a
    // picture was drawn exactly once.
    int draws = 0;

private:
    MPrintExtent m_extent;
};

// A word in the default math font, as the typesetter draws leaves.
class WordPrintable : public MPrintable
{
public:
    explicit WordPrintable(const QString& text)
        : m_text(text)
    {
    }
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override
    {
        // DrawText follows the same contract, including the move of the pen, so nothing is added
        // here.
        return DrawText(painter, *DefaultMathFont(), m_text, pen, measureOnly);
    }

private:
    QString m_text;
};

} // namespace

// Lets extents travel through QVariant, which the columns of the test tables and QFETCH need.
Q_DECLARE_METATYPE(MPrintExtent)

class TestMPrintExtent : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void append_data();
    void append();
    void accessorsAndSetters();
    void debugText_data();
    void debugText();
    void penPosition();
    void printContract_data();
    void printContract();
    void drawExtentBoxes();
    void copyToClipboard();
    void copyToClipboardEmptyObject();
    void copyImageToClipboardResolution();
};

void TestMPrintExtent::cleanupTestCase()
{
    // Runs after the last test, while the GUI application that fonts depend on still exists.
    ReleaseDefaultMathFont();
}

void TestMPrintExtent::append_data()
{
    QTest::addColumn<MPrintExtent>("first");
    QTest::addColumn<MPrintExtent>("second");
    QTest::addColumn<MPrintExtent>("expected");
    // Heights are not compared directly: ascent is height less depth, here 220 and 80, and the
    // larger ascent and larger depth are joined. That gives 220 + 120 = 340, more than either
    // height; widths add up.
    QTest::newRow("larger ascent of one, larger depth of the other")
        << MPrintExtent(100, 300, 80) << MPrintExtent(50, 200, 120) << MPrintExtent(150, 340, 120);
    QTest::newRow("cleared then appended is unchanged")
        << MPrintExtent() << MPrintExtent(70, 274, 58) << MPrintExtent(70, 274, 58);
    QTest::newRow("appending a cleared extent keeps it")
        << MPrintExtent(70, 274, 58) << MPrintExtent() << MPrintExtent(70, 274, 58);
    QTest::newRow("one dominates both") << MPrintExtent(10, 500, 100) << MPrintExtent(20, 100, 50)
                                        << MPrintExtent(30, 500, 100);
    // A negative depth means the box floats above the baseline: its ascent is 200 + 50 = 250.
    // Joined with an ascent of 30 and a depth of 30 the height is 250 + 30 = 280.
    QTest::newRow("raised box without depth below a deep one")
        << MPrintExtent(10, 200, -50) << MPrintExtent(5, 60, 30) << MPrintExtent(15, 280, 30);
    // The second ascent, 10 - INT32_MIN, does not fit in an int32 and has to stop at INT32_MAX, as
    // does the sum of the widths.
    QTest::newRow("sums saturate instead of overflowing")
        << MPrintExtent(INT32_MAX, INT32_MAX, 0) << MPrintExtent(10, 10, INT32_MIN)
        << MPrintExtent(INT32_MAX, INT32_MAX, 0);
}

void TestMPrintExtent::append()
{
    QFETCH(MPrintExtent, first);
    QFETCH(MPrintExtent, second);
    QFETCH(MPrintExtent, expected);
    const MPrintExtent joined = first.Concatenated(second);
    // The texts are compared first because a failure then prints the numbers, which the plain
    // comparison after it cannot do.
    QCOMPARE(joined.DebugText().ToQString(), expected.DebugText().ToQString());
    QVERIFY(joined == expected);
    MPrintExtent inPlace(first);
    // Append changes its own object and returns it, so calls can be chained; Concatenated leaves
    // its operand alone and returns a new extent.
    QCOMPARE(&inPlace.Append(second), &inPlace);
    QVERIFY(inPlace == expected);
    QVERIFY(first.Concatenated(second) == joined);  // the operand is unchanged
}

void TestMPrintExtent::accessorsAndSetters()
{
    MPrintExtent e(10, 300, 80);
    QCOMPARE(e.Ascent(), 220);
    // Setting the ascent keeps the depth and adapts the height: 200 + 80 = 280.
    e.SetAscent(200);
    QVERIFY(e == MPrintExtent(10, 280, 80));
    // The arguments are amounts to add to width, height and depth, and may be negative: 10 + 5,
    // 280 - 30 and 80 + 10.
    e.Enlarge(5, -30, 10);
    QVERIFY(e == MPrintExtent(15, 250, 90));
    e.SetWidth(1);
    e.SetHeight(2);
    e.SetDepth(3);
    QVERIFY(e == MPrintExtent(1, 2, 3));
    QCOMPARE(e.Size(), MPenPosition(1, 2));
    e.Set(7, 8, 9);
    QCOMPARE(e.Width(), 7);
    QCOMPARE(e.Height(), 8);
    QCOMPARE(e.Depth(), 9);
    e.Clear();
    QVERIFY(e == MPrintExtent());
}

void TestMPrintExtent::debugText_data()
{
    QTest::addColumn<MPrintExtent>("extent");
    QTest::addColumn<QString>("text");
    QTest::newRow("height, ascent/depth, two blanks, width")
        << MPrintExtent(1000, 300, 80) << "H:300 (220/80)  W:1000";
    QTest::newRow("cleared") << MPrintExtent() << "H:0 (0/0)  W:0";
    // The ascent exceeds the height when the depth is negative: 10 - (-4) = 14.
    QTest::newRow("negative depth") << MPrintExtent(-5, 10, -4) << "H:10 (14/-4)  W:-5";
}

void TestMPrintExtent::debugText()
{
    QFETCH(MPrintExtent, extent);
    QFETCH(QString, text);
    QCOMPARE(extent.DebugText().ToQString(), text);
}

void TestMPrintExtent::penPosition()
{
    MPenPosition pen(10, -20);
    pen.SetX(15);
    CPoint other;
    // CopyTo returns the target it was given, not the pen.
    QCOMPARE(&pen.CopyTo(other), &other);
    QCOMPARE(other, CPoint(15, -20));
    pen.SetFromQPoint(QPoint(3, 4));
    QCOMPARE(pen, MPenPosition(3, 4));
    pen.Offset(CPoint(-10, 100));
    QCOMPARE(pen, MPenPosition(-7, 104));
    QCOMPARE(pen.ToQPointF(), QPointF(-7.0, 104.0));
    pen.Offset(CPoint(INT32_MAX, 0));  // wraps, never undefined
    QCOMPARE(pen.x, INT32_MAX - 7);
}

void TestMPrintExtent::printContract_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "x";
    QTest::newRow("word") << "sin";
    QTest::newRow("blank") << " ";
    QTest::newRow("empty") << "";
}

void TestMPrintExtent::printContract()
{
    QFETCH(QString, text);
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    WordPrintable word(text);

    // Away from the origin, so that a pen reset to zero or set to the width alone would be
    // noticed.
    MPenPosition pen(300, -1000);
    const MPrintExtent measured = word.print(&painter, &pen, 1);
    QCOMPARE(pen, MPenPosition(300, -1000));
    // The same pen is used again, which works only because measuring left it where it was.
    const MPrintExtent drawn = word.print(&painter, &pen, 0);
    QVERIFY(drawn == measured);
    QCOMPARE(pen, MPenPosition(300 + measured.Width(), -1000));
}

void TestMPrintExtent::drawExtentBoxes()
{
    // 1440 twips per inch at 100 dpi: 14.4 twips per pixel.
    QImage image(300, 300, QImage::Format_ARGB32);
    // 100 dpi in Qt's unit: 100 / 0.0254 is about 3937 dots per metre.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    // Drawing the boxes must leave the painter as it was, since the caller goes on drawing with
    // it.
    const QTransform before = painter.worldTransform();
    const QPen penBefore = painter.pen();
    // One inch right and one inch down, as y points up: pixel (100, 100) is the left end of the
    // baseline.
    const MPenPosition pen(1440, -1440);
    const MPrintExtent extent(1440, 1080, 360);  // 100 px wide, 50 px above and 25 px below the baseline
    DrawExtentBoxes(&painter, &pen, &extent, qRgb(255, 0, 0));
    QCOMPARE(painter.worldTransform(), before);
    QCOMPARE(painter.pen(), penBefore);
    // Drawing has to be finished before the pixels are read.
    painter.end();

    int top = 0, bottom = 0, left = 0, right = 0;
    // The function returns true for an image of nothing but the blank colour, so false means ink
    // was found. The margins count blank pixels from each side; the right edge of the ink is
    // therefore 300 - right.
    QVERIFY(!MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255)));
    // Outline of x 100..200, y 50..125 px, 10 twips (under one pixel) thick.
    QVERIFY(std::abs(left - 100) <= 1);
    QVERIFY(std::abs(300 - right - 200) <= 1);
    QVERIFY(std::abs(top - 50) <= 1);
    QVERIFY(std::abs(300 - bottom - 125) <= 1);
    // No brush: inside the ascent box stays white; the baseline is drawn.
    QCOMPARE(image.pixel(150, 75), qRgb(255, 255, 255));
    // The line is thinner than a pixel and may be blended with the white page, so more red than
    // green is asked for, not pure red.
    QVERIFY(qRed(image.pixel(150, 100)) > qGreen(image.pixel(150, 100)));
}

void TestMPrintExtent::copyToClipboard()
{
    BoxPrintable box(MPrintExtent(1440, 1440, 360));
    // The margin is in inches, 0.05 x 1440 = 72 twips on each side. The first argument is a
    // percentage of 96 dpi: 100 records 96 in the picture, and 200 in the next test records 192.
    QVERIFY(box.CopyToClipboard(100, 0.05));
    QCOMPARE(box.draws, 1);

    // The clipboard owns this object; it must not be deleted here.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat("image/png"));
    QVERIFY(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(picture.dotsPerMeterX(), qRound(96 / 0.0254));
    QImage fromPng;
    // The PNG bytes are decoded again to show that size and resolution survive the encoding.
    QVERIFY(fromPng.loadFromData(data->data("image/png"), "PNG"));
    QCOMPARE(fromPng.size(), picture.size());
    QCOMPARE(fromPng.dotsPerMeterX(), picture.dotsPerMeterX());

    // 72 twips of transparent border; the object fills the rest.
    const int dpi = QImage(1, 1, QImage::Format_ARGB32).logicalDpiX();
    const double pixelsPerTwip = dpi / 1440.0;
    // The picture is 1440 + 2 x 72 = 1584 twips wide. At 96 dpi, for example, that is 105.6
    // pixels, rounded to 106.
    QCOMPARE(picture.width(), qRound((1440 + 144) * pixelsPerTwip));
    QCOMPARE(picture.height(), qRound((1440 + 144) * pixelsPerTwip));
    int top = 0, bottom = 0, left = 0, right = 0;
    // The blank colour here is fully transparent white, not the opaque white of a page.
    QVERIFY(!MeasureImageMargins(picture, top, bottom, left, right, qRgba(255, 255, 255, 0)));
    // Within a pixel: the box edges need not fall on pixel edges.
    const double border = 72 * pixelsPerTwip;
    for (int margin : {top, bottom, left, right})
        QVERIFY2(std::fabs(margin - border) <= 1.0, qPrintable(QString::number(margin)));
    QCOMPARE(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
}

// The box is built with braces because the same line with parentheses would declare a function
// instead of an object.
void TestMPrintExtent::copyToClipboardEmptyObject()
{
    // Nothing but the margins: a fully transparent picture still goes on the clipboard.
    BoxPrintable nothing{MPrintExtent()};
    QVERIFY(nothing.CopyToClipboard(200, 0.05));
    const QImage picture = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.dotsPerMeterX(), qRound(192 / 0.0254));
    int top = 0, bottom = 0, left = 0, right = 0;
    QVERIFY(MeasureImageMargins(picture, top, bottom, left, right, qRgba(255, 255, 255, 0)));
}

void TestMPrintExtent::copyImageToClipboardResolution()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The second argument is a factor of 96 dpi, not a percentage: 4.0 records 384 dpi. The pixels
    // are not rescaled, so the size stays 4 by 3.
    QVERIFY(CopyImageToClipboard(&image, 4.0));
    const QImage picture = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QCOMPARE(picture.size(), QSize(4, 3));
    QCOMPARE(picture.dotsPerMeterX(), qRound(384 / 0.0254));
    QCOMPARE(picture.pixel(1, 1), qRgb(0, 0, 255));
    // Neither a missing image nor an empty one is put on the clipboard; both calls report false.
    QVERIFY(!CopyImageToClipboard(nullptr, 1.0));
    const QImage null;
    QVERIFY(!PutImageOnClipboard(&null, 96));
}

// Typesetting needs fonts, hence a GUI application (offscreen in tests).
WS_TEST_MAIN(TestMPrintExtent)
#include "tst_MPrintExtent.moc"
