/*
 * Carries a blend of three collectibles from the fee check to the reward panel. `startBlend` only
 * raises a flag; `update` consumes the flags that it shares with `Controller`, opens the wallet
 * page and, once both burning flags are up, starts a `verify` task. That task polls through
 * `verifyBlendTransfer`, which queues each success for `update` to show one at a time. Merging
 * off-chain items takes a shorter path, `verifyBlendItem`, with one request and no polling.
 */
#include "collection/blend.h"

#include "collection/collection_functions.h"
#include "collection/d_inventory.h"
#include "collection/inventory_rules.h"
#include "collection/screens/blend_rewards.h"
#include "collection/screens/blend_select.h"
#include "collection/screens/consumibles.h"
#include "collection/screens/inventory_select.h"
#include "engine/text.h"
#include "services/functions.h"
#include "session/controller.h"
#include "session/login_management.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/screens/web_panel.h"

namespace orvanta {
namespace {

// The waits of `verify` add up to 8 + 19 × 60 = 1148 seconds, about 19 minutes, before it gives
// up; the calls themselves come on top.
constexpr Duration firstWait = 8s;
constexpr Duration pauseBetweenAttempts = 60s;
constexpr int maxAttempts = 20;
// A number that comes alone is a code from 1 up to this one.
constexpr int highestCode = 4;

/// Counts a task for as long as it runs, however it ends.
struct Counted {
    int& count;

    // Pre-increment yields the caller's counter itself, so `count` refers to that and not to a
    // copy.
    explicit Counted(int& tasks) : count(++tasks) {}
    ~Counted() { --count; }
};

} // namespace

Blend::Blend(Node& parent) : Component(parent, "Blend") {
    expose("startBlend", &Blend::startBlend);
    expose("closeRewards", &Blend::closeRewards);
}

void Blend::startBlend() {
    // Checks the fee but takes nothing; the back end charges it when it settles the burn.
    if (!get<Resources>().canAfford(get<InventorySelect>().costBlend)) {
        return get<ErrorMenu>().open("Increase Chance", "Not enought gold");
    }
    get<Controller>().flagOpenWebBlend = true;
}

void Blend::closeRewards() {
    get<BlendRewards>().hide();
    // With another success in the queue this stays lit, and the next `update` opens the panel
    // again for it.
    blendDone.setActive(!finishedBlend.empty());
}

void Blend::update() {
    auto& bridge = get<Controller>();
    // `exchange` reads and lowers a flag in one step, so one request is handled once. Closing
    // comes before opening: if both flags are up, the page ends up open.
    if (std::exchange(bridge.flagCloseWebBlend, false)) get<WebPanel>().hide();
    if (std::exchange(bridge.flagOpenWebBlend, false)) openPage();

    // Both flags are lowered before the task starts, or the next `update` would verify the same
    // burn again.
    if (startedBurningAction && finishedBurningAction) {
        startedBurningAction = finishedBurningAction = false;
        // `pickedBurn` copies the picks here, ahead of `closeAction`, so the task does not depend
        // on what the picker holds later.
        run(verify(pickedBurn(), false, "VERIFY BURN TRANSFER"));
        // The three picks no longer exist, and must not be on offer while the burn is being verified.
        get<Blend_Select>().closeAction();
        run(get<Player>().getInventory());
    }
    // A count and not a flag, since a second burn can start while the first is still polled; the
    // panel goes when the last task ends.
    verifying.setActive(verifications_ > 0);

    // An open panel holds back the rest of the queue until `closeRewards` hides it. The reward
    // fields are filled before `show`.
    if (auto& rewardPanel = get<BlendRewards>(); !finishedBlend.empty() && !rewardPanel.active()) {
        currentReward = finishedBlend.front().burn;
        currentRewardExp = finishedBlend.front().experience;
        finishedBlend.pop_front();
        rewardPanel.show();
    }
}

void Blend::openPage() {
    const std::string& login = get<LoginManagement>().logginType;
    if (login == LoginType::cloudWallet) get<Controller>().blendWax();
    if (login == LoginType::anchorWallet) get<Controller>().blendAnchor();
    get<WebPanel>().show();
}

BurnInput Blend::pickedBurn() const {
    const auto& picker = get<InventorySelect>();
    // Filled by position: kind, rarity, tab. All three are `int`, so a swap would still compile.
    return {transactionID, picker.typeBlendMenu, picker.rarityBlendMenu, picker.currentMenuInventory};
}

Task<> Blend::verify(BurnInput burn, bool fromBlendPage, std::string logLabel) {
    const Counted running{verifications_};
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        co_await delay(attempt == 1 ? firstWait : pauseBetweenAttempts);
        const int code = co_await verifyBlendTransfer(burn, fromBlendPage);
        log().info("[{}] attempt {}/{} -> code {}", logLabel, attempt, maxAttempts, code);
        if (code == OK) blendDone.show();
        // `PROCESS_ERROR` is the one answer worth asking again, as the burn may not be known yet.
        // Any other code is final, and only `OK` lights `blendDone`.
        if (code != PROCESS_ERROR) co_return;
    }
    get<ErrorMenu>().open(
        "Deposit Error",
        "The amount of OZMAR deposited wasnt added correctly. Please open a ticket in Discord.");
}

