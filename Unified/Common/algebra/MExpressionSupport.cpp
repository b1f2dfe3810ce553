// MExpression: support operations of the simplification steps: numeric coefficients, the factor arrangements
// of modes 630 and 631, rebuilding quotients, substitution with a validity test and expanding products of sums.
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"
#include "NodeShapes.h"
#include "PassMemo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A leaf without variables whose coefficient is real.
bool IsNumericLeaf(const MExpression* e)
{
    return e && e->IsRealConstant();
}

bool IsLeafOverLeaf(const MExpression* e)
{
    return e && e->GetNodeType() == NodeQuotient && e->GetChildCount() == 2 && IsLeaf(e->GetChild(0))
        && IsLeaf(e->GetChild(1));
}

// The mode 630 treatment of a quotient: its leaf coefficients reduced and a denominator of 1 removed.
void ArrangeQuotient(MExpression& q)
{
    q.ReduceLeafCoefficients();
    q.RemoveUnitFactors();
    q.MarkDirty();
}

// The one leaf factor that has variables; null when there is none or more than one.
MExpression* SoleVariableLeaf(const MExpression& product)
{
    MExpression* found = nullptr;
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        MExpression* child = product.GetChild(i);
        if (IsLeaf(child) && child->GetTerm().CountVariables(false, false) > 0) {
            if (found)
                return nullptr;
            found = child;
        }
    }
    return found;
}

void MultiplyLeaf(MExpression& leaf, const MTerm& factor)
{
    leaf.Term().MultiplyBy(factor);
    leaf.MarkDirty();
}

} // namespace

void MExpression::KeepNumericCoefficients()
{
    switch (m_type) {
    case NodeTerm:
        m_term.ClearToRealCoefficient();
        MarkDirty();
        return;
    case NodeProduct:
    case NodeQuotient:
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            if (MExpression* child = m_children.At(i))
                child->KeepNumericCoefficients();
        }
        MarkDirty();
        return;
    default:
        if (IsNonConstant(true))
            BecomeLeaf(MTerm(1));
        return;
    }
}

bool MExpression::SplitNumericFactor()
{
    if (m_type != NodeProduct)
        return false;
    // A leading -1 stays where it is: the keeper is the next numeric leaf.
    int32_t keeper = -1;
    for (int32_t i = 0; i < m_children.GetCount() && keeper < 0; ++i) {
        const MExpression* child = m_children.At(i);
        if (IsNumericLeaf(child) && !(i == 0 && child->EqualsInteger(-1)))
            keeper = i;
    }
    if (keeper < 0)
        return false;
    bool changed = false;
    MExpression* keep = m_children.At(keeper);
    for (int32_t i = keeper + 1; i < m_children.GetCount();) {
        MExpression* child = m_children.At(i);
        if (IsNumericLeaf(child)) {
            MultiplyLeaf(*keep, child->m_term);
            m_children.DeleteAt(i);
            changed = true;
        } else {
            ++i;
        }
    }
    if (MExpression* variableLeaf = SoleVariableLeaf(*this)) {
        MultiplyLeaf(*variableLeaf, keep->m_term);
        m_children.Remove(keep);
        delete keep;
        changed = true;
    }
    if (changed) {
        MarkDirty();
        UnwrapSingleChild();
    }
    return changed;
}

bool MExpression::MergeNumericQuotients()
{
    if (m_type != NodeProduct)
        return false;
    int32_t first = 0;
    while (first < m_children.GetCount() && !(m_children.At(first) && m_children.At(first)->IsRealConstantQuotient()))
        ++first;
    if (first >= m_children.GetCount())
        return false;
    MExpression* target = m_children.At(first);
    bool changed = false;
    for (int32_t i = first + 1; i < m_children.GetCount();) {
        MExpression* child = m_children.At(i);
        // The target may have stopped being a quotient when its denominator reduced to 1.
        if (!child || !child->IsRealConstantQuotient() || !target->IsRealConstantQuotient()) {
            ++i;
            continue;
        }
        MultiplyLeaf(*target->m_children.At(0), child->m_children.At(0)->m_term);
        MultiplyLeaf(*target->m_children.At(1), child->m_children.At(1)->m_term);
        m_children.DeleteAt(i);
        ArrangeQuotient(*target);
        changed = true;
    }
    if (changed) {
        MarkDirty();
        UnwrapSingleChild();
    }
    return changed;
}

