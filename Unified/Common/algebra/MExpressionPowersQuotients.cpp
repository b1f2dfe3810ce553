// MExpression: the power and quotient steps: collecting and merging powers, exponent signs, cancelling
// quotient factors, splitting and dividing quotients, and cleaning up signs.
#include "MExpression.h"

#include "MExpVectorBase.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSimplifyOptions.h"
#include "NotationRows.h"
#include "PassedNode.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"
#include "NodeShapes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Repetitions that the rules bound themselves in practice get a hard stop far beyond any worksheet.
const int MaxRuleRounds = 256;

// Checks both children as well, so callers can use base and exponent of a power without testing
// them for null.
bool IsPower(const MExpression* e)
{
    return e && e->GetNodeType() == NodePower && e->GetChildCount() == 2 && e->GetChild(0) && e->GetChild(1);
}

bool IsConstantNumberLeaf(const MExpression& e)
{
    return e.GetNodeType() == NodeTerm && e.GetTerm().CountVariables(false, false) == 0;
}

// A constant leaf with a decimal coefficient (0.5), which the leaf rule of CollectPowers leaves alone.
bool IsDecimalConstant(const MExpression& e)
{
    return IsConstantNumberLeaf(e) && e.GetTerm().GetCoefficient().IsDecimal();
}

// Integers beyond the 32-bit range go through a double, which is exact up to 2^53 in magnitude;
// larger exponents may be rounded.
MExpression IntegerLeaf(int64_t n)
{
    if (n >= INT32_MIN && n <= INT32_MAX)
        return MExpression(int(n));
    return MExpression(double(n));
}

// e + addend; two constant leaves are added at once, anything else becomes a sum for the caller to simplify.
void AddTo(MExpression& e, const MExpression& addend)
{
    if (IsConstantNumberLeaf(e) && IsConstantNumberLeaf(addend)) {
        MNumber sum;
        // Two constants fold into one leaf, so the exponents 2 and 3 give the leaf 5. If
        // AddNumbers reports failure, the addition stays as a sum like any other.
        if (AddNumbers(e.GetTerm().GetCoefficient(), addend.GetTerm().GetCoefficient(), sum)) {
            e = MExpression(sum);
            return;
        }
    }
    e = e + addend;
}

// One equals the other multiplied by -1.
bool IsOpposite(const MExpression& a, const MExpression& b)
{
    // Zero is its own negative. Without this test 0 would count as the opposite of 0, and the
    // cancelling rules would drop both and flip a sign.
    if (IsZeroConstantLeaf(&a) || IsZeroConstantLeaf(&b))
        return false;
    return b.IsEqual(NegatedCopy(a));
}

void SimplifyExponent(MExpression& e, MSimplifyMode mode, MSimplifyOptions* options)
{
    e.Simplify(mode, options);
}

void NegateExponent(MExpression& e, MSimplifyMode mode, MSimplifyOptions* options)
{
    // The exponent node is overwritten in place, so pointers to it stay valid. The power that
    // holds it is not marked here; callers mark it dirty themselves.
    e = NegatedCopy(e);
    SimplifyExponent(e, mode, options);
}

// exponent - other, simplified.
void SubtractFrom(MExpression& exponent, const MExpression& other, MSimplifyMode mode, MSimplifyOptions* options)
{
    AddTo(exponent, NegatedCopy(other));
    SimplifyExponent(exponent, mode, options);
}

// An exponent that is a leaf holding an integer without variables or imaginary part; its parity.
bool IntegerExponentParity(const MExpression& e, bool& odd)
{
    // The remainder of a negative odd number is -1 in C++, so the test is against 0 and not
    // against 1: -3 counts as odd. On false the output is left untouched, which is why callers set
    // it beforehand.
    int n = 0;
    if (!e.GetIntegerConstant(n))
        return false;
    odd = (n % 2) != 0;
    return true;
}

// Products as factor lists: a product's factors, or the node itself.
void ListFactors(MExpression* e, MExpressionArray& list)
{
    // The list borrows the nodes, which still belong to the tree. One level is opened: a product
    // inside a product is listed as a single factor.
    if (!e)
        return;
    if (e->GetNodeType() == NodeProduct) {
        for (int32_t i = 0; i < e->GetChildCount(); ++i) {
            if (e->GetChild(i))
                list.Add(e->GetChild(i));
        }
    } else {
        list.Add(e);
    }
}

bool HasNegativeExponent(const MExpression* factor)
{
    return IsPower(factor) && factor->GetChild(1)->HasNegativeFirstTerm();
}

// A new node over the factors (taken over): the leaf 1 for none, the factor itself for one, else a product.
MExpression* FactorsNode(MExpressionArray& factors)
{
    // The node now owns the factors, so the list is emptied without deleting them; otherwise two
    // places would hold the same pointers.
    MExpression* node = factors.ToProduct();
    factors.RemoveAll();
    return node;
}

// Appends the power to the numerator as level 2 does: a numerator 1 is replaced, anything else multiplied.
void JoinNumerator(MExpression& numerator, MExpression* power)
{
    // Takes ownership of the power on each path. The first two branches move or multiply its
    // content and free the node at the end, while the product branch releases it into the child
    // list.
    std::unique_ptr<MExpression> owned(power);
    if (numerator.EqualsInteger(1) && numerator.GetNodeType() == NodeTerm) {
        numerator = std::move(*owned);
        return;
    }
    if (numerator.GetNodeType() != NodeProduct) {
        numerator *= *owned;
        return;
    }
    numerator.Children().Add(owned.release());
    numerator.MarkDirty();
}

bool CleanUpSignsIn(MExpression* e)
{
    return e && e->CleanUpSigns();
}

bool CleanUpMatrixEntries(MMatrix& matrix)
{
    // Rows and columns count from 1. The call stands to the left of the || so that an entry
    // already changed does not keep the later ones from being cleaned.
    bool changed = false;
    for (int32_t r = 1; r <= matrix.GetRows(); ++r) {
        for (int32_t c = 1; c <= matrix.GetColumns(); ++c)
            changed = CleanUpSignsIn(matrix.At(r, c)) || changed;
    }
    if (changed)
        matrix.InvalidateLayout();
    return changed;
}

// A bound row's expression belongs to the row, which this node's integral owns.
bool CleanUpRow(const CObject* row)
{
    const MExpression* single = RowSingleExpression(row);
    if (!single || !const_cast<MExpression*>(single)->CleanUpSigns())
        return false;
    InvalidateRowLayout(const_cast<CObject*>(row));
    return true;
}

} // namespace

