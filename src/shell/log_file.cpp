/*
 * Sends two sources of messages, the game's log and Qt's own, through spdlog's default logger to a
 * rotating file and to the terminal. The constructor sets up that logger before it installs the Qt
 * handler, so Qt's messages find the file ready. The game's lines arrive only from a log passed to
 * `follow`, and are shortened there unless verbose.
 */
#include "shell/log_file.h"

#include <QString>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace orvanta {
namespace {

constexpr std::size_t maximumFileSize = 1024 * 1024;
// Beside the current file, so the log takes up about 3 MiB at most.
constexpr std::size_t olderFilesKept = 2;

spdlog::level::level_enum levelOf(LogKind kind) {
    if (kind == LogKind::Information) return spdlog::level::info;
    return kind == LogKind::Warning ? spdlog::level::warn : spdlog::level::err;
}

/// The line, or its start and its length when it is too long to keep whole.
std::string bounded(std::string line) {
    if (line.size() <= LogFile::longestLine) return line;
    const std::size_t length = line.size();
    // If a three-byte character starts at byte 399, bytes 400 and 401 continue it, so the cut
    // moves back from 400 to 399.
    std::size_t end = LogFile::longestLine;
    // Cut before a character, never inside one.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.resize(end);
    return fmt::format("{} … ({} bytes, written whole with --verbose)", line, length);
}

void logQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only a fatal message becomes critical, the one level that the terminal shows when not
    // verbose.
    spdlog::log(type == QtFatalMsg ? spdlog::level::critical : spdlog::level::warn, "{}",
                message.toStdString());
}

} // namespace

LogFile::LogFile(const std::filesystem::path& path, bool verbose) : verbose_(verbose) {
    using namespace spdlog::sinks;
    const auto file = std::make_shared<rotating_file_sink_mt>(path.string(), maximumFileSize, olderFilesKept);
    const auto terminal = std::make_shared<stderr_color_sink_mt>();
    terminal->set_level(verbose ? spdlog::level::info : spdlog::level::critical);

    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{file, terminal}));
    // Each line is flushed at once, so the last ones survive an abort.
    spdlog::flush_on(spdlog::level::info);
    previousHandler_ = qInstallMessageHandler(logQtMessage);
}

LogFile::~LogFile() {
    qInstallMessageHandler(previousHandler_);
}

void LogFile::follow(Log& log) const {
    // The flag is copied, so the listener does not depend on this object's lifetime.
    log.listen([whole = verbose_](const LogLine& line) {
        std::string text = line.trace.empty() ? line.text : fmt::format("{} {}", line.text, line.trace);
        spdlog::log(levelOf(line.kind), "{}", whole ? text : bounded(std::move(text)));
    });
}

} // namespace orvanta
