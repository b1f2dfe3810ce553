// Tests of number lines: tick steps, extents, drawn ticks, bars, ends and arrowheads, equality, the
// record and damaged records, and the line held as a math object.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MLineGraph.h"

#include "LookAt.h"
#include "MInterval.h"
#include "MSciNumber.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace MLineGraphTest {

// The fields of a line record before its interval list.
void WriteHead(CArchive& ar, int32_t version, int32_t min, int32_t max, double length, int32_t mode)
{
    // The version goes first so that loading can tell a later record before it relies on the
    // layout of the rest. The tests add the interval list themselves, starting with its count.
    ar.WriteInt32(version);
    ar.WriteInt32(min);
    ar.WriteInt32(max);
    ar.WriteDouble(length);
    ar.WriteInt32(mode);
}

// A white page picture at 96 dpi (15 twips a pixel) with a painter set up for page units on it.
struct Page
{
    // At 15 twips a pixel the default page covers 6000 by 1200 twips, enough for the default line,
    // which runs from 300 to 3680. Wider lines need a larger page.
    explicit Page(int width = 400, int height = 80)
        : image(width, height, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, 1.0);
    }
    // The colour at a page point.
    QColor At(int x, int y)
    {
        // The point is converted in place through the painter's transform, so this works only
        // while the painter is open, before Finish.
        CPoint p(x, y);
        LogicalToDevicePoint(painter.get(), p);
        return image.pixelColor(p.x, p.y);
    }
    // Some pixel within one pixel of the page point has nearly the colour (antialiased edges).
    bool AnyNear(int x, int y, int r, int g, int b)
    {
        CPoint p(x, y);
        LogicalToDevicePoint(painter.get(), p);
        // Tries the nine pixels around the point, because a thin line may fall between two pixels
        // and leave its full colour in just one of them.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(p.x + dx, p.y + dy);
                if (std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40 && std::abs(c.blue() - b) < 40)
                    return true;
            }
        return false;
    }
    // Ends the drawing so that the pixels can be counted. Afterwards page points can no longer be
    // converted, so At, AnyNear and DeviceBox have to come earlier.
    void Finish() { painter->end(); }
    // Pixels that are mostly the given hue: blue, red or dark.
    int CountBlue() const { return Count([](const QColor& c) { return c.blue() > 180 && c.red() < 90; }); }
    int CountRed() const { return Count([](const QColor& c) { return c.red() > 180 && c.blue() < 90; }); }
    int Count(const std::function<bool(const QColor&)>& test) const
    {
        // Goes over the whole picture, so the test passed in has to leave out the white background
        // itself.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
    // Declared before the painter so that it outlives it: members are destroyed in reverse order.
    QImage image;
    std::unique_ptr<QPainter> painter;
};

// The same tolerance as AnyNear but for one pixel, for places well inside an area where the colour
// should be flat.
bool Near(const QColor& c, int r, int g, int b)
{
    return std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40 && std::abs(c.blue() - b) < 40;
}

// The default line drawn at this pen: x0 = 300, the axis at y = -372 and value v at 144 (v + 10) + 550.
const int PenX = 300;
// Page units count upwards, so a point below the top of the page is negative. The axis lies 72
// twips below the pen, which gives -372.
const int PenY = -300;
const int AxisY = -372;
int ValueX(int v)
{
    // Two inches are 2880 twips for 20 units, so 144 a unit. The value -10 is at 550, which is 250
    // past the pen, and 10 is at 3430, which is 250 short of the end of the advance at 3680.
    return 144 * (v + 10) + 550;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The mitred points of the arrowheads reach past both ends of the advance: the bar's chevron tip lies
// 20 twips out, its 56-twip pen's miter about 42 more.
const int ArrowTipOverhang = 64;

// A box of page units (y up) on the page's device, while its painter is open.
QRect DeviceBox(Page& page, int left, int top, int right, int bottom)
{
    // The y axis turns over on the way to the device: the larger page value of the top becomes the
    // smaller pixel row, so the corners come out in the order QRect needs.
    CPoint topLeft(left, top);
    CPoint bottomRight(right, bottom);
    LogicalToDevicePoint(page.painter.get(), topLeft);
    LogicalToDevicePoint(page.painter.get(), bottomRight);
    return QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y));
}

