// MExpression: construction, copying, transfer, destruction, operators and builders.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "TextHelpers.h"
#include "SimplifierServices.h"

#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <utility>

// ---------------------------------------------------------------- construction

// Nodes are made and freed by the hundred thousand: the block cache must keep blocks of their size.
static_assert(sizeof(MExpression) <= MBlockCache::MaxBlock, "an expression node must fit a kept block");
// FreeChild destroys a bare leaf's term alone.
static_assert(std::is_trivially_destructible<MPrintExtent>::value, "a node's extent must need no destruction");

// Gives a node the plain term state with all payload pointers null. Constructors call it before
// they set their own type, payload or state: a later call would overwrite these and lose a stored
// payload. The term and the child array are not touched.
void MExpression::InitBase()
{
    m_type = NodeTerm;
    m_matrix = nullptr;
    m_summation = nullptr;
    m_evaluation = nullptr;
    m_integral = nullptr;
    m_vectorVar = nullptr;
    m_vector2D = nullptr;
    m_vector3D = nullptr;
    m_fractionStyle = FractionStacked;
    m_productStyle = ProductDotSign;
    m_termStyle = TermPlainNegatives;
    m_juxtaposeStyle = JuxtaposePlainImaginary;
    m_angleUnit = AngleDegrees;
    m_state = SimplifyStateDirty;
    m_layoutCached = 0;
    m_cachedExtent.Clear();
}

MExpression::MExpression()
    : m_term(0)
{
    InitBase();
    // The constant 0 needs no simplifying, so the dirty state set by InitBase is replaced. An
    // arbitrary term or number keeps the dirty state in the constructors that follow.
    m_state = SimplifyStateStandard;
}

MExpression::MExpression(const MTerm& term)
    : m_term(term)
{
    InitBase();
}

MExpression::MExpression(const MNumber& number)
    : m_term(number)
{
    InitBase();
}

MExpression::MExpression(int n)
    : m_term(n)
{
    InitBase();
    m_state = SimplifyStateStandard;
}

MExpression::MExpression(double x)
    : m_term(0)
{
    InitBase();
    // NaN and the infinities have no term form. They give an illegal node that stays dirty, and
    // the number conversion below is not reached.
    if (!std::isfinite(x)) {
        m_type = NodeIllegal;
        return;
    }
    m_term = MTerm(MNumber(x, 0));
    m_state = SimplifyStateStandard;
}

// The node takes over the two pointers instead of copying them, so the caller must not free them.
// No payload is made, so the type has to be one that lives on its children.
MExpression::MExpression(int32_t type, MExpression* first, MExpression* second)
    : m_term(0)
{
    InitBase();
    m_type = type;
    m_children.Add(first);
    m_children.Add(second);
}

MExpression::MExpression(const MSummation& summation)
    : m_term(0)
{
    InitBase();
    m_type = NodeSummation;
    // The node owns a heap copy and the argument stays with the caller. The type and the one
    // filled pointer must agree, because copying picks the payload by type. The other payload
    // constructors follow the same pattern.
    m_summation = new MSummation(summation);
}

MExpression::MExpression(const MEvaluation& evaluation)
    : m_term(0)
{
    InitBase();
    m_type = NodeEvaluation;
    m_evaluation = new MEvaluation(evaluation);
}

MExpression::MExpression(const MIntegral& integral)
    : m_term(0)
{
    InitBase();
    m_type = NodeIntegral;
    m_integral = new MIntegral(integral);
}

MExpression::MExpression(const MMatrix& matrix)
    : m_term(0)
{
    InitBase();
    m_type = NodeMatrix;
    m_matrix = new MMatrix(matrix);
}

MExpression::MExpression(const MVectorVar& vector)
    : m_term(0)
{
    InitBase();
    m_type = NodeVectorVar;
    m_vectorVar = new MVectorVar(vector);
}

MExpression::MExpression(const MExpVector2D& vector)
    : m_term(0)
{
    InitBase();
    m_type = NodeVector2D;
    m_vector2D = new MExpVector2D(vector);
}

MExpression::MExpression(const MExpVector3D& vector)
    : m_term(0)
{
    InitBase();
    m_type = NodeVector3D;
    m_vector3D = new MExpVector3D(vector);
}

