// SimplifyNesting: the bound on how deeply the simplification passes and the dispatcher may nest.
#include "SimplifyNesting.h"

namespace {

thread_local int t_depth = 0;
thread_local bool t_tripped = false;

} // namespace

SimplifyNesting::SimplifyNesting()
{
    ++t_depth;
    if (t_depth > MaxDepth)
        t_tripped = true;
}

SimplifyNesting::~SimplifyNesting()
{
    --t_depth;
    // Once the outermost level closes, the next call starts afresh.
    if (t_depth == 0)
        t_tripped = false;
}

int SimplifyNesting::Depth()
{
    return t_depth;
}

bool SimplifyNesting::Tripped()
{
    return t_tripped;
}
