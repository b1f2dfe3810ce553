// Tests of the conic sections read from archives: validity, centres, vertices, axes, standard forms,
// eccentricities, signatures, fit tests and drawing, and their records; coefficients that do not evaluate.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "LookAt.h"
#include "PropertyScale.h"

#include "ClassRegistry.h"
#include "GeometryUtilities.h"
#include "MBezierFigure.h"
#include "MConicCircle.h"
#include "MConicSection.h"
#include "MEllipse.h"
#include "MGeometryGraph.h"
#include "MHyperbola.h"
#include "MLoadingFutureVersionException.h"
#include "MParabola.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleEllipse.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ConicsTest {

// One conic as source text, so a row can hold letters, fractions or powers that a double could
// not. The members stand for a x^2 + d x + c y^2 + e y + f = 0, in record order with the x terms
// first: {"1", "0", "0", "-1", "0"} is x^2 - y = 0. Only pointers are kept, so the strings must
// outlive the struct.
struct Coefficients
{
    const char* a;
    const char* d;
    const char* c;
    const char* e;
    const char* f;
};

// Builds the bytes by hand instead of storing a conic, so old and too new versions can be made as
// well. The layout is the base version, the five coefficients, a sixth expression from version 2
// on, then the version of the concrete class.
QByteArray ConicRecord(const Coefficients& k, int version = 2, int classVersion = 1)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (const char* text : {k.a, k.d, k.c, k.e, k.f})
            WriteExpression(ar, MExpression(CString(text)));
        // Version 1 ends its expressions at f. Writing a sixth one there would shift the class
        // version that follows.
        if (version >= 2)
            WriteExpression(ar, MExpression(0));
        ar.WriteInt32(classVersion);
    });
}

// Conics are made only by reading: every test conic comes from a record.
template <class T>
std::unique_ptr<T> Conic(const Coefficients& k)
{
    auto conic = std::make_unique<T>();
    LoadRecord(ConicRecord(k), *conic);
    return conic;
}

// Evaluates an expression that should hold no letters. The result starts as NaN and the return
// value of Evaluate is ignored, so an evaluation that leaves v alone makes a later Close or
// comparison fail instead of passing as 0.
double Value(const MExpression& e)
{
    double v = std::nan("");
    e.Evaluate(v, 0, 0.0);
    return v;
}

bool Close(double a, double b, double tolerance = 1e-9)
{
    // The tolerance is absolute. A NaN on either side makes the comparison false, so it counts as
    // not close.
    return std::fabs(a - b) <= tolerance;
}

// Puts a point into the equation and returns what is left over, 0 on the curve. The sum of the
// absolute terms goes to scale, because rounding grows with the terms: 9x^2 - 18x - 4y^2 - 16y -
// 43 at (3, -2) is 81 - 54 - 16 + 32 - 43 = 0 with a scale of 226.
double Residual(const MConicSection& conic, double x, double y, double* scale)
{
    const double a = Value(conic.GetA()), d = Value(conic.GetD()), c = Value(conic.GetC()),
                 e = Value(conic.GetE()), f = Value(conic.GetF());
    *scale = std::fabs(a * x * x) + std::fabs(d * x) + std::fabs(c * y * y) + std::fabs(e * y) + std::fabs(f);
    return a * x * x + d * x + c * y * y + e * y + f;
}

// The end points of every drawn piece, in graph units.
std::vector<MPoint> PieceEnds(const MGeometryGraph& plane, const MGeometryElement* drawn)
{
    std::vector<MPoint> ends;
    auto collect = [&](const MSimpleBezierFigure* curve) {
        const std::vector<MPoint> points = curve->ToArray();
        // Consecutive cubic pieces share their end point, so points 0, 3, 6 and so on lie on the
        // curve and the two between them are controls. One piece gives 2 ends, n pieces give n +
        // 1.
        for (size_t i = 0; i < points.size(); i += 3) {
            // PageToGraph changes the point it is given, so it works on a copy.
            MPoint p = points[i];
            ends.push_back(plane.PageToGraph(p));
        }
    };
    // A lambda declared with auto cannot name itself, so it gets itself as a second argument to go
    // down into nested shapes. Curves and ellipses are tested before MShape, and children of other
    // kinds, such as arrowheads that are neither, are passed over.
    auto walk = [&](const MShape* shape, auto& self) -> void {
        for (int i = 0; i < shape->GetCount(); ++i) {
            const MGeometryElement* child = shape->GetAt(i);
            if (auto* curve = dynamic_cast<const MSimpleBezierFigure*>(child))
                collect(curve);
            else if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(child)) {
                for (int j = 0; j < MSimpleEllipse::PointCount; j += 3) {
                    MPoint p = *ellipse->GetPoint(j);
                    ends.push_back(plane.PageToGraph(p));
                }
            } else if (auto* inner = dynamic_cast<const MShape*>(child))
                self(inner, self);
        }
    };
    // A null pointer or an element that is not a shape gives an empty list, so callers must check
    // the size before using front or back.
    if (auto* shape = dynamic_cast<const MShape*>(drawn))
        walk(shape, walk);
    return ends;
}

// Collects control points as well as ends and leaves them in page units, for comparing two
// drawings point by point. Unlike PieceEnds it ignores ellipses.
std::vector<MPoint> AllCurvePoints(const MGeometryElement* drawn)
{
    std::vector<MPoint> points;
    auto walk = [&](const MShape* shape, auto& self) -> void {
        for (int i = 0; i < shape->GetCount(); ++i) {
            const MGeometryElement* child = shape->GetAt(i);
            if (auto* curve = dynamic_cast<const MSimpleBezierFigure*>(child)) {
                for (const MPoint& p : curve->ToArray())
                    points.push_back(p);
            } else if (auto* inner = dynamic_cast<const MShape*>(child))
                self(inner, self);
        }
    };
    if (auto* shape = dynamic_cast<const MShape*>(drawn))
        walk(shape, walk);
    return points;
}

