// Tick numbers at the ticks they name on every copy of a graph (GraphLabelChecks.h measures them): the
// lines and parabolas that pushed numbers along their axes, drawn on a plane and as an answer over a
// blank one; answers with no curve; a plane laid out again for an answer; a window too small for its
// numbers; and the topics' graphs in which the faults were seen, written to look at.
#include "GraphLabelChecks.h"
#include "TestMain.h"

#include "MCustomQuestionGenerator.h"
#include "MGeometryGraph.h"
#include "MIntegrationVolumeWashersGenerator.h"
#include "MSimpleLineSegment.h"
#include "MUserGraphElement.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace graph_label_ticks {

using namespace GraphLabelChecks;

// The topics' plane: -8 to 8 both ways on two inches, a grid, the axis names, whole-number ticks.
MGeometryGraph* Plane(bool withAxes = true, int half = 8, double page = 2880)
{
    auto* plane = new MGeometryGraph(CString());
    plane->SetXAxisName("x");
    plane->SetYAxisName("f(x)");
    plane->SetWindow(-half, half, -half, half, page, page);
    if (withAxes)
        plane->BuildAxes(true, true, true, true, 1, 1, false);
    return plane;
}

void DrawCurve(MGeometryGraph& plane, const char* function)
{
    QVERIFY(plane.GraphFunction(MExpression(CString(function)), 0x990000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr));
}

// Every fault of every copy of the question, and how many numbers were measured at their ticks and how
// many blank planes against an empty one.
QStringList QuestionFaults(const MExpQuestion& q, int& checked, int& compared)
{
    QStringList faults;
    for (const PrintedFigure& f : FiguresOf(q)) {
        for (const QString& fault : FigureFaults(f, &checked, &compared))
            faults << f.copy + ": " + fault;
    }
    return faults;
}

// One copy of the question printed at twice the page's size.
QImage Printed(MExpQuestion& question, bool answers)
{
    question.SetAnswersShown(answers);
    return GraphLabelChecks::PrintedAtTwice(question, 1000, 1600);
}

// Both copies of the question, cut to what they draw.
void WriteCopies(MExpQuestion& question, const QString& name)
{
    for (bool shown : {false, true}) {
        const QImage image = Printed(question, shown);
        int left = image.width(), right = 0, top = image.height(), bottom = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] != qRgb(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        const QRect inked(QPoint(left, top), QPoint(right, bottom));
        QVERIFY(!SaveLookAt(image.copy(inked.adjusted(-10, -10, 10, 10)),
                            QString("ticks-%1-%2.png").arg(name, shown ? "key" : "assignment"))
                     .isEmpty());
    }
}

class TestGraphLabelTicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void curveOnThePlaneOrOverABlankOne_data();
    void curveOnThePlaneOrOverABlankOne();
    void answerWithoutCurveLeavesTheBlankCopy_data();
    void answerWithoutCurveLeavesTheBlankCopy();
    void planeLaidOutBeforeStartsAgainForTheKey_data();
    void planeLaidOutBeforeStartsAgainForTheKey();
    void windowTooSmallForItsNumbers();
    void printedCopiesDrawTheirOwnFigures();
    void customAnswerOnTheGraph_data();
    void customAnswerOnTheGraph();
    void topicGraphsStayAtTheirTicks_data();
    void topicGraphsStayAtTheirTicks();

private:
    ProgramInfo m_info;
};

void TestGraphLabelTicks::curveOnThePlaneOrOverABlankOne_data()
{
    QTest::addColumn<QString>("function");
    // The lines of limits at a point that pushed the x "4" and the y "4", the x "-2" and the y "-4"
    // along their axes; the parabolas of curve sketching and of the washers.
    QTest::newRow("-x + 3") << "-x+3";
    QTest::newRow("-2x - 5") << "-2x-5";
    QTest::newRow("x^2 - 4x") << "x^2-4x";
    QTest::newRow("x^2/2 + 2x - 3") << "x^2/2+2x-3";
    QTest::newRow("-x^2 + 7") << "-x^2+7";
}

