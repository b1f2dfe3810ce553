// FunctionNodeList: the function nodes of one tree, kept for comparing the tree with many others.
#pragma once

#include "PassedNode.h"

#include <vector>

class MExpression;

// Combining like terms of a sum asks of every pair of terms whether they hold different function nodes;
// each term's nodes, and the standard-pass copies their comparisons need, are found once. The tree must
// stay unchanged while the list lives.
class FunctionNodeList
{
public:
    explicit FunctionNodeList(const MExpression& tree);

    // MExpression::HaveDifferentFunctionNodes of the two trees.
    static bool HaveDifferent(FunctionNodeList& a, FunctionNodeList& b);

private:
    std::vector<PassedNode> m_nodes;
};
