// PassedNode: a node and the standard-pass copy that equality compares it by, made once.
#include "PassedNode.h"

#include "MExpression.h"

#include "SimplifierServices.h"

namespace {

constexpr int LookedUpNodes = 4;

PassedFormLookUp g_lookUp = nullptr;

} // namespace

PassedNode::PassedNode(const MExpression& node) : m_node(&node) {}

PassedNode::~PassedNode() = default;
PassedNode::PassedNode(PassedNode&&) noexcept = default;
PassedNode& PassedNode::operator=(PassedNode&&) noexcept = default;

const MExpression& PassedNode::Passed()
{
    if (m_node->GetState() == SimplifyStateStandard)
        return *m_node;
    if (m_form)
        return *m_form;
    // The same copies come back in every comparison of a long sum's terms; a node of a few nodes is
    // passed again sooner than it is looked up. A kept result is compared as it is, not copied.
    if (m_node->NodeCountUpTo(LookedUpNodes) >= LookedUpNodes) {
        m_form = g_lookUp ? g_lookUp(*m_node, m_passed) : nullptr;
        if (!m_form) {
            m_passed.reset(new MExpression(*m_node));
            RunKeptStandardPass(*m_passed);
        }
    } else {
        m_passed.reset(new MExpression(*m_node));
        RunStandardPass(*m_passed, nullptr);
    }
    if (!m_form)
        m_form = m_passed.get();
    return *m_form;
}

void SetPassedFormLookUp(PassedFormLookUp lookUp)
{
    g_lookUp = lookUp;
}
