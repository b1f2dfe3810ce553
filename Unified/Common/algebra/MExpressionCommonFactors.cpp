// MExpression: common factors of expressions: factor lists, the greatest common factor and the smaller of
// two exponents.
#include "MExpression.h"

#include "LikeTermSums.h"
#include "MSimplifyOptions.h"
#include "PassedNode.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"
#include "NodeShapes.h"

#include <memory>
#include <vector>

namespace {

// x^n splits into n copies of x up to this n; a larger power is kept whole so that a typed exponent
// cannot size the list.
const int MaxRepeatedFactors = 256;
// Factor lists recurse into simplified copies of powers and numerators; deeper than this is not a worksheet.
const int MaxFactorDepth = 64;

void CollectFactors(const MExpression& e, MExpressionArray& list, int depth);

// The factors of c, a copy of the expression that the list takes parts of.
void CollectOwnFactors(std::unique_ptr<MExpression> c, MExpressionArray& list, int depth)
{
    c->SimplifyNodeFactored(nullptr);
    switch (c->GetNodeType()) {
    case NodeIllegal:
        return;
    case NodeProduct:
        for (int32_t i = 0; i < c->GetChildCount(); ++i) {
            MExpression* factor = c->GetChild(i);
            if (!factor)
                continue;
            if (factor->GetNodeType() == NodePower) {
                CollectFactors(*factor, list, depth + 1);
            } else {
                c->Children().ClearAt(i);
                list.Add(factor);
            }
        }
        return;
    case NodeQuotient:
        if (c->GetChild(0))
            CollectFactors(*c->GetChild(0), list, depth + 1);
        return;
    case NodePower: {
        int n = 0;
        const MExpression* base = c->GetChild(0);
        const MExpression* exponent = c->GetChild(1);
        if (base && exponent && exponent->GetIntegerConstant(n) && n <= MaxRepeatedFactors) {
            // x^3 -> x, x, x; x^0 and x^(-2) contribute nothing.
            for (int k = 0; k < n; ++k)
                list.Add(new MExpression(*base));
            return;
        }
        break;
    }
    default:
        break;
    }
    list.Add(c.release());
}

void CollectFactors(const MExpression& e, MExpressionArray& list, int depth)
{
    if (depth > MaxFactorDepth)
        return;
    CollectOwnFactors(std::unique_ptr<MExpression>(new MExpression(e)), list, depth);
}

// The factors CollectFactors would list for e, as the nodes of e themselves, when every node it would pass
// is in the factored state already: the pass then returns at once, so its copies would be equal to these
// nodes (copies of nodes without payload objects keep all they hold). False, with list emptied, otherwise.
bool BorrowFactors(const MExpression& e, MExpressionArray& list, int depth)
{
    if (depth > MaxFactorDepth)
        return true;
    if (e.GetState() != SimplifyStateFactored) {
        list.RemoveAll();
        return false;
    }
    MExpression* node = const_cast<MExpression*>(&e);
    switch (e.GetNodeType()) {
    case NodeIllegal:
        return true;
    case NodeProduct:
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            MExpression* factor = node->GetChild(i);
            if (!factor)
                continue;
            if (factor->GetNodeType() == NodePower) {
                if (!BorrowFactors(*factor, list, depth + 1))
                    return false;
            } else {
                list.Add(factor);
            }
        }
        return true;
    case NodeQuotient:
        return !e.GetChild(0) || BorrowFactors(*e.GetChild(0), list, depth + 1);
    case NodePower: {
        int n = 0;
        MExpression* base = node->GetChild(0);
        const MExpression* exponent = e.GetChild(1);
        if (base && exponent && exponent->GetIntegerConstant(n) && n <= MaxRepeatedFactors) {
            for (int k = 0; k < n; ++k)
                list.Add(base);
            return true;
        }
        break;
    }
    default:
        break;
    }
    list.Add(node);
    return true;
}

// A list of factors that either owns them or borrows them from the expression they were listed from.
// Nothing changes a listed factor: a borrowed one is dropped by leaving the list, and moved out as a copy.
struct FactorList
{
    MExpressionArray items;
    bool borrowed = false;

