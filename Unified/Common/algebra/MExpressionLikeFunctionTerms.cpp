// MExpression: like terms that hold function nodes combined, c·g + d·g -> (c + d)·g, where g holds a
// function node and c and d are real constants: 2 sin x + 3 sin x -> 5 sin x, 2 sin x - 2 sin x -> 0.
#include "MExpression.h"

#include "FunctionNodeList.h"
#include "InlineHints.h"
#include "LikeTermSums.h"
#include "MSimplifyOptions.h"
#include "NodeShapes.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// From this many terms a sum finds its terms' values through the classes of their nodes.
const int LongSumTerms = 16;

// A short list kept in place, moved to the heap past N entries: every term of every sum combined lists
// its few leaves and function nodes.
template <typename T, size_t N>
class ShortList
{
public:
    WS_ALWAYS_INLINE void push_back(const T& value)
    {
        if (m_size < N) {
            m_inline[m_size] = value;
        } else {
            if (m_size == N)
                m_heap.assign(m_inline.begin(), m_inline.end());
            m_heap.push_back(value);
        }
        ++m_size;
    }
    void clear()
    {
        m_heap.clear();
        m_size = 0;
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T* begin() const { return m_size <= N ? m_inline.data() : m_heap.data(); }
    const T* end() const { return begin() + m_size; }
    const T& operator[](size_t i) const { return begin()[i]; }

private:
    // Read only below m_size, so not cleared: every term's record holds several.
    std::array<T, N> m_inline;
    std::vector<T> m_heap;
    size_t m_size = 0;
};

using NodeList = ShortList<const MExpression*, 4>;

// A term of a sum whose like-term combination can be read off its parts: leaves with exact real
// coefficients in at most one letter, at most two of them, and function nodes of which no two are roots
// or absolute values of equal arguments (which a product's pass would join), through nested products.
// The factored pass lists such a term's factors as its leaves multiplied together followed by the
// factored copies of its function nodes, each of the type it had, ordered as products are.
struct TermParts
{
    NodeList leaves;
    NodeList nodes;
};

bool ListTermParts(const MExpression& e, TermParts& parts, uint8_t& letter)
{
    const int32_t type = e.GetNodeType();
    if (type == NodeTerm) {
        const MTerm& term = e.GetTerm();
        const MNumber& c = term.Coefficient();
        if (c.IsImaginary() || c.IsZero() || (c.GetKind() != NumberInteger && c.GetKind() != NumberFraction))
            return false;
        const MVariableList& variables = term.GetVariables();
        for (int i = 0; i < variables.GetCount(); ++i) {
            const MVariableEntry& entry = variables.EntryAt(i);
            if (entry.HasSubscript() || (letter != 0 && entry.GetCode() != letter))
                return false;
            letter = entry.GetCode();
        }
        parts.leaves.push_back(&e);
        return parts.leaves.size() <= 2;
    }
    if (type == NodeProduct) {
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            if (!e.GetChild(i) || !ListTermParts(*e.GetChild(i), parts, letter))
                return false;
        }
        return e.GetChildCount() > 0;
    }
    if (type != NodeAbs && type != NodeRoot && type != NodeLog && !IsTrigOrInverseTrigNodeType(type))
        return false;
    parts.nodes.push_back(&e);
    return true;
}

bool ReadTermParts(const MExpression& e, TermParts& parts)
{
    uint8_t letter = 0;
    if (e.GetNodeType() != NodeProduct || !ListTermParts(e, parts, letter) || parts.leaves.empty() || parts.nodes.empty())
        return false;
    int roots = 0;
    for (const MExpression* node : parts.nodes)
        roots += node->GetNodeType() == NodeRoot ? 1 : 0;
    // Two roots are joined whatever their radicands; absolute values only when their arguments are equal,
    // which ListFactoredParts rules out.
    return roots <= 1;
}

// PassMemo::Encode of a node that begins a class, from the encodings of the classes begun last when it
// has one of them: the combinations of one formula meet the same few function nodes call after call.
bool RecentEncoding(const MExpression& node, std::vector<uint64_t>& code)
{
    thread_local EncodedAnswers<bool, 8> recent;
    const std::vector<uint64_t>* kept = recent.FindEncoding(node);
    if (!kept)
        kept = recent.Keep(node, true);
    if (!kept)
        return false;
    code = *kept;
    return true;
}

// The nodes other than leaves, products and quotients met in one combination of like terms, in classes
// of equal encodings: the terms of an expanded sum carry copies of the same few function nodes, and a
// node's class is found once per term for its factored copy, the comparisons of copies and, in long sums,
// its value.
// A node's pass and its look-up among the known values depend only on what its encoding holds, so each
// is found once per class, from the first node of the class that asks.
class NodeClasses
{
public:
    explicit NodeClasses(bool valuesByClass) : m_valuesByClass(valuesByClass) {}

