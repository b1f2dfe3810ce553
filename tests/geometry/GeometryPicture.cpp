// Writes a picture of every element kind for a person to look at: every leaf (each pattern and cap),
// labels in the eight directions, point marks and a nested shape.  Usage: geometry_picture OUT.png
#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MFancyText.h"
#include "MMathObject.h"
#include "PainterUtilities.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One inch on the page is 96 pixels here: the picture is 8 by 6.5 inches.
constexpr int PictureWidth = 8 * 96;
// 6.5 inches at 96 pixels per inch gives 624 rows.
constexpr int PictureHeight = 6 * 96 + 48;
// Page units are 1440 to the inch, so the page is 11520 by 9360 units and one pixel covers 15
// units both ways (11520 / 768 and 9360 / 624). Change the picture and page sizes together, or
// circles come out as ellipses.
constexpr int PageWidth = 8 * 1440;
constexpr int PageHeight = 6 * 1440 + 720;

// Draws the element first, so its caption lands on top where the two overlap. The caption position
// is in page units, like the element's own coordinates.
void DrawLabelled(QPainter& painter, MGeometryElement& element, const char* caption, const MPoint& at)
{
    element.Draw(&painter, CPoint(0, 0), false);
    MLabel label(CString(caption), at, 0x11);
    label.Draw(&painter, CPoint(0, 0), false);
}

} // namespace

