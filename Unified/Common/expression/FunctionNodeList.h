// FunctionNodeList: the function nodes of one tree, kept for comparing the tree with many others.
#pragma once

#include "PassedNode.h"

#include <memory>
#include <vector>

class MExpression;

// Combining like terms of a sum asks of every pair of terms whether they hold different function nodes;
// each term's nodes, and the standard-pass copies their comparisons need, are found once. The tree must
// stay unchanged while the list lives.
class FunctionNodeList
{
public:
    // The function nodes of the terms of one sum sorted into classes of identical nodes, so that two
    // identical nodes (the same function of the same argument in many terms) are known equal without
    // walking them again. Only trees whose identity is exact join a class: leaves with real integer
    // coefficients and no payload objects, for which being identical is transitive.
    class Classes
    {
    public:
        // The node's class, or -1 when it joins none.
        int32_t ClassOf(const MExpression& node);

    private:
        std::vector<std::unique_ptr<MExpression>> m_representatives;
    };

    explicit FunctionNodeList(const MExpression& tree, Classes* classes = nullptr);

    // MExpression::HaveDifferentFunctionNodes of the two trees.
    static bool HaveDifferent(FunctionNodeList& a, FunctionNodeList& b);

private:
    std::vector<PassedNode> m_nodes;
    std::vector<int32_t> m_classes;
};