    int32_t ClassOf(const MExpression& node)
    {
        // The encoding holds the node's type, state and child count: a class of another is passed without
        // a walk. (The factored copies of a class's nodes differ from them mostly in the state alone.)
        const int32_t type = node.GetNodeType();
        const int32_t state = node.GetState();
        const int32_t children = node.GetChildCount();
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = *m_entries[i];
            if (entry.encoded && entry.type == type && entry.state == state && entry.children == children
                && PassMemo::IsEncodingOf(entry.original, node))
                return int32_t(i);
        }
        std::unique_ptr<Entry> entry(new Entry);
        entry->type = type;
        entry->state = state;
        entry->children = children;
        // A node with subscripts has no encoding and joins no class.
        entry->encoded = RecentEncoding(node, entry->original);
        // A combination meets a few classes: room for them at once.
        if (m_entries.empty())
            m_entries.reserve(8);
        m_entries.push_back(std::move(entry));
        return int32_t(m_entries.size() - 1);
    }

    // Values are found by class in long sums (expanded products): the same nodes recur in many terms, whose
    // pairs then need the classes anyway. In short ones by identity, without encoding the node: their terms
    // are mostly told apart by value alone.
    bool ValuesByClass() const { return m_valuesByClass; }
    // A term without a value leaves its pairs to be read from their parts, which class its nodes anyway.
    void ValueByClassFromNow() { m_valuesByClass = true; }
    bool ValueOf(const MExpression& node, double& value) { return m_known.ValueOf(node, value); }
    // The known values read their nodes in the terms: called before a term is changed or freed.
    void KeepKnownNodes() { m_known.KeepCopies(); }
    bool ValueOf(int32_t c, const MExpression& node, double& value)
    {
        Entry& entry = *m_entries[size_t(c)];
        if (!entry.valued) {
            entry.defined = m_known.ValueOf(node, entry.value, entry.encoded ? &entry.original : nullptr);
            entry.valued = true;
        }
        value = entry.value;
        return entry.defined;
    }

    // The factored copy of the node, or null when its pass changes its type.
    const MExpression* Factored(int32_t c, const MExpression& node)
    {
        Entry& entry = *m_entries[size_t(c)];
        if (!entry.factoredMade) {
            entry.factoredMade = true;
            // The pass looks a function node up in the pass memo, which the node's own fields find as a
            // copy's would: a kept result is what the pass writes over the copy, field for field, and is
            // read in its place. It lives as long as the outermost level, which a level open now outlasts.
            // A node the memo does not hand out takes the pass on a copy, which looks it up again.
            if (node.GetState() != SimplifyStateFactored && node.GetNodeType() != NodeSum
                && SimplifyNesting::Depth() > 0) {
                PassMemo memo(node, nullptr, RulePassFactored);
                if (const MExpression* kept = memo.Kept()) {
                    if (kept->GetNodeType() == node.GetNodeType())
                        entry.factored = kept;
                    return entry.factored;
                }
            }
            std::unique_ptr<MExpression> copy(new MExpression(node));
            copy->SimplifyNodeFactored(nullptr);
            if (copy->GetNodeType() == node.GetNodeType()) {
                entry.ownFactored = std::move(copy);
                entry.factored = entry.ownFactored.get();
            }
        }
        return entry.factored;
    }

    // The class of class c's factored copy, and so of every copy of that (a copy has its fields), or -1
    // when the copy has no encoding and so no class of its own.
    int32_t FactoredClass(int32_t c)
    {
        Entry& entry = *m_entries[size_t(c)];
        if (!entry.factoredClassFound && entry.factoredMade) {
            entry.factoredClassFound = true;
            if (entry.factored) {
                const int32_t f = ClassOf(*entry.factored);
                entry.factoredClass = m_entries[size_t(f)]->encoded ? f : -1;
            }
        }
        return entry.factoredClassFound ? entry.factoredClass : -1;
    }

    // Whether the factored copy of class c is equal to the class's nodes field for field: the factored
    // pass leaves them as they stand (the nodes of a combined term are factored copies already).
    bool FactoredAsItStands(int32_t c)
    {
        Entry& entry = *m_entries[size_t(c)];
        if (!entry.standingFound) {
            entry.standingFound = true;
            entry.standing = entry.encoded && entry.factored && PassMemo::IsEncodingOf(entry.original, *entry.factored);
        }
        return entry.standing;
    }

    // Whether the passes of a product keep the absolute values a and b (of classes c and d) apart: they
    // join two of equal arguments, compared in the factored copies by the term's factored pass, in the
    // original nodes by the standard pass of the term over the common factor, and one of each where that
    // quotient cancels. Found once per pair of classes, as equality depends only on the encodings.
    bool AbsoluteValuesApart(int32_t c, const MExpression& a, int32_t d, const MExpression& b)
    {
        if (c == d)
            return false;
        for (const Separation& s : m_separations) {
            if ((s.c == c && s.d == d) || (s.c == d && s.d == c))
                return s.apart;
        }
        const MExpression* fa = Factored(c, a);
        const MExpression* fb = Factored(d, b);
        const std::array<const MExpression*, 2> x{{a.GetChild(0), fa ? fa->GetChild(0) : nullptr}};
        const std::array<const MExpression*, 2> y{{b.GetChild(0), fb ? fb->GetChild(0) : nullptr}};
        bool apart = true;
        for (const MExpression* u : x) {
            for (const MExpression* v : y)
                apart = apart && u && v && !u->IsEqual(*v);
        }
        m_separations.push_back({c, d, apart});
        return apart;
    }

    // IsIdentical of two factored copies, which live as long as the classes.
    bool Identical(const MExpression* a, const MExpression* b)
    {
        if (a == b)
            return true;
        for (const Comparison& c : m_comparisons) {
            if (c.a == a && c.b == b)
                return c.identical;
        }
        if (m_comparisons.empty())
            m_comparisons.reserve(8);
        m_comparisons.push_back({a, b, a->IsIdentical(*b)});
        return m_comparisons.back().identical;
    }
    // Whether Identical(a, b) is known to be true without a comparison.
    bool KnownIdentical(const MExpression* a, const MExpression* b) const
    {
        for (const Comparison& c : m_comparisons) {
            if (c.a == a && c.b == b)
                return c.identical;
        }
        return false;
    }