// A square graph from -w to w on both axes with the same page size both ways, so a unit is equally
// long in x and y.
MGeometryGraph Window(int w)
{
    return MGeometryGraph(-w, w, -w, w, 2880, 2880, true, true, true, true, "", 1, 1, false);
}

CString Text(const MExpression& e)
{
    return e.ToText();
}

} // namespace ConicsTest

// Needed before Coefficients can be a column type in addColumn and QFETCH. It specialises a Qt
// template, so it has to stand at global scope, which is why the namespace is closed and opened
// again around it.
Q_DECLARE_METATYPE(ConicsTest::Coefficients)

namespace ConicsTest {

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the test of the same name, which then runs once per row. The tests build their own conics
// and graphs, so none depends on another having run.
class TestConics : public QObject
{
    Q_OBJECT

private slots:
    void classRecords_data();
    void classRecords();
    void oldRecordsReadWithoutG();
    void futureVersionsAreRefused_data();
    void futureVersionsAreRefused();
    void solveQuadratic_data();
    void solveQuadratic();
    void sameSign();
    void squareUpWindow_data();
    void squareUpWindow();
    void parabolas_data();
    void parabolas();
    void parabolaDrawing();
    void hyperbolas_data();
    void hyperbolas();
    void hyperbolaDrawing();
    void negatedHyperbolaDrawsTheSameCurve();
    void ellipsesAndCircles_data();
    void ellipsesAndCircles();
    void closedCurveDrawing();
    void valuesThatDoNotEvaluate_data();
    void valuesThatDoNotEvaluate();
    void drawnPieceEndsLieOnTheCurve();
    void lookAtConics();
};

// The class name in the registry and the type name shown by the object are different strings:
// MConicCircle reports "Circle".
void TestConics::classRecords_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("parabola") << QByteArray("MParabola") << QByteArray("Parabola");
    QTest::newRow("hyperbola") << QByteArray("MHyperbola") << QByteArray("Hyperbola");
    QTest::newRow("ellipse") << QByteArray("MEllipse") << QByteArray("Ellipse");
    QTest::newRow("circle") << QByteArray("MConicCircle") << QByteArray("Circle");
}

void TestConics::classRecords()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, type);
    CRuntimeClass* record = ClassRegistry::FromName(CString(name.constData()));
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString("MConicSection"));
    QCOMPARE(record->Schema(), 1);
    // The common base cannot be looked up by name; only the concrete conics can.
    QVERIFY(!ClassRegistry::FromName("MConicSection"));
    // CreateObject hands over a plain pointer, which the test has to own.
    std::unique_ptr<CObject> made(record->CreateObject());
    auto* conic = dynamic_cast<MConicSection*>(made.get());
    QVERIFY(conic);
    QCOMPARE(conic->GetTypeName(), CString(type.constData()));
    // A conic fresh from the registry starts with zero coefficients, before any record is read.
    QVERIFY(conic->GetA().EqualsInteger(0) && conic->GetG().EqualsInteger(0));
    // A stored conic reads back as its own class, byte for byte.
    LoadRecord(ConicRecord({"2", "-3", "-5", "7", "1/2"}), *conic);
    // ObjectBytes and ReadBack go through the class name, unlike LoadRecord, which fills an object
    // that already exists. This way the test also shows that the stored name leads back to the
    // same class.
    const QByteArray bytes = ObjectBytes(*conic);
    bool thrown = false;
    std::unique_ptr<CObject> back = ReadBack(bytes, &thrown);
    QVERIFY(!thrown && back);
    QCOMPARE(back->GetRuntimeClass(), record);
    QCOMPARE(ObjectBytes(*back), bytes);
}

// A version 1 record has no sixth expression. Reading must set it to 0, and storing the ellipse
// again must give the version 2 layout with that 0 written out.
void TestConics::oldRecordsReadWithoutG()
{
    MEllipse ellipse;
    LoadRecord(ConicRecord({"1", "0", "4", "0", "-4"}, 1), ellipse);
    QVERIFY(ellipse.GetG().EqualsInteger(0));
    QVERIFY(ellipse.IsValid());
    QCOMPARE(RecordOf(ellipse), ConicRecord({"1", "0", "4", "0", "-4"}, 2));
}

// Each row raises one of the two version numbers one above the highest accepted, so the base check
// and the class check are tested apart.
void TestConics::futureVersionsAreRefused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("classVersion");
    QTest::newRow("base 3") << 3 << 1;
    QTest::newRow("class 2") << 2 << 2;
}

void TestConics::futureVersionsAreRefused()
{
    QFETCH(int, version);
    QFETCH(int, classVersion);
    MHyperbola h;
    bool refused = false;
    // Only the future version exception counts as a refusal; any other one is not caught here.
    try {
        LoadRecord(ConicRecord({"1", "0", "-1", "0", "-1"}, version, classVersion), h);
    } catch (const MLoadingFutureVersionException&) {
        refused = true;
    }
    QVERIFY(refused);
}