// Pushes the sign into the existing structure where it can instead of wrapping the node in a
// product with -1. IsOpposite depends on this: the negative of x - 1 comes out as the sum -x + 1,
// which compares directly with 1 - x. It also keeps negated constant exponents as leaves that
// AddTo can fold.
MExpression NegatedCopy(const MExpression& e)
{
    switch (e.GetNodeType()) {
    case NodeTerm: {
        MExpression n(e);
        n.Term().NegateCoefficient();
        n.MarkDirty();
        return n;
    }
    case NodeSum: {
        // A sum is negated term by term, each term by the rule for its own type, so the number of
        // terms stays the same.
        MExpression n(e);
        for (int32_t i = 0; i < n.GetChildCount(); ++i) {
            if (MExpression* term = n.GetChild(i))
                *term = NegatedCopy(*term);
        }
        n.MarkDirty();
        return n;
    }
    case NodeProduct: {
        MExpression n(e);
        for (int32_t i = 0; i < n.GetChildCount(); ++i) {
            MExpression* factor = n.GetChild(i);
            // One factor carries the sign, so the loop returns after the first leaf; negating a
            // second one would undo it. 2·(x + 1) becomes -2·(x + 1).
            if (IsLeaf(factor)) {
                *factor = NegatedCopy(*factor);
                n.MarkDirty();
                return n;
            }
        }
        // Without a leaf to carry the sign a factor -1 is put in front: (x + 1)·(y + 1) becomes
        // -1·(x + 1)·(y + 1).
        n.Children().InsertAt(0, new MExpression(-1));
        n.MarkDirty();
        return n;
    }
    case NodeQuotient:
        // The sign goes to the numerator alone. A quotient lacking one of its parts drops to the
        // general multiplication by -1 below.
        if (e.GetChildCount() == 2 && e.GetChild(0) && e.GetChild(1))
            return NegatedCopy(*e.GetChild(0)) / *e.GetChild(1);
        break;
    default:
        break;
    }
    return MExpression::MinusOne * e;
}

// Works from the leaves up. In a product each factor in turn serves as base and absorbs the other
// factors that are equal to it or are powers of it, adding up the exponents: in x·y·x^2 the first
// x starts with exponent 1, meets x^2 and becomes x^3, which gives x^3·y. Unlike
// MergePowersInProducts it also joins two plain factors, x·x to x^2.
void MExpression::CollectPowers(MSimplifyOptions* options)
{
    // Past the work bound the outermost call gives its input back.
    if (SimplifyNesting::Tripped())
        return;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->CollectPowers(options);
    }
    // |a|^even -> a^even starts the scan again; each restart removes an absolute value.
    for (int restart = 0; restart < MaxRuleRounds && m_type == NodeProduct; ++restart) {
        bool again = false;
        for (int32_t k = 0; k < m_children.GetCount() && m_type == NodeProduct && !again; ++k) {
            MExpression* factor = m_children.At(k);
            if (!factor)
                continue;
            const bool power = IsPower(factor);
            // The base is a pointer into the factor, the exponent a copy that gathers the
            // additions and is written back only after a merge. The base stays valid while others
            // are deleted, because the factor at k itself is skipped in the scan.
            MExpression* base = power ? factor->m_children.At(0) : factor;
            MExpression exponent = power ? MExpression(*factor->m_children.At(1)) : MExpression(1);
            bool merged = false;
            for (int32_t j = 0; j < m_children.GetCount();) {
                MExpression* other = j == k ? nullptr : m_children.At(j);
                if (!other) {
                    ++j;
                    continue;
                }
                bool removed = false;
                if (IsPower(other) && other->m_children.At(0)->IsEqual(*base)) {
                    AddTo(exponent, *other->m_children.At(1));
                    removed = true;
                } else if (other->IsEqual(*base)) {
                    AddTo(exponent, One);
                    removed = true;
                } else if (IsLeaf(base) && IsLeaf(other)
                           && (base->m_term.CountVariables(true, true) > 0
                               || base->m_term.GetCoefficient() >= MNumber::One)) {
                    // x·(-x) -> x^2·(-1): the ratio is 1 or -1 either way round.
                    for (int round = 0; round < MaxRuleRounds; ++round) {
                        // Both directions are tested so that a mere multiple is not taken for a
                        // power. For x·(-x) the quotient is -1, the exponent rises to 2 and the
                        // other leaf becomes -1; in the next round -1 no longer matches x and the
                        // loop ends.
                        if (IsDecimalConstant(*base) || IsDecimalConstant(*other)
                            || !IsUnitRatio(other->m_term, base->m_term) || !IsUnitRatio(base->m_term, other->m_term))
                            break;
                        MTerm quotient;
                        // A quotient equal to the leaf it came from means no progress: with base 1
                        // the leaf -1 divides to -1 again, and without this test the exponent
                        // would grow until the round limit.
                        if (!DivideIfUnitRatio(other->m_term, base->m_term, quotient) || quotient.IsEqual(other->m_term))
                            break;
                        AddTo(exponent, One);
                        other->m_term = quotient;
                        other->MarkDirty();
                        merged = true;
                    }
                }
                if (removed) {
                    m_children.DeleteAt(j);
                    // Deleting a factor in front of k moves the base factor one place to the left,
                    // so its index has to follow. j stays, as the next factor has moved into its
                    // place.
                    if (j < k) {
                        --k;
                    }
                    merged = true;
                    continue;
                }
                ++j;
            }
            if (!merged)
                continue;
            factor = m_children.At(k);
            // With an exponent mode set the collected exponent is fully simplified; otherwise only
            // its structure is put in order.
            if (options && options->exponentMode)
                exponent.Simplify(static_cast<MSimplifyMode>(options->exponentMode), options);
            else
                exponent.NormalizeStructure();
            if (power) {
                *factor->m_children.At(1) = std::move(exponent);
                factor->MarkDirty();
            } else {
                // The factor is copied into the new power before its slot is replaced and the old
                // node deleted. Base pointed at that old node and must not be used after the
                // deletion.
                MExpression* raised = new MExpression(NodePower, new MExpression(*factor), new MExpression(exponent));
                raised->MarkDirty();
                delete m_children.SetAt(k, raised);
                factor = raised;
            }
            MarkDirty();
            // The bare base may match factors that the absolute value did not, hence the restart:
            // |a|·|a|·a gives |a|^2·a, then a^2·a, and the second scan makes it a^3.
            if (factor->AbsToEvenPower()) {
                again = true;
                break;
            }
            // Unwrapping can turn this node into something other than a product, which is why both
            // loops test the node type again.
            RemoveUnitFactors();
            UnwrapSingleChild();
        }
        if (!again)
            break;
    }
    // Reached also when nothing merged, so unit factors that were there from the start, or came
    // from the children, are removed as well.
    if (m_type == NodeProduct) {
        RemoveUnitFactors();
        UnwrapSingleChild();
    }
}

