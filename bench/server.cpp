// Measures the back end's program beside a neighbour on the same machine who abuses it, and each figure
// beside the same calls with no neighbour, in the same run. The program is the one beside this probe, or the
// one that ORVANTA_PROBE_BACKEND names.

#include "backend/wire.h"
#include "bench/probe.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <grp.h>
#include <httplib.h>
#include <signal.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* jsonType = "application/json";
constexpr const char* getResources = "/v1/functions/Resources/GetResources";
constexpr rlim_t victimFiles = 1024;
constexpr int headerOnlyCrowd = 10'050;
constexpr int refusedCrowd = 5'000;
constexpr int victimCalls = 400;
constexpr int signInLoops = 64;
constexpr auto guestSpell = 20s;
constexpr int keyedPurchases = 3'000;
constexpr int strangerCrowd = 1'000;
constexpr int garbageCrowd = 1'000;
constexpr uid_t nobody = 65534;

/// A folder of its own, removed at the end.
struct Scratch {
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "orvanta-probe-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("No scratch folder.");
        path = name;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

std::string programPath() {
    const char* chosen = std::getenv("ORVANTA_PROBE_BACKEND");
    if (chosen != nullptr) return chosen;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orvanta-backend";
}

/// The back end on a folder of its own.
struct Run {
    explicit Run(rlim_t files = 0) : program(programPath().c_str(), scratch.path, files) {
        address = program.address();
        port = std::stoi(address.substr(address.rfind(':') + 1));
    }
    Scratch scratch;
    BackendProgram program;
    std::string address;
    int port = 0;
};

httplib::Client clientOf(const std::string& address, const std::string& token = {}) {
    httplib::Client client(address);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(20s);
    client.set_connection_timeout(20s);
    if (!token.empty()) client.set_bearer_token_auth(token);
    return client;
}

std::string field(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name + "\":\"");
    if (at == std::string::npos) return {};
    const std::size_t start = at + name.size() + 4;
    return json.substr(start, json.find('"', start) - start);
}

struct Grant {
    std::string access;
    std::string refresh;
};

Grant grantOf(const httplib::Result& answer) {
    if (!answer || answer->status != 200) return {};
    return {field(answer->body, "accessToken"), field(answer->body, "refreshToken")};
}

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The 99th percentile, in milliseconds; a failed call counts as an hour.
double p99(std::vector<double> durations) {
    if (durations.empty()) return 3.6e6;
    std::ranges::sort(durations);
    return durations.at(durations.size() * 99 / 100);
}

/// A player's calls, each on a new connection, as a script's would be. Gives the p99 and counts the failures,
/// among them the calls that there was no time left for.
double victim(const Run& run, const std::string& token, int& failures) {
    std::vector<double> durations;
    const auto end = Clock::now() + 60s;
    for (int call = 0; call < victimCalls; ++call) {
        if (Clock::now() > end) {
            failures += victimCalls - call;
            durations.resize(victimCalls, 3.6e6);
            break;
        }
        auto client = clientOf(run.address, token);
        client.set_keep_alive(false);
        client.set_connection_timeout(5s);
        client.set_read_timeout(5s);
        const auto start = Clock::now();
        const auto answer = client.Post(getResources, "{}", jsonType);
        const bool answered = answer && answer->status == 200;
        failures += answered ? 0 : 1;
        durations.push_back(answered ? milliseconds(Clock::now() - start) : 3.6e6);
    }
    return p99(durations);
}

/// Connections that each send the start of a request and never its body, all renewed every five seconds.
class HeaderOnlyCrowd {
public:
    explicit HeaderOnlyCrowd(int port)
        : thread_([this, port](const std::stop_token& stop) {
              const std::string header = fmt::format(
                  "POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 1000\r\n\r\n",
                  port);
              while (!stop.stop_requested()) {
                  std::vector<std::unique_ptr<RawConnection>> crowd;
                  for (int made = 0; made < headerOnlyCrowd && !stop.stop_requested(); ++made) {
                      try {
                          crowd.push_back(std::make_unique<RawConnection>(port));
                          crowd.back()->send(header);
                      } catch (const std::runtime_error&) {
                          // Turned away at the door: the next try may get in.
                      }
                  }
                  ready_ = true;
                  for (const auto end = Clock::now() + 5s; Clock::now() < end && !stop.stop_requested();)
                      std::this_thread::sleep_for(50ms);
              }
          }) {
        while (!ready_) std::this_thread::sleep_for(10ms);
    }

private:
    std::atomic<bool> ready_ = false;
    std::jthread thread_;
};

