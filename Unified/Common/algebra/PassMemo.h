// PassMemo: results of the per-node simplification passes, kept for the rest of the outermost call.
#pragma once

#include "MExpression.h"
#include "MSimplifyOptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The simplifier's caches and thread_locals, every one: what it keys on, its size, when it is dropped.
// The pass memo and the rings hold no tree: encodings (PassMemo::Encode's words) and answers only; the
// result memos keep copies of trees, which any thread may free, its block cache gone or not (MBlockCache).
// The keyed ones answer as a fresh computation would, since every answer is a function of what its key holds.
//
// Kept for one outermost call, dropped by PassMemo::Forget when the outermost SimplifyNesting closes:
// - t_kept (PassMemo.cpp): pass results, keyed on the input's words and the Context (pass, both nesting
//   counters, options); at most MaxKeptNodes (50,000) nodes, input and result counted. t_keptNodes and
//   t_keptCompounds count them; t_largeInputs lists the entries whose inputs are large compounds.
// Rings of the last N answers, by encoding (EncodedAnswers below), kept for the thread:
// - t_encodedValues (MExpressionSupport.cpp), 8: a function node's value, keyed on its words and the point.
// - NegativeAtSearchPoints's, 4: whether a radicand is negative at every search point.
// - FirstPointTaken's (MExpressionLikeFunctionTerms.cpp), 4: whether a radicand's term takes the first
//   value point.
// - RecentEncoding's (MExpressionLikeFunctionTerms.cpp), 8: the encodings of the nodes that began the
//   last like-term classes, handed out instead of a new walk (the answer is the encoding itself).
// One entry, replaced by the next, kept for the thread:
// - t_lastComparison (MExpressionRulesProducts.cpp): the last ArgumentsEqual, keyed on both trees' words
//   and the two nesting counters, handed out only within the depth bound.
// - t_lastSearchPoint (MExpressionSupport.cpp): the search point that last gave a value, tried first.
// Scratch, grown to the largest use and never shrunk, read only within one call of their owner:
// - t_words (PassMemo.cpp): the words of a look-up or an encoding.
// - t_leaves (MExpressionRulesSums.cpp): the leaves of a long sum's pairwise scan.
// Scopes, set by an object and restored by its destructor:
// - t_trialDepth (PassMemo::Trial), t_valuePoint (CoefficientFreeForm::AtPoint).
// - Nesting counters: SimplifyNesting.cpp's t_depth, t_tripped, t_highWater, t_blocksAtStart and
//   t_heldAtStart (reset as the outermost level opens and closes), CommonTermNesting::t_depth
//   (MExpressionFactor.cpp), t_derivativeDepth (MExpressionDerivative.cpp).
// Made once for the process, read only: the powers of the first value point, -64 to 64, and the 47
//   search points (MExpressionSupport.cpp).
// Per call, freed with the call: the like-term classes, known values and factored copies of one
//   combination (NodeClasses, TermNodes, CoefficientFreeForm::KnownValues) and PassedNode's copy.
// Result memos (ResultMemo.h), kept for the thread until ForgetResultMemos, which each run of a set's
// generation calls as it starts and ends (MGenerator::GenerateQuestions), so that a set keeps nothing for
// the next; a full memo drops its oldest entry for each new one, never all at once. Whole computations by a
// MemoKey of their inputs, which writes every field a computation reads of a tree (each node's type, child
// count, styles, angle unit and state, a leaf's whole term; not the term a node that is no leaf carries,
// which no reader looks at) and refuses a tree with a payload object, a subscript, a cached layout or a
// missing child. Looked up only outside a simplification, so that no open work bound counts the blocks a
// hit saves. Whole simplifications, sign intervals, extrema and curve sketches are not kept: on the first
// make of a set their keys and copies cost about what their repeats save, or their copies hold too much.
// - Outside this layer: t_keptAntiderivatives (MExpressionSubstitution.cpp), 256, by the tree and the
//   letter; t_keptSolves (MEquationSolve.cpp), 512, a solve from the top by the sides, the flag, the domain
//   and the set's multiplicity flag and empty text; t_keptPoints (CriticalPoints.cpp), 256, the critical
//   values of both functions by them and the sign test; t_keptFits (CriticalPoints.cpp), 1,024, the window
//   test by its arguments.
// Below this layer: MTerm's powers of the last point (PowerOf in MTermPowers.cpp, 64 powers, replaced
//   when the point changes) and the thread's freed blocks (MBlockCache, at most 16,384 a size class,
//   freed when the thread ends).

// Rewrites mark whole trees dirty, so one unchanged subtree (the argument of a function that appears in
// every term of an expanded sum, say) goes through the same pass hundreds of times. The pass is a function
// of the node's fields, the options record and the nesting counters it reads, so a result is kept with an
// encoding of its input and all of these, and handed out again for a node identical field for field.
// Trees whose nodes carry payload objects, subscripts or cached layouts are never kept. Everything kept is
// dropped when the outermost simplification level closes.
class PassMemo
{
public:
    // Looks the node up; Kept() then gives the earlier result, or null. always: the node is looked up and
    // kept whatever its shape.
    PassMemo(const MExpression& node, const MSimplifyOptions* options, int pass, bool always = false)
    {
        // Most passes are of nodes never looked up, which take only this test; a leaf is never looked up
        // unless asked to be.
        if (always || (node.GetNodeType() != NodeTerm && MayLookUp(node)))
            LookUp(node, options, pass, always);
    }
    ~PassMemo()
    {
        if (m_measured)
            CloseMeasure();
    }
    PassMemo(const PassMemo&) = delete;
    PassMemo& operator=(const PassMemo&) = delete;

