// MExpression: read-only structural queries on node types, leaves, variables and shapes.
#include "MExpression.h"

#include "ExpressionSyntax.h"
#include "FunctionNodeList.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "MVariableList.h"
#include "MVectorVar.h"
#include "NodeShapes.h"

#include <algorithm>
#include <vector>

namespace {

// Answers questions about an expression tree without changing it. A node's type code decides where
// its content lies: in the term of a leaf, in a separate object for matrices, integrals and the
// like, or in the child list. The searches test a node first and then recurse into the children,
// stopping at the first hit, while counts and collections visit the whole subtree. Variable
// questions take two routes: one multiplies the leaves' variable parts into a single term, the
// other merges them into a list, which also sizes the buffers for the first.
const char PiCode = 1;
const char ECode = 'e';

constexpr uint64_t TypeBit(int32_t t)
{
    // The one is widened to 64 bits before the shift, since type codes above 31 would not fit an
    // int. The code must lie in 0 to 63.
    return uint64_t(1) << t;
}

constexpr uint64_t TypeBits(int32_t first, int32_t last)
{
    // Both ends are included and an empty range gives 0. TypeBits(3, 5) is 8 | 16 | 32 = 56, and
    // the recursion stops when first reaches 6.
    return first > last ? 0 : TypeBit(first) | TypeBits(first + 1, last);
}

// The types as bits of one word (every type code is below 64), tested in one step by the tree walks.
constexpr uint64_t FunctionTypes = TypeBit(NodeAbs) | TypeBit(NodeRoot) | TypeBit(NodeLog)
    | TypeBits(NodeSin, NodeArcTan) | TypeBits(NodeArcSec, NodeArcCot) | TypeBits(NodeGreatestInteger, NodeCombinations)
    | TypeBit(NodeNorm);
// The range takes in every code from NodeVectorVar to NodeVector3D, so a type code inserted
// between them would count as a function here too.
constexpr uint64_t ContainedFunctionTypes = FunctionTypes | TypeBits(NodeVectorVar, NodeVector3D);
static_assert(NodeNorm < 64, "the type bits need every code below 64");

bool IsFunctionType(int32_t t)
{
    // The unsigned cast turns a negative code into a huge one, so a single comparison rejects both
    // ends before the shift, which is undefined for counts outside 0 to 63.
    return uint32_t(t) < 64 && (FunctionTypes >> t & 1) != 0;
}

bool IsContainedFunctionType(int32_t t)
{
    return uint32_t(t) < 64 && (ContainedFunctionTypes >> t & 1) != 0;
}

bool IsIntegerKind(const MNumber& n)
{
    // The kind alone is not enough: a coefficient with an imaginary part must be refused as well.
    return n.GetKind() == NumberInteger && n.IsReal();
}

} // namespace

// ---------------------------------------------------------------- node kind and shape

bool MExpression::IsValid() const
{
    // Types that keep their content in a separate object are judged by that object, and a missing
    // object makes the node invalid. The remaining types fall through to the child loop.
    switch (m_type) {
    case NodeTerm:
        return true;
    case NodeIllegal:
        return false;
    case NodeMatrix:
        return m_matrix && m_matrix->IsValid();
    case NodeSummation:
        return m_summation && m_summation->IsValid();
    case NodeEvaluation:
        return m_evaluation && m_evaluation->IsValid();
    case NodeIntegral:
        return m_integral && m_integral->IsValid();
    case NodeVectorVar:
        return m_vectorVar && m_vectorVar->IsValid();
    case NodeVector2D:
        return m_vector2D && m_vector2D->GetComponents().IsValid();
    case NodeVector3D:
        return m_vector3D && m_vector3D->GetComponents().IsValid();
    default:
        break;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        // A null child makes the whole tree invalid here, whereas the searches below merely skip
        // it.
        if (!child || !child->IsValid())
            return false;
    }
    return true;
}

// The walk follows the child list alone, so content held in a node's matrix, integral or similar
// object is not searched through that object.
bool MExpression::ContainsNodeType(int32_t type) const
{
    if (m_type == type)
        return true;
    // Children without children of their own, the leaves above all, are read in place.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && (child->m_type == type || (child->m_children.GetCount() > 0 && child->ContainsNodeType(type))))
            return true;
    }
    return false;
}

