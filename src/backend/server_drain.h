#pragma once

#include "backend/server_limits.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <deque>
#include <functional>

namespace orvanta {

/// Where refused connections read and drop what their clients still send, each in its turn, so that all of
/// them together take a bounded share of the network's thread however fast they send.
class Drain {
public:
    explicit Drain(boost::asio::io_context& network) : turn_(network) {}

    /// Runs `read` now if this turn has room, or in a later turn, in the order asked. A read that is no
    /// longer wanted by then does nothing. The share is counted in reads begun, a buffer's worth each, since
    /// they complete later on this same thread.
    void readWithinShare(std::function<void()> read);
    void stop();

    /// For what is read and dropped. Any connection may read into it.
    std::array<char, server_limits::drainSize> buffer{};

private:
    void nextTurn();

    boost::asio::steady_timer turn_;
    std::size_t left_ = server_limits::drainShare;
    bool turnAwaited_ = false;
    std::deque<std::function<void()>> waiting_;
};

} // namespace orvanta