private:
    struct Entry
    {
        bool encoded = false;
        int32_t type = 0;
        int32_t state = 0;
        int32_t children = 0;
        std::vector<uint64_t> original;
        bool valued = false;
        bool defined = false;
        double value = 0;
        bool factoredMade = false;
        // The pass memo's kept result, or ownFactored.
        const MExpression* factored = nullptr;
        std::unique_ptr<MExpression> ownFactored;
        bool standingFound = false;
        bool standing = false;
        bool factoredClassFound = false;
        int32_t factoredClass = -1;
    };
    struct Comparison
    {
        const MExpression* a;
        const MExpression* b;
        bool identical;
    };
    std::vector<std::unique_ptr<Entry>> m_entries;
    CoefficientFreeForm::KnownValues m_known;
    struct Separation
    {
        int32_t c;
        int32_t d;
        bool apart;
    };
    std::vector<Comparison> m_comparisons;
    std::vector<Separation> m_separations;
    bool m_valuesByClass;
};

// The classes of one term's nodes, found once for as long as the term stands unchanged.
class TermNodes : public CoefficientFreeForm::NodeValues
{
public:
    explicit TermNodes(NodeClasses& classes) : m_classes(classes) {}

    int32_t ClassOf(const MExpression& node)
    {
        for (const auto& known : m_known) {
            if (known.first == &node)
                return known.second;
        }
        const int32_t c = m_classes.ClassOf(node);
        m_known.push_back({&node, c});
        return c;
    }
    bool ValueOf(const MExpression& node, double& value) override
    {
        return m_classes.ValuesByClass() ? m_classes.ValueOf(ClassOf(node), node, value) : m_classes.ValueOf(node, value);
    }
    // The class of a node known without a look-up: one another term gave over as it stood, or a copy of a
    // class's factored copy.
    void Know(const MExpression& node, int32_t c) { m_known.push_back({&node, c}); }
    const MExpression* Factored(const MExpression& node) { return m_classes.Factored(ClassOf(node), node); }
    bool AbsoluteValuesApart(const MExpression& a, const MExpression& b)
    {
        return m_classes.AbsoluteValuesApart(ClassOf(a), a, ClassOf(b), b);
    }

private:
    NodeClasses& m_classes;
    ShortList<std::pair<const MExpression*, int32_t>, 4> m_known;
};

// The term's leaves multiplied into one, as the factored pass lists them, written into product, or read
// in place (inPlace) when the term has a single normal leaf: normalising a normal term leaves it as it
// is, so its normal copy would equal it field for field. False when they multiply to 1 or to a
// coefficient that is not an exact real.
bool MultiplyLeaves(const TermParts& parts, MTerm& product, bool& inPlace)
{
    inPlace = parts.leaves.size() == 1 && parts.leaves[0]->GetTerm().GetState() == TermStateNormal;
    if (!inPlace) {
        product = parts.leaves[0]->GetTerm();
        product.Normalize(MSimplifyMode::Standard);
        for (size_t i = 1; i < parts.leaves.size(); ++i) {
            MTerm other = parts.leaves[i]->GetTerm();
            other.Normalize(MSimplifyMode::Standard);
            product.MultiplyBy(other);
        }
    }
    const MTerm& leaf = inPlace ? parts.leaves[0]->GetTerm() : product;
    const MNumber& c = leaf.Coefficient();
    return !leaf.IsEqual(MTerm::One) && !c.IsZero() && (c.GetKind() == NumberInteger || c.GetKind() == NumberFraction);
}

// The factors the factored pass lists for a term read by ReadTermParts: its leaves multiplied into one,
// then the factored copies of its function nodes, other nodes first, then roots, then logarithms. False
// when a copy changes its type or the leaves multiply to 1.
bool ListFactoredParts(const TermParts& parts, TermNodes& factored, MTerm& leaf, bool& leafInPlace,
                       NodeList& nodes, NodeList& sources)
{
    if (!MultiplyLeaves(parts, leaf, leafInPlace))
        return false;
    // ReadTermParts lets through one root at most.
    const MExpression* root = nullptr;
    const MExpression* rootSource = nullptr;
    NodeList logs;
    NodeList logSources;
    for (const MExpression* node : parts.nodes) {
        const MExpression* copy = factored.Factored(*node);
        if (!copy)
            return false;
        if (copy->GetNodeType() == NodeRoot) {
            root = copy;
            rootSource = node;
        } else if (copy->GetNodeType() == NodeLog) {
            logs.push_back(copy);
            logSources.push_back(node);
        } else {
            nodes.push_back(copy);
            sources.push_back(node);
        }
    }
    // The product's pass joins absolute values of equal arguments: such terms take the general steps.
    for (size_t i = 0; i < parts.nodes.size(); ++i) {
        for (size_t j = i + 1; j < parts.nodes.size(); ++j) {
            if (parts.nodes[i]->GetNodeType() == NodeAbs && parts.nodes[j]->GetNodeType() == NodeAbs
                && !factored.AbsoluteValuesApart(*parts.nodes[i], *parts.nodes[j]))
                return false;
        }
    }
    if (root) {
        nodes.push_back(root);
        sources.push_back(rootSource);
    }
    for (size_t i = 0; i < logs.size(); ++i) {
        nodes.push_back(logs[i]);
        sources.push_back(logSources[i]);
    }
    return true;
}

