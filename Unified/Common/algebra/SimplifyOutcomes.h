// SimplifyOutcomes: results of whole simplifications, kept from one call to the next.
#pragma once

#include "MSimplifyMode.h"

#include <cstdint>
#include <vector>

class MExpression;

// A worksheet simplifies the same tree again and again: the function drawn for one question drawn again
// for the next, the value at each end tested for every draw. A simplification entered from outside the
// simplifier, without an options record and outside factoring and differentiation, reads nothing but the
// tree's fields and the mode (as each pass does, which PassMemo relies on), so its result is kept with the
// input's encoding and handed out again for a tree equal to it field for field. Leaves, and trees without
// an encoding (payload objects, subscripts, cached layouts), are neither looked up nor kept, nor results
// without one. Kept per thread until the bound below is passed; then everything kept is dropped.
class SimplifyOutcome
{
public:
    // Looks the call up, when it may be kept; Kept() then gives the earlier result, or null.
    SimplifyOutcome(const MExpression& node, MSimplifyMode mode);
    SimplifyOutcome(const SimplifyOutcome&) = delete;
    SimplifyOutcome& operator=(const SimplifyOutcome&) = delete;

    bool MayKeep() const { return m_mayKeep; }
    const MExpression* Kept() const { return m_kept; }
    // After the simplification that missed: keeps its result.
    void Keep(const MExpression& result);

private:
    bool m_mayKeep = false;
    int32_t m_mode = 0;
    uint64_t m_hash = 0;
    std::vector<uint64_t> m_input;
    const MExpression* m_kept = nullptr;
};
