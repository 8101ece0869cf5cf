#include "backend/server.h"
#include "backend/store.h"
#include "backend/test_backend.h"
#include "session/records.h"

#include <httplib.h>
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
    EXPECT_EQ(client.Post(changeColor, std::string(2 << 20, ' '), jsonType)->status, 413);

    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    EXPECT_THROW(BackendServer(*backend, port), std::runtime_error);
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
    explicit Program(const std::filesystem::path& dataDir) {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0 || (process_ = ::fork()) < 0) throw std::runtime_error("No process.");
        if (process_ == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::dup2(ends[1], STDERR_FILENO);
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
