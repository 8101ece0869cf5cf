#include "shell/play.h"

#include "app/folder_lock.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "backend/backend.h"
#include "backend/server.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/desktop.h"
#include "shell/frame_loop.h"
#include "shell/log_file.h"
#include "shell/music_player.h"
#include "shell/network_client.h"
#include "shell/preferences_file.h"
#include "shell/start_failure.h"
#include "shell/web_view_host.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTimer>

namespace orvanta {
namespace {

/// Lets the title screen appear before the sound system is woken.
constexpr Duration musicDelay = 500ms;

struct Options {
    std::string dataDir;
    bool verbose = false;
};

/// Answers --help and mistakes itself, and needs no display to do so.
Options readOptions(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption dataDir("data-dir", "Keep settings, saves and the log in <folder>.", "folder");
    const QCommandLineOption verbose("verbose", "Show the log on the terminal too.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Orvanta, a city-building, collection and mission game.");
    parser.addOptions({help, dataDir, verbose});
    parser.process(application);
    if (parser.isSet(help)) parser.showHelp();
    if (!parser.positionalArguments().empty()) parser.showHelp(EXIT_FAILURE);
    return {parser.value(dataDir).toStdString(), parser.isSet(verbose)};
}

std::uint64_t freshSeed() {
    return QRandomGenerator::system()->generate64();
}

/// The local back end, on threads of this process.
struct EmbeddedBackend {
    EmbeddedBackend(const Folders& folders, const Settings& settings, SteadyClock& clock)
        : backend(
              {.databasePath = folders.database(),
               .apiKey = settings.apiKey,
               .seed = freshSeed(),
               .onFailure = [](const std::string& failure) { qWarning("Back end: %s", failure.c_str()); }},
              clock) {}

    Backend backend;
    BackendServer server{backend};
};

int run(int argc, char** argv, const WindowObserver& onOpened) {
    const Options options = readOptions(argc, argv);
    const Folders folders = prepareFolders(options.dataDir);
    const FolderLock gameFiles(folders.data, FolderLock::Guarded::GameFiles);
    Settings settings = loadSettings(folders);
    // A game pointed at a back end that runs alone shares the folder with it, and leaves it the database.
    std::optional<FolderLock> database;
    if (settings.servicesAddress.empty()) database.emplace(folders.data, FolderLock::Guarded::Database);
    PreferencesFile preferences(folders.data / "preferences.json");
    const LogFile logFile(folders.data / "orvanta.log", options.verbose);

    prepareWebEngine();
    QGuiApplication application(argc, argv);
    quitOnSignals();

    // With a hosted back end, which keeps its own time, the game's clock starts from the device's.
    const SystemTime device;
    SteadyClock clock(device);
    std::optional<EmbeddedBackend> embedded;
    if (database) embedded.emplace(folders, settings, clock);
    settings = withLocalBackend(settings, embedded ? embedded->server.address() : settings.servicesAddress);

    NetworkClient network;
    DesktopBrowser browser;
    WebViewHost webViews(browser);
    MusicPlayer music;
    Display display;
    Random random(freshSeed());
    SystemEntropy entropy;
    Scene scene(clock);
    logFile.follow(scene.log());
    assembleGame(scene, settings, {network, preferences, browser, display, random, entropy, webViews, music});
    scene.frame();

    GameWindow window(scene, display, webViews, WindowSizes::fitting(*QGuiApplication::primaryScreen()));
    FrameLoop frames(scene, display, window);
    QTimer::singleShot(musicDelay, [&music] { music.start(); });
    if (onOpened) onOpened(window);
    return QGuiApplication::exec();
}

} // namespace

int play(int argc, char** argv, const WindowObserver& onOpened) {
    try {
        return run(argc, argv, onOpened);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "orvanta: %s\n", failure.what());
        // Qt may have taken its own options out of the arguments; the window needs none of them.
        std::array<char*, 2> program{argv[0], nullptr};
        if (desktopShown()) showStartFailure(1, program.data(), failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace orvanta