// Where the count is 0, the expected roots are 7, the value the test puts in beforehand: without a
// solution the outputs must stay untouched.
void TestConics::solveQuadratic_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    // An a this small counts as zero, and the equation is then not solved as a linear one,
    // although x + 1 = 0 has the root -1.
    QTest::newRow("a below tolerance") << 1e-14 << 1.0 << 1.0 << 0 << 7.0 << 7.0;
    // The discriminant is 4 - 4 = 0, so the count is 1, yet both outputs receive the root -1.
    QTest::newRow("double root") << 1.0 << 2.0 << 1.0 << 1 << -1.0 << -1.0;
    // The discriminant is 16 and the larger root, 2, comes first.
    QTest::newRow("two roots") << 1.0 << 0.0 << -4.0 << 2 << 2.0 << -2.0;
    QTest::newRow("no real root") << 1.0 << 0.0 << 1.0 << 0 << 7.0 << 7.0;
    QTest::newRow("not a number") << 1.0 << std::nan("") << 1.0 << 0 << 7.0 << 7.0;
}

void TestConics::solveQuadratic()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(int, count);
    QFETCH(double, r1);
    QFETCH(double, r2);
    double x1 = 7;
    double x2 = 7;
    QCOMPARE(SolveQuadratic(x1, x2, a, b, c), count);
    QCOMPARE(x1, r1);
    QCOMPARE(x2, r2);
}

// Zero is a sign of its own: it matches another value within the tolerance, such as 1e-14, but not
// 1. An expression with a letter has no sign and matches nothing here.
void TestConics::sameSign()
{
    QCOMPARE(SameSign(0, 1e-14), 1);
    QCOMPARE(SameSign(0, 1), 0);
    QCOMPARE(SameSign(-2, -3), 1);
    QCOMPARE(SameSign(2, -3), 0);
    QCOMPARE(ExpressionsSameSign(MExpression("x"), MExpression(1)), 0);
}

// The four numbers are x min, x max, y min and y max. The shorter side grows by one unit at both
// ends until the widths differ by less than 2.
void TestConics::squareUpWindow_data()
{
    QTest::addColumn<QVector<int>>("in");
    QTest::addColumn<QVector<int>>("out");
    // The x range 2 to 5 does not hold the origin, so its lower end goes to -1, one unit past it,
    // which gives a width of 6. The y range of width 2 then grows by 2 at both ends to reach 6.
    QTest::newRow("origin added, y widened") << QVector<int>{2, 5, -1, 1} << QVector<int>{-1, 5, -3, 3};
    QTest::newRow("widths within 2") << QVector<int>{-3, 3, -2, 3} << QVector<int>{-3, 3, -2, 3};
    QTest::newRow("x widened") << QVector<int>{-1, 1, -10, 10} << QVector<int>{-10, 10, -10, 10};
    // Widths 3 and 20 can never become equal in steps of 2. Eight steps give -9 to 10, a width of
    // 19, and the remaining difference of 1 is accepted.
    QTest::newRow("odd difference") << QVector<int>{-1, 2, -10, 10} << QVector<int>{-9, 10, -10, 10};
    // A billion passes of the one-unit widening, done at once.
    QTest::newRow("very unequal") << QVector<int>{-1000000000, 1000000000, -1, 1}
                                  << QVector<int>{-1000000000, 1000000000, -1000000000, 1000000000};
    // The full int32 range has a width of 2^32 - 1, which does not fit in an int32 itself. The y
    // range stops at INT32_MIN + 1, where its upper end has reached INT32_MAX and the widths
    // differ by 1.
    QTest::newRow("kept within int32") << QVector<int>{INT32_MIN, INT32_MAX, -1, 1}
                                       << QVector<int>{INT32_MIN, INT32_MAX, INT32_MIN + 1, INT32_MAX};
}

void TestConics::squareUpWindow()
{
    QFETCH(QVector<int>, in);
    QFETCH(QVector<int>, out);
    int32_t w[4] = {in[0], in[1], in[2], in[3]};
    SquareUpWindow(w[0], w[1], w[2], w[3]);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separate macro arguments.
    QCOMPARE((QVector<int>{w[0], w[1], w[2], w[3]}), out);
}

void TestConics::parabolas_data()
{
    QTest::addColumn<Coefficients>("k");
    QTest::addColumn<bool>("vertical");
    // Read together with vertical: true means up for a vertical parabola and right for a
    // horizontal one.
    QTest::addColumn<bool>("opensUpOrRight");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k0");
    QTest::addColumn<int>("fits");    // the smallest square half-width the curve fits in, 0 for none
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("y = x^2") << Coefficients{"1", "0", "0", "-1", "0"} << true << true << 0.0 << 0.0 << 4 << QByteArray("y");
    QTest::newRow("y = -x^2") << Coefficients{"-1", "0", "0", "-1", "0"} << true << false << 0.0 << 0.0 << 4
                              << QByteArray("y");
    // The equation is y^2 + x = 0, so x = -y^2 and the curve opens to the left.
    QTest::newRow("x = -y^2") << Coefficients{"0", "1", "1", "0", "0"} << false << false << 0.0 << 0.0 << 4
                              << QByteArray("x");
    // From 2x^2 - 4x - y + 5 = 0 the vertex is at x = 4 / (2 * 2) = 1 and y = 2 - 4 + 5 = 3.
    QTest::newRow("shifted y = 2(x - 1)^2 + 3") << Coefficients{"2", "-4", "0", "-1", "5"} << true << true << 1.0
                                                << 3.0 << 11 << QByteArray("y");
}

