#pragma once

#include "engine/time.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace orvanta {

/// The password work of sign-ins and sign-ups, one hash at a time, since each takes a processor and 64 MiB
/// for a while. It is fair across account names: each name has one place at most, the names are served in
/// the order they came, and a name that was given several wrong passwords in a row is slowed down. A flood
/// of tries on one name thus takes one place, and tries on names that no account has take none.
class PasswordQueue {
public:
    /// Thrown when every place is taken, or the name has one already.
    struct Full {};
    /// Thrown while the name is slowed down.
    struct Slowed {
        std::chrono::seconds wait;
    };

    /// Waits for the name's turn and does the work, which gives whether the password was right. Throws
    /// `Full` or `Slowed` without waiting. The moment is for the slow-down only.
    void serve(const std::string& name, Instant now, const std::function<bool()>& work);

private:
    struct Strikes {
        int wrong = 0;
        Instant notBefore;
    };

    void checkPace(const std::string& name, Instant now);
    void count(const std::string& name, Instant now, bool right);

    std::mutex mutex_;
    std::condition_variable turn_;
    /// The names with a place, the one being served first.
    std::deque<std::string> waiting_;
    std::map<std::string, Strikes, std::less<>> strikes_;
};

} // namespace orvanta