// Every field set once: trees are copied node by node by the million.
MExpression::MExpression(const MExpression& other, OwnFields)
    : m_type(other.m_type)
    , m_term(other.m_term)
    , m_matrix(nullptr)
    , m_summation(nullptr)
    , m_evaluation(nullptr)
    , m_integral(nullptr)
    , m_vectorVar(nullptr)
    , m_vector2D(nullptr)
    , m_vector3D(nullptr)
    , m_fractionStyle(other.m_fractionStyle)
    , m_productStyle(other.m_productStyle)
    , m_termStyle(other.m_termStyle)
    , m_juxtaposeStyle(other.m_juxtaposeStyle)
    , m_angleUnit(other.m_angleUnit)
    , m_state(other.m_state)
    , m_layoutCached(other.m_layoutCached)
    , m_cachedExtent(other.m_cachedExtent)
{
}

MExpression::MExpression(const MExpression& other)
    : MExpression(other, OwnFields())
{
    // The delegated constructor has set the payload pointers to null, so this allocates new
    // objects instead of assigning into existing ones.
    other.CopyObjectInto(*this);
    // Most nodes copied are leaves, which reach no loop.
    if (other.m_children.GetCount() != 0)
        CopyChildrenOf(other);
}

// Meant for a node whose child array is still empty: slots are written from index 0, and whatever
// they held would be lost.
void MExpression::CopyChildrenOf(const MExpression& other)
{
    const int32_t n = other.m_children.GetCount();
    // The room is reserved before the slot address is taken, since growing the array could move
    // the slots.
    m_children.Reserve(n);
    MExpression* const* from = other.m_children.Slots();
    MExpression** to = m_children.Slots();
    for (int32_t i = 0; i < n; ++i) {
        const MExpression* child = from[i];
        // A leaf of a type without a payload object, most children copied, is copied here in full: the
        // copy constructor's call would give each its own frame.
        if (!child)
            to[i] = nullptr;
        else if (child->m_children.GetCount() == 0 && !IsPayloadType(child->m_type))
            to[i] = new MExpression(*child, OwnFields());
        else
            to[i] = new MExpression(*child);
    }
    // Writing through the raw slots does not change the array's count, so it is set here, once all
    // n entries are filled.
    m_children.SetReservedCount(n);
}

MExpression::MExpression(MExpression&& other) noexcept
    : m_term(std::move(other.m_term))
    , m_children(std::move(other.m_children))
{
    // The pointers must be null before the swaps below. The swaps then hand those nulls to other,
    // so its destructor does not free the payload that has moved here.
    InitBase();
    m_type = other.m_type;
    m_fractionStyle = other.m_fractionStyle;
    m_productStyle = other.m_productStyle;
    m_termStyle = other.m_termStyle;
    m_juxtaposeStyle = other.m_juxtaposeStyle;
    m_angleUnit = other.m_angleUnit;
    m_state = other.m_state;
    m_layoutCached = other.m_layoutCached;
    m_cachedExtent = other.m_cachedExtent;
    std::swap(m_matrix, other.m_matrix);
    std::swap(m_summation, other.m_summation);
    std::swap(m_evaluation, other.m_evaluation);
    std::swap(m_integral, other.m_integral);
    std::swap(m_vectorVar, other.m_vectorVar);
    std::swap(m_vector2D, other.m_vector2D);
    std::swap(m_vector3D, other.m_vector3D);
}

MExpression::~MExpression()
{
    if (HasPayloadObject())
        DeleteSubObjects();
    // The children last first, as DeleteAll frees them; nothing reads the slots again.
    MExpression* const* children = m_children.Slots();
    for (int32_t i = m_children.GetCount() - 1; i >= 0; --i) {
        if (MExpression* child = children[i])
            FreeChild(child);
    }
}

// What delete does through the class's own operator delete (the class is final), without a call of its own.
// A bare leaf, most nodes freed, holds nothing but its term: the destructor would only destroy the term
// (no payload object, no children, child slots inline, every other field trivially destroyed), so only the
// term is destroyed, and the node's lifetime ends as its block is given back. The free reads the pointers,
// where a copy reads the type (IsPayloadType): whatever a node holds must be freed.
inline void MExpression::FreeChild(MExpression* child)
{
    if (child->m_children.GetCount() == 0 && child->m_children.HoldsInlineSlots() && !child->HasPayloadObject())
        child->m_term.~MTerm();
    else
        child->~MExpression();
    MExpression::operator delete(child, sizeof(MExpression));
}