// Where ink lies outside a device box; one pixel of antialiasing is allowed on every side.
struct InkCheck
{
    // A count of zero is the pass; the rectangle around all ink serves only to explain a failure.
    int outside = 0;
    QRect ink;
};

InkCheck CheckInk(const QImage& image, const QRect& box)
{
    const QRect allowed = box.adjusted(-1, -1, 1, 1);
    InkCheck check;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Anything but opaque pure white counts as ink, so even the faintest antialiased pixel
            // is noticed.
            if (image.pixel(x, y) == 0xFFFFFFFFu)
                continue;
            // Uniting with the null rectangle it starts as gives the pixel's own square, so the
            // first ink needs no special case.
            check.ink |= QRect(x, y, 1, 1);
            check.outside += allowed.contains(x, y) ? 0 : 1;
        }
    return check;
}

QString InkReport(const InkCheck& check, const QRect& box)
{
    // Gives the limits of both rectangles in pixels, so a failure shows which side the ink crossed
    // and by how much.
    return QStringLiteral("%1 pixels outside; ink x %2..%3, y %4..%5; box x %6..%7, y %8..%9")
        .arg(check.outside)
        .arg(check.ink.left())
        .arg(check.ink.right())
        .arg(check.ink.top())
        .arg(check.ink.bottom())
        .arg(box.left())
        .arg(box.right())
        .arg(box.top())
        .arg(box.bottom());
}

// The picture with the box outlined in green, for looking at.
void SaveOutlined(const QImage& image, const QRect& box, const QString& name)
{
    // The outline goes on a copy, since the page's own picture is still to be checked and green
    // lines would count as ink.
    QImage picture = image.copy();
    QPainter outline(&picture);
    outline.setPen(QPen(QColor(0, 170, 0), 1));
    outline.drawRect(box);
    outline.end();
    // Three times larger, pixel for pixel, so the few pixels at the edges can be seen.
    SaveLookAt(picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation), name);
}

// The tests share no state: each builds its own line, and a page where it draws. Most print with
// the default line at the fixed pen, so that ValueX and AxisY tell where a value has to appear.
class TestMLineGraph : public QObject
{
    Q_OBJECT

private slots:
    void tickStep_data();
    void tickStep();
    void extents();
    void ticksAndLabels();
    void inkInsideExtent_data();
    void inkInsideExtent();
    void intervals_data();
    void intervals();
    void answerColours();
    void equalityAndCopies();
    void record();
    void damagedRecords_data();
    void damagedRecords();
    void heldAsKind();
};

void TestMLineGraph::tickStep_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<double>("length");
    QTest::addColumn<qlonglong>("step");
    // A unit is 144 twips wide here, so a step of 1 would put the ticks 144 twips apart; a step of
    // 2 gives 288. The next row has 28.8 twips a unit and reaches the same 288 with a step of 10.
    QTest::newRow("default") << -10 << 10 << 2.0 << 2LL;
    QTest::newRow("0..100") << 0 << 100 << 2.0 << 10LL;
    QTest::newRow("0..5 every unit") << 0 << 5 << 2.0 << 1LL;
    QTest::newRow("a million") << 0 << 1000000 << 2.0 << 100000LL;
    // The line is 1.44 twips long for 4294967295 units, so it takes a step of 10^12 to get ticks
    // about 335 twips apart. That is more than 32 bits hold, hence the 64-bit column.
    QTest::newRow("whole int range, tiny") << INT_MIN << INT_MAX << 0.001 << 1000000000000LL;
    // Beyond any power of ten in range: the search stops at 10^18 instead of overflowing.
    QTest::newRow("vanishing length") << 0 << 10 << 1e-300 << 1000000000000000000LL;
    // With no range or no usable length there is no scale to work from. The answer is then 1 and
    // not 0, a step that would not advance from tick to tick.
    QTest::newRow("empty range") << 5 << 5 << 2.0 << 1LL;
    QTest::newRow("NaN length") << 0 << 10 << NaN << 1LL;
}