bool MExpression::MoveNumericFactorIntoQuotient()
{
    if (m_type != NodeProduct)
        return false;
    MExpression* target = nullptr;
    for (int32_t i = 0; i < m_children.GetCount() && !target; ++i) {
        if (m_children.At(i) && m_children.At(i)->IsRealConstantQuotient())
            target = m_children.At(i);
    }
    for (int32_t i = 0; i < m_children.GetCount() && !target; ++i) {
        MExpression* child = m_children.At(i);
        if (child && child->m_type == NodeQuotient && child->m_children.GetCount() == 2
            && IsNumericLeaf(child->m_children.At(0)))
            target = child;
    }
    if (!target)
        return false;
    MExpression* numerator = target->m_children.At(0);
    bool changed = false;
    for (int32_t i = 0; i < m_children.GetCount() && !changed; ++i) {
        MExpression* child = m_children.At(i);
        if (IsNumericLeaf(child)) {
            MultiplyLeaf(*numerator, child->m_term);
            m_children.DeleteAt(i);
            changed = true;
        }
    }
    if (!changed) {
        MExpression* leaf = SoleVariableLeaf(*this);
        if (!leaf)
            return false;
        MNumber c = leaf->m_term.GetCoefficient();
        const bool imaginary = c.IsImaginary();
        c.MakeReal();
        // A coefficient of 1 has nothing to move.
        if (c.GetKind() == NumberInteger && c.EqualsInteger(1))
            return false;
        MultiplyLeaf(*numerator, MTerm(c));
        leaf->m_term.SetCoefficient(imaginary ? MNumber::I : MNumber::One);
        leaf->MarkDirty();
        changed = true;
    }
    ArrangeQuotient(*target);
    MarkDirty();
    UnwrapSingleChild();
    return true;
}

bool MExpression::MergeNumericQuotientAndTerm()
{
    if (m_type != NodeProduct)
        return false;
    MExpression* numeric = nullptr;
    MExpression* other = nullptr;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (child && child->IsRealConstantQuotient()) {
            if (numeric)
                return false;
            numeric = child;
        } else if (IsLeafOverLeaf(child)) {
            if (other)
                return false;
            other = child;
        }
    }
    if (!numeric || !other)
        return false;
    // (2/3)·(x/(4y)) -> x/(6y): cross-reduce, then multiply straight across.
    MTerm& pNumerator = numeric->m_children.At(0)->m_term;
    MTerm& pDenominator = numeric->m_children.At(1)->m_term;
    MExpression* qNumerator = other->m_children.At(0);
    MExpression* qDenominator = other->m_children.At(1);
    ::CancelCommonFactors(pNumerator, qDenominator->m_term);
    ::CancelCommonFactors(pDenominator, qNumerator->m_term);
    MultiplyLeaf(*qNumerator, pNumerator);
    MultiplyLeaf(*qDenominator, pDenominator);
    other->MarkDirty();
    m_children.Remove(numeric);
    delete numeric;
    MarkDirty();
    UnwrapSingleChild();
    return true;
}

void MExpression::AssembleQuotient(MExpressionArray& numeratorFactors, MExpressionArray& denominatorFactors)
{
    // Children that are in neither list belong to nobody else any more.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        bool listed = false;
        for (int32_t k = 0; k < numeratorFactors.GetCount() && !listed; ++k)
            listed = numeratorFactors.At(k) == child;
        for (int32_t k = 0; k < denominatorFactors.GetCount() && !listed; ++k)
            listed = denominatorFactors.At(k) == child;
        if (!listed)
            delete child;
    }
    m_children.RemoveAll();
    numeratorFactors.Compact();
    denominatorFactors.Compact();
    if (numeratorFactors.IsEmpty() && denominatorFactors.IsEmpty()) {
        BecomeLeaf(MTerm(1));
    } else if (denominatorFactors.IsEmpty() && numeratorFactors.GetCount() == 1) {
        MExpression* only = numeratorFactors.At(0);
        numeratorFactors.RemoveAll();
        TakeOver(*only);
        delete only;
        MarkDirty();
    } else if (denominatorFactors.IsEmpty()) {
        DeleteSubObjects();
        m_type = NodeProduct;
        m_children.TakeOver(numeratorFactors);
        MarkDirty();
    } else {
        DeleteSubObjects();
        m_type = NodeQuotient;
        m_children.Add(numeratorFactors.ToProduct());
        m_children.Add(denominatorFactors.ToProduct());
        numeratorFactors.RemoveAll();
        denominatorFactors.RemoveAll();
        MarkDirty();
    }
}

bool MExpression::SubstituteAndTest(const MExpression& variable, const MExpression& value, MExpression& result) const
{
    result = *this;
    result.ReplaceSubexpression(variable, value);
    MExpression test(result);
    test.SimplifyNode(nullptr);
    return test.IsValid();
}

