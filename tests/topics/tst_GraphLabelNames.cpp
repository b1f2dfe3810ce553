// Axis names clear of what is drawn about their axes' ends (GraphLabelChecks.h measures their ink): an
// italic name whose tail hangs below its typeset box over a curve there, a name under an axis of rotation
// beside its axis, a name with no room on either side of its axis, and one with no room anywhere.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "MElementStyle.h"
#include "MGeometryGraph.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_label_names {

using namespace GraphLabelChecks;

const MLabel* YAxisName(const MShape& shape)
{
    for (int i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* child = shape.GetAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(child); label && NameOf(*label).endsWith("Y-Axis Label"))
            return label;
        if (const auto* inner = dynamic_cast<const MShape*>(child)) {
            if (const MLabel* found = YAxisName(*inner))
                return found;
        }
    }
    return nullptr;
}

// A piece of a curve on the page, drawn as wide as a curve is.
void AddCurvePiece(MShape& plane, double x0, double y0, double x1, double y1)
{
    auto* line = new MSimpleLineSegment(x0, y0, x1, y1, "Curve");
    line->SetElementStyle(MElementStyle(0x990000, 20, PatternSolid));
    plane.Add(line);
}

// An opaque filled box on the page.
void AddBlock(MShape& plane, double x0, double y0, double x1, double y1)
{
    auto* block = new MSimplePolygon(1, "Block");
    for (const MPoint& p : {MPoint(x0, y0), MPoint(x1, y0), MPoint(x1, y1), MPoint(x0, y1)})
        block->AddPoint(p);
    block->SetElementStyle(MElementStyle(0x990000, 20, PatternSolid));
    plane.Add(block);
}

class TestGraphLabelNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void axisNameClearOfTheLinesAtItsEnd_data();
    void axisNameClearOfTheLinesAtItsEnd();

private:
    ProgramInfo m_info;
};

void TestGraphLabelNames::axisNameClearOfTheLinesAtItsEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("rotationAxes");  // dashed lines x = c, with their symbols
    QTest::addColumn<bool>("curveBelowName");
    QTest::addColumn<bool>("covered");  // blocks over the axis's end and over all beyond it
    QTest::addColumn<double>("reach");  // how far the name may stand from its axis's end; 0 left out
    // The italic f is typeset with no depth; its tail hangs about 35 units below the box, over a curve
    // whose edge runs 27 below it, just outside the room the typeset box keeps.
    QTest::newRow("italic f over a curve just below its box") << "f" << QList<double>() << true << false << 300.0;
    // The axis of rotation x = 1 and the region's edge x = 2 leave the name no room on its own side.
    QTest::newRow("y under the axis of rotation x = 1") << "y" << QList<double>{1, 2} << false << false << 400.0;
    // Axes of rotation on both sides: the name goes above all that is drawn.
    QTest::newRow("y between axes of rotation on both sides")
        << "y" << QList<double>{-2, -1, 1, 2} << false << false << 1000.0;
    // Marks over the axis's end and over the place beyond all that is drawn: the name is left out.
    QTest::newRow("y with no room anywhere") << "y" << QList<double>() << false << true << 0.0;
}

void TestGraphLabelNames::axisNameClearOfTheLinesAtItsEnd()
{
    QFETCH(QString, name);
    QFETCH(QList<double>, rotationAxes);
    QFETCH(bool, curveBelowName);
    QFETCH(bool, covered);
    QFETCH(double, reach);
    auto* plane = new MGeometryGraph(CString());
    plane->SetXAxisName("x");
    plane->SetYAxisName(CString(name.toLatin1().constData()));
    plane->SetWindow(-8, 8, -8, 8, 2880, 2880);
    plane->BuildAxes(true, true, true, true, 1, 1, false);
    const MLabel* label = YAxisName(*plane);
    QVERIFY(label);
    int32_t a = 0, b = 0, c = 0, d = 0;
    QVERIFY(label->GetBounds(0, 0, a, b, c, d, false));
    const QRect home(QPoint(a, c), QPoint(b, d));
    if (curveBelowName)
        AddCurvePiece(*plane, a - 60, c - 37, b + 60, c - 37);
    for (double x : rotationAxes)
        QVERIFY(plane->AddVerticalRotationAxis(x, 1.5));
    if (covered) {
        // The second block lies too far above the window to count as drawn about it.
        AddBlock(*plane, -600, 1300, 600, 3000);
        AddBlock(*plane, -600, 3010, 600, 5000);
    }

    MExpQuestion question;
    question.SetShape(plane);
    question.SetShapeAlwaysShown(true);
    question.KeepAxisLabelsClear();
    for (const PrintedFigure& f : FiguresOf(question)) {
        const QStringList faults = FigureFaults(f);
        QVERIFY2(faults.isEmpty(), qPrintable(f.copy + ": " + faults.join(", ")));
        const MLabel* moved = YAxisName(f.figure);
        if (reach == 0) {
            QVERIFY2(!moved, qPrintable(f.copy + ": the name is drawn under a mark"));
            continue;
        }
        // Moved, and still at its axis's end, so that it reads as that axis's name.
        QVERIFY2(moved, qPrintable(f.copy + ": the name was left out"));
        QVERIFY(moved->GetBounds(0, 0, a, b, c, d, false));
        const QRect now(QPoint(a, c), QPoint(b, d));
        QVERIFY2(now != home, qPrintable(f.copy + ": the name did not move"));
        std::vector<const MShape*> planes;
        CollectPlanes(f.figure, planes);
        QCOMPARE(int(planes.size()), 1);
        AxisLine axis{};
        for (int i = 0; i < planes[0]->GetCount(); ++i) {
            AxisLine line{};
            if (AxisLineOf(*planes[0]->GetAt(i), line) && !line.horizontal)
                axis = line;
        }
        const QPoint end(int(std::lround(axis.at)), int(std::lround(axis.to)));
        const double far = std::max({std::abs(now.left() - end.x()), std::abs(now.right() - end.x()),
                                     std::abs(now.top() - end.y()), std::abs(now.bottom() - end.y())});
        QVERIFY2(far <= reach, qPrintable(QString("%1: the name stands %2 from its axis's end").arg(f.copy).arg(far)));
    }
    if (reach > 0) {
        const QString tag = QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        LookAtQuestion(question, 700, 800, QString("names-%1.png").arg(tag));
    }
}

} // namespace graph_label_names

WS_TEST_MAIN(graph_label_names::TestGraphLabelNames)
#include "tst_GraphLabelNames.moc"
