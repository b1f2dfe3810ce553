// MBlockCache: small freed blocks kept by size and handed out again, in front of the general allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WS_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WS_PLAIN_BLOCKS 1
#endif
#endif

// The simplifier frees and makes node-sized blocks by the hundred thousand, and the general allocator's
// bookkeeping for each cost a fifth of its time. Every block is an allocation of its own, so it may be
// released on another thread, or after this thread's cache is gone, like any other.
class MBlockCache
{
public:
    static constexpr std::size_t Granule = 16;
    // An expression node, the largest block made by the hundred thousand, is a little over 256 bytes.
    static constexpr std::size_t MaxBlock = 272;
    static constexpr int32_t MaxKeptPerSize = 16384;

    // A kept block of the size's class, else a new one of the class's size.
    void* Take(std::size_t size)
    {
        const int k = ClassOf(size);
        if (k >= 0) {
            if (FreeBlock* block = m_heads[k]) {
                m_heads[k] = block->next;
                --m_counts[k];
                return block;
            }
            // Every block of a class has the class's size, so any of them serves any size of the class.
            return ::operator new(std::size_t(k + 1) * Granule);
        }
        return ::operator new(size);
    }
    // Keeps the block (taken for this size); false when its class is full or the size too large.
    bool Keep(void* block, std::size_t size) noexcept
    {
        const int k = ClassOf(size);
        if (!block || k < 0 || m_counts[k] >= MaxKeptPerSize)
            return false;
        m_heads[k] = ::new (block) FreeBlock{m_heads[k]};
        ++m_counts[k];
        return true;
    }
    // Keeps the block or frees it.
    void Give(void* block, std::size_t size) noexcept
    {
        if (!Keep(block, size))
            ::operator delete(block);
    }
    // Frees every block kept.
    void Drain() noexcept;
    int32_t KeptCount(std::size_t size) const
    {
        const int k = ClassOf(size);
        return k < 0 ? 0 : m_counts[k];
    }

    // Through this thread's cache; under AddressSanitizer straight to the allocator, which then watches
    // every block.
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
    // Blocks handed out on this thread so far: the simplifier measures the work of a call by them.
    static int64_t Allocated() { return t_thread.m_allocated; }
    // Blocks given back on this thread so far; with Allocated, the blocks a call holds at once.
    static int64_t Released() { return t_thread.m_released; }
    // A slot an object keeps inside itself where it would otherwise take a block, counted as that block
    // taken and given back, so that the work measured by the counts stays the same.
    static void CountInPlaceAllocated() { ++t_thread.m_allocated; }
    static void CountInPlaceReleased() { ++t_thread.m_released; }

private:
    struct FreeBlock
    {
        FreeBlock* next;
    };
    static constexpr int Classes = int(MaxBlock / Granule);
    // -1 for the sizes not kept.
    static constexpr int ClassOf(std::size_t size)
    {
        return size == 0 || size > MaxBlock ? -1 : int((size - 1) / Granule);
    }
    // The first release on a thread arranges for the thread's cache to be drained when the thread ends.
    static void ReleaseSlow(void* block, std::size_t size) noexcept;
    struct ThreadDrain;

    FreeBlock* m_heads[Classes] = {};
    int32_t m_counts[Classes] = {};
    // This thread's cache: 0 until the first release, 1 while it keeps blocks, 2 once drained at exit.
    int32_t m_state = 0;
    // The counts of Allocated and Released, kept beside the lists so that one thread-local address
    // serves both.
    int64_t m_allocated = 0;
    int64_t m_released = 0;

    static thread_local MBlockCache t_thread;
};

// Under AddressSanitizer only the counts are used.
inline thread_local MBlockCache MBlockCache::t_thread;

inline void* MBlockCache::Allocate(std::size_t size)
{
    MBlockCache& cache = t_thread;
    ++cache.m_allocated;
#ifdef WS_PLAIN_BLOCKS
    return ::operator new(size);
#else
    return cache.Take(size);
#endif
}

inline void MBlockCache::Release(void* block, std::size_t size) noexcept
{
    MBlockCache& cache = t_thread;
    ++cache.m_released;
#ifdef WS_PLAIN_BLOCKS
    (void)size;
    ::operator delete(block);
#else
    if (cache.m_state != 1 || !cache.Keep(block, size))
        ReleaseSlow(block, size);
#endif
}
