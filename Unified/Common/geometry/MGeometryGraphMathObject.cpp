// MGeometryGraph: a math object put on the plane by its kind: curves, lines across the window,
// inequalities, points and copies of shapes.
#include "MGeometryGraph.h"

#include "MLineSegment.h"
#include "MPointElement.h"

#include "MEquation.h"
#include "MInequality.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int32_t InequalityAlpha = 50;
constexpr double CurveStep = 0.01;
constexpr int32_t LineWidth = 20;
constexpr double MathObjectTolerance = 1e-13;

// The comparison is case sensitive, so callers ask separately about the small and the capital
// letter.
bool IsSoleLetterSide(const MExpression& side, char letter)
{
    return side.IsEqual(MExpression(CString(letter)));
}

// letter = R with R free of the letter; false otherwise.
bool SolveFor(const MEquation& equation, char letter, MExpression& solved)
{
    // Isolating may leave a power of the letter on the left, as in y^2 = x. The second test
    // refuses that, and solved is written only on success.
    MEquation out;
    if (!equation.IsolatePower(letter, out, MSimplifyMode::Standard) || !IsSoleLetterSide(out.Left(), letter))
        return false;
    solved = out.GetRight();
    return true;
}

// The function must hold exactly one variable, since the substitution names none. A false return
// means no value exists there, and value should not be read.
bool ValueAt(const MExpression& function, double at, double& value)
{
    MExpression substituted;
    function.SubstituteSoleVariable(substituted, MExpression(at));
    return substituted.Evaluate(value, 0, 0.0);
}

} // namespace

MGeometryElement* MGeometryGraph::DrawMathObject(const MMathObject& object, int32_t colour, double thickness)
{
    MShape* result = nullptr;
    // Elements past this count belong to this call and are removed again if no result comes of it.
    const int32_t before = GetCount();
    // The pointer carries no type, so each cast below relies on GetType alone to say what is held.
    const void* held = object.GetPrintable();
    // The expression is taken by value, so applying the angle unit leaves the object's own
    // expression alone. A functionOfX of 1 means y = f(x), 0 means x = f(y).
    auto curve = [&](MExpression function, int32_t functionOfX) {
        ApplyAngleUnit(function, functionOfX != 0);
        return GraphFunction(function, colour, colour, functionOfX, 1, 1, 1, CurveStep, nullptr);
    };
    auto point = [&](const MOrderedPair& pair) -> MShape* {
        MPointElement* mark = AddOrderedPairPoint(pair);
        if (!mark)
            return nullptr;
        // The point is taken out of the graph before the shape takes it, so that it never has two
        // parents. Wrapped, it can be coloured and scaled below like every other result.
        Detach(mark);
        auto* shape = new MShape(mark, CString());
        Add(shape);
        return shape;
    };
    switch (object.GetType()) {
    case MathObjectInequality:
        if (held)
            result = DrawInequality(static_cast<const MInequality*>(held), colour, colour, colour, InequalityAlpha,
                                    1, 1, 1, CurveStep);
        break;
    case MathObjectEquation: {
        if (!held)
            break;
        const MEquation equation(*static_cast<const MEquation*>(held));
        const MExpression& L = equation.Left();
        const MExpression& R = equation.Right();
        // Only a bare letter on the left makes a curve: y = x^2 is drawn over x, x = y^2 and x = 3
        // over y. Anything else, such as 2x + 3y = 6 or 3 = x, must pass as a linear equation.
        if ((IsSoleLetterSide(L, 'y') && !R.HasVariable('y')) || (IsSoleLetterSide(L, 'Y') && !R.HasVariable('Y')))
            result = curve(R, 1);
        else if ((IsSoleLetterSide(L, 'x') && !R.HasVariable('x')) || (IsSoleLetterSide(L, 'X') && !R.HasVariable('X')))
            result = curve(R, 0);
        else
            result = DrawLinearEquation(equation);
        break;
    }
    case MathObjectExpression:
        if (const MExpression* e = object.GetExpression())
            result = curve(*e, e->SoleVariable() == 'y' ? 0 : 1);
        break;
    case MathObjectOrderedPair:
        if (held)
            result = point(*static_cast<const MOrderedPair*>(held));
        break;
    case MathObjectOrderedTuple: {
        MOrderedPair pair;
        if (held && static_cast<const MOrderedNTuple*>(held)->ToOrderedPair(pair))
            result = point(pair);
        break;
    }
    case MathObjectShape:
        // The graph keeps what is added, so it gets a copy and the object keeps its shape.
        if (held)
            result = static_cast<MShape*>(AddInGraphUnits(new MShape(*static_cast<const MShape*>(held))));
        break;
    default:
        break;
    }
    // Removal stays at one index because later elements move down: with 5 before and 7 now, index
    // 5 is deleted twice.
    if (!result) {
        // Marks or asymptotes drawn without a curve go too: nothing drawn leaves the plane as it was.
        while (GetCount() > before)
            delete DetachAt(before);
        return nullptr;
    }
    // Lines, points and copied shapes were made without the requested colour, so it is set here
    // for every kind.
    result->SetColour(colour, NoKeptColour, true);
    result->ScaleLineWidths(thickness);
    return result;
}

