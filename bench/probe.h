#pragma once

// What the probes share. A probe prints its figures, one to a line, for orvanta-bench to judge.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace orvanta {

/// Tells a probe when it was launched, by `millisecondsNow`, so that loading the program counts too.
inline constexpr const char* launchVariable = "ORVANTA_PROBE_LAUNCH";

/// By a clock that all processes share.
inline double millisecondsNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

inline double millisecondsSinceLaunch() {
    const char* launch = std::getenv(launchVariable);
    return millisecondsNow() - static_cast<double>(launch ? std::atoll(launch) : 0);
}

/// Of all threads, the back end's included.
inline double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// A measure that is taken of many subjects, such as every screen, is as good as its worst.
inline void report(const char* measure, double figure, const std::string& subject = {}) {
    std::printf("%s\t%s\t%f\n", measure, subject.c_str(), figure);
}

} // namespace orvanta
