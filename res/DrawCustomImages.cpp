// DrawCustomImages: draws the pictures of the graph element list editor, the graph dialogs' size icon
// and the custom question editor's graph buttons. Run with the res folder as argument
// (QT_QPA_PLATFORM=offscreen); the files it writes are committed.
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

// The drawing is made in logical units of the given size; scale gives the pixels per unit.
QImage Draw(QSize size, int scale, const Drawing& draw)
{
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    return image;
}

bool Write(const QString& path, QSize size, const Drawing& draw, const char* format)
{
    if (!Draw(size, 1, draw).save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The warning dot beside a command that could not be drawn.
void OrangeDot(QPainter& p)
{
    p.setPen(QPen(QColor(190, 95, 0), 0.8));
    p.setBrush(QColor(255, 140, 0));
    p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
}

// A horizontal stroke of the thickness across the picture.
Drawing Stroke(double width)
{
    return [=](QPainter& p) {
        p.setPen(QPen(QColor(20, 20, 20), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 5), QPointF(33, 5));
    };
}

// A box with arrows out of two corners: the size of the graph on the page.
void Resize(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRect(3, 3, 9, 9));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(30, 80, 160), 1.4));
    p.drawLine(QPointF(9, 6), QPointF(14.5, 0.5));
    p.drawLine(QPointF(6, 9), QPointF(0.5, 14.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 160));
    QPainterPath up;
    up.moveTo(15.5, 0.5);
    up.lineTo(10.5, 1);
    up.lineTo(15, 5.5);
    up.closeSubpath();
    p.drawPath(up);
    QPainterPath down;
    down.moveTo(0.5, 15.5);
    down.lineTo(5.5, 15);
    down.lineTo(1, 10.5);
    down.closeSubpath();
    p.drawPath(down);
}

// Axes with a curve and a green plus: attach a graph.
void AddGraph(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(2.5, 1), QPointF(2.5, 13.5));
    p.drawLine(QPointF(1, 12.5), QPointF(13.5, 12.5));
    p.setPen(QPen(QColor(30, 80, 160), 1.4));
    QPainterPath curve;
    curve.moveTo(3, 11);
    curve.cubicTo(6, 11, 7, 3, 12, 2.5);
    p.drawPath(curve);
    p.setPen(QPen(QColor(20, 140, 40), 2));
    p.drawLine(QPointF(12, 8), QPointF(12, 15));
    p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
}

// A gear: set up what is attached.
void Configure(QPainter& p)
{
    const QPointF centre(8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 120));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(45.0 * i);
        p.drawRect(QRectF(-1.5, -7.5, 3, 3.5));
        p.restore();
    }
    p.drawEllipse(centre, 5, 5);
    p.setBrush(QColor(235, 240, 250));
    p.drawEllipse(centre, 2, 2);
}

// One icon file holding the drawing at 1x and 2x: the toolkit writes one picture per file, so the two
// files' directory entries are joined (header 6 bytes, one 16-byte entry per picture, then the data).
bool WriteIcon(const QString& path, QSize size, const Drawing& draw)
{
    QList<QByteArray> single;
    for (int scale : { 1, 2 }) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!Draw(size, scale, draw).save(&buffer, "ICO"))
            return false;
        single.append(buffer.data());
    }
    QByteArray header("\0\0\1\0", 4);
    header.append(char(single.size())).append('\0');
    QByteArray entries;
    QByteArray data;
    int offset = 6 + 16 * single.size();
    for (const QByteArray& file : single) {
        const QByteArray picture = file.mid(6 + 16);
        QByteArray entry = file.mid(6, 16);
        for (int i = 0; i < 4; ++i)
            entry[12 + i] = char((offset >> (8 * i)) & 0xFF);
        entries.append(entry);
        data.append(picture);
        offset += picture.size();
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(header + entries + data) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    res.mkpath("Images");
    res.mkpath("Toolbar");
    bool ok = Write(res.filePath("Images/OrangeDot.png"), QSize(8, 8), OrangeDot, "PNG");
    ok = Write(res.filePath("Images/ThicknessThinner.png"), QSize(36, 10), Stroke(1.0), "PNG") && ok;
    ok = Write(res.filePath("Images/ThicknessNormal.png"), QSize(36, 10), Stroke(2.0), "PNG") && ok;
    ok = Write(res.filePath("Images/ThicknessThicker.png"), QSize(36, 10), Stroke(3.5), "PNG") && ok;
    ok = WriteIcon(res.filePath("Toolbar/office-resize.ico"), QSize(16, 16), Resize) && ok;
    ok = WriteIcon(res.filePath("Toolbar/office-add-graph.ico"), QSize(16, 16), AddGraph) && ok;
    ok = WriteIcon(res.filePath("Toolbar/office-configure.ico"), QSize(16, 16), Configure) && ok;
    return ok ? 0 : 1;
}
