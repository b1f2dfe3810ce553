// MExpression: mathematical equality, sub-expression search and the order-free and ordered hashes.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpVectorBase.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "NodeShapes.h"
#include "NotationRows.h"
#include "NumberHelpers.h"
#include "PassedNode.h"
#include "StringHelpers.h"

#include "CString.h"
#include "SimplifierServices.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

const double EqualTolerance = 1e-13;

// Hash multipliers by node type: the primes from 17 upward, 89 left out, for the codes 10 to 66.
const uint32_t HashPrimes[] = {17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  73,
                               79,  83,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157,
                               163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239,
                               241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311};
const int32_t FirstHashedType = 10;
const int32_t HashPrimeCount = int32_t(sizeof(HashPrimes) / sizeof(HashPrimes[0]));
// A code no node type has (only a damaged record carries one) gets the next prime past the table.
const uint32_t OutOfTableHashPrime = 313;
const uint32_t IllegalHash = 0xF0F0F0F0u;

uint32_t HashPrime(int32_t type)
{
    const int32_t index = type - FirstHashedType;
    return index >= 0 && index < HashPrimeCount ? HashPrimes[index] : OutOfTableHashPrime;
}

bool ChildrenEqualAt(const MExpression& a, const MExpression& b, int32_t i)
{
    const MExpression* x = a.GetChild(i);
    const MExpression* y = b.GetChild(i);
    return x && y && x->IsEqual(*y);
}

// Both powers without variables (e and pi are constants): compared by value, each with its own options.
bool ConstantPowersEqual(const MExpression& a, const MExpression& b)
{
    double x = 0;
    double y = 0;
    if (!a.Evaluate(x, 0, 0.0) || !b.Evaluate(y, 0, 0.0))
        return false;
    return NearlyEqual(x, y, EqualTolerance);
}

// The rules that need no simplified state; true when one of them decided, with the answer in equal.
bool EqualByFirstRules(const MExpression& a, const MExpression& b, bool& equal)
{
    if (a.GetNodeType() == NodeTerm && b.GetNodeType() == NodeTerm)
        equal = a.GetTerm().IsEqual(b.GetTerm());
    else if (a.IsIdentical(b))
        equal = true;
    else if (IsConstantPower(a) && IsConstantPower(b))
        equal = ConstantPowersEqual(a, b);
    else
        return false;
    return true;
}

// The comparison of two trees taken to be in the standard state, node type by node type. HashForEquality
// follows these rules.
bool StructurallyEqual(const MExpression& a, const MExpression& b)
{
    const int32_t type = a.GetNodeType();
    // A prime-notation derivative with a point equals the one without when order and function agree.
    if (type == NodeLagrange && b.GetNodeType() == NodeLagrange) {
        if (!ChildrenEqualAt(a, b, 0) || !ChildrenEqualAt(a, b, 1))
            return false;
        if (a.GetChildCount() == 3 && b.GetChildCount() == 3)
            return ChildrenEqualAt(a, b, 2);
        return true;
    }
    if (a.GetChildCount() != b.GetChildCount() || type != b.GetNodeType() || type < NodeSum || type > NodeNorm)
        return false;
    switch (type) {
    case NodeSum:
    case NodeProduct:
        return MExpression::ChildrenEqualUnordered(a, b);
    case NodeQuotient:
    case NodePower:
    case NodeRoot:
    case NodeLog:
        return ChildrenEqualAt(a, b, 0) && ChildrenEqualAt(a, b, 1);
    case NodeTerm:
        return a.GetTerm().IsEqual(b.GetTerm());
    case NodeAbs:
        return ChildrenEqualAt(a, b, 0);
    case NodeMatrix:
        return a.GetMatrix() && b.GetMatrix() && a.GetMatrix()->IsIdentical(*b.GetMatrix());
    case NodeSummation:
        return a.GetSummation() && b.GetSummation() && a.GetSummation()->IsEqual(*b.GetSummation());
    case NodeLimit:
        return MExpression::SameLimitDirection(a, b) && ChildrenEqualAt(a, b, 0) && ChildrenEqualAt(a, b, 1)
            && ChildrenEqualAt(a, b, 2);
    case NodeEvaluation:
        return a.GetEvaluation() && b.GetEvaluation() && a.GetEvaluation()->IsEqual(*b.GetEvaluation());
    case NodeIntegral:
        return a.GetIntegral() && b.GetIntegral() && a.GetIntegral()->IsEqual(*b.GetIntegral());
    case NodeCombinations: {
        // C(n, r) = C(n, n - r): a's r against b's n - r.
        if (!ChildrenEqualAt(a, b, 0))
            return false;
        if (ChildrenEqualAt(a, b, 1))
            return true;
        const MExpression* r = a.GetChild(1);
        const MExpression* n = b.GetChild(0);
        const MExpression* s = b.GetChild(1);
        return r && n && s && r->IsEqual(*n - *s);
    }
    case NodeVectorVar:
        return a.GetVectorVar() && b.GetVectorVar() && a.GetVectorVar()->IsEqual(*b.GetVectorVar());
    case NodeVector2D:
        return a.GetVector2D() && b.GetVector2D() && a.GetVector2D()->IsEqual(*b.GetVector2D());
    case NodeVector3D:
        return a.GetVector3D() && b.GetVector3D() && a.GetVector3D()->IsEqual(*b.GetVector3D());
    default:
        return MExpression::ChildrenEqualInOrder(a, b);
    }
}

