#pragma once

#include <filesystem>

namespace orvanta {

/// Keeps a second game, or a back end of its own, off the folder for as long as it lives: two on one folder
/// would play the same town side by side and each rewrite the other's preferences. The system lets go of the
/// lock when the process ends, however it ends, so a crash leaves none behind. A lock file that is a symbolic
/// link is not followed.
class FolderLock {
public:
    /// Throws std::runtime_error with one plain line when another game or back end holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file_ = -1;
};

} // namespace orvanta
