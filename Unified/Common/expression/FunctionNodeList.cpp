// FunctionNodeList: the function nodes of one tree, kept for comparing the tree with many others.
#include "FunctionNodeList.h"

#include "MExpression.h"
#include "MExpressionArray.h"
#include "MNumber.h"
#include "MTerm.h"

namespace FunctionNodeListExact {

// Integer coefficients compare exactly; others compare within a tolerance, which is not transitive.
bool ExactTree(const MExpression& node)
{
    const int32_t type = node.GetNodeType();
    if (IsPayloadType(type) || type == NodeIllegal)
        return false;
    if (type == NodeTerm) {
        // Equality compares the terms' normal forms.
        const MTerm& term = node.GetTerm();
        MNumber c = term.GetCoefficient();
        if (term.GetState() != TermStateNormal) {
            MTerm normal(term);
            normal.Normalize(MSimplifyMode::Shortest);
            c = normal.GetCoefficient();
        }
        return c.IsInteger() && !c.IsImaginary();
    }
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const MExpression* child = node.GetChild(i);
        if (!child || !ExactTree(*child))
            return false;
    }
    return true;
}

} // namespace FunctionNodeListExact

int32_t FunctionNodeList::Classes::ClassOf(const MExpression& node)
{
    if (!FunctionNodeListExact::ExactTree(node))
        return -1;
    for (size_t i = 0; i < m_representatives.size(); ++i) {
        if (m_representatives[i]->IsIdentical(node))
            return int32_t(i);
    }
    m_representatives.emplace_back(new MExpression(node));
    return int32_t(m_representatives.size() - 1);
}

FunctionNodeList::FunctionNodeList(const MExpression& tree, Classes* classes)
{
    MExpressionArray list;
    tree.CollectFunctionNodes(list);
    m_nodes.reserve(size_t(list.GetCount()));
    m_classes.reserve(size_t(list.GetCount()));
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        m_nodes.emplace_back(*list.At(i));
        m_classes.push_back(classes ? classes->ClassOf(*list.At(i)) : -1);
    }
}

// Every node of each list has an equal node of its type in the other. Two nodes of one class are
// identical, which equality takes as equal before anything else.
bool FunctionNodeList::HaveDifferent(FunctionNodeList& a, FunctionNodeList& b)
{
    const auto equal = [](FunctionNodeList& la, size_t i, FunctionNodeList& lb, size_t j) {
        PassedNode& x = la.m_nodes[i];
        PassedNode& y = lb.m_nodes[j];
        if (x.Node().GetNodeType() != y.Node().GetNodeType())
            return false;
        if (la.m_classes[i] >= 0 && la.m_classes[i] == lb.m_classes[j])
            return true;
        return IsEqualPassed(x, y);
    };
    std::vector<bool> marked(b.m_nodes.size(), false);
    for (size_t i = 0; i < a.m_nodes.size(); ++i) {
        bool found = false;
        for (size_t j = 0; j < b.m_nodes.size(); ++j) {
            if (equal(a, i, b, j)) {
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
        bool found = false;
        for (size_t i = 0; i < a.m_nodes.size() && !found; ++i)
            found = equal(b, j, a, i);
        if (!found)
            return true;
    }
    return false;
}
