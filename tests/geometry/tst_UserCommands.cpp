// Tests of the user graph command language: the messages of every route in the order their checks run,
// a failed command leaving the plane as it was, what the simple figures and the routes draw, and the
// function and piecewise routes bringing over only what they drew.
#include "TestMain.h"
#include "CurveSamples.h"
#include "GeometryFixtures.h"

#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"
#include "UserCommandText.h"

#include "MEquation.h"

#include "CStringArray.h"
#include "MExpression.h"
#include "MMathObject.h"

#include <QtTest/QtTest>

#include <cmath>
#include <functional>

namespace UserCommandsTest {

// The three colour bytes differ, so a style with swapped channels would not compare equal.
constexpr int32_t Colour = 0x00336699;

// The window -10..10 by -10..10 on 2000 page units, with axes, grid and tick labels.
MGeometryGraph Plane(int32_t xTicks = MGeometryGraph::TickNumbers)
{
    // Twenty graph units on 2000 page units make 100 page units per graph unit, with the graph's
    // origin at page point (0, 0). Expected page coordinates in the tests rest on this scale.
    return MGeometryGraph(-10, 10, -10, 10, 2000, 2000, true, true, false, true, "Plane", xTicks, 1, false);
}

QString Text(const CString& s)
{
    return QString::fromUtf8(s.GetString());
}

// The plane's bytes through its record: equal planes, equal bytes.
QByteArray Record(MGeometryGraph& g)
{
    return RecordOf(g);
}

// Counts nested shapes, at whatever depth, that hold no drawable leaf. The shape passed in is not
// counted itself, and an empty shape inside another empty one adds two.
int EmptyShapes(const MShape& shape)
{
    int n = 0;
    for (int32_t i = 0; i < shape.GetCount(); ++i) {
        if (auto* s = dynamic_cast<const MShape*>(shape.GetAt(i))) {
            n += s->LeafCount() == 0 ? 1 : 0;
            n += EmptyShapes(*s);
        }
    }
    return n;
}

// Shared by several rows, since a wrong count, a missing parenthesis, a blank before it and an
// empty argument end in the same usage text.
const char* const LineUsage = "line(x1, y1, x2, y2)\nExactly four values required.";
// Given alone when the parenthesis is missing; the row with a single member appends the sentence
// about the number of inequalities.
const char* const SystemUsage = "system(inequality1, inequality2, ...)";
const char* const ShadeCount = "ShadeBetween(func1, func2, [start, stop])\nExactly two expressions/equations "
                               "required.  Start and stop are optional.";

// The drawing tests build their own planes and share no state, so the slots do not depend on the
// order in which they run.
class TestUserCommands : public QObject
{
    Q_OBJECT

private slots:
    void failuresGiveTheirMessage_data();
    void failuresGiveTheirMessage();
    void commandsDraw_data();
    void commandsDraw();
    void callForm_data();
    void callForm();
    void simpleFiguresInGraphUnits();
    void arcSweepIsOneTurnAtMost();
    void thicknessScalesWidths();
    void functionRouteBringsOnlyItsPieces();
    void mathRouteNamesWhatItDrew();
    void linearEquations_data();
    void linearEquations();
    void trigonometryFollowsTheAxisUnit_data();
    void trigonometryFollowsTheAxisUnit();
};

// Several rows are wrong in two ways at once; the message expected there fixes which check comes
// first. Moving a check in a route can therefore break a row even though the command still fails.
void TestUserCommands::failuresGiveTheirMessage_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("message");

