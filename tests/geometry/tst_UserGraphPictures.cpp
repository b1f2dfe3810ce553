// Pictures of shaded planes for a person to look at: the region between two curves, an inequality, a
// system of inequalities and a plane drawn from a list of user commands.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "LookAt.h"

#include "MGeometryGraph.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementList.h"

#include "MInequality.h"

#include "MExpression.h"

#include <QtTest/QtTest>

namespace UserGraphPicturesTest {

constexpr int32_t Blue = 0xAA0000;
constexpr int32_t Green = 0x008800;

// Two inches of plane at half a pixel per twip, with a margin for the arrows and labels.
void Save(MGeometryGraph& g, const char* fileName)
{
    PagePicture page(1800, 1800);
    page.painter->setWindow(0, 3600, 3600, -3600);
    g.DrawAt(page.painter.get(), CPoint(200, 3400), false);
    QVERIFY(!SaveLookAt(page.image, fileName).isEmpty());
    QVERIFY(page.InkCount() > 5000);
}

MGeometryGraph Plane(int32_t low, int32_t high)
{
    return MGeometryGraph(low, high, low, high, 2880, 2880, true, true, false, true, "Plane", 1, 1, false);
}

class TestUserGraphPictures : public QObject
{
    Q_OBJECT

private slots:
    void lookAtShadedPlanes();
};

void TestUserGraphPictures::lookAtShadedPlanes()
{
    {
        // Between x and x^2 - 2 from -1 to 2, where they cross, and both curves.
        MGeometryGraph g = Plane(-3, 3);
        const MExpression upper("x");
        const MExpression lower("x^2-2");
        QVERIFY(g.ShadeBetweenCurves(&upper, &lower, MExpression(-1), MExpression(2), 1, Green, 90));
        g.GraphFunction(upper, Blue, Blue, 1, 1, 1, 1, 0.01, nullptr);
        g.GraphFunction(lower, Blue, Blue, 1, 1, 1, 1, 0.01, nullptr);
        Save(g, "shading-between.png");
    }
    {
        MGeometryGraph g = Plane(-5, 5);
        const MInequality inequality(CString("y < -x/2 + 1"));
        QVERIFY(g.DrawInequality(&inequality, Blue, Blue, Blue, 50, 1, 1, 1, 0.01));
        Save(g, "inequality.png");
    }
    {
        MGeometryGraph g = Plane(-5, 5);
        const MInequality members[3] = {MInequality(CString("y > x^2")), MInequality(CString("y <= 4")),
                                        MInequality(CString("x > -1"))};
        QVERIFY(g.DrawInequalitySystem(members, 3, Blue, Blue, Green, 50, 1, 1, 1, 0.01, 1));
        Save(g, "inequality-system.png");
    }
    {
        MGeometryGraph g = Plane(-10, 10);
        MUserGraphElementList list;
        const char* const commands[] = {"circle(-4, 5, 3)", "rect(2, 2, 8, 6)", "triangle(-8, -8, -2, -8, -5, -3)",
                                        "arc(5, -5, 3, 0, 270)", "shadebetween(e^-xx, 0, -3, 3)", "x/4",
                                        "(6, -8)", "y > 2x + 14"};
        const int32_t colours[] = {0x0000CC, 0xAA0000, 0x008800, 0x880088, 0x008888, 0x000000, 0x0000FF, 0xCC6600};
        for (int i = 0; i < 8; ++i) {
            auto* e = new MUserGraphElement;
            e->SetCommand(commands[i]);
            e->SetColour(colours[i]);
            e->SetThickness(i == 5 ? 1.5 : 1.0);
            list.Add(e);
        }
        QCOMPARE(list.DrawAll(g), 8);
        Save(g, "user-commands.png");
    }
}

} // namespace UserGraphPicturesTest

WS_TEST_MAIN(UserGraphPicturesTest::TestUserGraphPictures)

#include "tst_UserGraphPictures.moc"
