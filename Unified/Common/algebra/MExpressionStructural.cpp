// MExpression: structural normalisation of the tree: flattening nested sums and products, normalising leaf terms.
#include "MExpression.h"

#include "MSimplifyOptions.h"

bool MExpression::Flatten()
{
    if (m_type != NodeSum && m_type != NodeProduct && m_type != NodeCompose)
        return false;
    if (!HasChildOfType(m_type))
        return false;
    MarkDirty();
    bool matrixSeen = false;
    for (int32_t i = 0; i < m_children.GetCount();) {
        MExpression* child = m_children.At(i);
        if (!child) {
            ++i;
            continue;
        }
        const bool holdsMatrix = m_type == NodeProduct && child->ContainsNodeType(NodeMatrix);
        // Matrix products keep their grouping: only the first matrix-holding factor is spliced.
        const bool splice = child->m_type == m_type && !(holdsMatrix && matrixSeen);
        matrixSeen = matrixSeen || holdsMatrix;
        if (!splice) {
            ++i;
            continue;
        }
        const int32_t spliced = child->m_children.GetCount();
        m_children.SpliceChildrenAt(i);
        child->m_children.RemoveAll();
        delete child;
        i += spliced;
    }
    return true;
}

void MExpression::FlattenTree()
{
    if (m_type == NodeIllegal)
        return;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->FlattenTree();
    }
    if (m_type == NodeSum || m_type == NodeProduct) {
        Flatten();
        UnwrapSingleChild();
    }
}

void MExpression::NormalizeLeafTerms()
{
    if (m_type == NodeIllegal)
        return;
    if (m_type == NodeTerm) {
        m_term.Normalize(SimplifyFlatten);
        m_layoutCached = 0;
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->NormalizeLeafTerms();
    }
}
