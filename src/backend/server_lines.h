#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace orvanta {

class Connection;

/// Where a connection is in its life.
enum class ConnectionState {
    /// For its next request, or its first.
    Awaiting,
    ReadingHeader,
    ReadingBody,
    Answering,
    Writing,
    /// From a refusal on: while the refusal is written, and then while what the client still sends is read
    /// and dropped.
    Lingering,
};

/// What a connection has earned by the calls that it carried.
enum class Standing {
    /// Has never been answered.
    Stranger,
    /// Has been answered, though never a call that the back end let in as a signed-in player's.
    Answered,
    /// Has carried a call of a signed-in player that the back end authorised.
    Playing,
};

/// A call that the back end authorised earns a connection a player's standing; any other answer keeps the
/// standing that it had, so that a renewal without a token does not lose it.
constexpr Standing standingAfter(Standing before, bool authorised) {
    return authorised ? Standing::Playing : std::max(before, Standing::Answered);
}

/// The lines of connections at the cap, in the order in which they go to make room for a newcomer.
enum class Line {
    Lingering,
    /// Has not sent a whole request since it was last answered, if ever: a client that is slow on purpose
    /// looks just like this.
    Unsent,
    /// Waits for its next request, and was answered for nobody.
    Idle,
    /// Waits for its next request, and carried a signed-in player's call.
    Playing,
    /// Being answered, or its answer written. These never go for a newcomer; the deadline of the write
    /// closes one that the client does not read.
    Busy,
};
inline constexpr std::size_t lineCount = static_cast<std::size_t>(Line::Busy) + 1;

/// Each state has its line. Whatever a connection carried before, it proves nothing while its next
/// request is half sent: otherwise a signed-in neighbour could hold many connections with a header each.
constexpr Line lineOf(ConnectionState state, Standing standing) {
    switch (state) {
    case ConnectionState::Lingering:
        return Line::Lingering;
    case ConnectionState::ReadingHeader:
    case ConnectionState::ReadingBody:
        return Line::Unsent;
    case ConnectionState::Awaiting:
        if (standing == Standing::Playing) return Line::Playing;
        return standing == Standing::Answered ? Line::Idle : Line::Unsent;
    case ConnectionState::Answering:
    case ConnectionState::Writing:
        break;
    }
    return Line::Busy;
}

/// Holds every open connection, each in exactly one line, the one that joined its line first at the front.
/// The lines own the connections: one that leaves them is gone once its last handler has run.
class ConnectionLines {
public:
    using Members = std::list<std::shared_ptr<Connection>>;
    using Place = Members::iterator;

    Place join(std::shared_ptr<Connection> connection, Line line);
    /// Keeps the place valid, at the back of the other line.
    void move(Place place, Line from, Line to);
    void leave(Place place, Line line);

    std::size_t size() const { return size_; }
    /// The one to close for a newcomer, or none when every connection is busy.
    Connection* firstToGo() const;

    Members& operator[](Line line) { return lines_.at(static_cast<std::size_t>(line)); }
    /// Of every line, such as to hang up on all of them.
    std::vector<std::shared_ptr<Connection>> all() const;

private:
    std::array<Members, lineCount> lines_;
    std::size_t size_ = 0;
};

} // namespace orvanta