    const MExpression* Kept() const { return m_kept; }
    // After the pass: keeps the node's new form, unless the pass tripped the nesting bound or changed the
    // options record.
    void Keep(const MExpression& node, const MSimplifyOptions* options)
    {
        // Only a look-up that missed prepared to keep.
        if (m_keepable)
            KeepResult(node, options);
    }

    // Drops everything kept on this thread.
    static void Forget();

    // What a pass reads besides the node: which pass, the nesting counters, and the options record, a
    // missing one read as the defaults. Thirteen int32 without padding, compared and hashed as bytes.
    struct Context
    {
        int32_t pass;
        int32_t extractionDepth;
        int32_t derivativeDepth;
        MSimplifyOptions options;
    };

    // Every field of a tree that a pass reads, as words; a tree whose words are equal to a code is equal
    // to the encoded tree in all of them, so that a pass gives the two equal results. False, and no tree
    // is ever the code's, for a tree that is never kept (subscripts, payload objects, layouts, missing children).
    static bool Encode(const MExpression& node, std::vector<uint64_t>& code);
    static bool IsEncodingOf(const std::vector<uint64_t>& code, const MExpression& node);

    // For its lifetime, a pass entered at the current depth is kept even when its root is a large sum,
    // product or quotient: a rule's trial pass on a copy of a part that the part's own pass repeats.
    class Trial
    {
    public:
        Trial();
        ~Trial();
        Trial(const Trial&) = delete;
        Trial& operator=(const Trial&) = delete;

    private:
        int m_saved;
    };

private:
    // Whether a node of this shape is looked up at the current depth without being asked to be.
    static bool MayLookUp(const MExpression& node);
    void LookUp(const MExpression& node, const MSimplifyOptions* options, int pass, bool always);
    void CloseMeasure() const;
    void KeepResult(const MExpression& node, const MSimplifyOptions* options);

    // The fields without an initializer are set by the look-up before anything reads them: a memo whose
    // node is not looked up reads none of them.
    uint64_t m_hash;
    size_t m_size;
    bool m_compound;
    bool m_largeInput;
    std::optional<Context> m_context;
    int m_entryDepth;
    // Only a pass that may be kept is measured: for the others the running high-water mark already is
    // what resetting it at entry and restoring the outer mark at exit would leave.
    bool m_measured = false;
    int m_outerHighWater;
    // The node as it entered, encoded for comparing with later inputs; kept with the result.
    bool m_keepable = false;
    std::vector<uint64_t> m_input;
    const MExpression* m_kept = nullptr;
};

// The answers to one question about trees, for the last N trees asked, kept by encoding: equal encodings
// answer alike, and a tree kept past the simplification would outlive the blocks it is made of. A tree
// without an encoding is never found.
template <typename T, size_t N>
class EncodedAnswers
{
public:
    const T* Find(const MExpression& node) const
    {
        const Entry* entry = FindEntry(node);
        return entry ? &entry->answer : nullptr;
    }
    // The encoding kept for a tree with the node's, or null.
    const std::vector<uint64_t>* FindEncoding(const MExpression& node) const
    {
        const Entry* entry = FindEntry(node);
        return entry ? &entry->code : nullptr;
    }
    // Keeps the answer with the node's encoding, which it gives; null, with nothing kept, for a node
    // without one.
    const std::vector<uint64_t>* Keep(const MExpression& node, const T& answer)
    {
        Entry& entry = m_entries[m_next];
        if (!PassMemo::Encode(node, entry.code)) {
            entry.code.clear();
            return nullptr;
        }
        m_next = (m_next + 1) % N;
        entry.answer = answer;
        return &entry.code;
    }
    // By an encoding the caller holds already (PassMemo::Encode's, not empty): the first answer kept with
    // an equal one that match accepts, or null. The answer may hold more of the question (a point, say).
    template <typename Match>
    const T* FindCode(const std::vector<uint64_t>& code, const Match& match) const
    {
        for (const Entry& entry : m_entries) {
            if (match(entry.answer) && entry.code.size() == code.size() && !code.empty()
                && std::equal(code.begin(), code.end(), entry.code.begin()))
                return &entry.answer;
        }
        return nullptr;
    }
    void KeepCode(const std::vector<uint64_t>& code, const T& answer)
    {
        Entry& entry = m_entries[m_next];
        m_next = (m_next + 1) % N;
        entry.code.assign(code.begin(), code.end());
        entry.answer = answer;
    }

private:
    struct Entry
    {
        std::vector<uint64_t> code;
        T answer{};
    };
    const Entry* FindEntry(const MExpression& node) const
    {
        for (const Entry& entry : m_entries) {
            if (!entry.code.empty() && PassMemo::IsEncodingOf(entry.code, node))
                return &entry;
        }
        return nullptr;
    }
    Entry m_entries[N];
    size_t m_next = 0;
};
