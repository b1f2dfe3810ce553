// Pictures of coordinate planes for a person to look at: curves with asymptotes, steps, holes and roots,
// degree and pi axes, a piecewise function, Riemann bars and a slope field.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "LookAt.h"

#include "MGeometryGraph.h"

#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <functional>

namespace PlanePicturesTest {

// Colours carry red in the low byte and blue in the third, so 0xAA0000 is a darkened blue and
// 0x0000FF is full red.
constexpr int32_t Blue = 0xAA0000;
constexpr int32_t Red = 0x0000FF;

// Two inches of plane drawn at half a pixel per twip, with a margin for the arrows and labels.
void Save(MGeometryGraph& g, const char* fileName)
{
    PagePicture page(1800, 1800);
    // The negative height turns the y axis upward: logical y 3600 is the top edge and 0 the
    // bottom. 3600 units over 1800 pixels give the half pixel per unit.
    page.painter->setWindow(0, 3600, 3600, -3600);
    g.DrawAt(page.painter.get(), CPoint(200, 3400), false);
    // A failing QVERIFY returns from Save alone, so lookAtPlanes still goes on to the next picture
    // while the test is marked failed.
    QVERIFY(!SaveLookAt(page.image, fileName).isEmpty());
    QVERIFY(page.InkCount() > 5000);
}

// The plane is 2880 by 2880 twips whatever the ranges, so the two axes may differ in scale: -90 to
// 360 gets 6.4 twips a degree, while -2 to 2 gets 720 a unit. xTicks takes a plain step or one of
// the graph's Tick constants.
MGeometryGraph Plane(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, int32_t xTicks = 1)
{
    return MGeometryGraph(xmin, xmax, ymin, ymax, 2880, 2880, true, true, false, true, "Plane", xTicks, 1, false);
}

class TestPlanePictures : public QObject
{
    Q_OBJECT

private slots:
    void lookAtPlanes();
    void lookAtPiecewiseMarkup();
};

void TestPlanePictures::lookAtPlanes()
{
    {
        MGeometryGraph g = Plane(-10, 10, -10, 10);
        g.GraphFunction(MExpression("1/x"), Blue, Red, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "plane-reciprocal.png");
    }
    {
        MGeometryGraph g = Plane(-5, 5, -5, 5);
        g.GraphFunction(MExpression("floor(x)"), Blue, Red, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "plane-floor.png");
    }
    {
        MGeometryGraph g = Plane(-5, 5, -5, 5);
        // This equals x + 1 except at x = 1, where it is 0/0, so the hole belongs at (1, 2).
        g.GraphFunction(MExpression("(x^2-1)/(x-1)"), Blue, Red, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "plane-hole.png");
    }
    {
        MGeometryGraph g = Plane(-2, 8, -3, 4);
        // The range starts at -2 so that the stretch where the root has no real value is in view
        // as well.
        g.GraphFunction(MExpression("sqrt(x)"), Blue, Red, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "plane-root.png");
    }
    {
        MGeometryGraph g = Plane(-90, 360, -2, 2, MGeometryGraph::TickDegrees);
        MExpression f("sin(x)");
        g.ApplyAngleUnit(f, true);
        g.GraphFunction(f, Blue, Red, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "plane-degrees.png");
    }
    {
        MGeometryGraph g = Plane(-6, 6, -4, 4, MGeometryGraph::TickPiMultiples);
        MExpression f("tan(x)");
        // The unit goes into f before f is graphed. With x in radians the asymptotes inside -6 to
        // 6 lie at about ±1.57 and ±4.71.
        g.ApplyAngleUnit(f, true);
        g.GraphFunction(f, Blue, Red, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "plane-pi.png");
    }
    {
        MGeometryGraph g = Plane(-5, 5, -5, 5);
        MPiecewiseFunction f;
        // The pieces jump at x = -1 (from 2 to 1) and at x = 2 (from 4 to 3). At x = 4 two
        // conditions hold, with 5 - x giving 1 and the last piece -2.
        QVERIFY(f.Parse("[piecewise function [ x + 3 ] if [x < -1], [ x^2 ] if [-1 <= x < 2], "
                        "[ 5 - x ] if [x >= 2], [ -2 ] if [x = 4]]"));
        f.GraphOn(g, Blue);
        Save(g, "plane-piecewise.png");
    }
    {
        MGeometryGraph g = Plane(-1, 5, -2, 10);
        g.DrawRiemannBars(MExpression("x^2/2+1"), 3, 0, 4, 0.5, Blue, 255, 0xFFC080, 160);
        g.DrawRiemannBars(MExpression("x^2/2+1"), 0, 0, 4, 0.5, Red, 255, 0x8080FF, 60);
        g.GraphFunction(MExpression("x^2/2+1"), 0, Red, 1, 0, 0, 0, 0.01, nullptr);
        Save(g, "plane-riemann.png");
    }
    {
        MGeometryGraph g = Plane(-4, 4, -4, 4);
        // The slope has no value on y = 0, which lies inside the drawn range; elsewhere the field
        // follows the hyperbolas y^2 - x^2 = c.
        const MExpression slope("x/y");
        const MExpression x("x");
        g.DrawSlopeField(&slope, &x, 0x606060, 0.5, 0.5, -4, 4, -4, 4);
        Save(g, "plane-slope-field.png");
    }
}

void TestPlanePictures::lookAtPiecewiseMarkup()
{
    MMathList row;
    row.SetMarkup("Let f(x) = [piecewise function [ x^2 ] if [x < 1], [ 2*x - 1 ] if [x >= 1]] for all x.", 8640);
    PagePicture page(6000, 1200);
    MPenPosition pen;
    pen.x = 100;
    pen.y = 700;
    row.print(page.painter.get(), &pen, 0);
    QVERIFY(!SaveLookAt(page.image, "piecewise-markup.png").isEmpty());
    QVERIFY(page.InkCount() > 1000);
}

} // namespace PlanePicturesTest

WS_TEST_MAIN(PlanePicturesTest::TestPlanePictures)

#include "tst_PlanePictures.moc"