    ~FactorList()
    {
        if (borrowed)
            items.RemoveAll();
        else
            items.DeleteAll();
    }
    void List(const MExpression& e)
    {
        // The walk for payload objects is the longer one: it comes second.
        borrowed = BorrowFactors(e, items, 0) && !HoldsPayloadObject(e);
        if (!borrowed) {
            items.RemoveAll();
            e.MultiplicativeFactors(items);
        }
    }
    void Drop(int32_t i)
    {
        if (borrowed)
            items.RemoveAt(i);
        else
            items.DeleteAt(i);
    }
};

// Past the work bound the copies stop: the lists then end early, and the matches of what is left are not sought.
void SimplifyCopies(const MExpressionArray& from, MExpressionArray& to)
{
    for (int32_t i = 0; i < from.GetCount() && !SimplifyNesting::PastWorkBound(); ++i) {
        MExpression* copy = new MExpression(*from.At(i));
        copy->SimplifyNode(nullptr);
        to.Add(copy);
    }
}

int32_t FirstLeaf(const MExpressionArray& list)
{
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (list.At(i) && list.At(i)->GetNodeType() == NodeTerm)
            return i;
    }
    return -1;
}

// The terms of an expression: a sum's terms, or the expression itself.
void ListTerms(const MExpression& e, std::vector<const MExpression*>& terms)
{
    if (e.GetNodeType() == NodeSum) {
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            if (e.GetChild(i))
                terms.push_back(e.GetChild(i));
        }
    } else {
        terms.push_back(&e);
    }
}

// Reduces one exponent of a pair by the common minimum: it leaves its lists when nothing is left of it.
bool ReduceByMinimum(MExpression& power, const MExpression& minimum)
{
    MExpression* exponent = power.GetChild(1);
    if (exponent->IsEqual(minimum))
        return true;
    MExpression difference = *exponent - minimum;
    *exponent = std::move(difference);
    exponent->Flatten();
    CollapseLikeTerms(*exponent);
    power.MarkDirty();
    power.SimplifyNode(nullptr);
    return false;
}

void DeleteFrom(MExpressionArray& list, int32_t i)
{
    list.DeleteAt(i);
}

// Moves the factor at i to the end of another list, where a copy of it would go: a copy that the freed
// factor left equal to it, unless it holds a payload object.
void MoveFactor(MExpressionArray& from, int32_t i, MExpressionArray& to)
{
    if (HoldsPayloadObject(*from.At(i))) {
        to.Add(new MExpression(*from.At(i)));
        from.DeleteAt(i);
        return;
    }
    to.Add(from.At(i));
    from.RemoveAt(i);
}

// MoveFactor, for a borrowed factor a copy of it.
void MoveFactorOf(FactorList& from, int32_t i, MExpressionArray& to)
{
    if (!from.borrowed) {
        MoveFactor(from.items, i, to);
        return;
    }
    to.Add(new MExpression(*from.items.At(i)));
    from.items.RemoveAt(i);
}

} // namespace

MExpressionArray& MExpression::MultiplicativeFactors(MExpressionArray& list) const
{
    CollectFactors(*this, list, 0);
    return list;
}