    QTest::newRow("line, three values") << QByteArray("line(1, 2, 3)") << LineUsage;
    QTest::newRow("line, no parenthesis") << QByteArray("line 1, 2, 3, 4") << LineUsage;
    QTest::newRow("line, blank before it") << QByteArray("line (1, 2, 3, 4)") << LineUsage;
    // The window ends at 10, so 11 lies outside. Points are checked in the order they are written,
    // and the message names the offending one.
    QTest::newRow("line off graph") << QByteArray("line(0, 0, 11, 0)") << "Second point is not on graph";
    QTest::newRow("line first off") << QByteArray("line(-11, 0, 1, 0)") << "First point is not on graph";
    QTest::newRow("rect off graph") << QByteArray("rect(0, 0, 3, 12)") << "Second point is not on graph";
    QTest::newRow("rect count") << QByteArray("rect(0, 0, 3)")
                                << "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.";
    QTest::newRow("triangle third") << QByteArray("triangle(0, 0, 1, 1, 2, 20)") << "Third point is not on graph";
    QTest::newRow("triangle count") << QByteArray("triangle(0, 0, 1, 1)")
                                    << "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.";
    QTest::newRow("circle radius 0") << QByteArray("circle(0, 0, 0)") << "Radius must be positive";
    // Both the centre and the radius are bad, and the centre is reported: its check runs before
    // the one for the radius.
    QTest::newRow("circle centre first") << QByteArray("circle(12, 0, 0)") << "Center is not on graph";
    // The centre is on the graph, but the circle reaches 9.5 + 1 = 10.5.
    QTest::newRow("circle off graph") << QByteArray("circle(9.5, 0, 1)") << "Circle goes off graph";
    QTest::newRow("circle variable") << QByteArray("circle(0, 0, r)") << "Could not approximate r";
    // The number of arguments is checked before the values: with four arguments the usage text
    // appears, although r could not be approximated either.
    QTest::newRow("circle variable, wrong count")
        << QByteArray("circle(0, 0, 1, r)") << "circle(xCenter, yCenter, radius)\nExactly three values required.";
    QTest::newRow("circle invalid argument")
        << QByteArray("circle(0, 0, 1$)") << "circle(xCenter, yCenter, radius)\nExactly three values required.";
    QTest::newRow("ellipse radii") << QByteArray("ellipse(0, 0, 3, -1)") << "Radii must be positive";
    QTest::newRow("ellipse off graph") << QByteArray("ellipse(0, 0, 3, 11)") << "Ellipse goes off graph";
    QTest::newRow("ellipse count")
        << QByteArray("ellipse(0, 0)") << "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.";
    QTest::newRow("arc equal angles") << QByteArray("arc(0, 0, 5, 90, 90)") << "Internal error";
    QTest::newRow("arc radius") << QByteArray("arc(0, 0, -5, 0, 90)") << "Radius must be positive";
    // The centre and radius pass their own checks, but the arc starts at x = 8 + 5 = 13.
    QTest::newRow("arc off graph") << QByteArray("arc(8, 0, 5, 0, 90)") << "Arc goes off graph";
    QTest::newRow("arc count") << QByteArray("arc(0, 0, 5)")
                               << "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.";
    QTest::newRow("two commas") << QByteArray("line(1,,2,3,4)") << LineUsage;

    QTest::newRow("system one member") << QByteArray("system(y > x)")
                                       << QString(SystemUsage) + "\nTwo or more inequalities required.";
    // The quoted part keeps the blank after the comma, because members are split at the comma
    // without trimming.
    QTest::newRow("system equation") << QByteArray("system(y > x, y = 2)") << "' y = 2' contains an error";
    QTest::newRow("system no parenthesis") << QByteArray("system y > x") << SystemUsage;
    QTest::newRow("system not drawable")
        << QByteArray("system(y > x, x y < 2)")
        << "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";
    QTest::newRow("system vertical bound not a number")
        << QByteArray("system(y > x, x < y^2)")
        << "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";

    // The second argument has to be a condition on x; a plain number is answered with the usage
    // text.
    QTest::newRow("function domain expression") << QByteArray("function(xx, 2)") << "function(expression, domain)";
    QTest::newRow("function one argument") << QByteArray("function(xx)") << "function(expression, domain)";
    QTest::newRow("piecewise malformed") << QByteArray("piecewise [x] when [x > 0]")
                                         << "piecewise [func1] if [cond1], [func2] if [cond2], ...";

