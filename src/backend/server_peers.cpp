#include "backend/server_peers.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace orvanta {
namespace {

/// The kernel answers at once; the bound is for a kernel that never does.
constexpr timeval patience{.tv_sec = 1, .tv_usec = 0};

struct DiagnosisRequest {
    nlmsghdr header;
    inet_diag_req_v2 body;
};

/// A descriptor that is closed at the end of the scope.
struct OwnedSocket {
    explicit OwnedSocket(int descriptor) : descriptor(descriptor) {}
    OwnedSocket(const OwnedSocket&) = delete;
    OwnedSocket& operator=(const OwnedSocket&) = delete;
    ~OwnedSocket() {
        if (descriptor >= 0) ::close(descriptor);
    }
    int descriptor;
};

sockaddr_in socketAddressOf(Ipv4End end) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(end.port);
    address.sin_addr.s_addr = htonl(end.address);
    return address;
}

std::optional<Ipv4End> endOf(int descriptor, bool peer) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(descriptor, generic, &size) : ::getsockname(descriptor, generic, &size)) != 0) {
        return std::nullopt;
    }
    return Ipv4End{ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

/// A connection of this process's own over loopback, for asking the kernel about a socket whose owner is
/// known. Gives the connecting end and the listening one.
std::optional<std::pair<Ipv4End, Ipv4End>> ownConnection(const OwnedSocket& listening,
                                                         const OwnedSocket& connecting) {
    const sockaddr_in loopback = socketAddressOf({INADDR_LOOPBACK, 0});
    if (::bind(listening.descriptor, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback) != 0 ||
        ::listen(listening.descriptor, 1) != 0) {
        return std::nullopt;
    }
    const auto listeningEnd = endOf(listening.descriptor, false);
    if (!listeningEnd) return std::nullopt;
    const sockaddr_in target = socketAddressOf(*listeningEnd);
    // Completes from the listener's backlog, without an accept.
    if (::connect(connecting.descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        return std::nullopt;
    }
    const auto connectingEnd = endOf(connecting.descriptor, false);
    if (!connectingEnd) return std::nullopt;
    return std::pair{*connectingEnd, *listeningEnd};
}

} // namespace

PeerOwners::PeerOwners() : socket_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {
    if (socket_ < 0) return;
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const OwnedSocket listening(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const OwnedSocket connecting(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (listening.descriptor < 0 || connecting.descriptor < 0) return;
    const auto ends = ownConnection(listening, connecting);
    canTell_ = ends && ownerOf(ends->first, ends->second) == ::geteuid();
}

PeerOwners::~PeerOwners() {
    if (socket_ >= 0) ::close(socket_);
}

std::optional<uid_t> PeerOwners::ownerOf(Ipv4End peer, Ipv4End local) {
    if (socket_ < 0) return std::nullopt;
    DiagnosisRequest request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // Not a dump: the kernel looks up the one socket with these ends.
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.header.nlmsg_seq = ++sequence_;
    request.body.sdiag_family = AF_INET;
    request.body.sdiag_protocol = IPPROTO_TCP;
    request.body.idiag_states = ~0U;
    request.body.id.idiag_sport = htons(peer.port);
    request.body.id.idiag_dport = htons(local.port);
    request.body.id.idiag_src[0] = htonl(peer.address);
    request.body.id.idiag_dst[0] = htonl(local.address);
    request.body.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket_, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&kernel),
                 sizeof kernel) != static_cast<ssize_t>(sizeof request)) {
        return std::nullopt;
    }
    alignas(nlmsghdr) std::array<char, 8192> reply{};
    // An answer to an earlier question that came too late is passed over.
    while (true) {
        const ssize_t size = ::recv(socket_, reply.data(), reply.size(), 0);
        if (size <= 0) return std::nullopt;
        const auto received = static_cast<std::size_t>(size);
        for (std::size_t at = 0; at + sizeof(nlmsghdr) <= received;) {
            nlmsghdr message{};
            std::memcpy(&message, reply.data() + at, sizeof message);
            if (message.nlmsg_len < sizeof message || at + message.nlmsg_len > received) break;
            const char* data = reply.data() + at + NLMSG_HDRLEN;
            at += NLMSG_ALIGN(message.nlmsg_len);
            if (message.nlmsg_seq != sequence_) continue;
            if (message.nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                message.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
                // NLMSG_ERROR, such as when there is no such socket.
                return std::nullopt;
            }
            inet_diag_msg found{};
            std::memcpy(&found, data, sizeof found);
            // A socket that its program has closed, and one waiting out its time, have lost their owner:
            // the kernel reports nobody's, or root's.
            if (found.idiag_inode == 0) return std::nullopt;
            return found.idiag_uid;
        }
    }
}

} // namespace orvanta
