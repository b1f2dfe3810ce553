// SimplifyNesting: the bound on how deeply the simplification passes and the dispatcher may nest.
#pragma once

// One level of nesting for the life of the object. When the levels of the current thread pass the
// bound, the scope trips: the passes then return at once, and the outermost dispatcher call gives its
// input back unchanged. No worksheet expression comes near the bound; it keeps a runaway chain of
// rewrites from exhausting the stack.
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
    // The deepest level opened on this thread since it was last set; PassMemo measures a pass with it.
    static int HighWater();
    static void SetHighWater(int depth);

    static constexpr int MaxDepth = 1000;
};