// Looks at direct children and goes no deeper, unlike ContainsNodeType, and does not test the node
// itself.
bool MExpression::HasChildOfType(int32_t type) const
{
    for (int32_t i = m_children.GetCount() - 1; i >= 0; --i) {
        const MExpression* child = m_children.At(i);
        if (child && child->m_type == type)
            return true;
    }
    return false;
}

bool MExpression::IsFunctionNode() const
{
    return IsFunctionType(m_type);
}

bool MExpression::ContainsFunctionNode() const
{
    if (IsContainedFunctionType(m_type))
        return true;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child
            && (IsContainedFunctionType(child->m_type)
                || (child->m_children.GetCount() > 0 && child->ContainsFunctionNode())))
            return true;
    }
    return false;
}

bool MExpression::IsTrigType(int32_t type) const
{
    // Type 0 stands for this node's own type, so callers can ask about the node or about a type
    // code they already hold.
    return IsTrigNodeType(type == 0 ? m_type : type);
}

bool MExpression::IsTrigPower() const
{
    // Child 0 is the base and child 1 the exponent. The square of a sine passes, while the
    // exponents x, 0 and -1 all fail.
    if (m_type != NodePower || m_children.GetCount() < 2)
        return false;
    const MExpression* base = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    if (!base || !exponent || !IsTrigType(base->m_type) || exponent->m_type != NodeTerm)
        return false;
    // With both flags false, e and pi count as variables, so an exponent such as 2 pi is refused
    // before its integer value is read.
    if (exponent->m_term.CountVariables(false, false) != 0)
        return false;
    int n = 0;
    return exponent->m_term.GetIntegerValue(n) && n > 0;
}

bool MExpression::HasNodeOfType(int32_t type, bool needsVariable) const
{
    // Stopping here loses nothing: a variable inside a nested node of the same type also lies in
    // this subtree, so the test on the outer node has already seen it.
    if (m_type == type) {
        // A node of the type without a variable ends the search of its own subtree.
        if (!needsVariable || IsNonConstantIgnoringConstants())
            return true;
        return false;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->HasNodeOfType(type, needsVariable))
            return true;
    }
    return false;
}

bool MExpression::ContainsTrig() const
{
    // Relies on the type codes from NodeSin to NodeCot being consecutive. Each code costs its own
    // walk of the tree when nothing is found.
    for (int32_t t = NodeSin; t <= NodeCot; ++t) {
        if (HasNodeOfType(t, false))
            return true;
    }
    return false;
}

bool MExpression::HasSumInsideProduct() const
{
    // Checks exactly one pattern at the top: x + 2(x + 1) passes, but 2(x + 1) alone does not,
    // because the root must be a sum.
    if (m_type != NodeSum)
        return false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->m_type == NodeProduct && child->HasChildOfType(NodeSum))
            return true;
    }
    return false;
}

// Hands out the node's own object, not a copy. The result is null for other types and also for a
// vector node whose object is missing.
MExpVectorBase* MExpression::GetVectorObject() const
{
    if (m_type == NodeVector2D)
        return m_vector2D;
    if (m_type == NodeVector3D)
        return m_vector3D;
    return nullptr;
}

// ---------------------------------------------------------------- limits

bool MExpression::IsLimitFromLeft() const
{
    // The optional fourth child holds the direction: -1 for an approach from the left, 1 for one
    // from the right. With three children there is no direction.
    return m_type == NodeLimit && m_children.GetCount() == 4 && m_children.At(3)
        && m_children.At(3)->IsEqual(MExpression::MinusOne);
}

bool MExpression::IsLimitFromRight() const
{
    return m_type == NodeLimit && m_children.GetCount() == 4 && m_children.At(3)
        && m_children.At(3)->IsEqual(MExpression::One);
}

bool MExpression::IsTwoSidedLimit() const
{
    if (m_type != NodeLimit)
        return false;
    if (m_children.GetCount() == 3)
        return true;
    // A fourth child that is null or neither 1 nor -1 counts as no direction, so a limit with four
    // children falls into exactly one of the three cases.
    return m_children.GetCount() == 4 && !IsLimitFromLeft() && !IsLimitFromRight();
}

