#pragma once

// A server function's answer, kept under the key that its request carries, so that a call which is tried
// again after its reply was lost takes effect once and gets the same answer.

#include "backend/transaction.h"
#include "engine/http_client.h"

namespace orvanta {

/// How long an answer is kept for the tries that may follow.
inline constexpr Duration answersKeptFor = 24h;

/// One logical call of a player's.
struct KeyedCall {
    PlayerId player;
    std::string key;
    /// Of the function and its arguments, which every try of the call repeats.
    std::string fingerprint;
};

/// The answers kept of one player, the newest, in number and in bytes. A game has a few calls under way at a
/// time, and an answer is some kilobytes.
inline constexpr int answersKeptPerPlayer = 1000;
inline constexpr std::int64_t answerBytesKeptPerPlayer = 4 << 20;
inline constexpr std::size_t longestKey = 255;

/// Refuses a key that is empty, too long, not printable ASCII, blank or with spaces at either end. No key
/// header is good too.
void checkKey(const HttpRequest& request);

/// None when the request carries no key.
std::optional<KeyedCall> keyedCall(const HttpRequest& request, PlayerId player);

/// The answer to an earlier try, while it is kept. Refuses another function or other arguments under the
/// same key, as the client has then mixed up two calls.
std::optional<HttpResponse> keptAnswer(Transaction& transaction, const KeyedCall& call);

/// Keeps the answer, and forgets the player's earliest kept past the bounds, though never this one.
void keepAnswer(Transaction& transaction, const KeyedCall& call, const HttpResponse& answer);

/// Forgets at most `most` answers, of any player, that are older than a day. Gives whether more may be left.
bool forgetAgedAnswers(Transaction& transaction, int most);

} // namespace orvanta
