// Tests of the painter set-up, unit conversions, picture margins, device copies, metrics and the radical.
#include "TestMain.h"
#include "MPoint.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

namespace {

// dots per meter that a QImage reports as the given logical DPI.
int DotsPerMeter(int dpi)
{
    // QImage stores whole dots per meter, so the value is rounded: 96 DPI is 3779.5, stored as
    // 3780, which still reads back as 96.
    return qRound(dpi / 0.0254);
}

QImage PageImage(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The resolution must be in place before PreparePainter runs, because the viewport it sets
    // depends on the DPI of the device.
    image.setDotsPerMeterX(DotsPerMeter(dpi));
    image.setDotsPerMeterY(DotsPerMeter(dpi));
    // A new QImage holds undefined pixels, so without the fill the margin checks would have no
    // defined background.
    image.fill(Qt::white);
    return image;
}

// Claims more bytes than it delivers.
class ShortDevice : public QIODevice
{
public:
    // QIODevice refuses reads while closed, so the device opens itself.
    ShortDevice() { open(QIODevice::ReadOnly); }
    qint64 size() const override { return 5000; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // At position 0 a large request yields 100 bytes. From position 100 on, the inner maximum
        // turns the negative remainder into 0, so the device delivers nothing more while size()
        // still says 5000.
        const qint64 n = std::min<qint64>(maxSize, std::max<qint64>(0, 100 - pos()));
        std::fill(data, data + n, 'z');
        return n;
    }
    // QIODevice declares this pure virtual, so a body is needed; -1 is the error result.
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

// Each test builds its own images, painters and streams, so the tests do not depend on their
// order. QtTest pairs a slot with the slot of the same name plus _data and runs it once for each
// row.
class TestPainterUtilities : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void preparePainter();
    void printerConversions();
    void conversionsRoundTrip_data();
    void conversionsRoundTrip();
    void zoomedViewport();
    void unitConverters_data();
    void unitConverters();
    void imageMargins_data();
    void imageMargins();
    void writeDeviceToArchive();
    void writeShortDevice();
    void writeNullAndEmptyDevice();
    void fontMetrics();
    void radicalSign_data();
    void radicalSign();
};

// QtTest calls this once after the last test, not after each one, so the default font lasts
// through all the tests that use it.
void TestPainterUtilities::cleanupTestCase()
{
    ReleaseDefaultMathFont();
}

void TestPainterUtilities::preparePainter()
{
    QImage image = PageImage(20, 20, 100);
    // The painter is declared after its image and so destroyed first; a paint device must outlive
    // the painter that is active on it.
    QPainter painter(&image);
    // Width 7 and a dashed style differ from the default pen, so a pen that was replaced instead
    // of recoloured would show. Opaque mode is set for the same reason: the switch to transparent
    // must be visible.
    QPen pen(Qt::black, 7, Qt::DashLine);
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::OpaqueMode);
    PreparePainter(&painter, 0x00336699, 1.0);
    // The window is 100 inches of 1440 twips, 144000 each way. The two-corner QRect includes both
    // corners, so height is -144001 - 0 + 1 = -144000, and the negative height is what turns y
    // upwards.
    QCOMPARE(painter.window(), QRect(QPoint(0, 0), QPoint(143999, -144001)));
    QCOMPARE(painter.window().height(), -144000);
    // 100 inches at 100 DPI and zoom 1 make 10000 pixels.
    QCOMPARE(painter.viewport(), QRect(0, 0, 10000, 10000));
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    QVERIFY(painter.testRenderHint(QPainter::TextAntialiasing));
    // 0x00BBGGRR: red in the low byte; the rest of the pen is kept.
    QCOMPARE(painter.pen().color(), QColor(0x99, 0x66, 0x33, 255));
    QCOMPARE(painter.pen().width(), 7);
    QCOMPARE(painter.pen().style(), Qt::DashLine);
    QCOMPARE(painter.backgroundMode(), Qt::TransparentMode);
    // y up: a point one inch below the page top is one inch of pixels down.
    QCOMPARE(painter.combinedTransform().map(QPointF(1440, -1440)), QPointF(100, 100));
}

