#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>

namespace orvanta {

/// The element, or null when the index, which may come from a reply or a selection, is out of range.
template <std::ranges::random_access_range Range>
constexpr auto* elementAt(Range& range, std::int64_t index) {
    return index >= 0 && index < std::ssize(range) ? &range[index] : nullptr;
}

/// A copy of the element, or the fallback when the index is out of range.
template <std::ranges::random_access_range Range, class Value = std::ranges::range_value_t<Range>>
constexpr Value valueAt(const Range& range, std::int64_t index, std::type_identity_t<Value> fallback = {}) {
    return index >= 0 && index < std::ssize(range) ? Value(range[index]) : fallback;
}

/// The position of the first equal element, or -1.
template <std::ranges::range Range, class Value>
constexpr int indexOf(const Range& range, const Value& value) {
    int index = 0;
    for (const auto& element : range) {
        if (element == value) return index;
        ++index;
    }
    return -1;
}

} // namespace orvanta
