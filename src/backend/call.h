#pragma once

#include "engine/json.h"
#include "engine/random.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta {

using PlayerId = std::string;

/// Ends a call. Nothing that the call did is kept, and the player gets the code and the message.
class Refusal : public std::runtime_error {
public:
    enum Code {
        BadRequest = 400,
        Unauthorized = 401,
        Forbidden = 403,
        NotFound = 404,
        Conflict = 409,
        NotEnoughGold = 10001
    };

    Refusal(Code refusalCode, const std::string& message) : std::runtime_error(message), code(refusalCode) {}

    Code code;
};

/// Refuses the call unless the game's state allows it.
void require(bool condition, std::string_view message, Refusal::Code code = Refusal::Conflict);

/// A record that the store keeps whole, as JSON, under its name.
template <class T>
concept Document = json::Record<T> && requires { std::string_view{T::documentName}; };

/// One request, inside its transaction: who asks, when, with what, and all the state it may touch.
/// Documents are loaded on first use, start out default-constructed, stay at one address for the whole
/// call, and are written back at its end if they changed.
class Call {
public:
    /// Empty for the requests that need no sign-in, such as those of the wallet pages.
    const PlayerId& player() const;
    Instant now() const;
    Random& random();

    // An argument that is absent, malformed or out of range refuses the call. Numbers may come as texts.
    std::string textArgument(std::string_view name) const;
    std::int64_t int64Argument(std::string_view name) const;
    int intArgument(std::string_view name, int lowest, int highest) const;
    template <class T>
    T recordArgument(std::string_view name) const;

    /// The caller's document.
    template <Document T>
    T& own();
    /// Another player's document.
    template <Document T>
    T& of(const PlayerId& player);
    /// A document of the world; the key tells several of one kind apart, such as the weeks of a lottery.
    template <Document T>
    T& shared(const std::string& key = {});

    std::vector<PlayerId> allPlayers();

    // Gold, in hundredths, moves only through the ledger. The reason is kept with the entry.
    std::int64_t gold();
    /// Refuses the call when the caller has less.
    void charge(std::int64_t hundredths, std::string_view reason);
    void pay(std::int64_t hundredths, std::string_view reason);
    /// Pays a reward that has an identity, such as a deposit. Returns false if it was paid before.
    bool payOnce(std::int64_t hundredths, std::string_view reason, std::string_view rewardId);

    // Leaderboards.
    void addScore(std::string_view board, std::int64_t points);
    std::int64_t score(std::string_view board, const PlayerId& player);
    std::int64_t totalScore(std::string_view board);
};

} // namespace orvanta