void TestPainterUtilities::printerConversions()
{
    // A 600-DPI device at zoom 1: 60000 pixels for 100 inches.
    QImage image = PageImage(8, 8, 600);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    QCOMPARE(painter.viewport(), QRect(0, 0, 60000, 60000));
    // One inch below the top is y = -1440 in twips, and at 600 DPI that is 600 pixels down.
    CPoint p(0, -1440);
    LogicalToDevicePoint(&painter, p);
    QCOMPARE(p, CPoint(0, 600));
    CPoint size(1440, 2880);
    LogicalToDeviceSize(&painter, size);
    // A size only scales, with no flip of y: 2880 twips are 2 inches, so 1200 pixels.
    QCOMPARE(size, CPoint(600, 1200));
    QCOMPARE(DeviceToLogicalX(&painter, 1), 2);  // 2.4 twips a pixel
    CRect r(1440, -1440, 2880, -2880);
    LogicalToDeviceRect(&painter, r);
    QCOMPARE(r, CRect(600, 600, 1200, 1200));
}

// In these rows a pixel covers 15, 9.6, 2.4 and 60 twips. Rounding to whole twips loses at most
// half a twip, which is under half a pixel in each row, so the exact round trip for points and
// rectangles can be required.
void TestPainterUtilities::conversionsRoundTrip_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("zoom");
    QTest::newRow("screen 96 at 100 %") << 96 << 1.0;
    QTest::newRow("screen 100 at 150 %") << 100 << 1.5;
    QTest::newRow("printer 600") << 600 << 1.0;
    QTest::newRow("thumbnail") << 96 << 0.25;
}

void TestPainterUtilities::conversionsRoundTrip()
{
    QFETCH(int, dpi);
    QFETCH(double, zoom);
    QImage image = PageImage(8, 8, dpi);
    QPainter painter(&image);
    PreparePainter(&painter, 0, zoom);
    const double pixelsPerTwip = dpi * zoom / 1440.0;
    // Device pixels to twips and back lands on the same pixel.
    for (const CPoint& device : {CPoint(0, 0), CPoint(37, 91), CPoint(500, 3)}) {
        // The conversions change their argument in place, so the original is kept for the
        // comparison.
        CPoint p = device;
        DeviceToLogicalPoint(&painter, p);
        QVERIFY(p.y <= 0);
        LogicalToDevicePoint(&painter, p);
        QCOMPARE(p, device);
    }
    CPoint size(-2880, 1440);  // sizes come back as absolute values
    LogicalToDeviceSize(&painter, size);
    // At 96 DPI and zoom 1 this expects 2880 * 96 / 1440 = 192 and 96 pixels.
    QCOMPARE(size, CPoint(qRound(2880 * pixelsPerTwip), qRound(1440 * pixelsPerTwip)));
    DeviceToLogicalSize(&painter, size);
    // The size was rounded to whole pixels on the way out, so it may come back off by up to one
    // pixel, expressed here in twips.
    QVERIFY(std::abs(size.x - 2880) <= 1.0 / pixelsPerTwip);
    CRect r(10, 20, 30, 40);
    DeviceToLogicalRect(&painter, r);
    // At 96 DPI and zoom 1, device rows 20 and 40 become -300 and -600, so top is the larger
    // number.
    QVERIFY(r.top > r.bottom);  // y flips
    LogicalToDeviceRect(&painter, r);
    QCOMPARE(r, CRect(10, 20, 30, 40));
}

void TestPainterUtilities::zoomedViewport()
{
    QImage image = PageImage(8, 8, 96);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.25);
    // 100 inches * 96 DPI * 1.25 = 12000 pixels.
    QCOMPARE(painter.viewport(), QRect(0, 0, 12000, 12000));
    // Nonsense zooms give a degenerate viewport, never undefined conversions.
    PreparePainter(&painter, 0, std::nan(""));
    QCOMPARE(painter.viewport().width(), 0);
    // With a viewport of width 0 no result is compared; the calls only have to return.
    CPoint p(100, 100);
    DeviceToLogicalPoint(&painter, p);
    LogicalToDevicePoint(&painter, p);
    PreparePainter(&painter, 0, 1e300);
    // The product is far beyond int32, so the width stops at the largest value.
    QCOMPARE(painter.viewport().width(), INT32_MAX);
}

void TestPainterUtilities::unitConverters_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("inches");
    QTest::addColumn<int>("millimetres");
    // 0.15625 * 1440 is exactly 225 for inches; for millimetres 225 / 25.4 = 8.86 rounds to 9.
    QTest::newRow("0.15625") << 0.15625 << 225 << 9;
    QTest::newRow("3") << 3.0 << 4320 << 170;
    // This value times 1440 is -0.5, which rounds to -1; as millimetres it is about -0.02 and
    // rounds to 0.
    QTest::newRow("half away from zero") << -0.00034722222222222224 << -1 << 0;
    QTest::newRow("25.4") << 25.4 << 36576 << 1440;
    QTest::newRow("huge clamps") << 1e20 << INT32_MAX << INT32_MAX;
}

