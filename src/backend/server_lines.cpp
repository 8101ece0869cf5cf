/*
 * Keeps each connection's place as a list iterator, so that moving or leaving takes constant time,
 * and counts the members apart from the lists.
 */
#include "backend/server_lines.h"

#include <algorithm>
#include <vector>

namespace orvanta {

ConnectionLines::Place ConnectionLines::join(std::shared_ptr<Connection> connection, Line line) {
    ++size_;
    auto& members = (*this)[line];
    return members.insert(members.end(), std::move(connection));
}

void ConnectionLines::move(Place place, Line from, Line to) {
    (*this)[to].splice((*this)[to].end(), (*this)[from], place);
}

void ConnectionLines::leave(Place place, Line line) {
    --size_;
    (*this)[line].erase(place);
}

Connection* ConnectionLines::firstToGo() const {
    // Busy is the last line, so its value, 4, is the number of lines before it, searched here from
    // Lingering to Playing.
    const auto evictable = std::span(lines_).first(static_cast<std::size_t>(Line::Busy));
    const auto line =
        std::ranges::find_if(evictable, [](const Members& members) { return !members.empty(); });
    return line == evictable.end() ? nullptr : line->front().get();
}

// Copies the pointers, so the caller may close connections while walking the result.
std::vector<std::shared_ptr<Connection>> ConnectionLines::all() const {
    std::vector<std::shared_ptr<Connection>> all;
    for (const Members& members : lines_) all.insert(all.end(), members.begin(), members.end());
    return all;
}

} // namespace orvanta
