// Runs the probes offscreen, and holds their figures against the game's targets.

#include "bench/probe.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <thread>

namespace orvanta {
namespace {

constexpr double frameMilliseconds = 1000.0 / 30;
/// The server's probe alone waits out crowds, sign-ins and guests for some minutes.
constexpr std::chrono::milliseconds probeTimeLimit = std::chrono::minutes{10};
/// Qt's own offscreen display is too small for the game's window.
constexpr auto fullHdDisplay = R"({"screens": [{"name": "bench", "width": 1920, "height": 1080}]})";

/// By measure, then by subject. Whatever else runs on the machine only adds time, so the lowest is kept.
using Figures = std::map<std::string, std::map<std::string, double>>;

/// A machine with no display, on which the game has a home folder of its own.
class Rig {
public:
    Rig() {
        std::ofstream(home_.filePath("display.json").toStdString()) << fullHdDisplay;
        environment_.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + home_.filePath("display.json"));
        environment_.insert("QT_QUICK_BACKEND", "software");
        environment_.insert("LC_ALL", "C.UTF-8");
        environment_.insert("HOME", home_.path());
        environment_.insert("XDG_RUNTIME_DIR", home_.path());
        // Without what earlier runs left in Qt's cache, a screen's first opening is really its first.
        environment_.insert("QML_DISK_CACHE_PATH", cache_.absolutePath());
    }

    void run(const QString& probe, Figures& figures) {
        cache_.removeRecursively();
        environment_.insert(launchVariable, QString::number(static_cast<qint64>(millisecondsNow())));
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationDirPath() + "/orvanta-probe-" + probe, {});
        const bool ended = process.waitForFinished(static_cast<int>(probeTimeLimit.count()));
        if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            throw std::runtime_error(fmt::format("The {} probe failed.", probe.toStdString()));
        }
        while (process.canReadLine()) {
            const QByteArrayList fields = process.readLine().trimmed().split('\t');
            const double figure = fields.value(2).toDouble();
            auto& subjects = figures[fields.value(0).toStdString()];
            double& lowest = subjects.try_emplace(fields.value(1).toStdString(), figure).first->second;
            lowest = std::min(lowest, figure);
        }
    }

private:
    QTemporaryDir home_;
    QDir cache_{home_.filePath("qml-cache")};
    QProcessEnvironment environment_;
};

/// The probes of one run, in order. A probe that measures a baseline runs beside those that are held against
/// it, so that whatever else loads the machine weighs on both alike; the bare window runs twice a run for
/// that.
constexpr std::array probes{"bare-window", "start-up", "bare-window",
                            "late-game",   "server",   "loopback-client"};

Figures measure(int runs) {
    Rig rig;
    Figures firstVisit;
    rig.run("start-up", firstVisit); // From now on the guest is a returning one.

    Figures figures;
    for (int run = 0; run < runs; ++run) {
        for (const char* probe : probes) rig.run(probe, figures);
    }
    return figures;
}

/// A limit as a multiple of a baseline that the same run measured, or, without a baseline, a fixed figure.
struct Limit {
    double factor;
    /// A measure that a probe reports with no subject, such as "bare start".
    const char* baseline = nullptr;
};

struct Target {
    const char* measure;
    const char* caption;
    const char* unit;
    Limit limit;
    const char* rule;
    /// A fixed limit may still be shown beside a measure of the same work with nothing in its way.
    const char* alone = nullptr;
    /// Measured only where the bench runs as root, which alone can run a client as another user.
    bool asRoot = false;
};