namespace {

// CommonFactor, listing the factors of taken, when given, from taken itself instead of a copy of it: taken is
// a, which is then left moved from.
MExpression& CommonFactorOf(MExpression& result, const MExpression& a, const MExpression& b, MExpression* taken)
{
    if (a.IsIdentical(b)) {
        result = a;
        return result;
    }
    if (a.GetNodeType() == NodeTerm && b.GetNodeType() == NodeTerm) {
        MTerm common;
        if (!GreatestCommonLeaf(a.GetTerm(), b.GetTerm(), common))
            GreatestCommonTerm(common, a.GetTerm(), b.GetTerm());
        result = MExpression(common);
        return result;
    }
    FactorList factorsA;
    FactorList factorsB;
    // A copy would drop payload objects that taking the tree keeps.
    if (taken && !HoldsPayloadObject(*taken))
        CollectOwnFactors(std::unique_ptr<MExpression>(new MExpression(std::move(*taken))), factorsA.items, 0);
    else
        factorsA.List(a);
    factorsB.List(b);
    if (factorsB.items.GetCount() < factorsA.items.GetCount()) {
        SwapChildArrays(factorsA.items, factorsB.items);
        std::swap(factorsA.borrowed, factorsB.borrowed);
    }
    MExpressionArray& listA = factorsA.items;
    MExpressionArray& listB = factorsB.items;
    MExpressionArray common;

    const int32_t leafA = FirstLeaf(listA);
    const int32_t leafB = FirstLeaf(listB);
    if (leafA >= 0 && leafB >= 0) {
        MTerm term;
        const MTerm& x = listA.At(leafA)->GetTerm();
        const MTerm& y = listB.At(leafB)->GetTerm();
        if (!GreatestCommonLeaf(x, y, term))
            GreatestCommonTerm(term, x, y);
        if (!term.IsEqual(MTerm::One))
            common.Add(new MExpression(term));
        factorsA.Drop(leafA);
        factorsB.Drop(leafB);
    }

    for (int32_t k = 0; k < listA.GetCount();) {
        int32_t match = -1;
        for (int32_t l = 0; l < listB.GetCount() && match < 0; ++l) {
            if (listA.At(k)->IsIdentical(*listB.At(l)))
                match = l;
        }
        if (match < 0) {
            ++k;
            continue;
        }
        MoveFactorOf(factorsA, k, common);
        factorsB.Drop(match);
    }

    // Factors equal up to simplification, or up to sign (the sign is not tracked). Once either list is
    // empty no factor is left to meet one of the other, and the copies of the other would go unused.
    MExpressionArray simpleA;
    MExpressionArray simpleB;
    if (!listA.IsEmpty() && !listB.IsEmpty()) {
        SimplifyCopies(listA, simpleA);
        SimplifyCopies(listB, simpleB);
    }
    // Each factor of b meets every factor of a: its standard-pass copy is made once for all of them.
    std::vector<PassedNode> passedB;
    passedB.reserve(size_t(simpleB.GetCount()));
    for (int32_t l = 0; l < simpleB.GetCount(); ++l)
        passedB.emplace_back(*simpleB.At(l));
    // Each comparison may pass a copy of its factors; past the work bound the outermost call gives its input
    // back, and the factors found so far are common all the same.
    for (int32_t k = 0; k < simpleA.GetCount() && !SimplifyNesting::PastWorkBound();) {
        MExpression negated = NegatedCopy(*simpleA.At(k));
        negated.SimplifyNode(nullptr);
        PassedNode passedA(*simpleA.At(k));
        PassedNode passedNegated(negated);
        int32_t match = -1;
        for (int32_t l = 0; l < simpleB.GetCount() && match < 0; ++l) {
            if (IsEqualPassed(passedB[size_t(l)], passedA) || IsEqualPassed(passedB[size_t(l)], passedNegated))
                match = l;
        }
        if (match < 0) {
            ++k;
            continue;
        }
        MoveFactorOf(factorsA, k, common);
        DeleteFrom(simpleA, k);
        factorsB.Drop(match);
        passedB.erase(passedB.begin() + match);
        DeleteFrom(simpleB, match);
    }

    // Powers of equal bases with symbolic exponents: (x + 1)^(2n) and (x + 1)^(3n) share (x + 1)^(2n).
    bool symbolic = false;
    for (int32_t k = 0; k < simpleA.GetCount() && !symbolic && !SimplifyNesting::PastWorkBound(); ++k) {
        for (int32_t l = 0; l < simpleB.GetCount() && !symbolic; ++l) {
            const MExpression* x = simpleA.At(k);
            const MExpression* y = simpleB.At(l);
            MExpression minimum;
            minimum.Reset();
            symbolic = IsPowerNode(x) && IsPowerNode(y) && x->GetChild(0)->IsEqual(*y->GetChild(0))
                && MinimumExponent(*x->GetChild(1), *y->GetChild(1), minimum) && minimum.CountVariables(false, false) > 0;
        }
    }
    for (int32_t k = 0; symbolic && k < simpleA.GetCount() && !SimplifyNesting::PastWorkBound();) {
        bool leftA = false;
        for (int32_t l = 0; l < simpleB.GetCount() && !leftA;) {
            MExpression* x = simpleA.At(k);
            MExpression* y = simpleB.At(l);
            MExpression minimum;
            // Reset marks a minimum that MinimumExponent matched but could not evaluate.
            minimum.Reset();
            if (!IsPowerNode(x) || !IsPowerNode(y) || !x->GetChild(0)->IsEqual(*y->GetChild(0))
                || !MinimumExponent(*x->GetChild(1), *y->GetChild(1), minimum) || !minimum.IsLegal()) {
                ++l;
                continue;
            }
            common.Add(new MExpression(*x->GetChild(0) ^ minimum));
            leftA = ReduceByMinimum(*x, minimum);
            if (ReduceByMinimum(*y, minimum)) {
                factorsB.Drop(l);
                DeleteFrom(simpleB, l);
            } else {
                ++l;
            }
        }
        if (leftA) {
            factorsA.Drop(k);
            DeleteFrom(simpleA, k);
        } else {
            ++k;
        }
    }

    if (common.IsEmpty()) {
        result = MExpression(1);
        result.SetState(SimplifyStateStandard);
    } else if (common.GetCount() == 1) {
        result = std::move(*common.At(0));
    } else {
        // The product takes the common factors themselves: no copy would differ from them, as none holds
        // a payload object of another node type.
        MExpression product;
        product.SetNodeType(NodeProduct);
        product.Children().Reserve(common.GetCount());
        for (int32_t i = 0; i < common.GetCount(); ++i)
            product.Children().Add(common.At(i));
        common.RemoveAll();
        product.MarkDirty();
        result = std::move(product);
    }
    common.DeleteAll();
    simpleA.DeleteAll();
    simpleB.DeleteAll();
    return result;
}

} // namespace