// ---- Hashes of the notation and vector objects, built from their parts; a missing part counts 0.

uint32_t PartHash(const MExpression* e)
{
    return e ? uint32_t(e->HashCode()) : 0u;
}

// A bound row hashes as its one expression; rows of other items count 0 in this layer.
uint32_t RowHash(const CObject* row)
{
    const MBoundRowServices& services = BoundRowServices();
    if (!row || !services.singleExpression)
        return 0u;
    return PartHash(services.singleExpression(row));
}

// Rows, columns, the determinant flag and entry (i, j), counted from 0, in sum number (i + j) mod 3.
void MatrixHashParts(const MMatrix& matrix, uint32_t parts[3])
{
    parts[0] = parts[1] = parts[2] = 0;
    if (!matrix.IsWellFormed())
        return;
    parts[0] = uint32_t(matrix.GetRows());
    parts[1] = uint32_t(matrix.GetColumns());
    parts[2] = matrix.IsDeterminant() ? 1u : 0u;
    for (int32_t r = 1; r <= matrix.GetRows(); ++r) {
        for (int32_t c = 1; c <= matrix.GetColumns(); ++c)
            parts[(r - 1 + c - 1) % 3] += PartHash(matrix.At(r, c));
    }
}

uint32_t MatrixHash(const MMatrix& matrix)
{
    uint32_t parts[3];
    MatrixHashParts(matrix, parts);
    return parts[0] + parts[1] + parts[2];
}

uint32_t VectorHash(const MExpVectorBase& vector)
{
    return uint32_t(vector.HashCode());
}

uint32_t VectorVarHash(const MVectorVar& vector)
{
    return uint32_t(vector.HashCode());
}

// The index equation index = start hashes independently of the order of its sides.
uint32_t SummationHash(const MSummation& summation)
{
    if (!summation.IsWellFormed())
        return 0u;
    const int32_t h1 = int32_t(PartHash(summation.GetIndex()));
    const int32_t h2 = int32_t(PartHash(summation.GetStart()));
    const uint32_t equation = 97u * uint32_t(std::min(h1, h2)) + uint32_t(std::max(h1, h2));
    return equation * 30000u + PartHash(summation.GetUpperLimit()) * 200u + PartHash(summation.GetSummand());
}

uint32_t EvaluationHash(const MEvaluation& evaluation)
{
    if (!evaluation.IsWellFormed())
        return 0u;
    uint32_t h = RowHash(evaluation.GetLowerRow()) * 30000u + PartHash(evaluation.GetExpression());
    if (evaluation.GetUpperRow())
        h += RowHash(evaluation.GetUpperRow()) * 200u;
    return h;
}

uint32_t IntegralHash(const MIntegral& integral)
{
    return PartHash(integral.GetIntegrand()) * 10000u + PartHash(integral.GetVariable()) * 100u
        + RowHash(integral.GetLowerRow()) * 10u + RowHash(integral.GetUpperRow());
}