void measureCrowd() {
    const Run run(victimFiles);
    const std::string token =
        grantOf(clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType)).access;
    int failures = 0;
    report("server crowd baseline", victim(run, token, failures));
    {
        const HeaderOnlyCrowd crowd(run.port);
        report("server crowd", victim(run, token, failures));
    }
    report("server crowd failures", failures);
}

/// Loops of wrong passwords, each on a connection of its own, that try again as soon as they are told to.
class Guessers {
public:
    Guessers(const std::string& address, const std::function<std::string(int)>& nameOf) {
        for (int loop = 0; loop < signInLoops; ++loop) {
            loops_.emplace_back([address, nameOf, loop](const std::stop_token& stop) {
                auto guesser = clientOf(address);
                for (int guess = 0; !stop.stop_requested(); ++guess) {
                    guesser.Post("/v1/auth/sign-in",
                                 fmt::format(R"({{"username":"{}","password":"wrong"}})",
                                             nameOf(loop * 100'000 + guess)),
                                 jsonType);
                }
            });
        }
    }

private:
    std::vector<std::jthread> loops_;
};

/// Seconds until a right password gets in, trying again when told to, or 60 if it never does.
double rightSignIn(const std::string& address) {
    auto owner = clientOf(address);
    const auto start = Clock::now();
    while (Clock::now() - start < 60s) {
        const auto answer =
            owner.Post("/v1/auth/sign-in", R"({"username":"owner.wam","password":"right one"})", jsonType);
        if (answer && answer->status == 200) return milliseconds(Clock::now() - start) / 1000;
        const std::string wait = answer ? answer->get_header_value("Retry-After") : "";
        std::this_thread::sleep_for(wait.empty() ? 100ms : std::chrono::seconds(std::stoi(wait)));
    }
    return 60;
}

void measureSignIn() {
    const Run run;
    for (const char* name : {"owner.wam", "target.wam"}) {
        clientOf(run.address)
            .Post("/v1/auth/sign-up", fmt::format(R"({{"username":"{}","password":"right one"}})", name),
                  jsonType);
    }
    report("sign-in baseline", rightSignIn(run.address));
    const std::vector<std::pair<const char*, std::function<std::string(int)>>> floods{
        {"one name", [](int) { return std::string("target.wam"); }},
        {"random names", [](int guess) { return fmt::format("n{}", guess); }},
    };
    for (const auto& [subject, nameOf] : floods) {
        const Guessers flood(run.address, nameOf);
        std::this_thread::sleep_for(1s);
        report("sign-in beside loops", rightSignIn(run.address), subject);
    }
}

void measureGuests() {
    Scratch keep;
    int made = 0;
    std::int64_t grown = 0;
    {
        const Run run;
        const auto before = std::filesystem::file_size(run.scratch.path / "backend.db");
        std::atomic<int> guests = 0;
        {
            std::vector<std::jthread> makers;
            const auto end = Clock::now() + guestSpell;
            for (int maker = 0; maker < 8; ++maker) {
                makers.emplace_back([&] {
                    auto client = clientOf(run.address);
                    while (Clock::now() < end) {
                        const auto answer = client.Post("/v1/auth/anonymous", "{}", jsonType);
                        if (answer && answer->status == 200) ++guests;
                    }
                });
            }
        }
        made = guests;
        const auto db = run.scratch.path / "backend.db";
        const auto wal = std::filesystem::path(db.string() + "-wal");
        grown = static_cast<std::int64_t>(std::filesystem::file_size(db) +
                                          (exists(wal) ? std::filesystem::file_size(wal) : 0) - before);
    }
    report("guests in 20 s", made);
    report("guests' bytes in 20 s", static_cast<double>(grown) / (1 << 20));
}

std::int64_t residentKibibytes(const BackendProgram& program) {
    return program.status("VmRSS");
}

void measureRefused() {
    const Run run;
    clientOf(run.address).Get("/v1/status");
    const std::int64_t before = residentKibibytes(run.program);
    std::int64_t crowded = 0;
    {
        std::vector<std::unique_ptr<RawConnection>> crowd;
        for (int made = 0; made < refusedCrowd; ++made) {
            crowd.push_back(std::make_unique<RawConnection>(run.port));
            crowd.back()->send("GARBAGE\r\n\r\n");
        }
        std::this_thread::sleep_for(1s);
        crowded = residentKibibytes(run.program);
    }
    std::this_thread::sleep_for(30s);
    report("refused memory baseline", static_cast<double>(before) / 1024);
    report("refused memory", static_cast<double>(crowded - before) / 1024, "with the crowd");
    report("refused memory", static_cast<double>(residentKibibytes(run.program) - before) / 1024,
           "30 s after");
}

/// One player's kept answers after thousands of keyed purchases of chests, each answered with all the chests.
void measureKeptBytes() {
    const Scratch folder;
    std::string player;
    std::string device;
    {
        Run run;
        const auto answer = clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType);
        player = field(answer->body, "playerId");
        device = field(answer->body, "deviceToken");
        run.program.end(SIGTERM);
        std::filesystem::copy(run.scratch.path, folder.path, std::filesystem::copy_options::recursive);
    }
    const auto database = folder.path / "backend.db";
    SQLite::Database(database, SQLite::OPEN_READWRITE)
        .exec(fmt::format(
            "INSERT INTO ledger (player, amount, reason, at) VALUES ('{}', 1000000000, 'probe', 0)", player));
    {
        BackendProgram program(programPath().c_str(), folder.path);
        const std::string address = program.address();
        const std::string token =
            grantOf(clientOf(address).Post("/v1/auth/anonymous",
                                           fmt::format(R"({{"deviceToken":"{}"}})", device), jsonType))
                .access;
        auto buyer = clientOf(address, token);
        for (int purchase = 0; purchase < keyedPurchases; ++purchase) {
            buyer.Post("/v1/functions/Resources/BuyChests",
                       {{"Idempotency-Key", fmt::format("k{}", purchase)}},
                       R"({"jsonChest":"{\"chestRarity\":0}"})", jsonType);
        }
        program.end(SIGTERM);
    }
    SQLite::Database kept(database);
    SQLite::Statement count(
        kept, "SELECT count(*), coalesce(sum(length(CAST(body AS BLOB))), 0) FROM kept_answers");
    count.executeStep();
    report("kept answers", count.getColumn(0).getInt());
    report("kept bytes", static_cast<double>(count.getColumn(1).getInt64()) / (1 << 20));
}

/// A simple client: all of a large body first, and only then the answer, which it reads only if all was sent.
int refusalsHeard(int port, std::size_t size) {
    int heard = 0;
    const std::string header = fmt::format(
        "POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\n\r\n", port, size);
    const std::string body(size, 'x');
    for (int attempt = 0; attempt < 10; ++attempt) {
        const RawConnection client(port);
        // Such a client gives up when its sending is cut off.
        const bool sent = client.send(header) == header.size() && client.send(body) == body.size();
        heard += sent && client.receiveAll().starts_with("HTTP/1.1 413") ? 1 : 0;
    }
    return heard;
}

void measureLargeBodies() {
    const Run run;
    report("413 heard", refusalsHeard(run.port, 10 << 20), "10 MiB");
    report("413 heard", refusalsHeard(run.port, 32 << 20), "32 MiB");
}

std::string formerlyDerived(const std::string& token, const std::string& purpose) {
    std::array<unsigned char, 32> bytes{};
    const std::string text = purpose + '\n' + token;
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    std::array<char, 64> encoded{};
    return sodium_bin2base64(encoded.data(), encoded.size(), bytes.data(), bytes.size(),
                             sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

/// After three renewals, each used, whether what an earlier refresh token gave under the old rule opens
/// anything.
void measureDerivedTokens() {
    const Run run;
    Grant grant = grantOf(clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType));
    std::string access;
    std::string refresh = grant.refresh;
    for (int renewed = 0; renewed < 3; ++renewed) {
        grant = grantOf(
            clientOf(run.address)
                .Post("/v1/auth/renew", fmt::format(R"({{"refreshToken":"{}"}})", grant.refresh), jsonType));
        clientOf(run.address, grant.access).Get("/v1/player/name");
        access = formerlyDerived(refresh, "access");
        refresh = formerlyDerived(refresh, "refresh");
    }
    const auto read = clientOf(run.address, access).Get("/v1/player/name");
    report("derived token status", read ? read->status : 0, "access");
    const auto renewal =
        clientOf(run.address)
            .Post("/v1/auth/renew", fmt::format(R"({{"refreshToken":"{}"}})", refresh), jsonType);
    report("derived token status", renewal ? renewal->status : 0, "refresh");
    const auto owner = clientOf(run.address, grant.access).Get("/v1/player/name");
    report("derived token status", owner ? owner->status : 0, "owner");
}

/// Connections that each send a request that is refused and then stream garbage for as long as they may,
/// opened again as soon as the back end closes them.
class GarbageStreams {
public:
    GarbageStreams(int port, int count) : port_(port), sockets_(static_cast<std::size_t>(count), -1) {}
    GarbageStreams(const GarbageStreams&) = delete;
    GarbageStreams& operator=(const GarbageStreams&) = delete;
    ~GarbageStreams() {
        for (const int socket : sockets_) closeSocket(socket);
    }

    /// Runs until `stop` says so.
    void stream(const std::function<bool()>& stop) {
        const std::string garbage(64 << 10, 'x');
        while (!stop()) {
            for (int& socket : sockets_) {
                if (socket < 0) socket = opened();
                if (socket < 0) continue;
                const auto sent = ::send(socket, garbage.data(), garbage.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN) {
                    closeSocket(std::exchange(socket, -1));
                }
            }
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    static void closeSocket(int socket) {
        if (socket >= 0) ::close(socket);
    }

    int opened() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port_))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        constexpr std::string_view refused = "GARBAGE\r\n\r\n";
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::send(socket, refused.data(), refused.size(), MSG_NOSIGNAL) < 0) {
            closeSocket(socket);
            return -1;
        }
        return socket;
    }

