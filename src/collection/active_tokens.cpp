/*
 * Keeps the player's token data, fetched from the back end, and shows its bonuses and remaining
 * time. `GetToken` replaces the token data alone, while `CalculateTimeToken` brings a snapshot for
 * `Resources` along with it. The update derives the time left from the start time and hands over
 * `CalculateTimeToken` once that has run out.
 */
#include "collection/active_tokens.h"

#include "collection/collection_functions.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "engine/text.h"
#include "services/functions.h"
#include "session/resources.h"

namespace orvanta {

ActiveTokens::ActiveTokens(Node& parent) : Component(parent, "ActiveTokens") {
    expose("open", &ActiveTokens::open);
    expose("close", &ActiveTokens::close);
}

Task<> ActiveTokens::GetToken() {
    // Held across the await, so the loading flag stays raised until the reply has been read.
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const std::string reply = co_await get<Functions>().call(std::string(remote::GetToken::name));
    log().debug("Get Token: {}", reply);
    totalTokenData = readReply<remote::GetToken>(reply);
}

Task<> ActiveTokens::CalculateTimeToken() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const auto parts = co_await get<Functions>().call<remote::CalculateTimeToken>();
    log().debug("Calculate time Token: {}", parts.text(0));
    // Checked before either part is used, so the resources and the token are taken from a complete
    // reply.
    parts.requireEveryPart();
    get<Resources>().updateAllData(parts.get<0>());
    totalTokenData = parts.get<1>();
}

void ActiveTokens::describe(List<BonusLine>& rows, std::string_view suffix) const {
    for (int slot = 0; slot < rows.size(); ++slot) {
        // A row beyond the end of the array is treated as an empty slot. Without a running token
        // the bonus text stays empty, which blanks both the text and the icon.
        const int kind = valueAt(totalTokenData.TokenResearchNumber, slot, TokensData::emptySlot);
        const std::string_view bonus = totalTokenData.Status ? valueAt(BonusKind::BonusText, kind) : "";
        rows[slot].setText(bonus.empty() ? "" : fmt::format("{}{}", bonus, suffix));
        rows[slot].icon.setPicture(bonus.empty() ? "" : fmt::format("bonus/{}", kind));
    }
}

void ActiveTokens::update() {
    const bool running = totalTokenData.Status;
    const Instant started = totalTokenData.TokenTimeStarted;
    // Computed from the start time at each update rather than counted down, so delays between
    // updates do not add up.
    const auto left = tokenDuration - std::chrono::seconds{secondsBetween(started, now())};
    describe(descriptions);
    timerIcon.setActive(running);
    timer.setText(running ? convertToHHMMSS(saturate(left / 1s)) : "No token active");
    // The test is strict: at exactly 0 the timer is still shown and nothing is reported. The reply
    // replaces `totalTokenData`, and with it the values tested here.
    if (running && left < 0s) expiry_.report(0, [this] { return CalculateTimeToken(); });
}

} // namespace orvanta