// Gives false when either node is not a limit, since each direction test checks the type itself. A
// limit with neither three nor four children matches nothing, not even itself.
bool MExpression::SameLimitDirection(const MExpression& a, const MExpression& b)
{
    if (a.m_type != NodeLimit)
        return false;
    if (a.IsLimitFromLeft())
        return b.IsLimitFromLeft();
    if (a.IsLimitFromRight())
        return b.IsLimitFromRight();
    return a.IsTwoSidedLimit() && b.IsTwoSidedLimit();
}

// ---------------------------------------------------------------- leaf and number tests

bool MExpression::EqualsInteger(int n) const
{
    return m_type == NodeTerm && m_term.CountVariables(false, false) == 0 && m_term.GetCoefficient().EqualsInteger(n);
}

// The flags decide whether e and pi count as variables: 2 pi is constant when ignorePi is true and
// not constant when it is false.
bool MExpression::IsConstantTerm(bool ignoreE, bool ignorePi) const
{
    return m_type == NodeTerm && m_term.CountVariables(ignoreE, ignorePi) == 0;
}

bool MExpression::IsRealConstant() const
{
    return m_type == NodeTerm && !m_term.IsImaginary() && m_term.CountVariables(false, false) == 0;
}

// The sign is read from the coefficient alone. That is enough because e and pi, the only letters
// let through, are positive and so are their powers. Zero is neither positive nor negative here.
bool MExpression::IsPositiveConstant() const
{
    return m_type == NodeTerm && !m_term.IsImaginary() && m_term.CountVariables(true, true) == 0
        && m_term.GetCoefficient().GetValue() > 0;
}

bool MExpression::IsNegativeConstant() const
{
    return m_type == NodeTerm && !m_term.IsImaginary() && m_term.CountVariables(true, true) == 0
        && m_term.GetCoefficient().GetValue() < 0;
}

bool MExpression::GetIntegerConstant(int& out) const
{
    if (m_type != NodeTerm || m_term.CountVariables(false, false) != 0 || m_term.IsImaginary())
        return false;
    const MNumber c = m_term.GetCoefficient();
    // The stored kind must already be integer, and out stays untouched on this and the earlier
    // refusal.
    if (c.GetKind() != NumberInteger)
        return false;
    out = c.ToInt();
    return true;
}

bool MExpression::GetReducedInteger(int& out) const
{
    if (m_type != NodeTerm || m_term.CountVariables(false, false) != 0 || m_term.IsImaginary())
        return false;
    // A local copy, so whatever GetInteger does to it leaves the node's term alone. Unlike
    // GetIntegerConstant, this method also passes on a refusal by GetInteger.
    MNumber c = m_term.GetCoefficient();
    if (c.GetKind() != NumberInteger)
        return false;
    return c.GetInteger(out);
}

// The variable part is not examined: for the leaf 3x the number asked for is the coefficient 3.
// Callers that need a pure constant should use GetIntegerConstant.
bool MExpression::LeafIntegerValue(int& out) const
{
    if (m_type != NodeTerm)
        return false;
    MNumber c = m_term.GetCoefficient();
    return c.GetInteger(out);
}

bool MExpression::IsSingleVariable(bool acceptI, bool countE) const
{
    if (m_type != NodeTerm)
        return false;
    // The imaginary unit is accepted ahead of the coefficient and variable tests, which are
    // written for ordinary letters.
    if (acceptI && m_term.IsEqual(MTerm::I))
        return true;
    const MNumber c = m_term.GetCoefficient();
    if (!c.EqualsInteger(1))
        return false;
    // Pi counts as a variable under these flags, so a lone pi would pass the count and has to be
    // excluded by name.
    if (m_term.CountVariables(false, false) != 1 || m_term.ContainsVariable(PiCode))
        return false;
    MVariableEntry entry;
    // Exponent 1 is required, so x passes and x^2 fails. The flag for e is the inverse of countE
    // because the callee is told what to ignore.
    return m_term.HighestPowerEntry(entry, !countE) && entry.GetExponent() == 1;
}

