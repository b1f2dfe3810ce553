// PassMemo: results of the per-node simplification passes, kept for the rest of the outermost call.
#include "PassMemo.h"

#include "MExpression.h"

#include "InlineHints.h"
#include "NodeShapes.h"
#include "PassedNode.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

using Context = PassMemo::Context;

static_assert(sizeof(MSimplifyOptions) == 10 * sizeof(int32_t) && sizeof(Context) == 13 * sizeof(int32_t),
              "a context is compared and hashed as its bytes");

// Equal bytes are equal fields: every field is an int32.
inline bool SameContext(const Context& a, const Context& b)
{
    return std::memcmp(&a, &b, sizeof(Context)) == 0;
}

// The context's bytes in six words and a half, each by its own odd multiplier: equal contexts start alike.
inline uint64_t ContextHash(const Context& context)
{
    uint64_t w[7] = {};
    std::memcpy(w, &context, sizeof(Context));
    return w[0] * 0x9E3779B97F4A7C15ull ^ w[1] * 0xC2B2AE3D27D4EB4Full ^ w[2] * 0x165667B19E3779F9ull
        ^ w[3] * 0xFF51AFD7ED558CCDull ^ w[4] * 0xD6E8FEB86659FD93ull ^ w[5] * 0x94D049BB133111EBull
        ^ w[6] * 0xBF58476D1CE4E5B9ull;
}

struct KeptResult
{
    Context context;
    // The input's fields as TreeWords writes them: cheaper to make, keep and free than a copy of it.
    std::vector<uint64_t> input;
    std::unique_ptr<MExpression> result;
    // Levels of nesting the pass opened below its own entry.
    int depthUsed = 0;
};

// Bounds what one outermost call keeps: a runaway input only stops being sped up. At about 300 bytes a node
// this is some 15 MB; four times as much made the peak of a tower over a power of a sum 70 MB, for no
// speed on the bench corpus.
constexpr size_t MaxKeptNodes = 50000;

thread_local std::unordered_multimap<uint64_t, KeptResult> t_kept;
thread_local size_t t_keptNodes = 0;
// Large compound results kept, and the nesting depth at which a trial pass was asked for (-1: none).
thread_local size_t t_keptCompounds = 0;
// The kept results whose inputs are large sums, products or quotients, in the order kept: the only ones
// a look-up that keeps nothing can hit. The map's nodes stay where they are until Forget.
thread_local std::vector<const KeptResult*> t_largeInputs;
thread_local int t_trialDepth = -1;

inline uint64_t DoubleBits(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Fields are folded into few words before mixing; two trees only meet when their encodings are equal,
// so a fold that collides costs a comparison, never a wrong result.
inline uint64_t Fold(int32_t low, int32_t high)
{
    return uint64_t(uint32_t(low)) | uint64_t(uint32_t(high)) << 32;
}

bool IsFunctionOfArgument(const MExpression& node)
{
    const int32_t type = node.GetNodeType();
    // Roots and absolute values too: every term of an expanded derivative carries the same ones, and the
    // factored pass factors their polynomial arguments again for each term it lists factors of.
    if (IsTrigNodeType(type) || IsInverseTrigNodeType(type) || type == NodeLog || type == NodeRoot || type == NodeAbs)
        return true;
    // e^(...) and other powers with a compound exponent.
    const MExpression* exponent = type == NodePower ? node.GetChild(1) : nullptr;
    return exponent && exponent->GetNodeType() != NodeTerm;
}

// Sums, products and quotients of many nodes, whose passes expand and collect at length.
constexpr int LargeCompoundNodes = 48;

bool IsCompoundType(int32_t type)
{
    return type == NodeSum || type == NodeProduct || type == NodeQuotient;
}

bool IsLargeCompound(const MExpression& node)
{
    return IsCompoundType(node.GetNodeType()) && node.NodeCountUpTo(LargeCompoundNodes) >= LargeCompoundNodes;
}

// Every field that a pass reads, node by node in order, each field whole: two trees have equal words
// exactly when they are equal field for field. The words go to the functor as they are made: a node's
// own words to a local Node that Open(own) starts (false stops the walk), by own.Put<i>(w), and that
// Close(own) ends, so that nothing of one node's words is held in the functor between them; each
// variable's by word(w). Close and word(w) may stop the walk too by returning false, and the walk then
// returns false. The trees that are never kept stop the walk too: their subscripts, payload objects and
// layouts are not in the words, so no encoding may stand for them (x_1 and x_2 would have one).
constexpr size_t NodeWords = 9;

} // namespace