    // The square brackets in the usage text mean that the limits are optional. Typed literally
    // they are not accepted, and the answer is the usage text again.
    QTest::newRow("shade brackets") << QByteArray("ShadeBetween(x, x^2, [0, 1])") << ShadeCount;
    QTest::newRow("shade one") << QByteArray("shadebetween(x)") << ShadeCount;
    // A missing parenthesis gives the short form of the usage text, without the sentence on the
    // number of expressions.
    QTest::newRow("shade no parenthesis") << QByteArray("shadebetween x, x^2")
                                          << "ShadeBetween(func1, func2, [start, stop])";
    // The first part is a function of x, while x = 2 gives x and so counts as a function of y; the
    // region between them has no common direction.
    QTest::newRow("shade mixed orientation") << QByteArray("ShadeBetween(x, x = 2)")
                                             << "Both parts must be a function of x, or both a function of y";
    QTest::newRow("shade expression variables") << QByteArray("ShadeBetween(a + b, x)") << "Too many variables";
    QTest::newRow("shade equation variables") << QByteArray("ShadeBetween(y = a x, x)")
                                              << "Too many variables in first parameter";
    QTest::newRow("shade second variables") << QByteArray("ShadeBetween(x, y = a x)")
                                            << "Too many variables in second parameter";
    QTest::newRow("shade not isolated") << QByteArray("ShadeBetween(x + y = 2, x)") << "Isolate x or y on one side";
    // An inequality can be read but is neither an expression nor an equation, so this fails on the
    // kind of the parameter and not on its syntax.
    QTest::newRow("shade first kind") << QByteArray("ShadeBetween(y < x, x)")
                                      << "First parameter must be an expression or equation";
    QTest::newRow("shade second kind") << QByteArray("ShadeBetween(x, (1, 2))")
                                       << "Second parameter must be an expression or equation";
    // A readable argument without a numeric value is quoted without its leading blank, while the
    // unreadable one in the next row is quoted with it.
    QTest::newRow("shade start") << QByteArray("ShadeBetween(x, x^2, t, 1)") << "Could not approximate 't'";
    QTest::newRow("shade stop invalid") << QByteArray("ShadeBetween(x, x^2, 0, 1$)") << "Invalid expression ' 1$'";
    // Over the window x + 40 is at least 30 and x + 50 at least 40, both above the top edge at 10,
    // so there is no visible region.
    QTest::newRow("shade nothing") << QByteArray("ShadeBetween(x + 40, x + 50)") << "Unable to shade that system";

    // Texts no route takes and the plane cannot graph: nothing, and no message.
    QTest::newRow("two variables") << QByteArray("y - x") << "";
    QTest::newRow("pair of a letter") << QByteArray("(1, a)") << "";
    QTest::newRow("quadratic equation") << QByteArray("x^2 = y") << "";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("blanks") << QByteArray("   ") << "";

    // Math that cannot be read: the first part the reader cannot read is named.
    QTest::newRow("never closed") << QByteArray("y = (x +") << "Cannot read \"(x +\": the \"(\" is never closed";
    QTest::newRow("closes nothing") << QByteArray("y = sqrt(x))") << "Cannot read \")\": it closes no bracket";
    QTest::newRow("foreign character") << QByteArray("y = 2 @ x") << "Cannot read \"@\": math has no such character";
    QTest::newRow("empty call") << QByteArray("y = 2 + sin()") << "Cannot read \"sin()\"";
    QTest::newRow("not a call") << QByteArray("foo(1, 2)") << "Cannot read \"foo(1, 2)\"";
    // The function route is sensitive to case, unlike line, circle or system. With a capital
    // letter the text falls through to the math reader, which names it as unreadable.
    QTest::newRow("case of function") << QByteArray("Function(xx, x > 0)") << "Cannot read \"Function(xx, x > 0)\"";
}

// A failed command must return null, set the message and leave the plane's record unchanged byte
// for byte.
void TestUserCommands::failuresGiveTheirMessage()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, message);
    MGeometryGraph g = Plane();
    const QByteArray before = Record(g);
    // Starts with old text so that a route which fails silently has to clear it; the rows with an
    // empty message would otherwise not match.
    CString error("left over");
    MGeometryElement* drawn = g.DrawUserCommand(CString(command.constData()), Colour, 1.0, "E", error);
    QVERIFY(!drawn);
    QCOMPARE(Text(error), message);
    QCOMPARE(Record(g), before);
}

