// MGeometryGraph: the user graph command language: the six simple figures, systems, functions over a
// domain, piecewise functions, ShadeBetween and any math text the plane can graph itself.
#include "MGeometryGraph.h"

#include "GraphHelpers.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"
#include "MUserGraphElement.h"
#include "UserCommandText.h"

#include "MInequality.h"
#include "MPiecewiseFunction.h"
#include "MarkupDiagnosis.h"

#include "CStringArray.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "StringHelpers.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The width before thickness is applied; StyleUserElement scales it.
constexpr int32_t UserLineWidth = 20;
constexpr int32_t SystemAlpha = 50;
constexpr int32_t ShadeBetweenAlpha = 64;
constexpr double SystemStep = 0.01;
// In degrees, the unit in which UserArc limits its sweep.
constexpr double FullTurn = 360.0;

const char* const SystemUsage = "system(inequality1, inequality2, ...)";
const char* const ShadeUsage = "ShadeBetween(func1, func2, [start, stop])";

// The width is set before ScaleWidth, which scales whatever width the style holds at that moment.
void StyleUserElement(MGeometryElement& element, int32_t colour, double thickness)
{
    MElementStyle& style = element.Style();
    style.SetWidth(UserLineWidth);
    style.SetColour(colour & 0xFFFFFF, 255);
    style.ScaleWidth(thickness);
    style.SetPattern(PatternSolid);
}

// The message of a row whose math cannot be read, naming the first part the reader cannot read.
CString UnreadableMathMessage(const CString& text)
{
    const MarkupProblem problem = FirstUnreadableMath(text);
    CString part = problem.part;
    for (int i = 0; i < part.GetLength(); ++i) {
        // Control characters, line breaks among them, become spaces so that the quoted part stays
        // on one line. The cast matters: where char is signed, the bytes of a UTF-8 character are
        // negative and would be blanked as well.
        if (static_cast<unsigned char>(part.GetAt(i)) < 32)
            part.SetAt(i, ' ');
    }
    if (problem.shortened)
        part += "\xE2\x80\xA6";
    switch (problem.kind) {
    case MarkupProblem::ControlCharacter:
        // Reported by its code, since the loop above has already turned the character itself into
        // a space.
        return FormatText("Cannot read the control character U+%04X", unsigned(problem.code));
    case MarkupProblem::ForeignCharacter:
        return FormatText("Cannot read \"%s\": math has no such character", part.GetString());
    case MarkupProblem::StrayClosingBracket:
        return FormatText("Cannot read \"%s\": it closes no bracket", part.GetString());
    case MarkupProblem::UnclosedBracket:
        // The part is expected to begin with the bracket that was left open, so its first
        // character is the one named.
        return FormatText("Cannot read \"%s\": the \"%c\" is never closed", part.GetString(), part.GetAt(0));
    case MarkupProblem::UnreadableMath:
        return FormatText("Cannot read \"%s\"", part.GetString());
    default:
        break;
    }
    // Reached for any other kind of problem: the whole text is quoted when no part can be singled
    // out.
    CString whole = text;
    whole.Trim(" ");
    return FormatText("Cannot read \"%s\"", whole.GetString());
}

// Deletes every shape of the tree that holds no leaf.
void DeleteEmptyShapes(MShape& shape)
{
    // Runs from the end because RemoveAt moves the later children down; going forwards, the child
    // after a removed one would be skipped.
    for (int32_t i = shape.GetCount() - 1; i >= 0; --i) {
        auto* child = dynamic_cast<MShape*>(shape.GetAt(i));
        if (!child)
            continue;
        // Goes into the child before testing it, so empty shapes are also cleared out of a child
        // that stays because it has leaves elsewhere.
        DeleteEmptyShapes(*child);
        if (child->LeafCount() == 0)
            shape.RemoveAt(i);
    }
}

} // namespace

// ---------------------------------------------------------------- reading the call form

bool StartsWithText(const CString& text, const CString& prefix, int32_t caseSensitive)
{
    return StringStartsWith(text, prefix, caseSensitive) != 0;
}