bool EqualUpToCoefficients(const MExpression& a, const MExpression& b)
{
    MExpression x(a);
    MExpression y(b);
    x.DropCoefficients();
    y.DropCoefficients();
    x.SetSimplifyState(SimplifyStateDirty, false);
    y.SetSimplifyState(SimplifyStateDirty, false);
    return x.IsEqual(y);
}

CoefficientFreeForm::CoefficientFreeForm(const MExpression& term) : m_raw(new MExpression(term))
{
    m_raw->DropCoefficients();
    m_raw->SetSimplifyState(SimplifyStateDirty, false);
}

CoefficientFreeForm::~CoefficientFreeForm() = default;

const MExpression& CoefficientFreeForm::Standard() const
{
    if (m_standardForm)
        return *m_standardForm;
    // The same forms come back in every expansion of a sum; what the memo keeps outlives this form.
    PassMemo memo(*m_raw, nullptr, RulePassStandard, true);
    if (const MExpression* kept = memo.Kept()) {
        m_standardForm = kept;
        return *kept;
    }
    m_standard.reset(new MExpression(*m_raw));
    m_standard->SimplifyNode(nullptr);
    memo.Keep(*m_standard, nullptr);
    m_standardForm = m_standard.get();
    return *m_standardForm;
}

namespace {

// Types and child counts only, which IsIdentical compares exactly (leaves it compares by normal forms):
// identical trees hash alike.
void MixRawTree(uint64_t& h, const MExpression& node)
{
    MixHashWord(h, uint64_t(uint32_t(node.GetNodeType())) << 32 | uint32_t(node.GetChildCount()));
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (const MExpression* child = node.GetChild(i))
            MixRawTree(h, *child);
        else
            MixHashWord(h, 0x5A5A5A5Aull);
    }
}

} // namespace

uint64_t CoefficientFreeForm::RawHash() const
{
    if (!m_rawHashed) {
        m_rawHash = 0;
        MixRawTree(m_rawHash, *m_raw);
        m_rawHashed = true;
    }
    return m_rawHash;
}

bool CoefficientFreeForm::ShapesApart(const CoefficientFreeForm& other) const
{
    for (const CoefficientFreeForm* form : {this, &other}) {
        if (form->m_shapeState != 0)
            continue;
        EqualityHashes shape;
        form->m_shapeState = HashForEquality(form->Standard(), shape) ? (shape.integral ? 3 : 2) : 1;
        form->m_coarseShape = shape.coarse;
        form->m_fineShape = shape.fine;
    }
    if (m_shapeState == 1 || other.m_shapeState == 1)
        return false;
    if (m_shapeState == 3 && other.m_shapeState == 3)
        return m_fineShape != other.m_fineShape;
    return m_coarseShape != other.m_coarseShape;
}

bool CoefficientFreeForm::Matches(const CoefficientFreeForm& other) const
{
    const MExpression& x = *m_raw;
    const MExpression& y = *other.m_raw;
    // IsEqual of the dirty copies decides these without simplifying; the rest it decides on one standard
    // pass of each, which is what the kept forms hold. A pass that stops short of the standard state is
    // left to IsEqual itself. Identical forms pass alike, so skipping the identity test for two forms
    // whose hashes differ gives the same answer.
    if ((x.GetNodeType() == NodeTerm && y.GetNodeType() == NodeTerm)
        || (RawHash() == other.RawHash() && x.IsIdentical(y)) || (IsConstantPower(x) && IsConstantPower(y)))
        return x.IsEqual(y);
    const MExpression& a = Standard();
    const MExpression& b = other.Standard();
    if (a.GetState() != SimplifyStateStandard || b.GetState() != SimplifyStateStandard)
        return x.IsEqual(y);
    // Long terms share most of their nodes; their shapes tell most unequal pairs apart without a walk.
    if (ShapesApart(other))
        return false;
    return a.IsEqual(b);
}

