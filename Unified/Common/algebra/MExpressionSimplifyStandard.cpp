// MExpression: the standard simplification pass (mode 600) by node type, and the rules that belong to it.
#include "MEvaluation.h"
#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MMatrix.h"

#include "ExpressionSyntax.h"
#include "MSimplifyOptions.h"
#include "NumberHelpers.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"
#include "TrigValues.h"
#include "VariableCodes.h"
#include "NodeShapes.h"

#include <cmath>

void MExpression::SimplifyNode(MSimplifyOptions* options)
{
    if (m_state == SimplifyStateStandard)
        return;
    PassMemo memo(*this, options, RulePassStandard);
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
        SimplifySum(options);
        break;
    case NodeProduct:
        SimplifyProduct(options);
        break;
    case NodeQuotient:
        SimplifyQuotient(options);
        break;
    case NodePower:
        SimplifyPower(options);
        break;
    case NodeTerm:
        // Normalising also simplifies the exponent parts of the term in the same mode.
        if (m_term.GetState() != TermStateNormal)
            m_term.Normalize(MSimplifyMode::Shortest);
        break;
    case NodeAbs:
        SimplifyAbs(options);
        break;
    case NodeRoot:
        SimplifyRoot(options);
        break;
    case NodeLog:
        SimplifyLogNode(options);
        break;
    case NodeLeibniz:
        SimplifyLeibniz(options);
        break;
    default:
        SimplifyOtherNode(options, false);
        break;
    }
    LeavePass(options, counted, SimplifyStateStandard);
    memo.Keep(*this, options);
}

// The node types without a handler of their own, in either pass; factored names the pass.
void MExpression::SimplifyOtherNode(MSimplifyOptions* options, bool factored)
{
    const auto simplifyChildren = [&] {
        if (factored)
            SimplifyChildrenFactored(options);
        else
            SimplifyChildren(options);
    };
    const auto simplifyAgain = [&] {
        if (factored)
            SimplifyNodeFactored(options);
        else
            SimplifyNode(options);
    };
    const MSimplifyMode entryMode = factored ? MSimplifyMode::Factored : MSimplifyMode::Standard;
    // The factored pass gives trigonometric nodes their values after its handler instead.
    if (!factored && IsTrigNodeType(m_type)) {
        SimplifyChildren(options);
        if (IsLegal())
            ExactTrigValueRule();
        return;
    }
    if (!factored && IsInverseTrigNodeType(m_type)) {
        SimplifyChildren(options);
        ExactInverseTrigRule();
        return;
    }
    switch (m_type) {
    case NodeLog:
        // Only the factored pass comes here; the standard pass has SimplifyLogNode.
        simplifyChildren();
        if (m_type != NodeLog)
            break;
        ApplyTrivialLogRules();
        EvaluateConstantPowerOrLog();
        SimplifyLogValue();
        break;
    case NodeMatrix:
        if (m_matrix)
            m_matrix->SimplifyEntries(entryMode);
        break;
    case NodeLimit:
        // The factored pass keeps limits, compositions and derivatives as they are.
        if (factored)
            break;
        SimplifyChildren(options);
        if (!IsLegal())
            break;
        // The resolved function is simplified again from the top, whatever states the rewrite left.
        if (ResolveAbsInLimit() && m_children.At(2)) {
            m_children.At(2)->SetSimplifyState(SimplifyStateDirty, false);
            m_children.At(2)->SimplifyNode(options);
        }
        EvaluateLimit(RulePassStandard, options);
        break;
    case NodeCompose:
        if (factored)
            break;
        SimplifyChildren(options);
        Flatten();
        break;
    case NodeEvaluation: {
        MExpression value;
        if (m_evaluation && m_evaluation->IsComputable() && m_evaluation->ComputeValue(value)) {
            *this = std::move(value);
            MarkDirty();
            simplifyAgain();
        }
        break;
    }
    case NodeLagrange:
        if (!factored)
            SimplifyChildren(options);
        break;
    case NodeGreatestInteger:
        simplifyChildren();
        EvaluateGreatestInteger();
        // [a] = a when a only takes integer values.
        if (m_type == NodeGreatestInteger && m_children.At(0) && IsIntegerValued(*m_children.At(0)))
            ReplaceByChild(0);
        break;
    // The arguments are simplified only when the value was not computed, so (2+1)! becomes 3! here.
    case NodeFactorial:
        if (!EvaluateFactorial())
            simplifyChildren();
        break;
    case NodePermutations:
        if (!EvaluatePermutations())
            simplifyChildren();
        break;
    case NodeCombinations:
        if (!EvaluateCombinations())
            simplifyChildren();
        break;
    case NodeVector2D:
    case NodeVector3D:
        if (MExpVectorBase* vector = GetVectorObject())
            vector->GetComponents().SimplifyEntries(entryMode);
        break;
    case NodeNorm: {
        bool applied = EvaluateNorm();
        // The standard pass tries again once the children are simplified; the factored pass does not.
        if (!applied) {
            simplifyChildren();
            applied = !factored && IsLegal() && EvaluateNorm();
        }
        if (applied) {
            MarkDirty();
            simplifyAgain();
        }
        break;
    }
    default:
        // Summations, integrals, vector variables and illegal nodes only take the state (in the factored
        // pass also the node types above that it keeps).
        break;
    }
}