// Checks that the text has the form name(...) and returns the name. An empty result comes with a
// reason in error; on success error is left untouched, so a caller that reads it later must have
// cleared it first.
CString GetCallFunctionName(CString text, CString& error)
{
    text.Trim(" ");
    const int open = text.FindChar('(');
    if (open < 0) {
        error = "No open paren";
        return CString();
    }
    if (open == 0) {
        error = "No function name";
        return CString();
    }
    if (text.GetAt(text.GetLength() - 1) != ')') {
        error = "Function call must end with ')'";
        return CString();
    }
    // The last parenthesis must close the first one. "f(1)+g(2)" starts with a letter and ends
    // with ')', but its first parenthesis closes after the 1, so it is no single call.
    if (!IsWrappedInParentheses(text.Mid(open).GetString())) {
        error = "Last character does not close function call";
        return CString();
    }
    if (!IsLetter(text.GetAt(0))) {
        error = "First character in function name must be a letter";
        return CString();
    }
    // Only the ends of the text were trimmed, so a space before the parenthesis stays in the name:
    // "line (1, 2)" is refused by the loop below.
    const CString name = text.Left(open);
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name.GetAt(i);
        if (!IsLetter(c) && !IsDigit(c) && c != '_') {
            error = FormatText("Function name '%s' cannot contain the character '%c'", name.GetString(), c);
            return CString();
        }
    }
    return name;
}

void SplitCallArguments(CString text, CStringArray& arguments, CString& error)
{
    SplitArgumentList(text, arguments, error);
}

// Reads name(a, b, ...) into an array of numbers that the caller must release with delete[].
// Returns null with a message in error if the form, an argument or a value fails. All arguments
// are parsed before the first is evaluated.
double* ParseNumericCall(CString text, CString& name, int32_t& count, CString& error, int32_t angleOption)
{
    count = 0;
    error = CString();
    name = GetCallFunctionName(text, error);
    if (name.IsEmpty())
        return nullptr;
    CStringArray arguments;
    SplitCallArguments(text, arguments, error);
    if (arguments.GetSize() == 0) {
        error = "Function parameter required";
        return nullptr;
    }
    std::vector<MExpression> parsed;
    parsed.reserve(size_t(arguments.GetSize()));
    for (int i = 0; i < arguments.GetSize(); ++i) {
        MExpression e(arguments.GetAt(i));
        if (!e.IsValid()) {
            error = FormatText("Invalid expression '%s'", arguments.GetAt(i).GetString());
            return nullptr;
        }
        // The angle unit has to be set before Evaluate, which the second loop calls.
        e.SetDisplayOption(angleOption);
        parsed.push_back(std::move(e));
    }
    // Set before the values are worked out, so a failed evaluation returns null with the real
    // count. The figure methods depend on this: four arguments of which one has no value pass the
    // count test in UserLine, and the message set below survives. After a parse failure the count
    // is still 0 and the usage text takes over.
    count = int32_t(parsed.size());
    // Held by a smart pointer so that an early return frees the array; only a complete one is
    // released to the caller.
    std::unique_ptr<double[]> values(new double[parsed.size()]);
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (!parsed[i].Evaluate(values[i], 0, 0.0)) {
            error = FormatText("Could not approximate %s", parsed[i].ToText().GetString());
            return nullptr;
        }
    }
    return values.release();
}

// Reads one argument as a number. The caller's value is written only on success, and a failure
// always leaves a message in error.
bool EvaluateArgument(CString text, double& value, CString& error, int32_t angleOption)
{
    MExpression e(text);
    if (!e.IsValid()) {
        error = FormatText("Invalid expression '%s'", text.GetString());
        return false;
    }
    e.SetDisplayOption(angleOption);
    double v = 0;
    if (!e.Evaluate(v, 0, 0.0)) {
        error = FormatText("Could not approximate '%s'", e.ToText().GetString());
        return false;
    }
    value = v;
    return true;
}

// ---------------------------------------------------------------- the six simple figures

