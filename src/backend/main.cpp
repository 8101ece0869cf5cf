// orvanta-backend: the local back end on its own, for games whose servicesAddress points at it.

#include "app/folder_lock.h"
#include "app/settings_file.h"
#include "backend/backend.h"
#include "backend/server.h"
#include "engine/numbers.h"
#include "engine/system_time.h"

#include <csignal>
#include <iostream>
#include <random>
#include <span>

namespace orvanta {
namespace {

constexpr int highestPort = 65535;
constexpr const char* usage = "Usage: orvanta-backend [--data-dir FOLDER] [--port NUMBER]";

struct CommandLine {
    std::string dataDir;
    /// 0 picks a free one.
    int port = 8270;
    bool help = false;
};

CommandLine readCommandLine(std::span<char*> words) {
    CommandLine line;
    for (std::size_t at = 1; at < words.size(); at += 2) {
        const std::string_view option = words[at];
        const std::string value = at + 1 < words.size() ? words[at + 1] : "";
        const int number = parseInt(value).value_or(-1);
        if (option == "--help") return {.help = true};
        if (option == "--data-dir" && !value.empty()) {
            line.dataDir = value;
        } else if (option == "--port" && number >= 0 && number <= highestPort) {
            line.port = number;
        } else {
            throw std::runtime_error(usage);
        }
    }
    return line;
}

void serve(const CommandLine& line) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Folders folders = prepareFolders(line.dataDir);
    // A game that runs its own back end on the folder has the database open already. One that is pointed at
    // this back end keeps only its own files there, and may share the folder.
    const FolderLock lock(folders.data, FolderLock::Guarded::Database);
    const Settings settings = loadSettings(folders);
    std::random_device entropy;
    const SystemTime device;
    SteadyClock clock(device);
    Backend backend({.databasePath = folders.database(),
                     .apiKey = settings.apiKey,
                     .seed = std::uniform_int_distribution<std::uint64_t>{}(entropy),
                     .onFailure = [](const std::string& failure) { std::cerr << failure + '\n'; }},
                    clock);
    const BackendServer server(backend, line.port);
    std::cout << "Listening on " << server.address() << '\n' << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    try {
        const auto line = orvanta::readCommandLine({argv, static_cast<std::size_t>(argc)});
        if (line.help) {
            std::cout << orvanta::usage << '\n';
        } else {
            orvanta::serve(line);
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
