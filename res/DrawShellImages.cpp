// DrawShellImages: draws the preference-page pictures and the about-box logo, each at 1x and 2x.
// Run with the res folder as argument (QT_QPA_PLATFORM=offscreen); the PNGs it writes are committed.
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

// Paints each picture from a Drawing, a function that works in logical units and knows nothing of
// the pixel scale. The functions that return a Drawing fix its parameters, main() pairs it with a
// size and two file names, and Write() runs it once per scale. Coordinates must therefore fit the
// size given in main()'s table, as whatever falls outside the image is cut off.
const QColor kInk(30, 30, 30);

// The drawing is made in logical units; the 2x image is the same drawing at twice the pixels.
bool Write(const QString& path, QSize size, int scale, const Drawing& draw, bool opaque = false)
{
    // A 100 by 130 drawing gives 100 by 130 pixels at scale 1 and 200 by 260 at scale 2.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        // The inner block ends the painter before the image is saved, so that all painting is
        // finished by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        draw(p);
    }
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QFont MathFont(double pixels, bool italic, bool bold = false)
{
    QFont font("Times New Roman");
    // The size is in the drawing's logical units, which the painter's scale enlarges with the
    // rest; setPixelSize() takes whole numbers, hence the rounding.
    font.setPixelSize(int(std::lround(pixels)));
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

// A small page with question lines: numbers, text bars and answer space between the questions.
Drawing PageOfQuestions(int questions, double gap)
{
    // Captured by value, because the returned function runs after the parameters are gone.
    return [=](QPainter& p) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 91, 125));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(30, 8, 40, 3));      // title
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(12, 15, 30, 1.5));   // name line
        p.drawRect(QRectF(58, 15, 30, 1.5));   // date line
        double y = 24;
        // Each question moves y by 8 + gap. With 5 questions and a gap of 14 they start at 24, 46,
        // 68, 90 and 112; with 11 and 1.5 the last starts at 119 and its lower bar ends at 127,
        // just inside the page edge at 127.5. The limit on y stops further questions from running
        // off the page.
        for (int i = 0; i < questions && y < 122; ++i) {
            p.setBrush(QColor(40, 40, 40));
            p.drawRect(QRectF(11, y, 4, 3));
            p.setBrush(QColor(110, 140, 190));
            // The remainders vary the bar lengths like real text: 60, 52, 44 for the upper bar and
            // 40, 54 for the lower.
            p.drawRect(QRectF(18, y, 60 - (i % 3) * 8, 3));
            p.drawRect(QRectF(18, y + 5, 40 + (i % 2) * 14, 3));
            y += 8 + gap;
        }
    };
}

// Two brackets round an italic x; foot and head say which strokes of each bracket are drawn.
Drawing Brackets(double width, bool head, bool hollow)
{
    return [=](QPainter& p) {
        p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const double top = 4, bottom = 24, arm = 3.5;
        // x is the upright's position and dir the side the arms point to: 1 for the left bracket,
        // -1 for its mirror image. At width 18 the uprights stand at 2.5 and 15.5, and the arms
        // reach 6 and 12.
        auto bracket = [&](double x, double dir) {
            QPainterPath path;
            if (head) {
                path.moveTo(x + dir * arm, top);
                path.lineTo(x, top);
            } else {
                // Without a head the path starts at the top of the upright, which leaves only the
                // foot: the floor sign.
                path.moveTo(x, top);
            }
            path.lineTo(x, bottom);
            path.lineTo(x + dir * arm, bottom);
            p.drawPath(path);
            if (hollow) {
                // The second upright lies inside the arm's length of 3.5, so the arms close the
                // gap between the two strokes.
                p.drawLine(QPointF(x + dir * 2.2, top), QPointF(x + dir * 2.2, bottom));
            }
        };
        bracket(2.5, 1);
        bracket(width - 2.5, -1);
        p.setFont(MathFont(15, true));
        p.setPen(kInk);
        p.drawText(QRectF(0, 3, width, 22), Qt::AlignCenter, "x");
    };
}

void Arrow(QPainter& p, double x, double y, double length)
{
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(x, y), QPointF(x + length, y));
    QPainterPath head;
    // The tip lies half a unit past the end of the line so that the line's square end stays
    // hidden: from x 10 and length 8, the line ends at 18, the tip is at 18.5 and the base at
    // 15.5.
    head.moveTo(x + length + 0.5, y);
    head.lineTo(x + length - 2.5, y - 1.8);
    head.lineTo(x + length - 2.5, y + 1.8);
    head.closeSubpath();
    p.fillPath(head, kInk);
}

// u + v, the letters bold or with arrows over them.
Drawing Vectors(bool arrows)
{
    return [=](QPainter& p) {
        p.setPen(kInk);
        const QFont letter = arrows ? MathFont(14, true) : MathFont(14, false, true);
        p.setFont(letter);
        p.drawText(QRectF(8, 3, 12, 15), Qt::AlignCenter, "u");
        p.setFont(MathFont(14, false));
        p.drawText(QRectF(22, 3, 14, 15), Qt::AlignCenter, "+");
        p.setFont(letter);
        p.drawText(QRectF(38, 3, 12, 15), Qt::AlignCenter, "v");
        if (arrows) {
            // Each arrow is centred over its letter's box: 10 to 18 over 8 to 20, and 40 to 48
            // over 38 to 50.
            Arrow(p, 10, 4, 8);
            Arrow(p, 40, 4, 8);
        }
    };
}

