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
    // The node's copy after one standard pass; the node itself when it is in the standard state. Inside a
    // simplification it may be the result the pass memo keeps, which lasts until the outermost call ends.
    const MExpression& Passed();

private:
    const MExpression* m_node;
    std::unique_ptr<MExpression> m_passed;
    const MExpression* m_form = nullptr;
};

// Installed by the algebra layer: the standard-pass form of a node for Passed(), either a result the pass
// memo keeps or a copy passed into copy, with everything the kept pass on a copy does; null when the node
// takes the general path.
using PassedFormLookUp = const MExpression* (*)(const MExpression& node, std::unique_ptr<MExpression>& copy);
void SetPassedFormLookUp(PassedFormLookUp lookUp);

// MExpression::IsEqual of the two nodes, over the copies kept with them.
bool IsEqualPassed(PassedNode& a, PassedNode& b);
