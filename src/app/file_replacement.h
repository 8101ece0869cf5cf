#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace orvanta {

/// The system calls that a replacement makes and may see fail, so that a test can fail them.
struct FileCalls {
    ssize_t (*write)(int file, const void* data, size_t size);
    int (*fsync)(int file);
};

FileCalls systemFileCalls();

/// Puts `text` in place of the file in one step, readable by its owner alone: a fresh file in the same
/// folder, every write checked, it and the folder synced, and then renamed over the old one. A full disk
/// may take the data and fail only the sync; then, as on any failure, the old file stays as it was and a
/// std::runtime_error says why in one plain line.
void replaceFile(const std::filesystem::path& file, std::string_view text,
                 const FileCalls& calls = systemFileCalls());

} // namespace orvanta