void TestPainterUtilities::unitConverters()
{
    QFETCH(double, value);
    QFETCH(int, inches);
    QFETCH(int, millimetres);
    QCOMPARE(InchesToTwips(value), inches);
    QCOMPARE(MillimetresToTwips(value), millimetres);
}

void TestPainterUtilities::imageMargins_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("ink");
    QTest::addColumn<QList<int>>("expected");  // top, bottom, left, right
    QTest::addColumn<bool>("blank");
    QTest::newRow("blank 10 x 10") << QSize(10, 10) << QList<QPoint>{} << QList<int>{10, 10, 10, 10} << true;
    // Margins count the blank lines outside the ink: 4 rows above, 10 - 1 - 4 = 5 below, 3 columns
    // on the left and 10 - 1 - 3 = 6 on the right. A blank image reports its full size on each
    // side.
    QTest::newRow("one pixel at (3, 4)") << QSize(10, 10) << QList<QPoint>{{3, 4}}
                                         << QList<int>{4, 5, 3, 6} << false;
    QTest::newRow("corners") << QSize(6, 4) << QList<QPoint>{{0, 0}, {5, 3}} << QList<int>{0, 0, 0, 0}
                             << false;
    QTest::newRow("columns only inside the inked rows") << QSize(8, 8) << QList<QPoint>{{2, 2}, {6, 5}}
                                                        << QList<int>{2, 2, 2, 1} << false;
    QTest::newRow("width 0 is blank") << QSize(0, 0) << QList<QPoint>{} << QList<int>{0, 0, 0, 0} << true;
}

void TestPainterUtilities::imageMargins()
{
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, ink);
    QFETCH(QList<int>, expected);
    QFETCH(bool, blank);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (const QPoint& p : ink)
        image.setPixel(p, qRgb(0, 0, 0));
    // Starting from -1, which is no valid margin, shows that all four outputs are written, also
    // for a blank image.
    int top = -1, bottom = -1, left = -1, right = -1;
    QCOMPARE(MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255)), blank);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((QList<int>{top, bottom, left, right}), expected);
}

void TestPainterUtilities::writeDeviceToArchive()
{
    QByteArray bytes(5000, Qt::Uninitialized);
    // A step of 7 runs through all 256 byte values before repeating, so lost or shifted bytes show
    // up in the comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + 3);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    // The start is in the middle on purpose: the copy must still hold all 5000 bytes, and the
    // position must be back at 1234 afterwards.
    device.seek(1234);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    {
        CArchive out(&stream, ArchiveStore);
        WriteDeviceToArchive(out, &device);
        out.Close();
    }
    QCOMPARE(device.pos(), qint64(1234));
    QCOMPARE(stream.size(), qint64(8 + 5000));
    // The length comes first as eight bytes, low byte first: 5000 is 0x1388, hence 88 13 and six
    // zeros.
    QCOMPARE(stream.data().left(8).toHex(), QByteArray("8813000000000000"));
    QCOMPARE(stream.data().mid(8), bytes);

    // Writing left the stream at its end, so it is rewound before loading.
    stream.seek(0);
    CArchive in(&stream, ArchiveLoad);
    QBuffer* back = nullptr;
    ReadBufferContents(in, back);
    // The caller owns the buffer that ReadBufferContents hands back, so it is held here and
    // deleted even when a check below returns early.
    std::unique_ptr<QBuffer> owner(back);
    QVERIFY(back);
    QCOMPARE(back->data(), bytes);
}

void TestPainterUtilities::writeShortDevice()
{
    // A device that runs dry before its size ends the copy with an archive error, not a loop.
    ShortDevice device;
    // A start other than 0 makes it visible that the position is restored on the exception path
    // too.
    device.seek(40);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    CArchive out(&stream, ArchiveStore);
    QVERIFY_EXCEPTION_THROWN(WriteDeviceToArchive(out, &device), MArchiveCorruptData);
    QCOMPARE(device.pos(), qint64(40));
}

