// MBlockCache: small freed blocks kept by size and handed out again, in front of the general allocator.
#include "MBlockCache.h"

void MBlockCache::Drain() noexcept
{
    for (int k = 0; k < Classes; ++k) {
        while (FreeBlock* block = m_heads[k]) {
            m_heads[k] = block->next;
            ::operator delete(block);
        }
        m_counts[k] = 0;
    }
}

#ifndef WS_PLAIN_BLOCKS
// Objects destroyed after the thread's cache (other thread-locals, statics on the main thread) free
// their blocks directly.
struct MBlockCache::ThreadDrain
{
    ~ThreadDrain();
};

void MBlockCache::ReleaseSlow(void* block, std::size_t size) noexcept
{
    MBlockCache& cache = t_thread;
    if (cache.m_state == 0) {
        static thread_local ThreadDrain drain;
        (void)drain;
        cache.m_state = 1;
        if (cache.Keep(block, size))
            return;
    }
    ::operator delete(block);
}

MBlockCache::ThreadDrain::~ThreadDrain()
{
    MBlockCache::t_thread.m_state = 2;
    MBlockCache::t_thread.Drain();
}
#else
void MBlockCache::ReleaseSlow(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}
#endif
