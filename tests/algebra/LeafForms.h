// Test helper: parses an expression text and folds products and integer powers of leaves into leaves,
// the form the simplifier gives them (the rules under test expect leaf terms such as 3x^2).
#pragma once

#include "MExpression.h"
#include "MTerm.h"

inline void FoldLeaves(MExpression& e)
{
    for (int i = 0; i < e.GetChildCount(); ++i)
        FoldLeaves(*e.GetChild(i));
    const MExpression* a = e.GetChild(0);
    const MExpression* b = e.GetChild(1);
    int k = 0;
    if (e.GetNodeType() == NodePower && a && b && a->GetNodeType() == NodeTerm && b->GetIntegerConstant(k)
        && a->GetTerm().GetCoefficient().EqualsInteger(1) && a->GetTerm().GetVariables().GetCount() == 1) {
        // x^k as one leaf (k may be negative).
        const MVariableEntry entry = a->GetTerm().GetVariables().GetEntry(0);
        MVariableEntry raised(entry.GetCode(), entry.GetExponent() * k);
        MTerm term(raised);
        e = MExpression(term);
        return;
    }
    if (e.GetNodeType() != NodeProduct || e.GetChildCount() == 0)
        return;
    MTerm product(1);
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (e.GetChild(i)->GetNodeType() != NodeTerm)
            return;
        product.MultiplyBy(e.GetChild(i)->GetTerm());
    }
    e = MExpression(product);
}

// The parsed text with its leaf products and powers folded.
inline MExpression Leafy(const char* text)
{
    MExpression e(text);
    FoldLeaves(e);
    return e;
}