bool MExpression::HasUnitLeadingCoefficient() const
{
    // A variable is required as well, so x passes but the plain number 1 does not. A product is
    // judged by its first factor, however deeply nested.
    if (m_type == NodeTerm)
        return m_term.GetCoefficient().EqualsInteger(1) && m_term.CountVariables(false, false) > 0;
    if (m_type == NodeProduct && m_children.First())
        return m_children.First()->HasUnitLeadingCoefficient();
    return false;
}

bool MExpression::EndsWithRealConstant() const
{
    const MExpression* node = this;
    // Follows the last factor through nested products: for x(y * 5) it goes from the outer product
    // to the inner one and ends at 5. A null last child also ends the loop, hence the second test
    // of node.
    while (node && node->m_type == NodeProduct)
        node = node->m_children.Last();
    return node && node->m_type == NodeTerm && node->m_term.CountVariables(true, true) == 0
        && !node->m_term.IsImaginary();
}

bool MExpression::HasNegativeLeadingCoefficient() const
{
    // Only products and quotients are entered, so -x + 1 gives false here, while
    // HasNegativeFirstTerm also enters sums and gives true.
    if ((m_type == NodeProduct || m_type == NodeQuotient) && m_children.First())
        return m_children.First()->HasNegativeLeadingCoefficient();
    return m_type == NodeTerm && m_term.GetCoefficient().GetValue() < 0 && m_term.GetCoefficient().IsReal();
}

bool MExpression::HasNegativeFirstTerm() const
{
    if ((m_type == NodeProduct || m_type == NodeQuotient || m_type == NodeSum) && m_children.First())
        return m_children.First()->HasNegativeFirstTerm();
    return m_type == NodeTerm && m_term.GetCoefficient().GetValue() < 0 && m_term.GetCoefficient().IsReal();
}

bool MExpression::IsConstantQuotient() const
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2)
        return false;
    const MExpression* n = m_children.At(0);
    const MExpression* d = m_children.At(1);
    // Both flags are true, so pi/2 is a constant quotient here; IsRealConstantQuotient refuses it
    // and accepts 3/4.
    return n && d && n->IsConstantTerm(true, true) && d->IsConstantTerm(true, true);
}

bool MExpression::IsSignedConstantQuotient() const
{
    if (IsConstantQuotient())
        return true;
    // The other accepted shape is a product of exactly two factors, a leaf 1 or -1 followed by the
    // quotient. So -1 * (1/2) passes and 2 * (1/2) does not.
    if (m_type != NodeProduct || m_children.GetCount() != 2)
        return false;
    const MExpression* sign = m_children.At(0);
    const MExpression* quotient = m_children.At(1);
    return sign && quotient && sign->m_type == NodeTerm
        && (sign->m_term.IsEqual(MTerm::MinusOne) || sign->m_term.IsEqual(MTerm::One))
        && quotient->IsConstantQuotient();
}

bool MExpression::IsRealConstantQuotient() const
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2)
        return false;
    const MExpression* n = m_children.At(0);
    const MExpression* d = m_children.At(1);
    return n && d && n->IsRealConstant() && d->IsRealConstant();
}

bool MExpression::NeedsParenthesesAsBase() const
{
    // The notation of these nodes already encloses its content, so an exponent cannot be misread
    // as belonging to a part of it.
    if (m_type == NodeAbs || m_type == NodeMatrix || m_type == NodeGreatestInteger || m_type == NodeNorm)
        return false;
    if (m_type != NodeTerm)
        return true;
    if (m_term.IsEqual(MTerm::I))
        return false;
    const MNumber c = m_term.GetCoefficient();
    if (!c.IsReal() || c.GetKind() == NumberMixed)
        return true;
    // A plain 5 stands bare, but -5 falls through to true, since (-5)^2 is 25 while -5^2 reads as
    // -25.
    if (m_term.CountVariables(false, false) == 0 && c.GetValue() >= 0)
        return false;
    // A single letter to the first power stands bare. 2x, xy and x^2 each fail one of the three
    // tests and get parentheses, because an outer exponent would seem to apply to the last part
    // alone.
    if (c.EqualsInteger(1) && m_term.CountVariables(false, false) == 1 && m_term.TotalDegree(false) == 1)
        return false;
    return true;
}

