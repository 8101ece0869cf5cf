#include "app/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace orvanta {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : file_(::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (file_ < 0) {
        throw std::runtime_error(fmt::format("Cannot use the folder {}: {}.", folder.string(),
                                             std::generic_category().message(errno)));
    }
    if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    ::close(file_);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("Orvanta is already running with this folder: {}.", folder.string()));
    throw std::runtime_error(fmt::format("Cannot lock the folder {}: {}.", folder.string(),
                                         std::generic_category().message(reason)));
}

FolderLock::~FolderLock() {
    ::close(file_);
}

} // namespace orvanta
