#pragma once

#include <filesystem>

namespace orvanta {

/// Keeps a second process off what it guards in the folder for as long as it lives. The system lets go of the
/// lock when the process ends, however it ends, so a crash leaves none behind. A lock file that is a symbolic
/// link is refused, never followed.
class FolderLock {
public:
    enum class Guarded {
        /// What the game keeps: its preferences, with a guest's device token, and its log. Two games on one
        /// folder would play the same town side by side and each rewrite the other's preferences.
        GameFiles,
        /// The database, for the one back end that opens it: the game's own, or the back end alone, which a
        /// game that is pointed at it shares the folder with.
        Database,
    };

    /// Throws std::runtime_error with one plain line when another process holds the lock.
    FolderLock(const std::filesystem::path& folder, Guarded guarded);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file_ = -1;
};

} // namespace orvanta
