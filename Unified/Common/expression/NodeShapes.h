// NodeShapes: tests of a node's shape shared by the typesetting, the passes and the rules.
#pragma once

#include "MExpression.h"

#include <cstdint>

// sin ... cot.
inline bool IsTrigNodeType(int32_t type)
{
    return type >= NodeSin && type <= NodeCot;
}

// arcsin, arccos, arctan, arcsec, arccsc, arccot (two runs of the type codes).
inline bool IsInverseTrigNodeType(int32_t type)
{
    return (type >= NodeArcSin && type <= NodeArcTan) || (type >= NodeArcSec && type <= NodeArcCot);
}

inline bool IsTrigOrInverseTrigNodeType(int32_t type)
{
    return IsTrigNodeType(type) || IsInverseTrigNodeType(type);
}

inline bool IsLeaf(const MExpression* e)
{
    return e && e->GetNodeType() == NodeTerm;
}

// A leaf whose coefficient is zero, whatever its variables (0x counts).
inline bool IsZeroCoefficientLeaf(const MExpression* e)
{
    return IsLeaf(e) && e->GetTerm().GetCoefficient().IsZero();
}

// A leaf without variables whose coefficient is zero (a decimal within the zero tolerance counts).
inline bool IsZeroConstantLeaf(const MExpression* e)
{
    return IsLeaf(e) && e->GetTerm().CountVariables(false, false) == 0 && e->GetTerm().GetCoefficient().IsZero();
}

// The leaf 0 as an exact integer.
inline bool IsIntegerZeroLeaf(const MExpression* e)
{
    return e && e->EqualsInteger(0);
}

// A power with both its children present.
inline bool IsPowerNode(const MExpression* e)
{
    return e && e->GetNodeType() == NodePower && e->GetChildCount() == 2 && e->GetChild(0) && e->GetChild(1);
}

// A root (index and radicand) with both its children present.
inline bool IsRootNode(const MExpression* e)
{
    return e && e->GetNodeType() == NodeRoot && e->GetChildCount() == 2 && e->GetChild(0) && e->GetChild(1);
}