// Grows powers that are already there: the children are done first, then each power in a product
// takes in matching leaves, equal factors and later powers of the same base. Two plain factors
// without a power are left alone; CollectPowers joins those. Exponents are simplified in the given
// mode, and a power whose exponent becomes 0 leaves the product.
void MExpression::MergePowersInProducts(MSimplifyMode mode, MSimplifyOptions* options)
{
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->MergePowersInProducts(mode, options);
    }
    if (m_type != NodeProduct)
        return;
    bool anything = false;
    for (int32_t b = 0; b < m_children.GetCount(); ++b) {
        MExpression* power = m_children.At(b);
        if (!IsPower(power))
            continue;
        MExpression* base = power->m_children.At(0);
        MExpression* exponent = power->m_children.At(1);
        bool changed = false;
        // A leaf can hold the base as part of its term, so a leaf base is divided out of the other
        // leaves instead of being compared whole: in x^n·(3x^2) two powers of x are extracted,
        // leaving (x^(n+2))·3.
        if (IsLeaf(base)) {
            int64_t extracted = 0;
            for (int32_t i = 0; i < m_children.GetCount(); ++i) {
                MExpression* leaf = m_children.At(i);
                // The power at b is no leaf, so this test also keeps it from being divided by its
                // own base.
                if (!IsLeaf(leaf))
                    continue;
                const int k = ExtractPower(leaf->m_term, base->m_term);
                if (k > 0) {
                    extracted += k;
                    leaf->MarkDirty();
                }
            }
            if (extracted > 0) {
                AddTo(*exponent, IntegerLeaf(extracted));
                changed = true;
            }
        } else {
            int64_t count = 0;
            for (int32_t i = 0; i < m_children.GetCount();) {
                MExpression* other = m_children.At(i);
                // A base that is no leaf is matched as a whole, and each equal factor adds 1: (x +
                // 1)^n·(x + 1) gives (x + 1)^(n+1). The index b follows when a factor in front of
                // it is deleted.
                if (i != b && other && other->IsEqual(*base)) {
                    m_children.DeleteAt(i);
                    if (i < b)
                        --b;
                    ++count;
                    continue;
                }
                ++i;
            }
            if (count > 0) {
                AddTo(*exponent, IntegerLeaf(count));
                changed = true;
            }
        }
        // The scan can start behind b, because an earlier power with the same base has already had
        // its turn and taken this one in. Deletions here therefore never move b.
        for (int32_t i = b + 1; i < m_children.GetCount();) {
            MExpression* other = m_children.At(i);
            if (IsPower(other) && other->m_children.At(0)->IsEqual(*base)) {
                AddTo(*exponent, *other->m_children.At(1));
                m_children.DeleteAt(i);
                changed = true;
                continue;
            }
            ++i;
        }
        if (!changed)
            continue;
        anything = true;
        power->MarkDirty();
        exponent->Simplify(mode, options);
        if (IsZeroConstantLeaf(exponent)) {
            // A zero exponent over a zero base has no merged form: the whole node is reset and the
            // remaining factors are not looked at.
            if (IsZeroConstantLeaf(base)) {
                Reset();
                return;
            }
            // x^0 leaves the product.
            m_children.DeleteAt(b);
            // Stepping back makes the loop's increment land on the factor that has moved into the
            // freed place.
            --b;
        }
    }
    if (!anything)
        return;
    MarkDirty();
    // x^2·x^(-2) ends with no factor at all, and an empty product stands for 1.
    if (m_children.IsEmpty()) {
        BecomeLeaf(MTerm(1));
        return;
    }
    // Extraction can leave leaves of value 1, as x^n·x turns the second x into 1. Dropping them
    // may empty the list as well, so emptiness is tested once more.
    m_children.RemoveUnitFactors();
    if (m_children.IsEmpty())
        BecomeLeaf(MTerm(1));
    else
        UnwrapSingleChild();
}

// The node is converted before its children are visited, so the walk goes on through whatever
// children the converted node has. With onlyNonConstant set, roots that are constant keep their
// root form.
void MExpression::RootsToPowersInTree(MSimplifyMode mode, MSimplifyOptions* options, bool onlyNonConstant)
{
    if (m_type == NodeRoot && (!onlyNonConstant || IsNonConstant(true)))
        InvertRootAsPower(mode, options);
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->RootsToPowersInTree(mode, options, onlyNonConstant);
    }
}

// Here the children come first, the reverse of RootsToPowersInTree: a power is converted after the
// powers in its base and exponent.
void MExpression::PowersToRoots()
{
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->PowersToRoots();
    }
    if (m_type == NodePower)
        PowerToRoot();
}

