#pragma once

#include <memory>
#include <string>

namespace orvanta {

class Backend;

/// Serves a back end over HTTP, on loopback only, from threads of its own for as long as it lives.
class BackendServer {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    explicit BackendServer(Backend& backend, int port = 0);
    ~BackendServer();

    /// Such as "http://127.0.0.1:40123".
    std::string address() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace orvanta