MGeometryElement* MGeometryGraph::UserLine(double* values, int32_t count, int32_t colour, double thickness,
                                           CString& error)
{
    // Takes over the array at once, so every return below frees it. The other figure methods do
    // the same, and their caller must not touch the array afterwards.
    const std::unique_ptr<double[]> v(values);
    if (count != 4) {
        error = "line(x1, y1, x2, y2)\nExactly four values required.";
        return nullptr;
    }
    // A null array with the right count means that an argument had no value; error already says
    // which, so it is left alone.
    if (!v)
        return nullptr;
    if (!IsInWindow(v[0], v[1])) {
        error = "First point is not on graph";
        return nullptr;
    }
    if (!IsInWindow(v[2], v[3])) {
        error = "Second point is not on graph";
        return nullptr;
    }
    auto* line = new MSimpleLineSegment(v[0], v[1], v[2], v[3]);
    StyleUserElement(*line, colour, thickness);
    // The line is built from the values as typed, in graph units, hence AddInGraphUnits and not a
    // plain Add.
    return AddInGraphUnits(new MShape(line, GetName()));
}

MGeometryElement* MGeometryGraph::UserRect(double* values, int32_t count, int32_t colour, double thickness,
                                           CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (count != 4) {
        error = "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.";
        return nullptr;
    }
    if (!v)
        return nullptr;
    if (!IsInWindow(v[0], v[1])) {
        error = "First point is not on graph";
        return nullptr;
    }
    if (!IsInWindow(v[2], v[3])) {
        error = "Second point is not on graph";
        return nullptr;
    }
    auto* rect = new MSimplePolygon(0);
    // The two given points are opposite corners, in any order, and the other two are made by
    // mixing their coordinates. Corners (1, 2) and (5, 4) give (1, 2), (5, 2), (5, 4), (1, 4),
    // which runs round the edge without crossing the middle.
    rect->AddPoint(MPoint(v[0], v[1]));
    rect->AddPoint(MPoint(v[2], v[1]));
    rect->AddPoint(MPoint(v[2], v[3]));
    rect->AddPoint(MPoint(v[0], v[3]));
    StyleUserElement(*rect, colour, thickness);
    return AddInGraphUnits(new MShape(rect, GetName()));
}

MGeometryElement* MGeometryGraph::UserTriangle(double* values, int32_t count, int32_t colour, double thickness,
                                               CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (count != 6) {
        error = "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.";
        return nullptr;
    }
    if (!v)
        return nullptr;
    static const char* const messages[3] = {"First point is not on graph", "Second point is not on graph",
                                            "Third point is not on graph"};
    // Point k lies at v[2k] and v[2k + 1], so k = 2 reads v[4] and v[5]; the count of six was
    // checked above for this.
    for (int k = 0; k < 3; ++k) {
        if (!IsInWindow(v[2 * k], v[2 * k + 1])) {
            error = messages[k];
            return nullptr;
        }
    }
    auto* triangle = new MSimplePolygon(0);
    for (int k = 0; k < 3; ++k)
        triangle->AddPoint(MPoint(v[2 * k], v[2 * k + 1]));
    StyleUserElement(*triangle, colour, thickness);
    return AddInGraphUnits(new MShape(triangle, GetName()));
}

