// SimplifyNesting: the bound on how deeply the simplification passes and the dispatcher may nest.
#include "SimplifyNesting.h"

#include "MBlockCache.h"
#include "PassMemo.h"

namespace {

thread_local int t_depth = 0;
thread_local bool t_tripped = false;
thread_local int t_highWater = 0;
// The thread's block count, and the blocks it held, when the outermost level opened.
thread_local int64_t t_blocksAtStart = 0;
thread_local int64_t t_heldAtStart = 0;

int64_t HeldBlocks()
{
    return MBlockCache::Allocated() - MBlockCache::Released();
}

} // namespace

SimplifyNesting::SimplifyNesting()
{
    if (++t_depth == 1) {
        t_blocksAtStart = MBlockCache::Allocated();
        t_heldAtStart = HeldBlocks();
    }
    if (t_depth > t_highWater)
        t_highWater = t_depth;
    if (t_depth > MaxDepth || MBlockCache::Allocated() - t_blocksAtStart > MaxBlocks)
        t_tripped = true;
}

SimplifyNesting::~SimplifyNesting()
{
    --t_depth;
    // Once the outermost level closes, the next call starts afresh.
    if (t_depth == 0) {
        t_tripped = false;
        PassMemo::Forget();
    }
}

int SimplifyNesting::Depth()
{
    return t_depth;
}

bool SimplifyNesting::HasRoomFor(int64_t nodes)
{
    // A node takes about two blocks: itself and its child slots or variable entries.
    return t_depth == 0 || HeldBlocks() - t_heldAtStart + 2 * nodes <= MaxHeldBlocks;
}

bool SimplifyNesting::Tripped()
{
    return t_tripped;
}

bool SimplifyNesting::PastWorkBound()
{
    if (t_depth > 0 && MBlockCache::Allocated() - t_blocksAtStart > MaxBlocks)
        t_tripped = true;
    return t_tripped;
}

int SimplifyNesting::HighWater()
{
    return t_highWater;
}

void SimplifyNesting::SetHighWater(int depth)
{
    t_highWater = depth;
}
