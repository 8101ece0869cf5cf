#include "backend/kept_answers.h"

#include "backend/request.h"
#include "backend/rulebook.h"
#include "backend/secrets.h"
#include "services/protocol.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {
namespace {

constexpr std::int64_t surplusForgottenAtOnce = 10;

} // namespace

void checkKey(const HttpRequest& request) {
    const std::string key = headerOf(request, idempotencyKeyHeader);
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    require(key.size() <= longestKey && std::ranges::all_of(key, printable),
            fmt::format("A key has at most {} characters of printable ASCII.", longestKey),
            Refusal::BadRequest);
}

std::optional<KeyedCall> keyedCall(const HttpRequest& request, PlayerId player) {
    std::string key = headerOf(request, idempotencyKeyHeader);
    if (key.empty()) return std::nullopt;
    // The url with its query, where arguments may be as well as in the body.
    std::string fingerprint = tokenHash(fmt::format("{}\n{}", request.url, request.body));
    return KeyedCall{std::move(player), std::move(key), std::move(fingerprint)};
}

std::optional<HttpResponse> keptAnswer(Transaction& transaction, const KeyedCall& call) {
    const auto row = transaction.store.first(
        "SELECT fingerprint, status, body FROM kept_answers WHERE player = ? AND key = ? AND at > ?",
        {call.player, call.key, storedTime(transaction.now - answersKeptFor)});
    if (!row) return std::nullopt;
    require(row->text(0) == call.fingerprint, "This key belongs to another call.", Refusal::Conflict);
    // A function answers with text, and refuses with a JSON error.
    const auto status = static_cast<int>(row->number(1));
    HttpResponse answer = HttpResponse{status}.ok() ? textResponse(row->text(2)) : jsonResponse(row->text(2));
    answer.status = status;
    return answer;
}

void keepAnswer(Transaction& transaction, const KeyedCall& call, const HttpResponse& answer) {
    const std::int64_t aged = storedTime(transaction.now - answersKeptFor);
    transaction.store.run("DELETE FROM kept_answers WHERE player = ? AND key = ? AND at <= ?",
                          {call.player, call.key, aged});
    transaction.store.run("INSERT INTO kept_answers VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                          {call.player, call.key, call.fingerprint, std::int64_t{answer.status}, answer.body,
                           storedTime(transaction.now)});
    // A few at a time, so that a call never waits long for it, even when a bound was lowered.
    transaction.store.run(
        "DELETE FROM kept_answers WHERE player = ?1 AND key IN (SELECT key FROM kept_answers "
        "WHERE player = ?1 ORDER BY at, key LIMIT min(?3, max(0, (SELECT count(*) FROM "
        "kept_answers WHERE player = ?1) - ?2)))",
        {call.player, std::int64_t{answersKeptPerPlayer}, std::int64_t{surplusForgottenAtOnce}});
}

bool forgetAgedAnswers(Transaction& transaction, int most) {
    const auto aged =
        transaction.store.run("SELECT player, key FROM kept_answers WHERE at <= ? LIMIT ?",
                              {storedTime(transaction.now - answersKeptFor), std::int64_t{most}});
    for (const Store::Row& row : aged) {
        transaction.store.run("DELETE FROM kept_answers WHERE player = ? AND key = ?",
                              {row.text(0), row.text(1)});
    }
    return std::ssize(aged) == most;
}

} // namespace orvanta
