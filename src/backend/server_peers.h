#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace orvanta {

/// One end of a TCP connection over IPv4, in the host's byte order.
struct Ipv4End {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

/// Which local user holds the other end of a TCP connection on this machine, as the kernel's socket
/// diagnostics tell it. Asked from one thread at a time.
class PeerOwners {
public:
    /// Asks the kernel once about a connection of its own, so that `canTell` says whether it answers at all.
    PeerOwners();
    ~PeerOwners();
    PeerOwners(const PeerOwners&) = delete;
    PeerOwners& operator=(const PeerOwners&) = delete;

    /// False where the machine has no socket diagnostics, as in some sandboxes.
    bool canTell() const { return canTell_; }

    /// The owner of the socket at `peer` that is connected to `local`. None when the kernel knows no such
    /// socket, or when no program holds it any more: a socket whose program has closed it has no owner to
    /// tell.
    std::optional<uid_t> ownerOf(Ipv4End peer, Ipv4End local);

private:
    int socket_ = -1;
    std::uint32_t sequence_ = 0;
    bool canTell_ = false;
};

} // namespace orvanta