void TestMLineGraph::tickStep()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(double, length);
    QFETCH(qlonglong, step);
    // QCOMPARE wants the same type on both sides, so the step is cast to the type of the column.
    QCOMPARE(qlonglong(MLineGraph(min, max, length).TickStep()), step);
}

void TestMLineGraph::extents()
{
    Page page;
    MLineGraph line;
    // The extent depends on the height of the label font, which varies with the fonts installed,
    // so it is measured here and not written as a number.
    const MPrintExtent label = DrawText(page.painter.get(), SmallSymbolFont(), "10", nullptr, 1);
    MPenPosition pen(PenX, PenY);
    const MPrintExtent measured = line.print(page.painter.get(), &pen, 1);
    // Above the pen a quarter label and 104; below it the axis drop, the label gap and a whole label.
    const int ascent = label.Height() + 104 - label.Height() * 3 / 4;
    // With a label 200 high the ascent is 200 + 104 - 150 = 154 and the depth 72 + 64 + 200 = 336,
    // so the whole is 490 high. The division cuts to whole twips after the multiplication, and the
    // expected value has to round the same way.
    const int depth = 72 + 64 + label.Height();
    // The width is the 2880 twips of the two inches and 250 at either end.
    QCOMPARE(measured, MPrintExtent(3380, ascent + depth, depth));
    QCOMPARE(pen, MPenPosition(PenX, PenY));
    QCOMPARE(line.print(nullptr, &pen, 1), measured);
    // Drawing reports the same extent as measuring, with a painter or without; the one difference
    // is that it moves the pen.
    QCOMPARE(line.print(page.painter.get(), &pen, 0), measured);
    QCOMPARE(pen, MPenPosition(PenX + 3380, PenY));

    // A line with nothing to show has no extent, draws nothing and leaves the pen.
    for (MLineGraph bad : {MLineGraph(3, 3, 2.0), MLineGraph(4, -4, 2.0), MLineGraph(0, 10, NaN),
                           MLineGraph(0, 10, -1.0), MLineGraph(0, 10, Inf), MLineGraph(0, 10, 1e12)}) {
        // A fresh page for each line, so that ink from one cannot be put down to another.
        Page blank;
        MPenPosition p(PenX, PenY);
        QCOMPARE(bad.print(blank.painter.get(), &p, 0), MPrintExtent());
        QCOMPARE(p, MPenPosition(PenX, PenY));
        blank.Finish();
        // The painter is ended first, so this counts the finished picture; a single pixel that is
        // not white fails.
        QCOMPARE(blank.Count([](const QColor& c) { return c != Qt::white; }), 0);
    }
    // A whole int range on the page limit, a line of no twips: both finish with bounded ticks.
    for (MLineGraph edge : {MLineGraph(INT_MIN, INT_MAX, MLineGraph::MaxLengthInches),
                            MLineGraph(INT_MIN, INT_MAX, 1e-9), MLineGraph(-10, 10, 1e-9)}) {
        Page any;
        MPenPosition p(PenX, PenY);
        // No result is checked; returning at all is the test. The whole int range has 4294967295
        // units, more than an int can hold, so neither the range nor the tick values can be worked
        // out in 32 bits, and a loop over single units would take far too long.
        edge.print(any.painter.get(), &p, 0);
    }
}

