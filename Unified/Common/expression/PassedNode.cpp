// PassedNode: a node and the standard-pass copy that equality compares it by, made once.
#include "PassedNode.h"

#include "MExpression.h"

#include "SimplifierServices.h"

namespace {

constexpr int LookedUpNodes = 4;

} // namespace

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
        // The same copies come back in every comparison of a long sum's terms; a node of a few nodes is
        // passed again sooner than it is looked up.
        if (m_node->NodeCountUpTo(LookedUpNodes) >= LookedUpNodes)
            RunKeptStandardPass(*m_passed);
        else
            RunStandardPass(*m_passed, nullptr);
    }
    return *m_passed;
}