void TestGraphLabelTicks::curveOnThePlaneOrOverABlankOne()
{
    QFETCH(QString, function);
    const QByteArray text = function.toLatin1();
    int checked = 0, compared = 0;
    {
        MExpQuestion onPlane;
        MGeometryGraph* plane = Plane();
        DrawCurve(*plane, text.constData());
        onPlane.SetShape(plane);
        onPlane.SetShapeAlwaysShown(true);
        onPlane.KeepAxisLabelsClear();
        const QStringList faults = QuestionFaults(onPlane, checked, compared);
        QVERIFY2(faults.isEmpty(), qPrintable("on the plane: " + faults.join("\n")));
    }
    MExpQuestion over;
    over.SetShape(Plane());
    MGeometryGraph* answer = Plane(false);
    DrawCurve(*answer, text.constData());
    over.SetAnswerShape(answer);
    over.SetShapeAlwaysShown(true);
    over.KeepAxisLabelsClear();
    const QStringList faults = QuestionFaults(over, checked, compared);
    QVERIFY2(faults.isEmpty(), qPrintable("over a blank plane: " + faults.join("\n")));
    // The 16 numbers of the plane, of the copy without answers and of the key's, and
    // the blank plane itself were measured.
    QCOMPARE(checked, 48);
    QCOMPARE(compared, 1);
}

void TestGraphLabelTicks::answerWithoutCurveLeavesTheBlankCopy_data()
{
    QTest::addColumn<bool>("point");
    QTest::newRow("a point on the x number 4") << true;
    QTest::newRow("the empty set") << false;
}

void TestGraphLabelTicks::answerWithoutCurveLeavesTheBlankCopy()
{
    QFETCH(bool, point);
    MExpQuestion q;
    q.SetShape(Plane());
    MGeometryGraph* answer = Plane(false);
    if (point)
        QVERIFY(answer->AddPointInGraphUnits(MPoint(4, -0.35)));
    q.SetAnswerShape(answer);
    q.SetShapeAlwaysShown(true);
    q.KeepAxisLabelsClear();
    int checked = 0, compared = 0;
    const QStringList faults = QuestionFaults(q, checked, compared);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    QCOMPARE(compared, 1);
    // The key makes room for the point, and for nothing else.
    int keyCompared = 0;
    const QStringList keyAsBlank = BlankPlaneFaults(*q.GetAnswerKeyShape(), &keyCompared);
    QCOMPARE(keyCompared, 1);
    if (point)
        QVERIFY(!keyAsBlank.isEmpty());
    else
        QVERIFY2(keyAsBlank.isEmpty(), qPrintable(keyAsBlank.join("\n")));
}

void TestGraphLabelTicks::planeLaidOutBeforeStartsAgainForTheKey_data()
{
    QTest::addColumn<double>("over");
    // The "4" goes 80 and 130 further off the axis.
    QTest::newRow("a dash at y = 0.2") << 0.2;
    QTest::newRow("a dash at y = 0.3") << 0.3;
}

void TestGraphLabelTicks::planeLaidOutBeforeStartsAgainForTheKey()
{
    QFETCH(double, over);
    // Lines under the x axis send its numbers above it; the answer's dash over the axis strikes the
    // "4" there, so that the key lays them out again: as one layout of both figures' marks does.
    auto question = [] {
        MGeometryGraph* plane = Plane();
        for (const char* y : {"-0.3", "-0.8", "-1.3"})
            DrawCurve(*plane, y);
        return plane;
    };
    auto answer = [over] {
        MGeometryGraph* plane = Plane(false);
        plane->AddInGraphUnits(new MSimpleLineSegment(3.8, over, 4.2, over));
        return plane;
    };
    MExpQuestion q;
    q.SetShape(question());
    q.SetAnswerShape(answer());
    q.SetShapeAlwaysShown(true);
    q.KeepAxisLabelsClear();
    int checked = 0, compared = 0;
    const QStringList faults = QuestionFaults(q, checked, compared);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    std::unique_ptr<MGeometryGraph> once(question());
    std::unique_ptr<MGeometryGraph> overlay(answer());
    MGeometryGraph::KeepAxisLabelsClear(*once, overlay.get());
    std::vector<const MShape*> planes;
    CollectPlanes(*q.GetAnswerKeyShape(), planes);
    QCOMPARE(int(planes.size()), 1);
    QCOMPARE(AxisLabelBoxes(*planes.front()), AxisLabelBoxes(*once));
}