// Level 1 removes negative exponents by moving powers across the fraction bar or making a
// quotient. Level 2 goes the other way and lifts powers and variables out of a denominator with
// negated exponents. Any other level changes nothing. The walk does not go down from a quotient,
// which is handled through its own factors.
void MExpression::NormalizeExponentSigns(MSimplifyMode mode, int level, MSimplifyOptions* options)
{
    if (m_type != NodeQuotient) {
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            MExpression* child = m_children.At(i);
            if (!child)
                continue;
            // At level 1 a product takes its negative powers out itself: only their parts are visited.
            if (level == 1 && m_type == NodeProduct && HasNegativeExponent(child)) {
                // Visited as a whole, y^(-2) would turn itself into 1/y^2 inside the product, and
                // the loop below would no longer find a negative exponent to take out.
                child->m_children.At(0)->NormalizeExponentSigns(mode, level, options);
                child->m_children.At(1)->NormalizeExponentSigns(mode, level, options);
            } else {
                child->NormalizeExponentSigns(mode, level, options);
            }
        }
    }
    if (level == 1) {
        if (m_type == NodeProduct) {
            MExpressionArray taken;
            for (int32_t i = 0; i < m_children.GetCount();) {
                MExpression* child = m_children.At(i);
                if (HasNegativeExponent(child)) {
                    // The exponent is made positive and the power moves to the taken list, removed
                    // from the product without being deleted. i stays, because the next factor has
                    // moved up.
                    NegateExponent(*child->m_children.At(1), mode, options);
                    child->MarkDirty();
                    taken.Add(child);
                    m_children.RemoveAt(i);
                } else {
                    ++i;
                }
            }
            if (taken.IsEmpty())
                return;
            // x·y^(-2) -> x/y^2
            MExpression* denominator = FactorsNode(taken);
            MExpression* numerator;
            // When each factor had a negative exponent nothing is left on top: x^(-1)·y^(-2)
            // becomes 1/(x·y^2).
            if (m_children.IsEmpty()) {
                numerator = new MExpression(1);
            } else {
                numerator = new MExpression();
                // This node has to become the quotient itself, as its parent points to it. Its
                // product content therefore moves into a new node, which is unwrapped if one
                // factor remains.
                numerator->TakeOver(*this);
                numerator->MarkDirty();
                numerator->UnwrapSingleChild();
            }
            m_children.DeleteAll();
            m_type = NodeQuotient;
            m_children.Add(numerator);
            m_children.Add(denominator);
            MarkDirty();
        } else if (m_type == NodeQuotient && m_children.GetCount() == 2 && m_children.At(0) && m_children.At(1)) {
            MExpressionArray top;
            MExpressionArray bottom;
            // The first look uses borrowed pointers, so a quotient without negative exponents
            // returns with its tree intact. The lists are emptied before SplitIntoFactorLists
            // takes it apart for good.
            ListFactors(m_children.At(0), top);
            ListFactors(m_children.At(1), bottom);
            bool any = false;
            for (int32_t i = 0; i < top.GetCount() && !any; ++i)
                any = HasNegativeExponent(top.At(i));
            for (int32_t i = 0; i < bottom.GetCount() && !any; ++i)
                any = HasNegativeExponent(bottom.At(i));
            if (!any)
                return;
            top.RemoveAll();
            bottom.RemoveAll();
            SplitIntoFactorLists(top, bottom);
            // Factors that change sides are gathered apart and joined after both scans. Put
            // straight into the other list, a power from the numerator would still have its
            // negative exponent when the denominator is scanned and would go back up.
            MExpressionArray up;
            MExpressionArray down;
            for (int32_t i = 0; i < top.GetCount();) {
                if (HasNegativeExponent(top.At(i))) {
                    down.Add(top.At(i));
                    top.RemoveAt(i);
                } else {
                    ++i;
                }
            }
            for (int32_t i = 0; i < bottom.GetCount();) {
                if (HasNegativeExponent(bottom.At(i))) {
                    up.Add(bottom.At(i));
                    bottom.RemoveAt(i);
                } else {
                    ++i;
                }
            }
            for (int32_t i = 0; i < up.GetCount(); ++i) {
                NegateExponent(*up.At(i)->m_children.At(1), mode, options);
                up.At(i)->MarkDirty();
            }
            for (int32_t i = 0; i < down.GetCount(); ++i) {
                NegateExponent(*down.At(i)->m_children.At(1), mode, options);
                down.At(i)->MarkDirty();
            }
            top.AppendAll(up);
            bottom.AppendAll(down);
            up.RemoveAll();
            down.RemoveAll();
            MExpression* numerator = FactorsNode(top);
            // With nothing left below the bar the numerator's content replaces the quotient and
            // its empty shell is deleted: x/y^(-2) becomes x·y^2.
            if (bottom.IsEmpty()) {
                TakeOver(*numerator);
                delete numerator;
            } else {
                m_children.Add(numerator);
                m_children.Add(FactorsNode(bottom));
            }
            MarkDirty();
        } else if (HasNegativeExponent(this)) {
            // y^(-2) -> 1/y^2
            NegateExponent(*m_children.At(1), mode, options);
            // The power moves into a new child so that this node can turn into the quotient while
            // the parent's pointer to it stays valid.
            MExpression* power = new MExpression();
            power->TakeOver(*this);
            power->MarkDirty();
            m_type = NodeQuotient;
            m_children.Add(new MExpression(1));
            m_children.Add(power);
            MarkDirty();
        }
        return;
    }
    if (level != 2 || m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return;
    MExpression* numerator = m_children.At(0);
    // Noted before any factor goes up, because multiplying turns a sum into a product. The answer
    // decides at the end whether the result is expanded.
    const bool numeratorWasSum = numerator->m_type == NodeSum;
    MExpressionArray bottom;
    MExpression* denominator = m_children.At(1);
    const bool productDenominator = denominator->m_type == NodeProduct;
    ListFactors(denominator, bottom);
    bool changed = false;
    MExpressionArray kept;
    for (int32_t i = 0; i < bottom.GetCount(); ++i) {
        MExpression* factor = bottom.At(i);
        if (IsPower(factor)) {
            // A copy goes up to the numerator. The original factor is not added to the kept list
            // and is deleted further down with the others that left.
            NegateExponent(*factor->m_children.At(1), mode, options);
            factor->MarkDirty();
            JoinNumerator(*numerator, new MExpression(*factor));
            changed = true;
            continue;
        }
        if (IsLeaf(factor) && factor->m_term.GetVariables().GetCount() > 0) {
            // 3/(x^2 y) -> 3·x^(-2)·y^(-1)
            const std::vector<MVariableEntry> entries = factor->m_term.GetVariableEntries(true);
            for (const MVariableEntry& entry : entries) {
                // Each variable of the leaf becomes a power node of its own: the entry is reset to
                // exponent 1 for the base, and its old exponent, negated, becomes the exponent of
                // the node.
                MVariableEntry plain(entry);
                plain.SetExponent(1);
                const int64_t k = entry.GetExponent();
                JoinNumerator(*numerator, new MExpression(NodePower, new MExpression(MTerm(plain)),
                                                           new MExpression(IntegerLeaf(-k))));
            }
            // The coefficient stays below the bar, so 3/(2x) becomes (3·x^(-1))/2. If it is 1
            // nothing needs to stay, and the leaf is left out of the kept factors.
            factor->m_term = MTerm(factor->m_term.GetCoefficient());
            factor->MarkDirty();
            changed = true;
            if (factor->m_term.IsEqual(MTerm::One))
                continue;
        }
        kept.Add(factor);
    }
    if (!changed)
        return;
    MarkDirty();
    numerator->MarkDirty();
    // Factors that went up are deleted with their old places; kept ones move into the new denominator.
    MExpressionArray gone;
    for (int32_t i = 0; i < bottom.GetCount(); ++i) {
        bool stays = false;
        for (int32_t k = 0; k < kept.GetCount() && !stays; ++k)
            stays = kept.At(k) == bottom.At(i);
        if (!stays)
            gone.Add(bottom.At(i));
    }
    if (productDenominator) {
        // The list is emptied first so that deleting the product frees just its shell, since kept
        // factors live on. Slot 1 then holds a freed pointer until it is removed below, and
        // nothing may read it in between.
        denominator->m_children.RemoveAll();
        delete denominator;
    } else {
        m_children.RemoveAt(1);
    }
    gone.DeleteAll();
    if (productDenominator)
        m_children.RemoveAt(1);
    // With no denominator left the node becomes its own numerator, so it may be a product from
    // here on. The last step tests for both shapes for that reason.
    if (kept.IsEmpty()) {
        ReplaceByChild(0);
    } else if (kept.GetCount() == 1) {
        m_children.Add(kept.At(0));
        kept.RemoveAll();
    } else {
        MExpression* product = new MExpression();
        product->SetNodeType(NodeProduct);
        product->m_children.TakeOver(kept);
        m_children.Add(product);
    }
    // A former sum is multiplied out again: (x + 1)/x has become (x + 1)·x^(-1), and expanding and
    // merging it gives 1 + x^(-1). Other numerators stay as collected.
    if (!numeratorWasSum)
        return;
    if (m_type == NodeQuotient && m_children.At(0) && m_children.At(0)->m_type == NodeProduct)
        m_children.At(0)->ExpandAndMergePowers(mode, options);
    else if (m_type == NodeProduct)
        ExpandAndMergePowers(mode, options);
}

