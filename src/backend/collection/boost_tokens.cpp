/*
 * Spends a boost token and turns it into bonuses for a limited time. useToken takes the token from
 * the item list and records its start and its drawn bonus kinds in BoostTokenBook, which
 * addTokenBonuses reads when bonuses are added up. Expiry is worked out from the start time on
 * reading, so no timer ends a token; a spent record stays until calculateTimeToken clears it or
 * the next token overwrites it.
 */
#include "backend/balance.h"
#include "backend/collection/endpoints.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "collection/collection_functions.h"
#include "collection/item_rules.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

struct BoostTokenBook {
    static constexpr std::string_view documentName = "boostToken";
    TokensData inUse;
};
ORVANTA_RECORD(BoostTokenBook, inUse)

TokensData& tokenInUse(Call& call) {
    return call.own<BoostTokenBook>().inUse;
}

bool tokenRuns(Call& call) {
    const TokensData& token = tokenInUse(call);
    return token.Status && call.now() < token.TokenTimeStarted + tokenDuration;
}

ProducedReply<remote::UseToken> useToken(Call& call) {
    // Checked before takeItem, so a refused call does not get as far as removing the item.
    require(!tokenRuns(call), "A token is already active.");
    const DTokens used = takeItem(itemsOf(call).TotalDTokens, call.argument(remote::UseToken::argument));
    TokensData& token = tokenInUse(call) = {.TokenTimeStarted = call.now(), .Status = true};
    auto kinds = balance::collection::tokenKinds;
    for (int slot = 0; slot < tokenBonusCount.at(used.tokenRarity); ++slot) {
        // A slot swaps in one of the entries not drawn yet, so one token cannot draw the same
        // entry twice. kinds is a local copy, so the shared table keeps its order.
        std::swap(kinds[slot], kinds[call.random().between(slot, kinds.size() - 1)]);
        token.TokenResearchNumber[slot] = kinds[slot];
    }
    return {snapshotOf(call), token, itemsOf(call)};
}

ProducedReply<remote::CalculateTimeToken> calculateTimeToken(Call& call) {
    if (!tokenRuns(call)) tokenInUse(call) = {};
    return {snapshotOf(call), tokenInUse(call)};
}

void addTokenBonuses(Call& call, BonusSheet& sheet) {
    const TokensData& token = tokenInUse(call);
    if (!token.Status || !sheet.running(token.TokenTimeStarted, token.TokenTimeStarted + tokenDuration))
        return;
    for (const int kind : token.TokenResearchNumber) {
        if (kind != TokensData::emptySlot) sheet.add(kind, tokenBonus);
    }
}

} // namespace

void addBoostTokens(Rulebook& rulebook) {
    rulebook.add<remote::GetToken>([](Call& call) { return tokenInUse(call); });
    rulebook.add<remote::UseToken>(useToken);
    rulebook.add<remote::CalculateTimeToken>(calculateTimeToken);
    rulebook.bonusSources.emplace_back(addTokenBonuses);
}

} // namespace orvanta
