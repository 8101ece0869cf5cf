#include "missions/screens/daily_mission_rewards.h"

#include "collection/inventory_rules.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "missions/daily_quest.h"

namespace orvanta {
namespace {

constexpr std::array<std::string_view, 7> picturedOzmars{"Zeus", "Poseidon", "Anubis", "Osiris",
                                                         "Thor", "Loki",     "Isis"};

struct HeroPlace {
    std::string_view name;
    float x;
    float y;
};

constexpr auto heroPlaces = std::to_array<HeroPlace>({
    {"General", -0.08F, -0.04F},
    {"Odysseus", -0.067F, 0},
    {"Achilles", 0.089F, 0},
    {"Keops", 0.05F, 0},
    {"Ramses II", 0, 0},
    {"Ragnar", 0.066F, 0},
    {"Harald", 0.05F, 0},
});

/// By `DailyRewardType`.
constexpr auto extraPictures = std::to_array<std::string_view>(
    {"", "resource/honor", "resource/iron", "resource/wood", "resource/food", "resource/experience",
     "resource/gold", "resource/troops", chestKinds[ChestRarity::BRONZE].picture,
     chestKinds[ChestRarity::SILVER].picture, "menu/powers", "menu/powers", "menu/powers",
     tokenPictures[ItemRarity::RARE], tokenPictures[ItemRarity::EPIC], tokenPictures[ItemRarity::LEGEND]});

} // namespace

DailyMission_Rewards::DailyMission_Rewards(Node& parent) : Component(parent, "DailyMission_Rewards", hidden) {
    expose("close", &DailyMission_Rewards::close);
}

void DailyMission_Rewards::update() {
    const auto& claim = get<DailyQuest>().rewardsData;
    if (!claim) return;
    const DailyQuestStats& stats = claim->Quest.Stats;
    rewardHonor.setNumber(stats.Honor);
    rewardGold.setText(formatNumber(stats.Gold));
    rewardExp.setNumber(stats.Exp);
    rewardIron.setText(formatNumber(stats.Iron));
    rewardFood.setText(formatNumber(stats.Food));
    rewardWood.setText(formatNumber(stats.Wood));
    drawOzmar(claim->OzmarName);
    drawHero(claim->HeroeName);
    drawExtra(stats.ExtraReward);
}

void DailyMission_Rewards::drawOzmar(std::string_view name) {
    const bool pictured = indexOf(picturedOzmars, name) >= 0;
    OzmarImage.setActive(name != nameNotFound);
    OzmarImage.setPicture(pictured ? ozmarPicture(name) : "");
    OzmarImage.setOpacity(pictured ? 1 : 0);
}

void DailyMission_Rewards::drawHero(std::string_view name) {
    HeroeImage.setActive(name != nameNotFound);
    HeroeImage.setPicture(heroTraits(name).picture);
    const auto place = std::ranges::find(heroPlaces, name, &HeroPlace::name);
    if (place != heroPlaces.end()) HeroeImage.setOffset(place->x, place->y);
}

void DailyMission_Rewards::drawExtra(const DailyQuestReward& extra) {
    const std::string_view picture = valueAt(extraPictures, extra.TypeReward);
    imageRewards.setActive(!picture.empty());
    imageRewards.setPicture(picture);
    textRewards.setText(picture.empty() ? "" : std::to_string(extra.QuantityReward));
}

} // namespace orvanta
