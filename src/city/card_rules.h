#pragma once

#include <array>
#include <string_view>

namespace orvanta {

inline constexpr int TOTAL_CARDS = 25;
inline constexpr int cardsInOffer = 3;
inline constexpr int cardSlotCount = 10;
inline constexpr int cardRerolls = 3;
/// Gold.
inline constexpr int cardRerollCost = 100;
/// Percent that a card adds to its first two kinds of bonus, and takes from the third.
inline constexpr int cardBonus = 10;

struct CardTraits {
    std::string_view title;
    int firstRaised;
    int secondRaised;
    int lowered;
};

/// By card number.
extern const std::array<CardTraits, TOTAL_CARDS> bonusCards;

/// What the cards call a kind of bonus.
std::string_view cardBonusText(int kind);

} // namespace orvanta
