#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orvanta {

/// Threads that work out the back end's answers. The one that became idle last takes the next request, so
/// that a game's calls one after another find its caches warm. Not `asio::thread_pool`: it wakes whichever
/// of its threads the system picks, so that such calls would often start on a cold one.
class Workers {
public:
    explicit Workers(std::size_t count);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Does the jobs that were given, and then stops.
    ~Workers();

    void give(std::function<void()> job);

private:
    struct Worker {
        std::condition_variable wake;
        std::function<void()> job;
    };

    void work();

    std::mutex mutex_;
    std::vector<Worker*> idle_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> threads_;
};

} // namespace orvanta
