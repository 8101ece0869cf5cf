#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace orvanta {

/// The system calls that a replacement makes and may see fail, so that a test can fail them.
struct FileCalls {
    ssize_t (*write)(int file, const void* data, size_t size) = ::write;
    /// Of the new file.
    int (*fsync)(int file) = ::fsync;
    int (*rename)(const char* from, const char* to) = ::rename;
    int (*syncFolder)(int folder) = ::fsync;
};

FileCalls systemFileCalls();

/// Puts `text` in place of the file in one step, readable by its owner alone: a fresh file in the same
/// folder, every write checked, synced, renamed over the old one, and then the folder synced. A full disk
/// may take the data and fail only the sync; then, as on any failure up to the rename, the old file stays
/// as it was and a std::runtime_error says why in one plain line.
/// Returns false when only the folder's sync failed: the new file is in place and is what a reader gets,
/// but a crash of the system before it writes the folder out may bring back the old one.
bool replaceFile(const std::filesystem::path& file, std::string_view text,
                 const FileCalls& calls = systemFileCalls());

} // namespace orvanta
