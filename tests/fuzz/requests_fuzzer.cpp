// An input is a few requests of a signed-in player, one a line: "METHOD /path body". A line that holds a
// number lets that many minutes pass, and $KEY stands for the wallet's signing key.

#include "backend/chain.h"
#include "engine/text.h"
#include "services/protocol.h"
#include "simulation/garble.h"
#include "simulation/invariants.h"
#include "simulation/windfall.h"
#include "support/test_game.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace orvanta {
namespace {

constexpr int statusInternalError = 500;
constexpr int mostMinutes = 14 * 24 * 60;
constexpr std::size_t mostLines = 8;
/// A world lasts for some inputs: making one is slow, and a claim needs a launch before it.
constexpr int inputsInAWorld = 300;

/// A rich wallet player in a world of their own.
class Caller {
public:
    Caller() {
        signIn("sign-up");
        world_.backend.transact(session_.playerId, grantWindfall);
        const HttpResponse signer = send("POST", "/wallet/sign-in", R"({"account":"alice.wam"})");
        signingKey_ = fromJson<std::map<std::string, std::string>>(signer.body).at("key");
    }

    void play(std::string_view input) {
        const auto lines = split(input, '\n');
        for (const std::string& line : std::span{lines}.first(std::min(lines.size(), mostLines))) {
            if (const auto minutes = parseInt(line)) {
                world_.clock.advance(std::chrono::minutes{std::clamp(*minutes, 0, mostMinutes)});
                signIn("sign-in");
            } else {
                request(line);
            }
        }
    }

    void check() {
        world_.backend.transact({}, checkWorld);
        world_.backend.transact(session_.playerId, checkTown);
    }

private:
    void signIn(const std::string& route) {
        const Credentials credentials{"alice.wam", "a password for fuzzing"};
        session_ = fromJson<SessionGrant>(send("POST", "/v1/auth/" + route, toJson(credentials)).body);
    }

    void request(std::string line) {
        constexpr std::string_view keyMark = "$KEY";
        if (const auto at = line.find(keyMark); at != line.npos)
            line.replace(at, keyMark.size(), signingKey_);
        const auto takeWord = [&] {
            std::string word = line.substr(0, line.find(' '));
            line.erase(0, word.size() + 1);
            return word;
        };
        const std::string method = takeWord();
        const std::string path = takeWord();
        send(method, path, line);
    }

    HttpResponse send(const std::string& method, const std::string& path, const std::string& body) {
        HttpRequest request{method, path, {}, body};
        request.headers["Authorization"] = "Bearer " + session_.accessToken;
        request.headers["Content-Type"] = "application/json";
        request.headers[std::string{apiKeyHeader}] = TestWorld::apiKey;
        HttpResponse response = world_.backend.handle(request);
        expect(response.status != statusInternalError, path + " " + body + ": " + response.body);
        return response;
    }

    TestWorld world_;
    SessionGrant session_;
    std::string signingKey_;
};

} // namespace
} // namespace orvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int inputsBetweenChecks = 20;
    static std::optional<orvanta::Caller> caller;
    static int inputs = 0;
    if (inputs++ % orvanta::inputsInAWorld == 0) caller.emplace();
    caller->play({reinterpret_cast<const char*>(data), size});
    if (inputs % inputsBetweenChecks == 0) caller->check();
    return 0;
}

/// Changed bytes seldom leave a request readable, so half the time whole values are changed instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    orvanta::Random random{seed};
    if (random.chance(50)) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string changed = orvanta::garbled({data, data + size}, random).substr(0, maxSize);
    std::ranges::copy(changed, data);
    return changed.size();
}
