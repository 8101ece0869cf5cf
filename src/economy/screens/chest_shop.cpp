/*
 * Fills the chest tab from fixed tables of plans, looks and prices, and handles its purchases. The
 * constructor writes what does not change, the offers and the chances behind them, while update
 * recounts the owned chests. A rarity is the index that ties together offers, plans, prices and
 * description panels, so their orders must agree.
 */
#include "economy/screens/chest_shop.h"

#include "collection/chest_rules.h"
#include "collection/d_inventory.h"
#include "economy/shop_rules.h"
#include "engine/lookup.h"
#include "session/resources.h"

namespace orvanta {
namespace {

/// By `ChestPrize`.
constexpr std::array<ItemLook, ChestPrize::COUNT> prizeLooks{{
    {"Resource pack", "resource/storage"},
    {"Experience", experiencePicture},
    {"Gold", "resource/gold"},
    {"Militia", "resource/troops"},
    {"Boost token", "menu/tokens"},
    {"Power", "menu/powers"},
    {"Sticker", "menu/stickers"},
    {"Troop", "menu/troops"},
    {"Hero", "menu/heroes"},
    {"Ozmar", "menu/ozmars"},
}};

// Prizes with a chance of 0 get no row, so a row's position in the list is not its prize number.
void describeChances(ChestShop::Description& description, const ChestPlan& plan) {
    description.summary.setText(
        fmt::format("Each of its {} rewards is drawn with these chances.", plan.rewards));
    for (int prize = 0; prize < ChestPrize::COUNT; ++prize) {
        if (plan.chances[prize] == 0) continue;
        ChestShop::Chance& row = description.chances.add();
        row.setText(prizeLooks[prize].name);
        row.image.setPicture(prizeLooks[prize].picture);
        row.percent.setText(fmt::format("{} %", plan.chances[prize]));
    }
}

} // namespace

ChestShop::ChestShop(ShopWindow& window) : ShopTab(window, "ChestShop", CHESTS) {
    expose("infoChests", &ChestShop::infoChests);
    expose("closeInfo", &ChestShop::closeInfo);
    for (int rarity = 0; rarity < ChestRarity::COUNT; ++rarity) {
        const ChestPlan& plan = chestPlans[rarity];
        Offer& offer = offers[rarity];
        offer.describe(chestKinds[rarity].picture, chestKinds[rarity].name,
                       fmt::format("{} rewards, up to {}", plan.rewards, itemRarityNames[plan.bestItem]));
        offer.goldValue.setNumber(costChests[rarity]);
        // The rarity is captured by value, since the loop variable is gone by the time of a tap.
        offer.goldValue.onClick = [this, rarity] { run(buyButton(rarity)); };
        describeChances(*descriptions_[rarity], plan);
    }
}

void ChestShop::update() {
    for (int rarity = 0; rarity < offers.size(); ++rarity) {
        offers[rarity].setOwned(
            std::ranges::count(get<DInventory>().TotalDChest, rarity, &DChests::chestRarity));
    }
}

Task<> ChestShop::buyButton(int type) {
    // The guard lives in the coroutine's frame, so it lasts across the await and ends on every way
    // out, the early co_return included.
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    // An index outside the price table throws here, before anything is bought.
    if (!affords(costChests.at(type))) co_return;
    // The new id is the number of chests held now: with 4 in the inventory it is "4".
    co_await buyChests(
        {.chestRarity = type, .chestId = std::to_string(get<DInventory>().TotalDChest.size())});
}

void ChestShop::infoChests(int type) {
    // An index without a description gives null and the call does nothing.
    if (Description* description = valueAt(descriptions_, type)) description->show();
}

void ChestShop::closeInfo(int type) {
    if (Description* description = valueAt(descriptions_, type)) description->hide();
}

} // namespace orvanta