// The leaves of a term over the common leaf, in the standard pass.
MExpression LeafRatio(const TermParts& parts, const MTerm* common)
{
    MExpression leaves;
    if (parts.leaves.size() == 1) {
        leaves = *parts.leaves[0];
    } else {
        leaves.SetNodeType(NodeProduct);
        for (const MExpression* leaf : parts.leaves)
            leaves *= *leaf;
    }
    MExpression ratio = common ? leaves / MExpression(*common) : leaves;
    ratio.SimplifyNode(nullptr);
    return ratio;
}

// A leaf over the common leaf, as the standard pass of their quotient leaves it; false when the common
// leaf does not divide it exactly.
bool LeafRatioTerm(const TermParts& parts, const MTerm& common, MTerm& ratio)
{
    ratio = parts.leaves[0]->GetTerm();
    for (size_t i = 1; i < parts.leaves.size(); ++i)
        ratio.MultiplyBy(parts.leaves[i]->GetTerm());
    MTerm rest(common);
    CancelCommonFactors(ratio, rest);
    if (!rest.IsEqual(MTerm::One))
        return false;
    ratio.Normalize(MSimplifyMode::Standard);
    ratio.Normalize(MSimplifyMode::Shortest);
    return true;
}

// Whether the leaves are normal: the ratios LeafRatioTerm makes from them then start from the leaf that
// ListFactoredParts made, by the same steps, and a single leaf's coefficient is its ratio's start.
bool LeavesAsTheyStand(const TermParts& parts)
{
    for (const MExpression* leaf : parts.leaves) {
        if (leaf->GetTerm().GetState() != TermStateNormal)
            return false;
    }
    return true;
}

// What combining two like terms with function nodes gives: the sum of their coefficients times their
// greatest common factor, as CommonFactor finds it.
enum class Combination { Apart, Combined, Cancelled };

// The sum t of the coefficients over the common factor g: 2 sin x + 3 sin x -> 5·sin x, and
// 2 sin x - 2 sin x cancels.
void TakeSum(MExpression& t, MExpression& g, Combination& outcome, MExpression& combined)
{
    if (t.IsEqual(MExpression::Zero)) {
        outcome = Combination::Cancelled;
        return;
    }
    // t·g as the product operator builds it, from the two locals rather than copies of them.
    combined = MExpression(NodeProduct, new MExpression(std::move(t)), new MExpression(std::move(g)));
    combined.MarkDirty();
    outcome = Combination::Combined;
}

// A term's parts and the factors the factored pass lists for it, found once per term.
struct FactoredTerm
{
    bool read = false;
    // ReadTermParts listed the parts: the nodes are then the term's function nodes.
    bool listed = false;
    bool readable = false;
    TermParts parts;
    // The leaves multiplied into one: the term's single leaf where it stands, or product.
    const MTerm& Leaf() const { return leafInPlace ? parts.leaves[0]->GetTerm() : product; }
    bool leafInPlace = false;
    MTerm product;
    // LikeTermHash of the leaf, when it has one: most pairs with the same nodes have unlike leaves.
    bool leafHashed = false;
    uint64_t leafHash = 0;
    NodeList nodes;
    // The term's nodes the copies in nodes were made from.
    NodeList sources;
    // The types of the parts' nodes as a set, when they all fit in it.
    bool typesKnown = false;
    uint64_t types = 0;
};

const FactoredTerm& ReadFactoredTerm(FactoredTerm& term, const MExpression& e, TermNodes& factored)
{
    if (!term.read) {
        term.read = true;
        term.listed = ReadTermParts(e, term.parts);
        term.readable = term.listed
            && ListFactoredParts(term.parts, factored, term.product, term.leafInPlace, term.nodes, term.sources);
        term.leafHashed = term.readable && LikeTermHash(term.Leaf(), term.leafHash);
        term.typesKnown = term.listed;
        for (size_t i = 0; i < term.parts.nodes.size() && term.typesKnown; ++i) {
            const int32_t type = term.parts.nodes[i]->GetNodeType();
            term.typesKnown = type >= 0 && type < 64;
            term.types |= term.typesKnown ? uint64_t(1) << type : 0;
        }
    }
    return term;
}

// A function node of one term whose type the other lacks: HaveDifferentFunctionNodes of the two, which
// compares nodes of one type only, without listing and classing their nodes again.
inline WS_ALWAYS_INLINE bool NodeTypesApart(const FactoredTerm& a, const FactoredTerm& b)
{
    if (!a.listed || !b.listed)
        return false;
    // One lacks a type of the other exactly when their sets of types differ.
    if (a.typesKnown && b.typesKnown)
        return a.types != b.types;
    const auto lacks = [](const TermParts& x, const TermParts& y) {
        for (const MExpression* node : x.nodes) {
            bool found = false;
            for (size_t i = 0; i < y.nodes.size() && !found; ++i)
                found = y.nodes[i]->GetNodeType() == node->GetNodeType();
            if (!found)
                return true;
        }
        return false;
    };
    return lacks(a.parts, b.parts) || lacks(b.parts, a.parts);
}

