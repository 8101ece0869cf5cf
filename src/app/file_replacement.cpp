/*
 * Writes the new text to a temporary file beside the target and then renames it over the target,
 * so a reader finds either the old content or the new. Up to the rename, errno carries the reason
 * from the failing call to fail, which puts it into the message of the exception.
 */
#include "app/file_replacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// Closes a file when the scope ends.
struct Descriptor {
    int number;

    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
};

bool writeAll(int file, std::string_view text, const FileCalls& calls) {
    while (!text.empty()) {
        const ssize_t written = calls.write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC; // Nothing written sets no error of its own.
            return false;
        }
        // A write may take only a part: if it accepts 4 of 10 bytes, the next turn offers the
        // other 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncFolder(const fs::path& folder, const FileCalls& calls) {
    const Descriptor handle{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return handle.number >= 0 && calls.syncFolder(handle.number) == 0;
}

[[noreturn]] void fail(const fs::path& file) {
    throw std::runtime_error(
        fmt::format("Cannot save {}: {}.", file.string(), std::generic_category().message(errno)));
}

} // namespace

FileCalls systemFileCalls() {
    return {};
}

bool replaceFile(const fs::path& file, std::string_view text, const FileCalls& calls) {
    // A bare file name has an empty parent path, which open would refuse.
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::string fresh = folder / ".new-XXXXXX";
    const int handle = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (handle < 0) fail(file);
    bool saved = writeAll(handle, text, calls) && calls.fsync(handle) == 0;
    // The close stands first in the condition so that it also runs after a failed write.
    saved = ::close(handle) == 0 && saved;
    saved = saved && calls.rename(fresh.c_str(), file.c_str()) == 0;
    if (!saved) {
        // unlink may change errno, from which fail takes its message.
        const int reason = errno;
        ::unlink(fresh.c_str());
        errno = reason;
        fail(file);
    }
    return syncFolder(folder, calls);
}

} // namespace orvanta
