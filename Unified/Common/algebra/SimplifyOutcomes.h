// SimplifyOutcomes: results of whole simplifications, kept from one call to the next.
#pragma once

#include "MSimplifyMode.h"
#include "ResultMemo.h"

class MExpression;

// A worksheet simplifies the same tree again and again: the function drawn for one question drawn again
// for the next, the value at each end tested for every draw. A simplification entered from outside the
// simplifier, without an options record and outside factoring and differentiation, reads nothing but the
// tree's fields and the mode (as each pass does, which PassMemo relies on), so its result is kept with the
// input's key (ResultMemo.h) and handed out again for a tree equal to it in every field read. Leaves, and
// trees without a usable key, are neither looked up nor kept, nor results without one or of more than a
// few thousand nodes. Kept per thread; a full memo starts again empty.
class SimplifyOutcome
{
public:
    // Looks the call up, when it may be kept; Kept() then gives the earlier result, or null.
    SimplifyOutcome(const MExpression& node, MSimplifyMode mode);
    SimplifyOutcome(const SimplifyOutcome&) = delete;
    SimplifyOutcome& operator=(const SimplifyOutcome&) = delete;

    const MExpression* Kept() const { return m_kept; }
    // After the simplification that missed: keeps its result.
    void Keep(const MExpression& result);

private:
    bool m_mayKeep = false;
    MemoKey m_key;
    const MExpression* m_kept = nullptr;
};

// Empties this thread's kept simplifications: a benchmark that simplifies one tree again and again
// measures the simplifier, not the look-up.
void ForgetSimplifyOutcomes();