// A term rewritten in place (see Rewrite) read again as ReadFactoredTerm would read it: its leaves and
// their product are new; its nodes, their classes and factored copies stand.
void RereadLeaves(FactoredTerm& term, const MExpression& q)
{
    term.parts.leaves.clear();
    term.parts.leaves.push_back(q.GetChild(0));
    term.parts.leaves.push_back(q.GetChild(1)->GetChild(0));
    term.readable = MultiplyLeaves(term.parts, term.product, term.leafInPlace);
    if (!term.readable) {
        term.nodes.clear();
        term.sources.clear();
    }
    term.leafHashed = term.readable && LikeTermHash(term.Leaf(), term.leafHash);
}

// Takes node out of the products of e, leaving its place empty; null when it is not a factor there.
MExpression* DetachFactor(MExpression& e, const MExpression* node)
{
    if (e.GetNodeType() != NodeProduct)
        return nullptr;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        MExpression* child = e.GetChild(i);
        if (child == node)
            return e.Children().SetAt(i, nullptr);
        if (child && child->GetNodeType() == NodeProduct) {
            if (MExpression* found = DetachFactor(*child, node))
                return found;
        }
    }
    return nullptr;
}

// The combination of q and p read off their parts, as the general steps would make it; false when the
// terms are not both of that shape or not like, and the general steps decide.
// A combination is written over q: q's nodes that are equal to their factored copies field for field
// (the nodes of a combined term are factored copies already) are taken into it in place of copies, and q
// is left with their places empty. The combined term's nodes are those or copies of factored copies,
// whose classes are known: they are listed in carried, and the combined term is read without looking
// them up.
using CarriedClasses = ShortList<std::pair<const MExpression*, int32_t>, 4>;

// A term combined again: the last combination built it as t·(c·nodes) with every node taken as it stands,
// and the next, from a sum of integers, would build the same tree with two other leaves.
struct Rewrite
{
    // In: q is a term the last combination built as t·(c·nodes), unchanged since.
    bool rewritable = false;
    // Out: the combination's two leaves were written over q's.
    bool inPlace = false;
    // Out: the combined term was built as t·(c·nodes).
    bool built = false;
};

// Whether q, built as t·(c·nodes), holds its nodes where the combination would take them from, each
// equal to its factored copy. The classes are asked in the order the combination asks them and no
// further than the first node it would copy, so the classes found are those it finds.
bool RewritesInPlace(const MExpression& q, const FactoredTerm& a, TermNodes& nodeClasses, NodeClasses& classes)
{
    const MExpression* t = q.GetChild(0);
    const MExpression* g = q.GetChild(1);
    if (q.GetNodeType() != NodeProduct || q.GetChildCount() != 2 || !t || t->GetNodeType() != NodeTerm || !g
        || g->GetNodeType() != NodeProduct || g->GetChildCount() != int32_t(a.nodes.size()) + 1 || !g->GetChild(0)
        || g->GetChild(0)->GetNodeType() != NodeTerm || a.sources.size() != a.nodes.size()
        || a.parts.leaves.size() != 2 || a.parts.leaves[0] != t || a.parts.leaves[1] != g->GetChild(0))
        return false;
    for (size_t i = 0; i < a.sources.size(); ++i) {
        if (g->GetChild(int32_t(i) + 1) != a.sources[i])
            return false;
    }
    // The value of the form without coefficients stands too: a constant normal first leaf has the value
    // 1 without its coefficient, and a normal common leaf with the variables of the new one the value
    // the new one has, both read as they stand.
    const MTerm& first = t->GetTerm();
    const MTerm& common = g->GetChild(0)->GetTerm();
    if (first.GetState() != TermStateNormal || first.GetVariables().GetCount() != 0 || common.GetState() != TermStateNormal
        || !common.GetVariables().IsNormalised() || !common.GetVariables().IsEqual(a.Leaf().GetVariables()))
        return false;
    for (size_t i = 0; i < a.sources.size(); ++i) {
        if (!classes.FactoredAsItStands(nodeClasses.ClassOf(*a.sources[i])))
            return false;
    }
    return true;
}