void TestGraphLabelTicks::windowTooSmallForItsNumbers()
{
    // Half an inch for -2 to 2, lines through every place beside the numbers: they go beyond the
    // drawing's edge, each at its tick; none stands at another tick, none is added.
    MExpQuestion q;
    MGeometryGraph* plane = Plane(true, 2, 720);
    int before = 0;
    for (int i = 0; i < plane->GetCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(plane->GetAt(i));
        int axis = 0;
        double value = 0;
        QString text;
        before += label && TickOf(*label, axis, value, text) ? 1 : 0;
    }
    for (const char* f : {"x", "-x", "x+1", "x-1", "-x+1", "-x-1", "0.2", "-0.2"})
        DrawCurve(*plane, f);
    q.SetShape(plane);
    q.SetShapeAlwaysShown(true);
    q.KeepAxisLabelsClear();
    int checked = 0, compared = 0;
    const QStringList faults = QuestionFaults(q, checked, compared);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    QVERIFY(checked <= before);
}

void TestGraphLabelTicks::printedCopiesDrawTheirOwnFigures()
{
    auto curve = [] {
        MGeometryGraph* answer = Plane(false);
        DrawCurve(*answer, "x^2-4x");
        return answer;
    };
    MExpQuestion q;
    q.SetShape(Plane());
    q.SetAnswerShape(curve());
    q.SetShapeAlwaysShown(true);
    q.KeepAxisLabelsClear();
    // With answers: the key's figure, as a question holding that figure alone prints it.
    MExpQuestion key;
    key.SetShape(static_cast<MShape*>(q.GetAnswerKeyShape()->CopyElement()));
    key.SetShapeAlwaysShown(true);
    QVERIFY(Printed(q, true) == Printed(key, true));
    // Without answers: an empty plane, where the key's figure stands.
    MExpQuestion empty;
    empty.SetShape(Plane());
    empty.SetAnswerShape(curve());
    empty.SetShapeAlwaysShown(true);
    QVERIFY(Printed(q, false) == Printed(empty, false));
    QVERIFY(Printed(q, false) != Printed(q, true));
}

void TestGraphLabelTicks::customAnswerOnTheGraph_data()
{
    QTest::addColumn<QStringList>("answerRows");
    QTest::newRow("a parabola and its vertex") << QStringList({"y = x^2 - 3", "(0, -3)"});
    QTest::newRow("a line through the numbers") << QStringList({"y = -x + 3"});
    QTest::newRow("nothing to draw") << QStringList({""});
}

void TestGraphLabelTicks::customAnswerOnTheGraph()
{
    QFETCH(QStringList, answerRows);
    // A custom question whose answer the user draws on the question's graph, blank without answers.
    MPreferences::Current()->SetDefaults();
    MCustomQuestionGenerator set;
    MCustomQuestionRecord& r = set.Record();
    r.questionText = "Sketch the graph of [y = x^2 - 3] and mark its vertex.";
    r.questionHasGraph = 1;
    r.questionGraph.ResetToDefaults();
    r.questionGraph.partOfQuestion = 0;
    for (int i = 0; i < answerRows.size(); ++i) {
        r.questionGraph.answerElements.EnsureCount(i + 1);
        r.questionGraph.answerElements.GetAt(i)->SetCommand(CString(answerRows.at(i)));
    }
    std::unique_ptr<MQuestion> made(set.CreateQuestion());
    auto* q = dynamic_cast<MExpQuestion*>(made.get());
    QVERIFY(q && q->GetShape() && q->GetAnswerShape());
    int checked = 0, compared = 0;
    const QStringList faults = QuestionFaults(*q, checked, compared);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    QVERIFY(checked > 0);
    QCOMPARE(compared, 1);
}