void TestConics::parabolas()
{
    QFETCH(Coefficients, k);
    QFETCH(bool, vertical);
    QFETCH(bool, opensUpOrRight);
    QFETCH(double, h);
    QFETCH(double, k0);
    QFETCH(int, fits);
    QFETCH(QByteArray, left);
    auto p = Conic<MParabola>(k);
    QVERIFY(p->IsValid());
    QCOMPARE(p->IsVertical(), vertical);
    QCOMPARE(vertical ? p->OpensUp() : p->OpensRight(), opensUpOrRight);
    const MOrderedPair vertex = p->GetVertex();
    QVERIFY(Close(Value(vertex.GetX()), h));
    QVERIFY(Close(Value(vertex.GetY()), k0));
    QVERIFY(Value(p->GetEccentricity()) == 1);
    // The standard form: the free letter alone on the left, the curve's value on the right.
    const MEquation form = p->GetStandardForm();
    QCOMPARE(QByteArray(Text(form.Left()).GetString()), left);
    // The right side must depend on the other letter only, and it must agree with YAt or XAt on
    // both sides of zero as well as at zero.
    for (double t : {-1.5, 0.0, 2.5}) {
        double v = 0;
        QVERIFY(form.Right().Evaluate(v, vertical ? 'x' : 'y', t));
        QVERIFY(Close(v, vertical ? p->YAt(t) : p->XAt(t)));
    }
    // Testing one less as well pins the exact limit, so a rule that is too generous fails too.
    QVERIFY(p->FitsInSquare(fits));
    QVERIFY(!p->FitsInSquare(fits - 1));
}

void TestConics::parabolaDrawing()
{
    auto p = Conic<MParabola>({"1", "0", "0", "-1", "0"});
    MGeometryGraph plane = Window(5);
    auto* curve = dynamic_cast<MBezierFigure*>(p->GraphInto(&plane));
    QVERIFY(curve);
    QCOMPARE(curve->GetName(), CString("Parabola Group"));
    // A cubic piece can follow a parabola exactly, so one is enough however wide the window is.
    QCOMPARE(curve->GetPieceCount(), 1);
    const std::vector<MPoint> ends = PieceEnds(plane, curve);
    QCOMPARE(int(ends.size()), 2);
    // The curve leaves the window through its top edge at y = 5, where x = -sqrt(5) and sqrt(5),
    // about 2.236. The piece runs from left to right.
    QVERIFY(Close(ends[0].x, -std::sqrt(5.0), 1e-9) && Close(ends[0].y, 5, 1e-9));
    QVERIFY(Close(ends[1].x, std::sqrt(5.0), 1e-9) && Close(ends[1].y, 5, 1e-9));
    // Arrowheads at both ends, blue, width 20.
    QCOMPARE(curve->GetCount(), 3);
    QCOMPARE(curve->GetCurve()->Style().GetColour(), 0xFF0000);
    QCOMPARE(curve->GetCurve()->Style().GetWidth(), 20);
    // A point of the piece between its ends lies on the parabola too.
    const std::vector<MPoint> pts = curve->GetCurve()->ToArray();
    // At 0.5 the symmetric piece would only show its vertex. At 0.35 the point is x = -0.3 *
    // sqrt(5), about -0.67, and y = 0.45, which also tests the shape beside it.
    MPoint mid = BezierPoint(pts[0], pts[1], pts[2], pts[3], 0.35);
    plane.PageToGraph(mid);
    QVERIFY(Close(mid.y, mid.x * mid.x, 1e-6));

    // A vertex on the edge is drawn, one unit outside is not.
    auto edge = Conic<MParabola>({"1", "0", "0", "-1", "-5"});
    MGeometryGraph onEdge = Window(5);
    QVERIFY(edge->GraphInto(&onEdge));
    // The vertex at (0, -6) decides alone: y = x^2 - 6 does pass through the window, for instance
    // at (2, -2), and still nothing is drawn.
    auto outside = Conic<MParabola>({"1", "0", "0", "-1", "-6"});
    MGeometryGraph beyond = Window(5);
    QVERIFY(!outside->GraphInto(&beyond));
    std::unique_ptr<MGeometryGraph> automatic(p->GraphAutoWindow(2880));
    QVERIFY(automatic);
    int32_t w[4];
    automatic->GetWindow(w[0], w[1], w[2], w[3]);
    // The automatic window need not be centred on the origin, but here it is square: both sides
    // are 6 units long.
    QCOMPARE((QVector<int>{w[0], w[1], w[2], w[3]}), (QVector<int>{-3, 3, -1, 5}));
}

void TestConics::hyperbolas_data()
{
    QTest::addColumn<Coefficients>("k");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("horizontal");
    // Two points as x1, y1, x2, y2, with the right or upper vertex first. The list is empty for
    // rows that are not valid, so the test must return before it reads from it.
    QTest::addColumn<QVector<double>>("vertices");
    QTest::newRow("x^2 - y^2 = 1") << Coefficients{"1", "0", "-1", "0", "-1"} << true << true
                                   << QVector<double>{1, 0, -1, 0};
    QTest::newRow("y^2 - x^2 = 1") << Coefficients{"-1", "0", "1", "0", "-1"} << true << false
                                   << QVector<double>{0, 1, 0, -1};
    // Multiplying by 36 gives 9(x - 1)^2 - 4(y + 2)^2 = 36, which expands to these coefficients.
    // The centre is (1, -2) and the x semi-axis is 2, hence vertices at x = 3 and x = -1.
    QTest::newRow("shifted (x-1)^2/4 - (y+2)^2/9 = 1")
        << Coefficients{"9", "-18", "-4", "-16", "-43"} << true << true << QVector<double>{3, -2, -1, -2};
    QTest::newRow("same signs") << Coefficients{"1", "0", "1", "0", "-1"} << false << false << QVector<double>{};
    QTest::newRow("crossing lines") << Coefficients{"1", "0", "-1", "0", "0"} << false << false << QVector<double>{};
}

