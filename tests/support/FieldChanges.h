// FieldChanges: one tree and a table of changes to it, each of one field that an encoding of the tree
// must tell apart, for the tests of the memos that keep results by an encoding of their inputs.
#pragma once

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariableList.h"
#include "MVectorVar.h"

#include <vector>

namespace field_changes {

inline MVariableList VariablesOf(const MVariableEntry& entry, bool normalised)
{
    MVariableList list;
    list.Append(entry);
    if (normalised)
        list.Normalize();
    return list;
}

// 3x^2 + sin(x) + 1/2, every node and term marked dirty, so that a setter that marks them changes nothing
// but the field it sets.
inline MExpression DirtyTree()
{
    MExpression sine;
    Sin(sine, MExpression(MTerm('x', 1)));
    MTerm leaf(MNumber(3));
    leaf.SetVariables(VariablesOf(MVariableEntry('x', 2), true));
    MExpression sum(NodeSum, new MExpression(leaf), new MExpression(sine));
    sum.Children().Add(new MExpression(MTerm(MNumber(1, 2, 0))));
    std::vector<MExpression*> nodes{&sum};
    while (!nodes.empty()) {
        MExpression* node = nodes.back();
        nodes.pop_back();
        node->SetState(SimplifyStateDirty);
        node->Term().SetNormalisedState(false);
        for (int32_t i = 0; i < node->GetChildCount(); ++i)
            nodes.push_back(node->GetChild(i));
    }
    return sum;
}

inline MTerm& Leaf(MExpression& e)
{
    return e.GetChild(0)->Term();
}

inline MExpression& Sine(MExpression& e)
{
    return *e.GetChild(1);
}

inline MTerm& Half(MExpression& e)
{
    return e.GetChild(2)->Term();
}

struct FieldChange
{
    const char* field;
    void (*change)(MExpression& e);
    // The field keeps a tree from being encoded at all (what the encoding leaves out).
    bool refused;
};

// One field of one node of DirtyTree() changed per row; the last four set a field that is refused.
inline const std::vector<FieldChange>& FieldChanges()
{
    static const std::vector<FieldChange> rows = {
        {"node type", [](MExpression& e) { Sine(e).SetNodeType(NodeCos); }, false},
        {"child count", [](MExpression& e) { e.Children().Add(new MExpression(MTerm(0))); }, false},
        {"fraction style", [](MExpression& e) { e.ApplyDisplayOption(FractionInline, true); }, false},
        {"product style", [](MExpression& e) { e.ApplyDisplayOption(ProductTimesSign, true); }, false},
        {"term style", [](MExpression& e) { e.ApplyDisplayOption(TermBracketNegatives, true); }, false},
        {"juxtaposition style", [](MExpression& e) { e.ApplyDisplayOption(JuxtaposeBracketImaginary, true); }, false},
        {"angle unit", [](MExpression& e) { Sine(e).ApplyDisplayOption(AngleRadians, true); }, false},
        {"node state", [](MExpression& e) { Sine(e).SetState(SimplifyStateStandard); }, false},
        {"term state", [](MExpression& e) { Leaf(e).SetNormalisedState(true); }, false},
        {"integer coefficient", [](MExpression& e) { Leaf(e).SetCoefficient(MNumber(4)); }, false},
        {"coefficient kind, equal value", [](MExpression& e) { Leaf(e).SetCoefficient(MNumber(6, 2, 0)); }, false},
        {"imaginary flag", [](MExpression& e) { Leaf(e).SetCoefficient(MNumber(3, 1)); }, false},
        {"numerator", [](MExpression& e) { Half(e).SetCoefficient(MNumber(3, 2, 0)); }, false},
        {"denominator", [](MExpression& e) { Half(e).SetCoefficient(MNumber(1, 3, 0)); }, false},
        {"fraction in other terms", [](MExpression& e) { Half(e).SetCoefficient(MNumber(2, 4, 0)); }, false},
        {"decimal of equal value", [](MExpression& e) { Half(e).SetCoefficient(MNumber(0.5)); }, false},
        {"exponent", [](MExpression& e) { Leaf(e).SetExponent('x', 3); }, false},
        {"variable added", [](MExpression& e) { Leaf(e).SetExponent('y', 1); }, false},
        {"variable code", [](MExpression& e) { Leaf(e).SetVariables(VariablesOf(MVariableEntry('y', 2), true)); },
         false},
        {"variables not normalised",
         [](MExpression& e) { Leaf(e).SetVariables(VariablesOf(MVariableEntry('x', 2), false)); }, false},
        {"subscript",
         [](MExpression& e) {
             MVariableEntry entry('x', 2);
             entry.SetTextSubscript("1");
             Leaf(e).SetVariables(VariablesOf(entry, true));
         },
         true},
        {"payload object", [](MExpression& e) { *e.GetChild(2) = MExpression(MVectorVar('v', nullptr)); }, true},
        {"node layout", [](MExpression& e) { Sine(e).SetCachedExtent(MPrintExtent()); }, true},
        {"term layout", [](MExpression& e) { Leaf(e).SetCachedExtent(MPrintExtent()); }, true},
    };
    return rows;
}

} // namespace field_changes