void TestMLineGraph::ticksAndLabels()
{
    Page page;
    MLineGraph line;
    MPenPosition pen(PenX, PenY);
    line.print(page.painter.get(), &pen, 0);
    // Ticks 288 twips apart from the first value, black; between them only the axis.
    for (int v = -10; v <= 10; v += 2)
        QVERIFY2(page.AnyNear(ValueX(v), PenY - 100, 0, 0, 0), qPrintable(QString::number(v)));
    // The points are 28 twips below the axis, far enough to miss it and still meet a tick. -9 lies
    // between the ticks at -10 and -8, so it has to be white here and black on the axis itself.
    QVERIFY(Near(page.At(ValueX(-9), PenY - 100), 255, 255, 255));
    QVERIFY(page.AnyNear(ValueX(-9), AxisY, 0, 0, 0));
    // Both chevrons reach past the axis ends.
    QVERIFY(Near(page.At(PenX - 10, AxisY), 0, 0, 0));
    // Ten twips past the advance on either side. The reported width leaves out the very tips,
    // which the ink checks below have to allow for.
    QVERIFY(Near(page.At(PenX + 3380 + 10, AxisY), 0, 0, 0));
}

void TestMLineGraph::inkInsideExtent_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<double>("length");
    // Intervals as (left closed, left, right, right closed) fours.
    QTest::addColumn<QVector<double>>("intervals");
    // A large finite end and a true infinity are both used. Either lies beyond the line's range,
    // where an arrowhead takes the place of the circle.
    const double far = 9999999.9;
    QTest::newRow("plain") << -10 << 10 << 2.0 << QVector<double>();
    QTest::newRow("wide labels") << -1000 << 1000 << 3.0 << QVector<double>();
    // Eight numbers make two intervals: from -4, closed, to 3, open, and from 6, open, to 8,
    // closed.
    QTest::newRow("closed and open points") << -10 << 10 << 2.0 << QVector<double>{1, -4, 3, 0, 0, 6, 8, 1};
    QTest::newRow("to minus infinity") << -3 << 3 << 2.0 << QVector<double>{0, -far, 1, 0};
    QTest::newRow("to plus infinity") << -100 << 100 << 5.0 << QVector<double>{1, 25, far, 0};
    QTest::newRow("both ways") << -5 << 5 << 3.0 << QVector<double>{0, -Inf, Inf, 0};
    QTest::newRow("long") << 0 << 1000 << 6.0 << QVector<double>{1, 0, 1000, 1};
}

void TestMLineGraph::inkInsideExtent()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(double, length);
    QFETCH(QVector<double>, intervals);
    MLineGraph line(min, max, length);
    // Takes four numbers at a time; the condition stops before an incomplete group, and an empty
    // list adds nothing.
    for (int i = 0; i + 3 < intervals.size(); i += 4)
        line.AddInterval(MInterval(int(intervals[i]), intervals[i + 1], intervals[i + 2], int(intervals[i + 3])));
    // The row's name becomes part of a file name, so its spaces are replaced.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');

    // On its own: the pen is the baseline of the measured box.
    {
        // 660 pixels are 9900 twips, which leaves room for the six-inch row: 8640 twips of line,
        // its ends and the pen's offset.
        Page page(660, 60);
        MPenPosition pen(PenX, PenY);
        // Measuring leaves the pen where it is, so the drawing that follows starts from the same
        // point.
        const MPrintExtent e = line.print(page.painter.get(), &pen, 1);
        line.print(page.painter.get(), &pen, 0);
        // Both boxes are worked out before Finish, as the conversion needs the open painter. They
        // start from PenX because the drawing has moved the pen by now.
        const QRect box = DeviceBox(page, PenX, PenY + e.Ascent(), PenX + e.Width(), PenY - e.Depth());
        // Only the sides are widened, for the arrow tips. Above and below, the ink has to stay
        // within the reported extent.
        const QRect tips = DeviceBox(page, PenX - ArrowTipOverhang, PenY + e.Ascent(),
                                     PenX + e.Width() + ArrowTipOverhang, PenY - e.Depth());
        page.Finish();
        // Saved before the check, so the picture is there to look at when the check fails. The
        // outline shows the reported extent without the allowance for the tips.
        SaveOutlined(page.image, box, QStringLiteral("linegraph_ink_%1.png").arg(name));
        const InkCheck check = CheckInk(page.image, tips);
        QVERIFY2(check.outside == 0, qPrintable(InkReport(check, tips) + " " + e.DebugText().ToQString()));
    }
    // In a row: the holder stands the line on the row's baseline, inside the extent it reports.
    {
        // The holder gets a copy of its own on the heap and takes it over, so nothing is deleted
        // here.
        MMathObject held(MathObjectLineGraph, new MLineGraph(line));
        Page page(720, 100);
        MPenPosition pen(PenX, PenY);
        // This time the extent is the holder's, which differs from the line's own because the
        // holder moves the line up. The ink has to fit the box that a row would reserve.
        const MPrintExtent e = held.print(page.painter.get(), &pen, 1);
        held.print(page.painter.get(), &pen, 0);
        const QRect tips = DeviceBox(page, PenX - ArrowTipOverhang, PenY + e.Ascent(),
                                     PenX + e.Width() + ArrowTipOverhang, PenY - e.Depth());
        page.Finish();
        const InkCheck check = CheckInk(page.image, tips);
        QVERIFY2(check.outside == 0, qPrintable("held: " + InkReport(check, tips) + " " + e.DebugText().ToQString()));
    }
}