namespace {

constexpr double FirstValuePoint = 0.3712;

// Where CoefficientFreeForm takes its values: the first of ValuePoints unless a sum asks for another.
thread_local double t_valuePoint = FirstValuePoint;

// Powers of the first value point up to this exponent are kept, found once.
constexpr int KeptPowers = 64;

// std::pow(ValuePoints[0], k), as MTerm::Evaluate finds it.
double PowerAtFirstPoint(int k)
{
    static const std::vector<double> kept = [] {
        std::vector<double> powers(size_t(2 * KeptPowers + 1));
        for (int i = -KeptPowers; i <= KeptPowers; ++i)
            powers[size_t(i + KeptPowers)] = std::pow(ValuePoints[0], i);
        return powers;
    }();
    return k >= -KeptPowers && k <= KeptPowers ? kept[size_t(k + KeptPowers)] : std::pow(ValuePoints[0], k);
}

// MTerm::Evaluate at the first value point of the leaf with its coefficient made 1, without the copy,
// for a normal leaf in x alone (the leaves of an expanded product); false when it is not one.
bool UnitPowerOfX(const MTerm& term, bool& defined, double& value)
{
    const MVariableList& variables = term.GetVariables();
    if (term.GetState() != TermStateNormal || !variables.IsNormalised() || variables.GetCount() > 1)
        return false;
    int exponent = 0;
    if (variables.GetCount() == 1) {
        const MVariableEntry& entry = variables.EntryAt(0);
        if (entry.GetCode() != uint8_t('x') || entry.HasSubscript())
            return false;
        exponent = entry.GetExponent();
    }
    // The unit coefficient keeps the imaginary flag, and an imaginary term has no value.
    if (term.Coefficient().IsImaginary()) {
        defined = false;
        return true;
    }
    const double x = t_valuePoint;
    value = exponent == 0 ? 1.0 : x == ValuePoints[0] ? PowerAtFirstPoint(exponent) : std::pow(x, exponent);
    defined = std::isfinite(value);
    return true;
}

// The value of a leaf with its coefficient made 1.
inline bool UnitLeafValue(const MTerm& term, double& value)
{
    bool defined = false;
    if (UnitPowerOfX(term, defined, value))
        return defined;
    MTerm unit(term);
    unit.MakeCoefficientUnit();
    return unit.Evaluate(value, 'x', t_valuePoint) && std::isfinite(value);
}

} // namespace

bool CoefficientFreeForm::ValueOf(const MExpression& term, double& value, NodeValues* nodes)
{
    // DropCoefficients reaches the leaves through products and quotients only.
    double a = 0;
    double b = 0;
    switch (term.GetNodeType()) {
    case NodeTerm:
        return UnitLeafValue(term.GetTerm(), value);
    case NodeProduct:
        value = 1;
        for (int32_t i = 0; i < term.GetChildCount(); ++i) {
            const MExpression* child = term.GetChild(i);
            // The leaves, most of a product's factors, without the call.
            const bool defined = child
                && (child->GetNodeType() == NodeTerm ? UnitLeafValue(child->GetTerm(), a) : ValueOf(*child, a, nodes));
            if (!defined)
                return false;
            value *= a;
        }
        return std::isfinite(value);
    case NodeQuotient:
        if (term.GetChildCount() != 2 || !term.GetChild(0) || !term.GetChild(1)
            || !ValueOf(*term.GetChild(0), a, nodes) || !ValueOf(*term.GetChild(1), b, nodes) || b == 0)
            return false;
        value = a / b;
        return std::isfinite(value);
    default:
        break;
    }
    return nodes ? nodes->ValueOf(term, value) : NodeValue(term, value);
}

bool CoefficientFreeForm::NodeValue(const MExpression& node, double& value)
{
    return node.Evaluate(value, 'x', t_valuePoint);
}

CoefficientFreeForm::AtPoint::AtPoint(double x) : m_saved(t_valuePoint)
{
    t_valuePoint = x;
}

CoefficientFreeForm::AtPoint::~AtPoint()
{
    t_valuePoint = m_saved;
}

namespace {

// The values of the last few encoded nodes met, with the point each was taken at. Evaluation reads only
// fields that an encoding holds, so a node whose encoding is one of these has its value there; the sums
// of one formula carry the same function nodes call after call.
struct ValueAtPoint
{
    // The point's bits: -0 and 0 are two points.
    uint64_t point = 0;
    bool defined = false;
    double value = 0;
};
thread_local EncodedAnswers<ValueAtPoint, 8> t_encodedValues;

bool EncodedNodeValue(const MExpression& node, const std::vector<uint64_t>& code, double& value)
{
    uint64_t x = 0;
    std::memcpy(&x, &t_valuePoint, sizeof x);
    const auto atPoint = [x](const ValueAtPoint& kept) { return kept.point == x; };
    if (const ValueAtPoint* kept = t_encodedValues.FindCode(code, atPoint)) {
        if (kept->defined)
            value = kept->value;
        return kept->defined;
    }
    const bool defined = CoefficientFreeForm::NodeValue(node, value);
    t_encodedValues.KeepCode(code, {x, defined, defined ? value : 0});
    return defined;
}

} // namespace