void TestUserCommands::commandsDraw_data()
{
    QTest::addColumn<QByteArray>("command");
    // Tells whether a pointer comes back. The function and piecewise routes return null even on
    // success, so a caller has to judge by the error text and not by the pointer.
    QTest::addColumn<bool>("returned");

    // Points on the border of the window count as on the graph.
    QTest::newRow("line corner to corner") << QByteArray("line(-10, -10, 10, 10)") << true;
    QTest::newRow("LINE") << QByteArray("LINE(0, 0, 1, 1)") << true;
    QTest::newRow("lines") << QByteArray("lines(0, 0, 1, 1)") << true;
    QTest::newRow("rectangle") << QByteArray("rectangle(-1, -1, 3, 5)") << true;
    QTest::newRow("triangle, blanks") << QByteArray("triangle(1, 0, 1, 2,   4, 2)") << true;
    QTest::newRow("Circle") << QByteArray("Circle(0, 0, 2)") << true;
    // The rightmost point is 9 + 1 = 10, exactly on the edge, which is still accepted.
    QTest::newRow("circle on edge") << QByteArray("circle(9, 0, 1)") << true;
    QTest::newRow("ellipse") << QByteArray("ellipse(0, 0, 3, 1)") << true;
    // An arc is judged by the part that is drawn. The centre at x = 12 is outside, but between 150
    // and 210 degrees the arc runs from about 7.67 to 7 and back, within the window.
    QTest::newRow("arc centre outside") << QByteArray("arc(12, 0, 5, 150, 210)") << true;
    QTest::newRow("system") << QByteArray("System(y < x+1, y >= -2x)") << true;
    QTest::newRow("system with vertical bound") << QByteArray("system(y > x^2, y < 4, x > -1)") << true;
    QTest::newRow("shadebetween bell") << QByteArray("shadebetween(e^-xx, 0, -3, 0)") << true;
    QTest::newRow("shadebetween equation") << QByteArray("ShadeBetween(x, y = 2)") << true;
    QTest::newRow("curve") << QByteArray("xx - 2") << true;
    QTest::newRow("curve of y") << QByteArray("x = (y+2)(y-1)(y-3)/2") << true;
    QTest::newRow("inequality") << QByteArray("y < -x/2 + 1") << true;
    QTest::newRow("point") << QByteArray("(1, 1)") << true;
    QTest::newRow("linear equation") << QByteArray("2x + 3y = 6") << true;
    QTest::newRow("function") << QByteArray("function(xx, -2 <= x < 1)") << false;
    QTest::newRow("piecewise") << QByteArray("piecewise [x^2] if [x < 0], [x] if [x >= 0]") << false;
    QTest::newRow("bracketed piecewise") << QByteArray("[piecewise function [x] if [x < 1], [2] if [x >= 1]]")
                                         << false;
}

// Success means that the old error text is cleared and that the plane has gained leaves, which
// also covers the routes that return null.
void TestUserCommands::commandsDraw()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, returned);
    MGeometryGraph g = Plane();
    const int leaves = g.LeafCount();
    CString error("left over");
    MGeometryElement* drawn = g.DrawUserCommand(CString(command.constData()), Colour, 1.0, "E", error);
    QCOMPARE(Text(error), QString());
    QCOMPARE(drawn != nullptr, returned);
    QVERIFY(g.LeafCount() > leaves);
    if (drawn) {
        bool found = false;
        // A returned element must be a direct child of the plane, not a detached object or a part
        // nested inside another shape.
        for (int32_t i = 0; i < g.GetCount(); ++i)
            found = found || g.GetAt(i) == drawn;
        QVERIFY(found);
    }
}

// Covers the parser for the outer form name(arguments). On failure the name comes back empty and
// the error says why; on success the error stays empty.
void TestUserCommands::callForm_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain") << QByteArray("  f(a, b)  ") << "f" << "";
    QTest::newRow("no paren") << QByteArray("f") << "" << "No open paren";
    QTest::newRow("no name") << QByteArray("(1)") << "" << "No function name";
    QTest::newRow("not closed") << QByteArray("f(1") << "" << "Function call must end with ')'";
    // The first parenthesis is closed before the text ends, so a closing parenthesis as the last
    // character is not enough on its own.
    QTest::newRow("closes early") << QByteArray("f(1)(2)") << "" << "Last character does not close function call";
    QTest::newRow("digit first") << QByteArray("2f(1)") << "" << "First character in function name must be a letter";
    QTest::newRow("bad character") << QByteArray("f-g(1)") << ""
                                   << "Function name 'f-g' cannot contain the character '-'";
    // The name is user text: it goes in as an argument, so a percent sign stays itself.
    QTest::newRow("percent") << QByteArray("f%s%n(1)") << "" << "Function name 'f%s%n' cannot contain the character '%'";
}

void TestUserCommands::callForm()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QString, error);
    CString message;
    QCOMPARE(Text(GetCallFunctionName(CString(text.constData()), message)), name);
    QCOMPARE(Text(message), error);

    CStringArray arguments;
    // The text is split at the comma and the blank after it stays with the second argument.
    SplitCallArguments(CString("f(a, b)"), arguments, message);
    QCOMPARE(arguments.GetSize(), 2);
    QCOMPARE(Text(arguments.GetAt(1)), QString(" b"));
    // The array still holds two arguments from the call before; splitting an empty list must clear
    // them as well as report the error.
    SplitCallArguments(CString("f()"), arguments, message);
    QCOMPARE(arguments.GetSize(), 0);
    QCOMPARE(Text(message), QString("Two commas with nothing between them"));

    double value = 0;
    QVERIFY(EvaluateArgument(CString("2*3"), value, message, 90));
    QCOMPARE(value, 6.0);
    QVERIFY(!EvaluateArgument(CString("%s%s%n"), value, message, 90));
    // The user's text is inserted as an argument of the message, so percent signs in it come out
    // literally.
    QCOMPARE(Text(message), QString("Invalid expression '%s%s%n'"));
    // With a last argument of 0 the comparison ignores case, with 1 it does not. A text shorter
    // than the prefix does not match.
    QVERIFY(StartsWithText(CString("Circle(1)"), CString("circle"), 0));
    QVERIFY(!StartsWithText(CString("Circle(1)"), CString("circle"), 1));
    QVERIFY(!StartsWithText(CString("ci"), CString("circle"), 0));
}