void TestMLineGraph::intervals_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("leftClosed");
    QTest::addColumn<int>("rightClosed");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("leftArrow");
    QTest::addColumn<bool>("rightArrow");
    QTest::newRow("closed and open") << -4.0 << 3.0 << 1 << 0 << true << false << false;
    // -100 lies beyond the line's minimum of -10, so a finite end gets an arrowhead as well, and
    // the open or closed flag no longer shows.
    QTest::newRow("ray to the left") << -100.0 << 3.0 << 0 << 1 << true << true << false;
    QTest::newRow("ray to the right") << 0.0 << Inf << 0 << 0 << true << false << true;
    // Ends exactly at the minimum and maximum still belong to the line and keep their circles.
    QTest::newRow("ends at min and max") << -10.0 << 10.0 << 1 << 1 << true << false << false;
    QTest::newRow("wholly left") << -30.0 << -20.0 << 1 << 1 << false << false << false;
    // The empty interval is 20 to 20, to the right of the default maximum of 10, so there is
    // nothing to draw.
    QTest::newRow("empty interval") << 20.0 << 20.0 << 0 << 0 << false << false << false;
}

void TestMLineGraph::intervals()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, leftClosed);
    QFETCH(int, rightClosed);
    QFETCH(bool, drawn);
    QFETCH(bool, leftArrow);
    QFETCH(bool, rightArrow);
    MLineGraph line;
    line.AddInterval(MInterval(leftClosed, left, right, rightClosed));
    Page page;
    MPenPosition pen(PenX, PenY);
    line.print(page.painter.get(), &pen, 0);

    const auto endCheck = [&](double end, bool closed, bool arrow, int arrowX) {
        // The arrow case leaves before the end is turned into a position. That matters for the
        // infinite end, whose conversion to int would be undefined.
        if (arrow) {
            QVERIFY(Near(page.At(arrowX, AxisY), 10, 10, 240));
            return;
        }
        const int x = ValueX(int(end));
        // A circle at the end: filled when closed, white inside when open.
        QVERIFY(closed ? Near(page.At(x, AxisY), 10, 10, 240) : Near(page.At(x, AxisY), 255, 255, 255));
    };
    if (!drawn) {
        page.Finish();
        // The axis, ticks and labels are black, so a blue pixel could come only from an interval.
        QCOMPARE(page.CountBlue(), 0);
        return;
    }
    // Ten twips inside either end of the advance, at 310 and 3670. The values cover only 550 to
    // 3430, so blue at these points has to be an arrowhead.
    endCheck(left, leftClosed != 0, leftArrow, PenX + 10);
    endCheck(right, rightClosed != 0, rightArrow, PenX + 3380 - 10);
    // The bar between the ends.
    const int inside = leftArrow ? ValueX(-8) : ValueX(int(left)) + 150;
    // The point is 150 twips right of the left end, clear of its circle: for an end at -4 that is
    // 1414 + 150 = 1564. With an arrow on the left there is no such end on the line, and the value
    // -8 is used.
    QVERIFY(Near(page.At(inside, AxisY), 10, 10, 240));
}