Task<int> Blend::verifyBlendTransfer(BurnInput burn, bool fromBlendPage) {
    auto& functions = get<Functions>();
    const auto reply = fromBlendPage ? co_await functions.call<remote::VerifyBlend>(burn)
                                     : co_await functions.call<remote::VerifyBlendTransfer>(burn);
    // A code alone, or the experience and the items of a blend that is done.
    int code = reply.get<0>();
    // The second part decides first: `2;{...}` is a blend that gave 2 experience, while `2` alone
    // is `DUPLICATE`.
    if (reply.size() > 1 || code < PROCESS_ERROR || code > highestCode) {
        const int experience = code;
        get<Consumibles>().takeItems(required(reply.get<1>(), "the items"));
        finishedBlend.push_back({burn, experience});
        code = OK;
    }
    // Runs after every answer, also a `PROCESS_ERROR`, so the code is returned only once the
    // holdings are reloaded.
    co_await reloadHoldings();
    co_return code;
}

Task<> Blend::verifyBlendItem(int typeItem, int rarity, int typePower) {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    // The record starts with the rarity, unlike the parameters of this method. The positions are
    // copied in, so clearing the list below does not touch the request.
    const BlendItemsData request{rarity, typeItem, typePower, blendExpIDSelected};
    get<Consumibles>().takeItems(co_await get<Functions>().call<remote::VerifyBlendItems>(request));
    // These positions name other items now, also if one of the calls below should fail.
    blendExpIDSelected.clear();
    co_await reloadHoldings();
    get<Consumibles>().usedExp = true;
}

Task<> Blend::reloadHoldings() {
    co_await get<Resources>().getPlayerBalance();
    co_await get<Player>().getInventory();
}

Task<> Blend::VerifyPendingBlend() {
    const int settled = co_await get<Functions>().call<remote::VerifyPendingBlend>();
    // Gold, collectibles and items were all loaded before this. One call refreshes the three.
    if (settled > 0) co_await get<DInventory>().getDInventory();
}

void Blend::test() {
    // With both flags up, the next `update` takes the same path as after a real burn, with
    // whatever the picker has selected.
    transactionID = testTxId;
    startedBurningAction = finishedBurningAction = true;
}

void Blend::testBlendBurn(std::string transactionId) {
    auto& picker = get<InventorySelect>();
    transactionID = std::move(transactionId);
    picker.currentMenuInventory = InventoryTab::OZMARS;
    // `typeBlendMenu` counts from 1 and `OzmarKind` from 0, hence the + 1. The rarity is the one
    // to reach, so this describes a burn of three Common ones. The picker keeps these values
    // afterwards.
    picker.typeBlendMenu = OzmarKind::THOR + 1;
    picker.rarityBlendMenu = AssetRarity::UNCOMMON;
    // Skips the two flags, and passes true so that `VerifyBlend` is asked.
    run(verify(pickedBurn(), true, "VERIFY BURN BLEND"));
}

} // namespace orvanta