MExpression& MExpression::operator=(const MExpression& other)
{
    if (&other == this)
        return *this;
    // other may live inside this tree: copy it out once, then move the copy in.
    MExpression source(other);
    *this = std::move(source);
    return *this;
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    if (&other == this)
        return *this;
    // other may be one of this node's own children: detach its contents before deleting them.
    MExpressionArray children(std::move(other.m_children));
    MMatrix* matrix = std::exchange(other.m_matrix, nullptr);
    MSummation* summation = std::exchange(other.m_summation, nullptr);
    MEvaluation* evaluation = std::exchange(other.m_evaluation, nullptr);
    MIntegral* integral = std::exchange(other.m_integral, nullptr);
    MVectorVar* vectorVar = std::exchange(other.m_vectorVar, nullptr);
    MExpVector2D* vector2D = std::exchange(other.m_vector2D, nullptr);
    MExpVector3D* vector3D = std::exchange(other.m_vector3D, nullptr);
    const int32_t type = other.m_type;
    // The term counts only for a term node. For other types the old term stays in place and is not
    // carried over.
    if (type == NodeTerm)
        m_term = std::move(other.m_term);
    // These fields are read before the deletions below, because other may be one of the children
    // freed there.
    m_state = other.m_state;
    m_layoutCached = other.m_layoutCached;
    m_cachedExtent = other.m_cachedExtent;
    m_fractionStyle = other.m_fractionStyle;
    m_productStyle = other.m_productStyle;
    m_termStyle = other.m_termStyle;
    m_juxtaposeStyle = other.m_juxtaposeStyle;
    m_angleUnit = other.m_angleUnit;

    // From here on other must not be read. When a sum [a, b] receives its own child a, the
    // contents of a are already in locals, and this call frees the emptied a together with b.
    DeleteChildren();
    DeleteSubObjects();
    m_type = type;
    m_matrix = matrix;
    m_summation = summation;
    m_evaluation = evaluation;
    m_integral = integral;
    m_vectorVar = vectorVar;
    m_vector2D = vector2D;
    m_vector3D = vector3D;
    m_children.TakeOver(children);
    return *this;
}

// ---------------------------------------------------------------- copying and transfer

namespace {

// Copies a held object into the target's, reusing the target's object when it has one.
template <typename T>
void CopyHeldObject(const T* source, T*& target)
{
    // A missing source leaves the target's object as it is; it is not deleted.
    if (!source)
        return;
    if (target)
        *target = *source;
    else
        target = new T(*source);
}

} // namespace

void MExpression::CopyObjectInto(MExpression& target) const
{
    // Only the payload that belongs to the node's type is copied. Other payload pointers of the
    // target keep their values.
    switch (m_type) {
    case NodeMatrix:
        CopyHeldObject(m_matrix, target.m_matrix);
        break;
    case NodeSummation:
        CopyHeldObject(m_summation, target.m_summation);
        break;
    case NodeEvaluation:
        CopyHeldObject(m_evaluation, target.m_evaluation);
        break;
    case NodeIntegral:
        CopyHeldObject(m_integral, target.m_integral);
        break;
    case NodeVectorVar:
        CopyHeldObject(m_vectorVar, target.m_vectorVar);
        break;
    case NodeVector2D:
        CopyHeldObject(m_vector2D, target.m_vector2D);
        break;
    case NodeVector3D:
        CopyHeldObject(m_vector3D, target.m_vector3D);
        break;
    default:
        break;
    }
}

// Copies the node into target but adds the children behind those target already has: 2 there and 3
// here end as 5. An exact copy therefore needs a target without children.
void MExpression::CopyTo(MExpression& target) const
{
    if (&target == this)
        return;
    target.m_type = m_type;
    if (m_type == NodeTerm)
        target.m_term = m_term;
    CopyObjectInto(target);
    target.m_state = m_state;
    target.m_layoutCached = m_layoutCached;
    target.m_cachedExtent = m_cachedExtent;
    target.m_fractionStyle = m_fractionStyle;
    target.m_productStyle = m_productStyle;
    target.m_termStyle = m_termStyle;
    target.m_juxtaposeStyle = m_juxtaposeStyle;
    target.m_angleUnit = m_angleUnit;
    const int32_t n = m_children.GetCount();
    target.m_children.Reserve(target.m_children.GetCount() + n);
    for (int32_t i = 0; i < n; ++i) {
        const MExpression* child = m_children.At(i);
        target.m_children.Add(child ? new MExpression(*child) : nullptr);
    }
}

namespace {

// Frees the receiver's object before taking the other one. Both must not be the same pointer,
// which the self test in TakeOver ensures; clearing theirs leaves a single owner.
template <typename T>
void TakeObject(T*& mine, T*& theirs)
{
    delete mine;
    mine = theirs;
    theirs = nullptr;
}

} // namespace