void TestPainterUtilities::writeNullAndEmptyDevice()
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    {
        CArchive out(&stream, ArchiveStore);
        WriteDeviceToArchive(out, nullptr);
        WriteDeviceToArchive(out, &empty);
        out.Close();
    }
    // A null device and an empty one both write only a length of zero, eight bytes each.
    QCOMPARE(stream.data(), QByteArray(16, '\0'));
}

void TestPainterUtilities::fontMetrics()
{
    const QFont font = *DefaultMathFont();
    QImage image = PageImage(8, 8, 100);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    QCOMPARE(ScriptRaise(&painter, font), 106);
    QCOMPARE(FontMidMinusDepth(&painter, font), 106);
    QCOMPARE(FontMidMinusAscent(&painter, font), -52);
    QCOMPARE(ExponentBaselineRaise(&painter, font), 149);
    QCOMPARE(XDepth(&painter, font), 58);
    QCOMPARE(HalfHHeight(&painter, font), 137);
    // Widths come from the toolkit.
    const QFontMetrics metrics(font, &image);
    QCOMPARE(SpaceWidth(&painter, font), metrics.horizontalAdvance(" "));
    QCOMPARE(MWidth(&painter, font), metrics.horizontalAdvance("m"));
    QCOMPARE(HalfXWidth(&painter, font), metrics.horizontalAdvance("x") / 2);
    QVERIFY(SpaceWidth(&painter, font) > 0);
    // A script-sized font scales the fixed parts.
    const QFont script = ScriptFont(font);
    // Integer arithmetic: 1281 / 18 gives 71.
    QCOMPARE(ScriptRaise(&painter, script), 183 * 7 / 18);
    QCOMPARE(XDepth(&painter, script), 38);
}

void TestPainterUtilities::radicalSign_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("one line radicand") << 1440 << 274 << true;
    QTest::newRow("tall radicand") << 720 << 1200 << true;
    QTest::newRow("empty radicand: the strokes cannot meet, no sign") << 0 << 0 << false;
}

void TestPainterUtilities::radicalSign()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, drawn);
    const QFont font = *DefaultMathFont();
    QImage image = PageImage(300, 300, 100);  // 14.4 twips a pixel
    QPainter painter(&image);
    PreparePainter(&painter, 0x000000FF, 1.0);
    const int m = MWidth(&painter, font);
    // At 14.4 twips a pixel the origin is 100 pixels from the left and 200 down, which leaves room
    // in the 300-pixel image for the sign.
    const int x = 1440, y = -2880;
    const QPen before = painter.pen();
    DrawRadicalSign(&painter, font, x, y, m, MPrintExtent(width, height, 58));
    // The drawing has to hand back the painter with the caller's pen and the default brush.
    QCOMPARE(painter.pen(), before);
    QCOMPARE(painter.brush(), QBrush());
    // Painting is ended before the pixels of the image are read.
    painter.end();

    int top = 0, bottom = 0, left = 0, right = 0;
    const bool blank = MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
    QCOMPARE(!blank, drawn);
    if (!drawn)
        return;
    // The sign spans from just left of the origin to the bar's right end, from the bottom vertex
    // (three quarters of the x depth up) to the top of the radicand; it is filled in the pen colour.
    const double k = 14.4;
    // Integer division gives 10, so the left edge is expected 5 twips left of x.
    const int t = 274 / 25;
    const double vertexY = y + 0.75 * XDepth(nullptr, font);
    // Margins are in pixels and are scaled to twips; two pixels of slack cover rounding and
    // antialiased edges.
    QVERIFY(std::abs(left * k - (x - t / 2)) <= 2 * k);
    // 300 minus the right margin is the column just past the last ink; the bottom check does the
    // same with rows.
    QVERIFY(std::abs((300 - right) * k - (x + m + width)) <= 2 * k);
    QVERIFY(std::abs(-top * k - (y + height)) <= 2 * k);
    QVERIFY(std::abs(-(300 - bottom) * k - vertexY) <= 2 * k);
    // Samples the middle of the bar, half its thickness below the top edge.
    const QRgb barPixel = image.pixel(qRound((x + m + width / 2.0) / k), qRound(-(y + height - t / 2.0) / k));
    // The pen is red, given in the low byte. White paper also has high red, so only the low blue
    // tells the bar from the background.
    QVERIFY(qRed(barPixel) > 200 && qBlue(barPixel) < 200);
}

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(TestPainterUtilities)
#include "tst_PainterUtilities.moc"