bool MExpression::IsFactorLike(bool flagA, bool flagB) const
{
    return flagA && flagB && (m_type == NodeProduct || m_type == NodeQuotient || m_type == NodeTerm);
}

// ---------------------------------------------------------------- variables

bool MExpression::ContainsImaginary() const
{
    if (m_type == NodeTerm)
        return m_term.IsImaginary();
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->ContainsImaginary())
            return true;
    }
    return false;
}

bool MExpression::IsNonConstant(bool countImaginary) const
{
    if (m_type == NodeTerm)
        return m_term.HasVariables(countImaginary);
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->IsNonConstant(countImaginary))
            return true;
    }
    return false;
}

bool MExpression::IsNonConstantIgnoringConstants() const
{
    // Powers and multiples of e and pi count as constant, so 2 pi gives false and one leaf with a
    // real variable settles the whole tree.
    if (m_type == NodeTerm)
        return m_term.CountVariables(true, true) > 0;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->IsNonConstantIgnoringConstants())
            return true;
    }
    return false;
}

bool MExpression::ContainsVariable(char letter) const
{
    if (m_type == NodeTerm)
        return m_term.ContainsVariable(letter);
    for (int32_t i = m_children.GetCount() - 1; i >= 0; --i) {
        const MExpression* child = m_children.At(i);
        if (child && child->ContainsVariable(letter))
            return true;
    }
    return false;
}

int MExpression::CountVariableOccurrences(char letter) const
{
    // Counts leaves, not powers: a leaf x^2 adds 1, and a sum of the leaves x^2 and x gives 2.
    if (m_type == NodeTerm)
        return m_term.ContainsVariable(letter) ? 1 : 0;
    int count = 0;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            count += child->CountVariableOccurrences(letter);
    }
    return count;
}

MTerm MExpression::VariablePart(bool ignoreE, bool ignorePi) const
{
    if (m_type == NodeTerm) {
        // A zero term has the value 0 whatever letters it carries, so it contributes the neutral
        // factor 1. CollectVariables skips such leaves for the same reason.
        if (m_term.GetCoefficient().IsZero())
            return MTerm(1);
        return m_term.GetVariablePart(ignoreE, ignorePi);
    }
    // The parts are multiplied whatever the node type, sums included: x + x^2 gives x^3. The
    // exponents are therefore not the degree of the expression.
    MTerm part(1);
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            part.MultiplyBy(child->VariablePart(ignoreE, ignorePi));
    }
    return part;
}

void MExpression::ListVariables(int& count, char* letters, bool ignoreE, bool ignorePi) const
{
    // The part holds no more distinct variables than the collected list the callers size by.
    const MTerm part = VariablePart(ignoreE, ignorePi);
    // The extra slot leaves room for the entry after the last code.
    std::vector<char> codes(size_t(part.GetVariables().GetCount()) + 1, 0);
    int n = 0;
    part.GetVariables().GetVariableCodes(n, codes.data(), int(codes.size()), ignoreE, ignorePi);
    // Copies n codes and the slot behind them, so the caller's buffer needs room for count + 1
    // characters.
    std::copy(codes.begin(), codes.begin() + n + 1, letters);
    count = n;
}

void MExpression::CollectVariables(MVariableList& list) const
{
    if (m_type == NodeTerm) {
        // The list is added to, not cleared, so a caller that wants this tree alone must pass an
        // empty one.
        if (!m_term.GetCoefficient().IsZero())
            list.MergeMaxExponents(m_term.GetVariables());
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            child->CollectVariables(list);
    }
}

int MExpression::CountVariables(bool skipE, bool skipPi) const
{
    MVariableList list;
    // All leaves go into one list before anything is counted. Adding up the counts of the leaves
    // would count a variable once for each leaf that holds it.
    CollectVariables(list);
    return list.CountVariables(skipE, skipPi);
}

bool MExpression::HasVariable(char letter) const
{
    // The collected list bounds the number of codes the variable part can hold.
    MVariableList list;
    CollectVariables(list);
    std::vector<char> letters(size_t(list.GetCount()) + 1, 0);
    int count = 0;
    // Both constants are left out of the listing, so the comparison below runs over the true
    // variables.
    ListVariables(count, letters.data(), true, true);
    for (int i = 0; i < count; ++i) {
        if (letters[size_t(i)] == letter)
            return true;
    }
    return false;
}

