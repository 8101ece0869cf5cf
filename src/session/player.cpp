#include "session/player.h"

#include "collection/inventory.h"
#include "collection/inventory_records.h"
#include "engine/lookup.h"
#include "engine/text.h"
#include "services/authentication.h"
#include "services/settings.h"
#include "session/cloud_api.h"
#include "session/login_management.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"

namespace orvanta {
namespace {

constexpr float fullBar = 100;
constexpr Duration pauseBetweenResets = 5s;
constexpr std::string_view noProfileYet = "2";
constexpr std::string_view noInventory = "0";

} // namespace

Player::Player(Node& parent) : Component(parent, "Player") {
    log().debugMode = DEBUG_MODE;
    expSlider.setRange(0, fullBar);
}

std::string Player::coloredName(std::string_view name, int color) {
    const auto* hex = elementAt(colorHex, std::int64_t{color} - 1);
    return hex ? colored(*hex, name) : std::string{name};
}

std::string Player::avatarPicture(int avatar) {
    return avatar >= 1 && avatar <= avatarCount ? fmt::format("avatar/{}", avatar) : "";
}

void Player::update() {
    currentAvatar.setPicture(avatarPicture(avatarNumber));
    PlayerText.setText(coloredName(displayName(), colorName));
    const auto total = static_cast<float>(GamePlayerData.TotalHonor);
    const float sliderExponent = total == 0 ? 0 : fullBar / total;
    expSlider.setValue(sliderExponent * static_cast<float>(GamePlayerData.CurrentHonor));
    if (get<Authentication>().expired()) Reset();
}

void Player::Reset() {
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
    if (!get<Authentication>().expired()) co_await get<Resources>().SaveID();
}

Task<> Player::GetCurrentProfileConfig() {
    const std::string reply = co_await get<Functions>().call("GetConfigClient");
    log().debug("Current Profile: {}", reply);
    if (reply != noProfileYet) loadProfileConfig(fromJson<ProfileConfigData>(reply));
}

Task<std::vector<ProfileConfigData>> Player::GetAllConfig() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const std::string reply = co_await get<Functions>().call("GetConfigAll");
    log().debug("Get all Profile: {}", reply);
    co_return fromJson<std::vector<ProfileConfigData>>(fromJson<Lambda_Request>(reply).body);
}

Task<> Player::ChangeAvatar(int avatarID) {
    return changeProfile("ChangeAvatar", "avatarID", avatarID, "Change avatar: ");
}

Task<> Player::ChangeColor(int colorID) {
    return changeProfile("ChangeColor", "colorID", colorID, "Change color: ");
}

Task<> Player::ChangeName(std::string newName) {
    return changeProfile("ChangeName", "newName", std::move(newName), "Change name: ");
}

Task<> Player::ChangeNameColor(const std::string& newName, int colorID) {
    return changeProfile("ChangeNameColor", "newName", fmt::format("{};{}", newName, colorID),
                         "Change name: ");
}

Task<> Player::changeProfile(std::string endpoint, std::string argument, FunctionValue value,
                             std::string logLabel) {
    {
        const RaisedFlag overlay{get<Resources>().loadingFlag};
        const std::string reply = co_await get<Functions>().call(endpoint, argument, value);
        log().debug("{}{}", logLabel, reply);
        loadProfileConfig(fromJson<ProfileConfigData>(reply));
    }
    co_await get<Resources>().getPlayerBalance();
}

void Player::loadProfileConfig(const ProfileConfigData& profileConfigData) {
    avatarNumber = profileConfigData.Avatar;
    newUserName = profileConfigData.Name;
    colorName = profileConfigData.Color;
}

Task<> Player::saveWaxName() {
    const std::string reply = co_await get<Functions>().call("UpdateWaxAccount", "waxAccount", WaxName);
    log().debug("[PLAYER] saveWaxName: {}", reply);
}

Task<> Player::getInventory() {
    const std::string reply = co_await get<Functions>().call("UpdateInventoryData");
    log().debug("[PLAYER] Get Invetory: {}", reply);
    if (reply != noInventory) loadInventory(fromJson<InventoryJson>(reply));
    get<Inventory>().loadedInv = true;
}

Task<> Player::getInventoryBonus() {
    auto inventory = co_await get<CloudApi>().Call<InventoryJson>("UpdateInventoryBonus");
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
    const std::string reply = co_await get<Functions>().call("GetEndOfSeasonCode");
    log().debug("[PLAYER] End Season: {}", reply);
    endSeason = required(parseDate(reply, seasonEndPattern), "a date");
}

} // namespace orvanta