// The order matters. Distributing creates nested products, flattening makes their factors
// siblings, and MergePowersInProducts compares siblings only. The leaf factor is moved to the
// front last, in the children and then in the node itself.
void MExpression::ExpandAndMergePowers(MSimplifyMode mode, MSimplifyOptions* options)
{
    DistributeOverSum(0, nullptr, false);
    FlattenTree();
    MergePowersInProducts(mode, options);
    NormalizeStructure();
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->MoveLeafFactorFirst();
    }
    MoveLeafFactorFirst();
}

// Multiplies out pairs of sum factors where that makes the expression smaller. Each round tries
// all pairs on simplified copies, carries out the best one and starts again, since the new factor
// may pair with another; it stops when no pair qualifies.
bool MExpression::ExpandSumPairs(MSimplifyMode mode)
{
    if (m_type != NodeProduct)
        return false;
    bool changed = false;
    // Every success removes one factor, so the factor count bounds the rounds.
    for (int32_t round = m_children.GetCount(); round > 0; --round) {
        int32_t bestI = -1;
        int32_t bestJ = -1;
        int64_t bestScore = -1;
        std::unique_ptr<MExpression> best;
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            const MExpression* si = m_children.At(i);
            if (!si || si->m_type != NodeSum)
                continue;
            for (int32_t j = i + 1; j < m_children.GetCount(); ++j) {
                const MExpression* sj = m_children.At(j);
                if (!sj || sj->m_type != NodeSum)
                    continue;
                std::unique_ptr<MExpression> trial(new MExpression(*si * *sj));
                trial->Simplify(mode);
                const int64_t ni = si->NodeCount();
                const int64_t nj = sj->NodeCount();
                const int64_t np = trial->NodeCount();
                // The product may not have more nodes than the smaller of the two sums. Counting
                // one per node, x + 1 and x - 1 have 3 each and x^2 - 1 has 3, so the pair is
                // taken; (x + 1)·(x + 2) gives x^2 + 3x + 2 with 4 and is left factored.
                if (np > std::min(ni, nj))
                    continue;
                // Among the pairs that qualify the largest total wins, and on a tie the pair found
                // first.
                const int64_t score = ni + nj + np;
                if (score > bestScore) {
                    bestScore = score;
                    bestI = i;
                    bestJ = j;
                    best = std::move(trial);
                }
            }
        }
        if (bestI < 0)
            break;
        // bestJ is greater than bestI, so deleting it first leaves the index bestI valid for the
        // replacement.
        m_children.DeleteAt(bestJ);
        *m_children.At(bestI) = std::move(*best);
        changed = true;
    }
    if (!changed)
        return false;
    MarkDirty();
    RemoveUnitFactors();
    UnwrapSingleChild();
    return true;
}

namespace {

// Whether IsEqual and IsOpposite of a leaf n and a node d other than a leaf are false without passing n or
// -n: both are leaves through the pass, the pass of d gives no leaf, and IsEqualPassed finds a leaf equal
// to nothing but a leaf, whatever the states of the two nodes.
bool LeafApart(const MExpression& n, const MExpression& d, PassedNode& passedD)
{
    // The two type tests come first, so the passed form of d is asked for only when n is a leaf
    // and d is not.
    return n.GetNodeType() == NodeTerm && d.GetNodeType() != NodeTerm && passedD.Passed().GetNodeType() != NodeTerm;
}

// CancelQuotientFactors of the quotients below node, each after those below it and in the order the
// children come, as each node's own call runs them; payload is set when a node below node holds a payload
// object once they are done. A node without children has nothing below it to cancel, and a node other
// than a quotient nothing of its own, so neither is called: the walk is the one that finds the payload.
bool CancelQuotientsBelow(MExpression& node, MSimplifyMode mode, int flag, bool& payload)
{
    bool acted = false;
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        MExpression* child = node.GetChild(i);
        if (!child)
            continue;
        if (child->GetChildCount() > 0) {
            if (child->GetNodeType() == NodeQuotient) {
                // This call has already dealt with the quotients below the child, so the walk does
                // not go into it again. The payload test follows the call because cancelling may
                // have changed what the child holds.
                acted = child->CancelQuotientFactors(mode, flag, nullptr) || acted;
                payload = payload || HoldsPayloadObject(*child);
                continue;
            }
            acted = CancelQuotientsBelow(*child, mode, flag, payload) || acted;
        }
        payload = payload || child->HasPayloadObject();
    }
    return acted;
}

} // namespace

