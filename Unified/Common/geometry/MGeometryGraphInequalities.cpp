// MGeometryGraph: one inequality in x and y, or a system of them: the boundary curves, dashed for strict
// relations, and the shaded side or common region.
#include "MGeometryGraph.h"

#include "GraphHelpers.h"
#include "MGeometryGraphInequalities.h"

#include "MInequality.h"

#include "MExpression.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int32_t ArrowheadWidth = 25;
constexpr int32_t BoundaryWidth = 30;

bool IsSoleLetter(const MExpression& side, char letter)
{
    return side.IsEqual(MExpression(CString(letter)));
}

bool IsStrict(int32_t relation)
{
    return relation == RelationLess || relation == RelationGreater;
}

// The shape's style taken from its first child, with the width, passed down.
void StyleGroup(MShape& group, int32_t width)
{
    if (group.GetCount() > 0) {
        if (MGeometryElement* first = group.GetAt(0))
            group.SetElementStyle(first->Style());
    }
    // The width is set after the style is copied, which would otherwise overwrite it.
    group.Style().SetWidth(width);
    group.PropagateStyle();
}

// The leaves the curve drawer made, moved into the groups; whatever is left of the curve is deleted.
void SplitCurve(MShape& curve, MShape* lines, MShape* arrowheads, MShape* points)
{
    curve.ExtractPolyLines(lines);
    curve.ExtractPolygons(arrowheads);
    curve.ExtractPointElements(points);
    while (curve.GetCount() > 0)
        delete curve.DetachAt(0);
}

} // namespace

// Works on its own copy, so the caller's inequality keeps its sides and relation. For 3 > y the
// sides are exchanged to y < 3, giving boundary 3, ShadeBelow and functionOfX 1. When false is
// returned, functionOfX may already have been written, so the outputs are not to be used.
bool InequalityBoundary(MInequality inequality, MExpression& boundary, int32_t& mode, int32_t& functionOfX)
{
    {
        const MExpression& L = inequality.Left();
        const MExpression& R = inequality.Right();
        // The y form has priority: x < y turns into y > x, while y < x stays as it is although its
        // right side is a lone x.
        if ((IsSoleLetter(R, 'y') && !L.HasVariable('y')) || (IsSoleLetter(R, 'Y') && !L.HasVariable('Y')))
            inequality.Reverse();
        else if (!IsSoleLetter(L, 'y')
                 && ((IsSoleLetter(R, 'x') && !L.HasVariable('x')) || (IsSoleLetter(R, 'X') && !L.HasVariable('X'))))
            inequality.Reverse();
    }
    const MExpression& L = inequality.Left();
    const MExpression& R = inequality.Right();
    CString letters;
    R.VariableLetters(letters, false);
    auto has = [&](char c) { return letters.FindChar(c) >= 0; };
    // A letter found on both sides, as in y < y + x, is not solved for but refused.
    if ((IsSoleLetter(L, 'y') && !has('y')) || (IsSoleLetter(L, 'Y') && !has('Y')))
        functionOfX = 1;
    else if ((IsSoleLetter(L, 'x') && !has('x')) || (IsSoleLetter(L, 'X') && !has('X')))
        functionOfX = 0;
    else
        return false;
    // The relation is read after the exchange, so it matches the new order of the sides.
    switch (inequality.GetRelation()) {
    case RelationLess:
    case RelationLessOrEqual:
        mode = MGeometryGraph::ShadeBelow;
        break;
    case RelationGreater:
    case RelationGreaterOrEqual:
        mode = MGeometryGraph::ShadeAbove;
        break;
    default:
        return false;
    }
    boundary = R;
    return true;
}

void EmphasiseCurvePair(MShape* arrowheads, MShape* curve, int32_t strict)
{
    if (arrowheads)
        StyleGroup(*arrowheads, ArrowheadWidth);
    if (curve) {
        StyleGroup(*curve, BoundaryWidth);
        if (strict) {
            // The dash is set after StyleGroup, which copies the first child's style over the
            // group's own, and it needs a second propagation to reach the curves.
            curve->Style().SetPattern(PatternBigDash);
            curve->PropagateStyle();
        }
    }
}