void TestConics::hyperbolas()
{
    QFETCH(Coefficients, k);
    QFETCH(bool, valid);
    QFETCH(bool, horizontal);
    QFETCH(QVector<double>, vertices);
    auto h = Conic<MHyperbola>(k);
    QCOMPARE(h->IsValid(), valid);
    // A conic that is not a hyperbola must still answer each call: eccentricity -1, a standard
    // form with 0 on the left, and no graph from either way of making one.
    if (!valid) {
        QCOMPARE(Value(h->GetEccentricity()), -1.0);
        QCOMPARE(Value(h->GetStandardForm().Left()), 0.0);
        QVERIFY(!h->GraphAutoWindow(2880));
        std::unique_ptr<MGeometryGraph> none(h->GraphInSquare(10, 2880));
        QVERIFY(!none);
        return;
    }
    QCOMPARE(h->IsTransverseHorizontal(), horizontal);
    MOrderedPair v1;
    MOrderedPair v2;
    h->GetVertices(v1, v2);
    QVERIFY(Close(Value(v1.GetX()), vertices[0]) && Close(Value(v1.GetY()), vertices[1]));
    QVERIFY(Close(Value(v2.GetX()), vertices[2]) && Close(Value(v2.GetY()), vertices[3]));
    const double a = Value(h->GetXSemiAxis());
    const double b = Value(h->GetYSemiAxis());
    const double c = Value(h->GetFocalDistance());
    QVERIFY(Close(c * c, a * a + b * b));
    // The eccentricity divides by the semi-axis that points at the vertices, which is the y one
    // when the hyperbola opens up and down. In the shifted row the semi-axes are 2 and 3, so it is
    // sqrt(13) / 2.
    QVERIFY(Close(Value(h->GetEccentricity()), c / (horizontal ? a : b)));
    QVERIFY(Close(Value(h->GetStandardForm().Right()), 1));
    // The vertices lie on the curve.
    for (const MOrderedPair* v : {&v1, &v2}) {
        double scale = 0;
        QVERIFY(std::fabs(Residual(*h, Value(v->GetX()), Value(v->GetY()), &scale)) <= 1e-9 * scale);
    }
}

void TestConics::hyperbolaDrawing()
{
    auto h = Conic<MHyperbola>({"1", "0", "-1", "0", "-1"});
    QCOMPARE(QByteArray(Text(h->GetStandardForm().Left()).GetString()).contains("x"), true);
    int32_t s1 = 0, s2 = 0, s3 = 0;
    h->GetSignature(s1, s2, s3);
    QCOMPARE((QVector<int>{s1, s2, s3}), (QVector<int>{10010, 0, 1}));
    QVERIFY(!h->FitsInSquare(3));
    QVERIFY(h->FitsInSquare(4));
    MGeometryGraph plane = Window(5);
    auto* shape = dynamic_cast<MShape*>(h->GraphInto(&plane));
    QVERIFY(shape);
    QCOMPARE(shape->GetCount(), 2);
    // At the sides of the window, x = -5 and x = 5, the curve has y^2 = 25 - 1 = 24.
    const double r = std::sqrt(24.0);
    // Left branch from its lower end up, right branch from its upper end down.
    const MPoint expectedEnds[2][2] = {{{-5, -r}, {-5, r}}, {{5, r}, {5, -r}}};
    for (int i = 0; i < 2; ++i) {
        auto* branch = dynamic_cast<MBezierFigure*>(shape->GetAt(i));
        QVERIFY(branch);
        // Polynomial pieces can only approximate a hyperbola, so each branch is split into many.
        // That is also why the middles below are allowed 1e-3, while the ends must match to 1e-9.
        QCOMPARE(branch->GetPieceCount(), 32);
        const std::vector<MPoint> ends = PieceEnds(plane, branch);
        QVERIFY(Close(ends.front().x, expectedEnds[i][0].x) && Close(ends.front().y, expectedEnds[i][0].y));
        QVERIFY(Close(ends.back().x, expectedEnds[i][1].x) && Close(ends.back().y, expectedEnds[i][1].y));
        // The pieces follow the curve: their middles lie on it too.
        const std::vector<MPoint> p = branch->GetCurve()->ToArray();
        for (size_t j = 0; j + 3 < p.size(); j += 3) {
            MPoint m = BezierPoint(p[j], p[j + 1], p[j + 2], p[j + 3], 0.5);
            plane.PageToGraph(m);
            QVERIFY(std::fabs(m.x * m.x - m.y * m.y - 1) < 1e-3);
        }
    }
    // Vertices outside the window draw nothing.
    MGeometryGraph small = Window(1);
    QVERIFY(!h->GraphInto(&small));
}