// Cancels in the quotients below first, then takes this one apart into numerator and denominator
// factors and compares them pair by pair. Matches lower exponents or remove factors, while
// opposite factors are counted in oddSigns. At the end the lists are assembled anew, or put back
// as they were when no rule acted. The result is true when something changed here or below.
bool MExpression::CancelQuotientFactors(MSimplifyMode mode, int flag, MSimplifyOptions* options)
{
    bool payload = false;
    const bool acted = CancelQuotientsBelow(*this, mode, flag, payload);
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return acted;
    // Nothing may change unless a rule acts. A tree with payload objects is copied to be put back; any
    // other is taken apart keeping the products its factors came in, and the terms the power extraction
    // normalises are kept, so that it is put together again as it was without a copy of it.
    std::unique_ptr<MExpression> original(payload || HasPayloadObject() ? new MExpression(*this) : nullptr);
    // Taking the node apart marks it dirty. These two values are put back if no rule acts, so that
    // a fruitless attempt leaves no trace in the node.
    const int32_t state = m_state;
    const int32_t layoutCached = m_layoutCached;
    std::unique_ptr<MExpression> products[2];
    std::vector<std::pair<MExpression*, MTerm>> extracted;
    MExpressionArray top;
    MExpressionArray bottom;
    if (original) {
        SplitIntoFactorLists(top, bottom);
    } else {
        MExpressionArray* lists[2] = {&top, &bottom};
        for (int k = 0; k < 2; ++k) {
            MExpression* child = m_children.At(k);
            if (child->m_type == NodeProduct) {
                // The factors move to the list, and the emptied product node is kept aside to take
                // them back if nothing cancels. A side that is no product is itself the one
                // factor.
                lists[k]->AppendAll(child->m_children);
                child->m_children.RemoveAll();
                products[k].reset(child);
            } else {
                lists[k]->Add(child);
            }
        }
        m_children.RemoveAll();
        MarkDirty();
    }
    bool here = false;
    // Until a rule acts or a term is normalised no factor changes, so each denominator factor's standard-
    // pass copy, which equality compares it by, is made once for all the numerator factors it meets.
    bool normalised = false;
    std::vector<std::pair<const MExpression*, std::unique_ptr<PassedNode>>> passedBottom;
    // The entries are found by node address. The copies are held through pointers, so a returned
    // reference stays valid when the vector grows.
    const auto passedOf = [&](const MExpression* d) -> PassedNode& {
        for (auto& entry : passedBottom) {
            if (entry.first == d)
                return *entry.second;
        }
        passedBottom.emplace_back(d, std::unique_ptr<PassedNode>(new PassedNode(*d)));
        return *passedBottom.back().second;
    };
    // ExtractPower normalises the term it divides even when it finds no power.
    const auto keepTerm = [&](MExpression* leaf) {
        // Has to run before ExtractPower touches the leaf. The cached copies are dropped, as one
        // may have been made from the leaf in its earlier form, and later comparisons make new
        // ones. With a full copy of the node at hand the term need not be saved.
        normalised = true;
        passedBottom.clear();
        if (!original)
            extracted.emplace_back(leaf, leaf->m_term);
    };
    bool oddSigns = false;
    // Each comparison may pass copies of both factors; past the work bound the outermost call gives its
    // input back, so the node is put back as it was.
    for (int32_t i = 0; i < top.GetCount() && !SimplifyNesting::PastWorkBound(); ++i) {
        // Rules in this loop can delete the numerator factor at i, so i is tested against the list
        // again before each comparison.
        for (int32_t j = 0; j < bottom.GetCount() && i < top.GetCount() && !SimplifyNesting::PastWorkBound();) {
            MExpression* n = top.At(i);
            MExpression* d = bottom.At(j);
            const bool nPower = IsPower(n);
            const bool dPower = IsPower(d);
            if (nPower && dPower) {
                MExpression* nBase = n->m_children.At(0);
                MExpression* dBase = d->m_children.At(0);
                MExpression* nExp = n->m_children.At(1);
                MExpression* dExp = d->m_children.At(1);
                bool dOdd = false;
                bool nOdd = false;
                const bool dInteger = IntegerExponentParity(*dExp, dOdd);
                const bool nInteger = IntegerExponentParity(*nExp, nOdd);
                const bool equal = !IsZeroConstantLeaf(nBase) && nBase->IsEqual(*dBase);
                // For opposite bases the sign is (-1) to one of the exponents, so the parity of at
                // least one of them has to be known.
                const bool opposite = !equal && (dInteger || nInteger) && IsOpposite(*nBase, *dBase);
                if (equal || (opposite && dInteger)) {
                    // x^5/x^n -> x^(5-n); opposite bases give (-1)^|d's exponent|.
                    SubtractFrom(*nExp, *dExp, mode, options);
                    n->MarkDirty();
                    // (x-1)^5/(1-x)^3 leaves (x-1)^2 and, because 3 is odd, one sign change:
                    // -(x-1)^2. The flag is toggled rather than set, so that two sign changes
                    // cancel.
                    oddSigns = oddSigns != (opposite && dOdd);
                    bottom.DeleteAt(j);
                    here = true;
                    continue;
                }
                if (opposite && nInteger) {
                    // Here the numerator's exponent is the known integer, so its power is drawn
                    // into the denominator: (x-1)^3/(1-x)^n gives -1/(1-x)^(n-3). Another factor
                    // now stands at i, and j restarts at 0 so that it meets the whole denominator.
                    SubtractFrom(*dExp, *nExp, mode, options);
                    d->MarkDirty();
                    oddSigns = oddSigns != nOdd;
                    top.DeleteAt(i);
                    here = true;
                    j = 0;
                    continue;
                }
                ++j;
                continue;
            }
            if (nPower && IsLeaf(n->m_children.At(0)) && IsLeaf(d)) {
                keepTerm(d);
                // The denominator leaf is divided by the base and keeps the rest: x^n/(3x^2)
                // extracts two powers, leaves 3 below and gives x^(n-2). When nothing is
                // extracted, the comparison as whole factors further down still follows.
                const int k = ExtractPower(d->m_term, n->m_children.At(0)->m_term);
                if (k > 0) {
                    d->MarkDirty();
                    SubtractFrom(*n->m_children.At(1), IntegerLeaf(k), mode, options);
                    n->MarkDirty();
                    here = true;
                    ++j;
                    continue;
                }
            }
            if (IsLeaf(n) && dPower && IsLeaf(d->m_children.At(0))) {
                keepTerm(n);
                const int k = ExtractPower(n->m_term, d->m_children.At(0)->m_term);
                if (k > 0) {
                    n->MarkDirty();
                    // x^5/x^n -> x^(5-n), visited later as a numerator factor of its own.
                    MExpression exponent = IntegerLeaf(k);
                    // k counts how often the base was found in the numerator leaf, which keeps
                    // what is left over. The new power is appended to the end of the list, so the
                    // outer loop reaches it and compares it with the remaining denominator
                    // factors.
                    SubtractFrom(exponent, *d->m_children.At(1), mode, options);
                    top.Add(new MExpression(NodePower, new MExpression(*d->m_children.At(0)), new MExpression(exponent)));
                    bottom.DeleteAt(j);
                    here = true;
                    continue;
                }
            }
            if (dPower) {
                MExpression* dBase = d->m_children.At(0);
                // Also reached by two leaves from which no power could be extracted. Zero is not
                // cancelled, as 0/0^n has no such rewriting.
                const bool equal = !IsZeroConstantLeaf(n) && dBase->IsEqual(*n);
                const bool opposite = !equal && IsOpposite(*dBase, *n);
                if (equal || opposite) {
                    // x/x^n -> x^(1-n)
                    MExpression exponent(1);
                    SubtractFrom(exponent, *d->m_children.At(1), mode, options);
                    *d->m_children.At(1) = std::move(exponent);
                    d->MarkDirty();
                    // The power node changes sides instead of being copied: it leaves the
                    // denominator without being deleted, takes the numerator's place at i, and the
                    // factor it replaces is deleted. j stays, so the power goes on with the next
                    // denominator factor.
                    bottom.RemoveAt(j);
                    delete top.SetAt(i, d);
                    oddSigns = oddSigns != opposite;
                    here = true;
                    continue;
                }
                ++j;
                continue;
            }
            if (nPower) {
                MExpression* nBase = n->m_children.At(0);
                // The mirror image of the case above, with the power on top and a plain factor
                // below. The plain factor counts as exponent 1, so an opposite one changes the
                // sign whatever the power's exponent is.
                const bool equal = !IsZeroConstantLeaf(d) && nBase->IsEqual(*d);
                const bool opposite = !equal && IsOpposite(*nBase, *d);
                if (equal || opposite) {
                    // (x-1)^3/(1-x) -> -(x-1)^2
                    SubtractFrom(*n->m_children.At(1), One, mode, options);
                    n->MarkDirty();
                    bottom.DeleteAt(j);
                    oddSigns = oddSigns != opposite;
                    here = true;
                    continue;
                }
                ++j;
                continue;
            }
            bool equal = false;
            bool opposite = false;
            // Once a rule has acted or a term has been normalised, the kept copies may no longer
            // match the factors, so each comparison makes its own.
            if (here || normalised) {
                PassedNode passedD(*d);
                if (!LeafApart(*n, *d, passedD)) {
                    equal = !IsZeroConstantLeaf(n) && n->IsEqual(*d);
                    opposite = !equal && IsOpposite(*n, *d);
                }
            } else if (!LeafApart(*n, *d, passedOf(d))) {
                // IsEqual and IsOpposite, over the kept copy of d.
                PassedNode& passedD = passedOf(d);
                if (!IsZeroConstantLeaf(n)) {
                    PassedNode passedN(*n);
                    equal = IsEqualPassed(passedN, passedD);
                }
                if (!equal && !IsZeroConstantLeaf(n) && !IsZeroConstantLeaf(d)) {
                    const MExpression negated = NegatedCopy(*n);
                    PassedNode passedNegated(negated);
                    opposite = IsEqualPassed(passedD, passedNegated);
                }
            }
            if (equal || opposite) {
                // The cache is keyed by address, so it is cleared before the factors are deleted.
                // Both lists close up afterwards, and j restarts for the numerator factor that has
                // moved to i.
                passedBottom.clear();
                top.DeleteAt(i);
                bottom.DeleteAt(j);
                oddSigns = oddSigns != opposite;
                here = true;
                j = 0;
                continue;
            }
            ++j;
        }
    }
    if (original && (!here || SimplifyNesting::Tripped())) {
        // The lists own the factors after the split, so these are deleted here before the copy
        // takes over the node. Changes made in the quotients below are part of that copy and are
        // still reported.
        top.DeleteAll();
        bottom.DeleteAll();
        *this = std::move(*original);
        return acted;
    }
    // Past the work bound the outermost call gives its input back, whatever is made of this node.
    if (!here) {
        // No rule acted: no factor left its list or changed but for the terms kept, the earliest last.
        for (auto it = extracted.rbegin(); it != extracted.rend(); ++it)
            it->first->m_term = it->second;
        // Each list goes back into the product node it came from. A side without one was a single
        // factor, and as no rule acted it is still the only entry of its list.
        MExpressionArray* lists[2] = {&top, &bottom};
        for (int k = 0; k < 2; ++k) {
            if (products[k]) {
                products[k]->m_children.AppendAll(*lists[k]);
                m_children.Add(products[k].release());
            } else {
                m_children.Add(lists[k]->At(0));
            }
            lists[k]->RemoveAll();
        }
        m_state = state;
        m_layoutCached = layoutCached;
        return acted;
    }
    // Powers whose exponent has come down to 1 become plain factors, and leaves of value 1 drop
    // out. An odd number of sign changes is then applied once, to the numerator: (x-1)·(y-1) over
    // (1-x)·(1-y) toggles twice and needs none.
    top.UnwrapFirstPowers();
    top.RemoveUnitFactors();
    if (oddSigns)
        top.NegateFactors();
    bottom.RemoveUnitFactors();
    bottom.UnwrapFirstPowers();
    AssembleQuotient(top, bottom);
    if (oddSigns)
        ReduceLeafCoefficients();
    return true;
}

