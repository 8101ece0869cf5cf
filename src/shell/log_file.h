#pragma once

#include "engine/log.h"

#include <QtGlobal>

#include <filesystem>

namespace orvanta {

/// Writes the game's log, and Qt's messages for as long as it lives, to a file of limited size.
/// The terminal sees them only when `verbose`. A line of the game's longer than `longestLine`, such as a
/// whole snapshot of the town, is cut short unless `verbose`, so that the files keep the start of a long
/// session.
class LogFile {
public:
    /// Bytes of a line kept when not verbose.
    static constexpr std::size_t longestLine = 400;

    LogFile(const std::filesystem::path& path, bool verbose);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    void follow(Log& log) const;

private:
    bool verbose_;
    QtMessageHandler previousHandler_;
};

} // namespace orvanta
