#pragma once

#include "backend/rulebook.h"

#include <memory>

namespace orvanta {

struct BackendOptions {
    std::string databasePath = ":memory:";
    /// What the user-management route asks for. With none, that route refuses everyone.
    std::string apiKey;
    /// For dice, chests and the like. Secrets never come from it.
    std::uint64_t seed = 0;
    /// Makes password hashes cheap, and so weak. For tests only.
    bool quickPasswordHash = false;
    Switches switches;
    /// Hears of what went wrong inside the back end, such as a full disk, on the thread of the request.
    std::function<void(const std::string&)> onFailure;
};

/// The local stand-in for all the hosted services; docs/protocol.md describes its routes.
/// Requests take turns, and each is one transaction that is on disk before it is answered.
class Backend {
public:
    /// Throws std::runtime_error, with one plain line, when the database cannot be used. It is left as it is.
    /// The clock goes on from the highest moment that the database has seen, which is kept with each write,
    /// unless the calendar stands far behind it; then every moment of the save moves back by the step.
    Backend(BackendOptions options, SteadyClock& clock, Rulebook rulebook = gameRulebook());
    ~Backend();

    /// The request's url is its path and query. Never throws, and may be called from any thread.
    HttpResponse handle(const HttpRequest& request);

    struct Served {
        HttpResponse response;
        /// The call was on a signed-in route, and its token let a player in, whatever the answer says.
        bool authorised = false;
    };
    /// As `handle`, and says whether a signed-in player was let in.
    Served serve(const HttpRequest& request);

    /// Passes a line about the back end to `onFailure`, such as from its server.
    void report(const std::string& line) const;

    /// Forgets the answers kept for tries that are past their day, in short turns between the requests, and
    /// gives their space back to the file. Takes a while when there are many; call it on a thread of its own.
    /// Stops early once `stopping` says so. Never throws: a failure is reported to `onFailure`.
    void forgetAgedAnswers(const std::function<bool()>& stopping = [] { return false; });

    /// Runs an action just as an endpoint of that player is run, or as a web route for an empty id.
    /// Tests arrange and inspect state with it. What the action throws undoes it, and is passed on.
    void transact(const PlayerId& player, const std::function<void(Call&)>& action);

private:
    class Runner;
    std::unique_ptr<Runner> runner_;
};

} // namespace orvanta