// Divides each term of the numerator by the whole denominator, whatever its type, and simplifies
// every part in the given mode. SplitQuotientOverTerms does the same for leaf denominators, with a
// simplification of the single node.
bool MExpression::SplitSumQuotient(MSimplifyMode mode)
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    const MExpression* numerator = m_children.At(0);
    const MExpression* denominator = m_children.At(1);
    if (numerator->m_type != NodeSum || numerator->m_children.GetCount() < 2)
        return false;
    MExpressionArray parts;
    for (int32_t i = 0; i < numerator->m_children.GetCount(); ++i) {
        const MExpression* term = numerator->m_children.At(i);
        if (!term)
            continue;
        MExpression* part = new MExpression(*term / *denominator);
        part->Simplify(mode);
        parts.Add(part);
    }
    // Numerator and denominator belong to these children, so they may go only after the last part
    // has been built from copies.
    m_children.DeleteAll();
    m_type = NodeSum;
    m_children.TakeOver(parts);
    MarkDirty();
    return true;
}

// A sum over a leaf is split term by term; a sum over anything else goes through polynomial long
// division, which refuses operands that are no polynomials or a numerator of lower degree. When it
// refuses, the node is left as it was.
bool MExpression::DivideQuotient(MSimplifyOptions* options)
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    if (m_children.At(0)->m_type != NodeSum)
        return false;
    if (m_children.At(1)->m_type == NodeTerm)
        return SplitQuotientOverTerms(options);
    MExpression quotient;
    MExpression remainder;
    if (!PolynomialDivide(*m_children.At(0), *m_children.At(1), quotient, remainder))
        return false;
    // (x^2 + 1)/(x + 1) -> x - 1 + 2/(x + 1)
    MExpression rest = remainder / *m_children.At(1);
    rest.SimplifyNode(options);
    MExpression result = quotient + rest;
    // The result is a newly built expression and replaces the whole node, so the angle unit is
    // saved first and applied to the new tree afterwards.
    const int32_t angleUnit = m_angleUnit;
    *this = std::move(result);
    ApplyDisplayOption(angleUnit, false);
    MarkDirty();
    NormalizeStructure();
    return true;
}

