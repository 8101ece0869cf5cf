/*
 * Fills the profile page from the player's standing at each update, and asks for the pool share
 * once per opening, because that figure has to wait for the leader board's total. `loadedPanel`
 * ties the two together: the first update sets it, and `close` clears it so that the next opening
 * asks again.
 */
#include "session/screens/profile.h"

#include "collection/active_tokens.h"
#include "missions/rules.h"
#include "session/bonus.h"
#include "session/player.h"
#include "session/profile_rules.h"
#include "tavern/leader_board.h"

namespace orvanta {

Profile::Profile(Node& parent) : Component(parent, "Profile") {
    expose("generalButton", &Profile::generalButton);
    expose("powersButton", &Profile::powersButton);
    expose("collectionButton", &Profile::collectionButton);
    expose("badgeButton", &Profile::badgeButton);
    expose("tokenButton", &Profile::tokenButton);
    expose("changeAvatarPanel", &Profile::changeAvatarPanel);
    expose("changeNamePanel", &Profile::changeNamePanel);
    expose("close", &Profile::close);
}

void Profile::tokenButton() {
    get<ActiveTokens>().open();
}

void Profile::update() {
    const auto& player = get<Player>();
    const PlayerData& standing = player.GamePlayerData;
    UserName.setTypedText(player.displayName(), Player::nameColor(player.colorName));
    // `exchange` sets the flag before the task starts, so updates that come while it waits do not
    // start another.
    if (!std::exchange(loadedPanel, true)) run(loadPoolShare());

    CurrentLevel.setText(fmt::format("Level {}", standing.CurrentLevel));
    const int level = std::clamp(standing.CurrentLevel, 1, Player::levelCount);
    // `honorToPass` counts from 0, so level 5 runs from `honorToPass(3)` to `honorToPass(4)`.
    // Level 1 has no level before it and starts at 0; the clamp above keeps the index from going
    // negative.
    const int reachedWith = level == 1 ? 0 : levelTables().honorToPass(level - 2);
    levelBar.setRange(static_cast<float>(reachedWith),
                      static_cast<float>(levelTables().honorToPass(level - 1)));
    levelBar.setValue(static_cast<float>(standing.TotalHonor));
    Honor.setNumber(standing.TotalHonor);
    Ranking.setNumber(standing.CurrentRanking);
    GoldBonus.setText(fmt::format("{} %", get<Bonus>().total(Bonus::MissionGoldBonus)));
    // With number 0 there is no avatar to look up, and the picture stays as it is.
    if (player.avatarNumber != 0) currentAvatar.setPicture(Player::avatarPicture(player.avatarNumber));
}

Task<> Profile::loadPoolShare() {
    co_await get<LeaderBoard>().getTotalHonor();
    // Read after the wait, so that the share is worked out from the total just fetched.
    poolShare = poolSharePercent(get<Player>().GamePlayerData.TotalHonor, get<LeaderBoard>().totalHonor);
    PoolShare.setText(fmt::format("{}%", poolShare));
}

} // namespace orvanta