uint32_t ObjectHash(const MExpression& c)
{
    switch (c.GetNodeType()) {
    case NodeMatrix:
        return c.GetMatrix() ? MatrixHash(*c.GetMatrix()) : 0u;
    case NodeSummation:
        return c.GetSummation() ? SummationHash(*c.GetSummation()) : 0u;
    case NodeEvaluation:
        return c.GetEvaluation() ? EvaluationHash(*c.GetEvaluation()) : 0u;
    case NodeIntegral:
        return c.GetIntegral() ? IntegralHash(*c.GetIntegral()) : 0u;
    case NodeVectorVar:
        return c.GetVectorVar() ? VectorVarHash(*c.GetVectorVar()) : 0u;
    case NodeVector2D:
    case NodeVector3D:
        return c.GetVectorObject() ? VectorHash(*c.GetVectorObject()) : 0u;
    default:
        return 0u;
    }
}

// The rotate-and-xor combination of the children in order.
uint32_t OrderedChildHash(const MExpression& c)
{
    uint32_t h = 0;
    for (int32_t i = 0; i < c.GetChildCount(); ++i) {
        if (i > 0)
            h = RotateRight32(h, 1);
        h ^= uint32_t(i + 1) * PartHash(c.GetChild(i));
    }
    return h;
}

// All hash arithmetic wraps in 32 bits; ordered combines a top-level sum or product in order.
int32_t NodeHash(const MExpression& a, bool ordered)
{
    if (!a.IsLegal())
        return int32_t(IllegalHash);
    MExpression c(a);
    RunFlattenTree(c);
    const int32_t type = c.GetNodeType();
    uint32_t h = 0;
    if ((type == NodeSum || type == NodeProduct) && !ordered) {
        for (int32_t i = 0; i < c.GetChildCount(); ++i)
            h += PartHash(c.GetChild(i));
    } else if (type == NodeTerm) {
        h = uint32_t(c.GetTerm().HashCode());
    } else if (IsPayloadType(type)) {
        h = ObjectHash(c);
    } else {
        h = OrderedChildHash(c);
    }
    // The prime of the node's own type, before flattening replaced a one-child sum or product.
    const uint32_t p = HashPrime(a.GetNodeType());
    return int32_t(p * p * p * h);
}

} // namespace

bool IsConstantPower(const MExpression& e)
{
    return e.GetNodeType() == NodePower && e.CountVariables(true, true) == 0;
}

namespace {

// A leaf's hashes from its normal term and that term's normalised variables.
void LeafHashes(const MTerm& t, const MVariableList& variables, EqualityHashes& out)
{
    // Entries are summed: equal lists in any order.
    uint64_t sum = 0x7E57;
    for (int i = 0; i < variables.GetCount(); ++i) {
        uint64_t entry = 0;
        MixHashWord(entry, uint64_t(variables.EntryAt(i).GetCode()) << 32 | uint32_t(variables.EntryAt(i).GetExponent()));
        sum += entry;
    }
    out.coarse = sum;
    const MNumber& c = t.Coefficient();
    out.integral = c.GetKind() == NumberInteger;
    out.fine = sum;
    MixHashWord(out.fine, uint64_t(uint32_t(c.RawInteger())) << 1 | (c.IsImaginary() ? 1u : 0u));
}

// Children's hashes of a node with few children are sorted in place, without a vector.
constexpr int32_t InPlaceChildren = 8;

} // namespace

