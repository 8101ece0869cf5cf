/*
 * Lets reads start against a share that a timer refills, queues the rest in order, and keeps the
 * timer going only while reads wait.
 */
#include "backend/server_drain.h"

#include <algorithm>

namespace orvanta {

void Drain::readWithinShare(std::function<void()> read) {
    if (left_ > 0 && waiting_.empty()) {
        left_ -= std::min(left_, server_limits::drainSize);
        return read();
    }
    waiting_.push_back(std::move(read));
    if (!std::exchange(turnAwaited_, true)) nextTurn();
}

void Drain::stop() {
    turn_.cancel();
    waiting_.clear();
}

void Drain::nextTurn() {
    turn_.expires_after(server_limits::drainTurnInterval);
    turn_.async_wait([this](boost::system::error_code failure) {
        if (failure) return;
        // Ten reads a turn, 640 KiB at 64 KiB each; what an earlier turn left over is not added.
        left_ = server_limits::drainShare;
        while (!waiting_.empty() && left_ > 0) {
            // Taken off the queue first, as the read may itself ask for another.
            const auto read = std::move(waiting_.front());
            waiting_.pop_front();
            left_ -= std::min(left_, server_limits::drainSize);
            read();
        }
        turnAwaited_ = !waiting_.empty();
        if (turnAwaited_) nextTurn();
    });
}

} // namespace orvanta