void TestUserCommands::simpleFiguresInGraphUnits()
{
    MGeometryGraph g("Plane");
    // The height comes before the width: 2000 high and 4000 wide over twenty units each way gives
    // 200 page units per unit across and 100 up. Unequal scales expose an x and y mix-up.
    g.SetWindow(-10, 10, -10, 10, 2000, 4000);
    CString error;
    // Corners in any order outline the same rectangle.
    auto* a = dynamic_cast<MShape*>(g.DrawUserCommand("rect(-1, -1, 3, 5)", Colour, 1.0, "", error));
    auto* b = dynamic_cast<MShape*>(g.DrawUserCommand("rect(3, 5, -1, -1)", Colour, 1.0, "", error));
    QVERIFY(a && b);
    QVERIFY(a->IsEqual(*b));
    // The command was given an empty name, so the shape takes the name of the plane.
    QCOMPARE(a->GetName(), CString("Plane"));
    auto* polygon = dynamic_cast<MSimplePolygon*>(a->GetAt(0));
    QVERIFY(polygon);
    QCOMPARE(polygon->GetFilled(), 0);
    MPoint p;
    QVERIFY(polygon->GetPointAt(2, p));
    // The third corner is (3, 5) in graph units: 3 * 200 = 600 and 5 * 100 = 500.
    QCOMPARE(p, MPoint(600, 500));
    // 20 is the outline width at thickness 1, the base which the thickness factor multiplies.
    QCOMPARE(polygon->Style().GetWidth(), 20);
    QCOMPARE(polygon->Style().GetStyleWord(), 0x2200);
    QCOMPARE(polygon->Style().GetColour(), Colour);

    // A circle of radius 2 on unequal scales: 800 by 400 page units.
    auto* c = dynamic_cast<MShape*>(g.DrawUserCommand("circle(1, 1, 2)", Colour, 1.0, "", error));
    QVERIFY(c);
    auto* ellipse = dynamic_cast<MSimpleEllipse*>(c->GetAt(0));
    QVERIFY(ellipse);
    QCOMPARE(ellipse->Width(), 800.0);
    QCOMPARE(ellipse->Height(), 400.0);
    QCOMPARE(ellipse->Centre(), MPoint(200, 100));
}

void TestUserCommands::arcSweepIsOneTurnAtMost()
{
    MGeometryGraph g = Plane();
    CString error;
    // A sweep of a million degrees would be four thousand cubics; one turn is the whole circle.
    auto* huge = dynamic_cast<MSpiral*>(g.DrawUserCommand("arc(0, 0, 5, 0, 1000000)", Colour, 1.0, "", error));
    auto* turn = dynamic_cast<MSpiral*>(g.DrawUserCommand("arc(0, 0, 5, 0, 360)", Colour, 1.0, "", error));
    QVERIFY(huge && turn);
    // The sweep is limited to 360 degrees, so a million degrees gives the same arc as one full
    // turn.
    QVERIFY(huge->IsEqual(*turn));
    // A negative sweep is drawn as well and must not be reported as an error.
    auto* backwards = dynamic_cast<MSpiral*>(g.DrawUserCommand("arc(0, 0, 5, 0, -1000000)", Colour, 1.0, "", error));
    QVERIFY(backwards);
    QCOMPARE(Text(error), QString());
    // On a plane ticked in degrees the arguments are read in degrees, on the others in radians; the
    // angles of the arc are degrees on every plane.
    MGeometryGraph degrees = Plane(MGeometryGraph::TickDegrees);
    MGeometryGraph pi = Plane(MGeometryGraph::TickPiMultiples);
    // 10 sin(90) - 9 is 1 in degrees and about -0.06 in radians.
    QVERIFY(degrees.DrawUserCommand("arc(0, 0, 10sin(90) - 9, 45, 135)", Colour, 1.0, "", error));
    // Both planes read trigonometric arguments in radians, so the radius comes out negative and
    // its check refuses the command.
    for (MGeometryGraph* plane : {&g, &pi}) {
        QVERIFY(!plane->DrawUserCommand("arc(0, 0, 10sin(90) - 9, 45, 135)", Colour, 1.0, "", error));
        QCOMPARE(Text(error), QString("Radius must be positive"));
    }
}