// OwnWords reads every field of a node (see the marks at MExpression's fields) and, through the term, of
// MTerm, MNumber, MVariableList and MVariableEntry. Each of their fields is checked here by its offset and
// its type, and each object's size by where its last field ends: the fields cover every byte but the
// virtual table pointer's, the bytes alignment would leave empty being named fields too. So a field added
// anywhere, even where padding was, moves an offset or the size, a field removed or moved moves one, and a
// field whose type changes, to one of the same size or not, fails its type check: the build stops until
// OwnWords, and MemoKey::AddNode (expression/ResultMemo.cpp), which keys the result memos by the same
// fields, have been read again and the figures set anew.
struct EncodedNodeLayout
{
#if defined(__GNUC__)
// offsetof of a class with virtual functions is the compiler's to give; GCC and Clang give it, with a warning.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif
#if UINTPTR_MAX == UINT64_MAX
#define WS_ENCODED_FIELD(Class, field, Type, offset)                                                          \
    static_assert(std::is_same<decltype(Class::field), Type>::value && offsetof(Class, field) == (offset),    \
                  #Class "::" #field " changed its type or place: OwnWords must encode it or refuse it")
#define WS_ENCODED_END(Class, field, size)                                                                    \
    static_assert(offsetof(Class, field) + sizeof(Class::field) == (size) && sizeof(Class) == (size),         \
                  "a field was added to or removed from " #Class ": OwnWords must encode it or refuse it")

    WS_ENCODED_FIELD(MVariableEntry, m_code, uint8_t, 0);
    WS_ENCODED_FIELD(MVariableEntry, m_padding, unsigned char[3], 1);
    WS_ENCODED_FIELD(MVariableEntry, m_exponent, int32_t, 4);
    WS_ENCODED_FIELD(MVariableEntry, m_subscript, MMathObject*, 8);
    WS_ENCODED_END(MVariableEntry, m_subscript, 16);

    WS_ENCODED_FIELD(MNumber, m_kind, int32_t, 8);
    WS_ENCODED_FIELD(MNumber, m_padding, unsigned char[4], 12);
    WS_ENCODED_FIELD(MNumber, m_value, double, 16);
    WS_ENCODED_FIELD(MNumber, m_numerator, int32_t, 24);
    WS_ENCODED_FIELD(MNumber, m_denominator, int32_t, 28);
    WS_ENCODED_FIELD(MNumber, m_integer, int32_t, 32);
    WS_ENCODED_FIELD(MNumber, m_imaginary, int32_t, 36);
    WS_ENCODED_END(MNumber, m_imaginary, 40);

    WS_ENCODED_FIELD(MVariableList, m_capacity, int32_t, 8);
    WS_ENCODED_FIELD(MVariableList, m_count, int32_t, 12);
    WS_ENCODED_FIELD(MVariableList, m_entries, MVariableEntry*, 16);
    WS_ENCODED_FIELD(MVariableList, m_normalised, int32_t, 24);
    WS_ENCODED_FIELD(MVariableList, m_padding, unsigned char[4], 28);
    WS_ENCODED_FIELD(MVariableList, m_single, unsigned char[sizeof(MVariableEntry)], 32);
    WS_ENCODED_END(MVariableList, m_single, 48);

    WS_ENCODED_FIELD(MTerm, m_coefficient, MNumber, 8);
    WS_ENCODED_FIELD(MTerm, m_variables, MVariableList, 48);
    WS_ENCODED_FIELD(MTerm, m_state, int32_t, 96);
    WS_ENCODED_FIELD(MTerm, m_layoutValid, int32_t, 100);
    WS_ENCODED_FIELD(MTerm, m_cachedExtent, MPrintExtent, 104);
    WS_ENCODED_FIELD(MTerm, m_padding, unsigned char[4], 116);
    WS_ENCODED_END(MTerm, m_padding, 120);

    WS_ENCODED_FIELD(MExpression, m_type, int32_t, 8);
    WS_ENCODED_FIELD(MExpression, m_padding, unsigned char[4], 12);
    WS_ENCODED_FIELD(MExpression, m_term, MTerm, 16);
    WS_ENCODED_FIELD(MExpression, m_matrix, MMatrix*, 136);
    WS_ENCODED_FIELD(MExpression, m_summation, MSummation*, 144);
    WS_ENCODED_FIELD(MExpression, m_evaluation, MEvaluation*, 152);
    WS_ENCODED_FIELD(MExpression, m_integral, MIntegral*, 160);
    WS_ENCODED_FIELD(MExpression, m_vectorVar, MVectorVar*, 168);
    WS_ENCODED_FIELD(MExpression, m_vector2D, MExpVector2D*, 176);
    WS_ENCODED_FIELD(MExpression, m_vector3D, MExpVector3D*, 184);
    WS_ENCODED_FIELD(MExpression, m_children, MExpressionArray, 192);
    WS_ENCODED_FIELD(MExpression, m_fractionStyle, int32_t, 224);
    WS_ENCODED_FIELD(MExpression, m_productStyle, int32_t, 228);
    WS_ENCODED_FIELD(MExpression, m_termStyle, int32_t, 232);
    WS_ENCODED_FIELD(MExpression, m_juxtaposeStyle, int32_t, 236);
    WS_ENCODED_FIELD(MExpression, m_angleUnit, int32_t, 240);
    WS_ENCODED_FIELD(MExpression, m_state, int32_t, 244);
    WS_ENCODED_FIELD(MExpression, m_layoutCached, int32_t, 248);
    WS_ENCODED_FIELD(MExpression, m_cachedExtent, MPrintExtent, 252);
    WS_ENCODED_END(MExpression, m_cachedExtent, 264);

#undef WS_ENCODED_FIELD
#undef WS_ENCODED_END
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
};

namespace {

// A node's words without its children's. Fields that lie side by side in the node share a word, so
// that one load reads both.
template <typename Words>
WS_ALWAYS_INLINE inline bool OwnWords(const MExpression& node, Words& words)
{
    typename Words::Node own;
    if (!words.Open(own))
        return false;
    const MTerm& term = node.GetTerm();
    const MNumber& c = term.Coefficient();
    const MVariableList& variables = term.GetVariables();
    own.template Put<0>(Fold(node.GetNodeType(), node.GetChildCount()));
    own.template Put<1>(Fold(node.GetFractionStyle(), node.GetProductStyle()));
    own.template Put<2>(Fold(node.GetTermStyle(), node.GetJuxtaposeStyle()));
    own.template Put<3>(Fold(node.GetAngleUnit(), node.GetState()));
    own.template Put<4>(Fold(term.GetState(), c.GetKind()));
    own.template Put<5>(DoubleBits(c.RawValue()));
    own.template Put<6>(Fold(c.RawNumerator(), c.RawDenominator()));
    own.template Put<7>(Fold(c.RawInteger(), c.IsImaginary() ? 1 : 0));
    own.template Put<8>(Fold(variables.GetCount(), variables.IsNormalised() ? 1 : 0));
    if (!words.Close(own))
        return false;
    // Refused after the node's words: a comparison that already differs needs no look at the rest.
    if (node.HasPayloadObject() || node.IsLayoutCached() || term.IsLayoutValid())
        return false;
    for (int i = 0; i < variables.GetCount(); ++i) {
        const MVariableEntry& entry = variables.EntryAt(i);
        if (entry.HasSubscript() || !words(Fold(entry.GetCode(), entry.GetExponent())))
            return false;
    }
    return true;
}

template <typename Words>
bool TreeWords(const MExpression& node, Words& words)
{
    if (!OwnWords(node, words))
        return false;
    // Children without children of their own, the leaves above all, are read in place. A missing child
    // stops the walk: with none missing, the child counts alone tell where each node's words end.
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const MExpression* child = node.GetChild(i);
        if (!child || !(child->GetChildCount() == 0 ? OwnWords(*child, words) : TreeWords(*child, words)))
            return false;
    }
    return true;
}

// Whether a code can be the node's by its first node's type, child count, angle unit and state (the
// words OwnWords gives them); a cheap test before the walk that would find the difference.
bool RootMayMatch(const std::vector<uint64_t>& code, const MExpression& node)
{
    return code.size() >= NodeWords && code[0] == Fold(node.GetNodeType(), node.GetChildCount())
        && code[3] == Fold(node.GetAngleUnit(), node.GetState());
}

// Writes the words into a buffer grown as needed; counts the nodes and hashes the words as they come.
// Of a node's own words only those that tell most trees apart are mixed (type and child count, state,
// coefficient): equal codes still hash alike, and a collision costs only a comparison.
struct AppendWords
{
    std::vector<uint64_t>& out;
    uint64_t* at;
    uint64_t* end;
    size_t nodes = 0;
    uint64_t hash = 0;

    explicit AppendWords(std::vector<uint64_t>& buffer)
        : out(buffer), at(buffer.data()), end(buffer.data() + buffer.size())
    {
    }
    size_t Used() const { return size_t(at - out.data()); }
    void Grow(size_t n)
    {
        const size_t used = Used();
        out.resize(std::max(2 * out.size(), used + n + 64));
        at = out.data() + used;
        end = out.data() + out.size();
    }
    // The words are written as they come; those mixed are held until the node's last.
    struct Node
    {
        uint64_t* at;
        uint64_t type;
        uint64_t coefficient;
        template <size_t I>
        WS_ALWAYS_INLINE void Put(uint64_t w)
        {
            at[I] = w;
            if (I == 0)
                type = w;
            else if (I == 3)
                type ^= w << 7;
            else if (I == 5)
                coefficient = w;
            else if (I == 6)
                coefficient ^= w;
            else if (I == 7)
                coefficient ^= w << 13;
        }
    };
    WS_ALWAYS_INLINE bool Open(Node& own)
    {
        if (size_t(end - at) < NodeWords)
            Grow(NodeWords);
        own.at = at;
        return true;
    }
    WS_ALWAYS_INLINE bool Close(const Node& own)
    {
        ++nodes;
        at += NodeWords;
        const uint64_t h = (hash ^ own.type) * 0x9E3779B97F4A7C15ull + own.coefficient;
        hash = (h << 27 | h >> 37) * 0x94D049BB133111EBull;
        return true;
    }
    bool operator()(uint64_t w)
    {
        if (at == end)
            Grow(1);
        *at++ = w;
        hash = (hash + w) * 0x9E3779B97F4A7C15ull;
        return true;
    }
};

// Compares the walk's words with a code as they come, without writing them; inlined into the walk, which
// the like-term classes run at every look-up.
struct SameWords
{
    const uint64_t* at;
    const uint64_t* end;
    // The differences of a node's words, gathered and tested once after its last.
    struct Node
    {
        const uint64_t* at;
        uint64_t differ;
        template <size_t I>
        WS_ALWAYS_INLINE void Put(uint64_t w)
        {
            differ |= at[I] ^ w;
        }
    };
    WS_ALWAYS_INLINE bool Open(Node& own)
    {
        own.at = at;
        own.differ = 0;
        return size_t(end - at) >= NodeWords;
    }
    WS_ALWAYS_INLINE bool Close(const Node& own)
    {
        at += NodeWords;
        return own.differ == 0;
    }
    WS_ALWAYS_INLINE bool operator()(uint64_t w)
    {
        return at != end && *at++ == w;
    }
};

bool IsEncodingOf(const std::vector<uint64_t>& code, const MExpression& node)
{
    SameWords same{code.data(), code.data() + code.size()};
    return TreeWords(node, same) && same.at == same.end;
}

// A pass handed a kept result nested as deep as the pass it stands for.
void RaiseHighWater(int depth)
{
    if (SimplifyNesting::HighWater() < depth)
        SimplifyNesting::SetHighWater(depth);
}

// The words of the node looked up or encoded, grown to the largest: the look-up's until it returns (no
// pass runs while it does), Encode's until they are copied out at their length.
thread_local std::vector<uint64_t> t_words;

// PassedNode's form: what the kept standard pass gives on a copy of the node (a copy has the node's
// words), without the copy when the memo keeps the result. Outside a simplification a kept result may be
// dropped by the next pass that opens and closes the outermost level, so there the node takes the general
// path.
const MExpression* PassedForm(const MExpression& node, std::unique_ptr<MExpression>& copy)
{
    if (SimplifyNesting::Depth() == 0)
        return nullptr;
    PassMemo memo(node, nullptr, RulePassStandard, true);
    if (const MExpression* kept = memo.Kept())
        return kept;
    copy.reset(new MExpression(node));
    copy->RunRulePass(RulePassStandard, nullptr);
    memo.Keep(*copy, nullptr);
    return copy.get();
}

const bool g_passedFormInstalled = (SetPassedFormLookUp(&PassedForm), true);

} // namespace

bool PassMemo::MayLookUp(const MExpression& node)
{
    // Exactly the shapes LookUp goes on with past its first tests; for any other it returns having
    // changed nothing (the high-water mark is only touched by a look-up that hands out or may keep).
    return IsFunctionOfArgument(node) || t_trialDepth == SimplifyNesting::Depth()
        || (t_keptCompounds != 0 && IsCompoundType(node.GetNodeType()));
}

void PassMemo::LookUp(const MExpression& node, const MSimplifyOptions* options, int pass, bool always)
{
    m_entryDepth = SimplifyNesting::Depth();
    // Function nodes are looked up: their arguments are what rewrites carry along unchanged into every
    // term. Large sums, products and quotients only as the root of a trial pass, which the pass of the
    // part itself later repeats, and while such a result is kept; for the other nodes the look-up costs
    // more than it saves. A step looked up always is kept whatever its shape. A tripped bound stops every
    // pass anyway.
    if (SimplifyNesting::Tripped())
        return;
    bool keepable = true;
    bool compound = false;
    if (!always) {
        const bool function = IsFunctionOfArgument(node);
        const bool trialRoot = !function && t_trialDepth == m_entryDepth;
        if (!function && !trialRoot && (t_keptCompounds == 0 || !IsCompoundType(node.GetNodeType())))
            return;
        // Outside a trial the size is not counted: a node below it equals no large input.
        compound = trialRoot && IsLargeCompound(node);
        if (trialRoot && !compound)
            return;
        keepable = function || trialRoot;
    }
    // Every rule reads a missing record as the defaults, so the two are one context: the trial passes of
    // the quotient rules (no record) and the passes of the caller (a default record) meet here.
    Context& context = m_context.emplace();
    context.pass = pass;
    context.extractionDepth = CommonTermExtractionDepth();
    context.derivativeDepth = DerivativeNestingDepth();
    if (options)
        context.options = *options;
    if (!keepable) {
        // Nothing is kept from here, so the node is not encoded: it is compared, word by word as the walk
        // comes, with the few kept inputs it can equal: an input equal to the node has its type and node
        // count, so only large ones, and only when the node is large too. Two kept for one input and
        // context (a pass that met a copy of its own input) came from the same pass on equal fields, so
        // either may be handed out.
        for (const KeptResult* kept : t_largeInputs) {
            if (RootMayMatch(kept->input, node) && SameContext(kept->context, context)
                && ::IsEncodingOf(kept->input, node)) {
                if (m_entryDepth + kept->depthUsed > SimplifyNesting::MaxDepth)
                    return;
                m_kept = kept->result.get();
                RaiseHighWater(m_entryDepth + kept->depthUsed);
                return;
            }
        }
        return;
    }
    // One walk writes the node's words; they give the hash, are compared with the kept inputs, and are
    // what a new result is kept with.
    std::vector<uint64_t>& code = t_words;
    AppendWords append(code);
    append.hash = ContextHash(context);
    if (!TreeWords(node, append))
        return;
    const uint64_t* words = code.data();
    const size_t count = append.Used();
    m_hash = append.hash ^ append.hash >> 29;
    m_size = append.nodes;
    const auto range = t_kept.equal_range(m_hash);
    for (auto it = range.first; it != range.second; ++it) {
        const KeptResult& kept = it->second;
        if (!SameContext(kept.context, context) || kept.input.size() != count
            || std::memcmp(kept.input.data(), words, count * sizeof *words) != 0)
            continue;
        // The kept result came from a pass that nested depthUsed levels; from here that may pass the
        // bound, and then the pass runs, and trips, as it would have.
        if (m_entryDepth + kept.depthUsed > SimplifyNesting::MaxDepth)
            return;
        m_kept = kept.result.get();
        RaiseHighWater(m_entryDepth + kept.depthUsed);
        return;
    }
    // Keep would turn the result away once the bound is reached: the input is not encoded.
    if (t_keptNodes + 2 * m_size <= MaxKeptNodes) {
        m_compound = compound;
        m_largeInput = IsCompoundType(node.GetNodeType()) && m_size >= size_t(LargeCompoundNodes);
        m_keepable = true;
        m_input.assign(words, words + count);
        // The pass is measured from here: the high-water mark starts at the entry depth, and the outer
        // mark is restored, raised to what the pass reached, when the memo closes.
        m_measured = true;
        m_outerHighWater = SimplifyNesting::HighWater();
        SimplifyNesting::SetHighWater(m_entryDepth);
    }
}

void PassMemo::CloseMeasure() const
{
    if (SimplifyNesting::HighWater() < m_outerHighWater)
        SimplifyNesting::SetHighWater(m_outerHighWater);
}

void PassMemo::KeepResult(const MExpression& node, const MSimplifyOptions* options)
{
    // Only a look-up that encoded the node and missed is keepable.
    if (SimplifyNesting::Tripped() || (options ? *options : MSimplifyOptions()) != m_context->options)
        return;
    // A node handed a kept result is written over in place, which a payload object would not survive.
    if (t_keptNodes + 2 * m_size > MaxKeptNodes || HoldsPayloadObject(node))
        return;
    KeptResult kept;
    kept.context = *m_context;
    kept.input = std::move(m_input);
    kept.result.reset(new MExpression(node));
    kept.depthUsed = SimplifyNesting::HighWater() - m_entryDepth;
    const auto at = t_kept.emplace(m_hash, std::move(kept));
    if (m_largeInput)
        t_largeInputs.push_back(&at->second);
    t_keptNodes += 2 * m_size;
    if (m_compound)
        ++t_keptCompounds;
}

bool PassMemo::Encode(const MExpression& node, std::vector<uint64_t>& code)
{
    AppendWords append(t_words);
    const bool encoded = TreeWords(node, append);
    // The words of a tree that stops the walk are kept too, as far as they go, as they always were.
    code.assign(t_words.data(), t_words.data() + append.Used());
    return encoded;
}

bool PassMemo::IsEncodingOf(const std::vector<uint64_t>& code, const MExpression& node)
{
    // Most codes that are not the node's differ in its first words, which the test reads before the walk.
    return RootMayMatch(code, node) && ::IsEncodingOf(code, node);
}

void PassMemo::Forget()
{
    if (t_kept.empty())
        return;
    t_kept.clear();
    t_largeInputs.clear();
    t_keptNodes = 0;
    t_keptCompounds = 0;
}

PassMemo::Trial::Trial() : m_saved(t_trialDepth)
{
    t_trialDepth = SimplifyNesting::Depth();
}

PassMemo::Trial::~Trial()
{
    t_trialDepth = m_saved;
}
