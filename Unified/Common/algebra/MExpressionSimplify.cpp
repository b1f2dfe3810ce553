// MExpression: the simplification entry, the mode dispatcher and the bookkeeping of the per-node passes.
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "NodeShapes.h"
#include "PassMemo.h"
#include "SimplifyNesting.h"

#include <initializer_list>
#include <memory>

namespace {

// Mode 672 repeats until quotient factors stop cancelling; no worksheet needs more rounds than this.
constexpr int MaxStableRounds = 100;

bool IsExponentFamily(MSimplifyMode mode)
{
    switch (mode) {
    case MSimplifyMode::PositiveExponents:
    case MSimplifyMode::NegativeExponents:
    case MSimplifyMode::PositiveExponentsCombined:
    case MSimplifyMode::PositiveExponentsSplit:
    case MSimplifyMode::NegativeExponentsCombined:
    case MSimplifyMode::NegativeExponentsSplit:
        return true;
    default:
        return false;
    }
}

// The unit of the first trigonometric node, which every one of them carries; false for a tree without one.
bool TrigAngleUnit(const MExpression& e, int32_t& unit)
{
    if (IsTrigOrInverseTrigNodeType(e.GetNodeType())) {
        unit = e.GetAngleUnit();
        return true;
    }
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (e.GetChild(i) && TrigAngleUnit(*e.GetChild(i), unit))
            return true;
    }
    return false;
}

} // namespace

void MExpression::Simplify(MSimplifyMode mode, MSimplifyOptions* options)
{
    SimplifyImpl(mode, options);
}

void MExpression::SimplifyImpl(MSimplifyMode mode, MSimplifyOptions* options)
{
    const bool outermost = SimplifyNesting::Depth() == 0;
    SimplifyNesting level;
    if (SimplifyNesting::Tripped())
        return;
    if (!outermost) {
        DispatchMode(mode, options);
        return;
    }
    // The outermost call gives the input back when the rewrites nested past the bound, and when the answer
    // passes the size bound that its input kept: each expansion stays below it, but a sum of many can not.
    MExpression input(*this);
    DispatchMode(mode, options);
    if (SimplifyNesting::Tripped()
        || (NodeCountUpTo(MaxNodes + 1) > MaxNodes && input.NodeCountUpTo(MaxNodes + 1) <= MaxNodes))
        *this = std::move(input);
}

void MExpression::DispatchMode(MSimplifyMode mode, MSimplifyOptions* options)
{
    // The caller's tree takes the unit of its root. A rule's own call often starts from a node the rule
    // has just made, which carries the default unit: there the unit the trigonometric nodes carry is the
    // one to restore, or cos(-4) in radians would be read as cos(-4°) by the later steps, and its sign
    // taken as positive.
    int32_t angleUnit = m_angleUnit;
    if (SimplifyNesting::Depth() > 1)
        TrigAngleUnit(*this, angleUnit);
    // The factor arrangements and the sign clean-up neither split coefficients, nor read options, nor
    // restore the angle unit.
    switch (mode) {
    case MSimplifyMode::ArrangeFactorsMerged:
        ArrangeFactors(true);
        return;
    case MSimplifyMode::ArrangeFactors:
        ArrangeFactors(false);
        return;
    case MSimplifyMode::ArrangeNumerator:
        if (m_type == NodeQuotient && m_children.At(0))
            m_children.At(0)->ArrangeFactors(false);
        return;
    case MSimplifyMode::Signs:
        if (CleanUpSigns())
            FlattenTree();
        return;
    default:
        break;
    }

    const MExpression input = mode == MSimplifyMode::UntilStable ? *this : MExpression();
    if (mode != MSimplifyMode::Flatten)
        SplitFractionCoefficients();
    MSimplifyOptions defaults;
    MSimplifyOptions* o = options ? options : &defaults;
    // Modes 607, 641-647, 670, 671 and 672 change fields of the record and leave them changed; 607 then
    // runs as 600 and 671 as 601.
    const MSimplifyMode runAs = o->ApplyMode(mode);

    if (runAs == MSimplifyMode::CoefficientForm) {
        ApplyCoefficientForm();
        ApplyDisplayOption(angleUnit, true);
        return;
    }
    if (IsExponentFamily(runAs)) {
        SimplifyExponentFamily(runAs, o);
        return;
    }
    switch (runAs) {
    case MSimplifyMode::Standard:
        SimplifyNode(o);
        FoldDecimalQuotient();
        CollectPowers(o);
        break;
    case MSimplifyMode::Factored:
        NormalizeStructure();
        SimplifyNodeFactored(o);
        FoldDecimalQuotient();
        CollectPowers(o);
        break;
    case MSimplifyMode::Divided:
        SimplifyNode(o);
        DivideQuotient(o);
        FoldDecimalQuotient();
        CollectPowers(o);
        break;
    case MSimplifyMode::Shortest:
        SimplifyShortestOf(o);
        break;
    case MSimplifyMode::Flatten:
        FlattenTree();
        NormalizeLeafTerms();
        break;
    case MSimplifyMode::TidyProducts:
        FlattenTree();
        TidyProducts();
        break;
    case MSimplifyMode::Normalize:
        NormalizeStructure();
        break;
    case MSimplifyMode::UntilStable:
        SimplifyUntilStableLoop(o, input);
        break;
    case MSimplifyMode::NormalizeTerms:
        NormalizeLeafTerms();
        break;
    case MSimplifyMode::Tidy:
        TidyMinimal();
        break;
    default:
        // Any other code only splits fraction coefficients.
        break;
    }
    // Nodes the steps made carry the default unit; the whole tree takes the unit the root had.
    ApplyDisplayOption(angleUnit, false);
}