// Changing the sign of all coefficients leaves the curve as it is, so the drawing must agree in
// its points and in their order too, not just in its look.
void TestConics::negatedHyperbolaDrawsTheSameCurve()
{
    auto plus = Conic<MHyperbola>({"9", "-18", "-4", "-16", "-43"});
    auto minus = Conic<MHyperbola>({"-9", "18", "4", "16", "43"});
    QVERIFY(minus->IsValid());
    for (int w : {6, 12}) {
        MGeometryGraph a = Window(w);
        MGeometryGraph b = Window(w);
        const MGeometryElement* drawnA = plus->GraphInto(&a);
        const MGeometryElement* drawnB = minus->GraphInto(&b);
        QVERIFY(drawnA && drawnB);
        const std::vector<MPoint> pa = AllCurvePoints(drawnA);
        const std::vector<MPoint> pb = AllCurvePoints(drawnB);
        // Equal sizes are checked first because the loop uses one index for both lists.
        QCOMPARE(pa.size(), pb.size());
        for (size_t i = 0; i < pa.size(); ++i)
            QVERIFY2(PointDistance(pa[i], pb[i]) < 1e-6, qPrintable(QString::number(i)));
    }
}

void TestConics::ellipsesAndCircles_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Coefficients>("k");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVector<double>>("centreAndAxes"); // h, k, a, b
    QTest::addColumn<double>("eccentricity");
    // In the valid rows this is one more than the farthest reach of the curve along an axis: the
    // tall ellipse goes up to y = 5 and first fits in 6. Touching the edge is not a fit here,
    // although GraphInto does draw a curve that touches.
    QTest::addColumn<int>("fits");
    QTest::newRow("x^2 + 4y^2 = 4") << QByteArray("MEllipse") << Coefficients{"1", "0", "4", "0", "-4"} << true
                                    << QVector<double>{0, 0, 2, 1} << std::sqrt(3.0) / 2 << 3;
    // Completing the square gives 9x^2 + (y - 2)^2 = 9, so the semi-axes are 1 and 3 and the focal
    // distance is sqrt(9 - 1).
    QTest::newRow("tall ellipse") << QByteArray("MEllipse") << Coefficients{"9", "0", "1", "-4", "-5"} << true
                                  << QVector<double>{0, 2, 1, 3} << std::sqrt(8.0) / 3 << 6;
    QTest::newRow("x^2 + y^2 = -1") << QByteArray("MEllipse") << Coefficients{"1", "0", "1", "0", "1"} << false
                                    << QVector<double>{} << -1.0 << 0;
    QTest::newRow("signs differ") << QByteArray("MEllipse") << Coefficients{"1", "0", "-1", "0", "-1"} << false
                                  << QVector<double>{} << -1.0 << 0;
    QTest::newRow("x^2 + y^2 = 9") << QByteArray("MConicCircle") << Coefficients{"1", "0", "1", "0", "-9"} << true
                                   << QVector<double>{0, 0, 3, 3} << 0.0 << 4;
    QTest::newRow("(x - 2)^2 + y^2 = 1") << QByteArray("MConicCircle") << Coefficients{"1", "-4", "1", "0", "3"}
                                         << true << QVector<double>{2, 0, 1, 1} << 0.0 << 4;
    // A circle reports eccentricity 0 even when it is not valid, where an ellipse reports -1. The
    // last row gives the same coefficients to an ellipse, for which they are valid.
    QTest::newRow("unequal squares") << QByteArray("MConicCircle") << Coefficients{"1", "0", "2", "0", "-1"} << false
                                     << QVector<double>{} << 0.0 << 0;
    QTest::newRow("as an ellipse") << QByteArray("MEllipse") << Coefficients{"1", "0", "2", "0", "-1"} << true
                                   << QVector<double>{0, 0, 1, std::sqrt(0.5)} << std::sqrt(0.5) << 2;
}

void TestConics::ellipsesAndCircles()
{
    QFETCH(QByteArray, className);
    QFETCH(Coefficients, k);
    QFETCH(bool, valid);
    QFETCH(QVector<double>, centreAndAxes);
    QFETCH(double, eccentricity);
    QFETCH(int, fits);
    std::unique_ptr<CObject> made(ClassRegistry::FromName(CString(className.constData()))->CreateObject());
    auto* conic = dynamic_cast<MConicSection*>(made.get());
    LoadRecord(ConicRecord(k), *conic);
    QCOMPARE(conic->IsValid(), valid);
    QVERIFY(Close(Value(conic->GetEccentricity()), eccentricity));
    std::unique_ptr<MGeometryGraph> automatic(conic->GraphAutoWindow(2880));
    // An automatic window exists exactly when the conic is valid.
    QCOMPARE(bool(automatic), valid);
    if (!valid) {
        QCOMPARE(Value(conic->GetStandardForm().Right()), 0.0);
        return;
    }
    double h = 0, k0 = 0, a = 0, b = 0;
    // The circle class is not derived from the ellipse class, so it has its own accessors. The
    // static_cast in the other branch relies on the table naming only these two classes.
    if (auto* e = dynamic_cast<MEllipse*>(conic)) {
        h = Value(e->GetConicCentre().GetX());
        k0 = Value(e->GetConicCentre().GetY());
        a = Value(e->GetXSemiAxis());
        b = Value(e->GetYSemiAxis());
        QCOMPARE(e->IsMajorHorizontal(), a > b);
    } else {
        auto* c = static_cast<MConicCircle*>(conic);
        h = Value(c->GetCentre().GetX());
        k0 = Value(c->GetCentre().GetY());
        a = b = Value(c->GetRadius());
        QVERIFY(Close(Value(c->GetRadiusSquared()), a * a));
    }
    QVERIFY(Close(h, centreAndAxes[0]) && Close(k0, centreAndAxes[1]));
    QVERIFY(Close(a, centreAndAxes[2]) && Close(b, centreAndAxes[3]));
    QVERIFY(conic->FitsInSquare(fits));
    QVERIFY(!conic->FitsInSquare(fits - 1));
}