void TestMLineGraph::answerColours()
{
    for (int mode : {0, 1, 2}) {
        MLineGraph line;
        line.SetMode(mode);
        line.AddInterval(MInterval(1, -4, 3, 1));
        Page page;
        MPenPosition pen(PenX, PenY);
        line.print(page.painter.get(), &pen, 0);
        // 7 is outside the interval and between the ticks at 6 and 8, so only the axis is there.
        // Mode 1 turns the axis red as well as the bar; mode 2 turns just the bar red.
        const bool axisRed = page.AnyNear(ValueX(7), AxisY, 210, 4, 4);
        const bool axisBlack = page.AnyNear(ValueX(7), AxisY, 0, 0, 0);
        // A hundred twips right of 0 is inside the bar and short of the next tick at 2, so the
        // colour is the bar's own.
        const QColor bar = page.At(ValueX(0) + 100, AxisY);
        QCOMPARE(axisRed, mode == 1);
        QCOMPARE(axisBlack, mode != 1);
        if (mode == 0)
            QVERIFY(Near(bar, 10, 10, 240));
        else
            QVERIFY(Near(bar, 250, 10, 10));
    }
}

void TestMLineGraph::equalityAndCopies()
{
    MLineGraph a;
    a.AddInterval(MInterval(1, -4, 3, 0));
    a.AddInterval(MInterval(0, 5, 8, 1));
    // Order, range, length and mode play no part.
    MLineGraph b(0, 100, 5.0);
    b.SetMode(1);
    b.AddInterval(MInterval(0, 5, 8, 1));
    b.AddInterval(MInterval(1, -4, 3, 0));
    QVERIFY(a.IsEqual(b));
    // Both lines now hold the same two different intervals, but b has one of them twice. Repeats
    // count, so they are no longer equal.
    b.AddInterval(MInterval(0, 5, 8, 1));
    QVERIFY(!a.IsEqual(b));
    QVERIFY(!a.IsEqual(MLineGraph()));

    MLineGraph copy(a);
    QVERIFY(copy.IsEqual(a));
    QCOMPARE(copy.GetIntervalCount(), 2);
    // The source is the list that grows. The copy has to stop after the two intervals there at the
    // start; a loop that asked for the count again each time would not end.
    copy.CopyIntervals(copy);
    QCOMPARE(copy.GetIntervalCount(), 4);
    MLineGraph assigned;
    assigned = b;
    // Equality ignores the range and the mode, so whether the assignment took them has to be
    // checked field by field.
    QCOMPARE(assigned.GetMin(), 0);
    QCOMPARE(assigned.GetMode(), 1);
    QVERIFY(assigned.IsEqual(b));
    assigned.CopyIntervals(a);
    // Copying adds to what is there: three intervals from b and two from a. Index 4 is therefore
    // the last one of a, and index 5 is past the end and gives null.
    QCOMPARE(assigned.GetIntervalCount(), 5);
    QVERIFY(assigned.GetInterval(4)->IsEqual(MInterval(0, 5, 8, 1)));
    QVERIFY(!assigned.GetInterval(5));
}