/// One row each. A probe of your own reports its measure, and its baseline where the target is relative.
const std::vector<Target> targets{
    {"title", "Start to the title screen", "ms", {4, "bare start"}, "4 x the bare window"},
    {"town", "Start to the town, returning guest", "ms", {8, "bare start"}, "8 x the bare window"},
    {"button", "  of which after the device button", "ms", {150}, "a blink"},
    {"memory", "Peak memory in the town", "MiB", {3, "bare memory"}, "3 x the bare window"},
    {"frame", "Logic and bridge, 99th percentile", "ms", {frameMilliseconds / 100}, "1 % of a frame"},
    {"catch-up", "Catching up 24 hours", "ms", {frameMilliseconds}, "one frame"},
    {"opening", "Opening a screen for the first time", "ms", {3 * frameMilliseconds}, "three frames"},
    {"idle", "Processor time in an idle town", "%", {3}, "of one core"},
    {"loopback request",
     "A request to the local back end",
     "us",
     {2, "loopback bare"},
     "2 x a bare exchange"},
    {"server crowd", "A call beside 10,050 half-sent", "ms", {50}, "a player's p99", "server crowd baseline"},
    {"server crowd failures", "  of which failed", "", {0}, "none"},
    {"server garbage",
     "A call beside 1,000 garbage streams",
     "ms",
     {50},
     "a player's p99",
     "server garbage baseline"},
    {"server garbage failures", "  of which failed", "", {0}, "none"},
    {"stranger crowd",
     "A call beside another user's crowd",
     "ms",
     {50},
     "a player's p99",
     "stranger crowd baseline",
     true},
    {"stranger crowd failures", "  of which failed", "", {0}, "none", nullptr, true},
    {"stranger sign-in", "Right sign-in beside another user", "s", {10}, "a player's wait", nullptr, true},
    {"stranger devices left out", "New devices without a town, 4 tried", "", {0}, "none", nullptr, true},
    {"sign-in beside loops",
     "Right sign-in beside 64 wrong loops",
     "s",
     {10},
     "a player's wait",
     "sign-in baseline"},
    {"guests in 20 s", "New guests in 20 s, flat out", "", {200}, "a few a device"},
    {"refused memory",
     "Memory of 5,000 refused connections",
     "MiB",
     {50},
     "a neighbour's cost",
     "refused memory baseline"},
    {"kept bytes", "Kept answers after 3,000 purchases", "MiB", {4}, "the bound"},
};

const std::map<std::string, double>& subjectsOf(const Figures& figures, const std::string& measure) {
    const auto found = figures.find(measure);
    if (found == figures.end() || found->second.empty())
        throw std::runtime_error(fmt::format("No probe reported \"{}\".", measure));
    return found->second;
}

/// Prints a target's row, and returns whether it is met.
bool judge(const Target& target, const Figures& figures, bool listSubjects) {
    if (target.asRoot && !figures.contains(target.measure)) {
        fmt::print("{:<5}{:<37}  only measured as root\n", "skip", target.caption);
        return true;
    }
    const auto& subjects = subjectsOf(figures, target.measure);
    const auto& [worst, figure] =
        *std::ranges::max_element(subjects, {}, [](auto& one) { return one.second; });
    const double baseline =
        target.limit.baseline ? subjectsOf(figures, target.limit.baseline).begin()->second : 1;
    const double limit = target.limit.factor * baseline;
    const bool met = figure <= limit;
    fmt::print("{:<5}{:<37}{:>8.2f} {:<3}  target {:>7.2f} ({})", met ? "ok" : "MISS", target.caption, figure,
               target.unit, limit, target.rule);
    if (target.limit.baseline) fmt::print(", beside {} {:.2f}", target.limit.baseline, baseline);
    if (target.alone) fmt::print(", alone {:.2f}", subjectsOf(figures, target.alone).begin()->second);
    fmt::print("{}\n", worst.empty() ? "" : fmt::format("  worst of {}: {}", subjects.size(), worst));
    if (!listSubjects || worst.empty()) return met;
    for (const auto& [subject, own] : subjects) fmt::print("{:7}{:<35}{:>8.2f}\n", "", subject, own);
    return met;
}

bool judge(const Figures& figures, bool listSubjects) {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("Load: {:.1f} on {} cores. Each baseline is measured in this run, beside what it is held "
               "against.\n\n",
               load, std::thread::hardware_concurrency());
    bool allMet = true;
    for (const Target& target : targets) allMet &= judge(target, figures, listSubjects);
    return allMet;
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QCommandLineOption runs("runs", "Keep the best of <count> runs.", "count", "3");
    const QCommandLineOption screens("screens", "List every screen's figures.");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Measures the game beside a bare window, and fails if it misses a target.");
    parser.addHelpOption();
    parser.addOptions({runs, screens});
    parser.process(application);
    if (parser.value(runs).toInt() < 1) parser.showHelp(EXIT_FAILURE);

    try {
        const auto figures = orvanta::measure(parser.value(runs).toInt());
        return orvanta::judge(figures, parser.isSet(screens)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvanta-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
