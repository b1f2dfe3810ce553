// PassedNode: a node and the standard-pass copy that equality compares it by, made once.
#pragma once

#include <memory>

class MExpression;

// IsEqual puts a copy of each operand not in the standard state through the standard pass. Where one node
// is compared with many others (function nodes of the terms of a long sum, pair by pair), the copy is made
// at its first comparison and reused. The node must stay unchanged while the object lives.
class PassedNode
{
public:
    explicit PassedNode(const MExpression& node);
    ~PassedNode();
    PassedNode(PassedNode&&) noexcept;
    PassedNode& operator=(PassedNode&&) noexcept;
    PassedNode(const PassedNode&) = delete;
    PassedNode& operator=(const PassedNode&) = delete;

    const MExpression& Node() const { return *m_node; }
    // The node's copy after one standard pass; the node itself when it is in the standard state.
    const MExpression& Passed();

private:
    const MExpression* m_node;
    std::unique_ptr<MExpression> m_passed;
};

// MExpression::IsEqual of the two nodes, over the copies kept with them.
bool IsEqualPassed(PassedNode& a, PassedNode& b);