void TestGraphLabelTicks::topicGraphsStayAtTheirTicks_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("axis");  // the washers' axis y = axis; 0 for any
    QTest::addColumn<int>("blank");  // blank planes on the copy without answers
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");  // the first seed tried: the one that gave the question when written
    QTest::newRow("limits at a point, -x + 3") << "MLimitsBasicGenerator" << 0 << 0 << "of [ -x + 3 ]" << 0 << 0
                                              << "limits-line" << 47;
    QTest::newRow("washers, -x^2 + 7 and 3 about y = 2")
        << "MIntegrationVolumeWashersGenerator" << 2 << 0 << "[y = (-1 ((x) ^ 2)) + 7],  [y = 3]" << 2 << 0
        << "washers-parabola" << 99;
    QTest::newRow("washers, -2 and sqrt(x) - 2 to x = 4 about y = 2")
        << "MIntegrationVolumeWashersGenerator" << 2 << 0 << "[y = -2],  [y = root(2, x) - 2],  [ x ] = [ 4 ]" << 2
        << 0 << "washers-root" << 118;
    QTest::newRow("curve sketching, x^2 - 4x, free response")
        << "MDiffAppCurveSketchingGenerator" << 0 << 0 << "[y = xx - 4x]" << 0 << 1 << "sketch-free" << 86;
    QTest::newRow("curve sketching, x^2 - 4x, choices")
        << "MDiffAppCurveSketchingGenerator" << 0 << 1 << "[y = xx - 4x]" << 0 << 1 << "sketch-choices" << 86;
}

void TestGraphLabelTicks::topicGraphsStayAtTheirTicks()
{
    QFETCH(QString, className);
    QFETCH(int, preset);
    QFETCH(int, format);
    QFETCH(QString, question);
    QFETCH(int, axis);
    QFETCH(int, blank);
    QFETCH(QString, name);
    QFETCH(int, from);
    MPreferences::Current()->SetDefaults();
    std::unique_ptr<MGenerator> made = NewTopicSet(className);
    auto* set = dynamic_cast<MTopicGenerator*>(made.get());
    QVERIFY(set);
    MTopicOptions* options = set->TopicOptions();
    if (preset == 0)
        options->setEasyOptions();
    else if (preset == 1)
        options->setMediumOptions();
    else
        options->setHardOptions();
    AskForGraphs(*options);
    options->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format);
    const auto* washers = dynamic_cast<MIntegrationVolumeWashersGenerator*>(set);
    std::unique_ptr<MQuestion> q;
    auto found = [&] {
        auto* made = dynamic_cast<MExpQuestion*>(q.get());
        return made && !made->IsInvalid() && made->GetQuestionText().ToQString().contains(question)
            && (axis == 0 || (washers && washers->LastWork().horizontalAxis && washers->LastWork().k == axis));
    };
    for (unsigned seed = unsigned(from); seed < unsigned(from) + 3000 && !found(); ++seed) {
        std::srand(seed);
        q.reset(set->CreateQuestion());
    }
    QVERIFY2(found(), qPrintable("no seed gives " + question));
    auto& shown = static_cast<MExpQuestion&>(*q);
    int checked = 0, compared = 0;
    const QStringList faults = QuestionFaults(shown, checked, compared);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    QVERIFY(checked > 0);
    QCOMPARE(compared, blank);
    WriteCopies(shown, name);
}

} // namespace graph_label_ticks

WS_TEST_MAIN(graph_label_ticks::TestGraphLabelTicks)
#include "tst_GraphLabelTicks.moc"
