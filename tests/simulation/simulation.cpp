#include "simulation/simulation.h"

#include "backend/transaction.h"
#include "economy/referral_program.h"
#include "services/failures.h"
#include "services/protocol.h"
#include "session/layout.h"
#include "session/resources.h"
#include "session/utility.h"
#include "simulation/garble.h"
#include "simulation/invariants.h"
#include "simulation/monkey.h"
#include "simulation/windfall.h"

#include <set>

namespace orvanta {
namespace {

constexpr int movesInAVisit = 80;
constexpr int mostMinutesAway = 16 * 60;
constexpr int statusInternalError = 500;
/// Longer than every retry of every call in one action.
constexpr Duration longestOverlay = 5min;

// In percent of the visits.
constexpr double restarts = 30;
constexpr double windfalls = 30;
constexpr double roughVisits = 35;
// In percent of the rough visits.
constexpr double deliriousVisits = 40;
// In percent of the moves; the last two only in a rough visit.
constexpr double longPauses = 1;
constexpr double strayMoves = 5;
constexpr double suddenRestarts = 0.5;
// In percent of the requests of a rough visit.
constexpr double lostRequests = 1;
constexpr double lostReplies = 1;
constexpr double garbledReplies = 3;
constexpr double garbledOnTheBadRoute = 70;
constexpr double extremeRecords = 60;

std::string endpointOf(const HttpRequest& request) {
    const bool isFunction = request.url.find("/v1/functions/") != std::string::npos;
    return isFunction ? request.url.substr(request.url.rfind('/') + 1) : "";
}

bool signsIn(const HttpRequest& request) {
    return request.url.find("/v1/auth/") != std::string::npos;
}

/// A guest, or with an account a wallet player, who comes back to the game again and again.
class Visitor {
public:
    Visitor(TestWorld& world, std::string account, Lore& lore, Tally& tally)
        : game_(world), account_(std::move(account)), tally_(tally), monkey_(game_, random_, lore) {
        game_.network.fallback = [this](const HttpRequest& request) { return carry(request); };
        signIn();
        lore.texts.push_back(game_.get<ReferralProgram>().userReferralCode);
    }

    void visit() {
        const bool lucky = random_.chance(windfalls);
        if (lucky) onBackend(grantWindfall);
        slowRoute_ = someRecentRoute();
        badRoute_ = someRecentRoute();
        game_.network.sent.clear();
        rough_ = random_.chance(roughVisits);
        delirious_ = rough_ && random_.chance(deliriousVisits);
        if (rough_) game_.network.delay(slowRoute_, std::chrono::seconds{random_.between(1, 40)});
        if (lucky || delirious_ || random_.chance(restarts) || (misled_ && !rough_)) restart();
        misled_ = rough_;

        for (int move = 0; move < movesInAVisit; ++move) makeMove();

        rough_ = false;
        game_.network.restore(slowRoute_);
        settleDown();
    }

    std::string lastMoves() const {
        std::string text;
        for (const std::string& move : monkey_.story()) text += "\n  " + move;
        return text;
    }

private:
    void signIn() {
        game_.tap("LoginManagement", account_.empty() ? "PlayAsDevice" : "CloudWalletLogin");
        if (!account_.empty()) game_.web.signIn(account_);
        game_.frame();
        for (int wait = 0; wait < 20 && !inGame(); ++wait) game_.skip(5s);
        checkLog();
    }

    /// A load that fails stays on the title screen, and the player tries again when the network is better.
    void restart() {
        game_.restart();
        signIn();
        if (inGame()) return;
        const bool wasRough = std::exchange(rough_, false);
        expect(wasRough, "The town did not open. " + game_.errorPanel());
        game_.network.restore(slowRoute_);
        restart();
        rough_ = true;
    }

    bool inGame() { return game_.get<Layout>().gameView.active(); }

    void makeMove() {
        if (rough_ && random_.chance(suddenRestarts)) restart();
        acting_ = true;
        rough_&& random_.chance(strayMoves) ? monkey_.stray() : monkey_.act();
        acting_ = false;
        const bool pauses = random_.chance(longPauses);
        game_.skip(pauses ? std::chrono::minutes{random_.between(1, 90)}
                          : Duration{random_.between(100, 4000)});
        waitWhile(game_.get<Resources>().loadingFlag, "The loading overlay stays up.");
        checkLog();
    }

    void waitWhile(const bool& flag, std::string_view complaint) {
        // A bad route may fail for as long as it likes; it is the game that must not give up on its own.
        const Instant deadline = game_.clock.now() + longestOverlay * (rough_ ? 10 : 1);
        while (flag && !game_.web.isOpen()) {
            expect(game_.clock.now() < deadline, complaint);
            game_.skip(5s);
        }
    }

    std::string someRecentRoute() {
        const auto& sent = game_.network.sent;
        return sent.empty() ? "" : pick(random_, sent).route;
    }

    HttpResponse carry(const HttpRequest& request) {
        if (rough_ && random_.chance(lostRequests)) return {.error = "lost on the way there"};
        HttpResponse response = triedBefore(request) ? tryAgain(request) : game_.network.forward(request);
        watch(request, response);
        if (!rough_) return response;
        if (random_.chance(lostReplies)) return {.error = "lost on the way back"};
        const bool onBadRoute = !badRoute_.empty() && request.url.ends_with(badRoute_);
        if (random_.chance(onBadRoute ? garbledOnTheBadRoute : garbledReplies)) {
            response.body = garbled(std::move(response.body), random_);
        }
        const bool isRecord = response.body.ends_with('}') || response.body.ends_with(']');
        if (delirious_ && isRecord && !signsIn(request) && random_.chance(extremeRecords)) {
            response.body = withExtremes(response.body, random_);
        }
        return response;
    }