bool CombineByParts(MExpression& q, const FactoredTerm& a, TermNodes& nodeClasses, const MExpression& p,
                    const FactoredTerm& b, NodeClasses& classes, Combination& outcome, MExpression& combined,
                    CarriedClasses& carried, Rewrite& rewrite)
{
    if (!a.readable || !b.readable || a.nodes.size() != b.nodes.size())
        return false;
    const MTerm& leafA = a.Leaf();
    const MTerm& leafB = b.Leaf();
    const NodeList& nodesA = a.nodes;
    for (size_t i = 0; i < nodesA.size(); ++i) {
        if (!classes.Identical(nodesA[i], b.nodes[i]))
            return false;
    }
    // With the same function nodes, leaves that are not like leave a ratio with a letter in it, which no
    // coefficient sum covers. (This settles the pairs whose function nodes have no value where the values
    // are compared.)
    if ((a.leafHashed && b.leafHashed && a.leafHash != b.leafHash) || !LikeTerms(leafA, leafB)) {
        outcome = Combination::Apart;
        return true;
    }
    // Identical terms have themselves as their common factor.
    if (q.IsIdentical(p))
        return false;
    // The two ratios over the common leaf and their sum as leaves, when the common leaf divides both to
    // constants; for integer coefficients found without the term arithmetic.
    MTerm common;
    MTerm termR;
    bool hasCommonLeaf = true;
    const bool integers = LeavesAsTheyStand(a.parts) && LeavesAsTheyStand(b.parts)
        && SumOverCommonTerm(leafA, leafB,
                             a.parts.leaves.size() == 1 ? a.parts.leaves[0]->GetTerm().Coefficient() : MNumber(),
                             common, termR);
    bool summed = integers;
    if (!summed) {
        GreatestCommonTerm(common, leafA, leafB);
        hasCommonLeaf = !common.IsEqual(MTerm::One);
        MTerm termS;
        summed = hasCommonLeaf && LeafRatioTerm(a.parts, common, termR) && LeafRatioTerm(b.parts, common, termS)
            && termR.CountVariables(false, false) == 0 && termS.CountVariables(false, false) == 0
            && AddLikeTerm(termR, termS);
    }
    MExpression t;
    if (summed) {
        t = MExpression(termR);
        t.SetState(SimplifyStateStandard);
    } else {
        MExpression r = LeafRatio(a.parts, hasCommonLeaf ? &common : nullptr);
        MExpression s = LeafRatio(b.parts, hasCommonLeaf ? &common : nullptr);
        if (!r.IsRealConstant() || !s.IsRealConstant())
            return false;
        t = r + s;
        t.SimplifyNode(nullptr);
    }
    // g is made once the terms are known to combine, as it may take nodes out of q.
    if (t.IsEqual(MExpression::Zero)) {
        outcome = Combination::Cancelled;
        return true;
    }
    // The combination below would take every node of q where it stands into a product built as q's
    // was, whose fields are those their construction gives: q with the two new leaves. The leaf has a
    // letter, so that the combined term reads as q did.
    if (rewrite.rewritable && integers && leafA.GetVariables().GetCount() == 1 && RewritesInPlace(q, a, nodeClasses, classes)) {
        delete q.Children().SetAt(0, new MExpression(std::move(t)));
        delete q.GetChild(1)->Children().SetAt(0, new MExpression(common));
        outcome = Combination::Combined;
        rewrite.inPlace = true;
        return true;
    }
    MExpression g;
    const bool single = !hasCommonLeaf && nodesA.size() == 1;
    rewrite.built = hasCommonLeaf;
    if (single) {
        g = *nodesA[0];
    } else {
        g.SetNodeType(NodeProduct);
        // As g *= MExpression(common) adds it, without the copy of a copy.
        if (hasCommonLeaf) {
            g.Children().Add(new MExpression(common));
            g.MarkDirty();
        }
        for (size_t i = 0; i < nodesA.size(); ++i) {
            MExpression* taken = nullptr;
            int32_t c = -1;
            if (a.sources.size() == nodesA.size()) {
                c = nodeClasses.ClassOf(*a.sources[i]);
                if (classes.FactoredAsItStands(c))
                    taken = DetachFactor(q, a.sources[i]);
            }
            if (taken) {
                carried.push_back({taken, c});
                g.Children().Add(taken);
                g.MarkDirty();
            } else {
                g *= *nodesA[i];
                const int32_t f = c >= 0 ? classes.FactoredClass(c) : -1;
                if (f >= 0)
                    carried.push_back({g.GetChild(g.GetChildCount() - 1), f});
            }
        }
    }
    TakeSum(t, g, outcome, combined);
    // The copy in g moved into the product with its fields.
    if (single && a.sources.size() == 1) {
        const int32_t f = classes.FactoredClass(nodeClasses.ClassOf(*a.sources[0]));
        if (f >= 0)
            carried.push_back({combined.GetChild(1), f});
    }
    return true;
}

// Whether the pair's steps below find the two terms, read already, apart at once: CombineByParts for
// factored copies that Identical passes without a comparison (the same ones, or ones it found identical
// before) and leaves of different classes, the general steps for node types that differ where
// CombineByParts does not apply. Most pairs of an expanded product's terms are such, and each term meets
// every other.
// Inlined, like NodeTypesApart: every pair of a sum asks it.
inline WS_ALWAYS_INLINE bool ApartByParts(const FactoredTerm& a, const FactoredTerm& b,
                                                        const NodeClasses& classes)
{
    if (!a.read || !b.read)
        return false;
    // CombineByParts leaves such a pair to the general steps, which begin by comparing the node types.
    if (!a.readable || !b.readable || a.nodes.size() != b.nodes.size())
        return NodeTypesApart(a, b);
    if (!a.leafHashed || !b.leafHashed || a.leafHash == b.leafHash)
        return false;
    for (size_t i = 0; i < a.nodes.size(); ++i) {
        if (a.nodes[i] != b.nodes[i] && !classes.KnownIdentical(a.nodes[i], b.nodes[i]))
            return false;
    }
    return true;
}

