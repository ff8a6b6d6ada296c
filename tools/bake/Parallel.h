#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work` with every index below `count`, on all cores, and passes a failure on to the caller.
template <typename Work>
void inParallel(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

} // namespace bake
