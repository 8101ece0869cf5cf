/*
 * Draws the open tab's items as a grid of buttons and sends each use to a remote function, whose
 * reply replaces the local lists. Items are known only by their position, so a changed list makes
 * the old buttons wrong: takeItems sets lastMenuInventory to NO_TAB, update then rebuilds the
 * grid, and useDItem refuses clicks in between. Experience takes two steps, since the picker must
 * first supply a target and call useExp. In BLEND_EXP mode the experience buttons edit the
 * selection in Blend instead.
 */
#include "collection/screens/consumibles.h"

#include "collection/active_tokens.h"
#include "collection/blend.h"
#include "collection/collection_functions.h"
#include "collection/d_inventory.h"
#include "collection/inventory_records.h"
#include "collection/powers.h"
#include "collection/screens/inventory_select.h"
#include "collection/screens/panel_rewards.h"
#include "collection/screens/token_rewards.h"
#include "engine/lookup.h"
#include "engine/text.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/utility.h"

namespace orvanta {
namespace {

/// When selecting one by one; selecting all has no limit.
constexpr std::size_t mostSelected = 50;
constexpr int columns = 4;

// There is one overload for each record type, so that the generic fill in buildGrid can draw
// whichever list is open.
void draw(ItemFace& face, const DResources& pack) {
    face.draw(valueAt(packKinds, pack.resourceType).picture, std::to_string(pack.resourceQuantity));
}

void draw(ItemFace& face, const DChests& chest) {
    const ItemLook look = valueAt(chestKinds, chest.chestRarity);
    face.draw(look.picture, look.name);
}

void draw(ItemFace& face, const DTokens& token) {
    face.draw(valueAt(tokenPictures, token.tokenRarity), valueAt(itemRarityNames, token.tokenRarity));
}

void draw(ItemFace& face, const DPowers& power) {
    const PowerTraits kind = valueAt(powerKinds, power.powerType);
    face.draw(kind.picture, valueAt(itemRarityNames, power.powerRarity), kind.shortName);
}

void draw(ItemFace& face, const DExp& experience) {
    face.draw(experiencePicture, std::to_string(experience.expQuantity));
}

bool holdsCollectibles(const ChestRewards& chest) {
    return !(chest.rewardsSticker.empty() && chest.rewardsTroops.empty() && chest.rewardsHeroes.empty() &&
             chest.rewardsOzmars.empty());
}

} // namespace

Consumibles::Consumibles(Node& parent) : Component(parent, "Consumibles", hidden) {
    expose("selectTypeMenu", &Consumibles::selectTypeMenu);
    expose("close", &Consumibles::close);
    expose("usePowerReplaced", &Consumibles::usePowerReplaced);
    expose("closeReplace", &Consumibles::closeReplace);
    expose("selectAllBlend", &Consumibles::selectAllBlend);
    expose("removeAllBlend", &Consumibles::removeAllBlend);
}

void Consumibles::selectTypeMenu(int type) {
    // NO_TAB must not get in as the current tab: it would equal a reset lastMenuInventory, and
    // update would see nothing to build.
    if (type >= 0 && type < TAB_COUNT) currentInventory = type;
}

void Consumibles::close() {
    // onShown resets lastMenuInventory, so the emptied grid is filled again at the next showing.
    items.clear();
    get<MenuActive>().Close();
}

void Consumibles::update() {
    // The exchange lowers the flag as it reads it, so one request gives one rebuild. NO_TAB makes
    // the comparison at the end of update differ for whichever tab is open.
    if (std::exchange(usedExp, false)) {
        lastMenuInventory = NO_TAB;
        get<InventorySelect>().expMenu = false;
        get<Resources>().loadingFlag = false;
    }
    imageButton.selectOnly(currentInventory);
    blendControls.setActive(currentMenuDifferent == BLEND_EXP);
    if (blendControls.active()) drawSelection();
    // Stores the open tab and compares it with the one stored before: 99 against 2 builds, and the
    // next update finds 2 against 2 and leaves the grid alone.
    if (std::exchange(lastMenuInventory, currentInventory) != currentInventory) buildGrid();
}

void Consumibles::drawSelection() {
    const std::size_t selected = get<Blend>().blendExpIDSelected.size();
    totalExpSelected.setText(fmt::format("Selected: {} / {}", selected, get<DInventory>().TotalDExp.size()));
    // The same experienceBlendFee sets the price in BlendItems::confirmSpendGoldExp, so the two
    // figures agree for the same selection.
    totalCost.setText(fmt::format("Cost: {}", experienceBlendFee(selected)));
    blendButton.setRefusal(selected == 0 ? "Nothing selected" : "");
}

void Consumibles::buildGrid() {
    // Rows are reused, so that the list stays where the player has scrolled it.
    const auto fill = [this](const auto& owned) {
        items.resize(std::ssize(owned));
        for (int index = 0; index < items.size(); ++index) {
            draw(items[index], owned[index]);
            bindButton(items[index], index);
        }
    };
    const auto& owned = get<DInventory>();
    switch (currentInventory) {
    case RESOURCES:
        return fill(owned.TotalDResources);
    case CHESTS:
        return fill(owned.TotalDChest);
    case TOKENS:
        return fill(owned.TotalDToken);
    case POWERS:
        return fill(owned.TotalDPowers);
    default:
        return fill(owned.TotalDExp);
    }
}

void Consumibles::bindButton(Item& item, int index) {
    const bool selecting = currentMenuDifferent == BLEND_EXP && currentInventory == EXP;
    const bool marked = selecting && indexOf(get<Blend>().blendExpIDSelected, index) >= 0;
    item.coverSelected.setActive(marked);
    if (selecting) {
        item.button.setText(marked ? "Unselect" : "Select");
        // marked is captured as it was when the button was bound, so a change of the selection has
        // to raise usedExp; otherwise the button would repeat its old action.
        item.button.onClick = [=, this] { marked ? removeExpToBlend(index) : selectExpToBlend(index); };
    } else {
        item.button.setText(currentInventory == CHESTS ? "Open" : "Use");
        item.button.onClick = [=, this] { run(useDItem(index)); };
    }
}

Task<> Consumibles::holdDuring(std::function<Task<>()> use) {
    // A second caller gets a finished task, and its use is dropped, not queued. The function is
    // taken by value so that its captures live in this coroutine's frame until the await ends.
    if (using_) co_return;
    const RaisedFlag inUse{using_};
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const RaisedFlag busy{get<Utility>().isLoadingData};
    co_await use();
}

Task<> Consumibles::useDItem(int index) {
    // Until the grid has been rebuilt, its buttons carry the positions of another list.
    if (lastMenuInventory != currentInventory) co_return;
    co_await holdDuring([=, this] { return useFromOpenTab(index); });
}

Task<> Consumibles::useFromOpenTab(int index) {
    log().info("DIGITAL ITEM USED INDEX: {}", index);
    switch (currentInventory) {
    case RESOURCES:
        co_return co_await useResources(index);
    case CHESTS:
        co_await useChest(index);
        // Logs the number of grid rows, rounded up: 9 items in 4 columns give 3.
        log().info("totalObjectsChests.Count: {}", (items.size() + columns - 1) / columns);
        co_return get<PanelRewards>().show();
    case TOKENS:
        co_return co_await useTokenIfNoneRuns(index);
    case POWERS:
        co_return co_await useOrReplacePower(index);
    default:
        // Nothing is sent yet, so the hold ends at once and is free when the picker calls useExp.
        chooseExpTarget(index);
    }
}

Task<> Consumibles::useTokenIfNoneRuns(int index) {
    if (get<ActiveTokens>().totalTokenData.Status)
        co_return get<ErrorMenu>().open("Token", "Token already active");
    co_await useToken(index);
    get<TokenRewards>().show();
}

Task<> Consumibles::useOrReplacePower(int index) {
    // A position outside the list yields kind -1 rather than 0, so that it is not mistaken for the
    // first kind.
    const int kind = valueAt(get<DInventory>().TotalDPowers, index, {.powerType = -1}).powerType;
    if (valueAt(get<Powers>().GamePowersData.PowerTypeStatus, kind) != MissionStatus::RUNNING) {
        co_return co_await usePower(index);
    }
    // The position is kept because the answer arrives in a later call, usePowerReplaced, after
    // this hold has ended.
    indexSavedPower = index;
    replacePowerPanel.show();
}

Task<> Consumibles::usePowerReplaced() {
    // usePower hides the panel once its reply is in, so a further confirmation finds it inactive
    // and spends nothing.
    if (replacePowerPanel.active()) co_await holdDuring([this] { return usePower(indexSavedPower); });
}

void Consumibles::chooseExpTarget(int index) {
    auto& picker = get<InventorySelect>();
    picker.indexObj = index;
    picker.openFor(PickFor::Experience);
}

void Consumibles::takeItems(DInventoryData items) {
    // Here items is the parameter, not the grid of that name.
    get<DInventory>().reloadDInventory(std::move(items));
    lastMenuInventory = NO_TAB;
}

Task<> Consumibles::useResources(int index) {
    const auto parts = co_await get<Functions>().call<remote::UseResources>(std::to_string(index));
    log().info("USE RESOURCES: {}", parts.text(0));
    takeItems(parts.get<0>());
    get<Resources>().updateAllData(parts.get<1>());
}

Task<> Consumibles::usePower(int index) {
    const auto parts = co_await get<Functions>().call<remote::UsePower>(std::to_string(index));
    // The power is spent, so the saved position must not be offered again, whatever fails below.
    closeReplace();
    log().info("USE POWER: {}", parts.text(0));
    takeItems(parts.get<0>());
    get<Resources>().updateAllData(parts.get<1>());
    co_await get<Resources>().updateResources();
}

Task<> Consumibles::useChest(int index) {
    const auto parts = co_await get<Functions>().call<remote::UseChests>(std::to_string(index));
    log().info("USE CHEST: {}", parts.text(0));
    takeItems(parts.get<0>());
    const auto rewards = parts.get<1>();
    get<Resources>().updateAllData(parts.get<2>());
    // useFromOpenTab shows the panel once this method returns, so the rewards must be in place by
    // then.
    get<PanelRewards>().chestRewards = rewards;
    co_await get<Resources>().getPlayerBalance();
    // The reply renews only the item lists and the resources; won collectibles need the inventory
    // fetched anew.
    if (holdsCollectibles(rewards)) co_await get<Player>().getInventory();
}

Task<> Consumibles::useToken(int idNft) {
    const auto parts = co_await get<Functions>().call<remote::UseToken>(std::to_string(idNft));
    log().info("Use time Token: {}", parts.text(0));
    get<Resources>().updateAllData(parts.get<0>());
    // useTokenIfNoneRuns reads this status, so the next token is refused while this one is active.
    get<ActiveTokens>().totalTokenData = parts.get<1>();
    takeItems(parts.get<2>());
}

Task<> Consumibles::useExp(std::string index, std::string idNft, int type) {
    return holdDuring([=, this] { return giveExperience(index, idNft, type); });
}

Task<> Consumibles::giveExperience(std::string index, std::string idNft, int type) {
    log().info("idnft: {}", idNft);
    // Position, target id and target type travel as one string: position 4, id 17 and type 1 are
    // sent as "4;17;1".
    const auto parts =
        co_await get<Functions>().call<remote::UseExp>(fmt::format("{};{};{}", index, idNft, type));
    log().info("USE RESOURCES: {}", parts.text(0));
    takeItems(parts.get<0>());
    get<Player>().loadInventory(parts.get<1>());
    get<Resources>().updateAllData(parts.get<2>());
    // takeItems has already forced the rebuild; the flag is still needed for update to lower
    // expMenu and loadingFlag.
    usedExp = true;
}

void Consumibles::selectExpToBlend(int index) {
    std::vector<int>& selection = get<Blend>().blendExpIDSelected;
    if (selection.size() >= mostSelected || indexOf(selection, index) >= 0) return;
    selection.push_back(index);
    usedExp = true;
}

void Consumibles::removeExpToBlend(int index) {
    // Erases by value, not by place in the selection: from positions 4 and 7, index 7 leaves 4.
    std::erase(get<Blend>().blendExpIDSelected, index);
    usedExp = true;
}

void Consumibles::selectAllBlend() {
    std::vector<int>& selection = get<Blend>().blendExpIDSelected;
    // Earlier picks stay first and the rest follow: with four items, a selection of 2 becomes 2,
    // 0, 1, 3.
    for (int index = 0; index < std::ssize(get<DInventory>().TotalDExp); ++index) {
        if (indexOf(selection, index) < 0) selection.push_back(index);
    }
    usedExp = true;
}

void Consumibles::removeAllBlend() {
    get<Blend>().blendExpIDSelected.clear();
    usedExp = true;
}

} // namespace orvanta
