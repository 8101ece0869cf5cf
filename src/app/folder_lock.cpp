#include "app/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace orvanta {
namespace {

struct LockFile {
    const char* name;
    /// Why the folder cannot be used while another process holds the lock.
    const char* held;
};

constexpr LockFile gameFiles{".game.lock", "Orvanta is already running with this folder"};
// The name that earlier versions of the game take for the whole folder, so that they and this one keep off
// each other's database.
constexpr LockFile database{".lock", "Orvanta or another back end is using the database in this folder"};

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Guarded guarded) {
    const LockFile& lock = guarded == Guarded::GameFiles ? gameFiles : database;
    file_ = ::open((folder / lock.name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file_ < 0 && errno == ELOOP) {
        throw std::runtime_error(
            fmt::format("Cannot use the folder {}: its {} is a symbolic link.", folder.string(), lock.name));
    }
    if (file_ < 0) {
        throw std::runtime_error(fmt::format("Cannot use the folder {}: {}.", folder.string(),
                                             std::generic_category().message(errno)));
    }
    if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    ::close(file_);
    if (reason == EWOULDBLOCK) throw std::runtime_error(fmt::format("{}: {}.", lock.held, folder.string()));
    throw std::runtime_error(fmt::format("Cannot lock the folder {}: {}.", folder.string(),
                                         std::generic_category().message(reason)));
}

FolderLock::~FolderLock() {
    ::close(file_);
}

} // namespace orvanta