// Paints three rows from the top of the page down, then saves the image. The exit code is 2
// without an output name, 1 when the picture cannot be written and 0 on success.
int main(int argc, char** argv)
{
    // Text drawing needs Qt's font system, so the application object comes before any painting. It
    // also takes Qt's own options out of argv, which is why the argument count is checked after
    // it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: geometry_picture OUT.png\n");
        return 2;
    }
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    painter.setViewport(0, 0, PictureWidth, PictureHeight);
    // The negative height turns the y axis up: y = 9360 falls on pixel row 0 and y = 0 on the
    // bottom edge. The first line below, at y = 9060, lands on row 20. Viewport and window are set
    // after PreparePainter so that these values are the ones in force.
    painter.setWindow(0, PageHeight, PageWidth, -PageHeight);

    // Row 1: the line patterns, each with a flat cap, and the three caps on a thick line.
    const int patterns[] = {0, 1, 2, 3, 4, 7};
    // Runs parallel to patterns; a new pattern needs a name here and a higher loop limit below.
    const char* patternNames[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "BigDash"};
    for (int i = 0; i < 6; ++i) {
        const double y = PageHeight - 300 - i * 220;
        MSimpleLineSegment line(300, y, 3000, y);
        line.SetElementStyle(MElementStyle(0x000000, 20, patterns[i]));
        DrawLabelled(painter, line, patternNames[i], MPoint(3100, y - 40));
    }
    const int caps[] = {0x2000, 0x2100, 0x2200};
    const char* capNames[] = {"Round cap", "Square cap", "Flat cap"};
    for (int i = 0; i < 3; ++i) {
        const double y = PageHeight - 300 - i * 400;
        MSimpleLineSegment thick(4600, y, 6400, y);
        thick.SetElementStyle(MElementStyle(0xAA0000, 180, 0));
        // The cap goes in after SetElementStyle, which sets the whole style and would overwrite
        // it.
        thick.Style().SetStyleWord(caps[i]);
        // A thin guide shows where the segment ends.
        MSimpleLineSegment guide(4600, y - 200, 4600, y + 200);
        // Colours are 0x00BBGGRR, so this guide is red and the thick line blue. The guide is drawn
        // second to stay visible over the cap.
        guide.SetElementStyle(MElementStyle(0x0000FF, 5, 0));
        thick.Draw(&painter, CPoint(0, 0), false);
        guide.Draw(&painter, CPoint(0, 0), false);
        MLabel label(CString(capNames[i]), MPoint(6600, y - 40), 0x11);
        label.Draw(&painter, CPoint(0, 0), false);
    }

    // Row 2: circle, ellipse, arc, Bezier figure, filled and open polygon, polyline.
    const double row2 = PageHeight - 2200;
    MSimpleCircle circle(MPoint(800, row2 - 500), 450);
    circle.SetElementStyle(MElementStyle(0x00AA00, 30, 0));
    DrawLabelled(painter, circle, "Circle", MPoint(400, row2 - 1150));
    MSimpleEllipse ellipse(MPoint(2300, row2 - 500), 600, 1100);
    ellipse.SetElementStyle(MElementStyle(0xFF0000, 30, 1));
    // Turning about the ellipse's own centre keeps it in its place in the row.
    ellipse.Rotate(MPoint(2300, row2 - 500), 30);
    DrawLabelled(painter, ellipse, "Ellipse (turned)", MPoint(1700, row2 - 1150));
    MSimpleArc arc(MPoint(3900, row2 - 700), 500, 20, 160);
    arc.SetElementStyle(MElementStyle(0x0000FF, 40, 0));
    DrawLabelled(painter, arc, "Arc 20..160", MPoint(3500, row2 - 1150));
    MSimpleBezierFigure curve;
    curve.AddCubic(MPoint(4800, row2 - 900), MPoint(5000, row2), MPoint(5400, row2), MPoint(5600, row2 - 500));
    // The second piece starts where the first ends, at (5600, row2 - 500), so only three points
    // are passed. The control points on either side of that joint lie 200 across and 500 down from
    // one to the next, which makes the join smooth.
    curve.AddContinuation(MPoint(5800, row2 - 1000), MPoint(6100, row2 - 1000), MPoint(6300, row2 - 300));
    curve.SetElementStyle(MElementStyle(0x800080, 30, 0));
    DrawLabelled(painter, curve, "Bezier", MPoint(5200, row2 - 1150));
    MSimplePolygon filled(5, 500, 1);
    filled.SetElementStyle(MElementStyle(0x00C0FF, 20, 0));
    // The constructor takes no position, so Move brings the polygon into its column.
    filled.Move(7000, row2 - 1000);
    DrawLabelled(painter, filled, "Filled", MPoint(6900, row2 - 1150));
    MSimplePolygon open(3, 700, 0);
    open.SetElementStyle(MElementStyle(0x000000, 20, 0));
    open.Move(8400, row2 - 1000);
    DrawLabelled(painter, open, "Polygon", MPoint(8400, row2 - 1150));
    MSimplePolyLine zigzag;
    for (int i = 0; i < 6; ++i)
        zigzag.AddPoint(MPoint(9700 + i * 250, row2 - (i % 2 ? 200 : 900)));
    zigzag.SetElementStyle(MElementStyle(0x0060C0, 25, 0));
    DrawLabelled(painter, zigzag, "Polyline", MPoint(9700, row2 - 1150));

    // Row 3: labels in the eight directions around a point, point marks, and a nested shape.
    const MPoint centre(1500, 3800);
    MPointElement hub(centre);
    hub.Style().SetColour(0x0000FF);
    hub.Draw(&painter, CPoint(0, 0), false);
    const char* directionNames[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
    for (int i = 0; i < 8; ++i) {
        // The angle grows counterclockwise from east in steps of 45 degrees, matching the order of
        // directionNames: i = 2 gives 90 degrees, which is N because y runs up.
        const MVector direction(45.0 * i);
        const MPoint anchor = centre.Plus(direction.Times(700));
        MPointElement tick(anchor);
        tick.Style().SetWidth(30);
        tick.Draw(&painter, CPoint(0, 0), false);
        // The label gets the same direction that placed its anchor, so each label shows the
        // placement its text names.
        MLabel label(MMathObject(MFancyText(directionNames[i], 0, 14, "Arial", 0)), anchor, direction);
        label.Draw(&painter, CPoint(0, 0), false);
        MSimpleLineSegment spoke(centre, anchor);
        spoke.SetElementStyle(MElementStyle(0xC0C0C0, 5, 2));
        spoke.Draw(&painter, CPoint(0, 0), false);
    }

    for (int i = 0; i < 4; ++i) {
        MPointElement mark(MPoint(3500 + i * 400, 3800));
        // Gives widths 24, 60, 96 and 132; the caption below repeats these numbers by hand.
        mark.Style().SetWidth(24 + 36 * i);
        mark.Style().SetColour(i % 2 ? 0x0000FF : 0x000000);
        mark.Draw(&painter, CPoint(0, 0), false);
    }
    MLabel marksCaption(CString("Point marks 24, 60, 96, 132"), MPoint(3300, 3300), 0x11);
    marksCaption.Draw(&painter, CPoint(0, 0), false);

    // A triangle with its vertex labels and marks, nested in a shape holding a circle, scaled and
    // recoloured as a whole; the circle keeps its colour.
    MShape figure("Figure");
    auto* triangle = new MShape("Figure Group");
    auto* sides = new MSimplePolygon(3, 1400, 0, "Triangle");
    triangle->Add(sides);
    const char* vertexNames[] = {"A", "B", "C"};
    // A copy of the corners, taken before the figure is moved, so marks and labels are placed in
    // the same coordinates as the sides and later move along with them.
    const std::vector<MPoint> vertices = sides->Points();
    const MPoint middle((vertices[0].x + vertices[1].x + vertices[2].x) / 3,
                        (vertices[0].y + vertices[1].y + vertices[2].y) / 3);
    for (int i = 0; i < 3; ++i) {
        triangle->Add(new MPointElement(vertices[size_t(i)]));
        // The vector from the centroid to the corner points outwards, which puts each letter on
        // the outer side of its vertex.
        triangle->Add(new MLabel(MMathObject(MFancyText(vertexNames[i], 2, 12, "Times New Roman", 0)),
                                 vertices[size_t(i)], MVector(middle, vertices[size_t(i)])));
    }
    figure.Add(triangle);
    auto* ring = figure.Add(new MSimpleCircle(middle, 350));
    // The ring must be green before the recolouring below, whose second argument names the colour
    // to leave alone.
    ring->Style().SetColour(0x00AA00);
    figure.SetColour(0x0000C8, 0x00AA00);
    figure.Move(6500, 700);
    figure.ScaleLineWidths(2.0);
    figure.DrawAt(&painter, CPoint(7200, 5000), false);
    MLabel shapeCaption(CString("Nested shape (red, circle kept green)"), MPoint(6800, 2900), 0x11);
    shapeCaption.Draw(&painter, CPoint(0, 0), false);

    // Ends painting before the save, so the image is complete and no painter is still active on
    // it.
    painter.end();
    // QImage picks the file format from the name's suffix, so an unknown suffix fails here too.
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