// Draws the boundary with GraphFunction, shades one side of it and regroups both under one shape
// in the graph. Discontinuity marks and asymptotes stay in the graph beside that shape.
MShape* MGeometryGraph::DrawInequality(const MInequality* inequality, int32_t curveColour, int32_t markColour,
                                       int32_t shadingColour, int32_t alpha, int32_t markDiscontinuities,
                                       int32_t verticalAsymptotes, int32_t horizontalAsymptote, double minimumStep)
{
    if (!inequality)
        return nullptr;
    MExpression boundary;
    int32_t mode = 0;
    int32_t functionOfX = 1;
    if (!InequalityBoundary(*inequality, boundary, mode, functionOfX))
        return nullptr;
    ApplyAngleUnit(boundary, functionOfX != 0);
    // Elements from this index on are those GraphFunction adds, which lets a failure remove just
    // them.
    const int32_t before = GetCount();
    MShape* curve = GraphFunction(boundary, curveColour, markColour, functionOfX, markDiscontinuities,
                                  verticalAsymptotes, horizontalAsymptote, minimumStep, nullptr);
    if (!curve) {
        // Marks drawn without a curve go too: a failure leaves the plane as it was.
        while (GetCount() > before)
            delete DetachAt(before);
        return nullptr;
    }
    MShape* shading = ShadeCurveOverWindow(&boundary, mode, functionOfX, shadingColour, alpha);
    // The shading is already in the graph when it comes back, so it is detached before it gets a
    // new parent. If there is none, an empty shape keeps the result at two children.
    if (shading)
        Detach(shading);
    else
        shading = new MShape;

    auto* lines = new MShape("Curve Group");
    auto* arrowheads = new MShape("Arrowhead Group");
    auto* points = new MShape("Point Elements Group");
    // Splitting empties the curve, so it must come before the three groups are added to it;
    // afterwards the same curve serves as their parent.
    SplitCurve(*curve, lines, arrowheads, points);
    EmphasiseCurvePair(arrowheads, lines, IsStrict(inequality->GetRelation()));
    curve->Add(lines);
    curve->Add(arrowheads);
    curve->Add(points);

    Detach(curve);
    curve->SetName("Boundary");
    shading->SetName("Shading");
    auto* result = new MShape("Inequality");
    result->Add(curve);
    result->Add(shading);
    Add(result);
    return result;
}

MShape* MGeometryGraph::DrawInequalitySystem(const MInequality* inequalities, int32_t count, int32_t curveColour,
                                             int32_t markColour, int32_t shadingColour, int32_t alpha,
                                             int32_t markDiscontinuities, int32_t verticalAsymptotes,
                                             int32_t horizontalAsymptote, double minimumStep,
                                             int32_t angleUnitFlag)
{
    if (!inequalities || count <= 0)
        return nullptr;
    struct Member
    {
        MExpression boundary;
        int32_t mode = 0;
        int32_t functionOfX = 1;
        bool strict = false;
    };
    std::vector<Member> members;
    std::vector<MExpression> functions;
    std::vector<int32_t> modes;
    double lo = m_xmin;
    double hi = m_xmax;
    // The inequalities are parsed before anything is drawn, so an unsuitable one returns null and
    // leaves the graph unchanged.
    for (int32_t k = 0; k < count; ++k) {
        Member m;
        if (!InequalityBoundary(inequalities[k], m.boundary, m.mode, m.functionOfX))
            return nullptr;
        if (angleUnitFlag)
            ApplyAngleUnit(m.boundary, m.functionOfX != 0);
        m.strict = IsStrict(inequalities[k].GetRelation());
        if (m.functionOfX) {
            functions.push_back(m.boundary);
            modes.push_back(m.mode);
        } else {
            // A bound on x only narrows the shaded range: x >= 1 and x < 4 in a window from -10 to
            // 10 give lo = 1 and hi = 4. It is evaluated without a variable, and a failure rejects
            // the whole system.
            double c = 0;
            if (!m.boundary.Evaluate(c, 0, 0.0))
                return nullptr;
            if (m.mode == ShadeBelow)
                hi = std::min(hi, c);
            else
                lo = std::max(lo, c);
        }
        members.push_back(m);
    }

    auto curves = std::make_unique<MShape>("Curve Group");
    auto arrowheads = std::make_unique<MShape>("Arrowhead Group");
    // Point elements are collected here and do not enter the result.
    MShape marks;
    for (size_t k = 0; k < members.size(); ++k) {
        const Member& m = members[k];
        MShape* drawn = GraphFunction(m.boundary, curveColour, markColour, m.functionOfX, markDiscontinuities,
                                      verticalAsymptotes, horizontalAsymptote, minimumStep, nullptr);
        // A boundary that yields no curve is skipped, but its inequality still limits the shading.
        // Numbers follow the input order, so a skipped boundary leaves a gap in the names.
        if (!drawn)
            continue;
        const int number = int(k) + 1;
        auto* lines = new MShape(FormatText("Boundary %i Curve", number));
        auto* heads = new MShape(FormatText("Boundary %i Arrowheads", number));
        SplitCurve(*drawn, lines, heads, &marks);
        EmphasiseCurvePair(heads, lines, m.strict);
        curves->Add(lines);
        arrowheads->Add(heads);
        DeleteElement(drawn);
    }

    MShape* shading = nullptr;
    // Contradictory bounds such as x > 4 and x < 1 give lo = 4, hi = 1 and an empty shading shape;
    // the boundaries are drawn all the same.
    if (lo < hi) {
        shading = ShadeSystemRange(functions.data(), modes.data(), int32_t(functions.size()), lo, hi, 1,
                                   shadingColour, alpha);
        if (shading)
            Detach(shading);
    }
    if (!shading)
        shading = new MShape;
    shading->SetName("Shading");
    auto* system = new MShape("System of Inequalities");
    system->Add(curves.release());
    system->Add(arrowheads.release());
    system->Add(shading);
    Add(system);
    return system;
}