    void watch(const HttpRequest& request, const HttpResponse& response) {
        if (tally_.onExchange) tally_.onExchange(request, response);
        expect(response.status != statusInternalError,
               request.url + " " + request.body + ": " + response.body);
        if (response.ok() && signsIn(request)) {
            player_ = fromJson<SessionGrant>(response.body).playerId;
        }
        const std::string endpoint = endpointOf(request);
        if (endpoint.empty()) return;
        if (response.status == statusFunctionRefused && !misled_ && acting_) {
            const std::string& move = monkey_.story().back();
            ++tally_.refusals[fmt::format("{}: {} ({})", endpoint,
                                          fromJson<ErrorMessage>(response.body).message,
                                          move.substr(0, move.find(' ')))];
        }
        if (!response.ok()) return;
        ++tally_.answers[endpoint];
        if (acting_) monkey_.reached(endpoint);
        if (paysAReward(endpoint)) checkRepeat(request);
    }

    /// Whether a try of the same call has reached the back end already.
    bool triedBefore(const HttpRequest& request) {
        const auto key = request.headers.find(std::string(idempotencyKeyHeader));
        return key != request.headers.end() && !keysTried_.insert(key->second).second;
    }

    /// A call that the back end has answered already must change nothing when it is tried again.
    HttpResponse tryAgain(const HttpRequest& request) {
        ++tally_.triedAgain;
        const std::string& key = request.headers.at(std::string(idempotencyKeyHeader));
        bool answered = false;
        std::string before;
        onBackend([&](Call& call) {
            answered = call.transaction().store.number(
                           "SELECT count(*) FROM kept_answers WHERE player = ? AND key = ?",
                           {call.player(), key}) != 0;
            if (answered) before = possessions(call);
        });
        HttpResponse response = game_.network.forward(request);
        if (!answered) return response;
        ++tally_.answeredAgain;
        onBackend([&](Call& call) {
            expect(possessions(call) == before, request.url + " was charged again when it was tried again.");
        });
        return response;
    }

    /// As a new call, which is the back end's own rules to answer.
    void checkRepeat(HttpRequest request) {
        request.headers.erase(std::string(idempotencyKeyHeader));
        std::string before;
        onBackend([&](Call& call) { before = possessions(call); });
        game_.network.forward(request);
        onBackend([&](Call& call) { expect(possessions(call) == before, request.url + " paid twice."); });
    }

    /// Bad replies may fail a task with one of the game's own errors, but never with the library's.
    void checkLog() {
        for (const LogLine& line : std::exchange(game_.log, {})) {
            const bool sound = line.kind != LogKind::Exception || !line.trace.starts_with("std::") ||
                               line.trace.starts_with("std::bad_variant_access"); // A number for a text.
            expect(sound, line.trace + ": " + line.text);
        }
    }

    void settleDown() {
        while (game_.web.isOpen()) monkey_.act();
        auto& resources = game_.get<Resources>();
        waitWhile(resources.loadingFlag, "The loading overlay stays up.");
        waitWhile(game_.get<Utility>().isLoadingData, "The timers are held back for good.");
        onBackend(checkTown);

        // Through the real call, and compared the moment it ends: a timer may move gold a frame later.
        const auto readBalance = [](Visitor* self, Resources* reader) -> Task<> {
            co_await reader->getPlayerBalance();
            self->onBackend([&](Call& call) {
                expect(reader->currentPlayerBalance.Balance == ledgerTotal(call),
                       "The balance differs from the ledger.");
            });
        };
        try {
            game_.await(readBalance(this, &resources));
        } catch (const RequestFailure&) {
            expect(misled_, "The balance cannot be read.");
        }
    }

    void onBackend(const std::function<void(Call&)>& action) {
        game_.world.backend.transact(player_, action);
    }

    TestGame game_;
    std::string account_;
    Tally& tally_;
    Random& random_ = game_.world.random;
    Monkey monkey_;
    /// As the back end knows it; the game's own copy may have been garbled.
    PlayerId player_;
    /// In a rough visit the one is late, and the other mostly garbled.
    std::string slowRoute_;
    std::string badRoute_;
    /// The network is unreliable, and some taps go astray.
    bool rough_ = false;
    /// Moreover most records, from the load on, come with extreme values.
    bool delirious_ = false;
    /// It has been so since the game was started, so the game may hold false beliefs.
    bool misled_ = false;
    bool acting_ = false;
    /// Of the calls that reached the back end.
    std::set<std::string> keysTried_;
};

} // namespace

void simulate(std::uint64_t seed, int days, Tally& tally) {
    TestWorld world{seed};
    Lore lore;
    std::deque<Visitor> visitors;
    for (const char* account : {"", "alice.wam", "bob.wam"})
        visitors.emplace_back(world, account, lore, tally);

    const Instant end = world.clock.now() + std::chrono::days{days};
    while (world.clock.now() < end) {
        Visitor& visitor = visitors.at(world.random.between(0, static_cast<int>(visitors.size()) - 1));
        try {
            visitor.visit();
            world.backend.transact({}, checkWorld);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("Seed {}, {}: {}{}", seed, formatIso(world.clock.now()),
                                                 failure.what(), visitor.lastMoves()));
        }
        world.clock.advance(std::chrono::minutes{world.random.between(1, mostMinutesAway)});
    }
}

} // namespace orvanta