Drawing CombinationSubscript()
{
    return [](QPainter& p) {
        p.setPen(kInk);
        p.setFont(MathFont(8, true));
        p.drawText(QRectF(0, 9, 6, 10), Qt::AlignCenter, "n");
        p.setFont(MathFont(15, true));
        // The boxes overlap slightly to bring the small letters close to the large one; they sit
        // lower because their boxes start at 9 instead of 1.
        p.drawText(QRectF(5, 1, 12, 17), Qt::AlignCenter, "C");
        p.setFont(MathFont(8, true));
        p.drawText(QRectF(16.5, 9, 6, 10), Qt::AlignCenter, "r");
    };
}

Drawing CombinationFunction()
{
    return [](QPainter& p) {
        p.setPen(kInk);
        p.setFont(MathFont(14, true));
        p.drawText(QRectF(0, 1, 43, 17), Qt::AlignCenter, "C(n, r)");
    };
}

// The banner: a bell-shaped curve over grid lines on a blue field, the product's name over it.
Drawing Logo(QSize size)
{
    return [=](QPainter& p) {
        const double w = size.width(), h = size.height();
        QLinearGradient field(0, 0, w, h);
        field.setColorAt(0, QColor(22, 52, 110));
        field.setColorAt(1, QColor(18, 120, 140));
        p.fillRect(QRectF(0, 0, w, h), field);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        for (double x = 20; x < w; x += 24)
            p.drawLine(QPointF(x, 0), QPointF(x, h));
        for (double y = 14; y < h; y += 24)
            p.drawLine(QPointF(0, y), QPointF(w, y));
        QPainterPath curve;
        const double x0 = w * 0.78, scale = 28;
        for (int i = 0; i <= 200; ++i) {
            const double gx = -8 + 16.0 * i / 200;
            const double gy = std::exp(2 / (1 + gx * gx));
            // y grows downwards, so the height is subtracted from the base line at h - 12.
            // Dividing by exp(2), the curve's peak at gx = 0, makes the peak h - 30 high: for h =
            // 110 it lies at y 18, and the ends, where gy is about 1.03, at about 87.
            const QPointF point(x0 + gx * scale * 0.7, h - 12 - gy * (h - 30) / std::exp(2.0));
            i == 0 ? curve.moveTo(point) : curve.lineTo(point);
        }
        p.setPen(QPen(QColor(255, 214, 90), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(curve);
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
        p.drawLine(QPointF(x0 - 8 * scale * 0.7, h - 12), QPointF(w - 4, h - 12));
        QFont title("Liberation Sans");
        title.setPixelSize(int(h * 0.34));
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::white);
        // The texts are painted last because their boxes reach across the left part of the curve.
        p.drawText(QRectF(24, h * 0.14, w * 0.7, h * 0.45), Qt::AlignLeft | Qt::AlignVCenter, "Zelmora Zudazeve");
        QFont subtitle("Liberation Sans");
        subtitle.setPixelSize(int(h * 0.15));
        p.setFont(subtitle);
        p.setPen(QColor(220, 235, 245));
        p.drawText(QRectF(26, h * 0.58, w * 0.7, h * 0.25), Qt::AlignLeft | Qt::AlignVCenter,
                   "Calculus worksheets with answers");
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and text painting need the application object, so it comes before any drawing.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    // QImage::save() does not create folders, so they have to exist before the first picture is
    // written.
    res.mkpath("Images");
    res.mkpath("AppSpecific");
    auto images = [&](const QString& name) { return res.filePath("Images/" + name); };
    bool ok = true;
    struct Pair
    {
        QString one, two;
        QSize size;
        Drawing draw;
    };
    // Used twice in the table: for the image's size and for Logo(), which derives its layout from
    // it.
    const QSize logoSize(649, 110);
    const Pair pairs[] = {
        { images("Default Layout.png"), images("Default-Layout-2x.png"), QSize(100, 130), PageOfQuestions(5, 14) },
        { images("Tight Layout.png"), images("Tight-Layout-2x.png"), QSize(100, 130), PageOfQuestions(11, 1.5) },
        { images("StyleFloor.png"), images("StyleFloor 2x.png"), QSize(20, 28), Brackets(20, false, false) },
        { images("StyleBracket.png"), images("StyleBracket 2x.png"), QSize(18, 28), Brackets(18, true, false) },
        { images("StyleHollow.png"), images("StyleHollow 2x.png"), QSize(18, 28), Brackets(18, true, true) },
        { images("Combinatorics-Subscript.png"), images("Combinatorics-Subscript 2x.png"), QSize(23, 20),
          CombinationSubscript() },
        { images("Combinatorics-Function.png"), images("Combinatorics-Function 2x.png"), QSize(43, 20),
          CombinationFunction() },
        { images("VectorBold.png"), images("VectorBold 2x.png"), QSize(60, 18), Vectors(false) },
        { images("VectorArrow.png"), images("VectorArrow 2x.png"), QSize(60, 18), Vectors(true) },
        { res.filePath("AppSpecific/AboutBoxLogo.png"), res.filePath("AppSpecific/AboutBoxLogo 2x.png"), logoSize,
          Logo(logoSize) },
    };
    for (const Pair& pair : pairs) {
        // Write() stands before && so that it runs even after an earlier failure; one failed
        // picture still makes the exit code 1.
        ok = Write(pair.one, pair.size, 1, pair.draw) && ok;
        ok = Write(pair.two, pair.size, 2, pair.draw) && ok;
    }
    return ok ? 0 : 1;
}