// Moves the content of source into this node without copying subtrees. The emptied source is not
// freed: if it was a child, it no longer belongs to this node and the caller has to delete it.
void MExpression::TakeOver(MExpression& source)
{
    if (&source == this)
        return;
    // source is usually one of this node's children: take it out of the array before deleting the rest.
    m_children.Remove(&source);
    DeleteChildren();
    m_type = source.m_type;
    if (m_type == NodeTerm)
        m_term = source.m_term;
    switch (m_type) {
    case NodeMatrix:
        TakeObject(m_matrix, source.m_matrix);
        break;
    case NodeSummation:
        TakeObject(m_summation, source.m_summation);
        break;
    case NodeEvaluation:
        TakeObject(m_evaluation, source.m_evaluation);
        break;
    case NodeIntegral:
        TakeObject(m_integral, source.m_integral);
        break;
    case NodeVectorVar:
        TakeObject(m_vectorVar, source.m_vectorVar);
        break;
    case NodeVector2D:
        TakeObject(m_vector2D, source.m_vector2D);
        break;
    case NodeVector3D:
        TakeObject(m_vector3D, source.m_vector3D);
        break;
    default:
        break;
    }
    m_state = source.m_state;
    m_layoutCached = source.m_layoutCached;
    m_cachedExtent = source.m_cachedExtent;
    m_fractionStyle = source.m_fractionStyle;
    m_productStyle = source.m_productStyle;
    m_termStyle = source.m_termStyle;
    m_juxtaposeStyle = source.m_juxtaposeStyle;
    m_angleUnit = source.m_angleUnit;
    // The child pointers are copied as they are, and source then forgets them. Without the second
    // step both nodes would free the same children.
    m_children.Copy(source.m_children);
    source.m_children.RemoveAll();
}

void MExpression::DeleteChildren()
{
    m_children.DeleteAll();
}

bool MExpression::Reset()
{
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->Reset();
    }
    DeleteChildren();
    // The node ends illegal, not as the default 0, so a caller that reuses it sets a type next, as
    // Log does. The style fields and the angle unit are kept.
    m_type = NodeIllegal;
    m_state = SimplifyStateDirty;
    m_layoutCached = 0;
    return true;
}

// Each pointer is cleared after its delete, so a second call or the destructor finds nothing left
// to free.
void MExpression::DeleteSubObjects()
{
    delete m_matrix;
    m_matrix = nullptr;
    delete m_summation;
    m_summation = nullptr;
    delete m_evaluation;
    m_evaluation = nullptr;
    delete m_integral;
    m_integral = nullptr;
    delete m_vectorVar;
    m_vectorVar = nullptr;
    delete m_vector2D;
    m_vector2D = nullptr;
    delete m_vector3D;
    m_vector3D = nullptr;
}

// Drops both the simplified state and the cached extent, since a changed node may simplify and
// print differently. Only this node is marked; its parents are not reached from here.
void MExpression::MarkDirty()
{
    m_state = SimplifyStateDirty;
    m_layoutCached = 0;
}

bool MExpression::SetNodeType(int32_t type)
{
    // An unchanged type keeps the state and the cached extent. Builders that go on to add children
    // therefore call MarkDirty themselves at the end.
    if (type == m_type)
        return false;
    m_type = type;
    MarkDirty();
    return true;
}

void MExpression::SetTerm(const MTerm& term)
{
    m_term = term;
    MarkDirty();
}

void MExpression::SetCachedExtent(const MPrintExtent& extent)
{
    m_cachedExtent = extent;
    // The extent counts as cached until MarkDirty clears this flag, so a change to the node has to
    // be followed by MarkDirty.
    m_layoutCached = 1;
}

// ---------------------------------------------------------------- operators

namespace {

// A new default node of the type over copies of the operands.
MExpression BinaryNode(int32_t type, const MExpression& a, const MExpression& b)
{
    MExpression result;
    result.SetNodeType(type);
    result.Children().Add(new MExpression(a));
    result.Children().Add(new MExpression(b));
    // Adding children directly to the array does not mark the node, so this covers the changes
    // made after SetNodeType.
    result.MarkDirty();
    return result;
}

} // namespace

MExpression operator+(const MExpression& a, const MExpression& b)
{
    return BinaryNode(NodeSum, a, b);
}