void MExpression::SimplifyExponentFamily(MSimplifyMode mode, MSimplifyOptions* options)
{
    const bool split = mode == MSimplifyMode::PositiveExponentsSplit || mode == MSimplifyMode::NegativeExponentsSplit
        || ((mode == MSimplifyMode::PositiveExponents || mode == MSimplifyMode::NegativeExponents) && m_type == NodeSum);
    const bool negative = mode == MSimplifyMode::NegativeExponents || mode == MSimplifyMode::NegativeExponentsCombined
        || mode == MSimplifyMode::NegativeExponentsSplit;
    SimplifyNode(options);
    // The standard pass may have combined a sum into one quotient: split it back into quotients.
    if (split)
        SplitSumQuotient(mode);
    FoldDecimalQuotient();
    RootsToPowersInTree(mode, nullptr, true);
    MergePowersInProducts(mode, nullptr);
    CancelQuotientFactors(mode, 1, nullptr);
    NormalizeExponentSigns(mode, negative ? 2 : 1, nullptr);
    // Later simplifications must see the whole tree again.
    SetSimplifyState(SimplifyStateDirty, false);
}

void MExpression::SimplifyShortestOf(MSimplifyOptions* options)
{
    const MSimplifyOptions start = *options;
    std::unique_ptr<MExpression> best;
    int bestSize = 0;
    for (const MSimplifyMode candidateMode : {MSimplifyMode::Standard, MSimplifyMode::Divided, MSimplifyMode::Factored}) {
        std::unique_ptr<MExpression> candidate(new MExpression(*this));
        *options = start;
        candidate->SimplifyImpl(candidateMode, options);
        const int size = candidate->Size();
        // Equal sizes keep the earlier candidate: 600 before 603 before 601.
        if (!best || size < bestSize) {
            best = std::move(candidate);
            bestSize = size;
        }
    }
    *this = std::move(*best);
}

void MExpression::SimplifyUntilStableLoop(MSimplifyOptions* options, const MExpression& input)
{
    SimplifyImpl(MSimplifyMode::Factored, options);
    RootsToPowersInTree(MSimplifyMode::Standard, nullptr, false);
    for (int round = 0;; ++round) {
        if (round == MaxStableRounds) {
            *this = input;
            return;
        }
        MergePowersInProducts(MSimplifyMode::Standard, options);
        const bool cancelled = CancelQuotientFactors(MSimplifyMode::Standard, 1, nullptr);
        NormalizeExponentSigns(MSimplifyMode::Standard, 1, nullptr);
        PowersToRoots();
        if (LiftQuotientFactor(0, nullptr))
            NormalizeStructure();
        if (!cancelled)
            return;
    }
}

void MExpression::ApplyCoefficientForm()
{
    RootsToPowersInTree(MSimplifyMode::PositiveExponentsCombined, nullptr, true);
    MergePowersInProducts(MSimplifyMode::PositiveExponentsCombined, nullptr);
    CancelQuotientFactors(MSimplifyMode::PositiveExponentsCombined, 1, nullptr);
    NormalizeExponentSigns(MSimplifyMode::PositiveExponentsCombined, 1, nullptr);
    SetSimplifyState(SimplifyStateDirty, false);
    NormalizeStructure();
    CleanUpSigns();
    SeparateConstantDenominators(true);
    LiftQuotientsInProducts();
}

void MExpression::RunRulePass(int pass, MSimplifyOptions* options)
{
    if (pass == RulePassFactored)
        SimplifyNodeFactored(options);
    else if (pass == RulePassStandard)
        SimplifyNode(options);
}

