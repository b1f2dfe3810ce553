// SimplifyOutcomes: the kept results of whole simplifications, by the encoding of the input and the mode.
#include "SimplifyOutcomes.h"

#include "MExpression.h"

#include "PassMemo.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include <memory>
#include <unordered_map>

namespace {

struct Outcome
{
    int32_t mode;
    std::vector<uint64_t> input;
    std::unique_ptr<MExpression> result;
};

// Some 4000 small results of a question set, or fewer large ones: about 10 MB at the most.
constexpr size_t MaxOutcomes = 4096;
constexpr size_t MaxKeptWords = 1000000;

thread_local std::unordered_multimap<uint64_t, Outcome> t_outcomes;
thread_local size_t t_keptWords = 0;

uint64_t HashOf(const std::vector<uint64_t>& words, int32_t mode)
{
    uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(uint32_t(mode));
    for (const uint64_t w : words)
        h = (h ^ w) * 0xFF51AFD7ED558CCDull + (h >> 29);
    return h;
}

} // namespace

SimplifyOutcome::SimplifyOutcome(const MExpression& node, MSimplifyMode mode)
{
    if (node.GetNodeType() == NodeTerm || SimplifyNesting::Depth() != 0 || CommonTermExtractionDepth() != 0
        || DerivativeNestingDepth() != 0 || !PassMemo::Encode(node, m_input))
        return;
    m_mayKeep = true;
    m_mode = int32_t(mode);
    m_hash = HashOf(m_input, m_mode);
    const auto range = t_outcomes.equal_range(m_hash);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.mode == m_mode && it->second.input == m_input) {
            m_kept = it->second.result.get();
            return;
        }
    }
}

void SimplifyOutcome::Keep(const MExpression& result)
{
    std::vector<uint64_t> output;
    if (!m_mayKeep || m_kept || !PassMemo::Encode(result, output))
        return;
    if (t_outcomes.size() >= MaxOutcomes || t_keptWords + m_input.size() + output.size() > MaxKeptWords) {
        t_outcomes.clear();
        t_keptWords = 0;
    }
    t_keptWords += m_input.size() + output.size();
    t_outcomes.emplace(m_hash, Outcome{m_mode, std::move(m_input), std::make_unique<MExpression>(result)});
}
