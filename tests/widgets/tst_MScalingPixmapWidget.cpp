// Tests of MScalingPixmapWidget: logical size, height for width and painting under each mode.
#include "TestMain.h"
#include "MScalingPixmapWidget.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

namespace {

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        // Returning false lets the event go on to the watched widget, so its layout still runs
        // while being counted.
        return false;
    }
};

// Left half red, right half blue.
QPixmap TwoColours(QSize size, double ratio)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The blue width is what remains after the halving, so an odd width leaves no gap: 201 gives
    // 100 red and 101 blue columns. The temporary painter ends with this statement, before the
    // image is converted.
    QPainter(&image).fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Changes the logical size only: 200 x 100 pixels at ratio 2 count as 100 x 50.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

class TestMScalingPixmapWidget : public QObject
{
    Q_OBJECT

private slots:
    void emptyPicture();
    void logicalSize_data();
    void logicalSize();
    void sameModeAsksNoLayout();
    void paintsUnderMode_data();
    void paintsUnderMode();
};

void TestMScalingPixmapWidget::emptyPicture()
{
    MScalingPixmapWidget widget;
    QCOMPARE(widget.aspectRatioMode(), Qt::KeepAspectRatio);
    QVERIFY(!widget.hasHeightForWidth());
    QCOMPARE(widget.sizeHint(), QSize(0, 0));
    QCOMPARE(widget.heightForWidth(100), 0);
    widget.resize(40, 40);
    QImage image(40, 40, QImage::Format_ARGB32);
    // Nothing is compared afterwards; the point is that painting without a picture gets through.
    widget.render(&image);
}

void TestMScalingPixmapWidget::logicalSize_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<int>("heightFor300");
    QTest::newRow("ratio 1") << QSize(200, 100) << 1.0 << QSize(200, 100) << 150;
    QTest::newRow("ratio 2") << QSize(200, 100) << 2.0 << QSize(100, 50) << 150;
    // 100.5 x 49.5 rounds up to 101 x 50. The height must come from the pixels, 300 * 99 / 201 =
    // 147.8, so 148; the rounded hint would give 148.5 and so 149.
    QTest::newRow("rounded") << QSize(201, 99) << 2.0 << QSize(101, 50) << 148;
}

void TestMScalingPixmapWidget::logicalSize()
{
    QFETCH(QSize, pixels);
    QFETCH(double, ratio);
    QFETCH(QSize, hint);
    QFETCH(int, heightFor300);
    MScalingPixmapWidget widget;
    widget.setPixmap(TwoColours(pixels, ratio));
    QCOMPARE(widget.sizeHint(), hint);
    QVERIFY(widget.hasHeightForWidth());
    QCOMPARE(widget.heightForWidth(300), heightFor300);
    widget.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QVERIFY(!widget.hasHeightForWidth());
}

void TestMScalingPixmapWidget::sameModeAsksNoLayout()
{
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    auto* widget = new MScalingPixmapWidget;
    layout->addWidget(widget);
    parent.show();
    // Delivers the requests left over from adding and showing the widget, so that the filter
    // counts only what the mode changes cause.
    QCoreApplication::sendPostedEvents();
    LayoutRequests requests;
    // The filter sits on the parent because a child's geometry update posts the layout request
    // there.
    parent.installEventFilter(&requests);
    widget->setAspectRatioMode(Qt::KeepAspectRatio);
    // Layout requests are posted, not sent, so the count means nothing until the queue is
    // delivered.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(requests.count, 0);
    widget->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    QCoreApplication::sendPostedEvents();
    QVERIFY(requests.count > 0);
}

void TestMScalingPixmapWidget::paintsUnderMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<QColor>("bottomLeft");
    // A 2:1 picture in a 100 x 100 widget, drawn from the top-left corner.
    QTest::newRow("keep") << int(Qt::KeepAspectRatio) << QColor(Qt::blue) << QColor(Qt::white);
    QTest::newRow("ignore") << int(Qt::IgnoreAspectRatio) << QColor(Qt::blue) << QColor(Qt::red);
    // Scaled to 200 x 100, the red half alone fills the widget and the blue half is cut off.
    QTest::newRow("expanding") << int(Qt::KeepAspectRatioByExpanding) << QColor(Qt::red) << QColor(Qt::red);
}

void TestMScalingPixmapWidget::paintsUnderMode()
{
    QFETCH(int, mode);
    QFETCH(QColor, topRight);
    QFETCH(QColor, bottomLeft);
    MScalingPixmapWidget widget;
    widget.setPixmap(TwoColours(QSize(40, 20), 1.0));
    widget.setAspectRatioMode(Qt::AspectRatioMode(mode));
    widget.resize(100, 100);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Leaving out DrawWindowBackground keeps the white fill wherever the widget paints nothing,
    // which the "keep" row relies on below its 100 x 50 picture.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(image.pixel(95, 5)), topRight);
    QCOMPARE(QColor(image.pixel(5, 95)), bottomLeft);
    // Red in each mode pins the picture to the top: centred under "keep", it would start at y = 25
    // and leave this pixel white.
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::red));
}

WS_TEST_MAIN(TestMScalingPixmapWidget)
#include "tst_MScalingPixmapWidget.moc"