MGeometryElement* MGeometryGraph::UserCircle(double* values, int32_t count, int32_t colour, double thickness,
                                             CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (count != 3) {
        error = "circle(xCenter, yCenter, radius)\nExactly three values required.";
        return nullptr;
    }
    if (!v)
        return nullptr;
    const double x = v[0];
    const double y = v[1];
    const double r = v[2];
    if (!IsInWindow(x, y)) {
        error = "Center is not on graph";
        return nullptr;
    }
    // The negated test also refuses a radius that is NaN, which r <= 0 would let through.
    if (!(r > 0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    // The window is a rectangle along the axes, so the four outermost points decide for the whole
    // circle. With x from -10 to 10, a centre at (8, 0) and radius 3 reach x = 11 and are refused.
    if (!IsInWindow(x + r, y) || !IsInWindow(x - r, y) || !IsInWindow(x, y + r) || !IsInWindow(x, y - r)) {
        error = "Circle goes off graph";
        return nullptr;
    }
    // The ellipse takes full diameters, hence the doubled radius.
    auto* circle = new MSimpleEllipse(MPoint(x, y), 2 * r, 2 * r);
    StyleUserElement(*circle, colour, thickness);
    return AddInGraphUnits(new MShape(circle, GetName()));
}

MGeometryElement* MGeometryGraph::UserEllipse(double* values, int32_t count, int32_t colour, double thickness,
                                              CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (count != 4) {
        error = "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.";
        return nullptr;
    }
    if (!v)
        return nullptr;
    const double x = v[0];
    const double y = v[1];
    const double rx = v[2];
    const double ry = v[3];
    if (!IsInWindow(x, y)) {
        error = "Center is not on graph";
        return nullptr;
    }
    if (!(rx > 0) || !(ry > 0)) {
        error = "Radii must be positive";
        return nullptr;
    }
    if (!IsInWindow(x + rx, y) || !IsInWindow(x - rx, y) || !IsInWindow(x, y + ry) || !IsInWindow(x, y - ry)) {
        error = "Ellipse goes off graph";
        return nullptr;
    }
    // The vertical diameter comes before the horizontal one. In UserCircle the two are equal, so
    // the order shows only here.
    auto* ellipse = new MSimpleEllipse(MPoint(x, y), 2 * ry, 2 * rx);
    StyleUserElement(*ellipse, colour, thickness);
    return AddInGraphUnits(new MShape(ellipse, GetName()));
}

MGeometryElement* MGeometryGraph::UserArc(double* values, int32_t count, int32_t colour, double thickness,
                                          CString& error)
{
    const std::unique_ptr<double[]> v(values);
    if (count != 5) {
        error = "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.";
        return nullptr;
    }
    if (!v)
        return nullptr;
    const double r = v[2];
    if (!(r > 0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    const double start = v[3];
    // The sweep is cut to one turn from the start, in the direction given: 0 to 800 becomes 0 to
    // 360, and 90 to -700 becomes 90 to -270.
    double end = v[4];
    // More than a full turn draws nothing more, only costs one cubic per quarter turn.
    if (std::isfinite(start) && std::isfinite(end) && std::fabs(end - start) > FullTurn)
        end = end > start ? start + FullTurn : start - FullTurn;
    // A spiral whose two radii are equal keeps its distance from the centre, which makes it a
    // circular arc. It is owned here until the bounds have been checked, so a refused arc is
    // freed.
    auto spiral = std::make_unique<MSpiral>(start, end, r, r, GetName());
    // Moved before the bounds are read, so that they describe the arc at its final place.
    spiral->Move(v[0], v[1]);
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    if (!spiral->GetBounds(0, 0, minX, maxX, minY, maxY, false)) {
        error = "Internal error";
        return nullptr;
    }
    // Two opposite corners of the bounding box are enough, since box and window both lie along the
    // axes.
    if (!IsInWindow(minX, minY) || !IsInWindow(maxX, maxY)) {
        error = "Arc goes off graph";
        return nullptr;
    }
    StyleUserElement(*spiral, colour, thickness);
    // Must follow StyleUserElement: the style was set on the spiral itself and is handed down to
    // its parts here.
    spiral->PropagateStyle();
    return AddInGraphUnits(spiral.release());
}

// ---------------------------------------------------------------- the routes

MGeometryElement* MGeometryGraph::DrawUserCommand(CString text, int32_t colour, double thickness, CString name,
                                                  CString& error)
{
    // Tries the routes in turn. Each one either draws, fails with a message in error, or leaves
    // error empty to say that the text is not its kind, and only then is the next one tried. A
    // null result alone is therefore no sign of failure; the caller has to look at error.
    error = CString();
    if (MGeometryElement* drawn = DrawSimpleUserCommand(text, colour, thickness, name, error))
        return drawn;
    if (!error.IsEmpty())
        return nullptr;
    if (MShape* drawn = DrawUserSystem(text, colour, thickness, name, error))
        return drawn;
    if (!error.IsEmpty())
        return nullptr;
    // This route and the piecewise one add their curves straight to the graph and have no single
    // element to return. Success here gives null with an empty error.
    if (DrawUserFunction(text, colour, thickness, name, error) || !error.IsEmpty())
        return nullptr;
    if (DrawUserPiecewise(text, colour, thickness, name, error) || !error.IsEmpty())
        return nullptr;
    if (MShape* drawn = DrawUserShadeBetween(text, colour, thickness, name, error))
        return drawn;
    if (!error.IsEmpty())
        return nullptr;
    // The last route reads the text as ordinary math, an equation such as y = x^2 for instance.
    MMathObject object;
    object.ParseText(text);
    MGeometryElement* drawn = DrawMathObject(object, colour, thickness);
    if (drawn)
        drawn->SetName(name);
    // The reader keeps a text it cannot read as a text run; an empty row is no error.
    CString trimmed = text;
    trimmed.Trim(" ");
    const bool unread = object.GetType() == MathObjectFancyText || object.GetType() == MathObjectText;
    // Text that was read but drew nothing gives null without a message; only text that could not
    // be read is reported.
    if (!drawn && unread && !trimmed.IsEmpty())
        error = UnreadableMathMessage(text);
    return drawn;
}

MGeometryElement* MGeometryGraph::DrawSimpleUserCommand(CString text, int32_t colour, double thickness,
                                                        CString name, CString& error)
{
    (void)name;
    text.Trim(" ");
    // The unit of the x axis is used for all arguments, whichever figure is drawn.
    const int32_t angleOption = AngleUnitOf(true);
    CString parsedName;
    int32_t count = 0;
    // The arguments are read before it is known whether the text is one of the figures. A failure
    // is not acted on yet, because "y = x" fails here too and belongs to a later route.
    double* values = ParseNumericCall(text, parsedName, count, error, angleOption);
    using Command = MGeometryElement* (MGeometryGraph::*)(double*, int32_t, int32_t, double, CString&);
    static const struct
    {
        const char* keyword;
        Command command;
    } commands[] = {{"line", &MGeometryGraph::UserLine},       {"rect", &MGeometryGraph::UserRect},
                    {"triangle", &MGeometryGraph::UserTriangle}, {"circle", &MGeometryGraph::UserCircle},
                    {"ellipse", &MGeometryGraph::UserEllipse}, {"arc", &MGeometryGraph::UserArc}};
    for (const auto& c : commands) {
        // The test looks at the text and not at parsedName, which is empty when the call is
        // malformed. So "line(1, 2" still reaches UserLine, which finds a count of 0 and answers
        // with its usage. Case is ignored, and the figure method takes over the array.
        if (StartsWithText(text, c.keyword, 0))
            return (this->*c.command)(values, count, colour, thickness, error);
    }
    // No figure has taken the array, so it is freed here.
    delete[] values;
    // The complaint from ParseNumericCall has to go, or DrawUserCommand would stop instead of
    // trying the next route.
    error = CString();
    return nullptr;
}

MShape* MGeometryGraph::DrawUserSystem(CString text, int32_t colour, double thickness, CString name,
                                       CString& error)
{
    text.Trim(" ");
    const CString function = GetCallFunctionName(text, error);
    if (function.IsEmpty()) {
        // The precise reason is dropped: a malformed call that begins with "system" gets the usage
        // line, and any other text gets an empty error so that the next route can try it.
        error = StartsWithText(text, "system", 0) ? CString(SystemUsage) : CString();
        return nullptr;
    }
    if (function.CompareNoCase("system") != 0)
        return nullptr;
    CStringArray arguments;
    SplitCallArguments(text, arguments, error);
    if (arguments.GetSize() < 2) {
        error = CString(SystemUsage) + "\nTwo or more inequalities required.";
        return nullptr;
    }
    std::vector<MInequality> inequalities;
    for (int i = 0; i < arguments.GetSize(); ++i) {
        // Text without a relation would read as 0 <= 0.
        const CString& argument = arguments.GetAt(i);
        MInequality inequality(argument);
        if (argument.FindOneOf("<>") < 0 || !inequality.IsValid()) {
            error = FormatText("'%s' contains an error", arguments.GetAt(i).GetString());
            return nullptr;
        }
        inequalities.push_back(inequality);
    }
    // Takes a plain array and a count; the vector keeps the inequalities alive for the length of
    // the call.
    MShape* system = DrawInequalitySystem(inequalities.data(), int32_t(inequalities.size()), colour, colour, colour,
                                          SystemAlpha, 1, 1, 1, SystemStep, 1);
    if (!system) {
        error = "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";
        return nullptr;
    }
    system->ScaleLineWidths(thickness);
    system->SetName(name);
    return system;
}

// Graphs the function on a copy of this graph and brings back only what is new. The copy has the
// same window, so the pieces fall where they would here, and its remaining contents go when the
// method ends.
void MGeometryGraph::GraphPiecewiseHere(MPiecewiseFunction& function, int32_t colour, double thickness)
{
    // Must come before GraphOn, which works out the curve from the function.
    function.SetAngleUnit(AngleUnitOf(true));
    MGeometryGraph copy(*this);
    function.GraphOn(copy, colour);
    copy.ScaleLineWidths(thickness);
    // What was here before is taken away from the copy; the shells it leaves (axes, grid groups) would
    // otherwise arrive here as empty shapes.
    copy.RemoveAllMatchesOf(*this);
    DeleteEmptyShapes(copy);
    // Has to be last: taking the children before the old ones were removed would bring everything
    // already on the graph in a second time.
    TakeChildren(copy);
}

// Rewrites function(expression, domain) as a piecewise function with one piece and graphs that.
// Returns true only when it has been graphed; false with an empty error means that the text is not
// of this kind.
bool MGeometryGraph::DrawUserFunction(CString text, int32_t colour, double thickness, CString name,
                                      CString& error)
{
    (void)name;
    text.Trim(" ");
    // Case counts here, unlike in the figure and system routes, so "Function(...)" is passed on to
    // the next route.
    if (!StartsWithText(text, "function", 1))
        return false;
    // Set in advance so that each return false below carries the usage; it is cleared once the
    // piecewise form has been read.
    error = "function(expression, domain)";
    // Drops the eight letters of "function", which leaves "(x^2, 0<x<3)" from "function(x^2,
    // 0<x<3)".
    text.Delete(0, 8);
    int pos = 0;
    CString first = text.Tokenize(",", pos);
    CString second = pos >= 0 ? text.Tokenize(",", pos) : CString();
    if (first.GetLength() > 0 && first.GetAt(0) == '(') {
        // The outer parentheses were split between the two parts by the comma, so each part is
        // closed again in square brackets: "(x^2" becomes "[x^2]" and " 0<x<3)" becomes "[
        // 0<x<3]".
        first.SetAt(0, '[');
        first += "]";
    }
    if (second.GetLength() > 0 && second.GetAt(second.GetLength() - 1) == ')') {
        second.SetAt(second.GetLength() - 1, ']');
        second.Insert(0, '[');
    }
    MMathObject expression;
    expression.ParseText(first);
    MMathObject domain;
    domain.ParseText(second);
    if (first.IsEmpty() || second.IsEmpty() || expression.IsInvalid() || domain.IsInvalid())
        return false;
    // The domain has to be a condition, such as x = 2, x < 3 or 0 < x < 3. A bare expression like
    // 5 ends here with the usage text.
    const int32_t kind = domain.GetType();
    if (kind != MathObjectEquation && kind != MathObjectInequality && kind != MathObjectCompoundInequality)
        return false;
    MPiecewiseFunction piecewise;
    // The example above is now "piecewise[x^2]if[ 0<x<3]".
    if (!piecewise.Parse(CString("piecewise") + first + "if" + second))
        return false;
    error = CString();
    GraphPiecewiseHere(piecewise, colour, thickness);
    return true;
}

bool MGeometryGraph::DrawUserPiecewise(CString text, int32_t colour, double thickness, CString name,
                                       CString& error)
{
    (void)name;
    // All spaces go, not just those at the ends, so "piecewise function" is recognised as well.
    text.Remove(' ');
    if (!StartsWithText(text, "piecewisefunction", 1) && !StartsWithText(text, "piecewise", 1)
        && !StartsWithText(text, "[piecewisefunction", 1) && !StartsWithText(text, "[piecewise", 1))
        return false;
    // Set ahead as in DrawUserFunction: from here on the text counts as a piecewise function, and
    // a failed Parse ends the search with this message.
    error = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
    MPiecewiseFunction piecewise;
    if (!piecewise.Parse(text))
        return false;
    error = CString();
    GraphPiecewiseHere(piecewise, colour, thickness);
    return true;
}

MShape* MGeometryGraph::DrawUserShadeBetween(CString text, int32_t colour, double thickness, CString name,
                                             CString& error)
{
    text.Trim(" ");
    const CString function = GetCallFunctionName(text, error);
    if (function.IsEmpty()) {
        error = StartsWithText(text, "shadebetween", 0) ? CString(ShadeUsage) : CString();
        return nullptr;
    }
    if (function.CompareNoCase("shadebetween") != 0)
        return nullptr;
    CStringArray arguments;
    SplitCallArguments(text, arguments, error);
    // A start without a stop, three arguments in all, is refused.
    if (arguments.GetSize() != 2 && arguments.GetSize() != 4) {
        error = CString(ShadeUsage)
                + "\nExactly two expressions/equations required.  Start and stop are optional.";
        return nullptr;
    }
    MExpression functions[2];
    // Nonzero for a function of x, zero for a function of y; the value is later passed on as
    // functionOfX.
    int orientations[2] = {1, 1};
    static const char* const kindMessages[2] = {"First parameter must be an expression or equation",
                                                "Second parameter must be an expression or equation"};
    static const char* const countMessages[2] = {"Too many variables in first parameter",
                                                 "Too many variables in second parameter"};
    for (int k = 0; k < 2; ++k) {
        MMathObject object;
        object.ParseText(arguments.GetAt(k));
        if (object.GetType() != MathObjectExpression && object.GetType() != MathObjectEquation) {
            error = kindMessages[k];
            return nullptr;
        }
        // GetGraphFunction is given error to fill, so its own message reaches the user.
        if (!object.GetGraphFunction(functions[k], orientations[k], &error))
            return nullptr;
        if (functions[k].CountVariables(true, true) > 1) {
            error = countMessages[k];
            return nullptr;
        }
    }
    // The shading evaluates both functions at the same t along one axis, so their directions must
    // agree. Either entry can then speak for both below.
    if (orientations[0] != orientations[1]) {
        error = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    // Waits until the orientations are known, because the angle unit depends on the axis, and must
    // be done before the functions are sampled.
    for (int k = 0; k < 2; ++k)
        ApplyAngleUnit(functions[k], orientations[k] != 0);
    MShape* shading = nullptr;
    if (arguments.GetSize() == 4) {
        double start = 0;
        double stop = 0;
        // The bounds lie on the axis the functions run along.
        const int32_t bounds = AngleUnitOf(orientations[0] != 0);
        // The second bound is not read when the first fails, so error keeps the message of the
        // first.
        if (!EvaluateArgument(arguments.GetAt(2), start, error, bounds)
            || !EvaluateArgument(arguments.GetAt(3), stop, error, bounds))
            return nullptr;
        // The bounds may come in either order, as ClampShadeRange sorts them: 3 and 1 shade from 1
        // to 3.
        shading = ShadeBetweenRange(functions[0], functions[1], start, stop, orientations[0], colour,
                                    ShadeBetweenAlpha);
    } else {
        shading = ShadeBetweenOverWindow(&functions[0], &functions[1], orientations[0], colour, ShadeBetweenAlpha);
    }
    // Also reached when the range misses the window or the band between the curves never enters
    // it.
    if (!shading) {
        error = "Unable to shade that system";
        return nullptr;
    }
    shading->ScaleLineWidths(thickness);
    shading->SetName(name);
    return shading;
}

// Runs the element's command and stores the outcome in the element. Both setters are called after
// a failure too, so a result or message from an earlier run is replaced. A null result with an
// empty error text can still be a success, as for piecewise functions.
MGeometryElement* MGeometryGraph::DrawUserElement(MUserGraphElement& element, CString& error)
{
    MGeometryElement* result = DrawUserCommand(element.GetCommand(), element.GetColour(), element.GetThickness(),
                                               element.GetName(), error);
    element.SetResult(result);
    element.SetErrorText(error);
    return result;
}
