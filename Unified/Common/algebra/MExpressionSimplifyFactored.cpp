// MExpression: the factored simplification pass (mode 601) by node type.
#include "MEvaluation.h"
#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MMatrix.h"

#include "ExpressionSyntax.h"
#include "MSimplifyOptions.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"
#include "NodeShapes.h"

namespace {

// Sums below this many nodes are looked up in the pass memo. Their pass expands a copy and runs the
// factoring searches, and the same small sum comes back to it unchanged, above all the argument of a
// root or absolute value from every term that carries it. Larger sums rarely come back whole, and their
// look-ups and kept copies would cost more than they save.
constexpr int KeptSumNodes = 32;

// The pass memo looks such sums up by the same encoding and context as the function nodes, so what it
// hands out is what the pass gives on them.
bool IsKeptSum(const MExpression& e)
{
    return e.GetNodeType() == NodeSum && e.NodeCountUpTo(KeptSumNodes) < KeptSumNodes;
}

} // namespace

void MExpression::SimplifyNodeFactored(MSimplifyOptions* options)
{
    if (m_state == SimplifyStateFactored)
        return;
    PassMemo memo(*this, options, RulePassFactored, IsKeptSum(*this));
    if (const MExpression* kept = memo.Kept()) {
        BecomeKeptResult(*kept);
        return;
    }
    SimplifyNesting level;
    bool counted = false;
    if (!EnterPass(options, counted))
        return;
    switch (m_type) {
    case NodeSum:
        FactoredSum(options);
        break;
    case NodeProduct:
        FactoredProduct(options);
        break;
    case NodeQuotient:
        FactoredQuotient(options);
        break;
    case NodePower:
        FactoredPower(options);
        break;
    case NodeTerm:
        // A term already normalised is left as it is.
        m_term.Normalize(MSimplifyMode::Standard);
        break;
    case NodeAbs:
        FactoredAbs(options);
        break;
    case NodeRoot:
        FactoredRoot(options);
        break;
    default:
        SimplifyOtherNode(options, true);
        break;
    }
    // Trigonometric nodes, also those a handler produced, get their children and their exact values.
    if (IsTrigNodeType(m_type)) {
        SimplifyChildrenFactored(options);
        ExactTrigValueRule();
    }
    if (IsInverseTrigNodeType(m_type)) {
        SimplifyChildrenFactored(options);
        ExactInverseTrigRule();
    }
    LeavePass(options, counted, SimplifyStateFactored);
    memo.Keep(*this, options);
}

void MExpression::FactoredSum(MSimplifyOptions* options)
{
    Flatten();
    UnwrapSingleChild();
    MExpression expanded(*this);
    expanded.SimplifyNode(options);
    if (expanded.m_type == NodeTerm) {
        // x + x -> 2x without factoring.
        *this = std::move(expanded);
        return;
    }
    SimplifyChildrenFactored(options);
    if (!IsLegal())
        return;
    if (IsIdentical(expanded)) {
        Factor(options);
        return;
    }
    Factor(options);
    expanded.Factor(options);
    // Keep the factored form of the expanded sum when it is no worse than this one.
    bool takeExpanded = false;
    if (expanded.m_type == NodeProduct && m_type != NodeProduct)
        takeExpanded = true;
    else if (expanded.m_type == NodeTerm && m_type != NodeTerm)
        takeExpanded = true;
    else if (expanded.m_type == NodeSum && m_type == NodeSum)
        takeExpanded = expanded.Size() < Size() || (HasSumInsideProduct() && !expanded.HasSumInsideProduct());
    if (takeExpanded)
        *this = std::move(expanded);
}