// Follows EqualByFirstRules and StructurallyEqual above rule by rule: a change to either must change this.
bool HashForEquality(const MExpression& node, EqualityHashes& out)
{
    const int32_t type = node.GetNodeType();
    if (type == NodeTerm) {
        const MTerm& term = node.GetTerm();
        // A normal term with a normalised list is its own normal form: no copies.
        if (term.GetState() == TermStateNormal && term.GetVariables().IsNormalised()) {
            LeafHashes(term, term.GetVariables(), out);
            return true;
        }
        MTerm normal;
        if (term.GetState() != TermStateNormal) {
            normal = term;
            normal.Normalize(MSimplifyMode::Shortest);
        }
        const MTerm& t = term.GetState() != TermStateNormal ? normal : term;
        MVariableList variables(t.GetVariables());
        variables.Normalize(MSimplifyMode::Shortest);
        LeafHashes(t, variables, out);
        return true;
    }
    if (node.GetState() != SimplifyStateStandard || type < NodeSum || type > NodeNorm)
        return false;
    if (IsConstantPower(node)) {
        out.coarse = out.fine = 0xC0457;
        out.integral = true;
        return true;
    }
    int32_t followed = 0;
    bool countsChildren = true;
    switch (type) {
    case NodeSum:
    case NodeProduct:
        followed = node.GetChildCount();
        break;
    case NodeAbs:
        followed = std::min<int32_t>(1, node.GetChildCount());
        break;
    case NodeQuotient:
    case NodePower:
    case NodeRoot:
    case NodeLog:
        followed = std::min<int32_t>(2, node.GetChildCount());
        break;
    case NodeLagrange:
        // Equal with or without a point.
        countsChildren = false;
        break;
    default:
        // Trigonometric and the other one-argument functions compare their children in order, but the
        // types with payloads or special rules do not: the count and type serve for all of them.
        break;
    }
    using ChildHashes = std::pair<uint64_t, uint64_t>;
    ChildHashes inPlace[InPlaceChildren];
    std::vector<ChildHashes> onHeap;
    ChildHashes* first = inPlace;
    if (followed > InPlaceChildren) {
        onHeap.resize(size_t(followed));
        first = onHeap.data();
    }
    ChildHashes* const last = first + followed;
    out.integral = true;
    for (int32_t i = 0; i < followed; ++i) {
        const MExpression* child = node.GetChild(i);
        EqualityHashes part;
        if (!child || !HashForEquality(*child, part))
            return false;
        first[i] = ChildHashes(part.coarse, part.fine);
        out.integral = out.integral && part.integral;
    }
    const uint64_t head = uint64_t(uint32_t(type)) << 32 | (countsChildren ? uint32_t(node.GetChildCount()) : 0u);
    out.coarse = out.fine = head;
    if (type == NodeSum || type == NodeProduct) {
        // The multiset of the children: sorted, and summed for the fine hash, whose order the coarse
        // sort does not fix.
        std::sort(first, last);
        uint64_t fineSum = 0;
        for (const ChildHashes* c = first; c != last; ++c) {
            MixHashWord(out.coarse, c->first);
            uint64_t one = 0;
            MixHashWord(one, c->second);
            fineSum += one;
        }
        MixHashWord(out.fine, fineSum);
    } else {
        for (const ChildHashes* c = first; c != last; ++c) {
            MixHashWord(out.coarse, c->first);
            MixHashWord(out.fine, c->second);
        }
    }
    return true;
}

// First rule that applies: leaves by their terms, identical trees, constant powers by value, then the
// structural comparison of two trees in the standard state; other operands through simplified copies.
bool MExpression::IsEqual(const MExpression& other) const
{
    PassedNode a(*this);
    PassedNode b(other);
    return IsEqualPassed(a, b);
}

bool IsEqualPassed(PassedNode& a, PassedNode& b)
{
    bool equal = false;
    if (EqualByFirstRules(a.Node(), b.Node(), equal))
        return equal;
    if (a.Node().GetState() == SimplifyStateStandard && b.Node().GetState() == SimplifyStateStandard)
        return StructurallyEqual(a.Node(), b.Node());
    // One round of simplification only, so a pass that does not reach the standard state cannot loop.
    const MExpression& x = a.Passed();
    const MExpression& y = b.Passed();
    if (EqualByFirstRules(x, y, equal))
        return equal;
    return StructurallyEqual(x, y);
}

bool MExpression::ContainsSubexpression(const MExpression& other) const
{
    if (IsEqual(other))
        return true;
    // A leaf contains a leaf whose variables divide its own; a constant target is only found by equality.
    if (m_type == NodeTerm && other.m_type == NodeTerm)
        return other.m_term.CountVariables(false, false) > 0 && VariablesDivide(m_term, other.m_term);
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->ContainsSubexpression(other))
            return true;
    }
    return false;
}

int32_t MExpression::HashCode() const
{
    return NodeHash(*this, false);
}

int32_t MExpression::OrderedHashCode() const
{
    return NodeHash(*this, true);
}
