// FunctionNodeList: the function nodes of one tree, kept for comparing the tree with many others.
#include "FunctionNodeList.h"

#include "MExpression.h"
#include "MExpressionArray.h"

FunctionNodeList::FunctionNodeList(const MExpression& tree)
{
    MExpressionArray list;
    tree.CollectFunctionNodes(list);
    m_nodes.reserve(size_t(list.GetCount()));
    for (int32_t i = 0; i < list.GetCount(); ++i)
        m_nodes.emplace_back(*list.At(i));
}

// Every node of each list has an equal node of its type in the other.
bool FunctionNodeList::HaveDifferent(FunctionNodeList& a, FunctionNodeList& b)
{
    std::vector<bool> marked(b.m_nodes.size(), false);
    for (PassedNode& x : a.m_nodes) {
        bool found = false;
        for (size_t j = 0; j < b.m_nodes.size(); ++j) {
            PassedNode& y = b.m_nodes[j];
            if (y.Node().GetNodeType() == x.Node().GetNodeType() && IsEqualPassed(x, y)) {
                marked[j] = true;
                found = true;
                break;
            }
        }
        if (!found)
            return true;
    }
    for (size_t j = 0; j < b.m_nodes.size(); ++j) {
        if (marked[j])
            continue;
        PassedNode& y = b.m_nodes[j];
        bool found = false;
        for (size_t i = 0; i < a.m_nodes.size() && !found; ++i) {
            PassedNode& x = a.m_nodes[i];
            found = x.Node().GetNodeType() == y.Node().GetNodeType() && IsEqualPassed(y, x);
        }
        if (!found)
            return true;
    }
    return false;
}
