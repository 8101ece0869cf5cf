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
    const auto present = presentHeaderOf(request, idempotencyKeyHeader);
    if (!present) return;
    const std::string& key = *present;
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    // Two readers could take " a" and "a" for one key or for two. A blank key arrives empty from a parser
    // that trims it, and is not the same as no key: each try of the call would run again.
    const bool trimmed = !key.empty() && key.front() != ' ' && key.back() != ' ';
    require(key.size() <= longestKey && std::ranges::all_of(key, printable) && trimmed,
            fmt::format("A key has 1 to {} characters of printable ASCII, and no space at either end.",
                        longestKey),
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
    transaction.store.run("INSERT INTO kept_answers VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                          "(SELECT coalesce(max(written), 0) + 1 FROM kept_answers WHERE player = ?1), ?7) "
                          "ON CONFLICT DO NOTHING",
                          {call.player, call.key, call.fingerprint, std::int64_t{answer.status}, answer.body,
                           storedTime(transaction.now), std::ssize(answer.body)});
    // The earliest kept go first, a few at a time, so that a call never waits long for it, even when a bound
    // was lowered.
    transaction.store.run(
        "DELETE FROM kept_answers WHERE player = ?1 AND key IN (SELECT key FROM (SELECT key, written, "
        "row_number() OVER later AS place, sum(size) OVER later AS held FROM kept_answers WHERE player = ?1 "
        "WINDOW later AS (ORDER BY written DESC, key DESC)) WHERE key != ?2 AND (place > ?3 OR held > ?4) "
        "ORDER BY written, key LIMIT ?5)",
        {call.player, call.key, std::int64_t{answersKeptPerPlayer}, answerBytesKeptPerPlayer,
         surplusForgottenAtOnce});
}

bool forgetAgedAnswers(Transaction& transaction, int most) {
    transaction.store.run("DELETE FROM kept_answers WHERE (player, key) IN "
                          "(SELECT player, key FROM kept_answers WHERE at <= ? LIMIT ?)",
                          {storedTime(transaction.now - answersKeptFor), std::int64_t{most}});
    return transaction.store.number("SELECT changes()") == most;
}

} // namespace orvanta