bool CoefficientFreeForm::KnownValues::ValueOf(const MExpression& node, double& value,
                                               const std::vector<uint64_t>* code)
{
    // Identical trees evaluate alike.
    for (const Known& k : m_known) {
        if (k.node->GetNodeType() == node.GetNodeType() && k.node->IsIdentical(node)) {
            value = k.value;
            return k.defined;
        }
    }
    const bool defined = code ? EncodedNodeValue(node, *code, value) : NodeValue(node, value);
    // A combination meets a few nodes: room for them at once, not grown one doubling at a time.
    if (m_known.empty())
        m_known.reserve(8);
    m_known.push_back({&node, nullptr, defined, value});
    return defined;
}

void CoefficientFreeForm::KnownValues::KeepCopies()
{
    // A copy holds every field IsIdentical reads (the term, the payload object its type names, the
    // children), so it compares as its node did.
    for (Known& k : m_known) {
        if (!k.copy) {
            k.copy.reset(new MExpression(*k.node));
            k.node = k.copy.get();
        }
    }
}

const double ValuePoints[3] = {FirstValuePoint, 1.4183, 2.2917};

const std::vector<double>& SearchPoints()
{
    static const std::vector<double> points = [] {
        std::vector<double> p = {ValuePoints[0], ValuePoints[1], ValuePoints[2], -0.6529, -1.7341, 3.4567, -2.8813};
        for (int k = 0; k < 40; ++k)
            p.push_back(-4.8713 + 0.2497 * k);
        return p;
    }();
    return points;
}

namespace {

thread_local size_t t_lastSearchPoint = 0;

} // namespace

size_t SearchPointIndex(size_t k, size_t count)
{
    const size_t first = t_lastSearchPoint < count ? t_lastSearchPoint : 0;
    return k == 0 ? first : k <= first ? k - 1 : k;
}

void FoundSearchPoint(size_t index)
{
    t_lastSearchPoint = index;
}

bool RadicandHasValueAt(const MExpression& radicand, double x)
{
    double value = 0;
    return radicand.Evaluate(value, 'x', x) && value >= 0;
}

bool NegativeAtSearchPoints(const MExpression& radicand)
{
    thread_local EncodedAnswers<bool, 4> kept;
    if (const bool* known = kept.Find(radicand))
        return *known;
    bool negative = true;
    for (const double x : SearchPoints()) {
        if (RadicandHasValueAt(radicand, x)) {
            negative = false;
            break;
        }
    }
    kept.Keep(radicand, negative);
    return negative;
}

// The radicand of an even root that every evaluation of e evaluates (sums, products, quotients, powers,
// roots and absolute values evaluate all their children), or null: where it is negative or has no value,
// neither has e, which a long sum then shows without being evaluated to its last term.
const MExpression* EvenRootRadicand(const MExpression& e)
{
    const int32_t type = e.GetNodeType();
    int index = 0;
    if (IsRootNode(&e) && e.GetChild(0)->GetIntegerConstant(index) && index > 0 && index % 2 == 0)
        return e.GetChild(1);
    if (type != NodeSum && type != NodeProduct && type != NodeQuotient && type != NodePower && type != NodeRoot
        && type != NodeAbs)
        return nullptr;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (const MExpression* radicand = child ? EvenRootRadicand(*child) : nullptr)
            return radicand;
    }
    return nullptr;
}

bool ApartInValue(double a, double b)
{
    return std::fabs(a - b) > 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

void SwapChildArrays(MExpressionArray& a, MExpressionArray& b)
{
    MExpressionArray held;
    held.TakeOver(a);
    a.TakeOver(b);
    b.TakeOver(held);
}

void ExpandSumPairsInTree(MExpression& node, MSimplifyMode mode)
{
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (MExpression* child = node.GetChild(i))
            ExpandSumPairsInTree(*child, mode);
    }
    if (node.GetNodeType() == NodeProduct)
        node.ExpandSumPairs(mode);
}

void ExpandSumPairsAndFlatten(MExpression& node, MSimplifyMode mode)
{
    ExpandSumPairsInTree(node, mode);
    node.FlattenTree();
}

bool HasZeroFactor(const MExpression& product)
{
    if (product.GetChildCount() < 2)
        return false;
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        const MExpression* factor = product.GetChild(i);
        if (factor && factor->EqualsInteger(0))
            return true;
    }
    return false;
}

bool HasArrayFactor(const MExpression& product)
{
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        const MExpression* factor = product.GetChild(i);
        if (factor && (factor->GetNodeType() == NodeMatrix || factor->IsVectorNode()))
            return true;
    }
    return false;
}
