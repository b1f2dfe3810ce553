// SimplifyNesting: the bound on how deeply the simplification passes and the dispatcher may nest.
#pragma once

#include <cstdint>

// One level of nesting for the life of the object. When the levels open on the current thread pass the
// depth bound, or the outermost call has made more blocks (nodes, child slots, variable entries) than the
// work bound, the scope trips: the passes then return at once, and the outermost dispatcher call gives its
// input back unchanged. No worksheet expression comes near either bound; they keep a runaway chain of
// rewrites from exhausting the stack, and a typed text from holding the program for seconds.
class SimplifyNesting
{
public:
    SimplifyNesting();
    ~SimplifyNesting();
    SimplifyNesting(const SimplifyNesting&) = delete;
    SimplifyNesting& operator=(const SimplifyNesting&) = delete;

    // Levels open on this thread, this one included once constructed.
    static int Depth();
    static bool Tripped();
    // Trips the scope when the outermost call has made more blocks than the work bound, for loops that
    // make many without opening a level; then whether it has tripped.
    static bool PastWorkBound();
    // The deepest level opened on this thread since it was last set; PassMemo measures a pass with it.
    static int HighWater();
    static void SetHighWater(int depth);

    // Whether the outermost call may hold this many more nodes at once: every expansion checks its own
    // result against the size bound, but many small ones (a power written out in each term of a long sum)
    // can add up past it. Outside a simplification there is always room.
    static bool HasRoomFor(int64_t nodes);

    static constexpr int MaxDepth = 1000;
    // Half a second to a second of passes in an optimised build, by the machine; the bench corpus makes
    // at most a tenth of it (185,000 for the slowest call).
    static constexpr int64_t MaxBlocks = 2000000;
    // Blocks the outermost call may hold at once, kept results included: some 40 MB. The bench corpus
    // holds at most ten thousand.
    static constexpr int64_t MaxHeldBlocks = 150000;
};
