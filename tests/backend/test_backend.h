/*
 * Drives a back end inside the test process, on a simulated clock, by handing it requests as
 * objects instead of opening a socket. Each sign-in stores its grant in `me`, and later requests
 * and direct transactions act as that player, so a test signs in before it asks for anything of a
 * player's. Changes to the options or the rulebook take effect when the back end is built again.
 */
#pragma once

#include "backend/backend.h"
#include "collection/item_records.h"
#include "services/protocol.h"
#include "support/fake_device.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace orvanta {

inline Rulebook sessionRulebook() {
    Rulebook rulebook;
    addSessionEndpoints(rulebook);
    return rulebook;
}

/// A back end with the session's rules alone, spoken to in its protocol. A test that adds to the rulebook or
/// changes the options then calls `restart`.
class TestBackend : public testing::Test {
protected:
    TestBackend() { restart(); }

    // The clock and `me` carry over, so simulated time is not wound back.
    void restart() {
        backend.reset();
        backend.emplace(options, clock, rulebook);
    }

    /// Sent as the player who signed in last.
    HttpResponse send(std::string method, std::string url, std::string body = {}) {
        // Before the first sign-in the token in `me` is empty, and the header is sent with nothing
        // after "Bearer".
        return backend->handle({std::move(method),
                                std::move(url),
                                {{"Authorization", "Bearer " + me.accessToken}},
                                std::move(body)});
    }

    HttpResponse function(const std::string& endpoint, std::string arguments = R"({"":null})") {
        return send("POST", "/v1/functions/Resources/" + endpoint, std::move(arguments));
    }

    /// The code with which a server function refuses, or 0.
    int refusalOf(const std::string& endpoint, std::string arguments = "{}") {
        const HttpResponse response = function(endpoint, std::move(arguments));
        if (response.ok()) return 0;
        // Does not stop the test: any other failure is reported with its body, which is then still
        // read as an error message.
        EXPECT_EQ(response.status, statusFunctionRefused) << response.body;
        return fromJson<ErrorMessage>(response.body).code;
    }

    SessionGrant authenticate(const std::string& route, std::string body) {
        const HttpResponse response = send("POST", "/v1/auth/" + route, std::move(body));
        EXPECT_EQ(response.status, 200) << response.body;
        return me = fromJson<SessionGrant>(response.body);
    }

    SessionGrant guest(std::string deviceToken = {}) {
        return authenticate("anonymous", toJson(GuestCredentials{std::move(deviceToken)}));
    }

    SessionGrant signUp(std::string userName) {
        return authenticate("sign-up", toJson(Credentials{std::move(userName), password}));
    }

    void renew() { authenticate("renew", toJson(RenewalRequest{me.refreshToken})); }

    // Goes past the protocol, so no access token is involved. A Refusal thrown by the action
    // reaches the caller.
    void asMe(const std::function<void(Call&)>& action) { backend->transact(me.playerId, action); }

    std::int64_t gold() {
        std::int64_t balance = 0;
        asMe([&](Call& call) { balance = call.gold(); });
        return balance;
    }

    // Charges the whole balance and then pays the new one: from 300 to 50 it takes 300 and gives
    // 50.
    void setGold(std::int64_t balance) {
        asMe([&](Call& call) {
            call.charge(call.gold(), "test");
            call.pay(balance, "test");
        });
    }

    /// A purchase that writes both the ledger and a document. It needs the whole game's rulebook.
    static constexpr const char* bronzeChest = R"({"jsonChest":"{\"chestRarity\":0}"})";
    // Balances are counted in hundredths of a gold piece, so this is 50,000.
    static constexpr std::int64_t bronzeChestPrice = hundredths(500);

    std::int64_t chests() {
        return std::ssize(fromJson<DInventoryData>(function("GetDigitalInventory").body).TotalDChests);
    }

    TotalPlayerDataJson snapshot() { return fromJson<TotalPlayerDataJson>(function("GetResources").body); }

    const std::string password = "correct horse battery";
    SimulatedClock clock;
    BackendOptions options{.apiKey = "the key", .seed = 7, .quickPasswordHash = true};
    Rulebook rulebook = sessionRulebook();
    // Declared after the clock, options and rulebook that it is built from, so it is destroyed
    // before them.
    std::optional<Backend> backend;
    SessionGrant me;
};

} // namespace orvanta
