#include "backend/server.h"
#include "backend/store.h"
#include "backend/test_backend.h"
#include "session/records.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <future>

namespace orvanta {
namespace {

using testing::HasSubstr;

constexpr const char* jsonType = "application/json";
constexpr const char* changeColor = "/v1/functions/Resources/ChangeColor";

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

/// A connection that says exactly what a test wants it to, such as nothing at all.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("No connection.");
        }
        const timeval patience{.tv_sec = 20};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    /// Gives how much was taken before the back end stopped reading.
    std::size_t send(std::string_view bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const auto written = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) break;
            sent += static_cast<std::size_t>(written);
        }
        return sent;
    }

    /// All that comes until the back end hangs up.
    std::string receiveAll() const {
        std::string received;
        std::array<char, 4096> buffer{};
        for (ssize_t size = 0; (size = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) {
            received.append(buffer.data(), static_cast<std::size_t>(size));
        }
        return received;
    }

private:
    int socket_;
};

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
    for (int piece = 0; piece < 1600 && flood.send(chunk) == chunk.size(); ++piece) sent += chunk.size();
    EXPECT_LT(sent, 50u << 20);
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

TEST_F(Server, AnIdleConnectionDoesNotDelayTheExit) {
    std::optional<BackendServer> server(*backend);
    auto client = connect(server->address());
    ASSERT_EQ(client.Get("/v1/status")->status, 200);
    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

/// A run of orvanta-backend, with what it prints.
class Program {
public:
    /// With a limit on the files that it may have open, when `files` is more than 0.
    explicit Program(const std::filesystem::path& dataDir, rlim_t files = 0) {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0 || (process_ = ::fork()) < 0) throw std::runtime_error("No process.");
        if (process_ == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::dup2(ends[1], STDERR_FILENO);
            const rlimit limit{files, files};
            if (files > 0) ::setrlimit(RLIMIT_NOFILE, &limit);
            ::execl(BACKEND_PROGRAM, BACKEND_PROGRAM, "--port", "0", "--data-dir", dataDir.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        output_ = ends[0];
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (process_ != 0) end(SIGKILL);
        ::close(output_);
    }

    /// Empty once the program has ended and all is read.
    std::string readLine() const {
        std::string line;
        for (char letter = 0; ::read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

    std::string address() const { return readLine().substr(std::strlen("Listening on ")); }

    /// Gives the exit code, or -1 if a signal ended the program. Signal 0 only waits.
    int end(int signal) {
        int status = 0;
        ::kill(process_, signal);
        ::waitpid(std::exchange(process_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t process_ = 0;
    int output_ = -1;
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

TEST_F(Server, TheProgramAcceptsAgainOnceItHasFilesToSpare) {
    // The undefined-behaviour checks open a pipe to look at an object, and find none to spare either.
    if (BACKEND_SANITIZED) GTEST_SKIP() << "The sanitizers need files of their own.";
    const ScratchFolder folder;
    Program program(folder.path, 64);
    const std::string address = program.address();
    std::vector<std::unique_ptr<RawConnection>> crowd;
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    for (int count = 0; count < 100; ++count) crowd.push_back(std::make_unique<RawConnection>(port));
    auto crowded = connect(address);
    crowded.set_read_timeout(1s);
    ASSERT_FALSE(crowded.Get("/v1/status")) << "the back end should have run out of files";
    crowd.clear();

    auto client = connect(address);
    client.set_read_timeout(10s);
    const auto status = client.Get("/v1/status");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->status, 200);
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