// The general steps: the greatest common factor of the two terms, which must hold a function node, and
// the two terms over it, which must be real constants.
void CombineGenerally(const MExpression& q, const MExpression& p, Combination& outcome, MExpression& combined)
{
    outcome = Combination::Apart;
    MExpression g;
    CommonFactor(g, q, p);
    if (!g.ContainsFunctionNode())
        return;
    MExpression r = q / g;
    r.SimplifyNode(nullptr);
    MExpression s = p / g;
    s.SimplifyNode(nullptr);
    if (!r.IsRealConstant() || !s.IsRealConstant())
        return;
    MExpression t = r + s;
    t.SimplifyNode(nullptr);
    TakeSum(t, g, outcome, combined);
}

} // namespace

namespace {

// Whether the radicand has a value at the first value point or none at any search point: then the first
// value point is taken. The sums of one formula hold the same few radicands call after call, so the last
// few answers are kept.
bool FirstPointTaken(const MExpression& radicand)
{
    thread_local EncodedAnswers<bool, 4> kept;
    if (const bool* known = kept.Find(radicand))
        return *known;
    const bool taken = RadicandHasValueAt(radicand, ValuePoints[0]) || NegativeAtSearchPoints(radicand);
    kept.Keep(radicand, taken);
    return taken;
}

// The first value point, unless the term holds a root whose radicand is negative there: then the first
// search point where the term has a value, if any. The radicand rules out most points at little cost.
double ValuePointOf(const MExpression& term)
{
    const MExpression* radicand = EvenRootRadicand(term);
    if (!radicand || FirstPointTaken(*radicand))
        return ValuePoints[0];
    const std::vector<double>& points = SearchPoints();
    for (size_t k = 0; k < points.size(); ++k) {
        const size_t at = SearchPointIndex(k, points.size());
        if (!RadicandHasValueAt(*radicand, points[at]))
            continue;
        const CoefficientFreeForm::AtPoint there(points[at]);
        double value = 0;
        if (CoefficientFreeForm::ValueOf(term, value)) {
            FoundSearchPoint(at);
            return points[at];
        }
    }
    return ValuePoints[0];
}

} // namespace

