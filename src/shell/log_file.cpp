#include "shell/log_file.h"

#include <QString>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace orvanta {
namespace {

constexpr std::size_t maximumFileSize = 1024 * 1024;
constexpr std::size_t olderFilesKept = 2;

spdlog::level::level_enum levelOf(LogKind kind) {
    if (kind == LogKind::Information) return spdlog::level::info;
    return kind == LogKind::Warning ? spdlog::level::warn : spdlog::level::err;
}

void logQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    spdlog::log(type == QtFatalMsg ? spdlog::level::critical : spdlog::level::warn, "{}",
                message.toStdString());
}

} // namespace

LogFile::LogFile(const std::filesystem::path& path, bool verbose) {
    using namespace spdlog::sinks;
    const auto file = std::make_shared<rotating_file_sink_mt>(path.string(), maximumFileSize, olderFilesKept);
    const auto terminal = std::make_shared<stderr_color_sink_mt>();
    terminal->set_level(verbose ? spdlog::level::info : spdlog::level::critical);

    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{file, terminal}));
    spdlog::flush_on(spdlog::level::info);
    previousHandler_ = qInstallMessageHandler(logQtMessage);
}

LogFile::~LogFile() {
    qInstallMessageHandler(previousHandler_);
}

void LogFile::follow(Log& log) const {
    log.listen([](const LogLine& line) {
        spdlog::log(levelOf(line.kind), "{}{}{}", line.text, line.trace.empty() ? "" : " ", line.trace);
    });
}

} // namespace orvanta
