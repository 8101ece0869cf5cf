#include "backend/server.h"
#include "backend/server_limits.h"
#include "backend/store.h"
#include "backend/test_backend.h"
#include "backend/transaction.h"
#include "backend/wire.h"
#include "session/records.h"

#include <fmt/core.h>
#include <grp.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <fstream>
#include <future>
#include <iostream>
#include <mutex>
#include <thread>

namespace orvanta {
namespace {

using testing::HasSubstr;

constexpr const char* jsonType = "application/json";
constexpr const char* changeColor = "/v1/functions/Resources/ChangeColor";
constexpr const char* getResources = "/v1/functions/Resources/GetResources";

httplib::Client connect(const std::string& address, const std::string& accessToken = {}) {
    httplib::Client client(address);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_bearer_token_auth(accessToken);
    return client;
}

int portOf(const BackendServer& server) {
    return std::stoi(server.address().substr(server.address().rfind(':') + 1));
}

struct RawAnswer {
    int status = 0;
    std::string body;
};

RawAnswer answerOf(const std::string& received) {
    const std::size_t bodyStart = received.find("\r\n\r\n");
    if (!received.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos) return {};
    return {std::stoi(received.substr(9, 3)), received.substr(bodyStart + 4)};
}

/// Sends a request on a connection of its own, which it closes, and gives the answer.
RawAnswer exchangeOnce(int port, std::string_view request) {
    const RawConnection connection(port);
    connection.send(request);
    return answerOf(connection.receiveAll());
}

using Server = TestBackend;
/// Tests that put a crowd beside a player, which need many files: CTest runs them alone.
using ServerUnderLoad = TestBackend;

TEST_F(Server, CarriesRequestsAndAnswersOverHttp) {
    const BackendServer server(*backend);
    ASSERT_THAT(server.address(), testing::StartsWith("http://127.0.0.1:"));
    auto client = connect(server.address());
    EXPECT_EQ(client.Get("/v1/player/name")->status, 401);

    const auto grant = client.Post("/v1/auth/anonymous", "{}", jsonType);
    EXPECT_EQ(grant->get_header_value("Content-Type"), jsonType);
    client.set_bearer_token_auth(fromJson<SessionGrant>(grant->body).accessToken);
    EXPECT_THAT(client.Post(changeColor, R"({"colorID":3})", jsonType)->body, HasSubstr(R"("Color":3)"));
    EXPECT_THAT(client.Put("/v1/player/name", R"({"name":"abc"})", jsonType)->body, HasSubstr("abc#"));
    EXPECT_THAT(client.Get("/v1/leaderboards/Tavern_827/scores?limit=7")->body, HasSubstr(R"("limit":7)"));

    EXPECT_THROW(BackendServer(*backend, portOf(server)), std::runtime_error);
}

/// The refusals of the HTTP layer have the protocol's body too.
void expectRefusal(const RawAnswer& answer, int status) {
    EXPECT_EQ(answer.status, status) << answer.body;
    EXPECT_EQ(fromJson<ErrorMessage>(answer.body).code, status) << answer.body;
    EXPECT_FALSE(fromJson<ErrorMessage>(answer.body).message.empty());
}

TEST_F(Server, RefusesABodyOverTheLimitHoweverItIsSentAndBeforeItIsRead) {
    const BackendServer server(*backend);
    const int port = portOf(server);
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\nConnection: close\r\n", port);
    const auto chunked = [&](std::size_t size) {
        const std::string padding(size, 'x');
        return fmt::format("POST /v1/auth/anonymous HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n"
                           "{:x}\r\n{{\"deviceToken\":\"\",\"padding\":\"{}\"}}\r\n0\r\n\r\n",
                           host, padding.size() + 31, padding);
    };
    EXPECT_EQ(exchangeOnce(port, chunked(1000)).status, 200);
    expectRefusal(exchangeOnce(port, chunked(2 << 20)), 413);

    // A client that would send far more is cut off long before it is done.
    const RawConnection flood(port);
    flood.send(fmt::format("POST /v1/auth/anonymous HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n", host));
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 16, std::string(1 << 16, 'x'));
    std::size_t sent = 0;
    for (int piece = 0; piece < 3200 && flood.send(chunk) == chunk.size(); ++piece) sent += chunk.size();
    EXPECT_LT(sent, 100u << 20);
    expectRefusal(answerOf(flood.receiveAll()), 413);

    auto client = connect(server.address());
    const auto declared = client.Post(changeColor, std::string(2 << 20, ' '), jsonType);
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->status, 413);
    EXPECT_EQ(fromJson<ErrorMessage>(declared->body).code, 413);
}