void MExpression::SimplifySum(MSimplifyOptions* options)
{
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (!child)
            continue;
        // Quotient terms are brought to their factored form first; a quotient that became a product
        // then gets the standard pass as a product.
        if (child->m_type == NodeQuotient)
            child->SimplifyNodeFactored(options);
        else
            child->SimplifyNode(options);
        if (child->m_type == NodeProduct)
            child->SimplifyNode(options);
        if (!child->IsLegal()) {
            Reset();
            return;
        }
    }
    Flatten();
    CollectLikeTerms();
    CombineLikeFunctionTerms();
    CollectLikeTerms();
    // x + 0 -> x: one zero term per run, the last one.
    if (m_type == NodeSum && m_children.GetCount() > 1) {
        for (int32_t i = m_children.GetCount() - 1; i >= 0; --i) {
            const MExpression* child = m_children.At(i);
            if (child && child->EqualsInteger(0)) {
                m_children.DeleteAt(i);
                MarkDirty();
                break;
            }
        }
    }
    UnwrapSingleChild();
    AddFractions(RulePassStandard, options);
    UnwrapSingleChild();
}

void MExpression::SimplifyProduct(MSimplifyOptions* options)
{
    SimplifyChildren(options);
    if (!IsLegal())
        return;
    Flatten();
    // 0·a -> 0, except that a product with a matrix keeps its shape.
    if (HasZeroFactor(*this) && !ContainsNodeType(NodeMatrix)) {
        BecomeLeaf(MTerm(0));
        return;
    }
    CombineRootFactors(RulePassStandard, options);
    CombineAbsoluteValueFactors(RulePassStandard, options);
    Flatten();
    CombineLeafFactors();
    if (HasArrayFactor(*this)) {
        MultiplyMatrixFactors(RulePassStandard);
        ScaleVectorByTerm(RulePassStandard);
    }
    LiftQuotientFactor(RulePassStandard, options);
    CombinePowersOfSameBase(options);
    RemoveUnitFactors();
    UnwrapSingleChild();
    DistributeOverSum(RulePassStandard, options, true);
    MoveLeafFactorFirst();
    OrderProductFactors();
    MoveVectorFactorsLast();
}

bool MExpression::InvertInnerDenominator()
{
    MExpression* denominator = m_children.At(1);
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !denominator
        || denominator->m_type != NodeQuotient || denominator->m_children.GetCount() != 2)
        return false;
    // a/(b/c) -> a·(c/b)
    MExpression* b = denominator->m_children.At(0);
    MExpression* c = denominator->m_children.At(1);
    denominator->m_children.SetAt(0, c);
    denominator->m_children.SetAt(1, b);
    denominator->MarkDirty();
    m_type = NodeProduct;
    MarkDirty();
    return true;
}

