// PassMemo: results of the per-node simplification passes, kept for the rest of the outermost call.
#pragma once

#include "MExpression.h"
#include "MSimplifyOptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Rewrites mark whole trees dirty, so one unchanged subtree (the argument of a function that appears in
// every term of an expanded sum, say) goes through the same pass hundreds of times. The pass is a function
// of the node's fields, the options record and the nesting counters it reads, so a result is kept with an
// encoding of its input and all of these, and handed out again for a node identical field for field. Trees whose nodes carry payload
// objects, subscripts or cached layouts are never kept. Everything kept is dropped when the outermost
// simplification level closes.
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