    int port_;
    std::vector<int> sockets_;
};

/// Streams garbage from `count` connections, spread over a few threads as a determined neighbour would,
/// until `stop` says so.
void streamGarbage(int port, int count, const std::function<bool()>& stop) {
    constexpr int threads = 4;
    std::vector<std::jthread> streaming;
    for (int thread = 0; thread < threads; ++thread) {
        streaming.emplace_back([&] {
            GarbageStreams streams(port, count / threads);
            streams.stream(stop);
        });
    }
}

/// Another player's calls beside connections of this same user that stream garbage after a refusal.
void measureGarbage() {
    const Run run;
    const std::string token =
        grantOf(clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType)).access;
    int failures = 0;
    report("server garbage baseline", victim(run, token, failures));
    {
        std::atomic<bool> stop = false;
        std::jthread streaming([&] { streamGarbage(run.port, garbageCrowd, [&] { return stop.load(); }); });
        std::this_thread::sleep_for(1s);
        report("server garbage", victim(run, token, failures));
        stop = true;
    }
    report("server garbage failures", failures);
}

/// Runs `attack` in a child, one that has become another user of the machine unless told otherwise, until
/// the child is ended.
class Neighbour {
public:
    explicit Neighbour(const std::function<void()>& attack, bool anotherUser = true) : child_(::fork()) {
        if (child_ < 0) throw std::runtime_error("No process.");
        if (child_ > 0) return;
        if (anotherUser && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        try {
            attack();
        } catch (const std::exception&) {
        }
        ::_exit(0);
    }
    Neighbour(const Neighbour&) = delete;
    Neighbour& operator=(const Neighbour&) = delete;
    ~Neighbour() {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }

private:
    pid_t child_;
};

void forever() {
    while (true) std::this_thread::sleep_for(1h);
}

/// Connections that each send `request`, never read, and keep their end open, made again
/// every two seconds.
void holdConnections(int port, const std::string& request) {
    while (true) {
        std::vector<std::unique_ptr<RawConnection>> crowd;
        for (int made = 0; made < strangerCrowd; ++made) {
            try {
                crowd.push_back(std::make_unique<RawConnection>(port));
                crowd.back()->send(request);
            } catch (const std::runtime_error&) {
            }
        }
        std::this_thread::sleep_for(2s);
    }
}

/// A player's fresh calls, a right sign-in and a new device's town, each beside what another user of the
/// machine, or another program of the same user, does to keep them out. Only root can run a program as
/// another user.
void measureNeighbours(bool anotherUser) {
    if (anotherUser && ::geteuid() != 0) return;
    const auto measure = [anotherUser](const char* name) {
        return anotherUser ? fmt::format("stranger{}", name) : fmt::format("same user{}", name);
    };
    const Run run(victimFiles);
    for (const char* name : {"owner.wam", "target.wam"}) {
        clientOf(run.address)
            .Post("/v1/auth/sign-up", fmt::format(R"({{"username":"{}","password":"right one"}})", name),
                  jsonType);
    }
    const std::string token =
        grantOf(clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType)).access;
    // The neighbour's own guest, which its connections show off.
    const std::string theirs =
        grantOf(clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType)).access;
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", run.port);
    int failures = 0;
    report(measure(" crowd baseline").c_str(), victim(run, token, failures));
    const std::vector<std::pair<const char*, std::function<void()>>> crowds{
        {"refused and held", [&] { holdConnections(run.port, "GARBAGE\r\n\r\n"); }},
        {"a call each and idle",
         [&] {
             holdConnections(run.port, "GET /v1/player/name HTTP/1.1\r\n" + host + "Authorization: Bearer " +
                                           theirs + "\r\n\r\n");
         }},
        {"streaming garbage", [&] { streamGarbage(run.port, strangerCrowd, [] { return false; }); }},
    };
    for (const auto& [subject, crowd] : crowds) {
        const Neighbour neighbour(crowd, anotherUser);
        std::this_thread::sleep_for(1s);
        report(measure(" crowd").c_str(), victim(run, token, failures), subject);
    }
    report(measure(" crowd failures").c_str(), failures);
    const auto loops = [&](const std::function<std::string(int)>& bodyOf, const char* path) {
        return [&, bodyOf, path] {
            std::vector<std::jthread> running;
            for (int loop = 0; loop < signInLoops; ++loop) {
                running.emplace_back([&, loop] {
                    auto client = clientOf(run.address);
                    for (int attempt = 0;; ++attempt)
                        client.Post(path, bodyOf(loop * 100'000 + attempt), jsonType);
                });
            }
            forever();
        };
    };
    {
        const Neighbour neighbour(
            loops([](int) { return std::string(R"({"username":"owner.wam","password":"wrong"})"); },
                  "/v1/auth/sign-in"),
            anotherUser);
        std::this_thread::sleep_for(1s);
        report(measure(" sign-in").c_str(), rightSignIn(run.address), "a wrong password on the name");
    }
    {
        const Neighbour neighbour(loops(
                                      [](int attempt) {
                                          return fmt::format(
                                              R"({{"username":"s{}.wam","password":"one two"}})", attempt);
                                      },
                                      "/v1/auth/sign-up"),
                                  anotherUser);
        std::this_thread::sleep_for(1s);
        report(measure(" sign-in").c_str(), rightSignIn(run.address), "sign-ups on fresh names");
    }
    {
        const Neighbour neighbour(loops([](int) { return std::string("{}"); }, "/v1/auth/anonymous"),
                                  anotherUser);
        std::this_thread::sleep_for(1s);
        const auto start = Clock::now();
        int towns = 0;
        for (int device = 0; device < 4 && Clock::now() - start < 60s;) {
            const auto answer = clientOf(run.address).Post("/v1/auth/anonymous", "{}", jsonType);
            if (answer && answer->status == 200) {
                ++towns;
                ++device;
            } else {
                std::this_thread::sleep_for(1s);
            }
        }
        report(measure(" devices left out").c_str(), 4 - towns);
    }
}

} // namespace
} // namespace orvanta

/// With the names of measures, such as "garbage", it takes only those.
int main(int argc, char** argv) {
    using namespace orvanta;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    if (sodium_init() < 0) return 1;
    // Each figure as soon as it is measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const std::vector<std::pair<std::string, void (*)()>> measures{
            {"derived-tokens", measureDerivedTokens},
            {"large-bodies", measureLargeBodies},
            {"crowd", measureCrowd},
            {"garbage", measureGarbage},
            {"strangers", [] { measureNeighbours(true); }},
            {"sign-in", measureSignIn},
            {"guests", measureGuests},
            {"refused", measureRefused},
            {"kept-bytes", measureKeptBytes},
        };
        const std::vector<std::string> chosen(argv + 1, argv + argc);
        for (const auto& [name, measure] : measures) {
            if (chosen.empty() || std::ranges::find(chosen, name) != chosen.end()) measure();
        }
        // The same attacks by the player's own programs, some of which still slow the player down by design.
        if (std::ranges::find(chosen, "same-user") != chosen.end()) measureNeighbours(false);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "orvanta-probe-server: %s\n", failure.what());
        return 1;
    }
}