void MExpression::SimplifyQuotient(MSimplifyOptions* options)
{
    ReduceLeafCoefficients();
    CancelCommonFactors(options);
    if (m_type != NodeQuotient) {
        SimplifyNode(options);
        return;
    }
    SimplifyChildrenFactored(options);
    if (!IsLegal())
        return;
    CancelCommonFactors(options);
    ReduceLeafCoefficients();
    if (m_type != NodeQuotient) {
        SimplifyNode(options);
        return;
    }
    // The children are now in the factored state, so the standard pass processes them again.
    SimplifyChildren(options);
    if (!IsLegal())
        return;
    CancelCommonFactors(options);
    ReduceLeafCoefficients();
    ReduceLeafCoefficients();
    ApplyZeroRule();
    RemoveUnitFactors();
    if (InvertInnerDenominator())
        SimplifyNode(options);
    FlattenQuotientNumerator(RulePassStandard, options);
    CancelQuotientPowers(RulePassStandard, options);
    RationalizeDenominator(RulePassStandard, options);
    MakeDenominatorPositive(options);
    RemoveUnitFactors();
    UnwrapSingleChild();
}

void MExpression::SimplifyPower(MSimplifyOptions* options)
{
    SimplifyChildren(options);
    if (!IsLegal())
        return;
    FlattenPowerOfPower(options);
    EvaluateConstantPowerOrLog();
    AbsToEvenPower();
    PowerOfMatchingLog();
    RationalExponentToRoot(RulePassStandard, options);
    ReduceRootPower(RulePassStandard, options);
    DistributePowerOverQuotient(RulePassStandard, options);
    if (!options || options->expandPowersOfSums)
        ExpandPowerOfSum(options);
    ExpandPowerToProduct(RulePassStandard, options);
    DistributePowerOverProduct(RulePassStandard, options);
    PowerOfLeafTerm(RulePassStandard, options);
    ApplyTrivialPowerRules();
    NegativeExponentToQuotient(RulePassStandard, options);
}