// Pulls a constant denominator out of a quotient so that the number stands as a factor of its own,
// innermost quotients first. The first rule handles a leaf over a constant leaf; the second, for a
// product that begins with an integer, runs only when productRule is set.
void MExpression::SeparateConstantDenominators(bool productRule)
{
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->SeparateConstantDenominators(productRule);
    }
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return;
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    if (IsLeaf(numerator) && IsLeaf(denominator) && numerator->m_term.CountVariables(true, true) > 0
        && denominator->m_term.CountVariables(true, true) == 0) {
        // (3x)/4 -> (3/4)·x
        MExpression* coefficient = new MExpression(NodeQuotient, new MExpression(numerator->m_term.GetCoefficient()),
                                                   new MExpression(*denominator));
        coefficient->MarkDirty();
        MExpression* variables = new MExpression(numerator->m_term.GetVariablePart(false, false));
        variables->MarkDirty();
        // Coefficient and variables were copied out of the two leaves above; after this both leaf
        // pointers are invalid.
        m_children.DeleteAll();
        m_type = NodeProduct;
        m_children.Add(coefficient);
        m_children.Add(variables);
        MarkDirty();
        return;
    }
    int value = 0;
    // Both the denominator and the leading factor must reduce to integers. The value itself is not
    // used; the variable just receives the result of the two tests.
    if (!productRule || !IsLeaf(denominator) || !denominator->GetReducedInteger(value)
        || numerator->m_type != NodeProduct || numerator->m_children.GetCount() < 2)
        return;
    MExpression* first = numerator->m_children.At(0);
    if (!IsLeaf(first) || !first->GetReducedInteger(value))
        return;
    // (2·x·y)/3 -> (2/3)·x·y, the old numerator node reused as the quotient.
    MExpressionArray rest;
    for (int32_t i = 1; i < numerator->m_children.GetCount(); ++i)
        rest.Add(numerator->m_children.At(i));
    // No node is deleted in this rule, only regrouped. Each list is emptied without freeing its
    // entries before they are added elsewhere, which keeps every node under one owner; the
    // denominator moves from this node into the reused numerator.
    numerator->m_children.RemoveAll();
    numerator->m_type = NodeQuotient;
    numerator->m_children.Add(first);
    numerator->m_children.Add(denominator);
    numerator->MarkDirty();
    m_children.RemoveAll();
    m_type = NodeProduct;
    m_children.Add(numerator);
    m_children.AppendAll(rest);
    MarkDirty();
}

// Walks the tree, including matrix entries, vector components and the parts of an integral, and
// reports whether a sign was removed. Each level passes the answer up, so that the nodes above a
// change drop their cached layout as well.
bool MExpression::CleanUpSigns()
{
    bool changed = false;
    switch (m_type) {
    case NodeTerm:
    case NodeIllegal:
        return false;
    case NodeVectorVar:
        // A vector variable's subscript is not an expression this step reaches.
        return false;
    case NodeMatrix:
        changed = m_matrix && CleanUpMatrixEntries(*m_matrix);
        break;
    case NodeVector2D:
    case NodeVector3D:
        changed = GetVectorObject() && CleanUpMatrixEntries(GetVectorObject()->GetComponents());
        break;
    case NodeIntegral:
        if (m_integral) {
            // The integrand and the variable are cleaned only when both are present, while the two
            // bound rows are tried in any case. Any change also invalidates the layout that the
            // integral keeps for itself.
            if (m_integral->GetIntegrand() && m_integral->GetVariable()) {
                changed = const_cast<MExpression*>(m_integral->GetIntegrand())->CleanUpSigns() || changed;
                changed = const_cast<MExpression*>(m_integral->GetVariable())->CleanUpSigns() || changed;
            }
            changed = CleanUpRow(m_integral->GetLowerRow()) || changed;
            changed = CleanUpRow(m_integral->GetUpperRow()) || changed;
            if (changed)
                m_integral->InvalidateLayout();
        }
        break;
    default: {
        for (int32_t i = 0; i < m_children.GetCount(); ++i)
            changed = CleanUpSignsIn(m_children.At(i)) || changed;
        if (m_type != NodeProduct || m_children.GetCount() < 2)
            break;
        MExpression* first = m_children.At(0);
        MExpression* second = m_children.At(1);
        // -1·(-2x) -> 2x
        if (first && second && first->m_type == NodeTerm && first->IsIdentical(MinusOne)
            && second->HasNegativeLeadingCoefficient()) {
            // After -1 is deleted the second factor stands at index 0, where its leading sign is
            // turned. A product of two factors is left with one child here; this step does not
            // unwrap it.
            m_children.DeleteAt(0);
            m_children.At(0)->NegateLeadingLeaf();
            MarkDirty();
            changed = true;
        }
        break;
    }
    }
    if (changed)
        m_layoutCached = 0;
    return changed;
}
