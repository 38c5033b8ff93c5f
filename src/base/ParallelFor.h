#pragma once
#include <cstddef>
#include <functional>

// Calls body(i) for every i in [0, count), spread over the machine's cores (this
// thread among them, at most maxThreads threads when it is not 0). The calls must be
// independent of each other. When a call throws, the indices no thread has taken yet
// are skipped and the first exception is thrown again here, once every thread has
// stopped: an exception never leaves a thread (that would end the program). When no
// thread can be started, this thread does all the work.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body,
                 std::size_t maxThreads = 0);
