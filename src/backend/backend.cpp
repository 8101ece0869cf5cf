#include "backend/backend.h"

#include "backend/accounts.h"
#include "backend/kept_answers.h"
#include "backend/password_queue.h"
#include "backend/request.h"
#include "backend/routes.h"
#include "backend/saved_moments.h"
#include "backend/secrets.h"
#include "backend/town.h"
#include "backend/transaction.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace orvanta {
namespace {

constexpr int statusInternalError = 500;
constexpr int statusBusy = 503;
constexpr std::chrono::seconds retryAfter{2};
/// Of aged answers, in one turn: a turn of its own takes a few milliseconds.
constexpr int agedAnswersAtATime = 100;
constexpr int pagesAtATime = 64;
constexpr std::chrono::milliseconds pauseBetweenTurns{1};

HttpResponse errorResponse(int status, int code, const std::string& message) {
    HttpResponse response = jsonResponse(toJson(ErrorMessage{code, message}));
    response.status = status;
    return response;
}

std::string bearerToken(const HttpRequest& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = headerOf(request, "Authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

void runCaughtUp(Call& call, const std::function<void(Call&)>& action) {
    catchUpTown(call);
    action(call);
    refreshBonuses(call);
}

} // namespace

/// The one place where requests are authorised, run and committed.
class Backend::Runner {
public:
    Runner(BackendOptions options, SteadyClock& clock, Rulebook rulebook)
        : options_(std::move(options)), clock_(clock), rulebook_(std::move(rulebook)), random_(options_.seed),
          store_(options_.databasePath), stepsMoved_(clock.stepsBack().total) {
        if (const auto seen = highestMomentSeen(store_)) clock.continueFrom(*seen);
        initialiseSecrets();
        signIns_.log = options_.onFailure;
        rulebook_.switches = options_.switches;
    }

    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Calls that changed nothing wrote no moment, but the time that they saw has been shown to the player.
    ~Runner() {
        try {
            const std::scoped_lock turn(mutex_);
            const SteadyClock::Reading reading = clock_.read();
            followClockBack(reading);
            store_.begin();
            keepMomentSeen(store_, reading.now);
            store_.commit();
        } catch (const std::exception& failure) {
            store_.rollBack();
            if (options_.onFailure)
                options_.onFailure(fmt::format("The clock was not kept: {}", failure.what()));
        }
    }

    void inTransaction(const std::function<void(Transaction&)>& work) {
        const std::scoped_lock turn(mutex_);
        const SteadyClock::Reading reading = clock_.read();
        followClockBack(reading);
        Transaction transaction(store_, documents_, rulebook_, random_, signIns_, reading.now);
        work(transaction);
        transaction.commit();
    }

    void forgetAgedAnswers(const std::function<bool()>& stopping) {
        try {
            forgetAgedAnswersInTurns(stopping);
        } catch (const std::exception& failure) {
            // They are simply kept until the next time.
            if (options_.onFailure)
                options_.onFailure(fmt::format("Aged answers were not forgotten: {}", failure.what()));
        }
    }

    void forgetAgedAnswersInTurns(const std::function<bool()>& stopping) {
        // A request that waits for a turn gets the next one: the lock alone would hand it back to this loop.
        for (bool more = true; more && !stopping(); std::this_thread::sleep_for(pauseBetweenTurns)) {
            inTransaction([&](Transaction& transaction) {
                more = orvanta::forgetAgedAnswers(transaction, agedAnswersAtATime);
            });
        }
        for (bool more = true; more && !stopping(); std::this_thread::sleep_for(pauseBetweenTurns)) {
            const std::scoped_lock turn(mutex_);
            more = store_.giveBackSpace(pagesAtATime);
        }
    }

    Served handle(const HttpRequest& request) {
        Outcome outcome;
        const auto refused = [&](Refusal::Code code, const std::string& message,
                                 std::chrono::seconds wait = {}) {
            const int status = code == Refusal::NotEnoughGold ? Refusal::Conflict : code;
            HttpResponse refusal =
                errorResponse(outcome.functionRan ? statusFunctionRefused : status, code, message);
            if (wait > std::chrono::seconds{}) refusal.headers["Retry-After"] = std::to_string(wait.count());
            return Served{keepRefusal(outcome, std::move(refusal)), outcome.authorised};
        };
        try {
            checkKey(request);
            const std::string verifiedPasswordHash = prepare(request);
            inTransaction([&](Transaction& transaction) {
                dispatch(transaction, request, verifiedPasswordHash, outcome);
            });
            return {outcome.response, outcome.authorised};
        } catch (const Busy&) {
            HttpResponse busy =
                errorResponse(statusBusy, statusBusy, "Too many sign-ins at once. Try again shortly.");
            busy.headers["Retry-After"] = std::to_string(retryAfter.count());
            return {busy};
        } catch (const Refusal& refusal) {
            return refused(refusal.code, refusal.what(), refusal.retryAfter);
        } catch (const ReadError& unreadable) {
            return refused(Refusal::BadRequest, unreadable.what());
        } catch (const std::exception& failure) {
            const std::string message = fmt::format("The back end failed: {}", failure.what());
            report(fmt::format("{} ({})", message, pathOf(request)));
            return {errorResponse(statusInternalError, statusInternalError, message), outcome.authorised};
        }
    }

    void report(const std::string& line) const {
        if (options_.onFailure) options_.onFailure(line);
    }

private:
    /// The clock believed a calendar put back far: the save moves with it, whole, before anything is run, so
    /// that no timer, day or token stands in the future. A failure leaves it for the next turn.
    void followClockBack(const SteadyClock::Reading& reading) {
        const Duration step = reading.stepsBack.total - stepsMoved_;
        if (step == Duration{}) return;
        try {
            store_.begin();
            moveSavedMoments(store_, {.step = step, .now = reading.now});
            keepMomentSeen(store_, reading.now);
            store_.commit();
        } catch (...) {
            store_.rollBack();
            throw;
        }
        stepsMoved_ = reading.stepsBack.total;
    }

    struct Outcome {
        HttpResponse response;
        bool functionRan = false;
        /// A signed-in route let a player in.
        bool authorised = false;
        /// Set when the answer is to be kept for the tries that may follow.
        std::optional<KeyedCall> keyed;
    };

    /// The service route of the request, with what its '*' stands for.
    static std::optional<std::pair<const ServiceRoute*, std::string>> routeOf(const HttpRequest& request) {
        for (const ServiceRoute& route : serviceRoutes()) {
            auto segment = matchPath(route.pattern, pathOf(request));
            if (segment && route.method == request.method) return std::pair{&route, std::move(*segment)};
        }
        return std::nullopt;
    }

    std::string prepare(const HttpRequest& request) {
        const auto routed = routeOf(request);
        if (!routed || !routed->first->prepare) return {};
        const auto glance = [&](const std::function<void(Call&)>& look) {
            inTransaction([&](Transaction& transaction) {
                Call call(transaction, {});
                look(call);
            });
        };
        const auto passwordWorkInTurn = [&](const std::string& name, const std::function<bool()>& work) {
            try {
                passwords_.serve(name, clock_.now(), work);
            } catch (const PasswordQueue::Full&) {
                throw Busy{};
            } catch (const PasswordQueue::Slowed& slowed) {
                throw Refusal(Refusal::TooManyRequests,
                              "Too many wrong passwords for this name of late. Try again shortly.",
                              slowed.wait);
            }
        };
        return routed->first->prepare({request, options_, glance, passwordWorkInTurn});
    }

    /// The queue of password work had no place for the request.
    struct Busy {};

    void dispatch(Transaction& transaction, const HttpRequest& request,
                  const std::string& verifiedPasswordHash, Outcome& outcome) {
        if (const auto routed = routeOf(request)) {
            const ServiceRoute& route = *routed->first;
            Call call = admit(transaction, request, route.access);
            outcome.authorised = !call.player().empty();
            Exchange exchange{call, request, routed->second, options_, verifiedPasswordHash};
            const auto answer = [&](Call&) { outcome.response = route.answer(exchange); };
            outcome.functionRan = route.access == ServiceRoute::ServerFunction;
            return outcome.functionRan ? runFunction(transaction, request, call, answer, outcome)
                                       : answer(call);
        }

        const auto page = rulebook_.webRoutes.find(fmt::format("{} {}", request.method, pathOf(request)));
        require(page != rulebook_.webRoutes.end(), "There is nothing at this address.", Refusal::NotFound);
        Call call = admit(transaction, request, ServiceRoute::Anyone);
        outcome.response = page->second(call);
    }

    /// A try of a call that has been answered gets that answer, and changes nothing.
    static void runFunction(Transaction& transaction, const HttpRequest& request, Call& call,
                            const std::function<void(Call&)>& answer, Outcome& outcome) {
        auto keyed = keyedCall(request, call.player());
        if (keyed) {
            if (auto kept = keptAnswer(transaction, *keyed)) {
                outcome.response = std::move(*kept);
                return;
            }
        }
        outcome.keyed = std::move(keyed);
        runCaughtUp(call, answer);
        // A call that changes nothing writes nothing, so a try of it again simply runs again.
        if (outcome.keyed && transaction.changed()) keepAnswer(transaction, *outcome.keyed, outcome.response);
    }

    /// In a write of its own, after the refused call was undone, so that each try of it is refused the same.
    HttpResponse keepRefusal(const Outcome& outcome, HttpResponse refusal) {
        if (!outcome.keyed) return refusal;
        try {
            inTransaction(
                [&](Transaction& transaction) { keepAnswer(transaction, *outcome.keyed, refusal); });
        } catch (const std::exception& failure) {
            // The refusal stands; a later try of the call is merely judged again.
            if (options_.onFailure)
                options_.onFailure(fmt::format("A refusal was not kept: {}", failure.what()));
        }
        return refusal;
    }

    static Call admit(Transaction& transaction, const HttpRequest& request, ServiceRoute::Access access) {
        Call stranger(transaction, {});
        PlayerId player =
            access == ServiceRoute::Anyone ? "" : authorisedPlayer(stranger, bearerToken(request));
        return {transaction, std::move(player), argumentsOf(request)};
    }

    const BackendOptions options_;
    SteadyClock& clock_;
    Rulebook rulebook_;
    std::mutex mutex_;
    /// A password's hash takes a processor and 64 MiB of memory for a while. Three at a time made the other
    /// players' slowest calls five times as slow as one at a time does, when sign-ins came in a flood. The
    /// threads that wait for it are not serving anyone else, so it has few places.
    PasswordQueue passwords_;
    SignInMemory signIns_;
    Random random_;
    Store store_;
    DocumentCache documents_;
    /// The clock's steps back that the save has followed.
    Duration stepsMoved_;
};

Backend::Backend(BackendOptions options, SteadyClock& clock, Rulebook rulebook)
    : runner_(std::make_unique<Runner>(std::move(options), clock, std::move(rulebook))) {}

Backend::~Backend() = default;

HttpResponse Backend::handle(const HttpRequest& request) {
    return runner_->handle(request).response;
}

Backend::Served Backend::serve(const HttpRequest& request) {
    return runner_->handle(request);
}

void Backend::report(const std::string& line) const {
    runner_->report(line);
}

void Backend::forgetAgedAnswers(const std::function<bool()>& stopping) {
    runner_->forgetAgedAnswers(stopping);
}

void Backend::transact(const PlayerId& player, const std::function<void(Call&)>& action) {
    runner_->inTransaction([&](Transaction& transaction) {
        Call call(transaction, player);
        if (player.empty()) return action(call);
        require(!call.playerName(player).empty(), "There is no such player.", Refusal::NotFound);
        runCaughtUp(call, action);
    });
}

} // namespace orvanta