void TestConics::closedCurveDrawing()
{
    auto e = Conic<MEllipse>({"1", "0", "4", "0", "-4"});
    MGeometryGraph plane = Window(3);
    auto* shape = dynamic_cast<MShape*>(e->GraphInto(&plane));
    QVERIFY(shape);
    auto* curve = dynamic_cast<MSimpleEllipse*>(shape->GetAt(0));
    QVERIFY(curve);
    QCOMPARE(curve->Style().GetColour(), 0xFF0000);
    // The full axes are compared: 2 * 2 = 4 units across and 2 * 1 = 2 units up, turned into page
    // lengths.
    QVERIFY(Close(curve->Width(), plane.XLengthToPage(4), 1e-6));
    QVERIFY(Close(curve->Height(), plane.YLengthToPage(2), 1e-6));
    MGeometryGraph tooSmall = Window(1);
    QVERIFY(!e->GraphInto(&tooSmall));
    // A curve touching the window's edge is drawn.
    auto c = Conic<MConicCircle>({"1", "0", "1", "0", "-9"});
    MGeometryGraph touching = Window(3);
    QVERIFY(c->GraphInto(&touching));
    std::unique_ptr<MGeometryGraph> square(c->GraphInSquare(4, 2880));
    QVERIFY(square);
    std::unique_ptr<MGeometryGraph> none(c->GraphInSquare(2, 2880));
    QVERIFY(!none);
}

// Coefficients that give no drawable curve for different reasons: letters, division by zero,
// overflow, the wrong kind of conic, or a finite result far too large for a window. Each must be
// refused without any trace.
void TestConics::valuesThatDoNotEvaluate_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Coefficients>("k");
    // With E = 0 there is no y left: x^2 = 4 is a pair of vertical lines, and solving for y would
    // divide by zero.
    QTest::newRow("vertical parabola with E = 0") << QByteArray("MParabola") << Coefficients{"1", "0", "0", "0", "-4"};
    QTest::newRow("parabola with both squares") << QByteArray("MParabola") << Coefficients{"1", "0", "1", "0", "-4"};
    QTest::newRow("parabola with a letter") << QByteArray("MParabola") << Coefficients{"1", "x", "0", "-1", "0"};
    // 10^400 is above the largest double, about 1.8 * 10^308.
    QTest::newRow("parabola overflowing") << QByteArray("MParabola") << Coefficients{"1", "10^400", "0", "-1", "0"};
    // All coefficients are finite here, but the vertex lies at x = -1 / (2 * 10^-300) = -5 *
    // 10^299, far outside any int32 window.
    QTest::newRow("huge parabola vertex") << QByteArray("MParabola") << Coefficients{"10^(-300)", "1", "0", "-1", "0"};
    QTest::newRow("hyperbola with a letter") << QByteArray("MHyperbola") << Coefficients{"1", "0", "-1", "0", "y"};
    QTest::newRow("hyperbola overflowing") << QByteArray("MHyperbola") << Coefficients{"1", "10^400", "-1", "0", "-1"};
    QTest::newRow("hyperbola without x^2") << QByteArray("MHyperbola") << Coefficients{"0", "1", "-1", "0", "-1"};
    QTest::newRow("ellipse without x^2") << QByteArray("MEllipse") << Coefficients{"0", "1", "1", "0", "-1"};
    QTest::newRow("ellipse with a letter") << QByteArray("MEllipse") << Coefficients{"1", "0", "1", "t", "-1"};
    QTest::newRow("circle dividing by zero") << QByteArray("MConicCircle") << Coefficients{"1", "1/0", "1", "0", "-1"};
    // The radius is 10^150, a finite double that no int32 window can hold.
    QTest::newRow("huge circle") << QByteArray("MConicCircle") << Coefficients{"1", "0", "1", "0", "-10^300"};
}

void TestConics::valuesThatDoNotEvaluate()
{
    QFETCH(QByteArray, className);
    QFETCH(Coefficients, k);
    std::unique_ptr<CObject> made(ClassRegistry::FromName(CString(className.constData()))->CreateObject());
    auto* conic = dynamic_cast<MConicSection*>(made.get());
    LoadRecord(ConicRecord(k), *conic);
    std::unique_ptr<MGeometryGraph> automatic(conic->GraphAutoWindow(2880));
    QVERIFY(!automatic);
    for (int w : {5, 1000}) {
        MGeometryGraph plane = Window(w);
        // A refused conic must leave the graph as it was, so the number of elements is compared
        // and not just the returned pointer.
        const int before = plane.GetCount();
        QVERIFY(!conic->GraphInto(&plane));
        QCOMPARE(plane.GetCount(), before);
        QVERIFY(!conic->FitsInSquare(w));
    }
    // Starting from -1 shows that the zeros expected below were really written by GetSignature.
    int32_t s[3] = {-1, -1, -1};
    conic->GetSignature(s[0], s[1], s[2]);
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    const bool finite = ConicValue(conic->GetA(), a) && ConicValue(conic->GetD(), d) && ConicValue(conic->GetC(), c) &&
                        ConicValue(conic->GetE(), e) && ConicValue(conic->GetF(), f);
    // The signature is only fixed when a coefficient has no usable value. Rows such as the huge
    // circle have five finite coefficients, and their signature is left open.
    if (!finite)
        QCOMPARE((QVector<int>{s[0], s[1], s[2]}), (QVector<int>{0, 0, 0}));
}