MExpression operator-(const MExpression& a, const MExpression& b)
{
    // There is no difference node: 5 - 3 becomes the sum of 5 and the product of -1 and 3.
    return a + (-b);
}

MExpression operator-(const MExpression& a)
{
    MExpression result;
    result.SetNodeType(NodeProduct);
    result.Children().Add(new MExpression(-1));
    result.Children().Add(new MExpression(a));
    result.MarkDirty();
    return result;
}

MExpression operator*(const MExpression& a, const MExpression& b)
{
    return BinaryNode(NodeProduct, a, b);
}

MExpression operator/(const MExpression& a, const MExpression& b)
{
    return BinaryNode(NodeQuotient, a, b);
}

MExpression operator^(const MExpression& a, const MExpression& b)
{
    return BinaryNode(NodePower, a, b);
}

MExpression& MExpression::operator+=(const MExpression& b)
{
    // The sum is built from copies before this node changes, so x += x works. TakeOver then moves
    // the finished tree in, and the local shell is destroyed.
    MExpression sum = *this + b;
    TakeOver(sum);
    return *this;
}

MExpression& MExpression::operator-=(const MExpression& b)
{
    MExpression difference = *this - b;
    TakeOver(difference);
    return *this;
}

MExpression& MExpression::operator/=(const MExpression& b)
{
    MExpression quotient = *this / b;
    TakeOver(quotient);
    return *this;
}

MExpression& MExpression::operator*=(const MExpression& b)
{
    // b is copied first because it may be this node or part of it, which TakeOver empties below.
    MExpression* factor = new MExpression(b);
    // An existing product just gains a factor: a * b times c becomes one product of a, b and c,
    // where operator* would nest the first product inside a new one.
    if (m_type != NodeProduct) {
        MExpression* first = new MExpression();
        // The whole old content moves into a new first child, leaving this node free to become the
        // product above it.
        first->TakeOver(*this);
        m_type = NodeProduct;
        m_children.Add(first);
    }
    m_children.Add(factor);
    MarkDirty();
    return *this;
}

// ---------------------------------------------------------------- builders

void UnaryNode(MExpression& result, int32_t type, const MExpression& x)
{
    // The copy is made before result is cleared, so the same object may be passed as x and result,
    // as in Sin(e, e).
    MExpression* child = new MExpression(x);
    result = MExpression();
    result.SetNodeType(type);
    result.Children().Add(child);
    result.MarkDirty();
}

void Sin(MExpression& result, const MExpression& x) { UnaryNode(result, NodeSin, x); }
void Cos(MExpression& result, const MExpression& x) { UnaryNode(result, NodeCos, x); }
void Tan(MExpression& result, const MExpression& x) { UnaryNode(result, NodeTan, x); }
void Sec(MExpression& result, const MExpression& x) { UnaryNode(result, NodeSec, x); }
void Csc(MExpression& result, const MExpression& x) { UnaryNode(result, NodeCsc, x); }
void Cot(MExpression& result, const MExpression& x) { UnaryNode(result, NodeCot, x); }
void ArcSin(MExpression& result, const MExpression& x) { UnaryNode(result, NodeArcSin, x); }
void ArcCos(MExpression& result, const MExpression& x) { UnaryNode(result, NodeArcCos, x); }
void ArcTan(MExpression& result, const MExpression& x) { UnaryNode(result, NodeArcTan, x); }
void ArcSec(MExpression& result, const MExpression& x) { UnaryNode(result, NodeArcSec, x); }
void ArcCsc(MExpression& result, const MExpression& x) { UnaryNode(result, NodeArcCsc, x); }
void ArcCot(MExpression& result, const MExpression& x) { UnaryNode(result, NodeArcCot, x); }
void Abs(MExpression& result, const MExpression& x) { UnaryNode(result, NodeAbs, x); }
void GreatestInteger(MExpression& result, const MExpression& x) { UnaryNode(result, NodeGreatestInteger, x); }

namespace {

// Rebuilds result from the default node as type [children...], taking the given copies over.
void BuildNode(MExpression& result, int32_t type, std::initializer_list<MExpression*> children)
{
    // The callers' copies exist before this line runs, so an operand may be result itself.
    // Assigning a default node also resets the styles and the angle unit.
    result = MExpression();
    result.SetNodeType(type);
    for (MExpression* child : children)
        result.Children().Add(child);
    result.MarkDirty();
}

} // namespace

