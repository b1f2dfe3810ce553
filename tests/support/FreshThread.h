// FreshThread: a computation run on a thread of its own, which starts with none of the results the
// calling thread keeps (the memos are per thread), so that its answer is the one a first computation
// gives. Header only.
#pragma once

#include <thread>
#include <utility>

// Runs work on a new thread and waits for it; the caller's thread does nothing meanwhile, so the globals
// the two share are never touched at once.
template <typename Work>
auto OnFreshThread(Work work) -> decltype(work())
{
    decltype(work()) result{};
    std::thread thread([&] { result = work(); });
    thread.join();
    return result;
}
