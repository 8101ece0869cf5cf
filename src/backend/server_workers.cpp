/*
 * Hands each job straight to the worker that became idle last, or queues it when none is idle; one
 * mutex guards both lists and every worker's job.
 */
#include "backend/server_workers.h"

namespace orvanta {

Workers::Workers(std::size_t count) {
    for (std::size_t made = 0; made < count; ++made) threads_.emplace_back([this] { work(); });
}

// The lock is released before the members are destroyed, so the workers can finish the queue while
// they are joined.
Workers::~Workers() {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    for (Worker* worker : idle_) worker->wake.notify_one();
}

void Workers::give(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    if (idle_.empty()) return waiting_.push_back(std::move(job));
    Worker* worker = idle_.back();
    idle_.pop_back();
    worker->job = std::move(job);
    worker->wake.notify_one();
}

void Workers::work() {
    Worker self;
    std::unique_lock lock(mutex_);
    while (true) {
        if (!waiting_.empty()) {
            self.job = std::move(waiting_.front());
            waiting_.pop_front();
        } else if (stopping_) {
            return;
        } else {
            idle_.push_back(&self);
            self.wake.wait(lock, [&] { return self.job || stopping_; });
            // Woken to stop, it is still listed; one woken with a job was already taken off by
            // give.
            if (!self.job) std::erase(idle_, &self);
        }
        if (!self.job) continue;
        const auto job = std::exchange(self.job, nullptr);
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace orvanta
