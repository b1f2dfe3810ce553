// PassedNode: a node and the standard-pass copy that equality compares it by, made once.
#include "PassedNode.h"

#include "MExpression.h"

#include "SimplifierServices.h"

PassedNode::PassedNode(const MExpression& node) : m_node(&node) {}

PassedNode::~PassedNode() = default;
PassedNode::PassedNode(PassedNode&&) noexcept = default;
PassedNode& PassedNode::operator=(PassedNode&&) noexcept = default;

const MExpression& PassedNode::Passed()
{
    if (m_node->GetState() == SimplifyStateStandard)
        return *m_node;
    if (!m_passed) {
        m_passed.reset(new MExpression(*m_node));
        RunKeptStandardPass(*m_passed);
    }
    return *m_passed;
}