TEST_F(Server, AnswersEveryOtherRefusalOfTheHttpLayerWithTheProtocolsBody) {
    const BackendServer server(*backend);
    const int port = portOf(server);
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\nConnection: close\r\n", port);
    const std::vector<std::pair<std::string, int>> cases{
        {"BREW /v1/status HTTP/1.1\r\n" + host + "\r\n", 404},
        {"DELETE /v1/player/name HTTP/1.1\r\n" + host + "\r\n", 404},
        {"GET /nowhere HTTP/1.1\r\n" + host + "\r\n", 404},
        {"GET /v1/status HTTP/1.1\r\n" + host + "X-Long: " + std::string(20'000, 'a') + "\r\n\r\n", 400},
        {"GET /v1/status HTTP/1.1\r\n" + host + "Content-Length: many\r\n\r\n", 400},
        {"NOT HTTP AT ALL\r\n\r\n", 400},
    };
    for (const auto& [request, status] : cases) expectRefusal(exchangeOnce(port, request), status);
}

TEST_F(Server, AnswersOnlyAtItsOwnAddressAndToItsOwnPages) {
    const BackendServer server(*backend);
    const int port = portOf(server);
    const auto request = [&](const std::string& headers) {
        return exchangeOnce(port, "GET /v1/status HTTP/1.1\r\n" + headers + "Connection: close\r\n\r\n");
    };
    const std::string own = fmt::format("Host: 127.0.0.1:{}\r\n", port);
    EXPECT_EQ(request(own).status, 200);
    EXPECT_EQ(request(fmt::format("Host: LocalHost:{}\r\n", port)).status, 200);
    EXPECT_EQ(request(own + fmt::format("Origin: http://127.0.0.1:{}\r\n", port)).status, 200);
    EXPECT_EQ(request(own + fmt::format("Origin: http://localhost:{}\r\n", port)).status, 200);
    // Whatever the game takes for this machine is this machine here too.
    EXPECT_EQ(request(fmt::format("Host: [::1]:{}\r\n", port)).status, 200);
    EXPECT_EQ(request(own + fmt::format("Origin: http://[::1]:{}\r\n", port)).status, 200);

    const std::vector<std::string> strangers{
        "",
        "Host: rebound.example\r\n",
        fmt::format("Host: rebound.example:{}\r\n", port),
        fmt::format("Host: 127.0.0.1:{}\r\n", port + 1),
        own + "Origin: https://pages.example\r\n",
        own + fmt::format("Origin: http://127.0.0.1:{}\r\n", port + 1),
        own + "Origin: null\r\n",
    };
    for (const std::string& headers : strangers) expectRefusal(request(headers), 403);
}

TEST_F(Server, RefusesARequestWhoseHeadersTwoReadersCouldReadDifferently) {
    const BackendServer server(*backend);
    const int port = portOf(server);
    const std::string own = fmt::format("Host: 127.0.0.1:{}\r\n", port);
    const std::string ownOrigin = fmt::format("Origin: http://127.0.0.1:{}\r\n", port);
    const std::string body = "{}";
    const std::vector<std::pair<std::string, int>> cases{
        {own + "Host: rebound.example\r\n", 400},
        {own + own, 400},
        {own + ownOrigin + "Origin: https://pages.example\r\n", 400},
        {own + "Content-Length: 2\r\nContent-Length: 2\r\n", 400},
        {own + "Content-Length: 2, 2\r\n", 400},
        {own + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", 400},
        {own + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n", 400},
        {own + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", 400},
        {own + "Transfer-Encoding: chunked, chunked\r\n", 400},
        {own + "Transfer-Encoding: gzip, chunked\r\n", 501},
        {own + "Transfer-Encoding: gzip\r\n", 501},
        {own + "Transfer-Encoding: gzip\r\nContent-Length: 2\r\n", 400},
        {own + "X-Orvanta-Key: the key\r\nX-Orvanta-Key: other\r\n", 400},
        {own + "Idempotency-Key: a1\r\nIdempotency-Key: b2\r\n", 400},
        {own + "Authorization: Bearer one\r\nAuthorization: Bearer two\r\n", 400},
    };
    for (const auto& [headers, status] : cases) {
        SCOPED_TRACE(headers);
        expectRefusal(exchangeOnce(port, "POST /v1/auth/anonymous HTTP/1.1\r\n" + headers +
                                             "Connection: close\r\n\r\n" + body),
                      status);
    }
    const auto chunked = exchangeOnce(port, "POST /v1/auth/anonymous HTTP/1.1\r\n" + own +
                                                "Transfer-Encoding: Chunked\r\nConnection: close\r\n\r\n"
                                                "2\r\n{}\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.status, 200) << chunked.body;
}

TEST_F(Server, ABlankIdempotencyKeyIsRefusedAndChargesNothing) {
    guest();
    setGold(hundredths(10'000));
    const BackendServer server(*backend);
    const int port = portOf(server);
    for (const char* blank : {"Idempotency-Key:\r\n", "Idempotency-Key:    \r\n"}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto answer = exchangeOnce(
                port, fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n{}"
                                  "Content-Length: 13\r\nConnection: close\r\n\r\n{{\"colorID\":3}}",
                                  changeColor, port, me.accessToken, blank));
            expectRefusal(answer, 400);
        }
    }
    EXPECT_EQ(gold(), hundredths(10'000));
}

TEST_F(Server, AClientThatSendsAllOfALargeBodyFirstStillHearsItsRefusal) {
    const BackendServer server(*backend);
    const int port = portOf(server);
    for (const std::size_t size : {10 << 20, 32 << 20}) {
        const RawConnection client(port);
        // As a simple client does: all of the request, and only then the answer.
        const std::string header = fmt::format(
            "POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\n\r\n", port,
            size);
        ASSERT_EQ(client.send(header + std::string(size, 'x')), header.size() + size)
            << "reset while it sent";
        expectRefusal(answerOf(client.receiveAll()), 413);
    }
}

TEST_F(Server, ARequestMustArriveWithinTheIdleTimeFromWhenItsConnectionFellIdle) {
    const BackendServer server(*backend);
    const int port = portOf(server);
    const RawConnection connection(port);
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", port);
    connection.send("GET /v1/status HTTP/1.1\r\n" + host + "\r\n");
    ASSERT_EQ(answerOf(connection.receiveAnswer()).status, 200);
    std::this_thread::sleep_for(4s);
    connection.send("POST /v1/auth/anonymous HTTP/1.1\r\n" + host + "Content-Length: 10\r\n\r\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(connection.receiveAll(), "");
    // It is closed a second after its header, at the end of the idle time; from the header on, it would be 5
    // s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST_F(Server, IdleConnectionsNeitherStallOthersNorStayForLong) {
    const BackendServer server(*backend);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int count = 0; count < 200; ++count) idle.push_back(std::make_unique<RawConnection>(portOf(server)));
    auto client = connect(server.address());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(client.Get("/v1/status")->status, 200);
    // It takes a millisecond here; the margin is for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    auto hungUp = std::async(std::launch::async, [&] { return idle.front()->receiveAll(); });
    ASSERT_EQ(hungUp.wait_for(15s), std::future_status::ready);
    EXPECT_EQ(hungUp.get(), "");
}

TEST_F(Server, BuyersAtTheSameTimeCannotSpendTheSameGold) {
    guest();
    setGold(hundredths(10'000));
    const BackendServer server(*backend);
    const auto buy = [&] {
        auto client = connect(server.address(), me.accessToken);
        int bought = 0;
        while (client.Post(changeColor, R"({"colorID":3})", jsonType)->status == 200) ++bought;
        return bought;
    };
    std::array<std::future<int>, 4> buyers;
    for (auto& buyer : buyers) buyer = std::async(std::launch::async, buy);
    int bought = 0;
    for (auto& buyer : buyers) bought += buyer.get();
    EXPECT_EQ(bought, 10);
    EXPECT_EQ(gold(), 0);
}

/// Clients that try wrong passwords without a pause, each with a connection of its own, until they are told
/// to stop. Each answer that turns a try away must say when to try again.
class Guessers {
public:
    Guessers(const std::string& address, int count, std::function<std::string(int)> nameOf) {
        for (int client = 0; client < count; ++client) {
            clients_.push_back(std::async(std::launch::async, [this, address, nameOf, client] {
                auto guesser = connect(address);
                guesser.set_read_timeout(20s);
                for (int guess = 0; !done_; ++guess) {
                    const auto answer = guesser.Post(
                        "/v1/auth/sign-in", toJson(Credentials{nameOf(client * 1'000'000 + guess), "wrong"}),
                        jsonType);
                    if (!answer || (answer->status != 503 && answer->status != 429)) continue;
                    ++turnedAway_;
                    if (answer->get_header_value("Retry-After").empty() ||
                        fromJson<ErrorMessage>(answer->body).code != answer->status) {
                        ++withoutRetry_;
                    }
                    // As soon as a script could start its next try, though not as soon as it is told to.
                    std::this_thread::sleep_for(10ms);
                }
            }));
        }
    }
    Guessers(const Guessers&) = delete;
    Guessers& operator=(const Guessers&) = delete;
    ~Guessers() { stop(); }

    void stop() {
        done_ = true;
        for (auto& client : clients_) client.wait();
    }

    int turnedAway() const { return turnedAway_; }
    int withoutRetry() const { return withoutRetry_; }

private:
    std::atomic<bool> done_ = false;
    std::atomic<int> turnedAway_ = 0;
    std::atomic<int> withoutRetry_ = 0;
    std::vector<std::future<void>> clients_;
};

TEST_F(ServerUnderLoad, AFloodOfWrongPasswordsLeavesTheOtherPlayersAlone) {
    options.quickPasswordHash = false;
    restart();
    for (int name = 0; name < 16; ++name) signUp(fmt::format("abc{}.wam", name));
    guest();
    const BackendServer server(*backend);
    Guessers flood(server.address(), 120, [](int guess) { return fmt::format("abc{}.wam", guess % 16); });
    auto player = connect(server.address(), me.accessToken);
    player.set_read_timeout(20s);
    int calls = 0;
    for (const auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;
         ++calls) {
        const auto answer = player.Post(getResources, "{}", jsonType);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(player.Get("/v1/status")->status, 200);
        std::this_thread::sleep_for(10ms);
    }
    flood.stop();
    EXPECT_GT(calls, 10);
    EXPECT_GT(flood.turnedAway(), 0);
    EXPECT_EQ(flood.withoutRetry(), 0);
}

TEST_F(ServerUnderLoad, ARightPasswordGetsInBesideAFloodOfWrongOnes) {
    options.quickPasswordHash = false;
    restart();
    signUp("target.wam");
    signUp("owner.wam");
    const BackendServer server(*backend);
    const std::vector<std::function<std::string(int)>> floods{
        [](int) { return std::string("target.wam"); },
        [](int guess) { return fmt::format("n{}", guess); },
    };
    for (const auto& nameOf : floods) {
        Guessers flood(server.address(), 64, nameOf);
        auto owner = connect(server.address());
        owner.set_read_timeout(20s);
        const auto patience = std::chrono::steady_clock::now() + 60s;
        int status = 0;
        while (status != 200 && std::chrono::steady_clock::now() < patience) {
            const auto answer =
                owner.Post("/v1/auth/sign-in", toJson(Credentials{"owner.wam", password}), jsonType);
            status = answer ? answer->status : 0;
            if (status == 503 || status == 429) {
                std::this_thread::sleep_for(
                    std::chrono::seconds(std::stoi(answer->get_header_value("Retry-After"))));
            }
        }
        EXPECT_EQ(status, 200);
    }
}

TEST_F(Server, TheTidyingRunsAtTheStartAndStopsWithTheServer) {
    guest();
    const auto keep = [&](std::int64_t count) {
        asMe([&](Call& call) {
            call.transaction().store.run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO kept_answers (player, key, fingerprint, status, body, at) "
                "SELECT ?2, 'old' || i, 'f', 200, 'x', ?3 FROM n",
                {count, me.playerId, storedTime(call.now())});
        });
        clock.advance(24h);
    };
    const auto kept = [&] {
        std::int64_t count = 0;
        asMe([&](Call& call) {
            count = call.transaction().store.number("SELECT count(*) FROM kept_answers");
        });
        return count;
    };

    keep(300);
    {
        const BackendServer server(*backend);
        const auto patience = std::chrono::steady_clock::now() + 10s;
        while (kept() > 0 && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(10ms);
        EXPECT_EQ(kept(), 0);
    }

    // Far more than it forgets in the moment that the server lives.
    keep(100'000);
    std::optional<BackendServer>(std::in_place, *backend).reset();
    const std::int64_t left = kept();
    EXPECT_GT(left, 0);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(kept(), left) << "nothing goes on after the server";
}

TEST_F(Server, AnIdleConnectionDoesNotDelayTheExit) {
    std::optional<BackendServer> server(*backend);
    auto client = connect(server->address());
    ASSERT_EQ(client.Get("/v1/status")->status, 200);
    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

/// A run of the back end's own program.
class Program : public BackendProgram {
public:
    explicit Program(const std::filesystem::path& dataDir, rlim_t files = 0)
        : BackendProgram(BACKEND_PROGRAM, dataDir, files) {}
};

/// Buys chests without a pause, kills the program some time after the tenth, and gives the count of receipts.
int buyUntilKilled(Program& program, const std::string& accessToken, const char* order,
                   std::chrono::microseconds grace) {
    constexpr int fewest = 10;
    auto client = connect(program.address(), accessToken);
    std::atomic<int> acknowledged = 0;
    const auto buy = [&] {
        const auto answer = client.Post("/v1/functions/Resources/BuyChests", order, jsonType);
        return answer && answer->status == 200;
    };
    const auto buyer = std::async(std::launch::async, [&] {
        while (buy()) ++acknowledged;
    });
    while (acknowledged < fewest && buyer.wait_for(100us) != std::future_status::ready) {
    }
    EXPECT_EQ(buyer.wait_for(grace), std::future_status::timeout) << "the kill must interrupt the buying";
    program.end(SIGKILL);
    buyer.wait();
    return acknowledged;
}

TEST_F(Server, TheProgramKeepsEveryAcknowledgedPurchaseWhenItIsKilled) {
    constexpr std::int64_t fortune = hundredths(20'000'000);
    const ScratchFolder folder;
    options.databasePath = folder.path / "backend.db";
    rulebook = gameRulebook();
    clock.set(std::chrono::floor<Duration>(std::chrono::system_clock::now()));
    restart();
    guest();
    setGold(fortune);
    const std::int64_t chestsAtFirst = chests();

    for (const auto grace : {0us, 200us, 500us, 1100us, 2300us}) {
        const std::int64_t chestsBefore = chests();
        backend.reset();
        Program program(folder.path);
        const int acknowledged = buyUntilKilled(program, me.accessToken, bronzeChest, grace);

        Program again(folder.path);
        EXPECT_EQ(connect(again.address()).Get("/v1/status")->status, 200);
        EXPECT_EQ(again.end(SIGTERM), 0);
        EXPECT_EQ(Store(options.databasePath).run("PRAGMA integrity_check").at(0).text(0), "ok");
        restart();
        EXPECT_THAT(chests() - chestsBefore - acknowledged, testing::AnyOf(0, 1))
            << "one may have been under way";
        EXPECT_EQ(fortune - gold(), (chests() - chestsAtFirst) * bronzeChestPrice);
    }
}

/// Lets this process open as many files as it may, and gives whether that is at least `needed`.
bool mayOpen(rlim_t needed) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= needed;
}

/// Connections that each send the same bytes, if any, and then wait.
std::vector<std::unique_ptr<RawConnection>> crowdOf(int port, int count, const std::string& bytes = {}) {
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int made = 0; made < count; ++made) {
        crowd.push_back(std::make_unique<RawConnection>(port));
        if (!bytes.empty()) crowd.back()->send(bytes);
    }
    return crowd;
}

/// The start of a request whose body never comes, as a client sends it that holds a connection on purpose.
std::string headerOnly(int port) {
    return fmt::format(
        "POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 1000\r\n\r\n", port);
}

TEST_F(ServerUnderLoad, TheProgramServesAPlayerBesideACrowdThatWouldTakeAllItsFiles) {
    // The undefined-behaviour checks open a pipe to look at an object, and find none to spare either.
    if (BACKEND_SANITIZED) GTEST_SKIP() << "The sanitizers need files of their own.";
    if (!mayOpen(6000)) GTEST_SKIP() << "This test needs to open 6000 files.";
    const ScratchFolder folder;
    Program program(folder.path, 1024);
    const std::string address = program.address();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    const std::string token =
        fromJson<SessionGrant>(connect(address).Post("/v1/auth/anonymous", "{}", jsonType)->body).accessToken;

    // Those idle, and those that send a header and never the body, which are not idle.
    for (const std::string& bytes : {std::string(), headerOnly(port)}) {
        const auto crowd = crowdOf(port, 5000, bytes);
        auto kept = connect(address, token);
        kept.set_read_timeout(10s);
        for (int call = 0; call < 50; ++call) {
            // A new connection each time, as a script's would be, and one kept open, as the game's is.
            auto fresh = connect(address, token);
            fresh.set_read_timeout(10s);
            fresh.set_keep_alive(false);
            const auto answer = fresh.Post(getResources, "{}", jsonType);
            ASSERT_TRUE(answer) << call;
            EXPECT_EQ(answer->status, 200);
            const auto again = kept.Post(getResources, "{}", jsonType);
            ASSERT_TRUE(again) << call;
            EXPECT_EQ(again->status, 200);
        }
        EXPECT_LT(program.openFiles(), 1024);
    }
}

TEST_F(ServerUnderLoad, AConnectionCostsLittleAndACrowdLeavesLittleBehind) {
    if (BACKEND_SANITIZED) GTEST_SKIP() << "The sanitizers keep memory of their own.";
    if (!mayOpen(6000)) GTEST_SKIP() << "This test needs to open 6000 files.";
    const ScratchFolder folder;
    Program program(folder.path);
    const std::string address = program.address();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    ASSERT_EQ(connect(address).Get("/v1/status")->status, 200);
    const std::int64_t before = program.status("VmRSS");
    const auto crowdAndLeave = [&](const std::string& bytes) {
        auto crowd = crowdOf(port, 5000, bytes);
        const auto patience = std::chrono::steady_clock::now() + 3s;
        while (program.openFiles() < 5000 && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(10ms);
        const std::int64_t crowded = program.status("VmRSS");
        crowd.clear();
        while (program.openFiles() > 100 && std::chrono::steady_clock::now() < patience + 3s)
            std::this_thread::sleep_for(10ms);
        // For the back end to see that they have gone.
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(connect(address).Get("/v1/status")->status, 200);
        return std::pair{crowded, program.status("VmRSS")};
    };
    const auto [crowded, after] = crowdAndLeave({});
    const auto [crowdedAgain, afterAgain] = crowdAndLeave({});
    // Each refused, and lingering for what it might still send.
    const auto [refused, afterRefused] = crowdAndLeave("GARBAGE\r\n\r\n");
    std::cout << fmt::format(
        "The back end took {} MB, {} MB with 5000 idle connections, {} MB once they closed, "
        "{} MB and {} MB with a second crowd and after it, {} MB and {} MB with 5000 refused.\n",
        before / 1024, crowded / 1024, after / 1024, crowdedAgain / 1024, afterAgain / 1024, refused / 1024,
        afterRefused / 1024);
    // The figures themselves are the bench's; these bounds leave room for a busy machine.
    EXPECT_LT(crowded - before, 50 * 1024);
    EXPECT_LT(refused - before, 50 * 1024);
    // The event loop keeps a small record of each socket it has had, for the next one, and so what a crowd
    // leaves behind is the same however many crowds came: what one left, the next used again.
    EXPECT_LT(after - before, 20 * 1024);
    EXPECT_LT(afterAgain - after, 5 * 1024) << "what the first crowd left is used again";
    EXPECT_LT(afterRefused - after, 5 * 1024) << "a refused crowd leaves no more behind than an idle one";
}

TEST_F(Server, AtTheCapTheConnectionsThatProveLeastGoFirstAndAPlayersLast) {
    const ScratchFolder folder;
    // Leaves room for 32 connections.
    Program program(folder.path, 64);
    const std::string address = program.address();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    const std::string token =
        fromJson<SessionGrant>(connect(address).Post("/v1/auth/anonymous", "{}", jsonType)->body).accessToken;
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", port);
    const auto ask = [&](const RawConnection& connection, const std::string& headers = {}) {
        connection.send("GET /v1/player/name HTTP/1.1\r\n" + host + headers + "\r\n");
        return answerOf(connection.receiveAnswer()).status;
    };

    const RawConnection playing(port);
    ASSERT_EQ(ask(playing, "Authorization: Bearer " + token + "\r\n"), 200);
    const RawConnection answered(port);
    ASSERT_EQ(ask(answered), 401);
    // Whatever a connection carried before, it proves nothing while its next request is half sent.
    std::vector<std::unique_ptr<RawConnection>> holding;
    holding.push_back(std::make_unique<RawConnection>(port));
    ASSERT_EQ(ask(*holding.back(), "Authorization: Bearer " + token + "\r\n"), 200);
    holding.back()->send(headerOnly(port));
    for (int held = 1; held < 30; ++held) {
        holding.push_back(std::make_unique<RawConnection>(port));
        holding.back()->send(headerOnly(port));
    }
    // Each newcomer, which stays, takes the place of one that holds a header only, the longest held first.
    std::vector<std::unique_ptr<RawConnection>> newcomers;
    const auto start = std::chrono::steady_clock::now();
    for (int newcomer = 0; newcomer < 30; ++newcomer) {
        newcomers.push_back(std::make_unique<RawConnection>(port));
        ASSERT_EQ(ask(*newcomers.back()), 401);
        EXPECT_EQ(holding.at(newcomer)->receiveAll(), "") << newcomer;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s)
        << "each went at once, not at the end of its idle time";
    // Then of the one answered for nobody that has waited longest, and only then of the player's.
    newcomers.push_back(std::make_unique<RawConnection>(port));
    ASSERT_EQ(ask(*newcomers.back()), 401);
    EXPECT_EQ(answered.receiveAll(), "");
    EXPECT_EQ(ask(playing, "Authorization: Bearer " + token + "\r\n"), 200)
        << "the player's connection stays";
}

/// Asks for the status from a child that has become another user of the machine, and gives whether it was
/// answered. The child only makes system calls: another thread may have held the allocator's lock when it
/// was forked.
bool answeredAsAnotherUser(int port) {
    constexpr uid_t nobody = 65534;
    const std::string request = fmt::format("GET /v1/status HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port);
    constexpr std::string_view answered = "HTTP/1.1 200";
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
        const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(1);
        if (::send(connection, request.data(), request.size(), MSG_NOSIGNAL) < 0) ::_exit(1);
        std::array<char, answered.size()> start{};
        const auto size = ::recv(connection, start.data(), start.size(), MSG_WAITALL);
        ::_exit(size == static_cast<ssize_t>(start.size()) &&
                        std::string_view(start.data(), start.size()) == answered
                    ? 0
                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the child could not become another user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Server, ServesOnlyTheProgramsOfTheUserWhoRunsIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can run a client as another user.";
    std::mutex mutex;
    std::vector<std::string> lines;
    options.onFailure = [&](const std::string& line) {
        const std::scoped_lock lock(mutex);
        lines.push_back(line);
    };
    restart();
    const BackendServer server(*backend);
    const int port = portOf(server);
    EXPECT_FALSE(answeredAsAnotherUser(port));
    EXPECT_EQ(connect(server.address()).Get("/v1/status")->status, 200);
    // Refusals are counted in one line a while, never one for each.
    const auto reported = [&] {
        const std::scoped_lock lock(mutex);
        return lines;
    };
    for (const auto patience = std::chrono::steady_clock::now() + 5s;
         reported().empty() && std::chrono::steady_clock::now() < patience;) {
        std::this_thread::sleep_for(10ms);
    }
    for (int more = 0; more < 3; ++more) EXPECT_FALSE(answeredAsAnotherUser(port));
    std::this_thread::sleep_for(1s);
    EXPECT_THAT(reported(), testing::ElementsAre(HasSubstr("Turned away 1 connection of other users")));
    EXPECT_EQ(connect(server.address()).Get("/v1/status")->status, 200);
}

/// A server of its own that holds a few connections at most, and connections that ask it one thing each.
class AtTheCap : public TestBackend {
protected:
    explicit AtTheCap(std::size_t most = 3) : server(*backend, 0, most), port(portOf(server)) { guest(); }

    int ask(const RawConnection& connection, const std::string& target, const std::string& token = {}) const {
        const std::string authorization = token.empty() ? "" : "Authorization: Bearer " + token + "\r\n";
        connection.send(
            fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}\r\n", target, port, authorization));
        return answerOf(connection.receiveAnswer()).status;
    }

    /// Whether the back end closed it, rather than leaving it open and silent.
    static bool closed(const RawConnection& connection) {
        const timeval patience{.tv_sec = 0, .tv_usec = 300'000};
        ::setsockopt(connection.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, 16> byte{};
        return ::recv(connection.descriptor(), byte.data(), byte.size(), 0) == 0;
    }

    BackendServer server;
    int port;
};

TEST_F(AtTheCap, AStandingIsEarnedByACallThatTheBackEndAuthorisedAndKeptWithoutAToken) {
    const RawConnection player(port);
    ASSERT_EQ(ask(player, "/v1/player/name", me.accessToken), 200);
    // As a renewal is: without a token.
    ASSERT_EQ(ask(player, "/v1/status"), 200);
    const RawConnection junk(port);
    ASSERT_EQ(ask(junk, "/v1/status", "junk"), 200);
    const RawConnection refused(port);
    ASSERT_EQ(ask(refused, "/v1/player/name", "junk"), 401);

    // Those answered for nobody go first, the longest waiting first, and the player's last.
    std::vector<std::unique_ptr<RawConnection>> newcomers;
    for (const RawConnection* gone : {&junk, &refused}) {
        newcomers.push_back(std::make_unique<RawConnection>(port));
        ASSERT_EQ(ask(*newcomers.back(), "/v1/status"), 200);
        EXPECT_TRUE(closed(*gone));
    }
    EXPECT_EQ(ask(player, "/v1/player/name", me.accessToken), 200);
}

TEST_F(AtTheCap, ARefusedConnectionGoesFirst) {
    const RawConnection player(port);
    ASSERT_EQ(ask(player, "/v1/player/name", me.accessToken), 200);
    const RawConnection answered(port);
    ASSERT_EQ(ask(answered, "/v1/status"), 200);
    const RawConnection refused(port);
    refused.send("GARBAGE\r\n\r\n");
    ASSERT_EQ(answerOf(refused.receiveAnswer()).status, 400);

    const RawConnection newcomer(port);
    EXPECT_EQ(ask(newcomer, "/v1/status"), 200);
    EXPECT_FALSE(closed(answered)) << "the one that lingers after its refusal goes first";
    EXPECT_EQ(ask(player, "/v1/player/name", me.accessToken), 200);
}

TEST_F(AtTheCap, ANewcomerIsTurnedAwayOnlyWhenEveryConnectionIsBeingAnswered) {
    std::promise<void> release;
    std::promise<void> held;
    // Holds the back end's turn, so that every request waits in it.
    auto holder = std::async(std::launch::async, [&] {
        backend->transact("", [&](Call&) {
            held.set_value();
            release.get_future().wait();
        });
    });
    held.get_future().wait();
    std::vector<std::unique_ptr<RawConnection>> busy;
    for (int made = 0; made < 3; ++made) {
        busy.push_back(std::make_unique<RawConnection>(port));
        busy.back()->send(fmt::format("GET /v1/status HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port));
    }
    std::this_thread::sleep_for(200ms);
    const RawConnection newcomer(port);
    EXPECT_TRUE(closed(newcomer));
    release.set_value();
    holder.get();
    for (const auto& connection : busy) EXPECT_EQ(answerOf(connection->receiveAnswer()).status, 200);
}

TEST_F(Server, ADrainPastItsBoundLastsToTheEndOfItsTime) {
    const BackendServer server(*backend);
    const RawConnection client(portOf(server));
    const auto start = std::chrono::steady_clock::now();
    client.send("GARBAGE\r\n\r\n");
    EXPECT_EQ(answerOf(client.receiveAnswer()).status, 400);
    // Far past what the back end reads and drops, until the back end closes the connection.
    const std::string chunk(1 << 20, 'x');
    std::size_t sent = 0;
    while (std::chrono::steady_clock::now() - start < 10s) {
        const auto written =
            ::send(client.descriptor(), chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written < 0 && errno != EAGAIN) break;
        if (written > 0) sent += static_cast<std::size_t>(written);
        if (written < 0) std::this_thread::sleep_for(5ms);
    }
    EXPECT_GT(sent, server_limits::largestLinger);
    EXPECT_GE(std::chrono::steady_clock::now() - start, server_limits::lingerTimeout);
}

TEST_F(Server, AnIdleConnectionGivesBackTheBufferOfALargeHeader) {
    if (BACKEND_SANITIZED) GTEST_SKIP() << "The sanitizers keep memory of their own.";
    constexpr int count = 400;
    // So that the server's threads allocate where the count below looks.
    ::mallopt(M_ARENA_MAX, 1);
    const BackendServer server(*backend);
    const int port = portOf(server);
    const auto inUse = [] { return static_cast<std::int64_t>(::mallinfo2().uordblks); };
    const auto idleAfter = [&](std::size_t padding) {
        std::vector<std::unique_ptr<RawConnection>> idle;
        for (int made = 0; made < count; ++made) {
            idle.push_back(std::make_unique<RawConnection>(port));
            idle.back()->send(
                fmt::format("GET /v1/status HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Padding: {}\r\n\r\n", port,
                            std::string(padding, 'p')));
            EXPECT_EQ(answerOf(idle.back()->receiveAnswer()).status, 200);
        }
        std::this_thread::sleep_for(100ms);
        return inUse();
    };
    const std::int64_t before = inUse();
    const std::int64_t small = idleAfter(10) - before;
    const std::int64_t large = idleAfter(7000) - before;
    // Each large header took a buffer of 8 KiB or more while it was read.
    EXPECT_LT(large - small, count * 1024)
        << small / count << " and " << large / count << " bytes a connection";
}

TEST_F(Server, TheProgramKeepsOffAFolderThatAGameOrAnotherBackEndHolds) {
    const ScratchFolder folder;
    Program first(folder.path);
    ASSERT_THAT(first.readLine(), testing::StartsWith("Listening on "));
    Program second(folder.path);
    ASSERT_THAT(second.readLine(), HasSubstr("another back end is using the database in this folder"));
    EXPECT_EQ(second.end(0), 1);
    EXPECT_EQ(first.end(SIGTERM), 0);
}

TEST_F(Server, TheProgramGivesUpInOneLineAndTouchesNoSave) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"settings.json", "."}, {"backend.db", "."}, {"file", "file/below"}};
    for (const auto& [spoiled, dataDir] : cases) {
        const ScratchFolder folder;
        folder.write(spoiled, "{ not what it should be");
        Program program(folder.path / dataDir);
        ASSERT_THAT(program.readLine(), HasSubstr(spoiled));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_EQ(program.end(0), 1);
        EXPECT_EQ(folder.read(spoiled), "{ not what it should be");
        EXPECT_EQ(exists(folder.path / "backend.db"), spoiled == "backend.db");
    }
}

} // namespace
} // namespace orvanta
