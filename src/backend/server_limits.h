#pragma once

#include <chrono>
#include <cstddef>

/// What the back end's server holds for its callers at most, and for how long. The protocol document shows
/// these figures as they stand here.
namespace orvanta::server_limits {

inline constexpr std::size_t largestBody = 1 << 20;
inline constexpr std::size_t largestHeader = 8 << 10;
/// Only requests that are being answered take a thread. A game and its web view send a few at a time; the
/// rest are for neighbours who are slow on purpose, such as with wrong passwords.
inline constexpr std::size_t requestThreads = 32;
/// How long a connection may wait for its next request, and a request take to arrive whole.
inline constexpr std::chrono::seconds idleTimeout{5};
inline constexpr std::chrono::seconds writeTimeout{10};
inline constexpr std::chrono::milliseconds idleSweepInterval{250};
/// After a refusal, what the client may still send is read and dropped for a while, so that it hears the
/// answer rather than a reset: a simple client sends all of a large body before it reads.
inline constexpr std::chrono::seconds lingerTimeout{2};
inline constexpr std::size_t largestLinger = 64 << 20;
inline constexpr std::size_t drainSize = 64 << 10;
/// What all lingering connections together may have read and dropped, each turn of the drain in turn: a
/// client that sends a large body alone is read at 64 MiB a second, and a thousand that send garbage on
/// purpose take no more of the network's thread than that.
inline constexpr std::size_t drainShare = 640 << 10;
inline constexpr std::chrono::milliseconds drainTurnInterval{10};
inline constexpr std::chrono::milliseconds acceptRetry{50};
/// Files kept for the database, the game's own files and its connections elsewhere.
inline constexpr std::size_t filesSpared = 256;
inline constexpr std::size_t fewestConnections = 16;
/// An idle connection costs some kilobytes.
inline constexpr std::size_t mostConnectionsEver = 10'000;
inline constexpr std::chrono::minutes tidyingInterval{10};
inline constexpr std::size_t crowdWorthGivingBack = 256;
/// Connections of other users of the machine are turned away at the door, and counted in one line a while.
inline constexpr std::chrono::minutes strangersReportInterval{1};

} // namespace orvanta::server_limits
