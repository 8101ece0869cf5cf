/*
 * Builds the game's Rulebook by handing one object to each subsystem's function in turn, and holds
 * the sums of BonusSheet and the makers of replies with status 200.
 */
#include "backend/rulebook.h"

#include "engine/numbers.h"

namespace orvanta {
namespace {

HttpResponse success(std::string body, std::string contentType) {
    return {.status = 200, .body = std::move(body), .contentType = std::move(contentType)};
}

} // namespace

void BonusSheet::add(int kind, int percent) {
    int& total = bonus.TotalBonus.at(kind);
    // Summed in 64 bits and then saturated, so that many large shares cannot overflow the int. A
    // kind outside the totals throws from at().
    total = saturate(std::int64_t{total} + percent);
}

bool BonusSheet::running(Instant from, Instant until) {
    if (at >= until) return false;
    // With at = 5, a span from 8 to 12 notes 8 and one from 3 to 9 notes 9; the earliest wins.
    nextChange = std::min(nextChange, at < from ? from : until);
    return at >= from;
}

HttpResponse htmlResponse(std::string page) {
    return success(std::move(page), "text/html; charset=utf-8");
}

HttpResponse jsonResponse(std::string document) {
    return success(std::move(document), "application/json");
}

HttpResponse textResponse(std::string text) {
    return success(std::move(text), "text/plain; charset=utf-8");
}

Rulebook gameRulebook() {
    Rulebook rulebook;
    addSessionEndpoints(rulebook);
    addWalletEndpoints(rulebook);
    addCityEndpoints(rulebook);
    addMissionsEndpoints(rulebook);
    addCollectionEndpoints(rulebook);
    addEconomyEndpoints(rulebook);
    addTavernEndpoints(rulebook);
    return rulebook;
}

} // namespace orvanta
