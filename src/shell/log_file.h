#pragma once

#include "engine/log.h"

#include <QtGlobal>

#include <filesystem>

namespace orvanta {

/// Writes the game's log, and Qt's messages for as long as it lives, to a file of limited size.
/// The terminal sees them only when `verbose`.
class LogFile {
public:
    LogFile(const std::filesystem::path& path, bool verbose);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    void follow(Log& log) const;

private:
    QtMessageHandler previousHandler_;
};

} // namespace orvanta
