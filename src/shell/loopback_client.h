#pragma once

#include "engine/http_client.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace orvanta {

/// Plain HTTP/1.1 to a server on this machine, over a few connections that are kept open, on the calling
/// thread. Qt's network access hands every request to a thread of its own and back, which on loopback costs
/// several times what the server takes to answer.
class LoopbackClient {
public:
    LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    ~LoopbackClient();

    /// The url is "http://HOST:PORT/PATH".
    Task<HttpResponse> send(HttpRequest request);

private:
    class Connection;
    struct Exchange;

    void dispatch(std::unique_ptr<Exchange> exchange);
    /// Called by a connection that is free again, or gone; it may be deleted by then.
    void carryOn(Connection& connection, bool gone);

    /// By "HOST:PORT".
    std::map<std::string, std::vector<std::unique_ptr<Connection>>> connections_;
    std::map<std::string, std::deque<std::unique_ptr<Exchange>>> waiting_;
};

} // namespace orvanta
