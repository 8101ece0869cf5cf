#pragma once

// What each subsystem tells of its figures for the protocol's document. Each subsystem writes its own, beside
// its rules (`src/<subsystem>/<subsystem>_figures.cpp`); `figureReference` only gathers them.

#include "collection/item_rules.h"

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::figures {

/// A row of the price table: what a function charges, and the constants that decide it.
struct Price {
    std::string_view function;
    std::string gold;
    std::string_view from;
};

/// A row of the table of limits.
struct Limit {
    std::string_view what;
    std::string value;
    std::string_view from;
};

/// What one subsystem writes into the document.
struct Figures {
    std::vector<Price> prices;
    /// Paragraphs that follow the price table.
    std::string priceNotes;
    /// Sections of their own, each with its heading.
    std::vector<std::string> sections;
    std::vector<Limit> limits;
};

Figures sessionFigures();
Figures cityFigures();
Figures missionsFigures();
Figures collectionFigures();
Figures economyFigures();
Figures tavernFigures();

/// The name of a kind of bonus, as the source spells it.
std::string_view kindName(int kind);
/// What a reward's `typeReward` gives, in words.
std::string_view rewardKindName(int kind);

template <class Range, class Show>
std::string joined(const Range& range, Show show, std::string_view separator = ", ") {
    std::string out;
    for (const auto& item : range) out += fmt::format("{}{}", out.empty() ? "" : separator, show(item));
    return out;
}

template <class Range>
std::string joined(const Range& range) {
    return joined(range, [](const auto& item) { return fmt::format("{}", item); });
}

std::string kindNames(const auto& kinds) {
    return joined(kinds, [](int kind) { return fmt::format("`{}`", kindName(kind)); });
}

template <class Rep, class Period>
std::string hoursOf(std::chrono::duration<Rep, Period> span) {
    return fmt::format("{} hours", std::chrono::duration_cast<std::chrono::hours>(span).count());
}

template <class Rep, class Period>
std::string daysOf(std::chrono::duration<Rep, Period> span) {
    return fmt::format("{} days", std::chrono::duration_cast<std::chrono::days>(span).count());
}

/// "2000 for 1 to 14, 4000 for 15 to 28": the runs of equal prices.
template <class PriceOf>
std::string priceRuns(int first, int last, PriceOf price, std::string_view unit) {
    std::string out;
    for (int from = first; from <= last;) {
        int to = from;
        while (to < last && price(to + 1) == price(from)) ++to;
        out += fmt::format("{}{} gold for {} {} to {}", out.empty() ? "" : ", ", price(from), unit, from, to);
        from = to + 1;
    }
    return out;
}

/// "10 Rare, 20 Epic, 30 Legendary": one value for each rarity of an item.
std::string byRarity(const auto& values) {
    std::string out;
    for (std::size_t rarity = 0; rarity < values.size(); ++rarity)
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", values[rarity], itemRarityNames.at(rarity));
    return out;
}

} // namespace orvanta::figures
