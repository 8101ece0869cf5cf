/*
 * Lets one caller at a time do password work, and slows a name down after repeated wrong answers.
 * `serve` refuses or takes a place, waits to be first, runs the work without the lock, then gives
 * up the place and has `count` record the result. One mutex guards both the queue and the strikes.
 */
#include "backend/password_queue.h"

#include "backend/balance.h"

#include <algorithm>

namespace orvanta {
namespace {

/// Of names with wrong passwords, for a while after the last one. Past it, those no longer slowed go.
constexpr std::size_t mostNamesRemembered = 10'000;

} // namespace

void PasswordQueue::serve(const std::string& name, Instant now, const std::function<bool()>& work) {
    std::unique_lock lock(mutex_);
    checkPace(name, now);
    if (std::ssize(waiting_) >= balance::session::passwordPlaces ||
        std::ranges::find(waiting_, name) != waiting_.end()) {
        throw Full{};
    }
    waiting_.push_back(name);
    // A name has one place at most, so comparing names is enough to tell whose turn it is.
    turn_.wait(lock, [&] { return waiting_.front() == name; });
    // Others can join or be refused during the slow work; the place at the front still keeps them
    // from starting.
    lock.unlock();

    bool right = false;
    try {
        right = work();
    } catch (...) {
        // Work that throws gives up its place but counts neither as right nor as wrong.
        lock.lock();
        waiting_.pop_front();
        // All waiters share one condition, so waking just one might wake a name that is not next.
        turn_.notify_all();
        throw;
    }
    lock.lock();
    waiting_.pop_front();
    turn_.notify_all();
    count(name, now, right);
}

void PasswordQueue::checkPace(const std::string& name, Instant now) {
    const auto strikes = strikes_.find(name);
    if (strikes == strikes_.end() || strikes->second.notBefore <= now) return;
    throw Slowed{std::chrono::ceil<std::chrono::seconds>(strikes->second.notBefore - now)};
}

void PasswordQueue::count(const std::string& name, Instant now, bool right) {
    using namespace balance::session;
    if (right) {
        strikes_.erase(name);
        return;
    }
    if (strikes_.size() >= mostNamesRemembered && !strikes_.contains(name)) {
        std::erase_if(strikes_,
                      [&](const auto& entry) { return entry.second.notBefore + longestSlowDown <= now; });
        if (strikes_.size() >= mostNamesRemembered) strikes_.erase(strikes_.begin());
    }
    Strikes& strikes = strikes_[name];
    // The wrong answer that reaches the limit gives `beyond` 0 and the first slow-down; the next
    // ones double it, 1, 2, 4 times, up to `longestSlowDown`. Capping the shift at 16 keeps the
    // multiplier at 65,536 at most.
    const int beyond = ++strikes.wrong - wrongPasswordsBeforeSlowDown;
    if (beyond < 0) return;
    const Duration slowDown =
        std::min<Duration>(longestSlowDown, firstSlowDown * (1LL << std::min(beyond, 16)));
    strikes.notBefore = now + slowDown;
}

} // namespace orvanta
