#pragma once

#include "engine/json.h"
#include "engine/random.h"
#include "services/function_protocol.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta {

struct Rulebook;
class Transaction;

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
        TooManyRequests = 429,
        NotEnoughGold = 10001
    };

    Refusal(Code refusalCode, const std::string& message, std::chrono::seconds wait = {})
        : std::runtime_error(message), code(refusalCode), retryAfter(wait) {}

    Code code;
    /// For a refusal that a later try would not meet, such as one of too many tries.
    std::chrono::seconds retryAfter;
};

/// Refuses the call unless the game's state allows it.
void require(bool condition, std::string_view message, Refusal::Code code = Refusal::Conflict);

/// A record that the store keeps whole, as JSON, under its name:
///
///     struct LotteryBook {
///         static constexpr std::string_view documentName = "lottery";
///         int tickets = 0;
///     };
///     ORVANTA_RECORD(LotteryBook, tickets)
template <class T>
concept Document = json::Record<T> && requires { std::string_view{T::documentName}; };

/// How the store reads, writes, copies and compares one kind of document.
struct DocumentKind {
    std::string_view name;
    /// No text gives a default-constructed document.
    std::shared_ptr<void> (*read)(std::string_view text);
    std::string (*write)(const void* document);
    std::shared_ptr<void> (*copy)(const void* document);
    /// Whether the two would be written alike.
    bool (*same)(const void* one, const void* other);
};

template <Document T>
inline constexpr DocumentKind documentKind{
    T::documentName,
    [](std::string_view text) -> std::shared_ptr<void> {
        return std::make_shared<T>(text.empty() ? T{} : fromJson<T>(text));
    },
    [](const void* document) { return toJson(*static_cast<const T*>(document)); },
    [](const void* document) -> std::shared_ptr<void> {
        return std::make_shared<T>(*static_cast<const T*>(document));
    },
    [](const void* one, const void* other) {
        return json::same(*static_cast<const T*>(one), *static_cast<const T*>(other));
    }};

/// A request's arguments, each as its text. One that was sent as null is absent.
using CallArguments = std::map<std::string, std::string, std::less<>>;

/// One request, inside its transaction: who asks, when, with what, and all the state it may touch.
/// Documents are loaded on first use, start out default-constructed, stay at one address for the whole
/// call, and are written back at its end if they changed.
class Call {
public:
    Call(Transaction& transaction, PlayerId player, CallArguments arguments = {});

    /// Empty for the requests that need no sign-in, such as those of the wallet pages.
    const PlayerId& player() const { return player_; }
    Instant now() const;
    Random& random();
    const Rulebook& rulebook() const;

    /// The same transaction with another player as the caller, say to pay them. Their town is not caught up.
    Call actingFor(PlayerId player) { return {transaction_, std::move(player)}; }

    // An argument that is absent, malformed or out of range refuses the call. Numbers may come as texts.
    bool hasArgument(std::string_view name) const { return arguments_.contains(name); }
    std::string textArgument(std::string_view name) const;
    std::int64_t int64Argument(std::string_view name) const;
    int intArgument(std::string_view name, int lowest, int highest) const;
    template <class T>
    T recordArgument(std::string_view name) const {
        try {
            return fromJson<T>(textArgument(name));
        } catch (const ReadError&) {
            refuseArgument(name);
        }
    }

    /// A declared argument, read as its declared type.
    template <class T>
    ArgumentValue<T> argument(Parameter<T> declared) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return textArgument(declared.name);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return int64Argument(declared.name);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (!hasArgument(declared.name)) return std::nullopt;
            return textArgument(declared.name);
        } else {
            static_assert(json::Record<T>,
                          "A number of type int has its range: argument(declared, lowest, highest)");
            return recordArgument<T>(declared.name);
        }
    }
    template <class T>
        requires std::is_same_v<ArgumentValue<T>, int>
    int argument(Parameter<T> declared, int lowest, int highest) const {
        return intArgument(declared.name, lowest, highest);
    }

    /// The caller's document.
    template <Document T>
    T& own() {
        return of<T>(player_);
    }
    /// Another player's document.
    template <Document T>
    T& of(const PlayerId& player) {
        return *static_cast<T*>(playerDocument(documentKind<T>, player));
    }
    /// A document of the world; the key tells several of one kind apart, such as the weeks of a lottery.
    template <Document T>
    T& shared(const std::string& key = {}) {
        return *static_cast<T*>(worldDocument(documentKind<T>, key));
    }
    /// The same for reading only, which spares a large document the search for changes.
    template <Document T>
    const T& readShared(const std::string& key = {}) {
        return *static_cast<const T*>(readWorldDocument(documentKind<T>, key));
    }

    /// In the order in which they joined.
    std::vector<PlayerId> allPlayers();
    /// The wallet account that a player signs in with; empty for a guest.
    std::string userName(const PlayerId& player);
    std::string userName() { return userName(player_); }
    /// The name that the leaderboards list, such as "BraveFalcon#1234".
    std::string playerName(const PlayerId& player);
    /// The name chosen in the profile, or else the player name up to its '#'.
    std::string displayName(const PlayerId& player);
    std::string displayName() { return displayName(player_); }

    // Gold, in hundredths, moves only through the ledger. The reason is kept with the entry.
    std::int64_t gold();
    /// Refuses the call when the caller has less.
    void charge(std::int64_t hundredths, std::string_view reason);
    /// Refuses the call when the balance would no longer fit in the 32 bits that the game reads.
    void pay(std::int64_t hundredths, std::string_view reason);
    /// Pays a reward that has an identity, such as a deposit. Returns false if the caller has had it.
    bool payOnce(std::int64_t hundredths, std::string_view reason, std::string_view rewardId);

    // Leaderboards. A player with no entry has a score of 0.
    void addScore(std::string_view board, std::int64_t points);
    std::int64_t score(std::string_view board, const PlayerId& player);
    /// 0 for the first place.
    int rank(std::string_view board, const PlayerId& player);
    std::int64_t totalScore(std::string_view board);

    /// For the back end's core; endpoints need only the members above.
    Transaction& transaction() { return transaction_; }

private:
    [[noreturn]] static void refuseArgument(std::string_view name);
    void* playerDocument(const DocumentKind& kind, const PlayerId& player);
    void* worldDocument(const DocumentKind& kind, const std::string& key);
    const void* readWorldDocument(const DocumentKind& kind, const std::string& key);

    Transaction& transaction_;
    PlayerId player_;
    CallArguments arguments_;
};

} // namespace orvanta
