// MExpression: the simplification entry, its mode dispatcher and the per-node passes.
#include "MExpression.h"

#include "MSimplifyOptions.h"

#include <initializer_list>
#include <memory>

// The rewriting rules of the passes are added to SimplifyPass by node type; until then a pass brings
// a subtree to its state, makes a sum, product or function illegal under an illegal child, and keeps
// the depth budget.

void MExpression::Simplify(int mode, MSimplifyOptions* options, int)
{
    SimplifyImpl(mode, options);
}

void MExpression::SimplifyImpl(int mode, MSimplifyOptions* options)
{
    const int32_t angleUnit = m_angleUnit;
    if (mode == 630 || mode == 631 || mode == 632 || mode == SimplifySigns)
        return;

    MSimplifyOptions defaults;
    MSimplifyOptions* o = options ? options : &defaults;

    if (mode == SimplifyCoefficientForm) {
        o->ApplyMode(mode);
        ApplyDisplayOption(angleUnit, true);
        return;
    }
    const int runAs = o->ApplyMode(mode);
    switch (runAs) {
    case SimplifyStandard:
    case SimplifyDivided:
        SimplifyNode(o);
        break;
    case SimplifyFactored:
    case SimplifyUntilStable:
        SimplifyNodeFactored(o);
        break;
    case SimplifyShortest: {
        const MSimplifyOptions start = *o;
        std::unique_ptr<MExpression> best;
        int bestSize = 0;
        for (const int candidateMode : {SimplifyStandard, SimplifyDivided, SimplifyFactored}) {
            std::unique_ptr<MExpression> candidate(new MExpression(*this));
            *o = start;
            candidate->SimplifyImpl(candidateMode, o);
            const int size = candidate->Size();
            // Equal sizes keep the earlier candidate: 600 before 603 before 601.
            if (!best || size < bestSize) {
                best = std::move(candidate);
                bestSize = size;
            }
        }
        *this = std::move(*best);
        break;
    }
    case SimplifyFlatten:
        FlattenTree();
        NormalizeLeafTerms();
        break;
    case SimplifyTidyProducts:
        FlattenTree();
        break;
    case SimplifyNormalizeTerms:
        NormalizeLeafTerms();
        break;
    case 641:
    case 642:
    case 643:
    case 644:
    case 646:
    case 647:
        // The exponent family ends with the whole tree dirty and keeps the units it made.
        SimplifyNode(o);
        SetSimplifyState(SimplifyStateDirty, false);
        return;
    default:
        break;
    }
    ApplyDisplayOption(angleUnit, false);
}

void MExpression::SimplifyNode(MSimplifyOptions* options)
{
    SimplifyPass(options, SimplifyStateStandard);
}

void MExpression::SimplifyNodeFactored(MSimplifyOptions* options)
{
    SimplifyPass(options, SimplifyStateFactored);
}

void MExpression::SimplifyPass(MSimplifyOptions* options, int32_t finalState)
{
    if (m_state == finalState)
        return;
    if (m_type == NodeIllegal) {
        if (!options)
            m_state = finalState;
        return;
    }
    MSimplifyOptions defaults;
    MSimplifyOptions* o = options ? options : &defaults;
    // The budget limits the nesting depth: a node entered with nothing left becomes illegal.
    if (o->depthBudget == 0) {
        Reset();
        return;
    }
    const bool counted = o->depthBudget > 0;
    if (counted)
        --o->depthBudget;
    bool illegalChild = false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (!child)
            continue;
        child->SimplifyPass(o, finalState);
        illegalChild = illegalChild || !child->IsLegal();
    }
    if (counted)
        ++o->depthBudget;
    if (illegalChild && (m_type == NodeSum || m_type == NodeProduct || IsFunctionNode())) {
        Reset();
        return;
    }
    m_state = finalState;
}