void Log(MExpression& result, const MExpression& base, const MExpression& x)
{
    MExpression* first = new MExpression(base);
    MExpression* second = new MExpression(x);
    // Reset is used here instead of a fresh node, so result keeps its styles and angle unit. It
    // comes after both copies because base or x may be result.
    result.Reset();
    result.SetNodeType(NodeLog);
    result.Children().Add(first);
    result.Children().Add(second);
    result.MarkDirty();
}

void Ln(MExpression& result, const MExpression& x)
{
    Log(result, MExpression::E, x);
}

void Root(MExpression& result, const MExpression& index, const MExpression& radicand)
{
    // The index is the first child and the radicand the second; a square root of 9 is stored with
    // children 2 and 9.
    BuildNode(result, NodeRoot, {new MExpression(index), new MExpression(radicand)});
}

void SquareRoot(MExpression& result, const MExpression& x)
{
    Root(result, MExpression(2), x);
}

void Limit(MExpression& result, const MExpression& variable, const MExpression& approach,
           const MExpression& function, int direction)
{
    BuildNode(result, NodeLimit, {new MExpression(variable), new MExpression(approach), new MExpression(function)});
    // The fourth child exists only for a one-sided limit, with -1 for the left and 1 for the
    // right. Other directions add nothing, so three children mean no side was given.
    if (direction == -1 || direction == 1)
        result.Children().Add(new MExpression(direction));
}

void Compose(MExpression& result, const MExpression& f, const MExpression& g)
{
    BuildNode(result, NodeCompose, {new MExpression(f), new MExpression(g)});
}

void EvaluationAt(MExpression& result, const MExpression& expression, const MExpression& value)
{
    EvaluationNode(result, expression, value, 1);
}

void EvaluationNode(MExpression& result, const MExpression& expression, const MExpression& value, int kind)
{
    // The evaluation is built before result is assigned, so expression or value may be result
    // itself. The node gets its own copy and this local is destroyed on return.
    MEvaluation evaluation(expression, value, kind);
    result = MExpression(evaluation);
}

void LeibnizDerivative(MExpression& result, const MExpression& f, const MExpression& x, int n)
{
    LeibnizDerivative(result, f, x, MExpression(n));
}

void LeibnizDerivative(MExpression& result, const MExpression& f, const MExpression& x, const MExpression& order)
{
    // The order comes first, then the function, then the variable: a second derivative of f by x
    // has the children 2, f and x.
    BuildNode(result, NodeLeibniz, {new MExpression(order), new MExpression(f), new MExpression(x)});
}

// Reads text such as as [x] approaches [2] of [x + 1] into a limit node whose first three children
// stand in the order Limit uses. If a part is not found, an illegal node is returned.
MExpression ParseLimitWords(const CString& source)
{
    CString text(source);
    text.Trim(' ');
    // One outer pair of brackets is removed. The length test keeps a single character from serving
    // as both ends.
    if (text.GetLength() >= 2 && text[0] == '[' && text[text.GetLength() - 1] == ']')
        text = text.Mid(1, text.GetLength() - 2);
    const char* const keywords[] = {"as", "approaches", "of"};
    MExpression* parts[3] = {nullptr, nullptr, nullptr};
    MExpression result;
    for (int k = 0; k < 3; ++k) {
        int start = 0;
        int end = 0;
        if (!FindBracketedArgument(text, keywords[k], start, end, 0)) {
            // Parts read before the failure belong to nobody yet and are freed here; deleting the
            // null entries does nothing.
            for (MExpression* part : parts)
                delete part;
            // The failed form keeps the default node's state.
            result.SetNodeType(NodeIllegal);
            // This must follow SetNodeType, which marks the node dirty.
            result.SetState(SimplifyStateStandard);
            return result;
        }
        // start and end are the positions of the brackets. For as [x] they are 3 and 5, so one
        // character is taken from position 4.
        parts[k] = new MExpression(text.Mid(start + 1, end - start - 1));
        RunSimplify(*parts[k], MSimplifyMode::Flatten, nullptr);
    }
    result.SetNodeType(NodeLimit);
    // The node owns the parts from here on, so they are not deleted in this function.
    for (MExpression* part : parts)
        result.Children().Add(part);
    CString lower(text);
    // The search runs on a lower-case copy, so the side words match in either case while the parts
    // keep their letters. The words must stand together, as spaces inside the text are not removed
    // here.
    lower.MakeLower();
    if (lower.Find("fromtheleft") >= 0)
        result.Children().Add(new MExpression(-1));
    if (lower.Find("fromtheright") >= 0)
        result.Children().Add(new MExpression(1));
    result.MarkDirty();
    return result;
}
