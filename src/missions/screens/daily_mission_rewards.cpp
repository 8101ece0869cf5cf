/*
 * Fills the pop-up from the claim that DailyQuest keeps in `rewardsData`. The ordinary rewards and
 * both names go to ClaimResult, and the extra reward is turned into a picture and a quantity here.
 */
#include "missions/screens/daily_mission_rewards.h"

#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "missions/daily_quest.h"
#include "missions/rules.h"

namespace orvanta {
namespace {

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
    // Until a claim exists the pop-up keeps what it last showed.
    if (!claim) return;
    const DailyQuestStats& stats = claim->Quest.Stats;
    // As the back end sent them: the bonuses are paid on top, as the pop-up says.
    result.draw(rewardsOf(stats), claim->HeroeName, claim->OzmarName);

    const DailyQuestReward& extra = stats.ExtraReward;
    // The type is the index into the table: 2 gives "resource/iron", and 10, 11 and 12 share
    // "menu/powers". The table's order must therefore follow the enum.
    const std::string_view picture = valueAt(extraPictures, extra.TypeReward);
    // An empty picture hides the image and blanks the quantity as well.
    imageRewards.setActive(!picture.empty());
    imageRewards.setPicture(picture);
    textRewards.setText(picture.empty() ? "" : std::to_string(extra.QuantityReward));
}

} // namespace orvanta
