#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace orvanta {

class Backend;

/// Serves a back end over HTTP, on loopback only, to the programs of the user who runs it, from threads of
/// its own for as long as it lives.
class BackendServer {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when the port cannot be had. With no bound on the
    /// connections held at once, it holds as many as its limit of open files allows; tests choose fewer.
    explicit BackendServer(Backend& backend, int port = 0, std::size_t mostConnections = 0);
    ~BackendServer();

    /// Such as "http://127.0.0.1:40123".
    std::string address() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace orvanta
