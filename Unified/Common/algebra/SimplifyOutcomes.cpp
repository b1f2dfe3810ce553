// SimplifyOutcomes: the kept results of whole simplifications, by the key of the input and the mode.
#include "SimplifyOutcomes.h"

#include "MExpression.h"

#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

namespace {

constexpr int MaxOutcomes = 4096;
// Results larger than this are not kept: the memo stays within some tens of megabytes.
constexpr int MaxKeptNodes = 2000;
// Larger inputs are not looked up: a question's trees are far smaller, and a large tree's key costs
// more than the rare repeat saves.
constexpr int MaxKeyedNodes = 150;

thread_local ResultMemo<MExpression> t_outcomes(MaxOutcomes);

} // namespace

SimplifyOutcome::SimplifyOutcome(const MExpression& node, MSimplifyMode mode)
{
    if (node.GetNodeType() == NodeTerm || SimplifyNesting::Depth() != 0 || CommonTermExtractionDepth() != 0
        || DerivativeNestingDepth() != 0 || node.NodeCountUpTo(MaxKeyedNodes + 1) > MaxKeyedNodes)
        return;
    m_key.Add(node).Add(int32_t(mode));
    m_mayKeep = m_key.IsUsable();
    m_kept = t_outcomes.Find(m_key);
}

void ForgetSimplifyOutcomes()
{
    t_outcomes.Forget();
}

void SimplifyOutcome::Keep(const MExpression& result)
{
    if (!m_mayKeep || m_kept || result.NodeCountUpTo(MaxKeptNodes + 1) > MaxKeptNodes
        || !MemoKey::CanHold(result))
        return;
    t_outcomes.Keep(m_key, result);
}