void MExpression::RunKeptPass(int pass, MSimplifyOptions* options)
{
    const int32_t done = pass == RulePassFactored ? SimplifyStateFactored : SimplifyStateStandard;
    if (m_state == done || (pass != RulePassFactored && pass != RulePassStandard))
        return;
    PassMemo memo(*this, options, pass, true);
    if (const MExpression* kept = memo.Kept()) {
        BecomeKeptResult(*kept);
        return;
    }
    RunRulePass(pass, options);
    memo.Keep(*this, options);
}

bool MExpression::EnterPass(MSimplifyOptions* options, bool& counted)
{
    counted = false;
    if (SimplifyNesting::Tripped())
        return false;
    if (options && options->depthBudget == 0) {
        // The budget limits nesting depth: a node entered with nothing left becomes illegal.
        Reset();
        return false;
    }
    if (options && options->depthBudget > 0) {
        --options->depthBudget;
        counted = true;
    }
    return true;
}

void MExpression::LeavePass(MSimplifyOptions* options, bool counted, int32_t state)
{
    m_state = state;
    m_layoutCached = 0;
    if (counted && options)
        ++options->depthBudget;
}

void MExpression::BecomeCopyOf(const MExpression& other, bool plainApart)
{
    // Plain trees apart from each other (the results the pass memo hands out, above all) are written over
    // the nodes already here where the shapes agree, instead of copying the other tree and freeing this
    // one; the outcome is the same field for field.
    struct InPlace
    {
        // The tree holds no payload object and does not hold the node: one walk for both.
        static bool PlainApart(const MExpression& tree, const MExpression* node)
        {
            if (&tree == node)
                return false;
            if (tree.HasPayloadObject())
                return false;
            for (int32_t i = 0; i < tree.m_children.GetCount(); ++i) {
                const MExpression* child = tree.m_children.At(i);
                if (child && !PlainApart(*child, node))
                    return false;
            }
            return true;
        }
        // What the copy constructor gives, below the root.
        static void Assign(MExpression& to, const MExpression& from)
        {
            to.m_term = from.m_term;
            to.m_type = from.m_type;
            to.m_fractionStyle = from.m_fractionStyle;
            to.m_productStyle = from.m_productStyle;
            to.m_termStyle = from.m_termStyle;
            to.m_juxtaposeStyle = from.m_juxtaposeStyle;
            to.m_angleUnit = from.m_angleUnit;
            to.m_state = from.m_state;
            to.m_layoutCached = from.m_layoutCached;
            to.m_cachedExtent = from.m_cachedExtent;
            AssignChildren(to, from);
        }
        static void AssignChildren(MExpression& to, const MExpression& from)
        {
            const int32_t n = from.m_children.GetCount();
            if (to.m_children.GetCount() != n) {
                to.m_children.DeleteAll();
                to.m_children.Reserve(n);
                for (int32_t i = 0; i < n; ++i) {
                    const MExpression* child = from.m_children.At(i);
                    to.m_children.Add(child ? new MExpression(*child) : nullptr);
                }
                return;
            }
            for (int32_t i = 0; i < n; ++i) {
                const MExpression* child = from.m_children.At(i);
                MExpression* mine = to.m_children.At(i);
                if (child && mine)
                    Assign(*mine, *child);
                else if (child || mine)
                    delete to.m_children.SetAt(i, child ? new MExpression(*child) : nullptr);
            }
        }
    };
    if (!plainApart && (!InPlace::PlainApart(*this, &other) || !InPlace::PlainApart(other, this))) {
        MExpression copy(other);
        *this = std::move(copy);
        return;
    }
    // The root as the move assignment leaves it: a node other than a leaf keeps its own term.
    if (other.m_type == NodeTerm)
        m_term = other.m_term;
    m_type = other.m_type;
    m_fractionStyle = other.m_fractionStyle;
    m_productStyle = other.m_productStyle;
    m_termStyle = other.m_termStyle;
    m_juxtaposeStyle = other.m_juxtaposeStyle;
    m_angleUnit = other.m_angleUnit;
    m_state = other.m_state;
    m_layoutCached = other.m_layoutCached;
    m_cachedExtent = other.m_cachedExtent;
    InPlace::AssignChildren(*this, other);
}

void MExpression::BecomeKeptResult(const MExpression& kept)
{
    // The look-up encoded the node, which it refuses for a tree with a payload object; the memo keeps
    // none with one, and its results are trees of their own.
    BecomeCopyOf(kept, true);
    // The root's term is not carried by an assignment unless the root is a leaf.
    if (kept.m_type != NodeTerm)
        m_term = kept.m_term;
}