void TestMLineGraph::record()
{
    MLineGraph line(-3, 7, 4.5);
    line.SetMode(2);
    line.AddInterval(MInterval(1, -1, 2, 0));
    line.AddInterval(MInterval(0, 4, Inf, 0));
    const QByteArray bytes = Store([&](CArchive& ar) { line.Serialize(ar); });
    const QByteArray head = Store([](CArchive& ar) { WriteHead(ar, 1, -3, 7, 4.5, 2); });
    // Only the head is compared byte for byte; the interval list behind it is checked by loading
    // it again.
    QVERIFY(bytes.startsWith(head));

    MLineGraph loaded;
    // An interval already in the line has to be replaced by loading and not kept, or the count
    // below would be 3.
    loaded.AddInterval(MInterval(0, 9, 9, 0));
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    QCOMPARE(loaded.GetMin(), -3);
    QCOMPARE(loaded.GetMax(), 7);
    QCOMPARE(loaded.GetLength(), 4.5);
    QCOMPARE(loaded.GetMode(), 2);
    QCOMPARE(loaded.GetIntervalCount(), 2);
    // This covers the intervals alone, which is why the range, length and mode are compared one by
    // one above.
    QVERIFY(loaded.IsEqual(line));
    QVERIFY(loaded.GetInterval(0)->IsEqual(MInterval(1, -1, 2, 0)));
}

void TestMLineGraph::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("future");
    // The record is complete and has an empty list, so the values passed in are the only reason to
    // refuse it.
    const auto withList = [](int32_t min, int32_t max, double length) {
        return Store([=](CArchive& ar) {
            WriteHead(ar, 1, min, max, length, 0);
            ar.WriteCount(0);
        });
    };
    QTest::newRow("future version") << Store([](CArchive& ar) {
        WriteHead(ar, 2, -10, 10, 2.0, 0);
        ar.WriteCount(0);
    }) << true;
    QTest::newRow("min equals max") << withList(4, 4, 2.0) << false;
    QTest::newRow("min above max") << withList(5, -5, 2.0) << false;
    QTest::newRow("zero length") << withList(-10, 10, 0.0) << false;
    QTest::newRow("negative length") << withList(-10, 10, -2.0) << false;
    QTest::newRow("NaN length") << withList(-10, 10, NaN) << false;
    QTest::newRow("infinite length") << withList(-10, 10, Inf) << false;
    // 1e300 is finite and positive, so it gets past those checks and has to fail the limit on the
    // length.
    QTest::newRow("absurd length") << withList(-10, 10, 1e300) << false;
    QTest::newRow("absurd count") << Store([](CArchive& ar) {
        WriteHead(ar, 1, -10, 10, 2.0, 0);
        ar.WriteCount(0x7FFFFFFF);
    }) << false;
    QTest::newRow("count beyond the data") << Store([](CArchive& ar) {
        WriteHead(ar, 1, -10, 10, 2.0, 0);
        // Three intervals are announced and one follows. The first loads properly, so the failure
        // comes with the list partly read, and the line must still keep its old interval.
        ar.WriteCount(3);
        const MInterval one(1, 0, 1, 1);
        ar.WriteObject(&one);
    }) << false;
    QTest::newRow("element of another class") << Store([](CArchive& ar) {
        WriteHead(ar, 1, -10, 10, 2.0, 0);
        ar.WriteCount(1);
        // Another class that the archive can create, so reading the object succeeds and the list
        // itself has to notice that it is not an interval.
        const MSciNumber number(1.0, 2);
        ar.WriteObject(&number);
        // The zeros give the reader more to read, so the refusal has to come from the wrong class
        // and not from the end of the data.
        ar.WriteInt32(0);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
    }) << false;
    QTest::newRow("one interval twice") << Store([](CArchive& ar) {
        WriteHead(ar, 1, -10, 10, 2.0, 0);
        ar.WriteCount(2);
        const MInterval one(1, 0, 1, 1);
        ar.WriteObject(&one);
        // An archive stores an object it has already written as a reference to the first one.
        // Loading then gives the same pointer twice, and a list that owns its intervals would
        // delete it twice.
        ar.WriteObject(&one);
        for (int i = 0; i < 8; ++i)
            ar.WriteInt32(0);
    }) << false;
    QTest::newRow("null element") << Store([](CArchive& ar) {
        WriteHead(ar, 1, -10, 10, 2.0, 0);
        ar.WriteCount(1);
        // A null pointer is a valid thing to store and reads back as null, so the list has to
        // refuse it before using it as an interval.
        ar.WriteObject(nullptr);
        for (int i = 0; i < 8; ++i)
            ar.WriteInt32(0);
    }) << false;
    // Version, minimum and maximum take 4 bytes each, so 12 bytes end just before the length.
    QTest::newRow("cut short") << withList(-10, 10, 2.0).left(12) << false;
}