// c·g + d·g -> (c + d)·g for each pair of terms whose greatest common factor g holds a function node and
// leaves real constants c and d; the combined term takes the first one's place, and a pair that cancels
// leaves the sum. Most pairs are apart, and the work below tells them so as cheaply as it can.
void MExpression::CombineLikeFunctionTerms()
{
    if (m_type != NodeSum || !ContainsFunctionNode())
        return;
    auto qualifies = [](const MExpression* t) {
        return t && t->GetNodeType() != NodeQuotient && t->ContainsFunctionNode();
    };
    // What the pairs ask of each term, found once per term and not again for every pair it is compared
    // in: whether it qualifies (long sums of leaves would search every pair's nodes), its value, its form
    // without coefficients, and its function nodes with the copies their comparisons simplify.
    enum class Value : char { Unknown, Defined, Undefined };
    NodeClasses classes(m_children.GetCount() >= LongSumTerms);
    struct Facts
    {
        explicit Facts(NodeClasses& classes) : nodeClasses(classes) {}
        std::unique_ptr<CoefficientFreeForm> form;
        std::unique_ptr<FunctionNodeList> nodes;
        TermNodes nodeClasses;
        FactoredTerm parts;
    };
    // Held by pointer: erasing a term from a long sum moves pointers, not records. The records are made in
    // one block with room for a term's and a combined term's each: every combination erases a term.
    std::vector<Facts> records;
    records.reserve(2 * size_t(m_children.GetCount()));
    std::vector<std::unique_ptr<Facts>> overflow;
    auto newFacts = [&]() -> Facts* {
        if (records.size() < records.capacity())
            return &records.emplace_back(classes);
        overflow.emplace_back(new Facts(classes));
        return overflow.back().get();
    };
    // What every pair asks first, side by side: a term meets every later one, and most pairs are settled
    // by these alone.
    struct Slot
    {
        Facts* facts = nullptr;
        bool qualified = false;
        Value valueState = Value::Unknown;
        double value = 0;
        // 1e-6 max(1, |value|): ApartInValue of two values compares their gap with the larger of the
        // two, as rounding keeps the order of the products it scales.
        double tolerance = 0;
    };
    const auto apartInValue = [](const Slot& x, const Slot& y) {
        return std::fabs(x.value - y.value) > std::max(x.tolerance, y.tolerance);
    };
    std::vector<Slot> termSlots(size_t(m_children.GetCount()));
    // An unqualified term is never asked for its facts: every pair of it is passed.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        termSlots[size_t(i)].qualified = qualifies(m_children.At(i));
        if (termSlots[size_t(i)].qualified)
            termSlots[size_t(i)].facts = newFacts();
    }
    // Values are taken where the first qualified term has one: the terms of a sum mostly share their
    // function nodes, and so their domain.
    double point = ValuePoints[0];
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (termSlots[size_t(i)].qualified) {
            point = ValuePointOf(*m_children.At(i));
            break;
        }
    }
    const CoefficientFreeForm::AtPoint at(point);
    auto formOf = [&](int32_t i) -> const CoefficientFreeForm& {
        std::unique_ptr<CoefficientFreeForm>& form = termSlots[size_t(i)].facts->form;
        if (!form)
            form.reset(new CoefficientFreeForm(*m_children.At(i)));
        return *form;
    };
    // The values settle most pairs before their forms are made.
    auto valueOf = [&](int32_t i) -> const Slot& {
        Slot& s = termSlots[size_t(i)];
        if (s.valueState == Value::Unknown) {
            s.valueState = CoefficientFreeForm::ValueOf(*m_children.At(i), s.value, &s.facts->nodeClasses)
                               ? Value::Defined
                               : Value::Undefined;
            if (s.valueState == Value::Undefined)
                classes.ValueByClassFromNow();
            else
                s.tolerance = 1e-6 * std::max(1.0, std::fabs(s.value));
        }
        return s;
    };
    // The one test of a pair (j, k): apart, so that no combination is sought, when k is unqualified, when
    // their values at the point are apart, or when both terms are read already and apart by their parts,
    // in that order. The second value is not sought while the first has none: a term combined into the
    // first and erased never needs it.
    auto pairApart = [&](int32_t j, int32_t k) {
        const Slot& y = termSlots[size_t(k)];
        if (!y.qualified)
            return true;
        const Slot& x = termSlots[size_t(j)];
        // Most pairs meet with both values known.
        if (x.valueState == Value::Unknown || (x.valueState == Value::Defined && y.valueState == Value::Unknown)) {
            if (valueOf(j).valueState == Value::Defined)
                valueOf(k);
        }
        if (x.valueState == Value::Defined && y.valueState == Value::Defined && apartInValue(x, y))
            return true;
        return ApartByParts(x.facts->parts, y.facts->parts, classes);
    };
    FunctionNodeList::Classes nodeClasses;
    auto nodesOf = [&](int32_t i) -> FunctionNodeList& {
        std::unique_ptr<FunctionNodeList>& list = termSlots[size_t(i)].facts->nodes;
        if (!list)
            list.reset(new FunctionNodeList(*m_children.At(i), &nodeClasses));
        return *list;
    };
    // What a pair combines to; one for all pairs, most of which combine to nothing.
    MExpression sum;
    CarriedClasses carried;
    // Past the work bound the outermost call gives its input back: the pairs left would be compared for nothing.
    for (int32_t j = 0; j < m_children.GetCount() && !SimplifyNesting::Tripped();) {
        MExpression* q = m_children.At(j);
        if (!termSlots[size_t(j)].qualified) {
            ++j;
            continue;
        }
        bool combined = false;
        bool qGone = false;
        bool rewritable = false;
        for (int32_t k = j + 1; k < m_children.GetCount() && !qGone && !SimplifyNesting::Tripped();) {
            while (k < m_children.GetCount() && pairApart(j, k))
                ++k;
            if (k >= m_children.GetCount())
                break;
            MExpression* p = m_children.At(k);
            // Terms of an expanded product's shape are combined from their parts; the general steps give
            // the same for them at many times the cost, and begin with tests of their own.
            Combination outcome = Combination::Apart;
            Facts& x = *termSlots[size_t(j)].facts;
            Facts& y = *termSlots[size_t(k)].facts;
            carried.clear();
            Rewrite rewrite;
            rewrite.rewritable = rewritable;
            if (!CombineByParts(*q, ReadFactoredTerm(x.parts, *q, x.nodeClasses), x.nodeClasses, *p,
                                ReadFactoredTerm(y.parts, *p, y.nodeClasses), classes, outcome, sum, carried, rewrite)) {
                if (NodeTypesApart(x.parts, y.parts) || FunctionNodeList::HaveDifferent(nodesOf(j), nodesOf(k))
                    || !formOf(j).Matches(formOf(k))) {
                    ++k;
                    continue;
                }
                CombineGenerally(*q, *p, outcome, sum);
            }
            if (outcome == Combination::Apart) {
                ++k;
                continue;
            }
            MarkDirty();
            classes.KeepKnownNodes();
            if (outcome == Combination::Cancelled) {
                if (m_children.GetCount() == 2) {
                    BecomeLeaf(MTerm());
                    return;
                }
                m_children.DeleteAt(k);
                m_children.DeleteAt(j);
                termSlots.erase(termSlots.begin() + k);
                termSlots.erase(termSlots.begin() + j);
                qGone = true;
                continue;
            }
            if (rewrite.inPlace) {
                // The term keeps its nodes, and with them their classes, factored copies and value; it
                // is read again where its leaves changed.
                m_children.DeleteAt(k);
                termSlots.erase(termSlots.begin() + k);
                RereadLeaves(x.parts, *q);
                x.form.reset();
                x.nodes.reset();
                combined = true;
                continue;
            }
            rewritable = rewrite.built;
            *q = std::move(sum);
            m_children.DeleteAt(k);
            termSlots.erase(termSlots.begin() + k);
            termSlots[size_t(j)] = Slot();
            termSlots[size_t(j)].facts = newFacts();
            termSlots[size_t(j)].qualified = qualifies(q);
            // The nodes q's combination took over stand unchanged, and its copies have the fields of the
            // factored copies they were made from.
            for (const auto& known : carried)
                termSlots[size_t(j)].facts->nodeClasses.Know(*known.first, known.second);
            combined = true;
        }
        if (qGone)
            continue;
        if (combined) {
            classes.KeepKnownNodes();
            q->RemoveUnitFactors();
            q->Flatten();
            q->CombineLeafFactors();
        }
        ++j;
    }
    // 2 sin x + 3 sin x is the one term 5·sin x, not a sum of it.
    UnwrapSingleChild();
}