// Works in graph units until both ends are known, and returns null before anything is added to the
// graph.
MLineSegment* MGeometryGraph::DrawLinearEquation(MEquation equation)
{
    const int n = equation.CountVariables(true, true);
    if (n != 1 && n != 2)
        return nullptr;
    // A side that is no polynomial is not linear either.
    const int dl = equation.Left().Degree(false, false);
    const int dr = equation.Right().Degree(false, false);
    if (dl < 0 || dl > 1 || dr < 0 || dr > 1)
        return nullptr;
    std::vector<char> letters(size_t(n) + 1, 0);
    int count = 0;
    equation.ListVariables(count, letters.data(), true, true);
    if (count != n)
        return nullptr;
    // Capitals count as their small letters from here on. An equation in both x and X yields the
    // pair x, x, which the two-letter test refuses.
    for (char& c : letters)
        c = char(std::tolower(static_cast<unsigned char>(c)));

    MPoint first;
    MPoint second;
    if (n == 1) {
        const char letter = letters[0];
        if (letter != 'x' && letter != 'y')
            return nullptr;
        // The equation may hold the capital letter.
        const char written = equation.Left().HasVariable(letter) || equation.Right().HasVariable(letter)
                                 ? letter
                                 : char(std::toupper(static_cast<unsigned char>(letter)));
        MExpression solved;
        double c = 0;
        if (!SolveFor(equation, written, solved) || !solved.Evaluate(c, 0, 0.0))
            return nullptr;
        if (letter == 'x') {
            // Written as a negated range so that a NaN is refused too. For 2x = 6, c is 3 and the
            // line runs the window's full height at x = 3.
            if (!(m_xmin <= c && c <= m_xmax))
                return nullptr;
            first = MPoint(c, m_ymin);
            second = MPoint(c, m_ymax);
        } else {
            if (!(m_ymin <= c && c <= m_ymax))
                return nullptr;
            first = MPoint(m_xmin, c);
            second = MPoint(m_xmax, c);
        }
    } else {
        if (!((letters[0] == 'x' && letters[1] == 'y') || (letters[0] == 'y' && letters[1] == 'x')))
            return nullptr;
        auto written = [&](char letter) {
            return equation.Left().HasVariable(letter) || equation.Right().HasVariable(letter)
                       ? letter
                       : char(std::toupper(static_cast<unsigned char>(letter)));
        };
        const char xl = written('x');
        const char yl = written('y');
        MExpression Y;
        MExpression X;
        if (!SolveFor(equation, yl, Y) || !SolveFor(equation, xl, X))
            return nullptr;
        // If a letter cancels out, as in x + y = y + 3, there is no sloping line to cut, and
        // ValueAt would lack its one variable.
        if (!Y.HasVariable(xl) || !X.HasVariable(yl))
            return nullptr;
        double ya = 0;
        double yb = 0;
        double xc = 0;
        double xd = 0;
        if (!ValueAt(Y, m_xmin, ya) || !ValueAt(Y, m_xmax, yb) || !ValueAt(X, m_ymin, xc) || !ValueAt(X, m_ymax, xd))
            return nullptr;
        // A and B are the crossings with the left and right edges, C and D with the bottom and
        // top. For x + y = 4 in a window of -10 to 10, A (-10, 14) and C (14, -10) fall outside,
        // leaving B (10, -6) and D (-6, 10).
        const MPoint A(m_xmin, ya);
        const MPoint B(m_xmax, yb);
        const MPoint C(xc, m_ymin);
        const MPoint D(xd, m_ymax);
        std::vector<MPoint> ends;
        if (ContainsPoint(A))
            ends.push_back(A);
        if (ContainsPoint(B))
            ends.push_back(B);
        // A line through a corner meets two edges at one point, which must count once: for y = x,
        // C equals A and D equals B.
        for (const MPoint& p : {C, D}) {
            if (ContainsPoint(p) && p.IsNotEqual(A) && p.IsNotEqual(B))
                ends.push_back(p);
        }
        // A line that misses the window gives no ends, and one that only touches a corner gives
        // one.
        if (ends.size() != 2)
            return nullptr;
        first = ends[0];
        second = ends[1];
        if (second.x < first.x)
            std::swap(first, second);
    }
    if (!HasUsableScales() || (std::fabs(first.x - second.x) < MathObjectTolerance && std::fabs(first.y - second.y) < MathObjectTolerance))
        return nullptr;
    auto* line = new MLineSegment(first, second, CString());
    // The ends become page units here, so the window tests above must come first.
    ShapeGraphToPage(*line);
    line->Style().SetWidth(LineWidth);
    line->Style().SetPattern(PatternSolid);
    line->PropagateStyle();
    line->AddArrows(1.0, false);
    Add(line);
    return line;
}