char MExpression::SoleVariable() const
{
    MVariableList list;
    CollectVariables(list);
    // Zero is returned both for no variable and for several, and callers must test for it before
    // using the result as a letter.
    if (list.CountVariables(true, true) != 1)
        return 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MVariableEntry entry = list.GetEntry(i);
        // The list may still hold e and pi, which the count above ignored, so they are passed
        // over. With a subscript, the same letter is a variable in its own right.
        if (entry.HasSubscript() || (entry.GetCode() != ECode && entry.GetCode() != PiCode))
            return entry.GetCode();
    }
    return 0;
}

bool MExpression::HasVariableExponent() const
{
    if (m_type == NodeTerm || m_type == NodeIllegal)
        return false;
    // At a power the exponent alone decides: 2^x gives true and x^2 gives false. Leaves are turned
    // away above, so powers stored inside a term do not count.
    if (m_type == NodePower) {
        const MExpression* exponent = m_children.At(1);
        return exponent && exponent->IsNonConstantIgnoringConstants();
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->HasVariableExponent())
            return true;
    }
    return false;
}

bool MExpression::IsAngleConstant() const
{
    // In degrees no letter is allowed, so 90 passes. In radians pi is ignored, so 2 pi passes too,
    // while e still counts as a variable. A node with neither unit is not an angle.
    if (m_angleUnit == AngleDegrees)
        return CountVariables(false, false) == 0;
    if (m_angleUnit == AngleRadians)
        return CountVariables(false, true) == 0;
    return false;
}

char MExpression::FirstUnusedLetter(const char* candidates) const
{
    for (const char* c = candidates; c && *c; ++c) {
        bool used;
        if (m_type == NodeTerm)
            used = m_term.ContainsVariable(*c);
        else
            used = ContainsVariable(*c);
        if (!used)
            return *c;
    }
    // Reached when the candidates are null, empty or all in use. The value 2 signals failure, so
    // callers must check for it before building a variable.
    return 2;
}

// ---------------------------------------------------------------- comparisons and sizes

bool MExpression::IsIdentical(const MExpression& other) const
{
    // An illegal node is identical to nothing, itself included.
    if (m_type != other.m_type || m_type == NodeIllegal)
        return false;
    // For types with a separate object, that object decides the answer, and a missing one on
    // either side gives false even when both are missing.
    switch (m_type) {
    case NodeTerm:
        return m_term.IsEqual(other.m_term);
    case NodeMatrix:
        return m_matrix && other.m_matrix && m_matrix->IsEqual(*other.m_matrix);
    case NodeSummation:
        return m_summation && other.m_summation && m_summation->IsEqual(*other.m_summation);
    case NodeEvaluation:
        return m_evaluation && other.m_evaluation && m_evaluation->IsEqual(*other.m_evaluation);
    case NodeIntegral:
        return m_integral && other.m_integral && m_integral->IsIdentical(*other.m_integral);
    case NodeVectorVar:
        return m_vectorVar && other.m_vectorVar && m_vectorVar->IsEqual(*other.m_vectorVar);
    case NodeVector2D:
        return m_vector2D && other.m_vector2D && m_vector2D->IsEqual(*other.m_vector2D);
    case NodeVector3D:
        return m_vector3D && other.m_vector3D && m_vector3D->IsEqual(*other.m_vector3D);
    default:
        break;
    }
    if (m_children.GetCount() != other.m_children.GetCount())
        return false;
    // Children are compared by position, so x + 1 and 1 + x are not identical.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* a = m_children.At(i);
        const MExpression* b = other.m_children.At(i);
        if (!a || !b) {
            // Two null children at the same place match; one null against a real child does not.
            if (a != b)
                return false;
        } else if (a->m_type == NodeTerm && b->m_type == NodeTerm) {
            // Two leaves, the commonest children, compared in place.
            if (!a->m_term.IsEqual(b->m_term))
                return false;
        } else if (!a->IsIdentical(*b)) {
            return false;
        }
    }
    return true;
}