void TestUserCommands::thicknessScalesWidths()
{
    MGeometryGraph g = Plane();
    CString error;
    auto* thick = dynamic_cast<MShape*>(g.DrawUserCommand("line(0, 0, 1, 1)", Colour, 1.5, "", error));
    auto* thin = dynamic_cast<MShape*>(g.DrawUserCommand("line(0, 0, 1, 1)", Colour, 0.5, "", error));
    QVERIFY(thick && thin);
    // The factor applies to the base width of 20: 20 * 1.5 = 30 and 20 * 0.5 = 10.
    QCOMPARE(thick->GetAt(0)->Style().GetWidth(), 30);
    QCOMPARE(thin->GetAt(0)->Style().GetWidth(), 10);
    // An inequality drawn 1.5 times as thick: boundary 45, arrowheads 38 (halves away from zero).
    auto* inequality = dynamic_cast<MShape*>(g.DrawUserCommand("y > x^2 - 3", Colour, 1.5, "Ineq", error));
    QVERIFY(inequality);
    QCOMPARE(inequality->GetName(), CString("Ineq"));
    auto* curves = dynamic_cast<MShape*>(inequality->FindByName("Curve Group", false));
    auto* heads = dynamic_cast<MShape*>(inequality->FindByName("Arrowhead Group", false));
    // The counts are checked before GetAt(0) is used below, so an empty group fails here instead
    // of being read.
    QVERIFY(curves && heads && curves->GetCount() > 0 && heads->GetCount() > 0);
    QCOMPARE(curves->GetAt(0)->Style().GetWidth(), 45);
    // Arrowheads have a base width of 25, and 25 * 1.5 = 37.5 is rounded to 38.
    QCOMPARE(heads->GetAt(0)->Style().GetWidth(), 38);
}

// These routes draw on a copy of the plane and bring the new pieces back. The test makes sure that
// what was already on the plane is not added again.
void TestUserCommands::functionRouteBringsOnlyItsPieces()
{
    MGeometryGraph g = Plane();
    CString error;
    QVERIFY(g.DrawUserCommand("circle(0, 0, 2)", Colour, 1.0, "", error));
    // The circle is counted here, after it was drawn, so that it belongs to the content which must
    // not come over a second time.
    const int children = g.GetCount();
    const int leaves = g.LeafCount();
    // Makes sure the plane starts without empty shapes, so that one found later must come from the
    // function route.
    QCOMPARE(EmptyShapes(g), 0);
    QVERIFY(!g.DrawUserCommand("function(xx, -2 <= x < 1)", Colour, 1.0, "", error));
    QCOMPARE(Text(error), QString());
    QVERIFY(g.LeafCount() > leaves);
    // The copied axes, grid and circle do not come over a second time, not even as empty shells.
    QCOMPARE(EmptyShapes(g), 0);
    // The new pieces may be grouped in various ways, so the test sets an upper bound for added
    // children rather than an exact number.
    QVERIFY(g.GetCount() - children < 6);
    // Drawn thicker, the copied axes still match the plane's and stay behind.
    const int before = g.GetCount();
    QVERIFY(!g.DrawUserCommand("piecewise [x^2] if [x < 0], [x] if [x >= 0]", Colour, 1.5, "", error));
    QCOMPARE(EmptyShapes(g), 0);
    // The thickness of 1.5 must not make the copied axes look like new elements; if it did, the
    // number of added children would pass the bound.
    QVERIFY(g.GetCount() > before && g.GetCount() - before < 8);
    // Everything drawn is still reachable and drawable.
    PagePicture page(400, 400);
    g.Draw(page.painter.get(), CPoint(200, 200), false);
}