void TestConics::drawnPieceEndsLieOnTheCurve()
{
    // A fixed seed repeats the same cases in every run with the same C library, so the case number
    // in a failure message is enough to find it again.
    std::srand(147);
    const int cases = PropertyCount(60);
    int drawn = 0;
    for (int n = 0; n < cases; ++n) {
        const int kind = n % 4;
        // Both limits are included: number(-4, 4) picks among nine values.
        auto number = [](int low, int high) { return QByteArray::number(low + std::rand() % (high - low + 1)); };
        auto nonZero = [&](int low, int high) {
            QByteArray v;
            do
                v = number(low, high);
            while (v == "0");
            return v;
        };
        QByteArray a = nonZero(-4, 4), d = number(-6, 6), c = nonZero(-4, 4), e = number(-6, 6), f = number(-9, 9);
        std::unique_ptr<MConicSection> conic;
        // Only vertical parabolas are made: y^2 goes away, and E must not be 0 or y could not be
        // solved for.
        if (kind == 0) {
            c = "0";
            e = nonZero(-5, 5);
            conic = std::make_unique<MParabola>();
        } else if (kind == 1) {
            // A hyperbola needs squares of opposite sign, so C is turned round when it agrees with
            // A.
            if ((a.toInt() > 0) == (c.toInt() > 0))
                c = QByteArray::number(-c.toInt());
            // N = 0 is a pair of crossing lines, no hyperbola: moving F changes N by -4AC.
            const int ai = a.toInt(), ci = c.toInt(), di = d.toInt(), ei = e.toInt(), fi = f.toInt();
            // A = 1, D = 2, C = -1, E = 2, F = 0 gives N = -4 + 4 - 0 = 0. With F = 1 it becomes
            // 4. One step is always enough, as A and C are not 0.
            if (di * di * ci + ai * ei * ei - 4 * ai * ci * fi == 0)
                f = QByteArray::number(fi + 1);
            conic = std::make_unique<MHyperbola>();
        } else if (kind == 2) {
            c = QByteArray::number(std::abs(c.toInt()) * (a.toInt() > 0 ? 1 : -1));
            // F takes the sign opposite to A and is at least 1 in size, so the completed squares
            // equal something positive and the ellipse has real points. A = 2 with F = 0 gives -1,
            // A = -3 with F = 5 gives 6. The circle below uses the same rule.
            f = QByteArray::number(-(std::abs(f.toInt()) + 1) * (a.toInt() > 0 ? 1 : -1));
            conic = std::make_unique<MEllipse>();
        } else {
            c = a;
            f = QByteArray::number(-(std::abs(f.toInt()) + 1) * (a.toInt() > 0 ? 1 : -1));
            conic = std::make_unique<MConicCircle>();
        }
        LoadRecord(ConicRecord({a.constData(), d.constData(), c.constData(), e.constData(), f.constData()}), *conic);
        QVERIFY2(conic->IsValid(), qPrintable(QString::number(n)));
        std::unique_ptr<MGeometryGraph> plane(conic->GraphAutoWindow(2880));
        QVERIFY2(plane, qPrintable(QString::number(n)));
        // The graph holds other elements too; the curve is the last one in it.
        const MGeometryElement* curve = plane->GetAt(plane->GetCount() - 1);
        const std::vector<MPoint> ends = PieceEnds(*plane, curve);
        QVERIFY(ends.size() >= 2);
        for (const MPoint& p : ends) {
            double scale = 0;
            const double r = Residual(*conic, p.x, p.y, &scale);
            // The bound is relative to the size of the terms, since the automatic windows and
            // coefficients differ from case to case. Only piece ends are tested, as the inside of
            // a piece may be an approximation.
            QVERIFY2(std::fabs(r) <= 1e-9 * scale,
                     qPrintable(QString("case %1: %2 at (%3, %4)").arg(n).arg(r).arg(p.x).arg(p.y)));
        }
        ++drawn;
    }
    QCOMPARE(drawn, cases);
}

// Draws one conic of each class side by side into a picture meant to be looked at. The checks only
// show that the picture was saved and is not blank.
void TestConics::lookAtConics()
{
    PagePicture page(6800, 1700);
    // The negative height makes y grow upwards, as on the graph pages. The 13600 by 3400 units are
    // twice the size given for the picture in both directions, so shapes keep their proportions.
    page.painter->setWindow(0, 3400, 13600, -3400);
    const std::pair<const char*, Coefficients> conics[] = {
        {"MParabola", {"1", "-2", "0", "-2", "-3"}},
        {"MHyperbola", {"1", "0", "-4", "0", "-4"}},
        {"MEllipse", {"4", "8", "9", "-18", "-23"}},
        {"MConicCircle", {"1", "2", "1", "-4", "-11"}},
    };
    int x = 300;
    for (const auto& [name, k] : conics) {
        std::unique_ptr<CObject> made(ClassRegistry::FromName(name)->CreateObject());
        auto* conic = dynamic_cast<MConicSection*>(made.get());
        LoadRecord(ConicRecord(k), *conic);
        std::unique_ptr<MGeometryGraph> plane(conic->GraphAutoWindow(2880));
        QVERIFY2(plane, name);
        plane->DrawAt(page.painter.get(), CPoint(x, 3200), false);
        // Graphs 2880 wide at a step of 3200 leave 320 between them. The fourth starts at 9900 and
        // ends at 12780, inside the 13600 of the page.
        x += 3200;
    }
    QVERIFY(!SaveLookAt(page.image, "conics.png").isEmpty());
    QVERIFY(page.InkCount() > 10000);
}

} // namespace ConicsTest

// Supplies the program's entry point for this test class. The moc file has to be included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
WS_TEST_MAIN(ConicsTest::TestConics)

#include "tst_Conics.moc"
