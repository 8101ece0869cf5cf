#include "backend/kept_answers.h"

#include "backend/request.h"
#include "backend/rulebook.h"
#include "backend/secrets.h"
#include "services/protocol.h"

#include <fmt/core.h>

namespace orvanta {

std::optional<KeyedCall> keyedCall(const HttpRequest& request, PlayerId player) {
    std::string key = headerOf(request, idempotencyKeyHeader);
    if (key.empty()) return std::nullopt;
    std::string fingerprint = tokenHash(fmt::format("{}\n{}", pathOf(request), request.body));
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
    transaction.store.run("DELETE FROM kept_answers WHERE player = ? AND at <= ?",
                          {call.player, storedTime(transaction.now - answersKeptFor)});
    transaction.store.run("INSERT INTO kept_answers VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                          {call.player, call.key, call.fingerprint, std::int64_t{answer.status}, answer.body,
                           storedTime(transaction.now)});
}

} // namespace orvanta
