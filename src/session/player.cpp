/*
 * Holds the player's account and profile and redraws the player strip from them on every update.
 * The same update watches the session: once it has expired, Reset starts resetSession without
 * waiting for it, which signs in again and then registers the session through Resources. Profile
 * changes share changeProfile, which loads the profile from the reply, so the strip follows on the
 * next update. The inventory calls hand their lists to Inventory.
 */
#include "session/player.h"

#include "collection/collection_functions.h"
#include "collection/inventory.h"
#include "engine/lookup.h"
#include "engine/text.h"
#include "services/authentication.h"
#include "services/settings.h"
#include "session/cloud_api.h"
#include "session/login_management.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"
#include "session/session_functions.h"

namespace orvanta {
namespace {

constexpr float fullBar = 100;
constexpr Duration pauseBetweenResets = 5s;

} // namespace

Player::Player(Node& parent) : Component(parent, "Player") {
    log().debugMode = DEBUG_MODE;
    expSlider.setRange(0, fullBar);
}

std::string Player::nameColor(int color) {
    // Colours count from 1, the table from 0: 1 gives "#FFA07A", and 0 finds no entry. Widening
    // first keeps the subtraction from overflowing at the lowest int.
    const auto* hex = elementAt(colorHex, std::int64_t{color} - 1);
    return hex ? fmt::format("#{}", *hex) : "";
}

std::string Player::avatarPicture(int avatar) {
    return avatar >= 1 && avatar <= avatarCount ? fmt::format("avatar/{}", avatar) : "";
}

void Player::update() {
    currentAvatar.setPicture(avatarPicture(avatarNumber));
    PlayerText.setTypedText(displayName(), nameColor(colorName));
    const auto total = static_cast<float>(GamePlayerData.TotalHonor);
    // A level that takes 200 honour gives 0.5 a point, so 50 points fill the bar to 25. A total of
    // zero is kept out of the division.
    const float sliderExponent = total == 0 ? 0 : fullBar / total;
    expSlider.setValue(sliderExponent * static_cast<float>(GamePlayerData.CurrentHonor));
    if (get<Authentication>().expired()) Reset();
}

void Player::Reset() {
    // update calls this on every frame while the session is expired, so both tests are needed. The
    // pause counts from the start of an attempt, so a failed one also waits five seconds.
    if (resetting_ || now() < nextReset_) return;
    nextReset_ = now() + pauseBetweenResets;
    drop(resetSession());
}

Task<> Player::resetSession() {
    const RaisedFlag underWay{resetting_};
    if (logginType == LoginType::device) {
        // A guest cannot sign in again from here, and a call with the ended session would only fail.
        if (!std::exchange(toldSessionEnded_, true)) get<SessionPopUp>().open(SessionPopUp::Reason::ended);
        co_return;
    }
    log().info("EXPIRED");
    co_await get<LoginManagement>().SignInExpired(WaxName, get<Settings>().signInPassword);
    // A sign-in can end with the session still expired; then nothing is registered, and a later
    // update tries again.
    if (!get<Authentication>().expired()) co_await get<Resources>().SaveID();
}

Task<> Player::GetCurrentProfileConfig() {
    const auto profile = co_await get<Functions>().call<remote::GetConfigClient>();
    log().debug("Current Profile: {}", writeReply<remote::GetConfigClient>(profile));
    // Without a profile in the reply, the current one stays.
    if (profile) loadProfileConfig(*profile);
}

Task<std::vector<ProfileConfigData>> Player::GetAllConfig() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const Lambda_Request reply = co_await get<Functions>().call<remote::GetConfigAll>();
    log().debug("Get all Profile: {}", reply.body);
    co_return fromJson<std::vector<ProfileConfigData>>(reply.body);
}

Task<> Player::ChangeAvatar(int avatarID) {
    return changeProfile(get<Functions>().call<remote::ChangeAvatar>(avatarID), "Change avatar: ");
}

Task<> Player::ChangeColor(int colorID) {
    return changeProfile(get<Functions>().call<remote::ChangeColor>(colorID), "Change color: ");
}

Task<> Player::ChangeName(std::string newName) {
    return changeProfile(get<Functions>().call<remote::ChangeName>(std::move(newName)), "Change name: ");
}

Task<> Player::ChangeNameColor(const std::string& newName, int colorID) {
    // Both values travel as one text, such as "Hero;5".
    return changeProfile(
        get<Functions>().call<remote::ChangeNameColor>(fmt::format("{};{}", newName, colorID)),
        "Change name: ");
}

// Takes the task and the label by value, because both must outlive the caller, which returns
// before the coroutine ends.
Task<> Player::changeProfile(Task<ProfileConfigData> change, std::string logLabel) {
    {
        // The overlay covers the change alone; the inner scope ends it before the balance is
        // fetched.
        const RaisedFlag overlay{get<Resources>().loadingFlag};
        const ProfileConfigData profile = co_await std::move(change);
        log().debug("{}{}", logLabel, toJson(profile));
        loadProfileConfig(profile);
    }
    co_await get<Resources>().getPlayerBalance();
}

void Player::loadProfileConfig(const ProfileConfigData& profileConfigData) {
    avatarNumber = profileConfigData.Avatar;
    // An empty name is copied too, and makes displayName fall back to WaxName.
    newUserName = profileConfigData.Name;
    colorName = profileConfigData.Color;
}

Task<> Player::saveWaxName() {
    const std::string reply = co_await get<Functions>().call<remote::UpdateWaxAccount>(WaxName);
    log().debug("[PLAYER] saveWaxName: {}", reply);
}

Task<> Player::getInventory() {
    auto inventory = co_await get<Functions>().call<remote::UpdateInventoryData>();
    log().debug("[PLAYER] Get Invetory: {}", writeReply<remote::UpdateInventoryData>(inventory));
    if (inventory) loadInventory(std::move(*inventory));
    // Raised also when the reply was empty and the lists stayed as they were.
    get<Inventory>().loadedInv = true;
}

Task<> Player::getInventoryBonus() {
    auto inventory = co_await get<CloudApi>().Call<remote::UpdateInventoryBonus>();
    if (inventory) loadInventory(std::move(*inventory));
}

void Player::loadInventory(InventoryJson inventoryData) {
    auto& inventory = get<Inventory>();
    inventory.totalOzmars = std::move(inventoryData.Ozmars);
    inventory.totalHeroes = std::move(inventoryData.Heroes);
    inventory.totalTroops = std::move(inventoryData.Troops);
    inventory.totalStickers = std::move(inventoryData.Stickers);
    inventory.totalTrophies = std::move(inventoryData.Trophies);
}

Task<> Player::getEndDateSeason() {
    const std::string reply = co_await get<Functions>().call<remote::GetEndOfSeasonCode>();
    log().debug("[PLAYER] End Season: {}", reply);
    // A reply that is no date fails here, before endSeason is touched.
    endSeason = required(parseDate(reply, seasonEndPattern), "a date");
}

} // namespace orvanta