// Drawn math is wrapped in a shape that carries the name given with the command, with the element
// itself as its child.
void TestUserCommands::mathRouteNamesWhatItDrew()
{
    MGeometryGraph g = Plane();
    CString error;
    auto* point = dynamic_cast<MShape*>(g.DrawUserCommand("(1, 1)", Colour, 1.0, "P", error));
    QVERIFY(point);
    QCOMPARE(point->GetName(), CString("P"));
    QVERIFY(dynamic_cast<MPointElement*>(point->GetAt(0)));
    QCOMPARE(point->GetAt(0)->Style().GetColour(), Colour);
    // An expression in y alone is also drawn as a curve, without an equation around it.
    auto* curve = dynamic_cast<MShape*>(g.DrawUserCommand("y^2", Colour, 1.0, "C", error));
    QVERIFY(curve);
    QCOMPARE(curve->GetName(), CString("C"));
    // A shape in graph units is copied onto the plane in page units.
    MShape figure(new MSimpleLineSegment(1, 2, 3, 4), "Figure");
    auto* copy = dynamic_cast<MShape*>(g.DrawMathObject(MMathObject(figure), Colour, 2.0));
    QVERIFY(copy);
    auto* segment = dynamic_cast<MSimpleLineSegment*>(copy->GetAt(0));
    QVERIFY(segment);
    // The figure's point (1, 2) is scaled by 100 on the way to the plane.
    QCOMPARE(segment->GetStart(), MPoint(100, 200));
    QCOMPARE(segment->Style().GetColour(), Colour);
    QCOMPARE(segment->Style().GetWidth(), 20);
    // The inequality's shading takes the colour but keeps its alpha.
    auto* inequality = dynamic_cast<MShape*>(g.DrawUserCommand("y >= 2x + 1", 0x00FF0000, 1.0, "I", error));
    QVERIFY(inequality);
    auto* shading = dynamic_cast<MShape*>(inequality->FindByName("Shading", false));
    QVERIFY(shading && shading->GetCount() > 0);
    // The shading must keep its alpha of 50 when the command's colour is applied; otherwise the
    // whole colour word would have been overwritten.
    QCOMPARE(shading->GetAt(0)->Style().GetAlpha(), 50);
    QCOMPARE(shading->GetAt(0)->Style().GetColour(), 0x00FF0000);
}

// The expected ends are in graph units, ordered from left to right, and from bottom to top for
// vertical lines. Rows that draw nothing carry zeros there, which are not read.
void TestUserCommands::linearEquations_data()
{
    QTest::addColumn<QByteArray>("equation");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    // At x = -10 the equation gives 3y = 26, at x = 10 it gives 3y = -14. Both values of y lie
    // within the window, so the line ends on the left and right edges.
    QTest::newRow("2x + 3y = 6") << QByteArray("2x + 3y = 6") << true << -10.0 << 26.0 / 3 << 10.0 << -14.0 / 3;
    // The line meets the window in the single point (10, 10), which leaves no segment to draw.
    QTest::newRow("corner only") << QByteArray("x + y = 20") << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("misses") << QByteArray("x + y = 25") << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("3x = 6") << QByteArray("3x = 6") << true << 2.0 << -10.0 << 2.0 << 10.0;
    QTest::newRow("y - 12 = 0") << QByteArray("y - 12 = 0") << false << 0.0 << 0.0 << 0.0 << 0.0;
    // A vertical line lying on the edge of the window still has its full length and is drawn.
    QTest::newRow("3x = 30 on the edge") << QByteArray("3x = 30") << true << 10.0 << -10.0 << 10.0 << 10.0;
    // The product of x and y has degree two, so this is not a linear equation.
    QTest::newRow("xy = 1") << QByteArray("xy = 1") << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("2 = 4") << QByteArray("2 = 4") << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("x + t = 1") << QByteArray("x + t = 1") << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("not a polynomial") << QByteArray("1/x + y = 3") << false << 0.0 << 0.0 << 0.0 << 0.0;
    // The line y = 4x leaves through the bottom and top at y = -10 and 10, that is at x = -2.5 and
    // 2.5, well before it reaches the sides.
    QTest::newRow("steep, through top and bottom") << QByteArray("y - 4x = 0") << true << -2.5 << -10.0 << 2.5 << 10.0;
}

void TestUserCommands::linearEquations()
{
    QFETCH(QByteArray, equation);
    QFETCH(bool, drawn);
    // This plane is made without axes or grid, so its child count is 0 before the call and shows
    // exactly whether a line was added.
    MGeometryGraph g("G");
    g.SetWindow(-10, 10, -10, 10, 2000, 2000);
    MLineSegment* line = g.DrawLinearEquation(MEquation(CString(equation.constData())));
    QCOMPARE(line != nullptr, drawn);
    QCOMPARE(g.GetCount(), drawn ? 1 : 0);
    if (!line)
        return;
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    CObList segments;
    line->CollectLineSegments(segments);
    QVERIFY(segments.GetCount() >= 1);
    // The cast is unchecked and relies on CollectLineSegments filling the list with
    // MSimpleLineSegment objects; the check above ensures that there is a head to take.
    auto* segment = static_cast<MSimpleLineSegment*>(segments.GetHead());
    // Empties the list of borrowed pointers; the segment itself is still used below.
    segments.RemoveAll();
    // The window has 100 page units per graph unit in both directions, so the expected ends are
    // multiplied by 100 before comparing.
    QVERIFY(std::fabs(segment->GetStart().x - 100 * x1) < 1e-6 && std::fabs(segment->GetStart().y - 100 * y1) < 1e-6);
    QVERIFY(std::fabs(segment->GetEnd().x - 100 * x2) < 1e-6 && std::fabs(segment->GetEnd().y - 100 * y2) < 1e-6);
    QCOMPARE(segment->Style().GetWidth(), 20);
}