// The types of the two parents are not compared, so callers must do that where it matters. A null
// child matches nothing here, unlike in IsIdentical.
bool MExpression::ChildrenEqualInOrder(const MExpression& a, const MExpression& b)
{
    if (a.m_children.GetCount() != b.m_children.GetCount())
        return false;
    for (int32_t i = 0; i < a.m_children.GetCount(); ++i) {
        const MExpression* x = a.m_children.At(i);
        const MExpression* y = b.m_children.At(i);
        if (!x || !y || !x->IsEqual(*y))
            return false;
    }
    return true;
}

bool MExpression::ChildrenEqualUnordered(const MExpression& a, const MExpression& b)
{
    const int32_t n = a.m_children.GetCount();
    if (n != b.m_children.GetCount())
        return false;
    // Marks the children of b already paired, so repeated children must occur equally often. For
    // x, x, y against x, y, y the second x finds no free partner and the result is false.
    std::vector<bool> taken(size_t(n), false);
    for (int32_t i = 0; i < n; ++i) {
        const MExpression* x = a.m_children.At(i);
        bool matched = false;
        for (int32_t j = 0; j < n && x; ++j) {
            const MExpression* y = b.m_children.At(j);
            if (!taken[size_t(j)] && y && x->IsEqual(*y)) {
                taken[size_t(j)] = true;
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

void MExpression::CollectFunctionNodes(MExpressionArray& list) const
{
    if (m_type == NodeIllegal)
        return;
    if (IsFunctionNode()) {
        // The list receives pointers to the tree's own nodes, so they are usable only while the
        // tree lives and is not restructured. The cast drops const for the array's element type.
        list.Add(const_cast<MExpression*>(this));
        // Does not look inside a function, so sin(ln x) adds the sine node and not the logarithm.
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            child->CollectFunctionNodes(list);
    }
}

bool MExpression::HaveDifferentFunctionNodes(const MExpression& a, const MExpression& b)
{
    FunctionNodeList listA(a);
    FunctionNodeList listB(b);
    return FunctionNodeList::HaveDifferent(listA, listB);
}

namespace {

bool IsIntegerPolynomialSum(const MExpression& e, bool ascending)
{
    // E and pi count towards the limit of one variable, so x + pi is refused. A sum without
    // variables is allowed.
    if (e.GetNodeType() != NodeSum || e.CountVariables(false, false) > 1)
        return false;
    int previous = 0;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (!child || child->GetNodeType() != NodeTerm || !IsIntegerKind(child->GetTerm().GetCoefficient()))
            return false;
        const int degree = child->GetTerm().TotalDegree(false);
        // Equal neighbouring degrees are accepted in both directions. The first child is exempt
        // because previous holds no real degree yet: x^2 + x + 1 would otherwise fail the
        // descending test at once, as 2 > 0.
        if (i > 0 && (ascending ? degree < previous : degree > previous))
            return false;
        previous = degree;
    }
    return true;
}

} // namespace

bool MExpression::IsAscendingIntegerPolynomial() const
{
    return IsIntegerPolynomialSum(*this, true);
}

bool MExpression::IsDescendingIntegerPolynomial() const
{
    return IsIntegerPolynomialSum(*this, false);
}

int MExpression::Size() const
{
    if (m_type == NodeTerm)
        return m_term.Size();
    // One is added for each join between neighbouring children, so a sum of three leaves gives 2
    // plus the sizes of the leaves.
    int size = m_children.GetCount() - 1;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            size += child->Size();
    }
    return size;
}

int MExpression::NodeCount() const
{
    int count = 1;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            count += child->NodeCount();
    }
    return count;
}

// Gives the smaller of NodeCount and limit without walking the rest of a large tree. To learn
// whether a tree has more than n nodes, pass n + 1 and compare the result with n.
int MExpression::NodeCountUpTo(int limit) const
{
    int count = 1;
    // The loop condition keeps limit - count at 1 or more for each recursive call. With limit 3, a
    // sum of three leaves counts 1, 2, 3 and stops before the last leaf.
    for (int32_t i = 0; i < m_children.GetCount() && count < limit; ++i) {
        // A child without children counts one, within the limit left.
        if (const MExpression* child = m_children.At(i))
            count += child->m_children.GetCount() > 0 ? child->NodeCountUpTo(limit - count) : 1;
    }
    return count < limit ? count : limit;
}