void TestMLineGraph::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, future);
    // The values differ from those of every row, so a field taken over from a refused record would
    // show.
    MLineGraph line(0, 5, 1.0);
    line.AddInterval(MInterval(1, 1, 2, 1));
    bool threwFuture = false;
    bool threwArchive = false;
    try {
        Load(bytes, [&](CArchive& ar) { line.Serialize(ar); });
    } catch (const MLoadingFutureVersionException&) {
        threwFuture = true;
    } catch (const MArchiveException&) {
        threwArchive = true;
    }
    QCOMPARE(threwFuture, future);
    QCOMPARE(threwArchive, !future);
    // The line is left as it was.
    QCOMPARE(line.GetMin(), 0);
    QCOMPARE(line.GetMax(), 5);
    QCOMPARE(line.GetLength(), 1.0);
    // This holds only if the loaded intervals are kept apart until the whole record has been
    // accepted.
    QCOMPARE(line.GetIntervalCount(), 1);
}

void TestMLineGraph::heldAsKind()
{
    auto* line = new MLineGraph;
    line->AddInterval(MInterval(1, -4, 3, 0));
    // The holder takes over the line. The plain pointer is still used below to look at it, which
    // is fine while the holder lives, but it must not be deleted.
    MMathObject held(MathObjectLineGraph, line);
    QCOMPARE(held.HashCode(), 708);
    QCOMPARE(held.ToPlainText(), CString("(LINE GRAPH)"));
    QVERIFY(!held.HasMarkupText());

    MMathObject copy(held);
    QVERIFY(copy.IsEqual(held));
    copy.SetAnswerColors();
    QCOMPARE(static_cast<MLineGraph*>(copy.GetPrintable())->GetMode(), 1);
    // The copy has its own line: changing its colours leaves the mode of the first one at 0.
    QCOMPARE(line->GetMode(), 0);

    // Through the holder the line is raised by its ascent and its box with it; the pen advances by the width.
    Page page;
    MPenPosition scratch;
    const MPrintExtent own = line->print(page.painter.get(), &scratch, 1);
    // Raising the box by the ascent takes that much off the depth and leaves the height as it was:
    // an ascent of 154 and a depth of 336 become a depth of 182.
    const MPrintExtent raised(own.Width(), own.Height(), own.Depth() - own.Ascent());
    // The pen starts lower by the same ascent, which cancels the raise. The axis is then back at
    // AxisY, and ValueX can be used as it stands.
    MPenPosition pen(PenX, PenY - own.Ascent());
    QCOMPARE(held.print(page.painter.get(), &pen, 1), raised);
    QCOMPARE(held.print(page.painter.get(), &pen, 0), raised);
    QCOMPARE(pen, MPenPosition(PenX + own.Width(), PenY - own.Ascent()));
    // The interval is closed at -4, so its circle is filled and the centre is blue.
    QVERIFY(Near(page.At(ValueX(-4), AxisY), 10, 10, 240));

    const QByteArray bytes = Store([&](CArchive& ar) { held.Serialize(ar); });
    MMathObject loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    // The holder was a default one before loading, so its type has to come from the record.
    QCOMPARE(loaded.GetType(), int32_t(MathObjectLineGraph));
    QVERIFY(loaded.IsEqual(held));
}

} // namespace MLineGraphTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MLineGraphTest::TestMLineGraph)
#include "tst_MLineGraph.moc"