// Runs the same two waves through plain math, the function route and the piecewise route, on
// planes with different tick units. The degree planes reach from -360 to 360 so that whole waves
// fit, and amplitudes of 3 and 2 stay inside the height of -4 to 4.
void TestUserCommands::trigonometryFollowsTheAxisUnit_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("range"); // the window is -range..range by -4..4
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<bool>("cosine"); // else 3 sin(x)

    const int decimal = MGeometryGraph::TickNumbers;
    const int radians = MGeometryGraph::TickPiMultiples;
    const int degrees = MGeometryGraph::TickDegrees;
    QTest::newRow("decimal, sin") << decimal << 10 << QByteArray("y = 3sin(x)") << false << false;
    QTest::newRow("decimal, cos") << decimal << 10 << QByteArray("2cos(x)") << false << true;
    QTest::newRow("decimal, function route") << decimal << 10 << QByteArray("function(3sin(x), -8 <= x < 8)")
                                             << false << false;
    // Both pieces hold the same cosine, so that one reference function can check the samples on
    // either side of 0.
    QTest::newRow("decimal, piecewise route") << decimal << 10
                                              << QByteArray("piecewise [2cos(x)] if [x < 0], [2cos(x)] if [x >= 0]")
                                              << false << true;
    QTest::newRow("radians, sin") << radians << 10 << QByteArray("y = 3sin(x)") << false << false;
    QTest::newRow("radians, cos") << radians << 10 << QByteArray("2cos(x)") << false << true;
    QTest::newRow("degrees, sin") << degrees << 360 << QByteArray("y = 3sin(x)") << true << false;
    QTest::newRow("degrees, cos") << degrees << 360 << QByteArray("2cos(x)") << true << true;
    // The domain is given in degrees too, and contains the peak at 90 and the trough at -90.
    QTest::newRow("degrees, function route") << degrees << 360 << QByteArray("function(3sin(x), -300 <= x < 300)")
                                             << true << false;
}

void TestUserCommands::trigonometryFollowsTheAxisUnit()
{
    QFETCH(int, ticks);
    QFETCH(int, range);
    QFETCH(QByteArray, command);
    QFETCH(bool, degrees);
    QFETCH(bool, cosine);
    MGeometryGraph g(-range, range, -4, 4, 2000, 2000, true, true, false, true, "Plane", ticks, 1, false);
    CString error;
    g.DrawUserCommand(CString(command.constData()), Colour, 1.0, "", error);
    QCOMPARE(Text(error), QString());
    const std::vector<MPoint> samples = CurveSamples(g, g);
    // Without a minimum number of samples, a curve that was not drawn would pass the comparison
    // below.
    QVERIFY(samples.size() > 20);
    // Converts x into radians for the C++ functions: on a degree plane x = 90 becomes half of pi,
    // where 3 sin(x) is 3.
    const double unit = degrees ? M_PI / 180 : 1.0;
    auto f = [&](double x) { return cosine ? 2 * std::cos(x * unit) : 3 * std::sin(x * unit); };
    // Compares in graph units and prints the largest deviation if it is too big.
    QVERIFY2(LargestMiss(samples, f) < 1e-6, qPrintable(QString::number(LargestMiss(samples, f))));
    // The whole wave: the curve reaches its peak and its trough (a curve in the other unit stays flat).
    double top = -10, bottom = 10;
    for (const MPoint& p : samples) {
        // The start values lie beyond the window on the opposite side, so the first sample
        // replaces both.
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    const double peak = cosine ? 2 : 3;
    // The samples need not hit the extreme point exactly, hence the margin of 0.01. Read in
    // degrees on the window of -10 to 10, 3 sin(x) would reach just about 0.52 and fail here.
    QVERIFY2(top > peak - 0.01 && bottom < -peak + 0.01, qPrintable(QString("%1 .. %2").arg(bottom).arg(top)));
}

} // namespace UserCommandsTest

WS_TEST_MAIN(UserCommandsTest::TestUserCommands)

#include "tst_UserCommands.moc"
