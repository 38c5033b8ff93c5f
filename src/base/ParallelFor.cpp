/*
 * Shares the indices out through one atomic counter, so a thread that finishes early takes the
 * next index instead of waiting for a fixed portion.
 */
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body,
                 std::size_t maxThreads)
{
    // hardware_concurrency may return 0 when the number is unknown.
    std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    if (maxThreads > 0)
        threads = std::min(threads, maxThreads);
    threads = std::min(threads, count);
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            body(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::mutex failed;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++)
                body(i);
        } catch (...) {
            // Moving the counter to the end makes the other threads stop at their next fetch;
            // calls already running finish.
            next = count;
            const std::lock_guard<std::mutex> lock(failed);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    try {
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(work);
    } catch (...) {
        // No thread to spare: the ones started and this one do the work.
    }
    work();
    // The threads use this function's locals by reference, so all must be joined before failure is
    // read or the function returns.
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}