void MExpression::SimplifyAbs(MSimplifyOptions* options)
{
    FlattenNestedAbs();
    MExpression* argument = m_children.At(0);
    if (m_type != NodeAbs || !argument)
        return;
    if (IsKnownNonNegative(*argument)) {
        ReplaceByChild(0);
        SimplifyNode(options);
        return;
    }
    argument->SimplifyNode(options);
    // An absolute value is a function: it cannot stand over an illegal argument.
    if (!argument->IsLegal()) {
        Reset();
        return;
    }
    double value = 0;
    if (argument->Evaluate(value, 0, 0)) {
        // |a| -> a for a >= 0 and -a for a < 0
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

void MExpression::SimplifyRoot(MSimplifyOptions* options)
{
    MExpression* index = m_children.At(0);
    if (!index || !m_children.At(1))
        return;
    index->SimplifyNode(options);
    // root(0, a) is undefined; a root is a function and cannot stand over an illegal part either.
    if (!index->IsLegal() || index->IsEqual(MExpression::Zero)) {
        Reset();
        return;
    }
    FlattenNestedRoots(options);
    ExtractPerfectPowers(RulePassStandard, options);
    if (m_type == NodeRoot && m_children.At(1)) {
        m_children.At(1)->SimplifyNode(options);
        if (!m_children.At(1)->IsLegal()) {
            Reset();
            return;
        }
    }
    ApplyTrivialRootRules(options);
    RootOfQuotient(RulePassStandard, options);
}

void MExpression::SimplifyLeibniz(MSimplifyOptions* options)
{
    SimplifyChildren(options);
    if (m_type != NodeLeibniz)
        return;
    MergeNestedLeibniz();
    const MExpression* order = m_children.At(0);
    const MExpression* function = m_children.At(1);
    const MExpression* variable = m_children.At(2);
    if (m_type != NodeLeibniz || !order || !function || !variable || !variable->IsSingleVariable(false, true))
        return;
    MVariableEntry entry;
    if (variable->m_term.CountVariables(false, false) != 1 || !variable->m_term.HighestPowerEntry(entry, false)
        || entry.GetExponent() != 1 || entry.HasSubscript())
        return;
    int n = 0;
    if (!order->GetIntegerConstant(n) || n < 1 || n > 9)
        return;
    MExpression derivative(*function);
    for (int k = 0; k < n; ++k) {
        // A refused differentiation leaves the notation as it was.
        if (!derivative.DifferentiateImpl(static_cast<char>(entry.GetCode()), 0))
            return;
    }
    *this = std::move(derivative);
}

void MExpression::SimplifyLogNode(MSimplifyOptions* options)
{
    SimplifyChildren(options);
    if (m_type != NodeLog)
        return;
    ApplyTrivialLogRules();
    EvaluateConstantPowerOrLog();
    SimplifyLogValue();
}

bool MExpression::ExactTrigValueRule()
{
    const MExpression* argument = m_children.At(0);
    if (!IsTrigNodeType(m_type) || !argument || !IsAngleConstant())
        return false;
    double degrees = 0;
    if (!argument->Evaluate(degrees, 0, 0) || !std::isfinite(degrees))
        return false;
    if (m_angleUnit == AngleRadians)
        degrees = RadiansToDegrees(degrees);
    MExpression value;
    if (!ExactTrigValue(TrigIndexOfType(m_type), value, degrees, 1))
        return false;
    *this = std::move(value);
    MarkDirty();
    return true;
}

bool MExpression::ExactInverseTrigRule()
{
    const MExpression* argument = m_children.At(0);
    // e and pi count as variables here: arcsin(pi/4) has no exact angle.
    if (!IsInverseTrigNodeType(m_type) || !argument || argument->IsNonConstant(false))
        return false;
    if (m_angleUnit != AngleDegrees && m_angleUnit != AngleRadians)
        return false;
    double degrees = 0;
    if (!ExactInverseTrigDegrees(TrigIndexOfType(m_type), degrees, *argument, nullptr))
        return false;
    MExpression angle;
    if (m_angleUnit == AngleDegrees)
        angle = MExpression(degrees);
    else
        DegreesToRadianExpression(angle, degrees);
    *this = std::move(angle);
    MarkDirty();
    return true;
}

bool MExpression::EvaluateLimit(int pass, MSimplifyOptions* options)
{
    if (m_type != NodeLimit || m_children.GetCount() < 3)
        return false;
    const MExpression* variable = m_children.At(0);
    const MExpression* approach = m_children.At(1);
    const MExpression* function = m_children.At(2);
    if (!variable || !approach || !function)
        return false;
    // Limits at infinity and limits through a jump of the greatest integer are not found by substitution.
    if (CountVariableOccurrences(SymbolInfinity) > 0 || HasNodeOfType(NodeGreatestInteger, true))
        return false;
    MExpression substituted;
    if (!function->SubstituteAndTest(*variable, *approach, substituted))
        return false;
    *this = std::move(substituted);
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}

bool MExpression::CancelQuotientPowers(int pass, MSimplifyOptions* options)
{
    if (m_type != NodeQuotient || !options || !options->alternateQuotientRules)
        return false;
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    if (!numerator || !denominator || (numerator->m_type == NodeTerm && denominator->m_type == NodeTerm))
        return false;
    numerator->CollectPowers(options);
    denominator->CollectPowers(options);
    const auto cancellable = [](const MExpression& e) {
        return e.m_type == NodePower || e.m_type == NodeProduct || e.m_type == NodeTerm;
    };
    if (!cancellable(*numerator) || !cancellable(*denominator))
        return false;
    if (!CancelPowersAcrossQuotient(*numerator, *denominator))
        return false;
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}
