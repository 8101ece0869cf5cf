/*
 * Fetches the player's cards and the current offer, and opens the card menu when a pick is due.
 */
#include "city/cards.h"

#include "city/city_functions.h"
#include "session/cloud_api.h"
#include "session/menu_management.h"
#include "session/player.h"

namespace orvanta {

Task<> Cards::CheckCardSelection() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<remote::CheckCardSelection>();
    if (reply) GameCardsData = std::move(reply);
}

Task<> Cards::CheckCardTemp() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<remote::CheckCardTemp>();
    if (reply) GameTempCards = std::move(reply);
}

Task<> Cards::RerollCard() {
    auto reply = co_await get<CloudApi>().CallWithUpdate<remote::RerollCard>();
    if (reply) GameCardsData = std::move(reply);
    // Runs even when the reroll gave no reply, so the offer shown is read afresh either way.
    co_await CheckCardTemp();
}

Task<> Cards::SetNewCard(int cardNumber) {
    auto reply = co_await get<CloudApi>().CallWithUpdate<remote::SetNewCard>(cardNumber);
    if (!reply) co_return;
    GameCardsData = std::move(reply);
    // With another pick due the menu stays open, and must not go on showing the offer that is spent.
    if (GameCardsData->FlagToSelectCards) co_await CheckCardTemp();
}

void Cards::update() {
    if (!GameCardsData) return;
    const bool due = GameCardsData->FlagToSelectCards;
    // While no pick is due, each update hides the menu and frees the building buttons. When one is
    // due, only the first update gets past the exchange, so a menu closed later is not forced open
    // again.
    if (!due || !std::exchange(isCardMenuOpened, true)) {
        cardsMenu.setActive(due);
        get<menuManagement>().disableBuildingsButtons = due;
    }
    if (get<Player>().GamePlayerData.ClaimNewCard && !std::exchange(isCardLoad, true)) {
        drop(CheckCardSelection());
        drop(CheckCardTemp());
    }
}

} // namespace orvanta
