/*
 * Lets the player pick an avatar, shows its price and asks Player to make the change. Each update
 * derives the preview, the highlight, the price and the button's refusal from selectedAvatar, so
 * the handlers only have to set that field. A confirmed change and a close both put it back to 0.
 */
#include "session/screens/change_avatar.h"

#include "session/player.h"
#include "session/profile_rules.h"
#include "session/resources.h"

namespace orvanta {

ChangeAvatar::ChangeAvatar(Panel& panel) : Component(panel, "ChangeAvatar"), avatarPanel(panel) {
    expose("selectNewAvatar", &ChangeAvatar::selectNewAvatar);
    expose("confirmAvatar", &ChangeAvatar::confirmAvatar);
    expose("close", &ChangeAvatar::close);
    for (int avatar = 1; avatar <= avatarCount; ++avatar) {
        totalAvatars.add().setPicture(Player::avatarPicture(avatar));
    }
}

void ChangeAvatar::update() {
    const int shown = selectedAvatar != 0 ? selectedAvatar : get<Player>().avatarNumber;
    if (shown != 0) currentAvatar.setPicture(Player::avatarPicture(shown));
    // Avatars count from 1 and list entries from 0: avatar 28 is entry 27. With neither a pick nor
    // an avatar this passes -1, which is no entry's index.
    totalAvatars.selectOnly(shown - 1);

    const int price = avatarPrice(selectedAvatar);
    currentCost.setText(fmt::format("Cost: {}", price));
    confirmButton.setRefusal(selectedAvatar == 0                 ? "Pick an avatar"
                             : get<Resources>().canAfford(price) ? ""
                                                                 : "Not enough gold");
}

Task<> ChangeAvatar::confirmAvatar() {
    if (selectedAvatar == 0) co_return;
    co_await get<Player>().ChangeAvatar(selectedAvatar);
    // Reached only if the change returns normally; an exception from it keeps the pick.
    selectedAvatar = 0;
}

void ChangeAvatar::close() {
    avatarPanel.hide();
    selectedAvatar = 0;
    // A player who has no avatar yet must not find the abandoned pick here next time.
    currentAvatar.setPicture("");
}

} // namespace orvanta