void MExpression::FactoredProduct(MSimplifyOptions* options)
{
    SimplifyChildrenFactored(options);
    if (!IsLegal())
        return;
    Flatten();
    // 0·a -> 0 (a matrix keeps the product); the later steps find nothing to do on the leaf.
    if (HasZeroFactor(*this) && !ContainsNodeType(NodeMatrix))
        BecomeLeaf(MTerm(0));
    UnwrapSingleChild();
    LiftQuotientFactor(RulePassFactored, options);
    SimplifyChildrenFactored(options);
    if (!IsLegal())
        return;
    CombineRootFactors(RulePassFactored, options);
    CombineAbsoluteValueFactors(RulePassFactored, options);
    Flatten();
    CombineLeafFactors();
    if (HasArrayFactor(*this)) {
        MultiplyMatrixFactors(RulePassFactored);
        ScaleVectorByTerm(RulePassFactored);
    }
    LiftQuotientFactor(RulePassFactored, options);
    RemoveUnitFactors();
    UnwrapSingleChild();
    MoveLeafFactorFirst();
    OrderProductFactors();
    MoveVectorFactorsLast();
}

void MExpression::FactoredQuotient(MSimplifyOptions* options)
{
    SimplifyChildrenFactored(options);
    if (!IsLegal())
        return;
    if (InvertInnerDenominator())
        SimplifyNodeFactored(options);
    // A rule that re-ran this pass on the node has finished it.
    if (m_state == SimplifyStateFactored)
        return;
    FlattenQuotientNumerator(RulePassFactored, options);
    if (m_state == SimplifyStateFactored)
        return;
    ApplyZeroRule();
    CancelCommonFactors(options);
    ReduceLeafCoefficients();
    RationalizeDenominator(RulePassFactored, options);
    MakeDenominatorPositive(options);
    RemoveUnitFactors();
    UnwrapSingleChild();
    if (m_type == NodeQuotient) {
        if (m_children.At(0))
            CancelNegativeOneFactors(*m_children.At(0), options);
        if (m_children.At(1))
            CancelNegativeOneFactors(*m_children.At(1), options);
    } else if (m_type == NodeProduct) {
        CancelNegativeOneFactors(*this, options);
    }
}

void MExpression::FactoredPower(MSimplifyOptions* options)
{
    SimplifyChildrenFactored(options);
    if (!IsLegal())
        return;
    FlattenPowerOfPower(options);
    EvaluateConstantPowerOrLog();
    AbsToEvenPower();
    PowerOfMatchingLog();
    RationalExponentToRoot(RulePassFactored, options);
    ReduceRootPower(RulePassFactored, options);
    if (options && options->alternateQuotientRules)
        DistributePowerOverQuotient(RulePassFactored, options);
    // Powers of sums are never multiplied out here.
    ExpandPowerToProduct(RulePassFactored, options);
    DistributePowerOverProduct(RulePassFactored, options);
    PowerOfLeafTerm(RulePassFactored, options);
    ApplyTrivialPowerRules();
    NegativeExponentToQuotient(RulePassFactored, options);
}

void MExpression::FactoredAbs(MSimplifyOptions* options)
{
    FlattenNestedAbs();
    MExpression* argument = m_children.At(0);
    if (m_type != NodeAbs || !argument)
        return;
    argument->SimplifyNodeFactored(options);
    if (!argument->IsLegal()) {
        Reset();
        return;
    }
    argument->CollectPowers(options);
    double value = 0;
    if (argument->Evaluate(value, 0, 0)) {
        if (value < 0) {
            *argument *= MExpression::MinusOne;
            argument->SimplifyNode(options);
        }
        ReplaceByChild(0);
        return;
    }
    if (IsKnownNonNegative(*argument))
        ReplaceByChild(0);
}

void MExpression::FactoredRoot(MSimplifyOptions* options)
{
    MExpression* index = m_children.At(0);
    if (!index || !m_children.At(1))
        return;
    // The index takes the standard pass; the radicand is left to the rules.
    index->SimplifyNode(options);
    if (!index->IsLegal() || index->IsEqual(MExpression::Zero)) {
        Reset();
        return;
    }
    FlattenNestedRoots(options);
    ExtractPerfectPowers(RulePassFactored, options);
    ApplyTrivialRootRules(options);
    RootOfQuotient(RulePassFactored, options);
}