MExpression& CommonFactor(MExpression& result, const MExpression& a, const MExpression& b)
{
    return CommonFactorOf(result, a, b, nullptr);
}

MExpression& CommonFactorTaking(MExpression& result, MExpression& a, const MExpression& b)
{
    return CommonFactorOf(result, a, b, &a);
}

bool MinimumExponent(MExpression x, MExpression y, MExpression& result)
{
    x.Simplify(MSimplifyMode::Divided);
    y.Simplify(MSimplifyMode::Divided);
    CollapseLikeTerms(x);
    CollapseLikeTerms(y);
    std::vector<const MExpression*> termsX;
    std::vector<const MExpression*> termsY;
    ListTerms(x, termsX);
    ListTerms(y, termsY);
    // Each term without its coefficients, and the standard-pass copy equality compares it by, is made once
    // for all its pairs: long exponents meet every term of the other one.
    const auto coefficientFree = [](const std::vector<const MExpression*>& terms, std::vector<MExpression>& forms,
                                    std::vector<PassedNode>& passed) {
        forms.reserve(terms.size());
        for (const MExpression* t : terms) {
            forms.push_back(*t);
            forms.back().DropCoefficients();
            forms.back().MarkDirty();
        }
        passed.reserve(forms.size());
        for (const MExpression& form : forms)
            passed.emplace_back(form);
    };
    std::vector<MExpression> formsX;
    std::vector<MExpression> formsY;
    std::vector<PassedNode> passedX;
    std::vector<PassedNode> passedY;
    coefficientFree(termsX, formsX, passedX);
    coefficientFree(termsY, formsY, passedY);
    bool matched = false;
    bool any = false;
    MExpression minimum;
    for (size_t i = 0; i < termsX.size(); ++i) {
        const MExpression* tx = termsX[i];
        for (size_t j = 0; j < termsY.size(); ++j) {
            // Each pair grows the sum by a copy of it; past the work bound the outermost call gives its
            // input back, so the pairs left would be compared for nothing.
            if (SimplifyNesting::PastWorkBound())
                return false;
            const MExpression* ty = termsY[j];
            if (!IsEqualPassed(passedX[i], passedY[j]))
                continue;
            matched = true;
            MExpression cx(*tx);
            MExpression cy(*ty);
            cx.KeepNumericCoefficients();
            cy.KeepNumericCoefficients();
            double vx = 0;
            double vy = 0;
            if (!cx.Evaluate(vx, 0, 0.0) || !cy.Evaluate(vy, 0, 0.0))
                continue;
            // 2n + 3 against n + 5 gives n + 3.
            const MExpression& taken = vy > vx ? *tx : *ty;
            if (!any)
                minimum = taken;
            else
                minimum += taken;
            any = true;
        }
    }
    if (any) {
        minimum.Flatten();
        CollapseLikeTerms(minimum);
        result = std::move(minimum);
    }
    return matched;
}
