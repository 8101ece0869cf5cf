#pragma once

namespace orvanta {

/// The menus that navigation opens and closes. A new screen takes the next free id; only the files that
/// name an id include this header. Id 24 is not used.
struct MenuId {
    enum : int {
        TOWN = 0,
        MENU_PROFILE = 1,
        MENU_BUILDING_TRAINING = 2,
        MENU_BUILDING_INFO = 3,
        MENU_BUILDING_UPGRADE = 4,
        MENU_BUILDING_RESEARCH = 5,
        MENU_BUILDING_RESEARCH_LOCKED = 6,
        MENU_BUILDING_RESEARCH_COST = 7,
        MENU_BUILDING_RESEARCH_INFO = 8,
        MENU_OZMARS_SELECT = 9,
        MENU_RANKING = 10,
        MENU_SHOP = 11,
        MENU_INVENTORY = 12,
        MENU_INVENTORY_INFO = 13,
        MENU_SETTINGS = 14,
        MENU_MISSIONS_INFO = 15,
        MENU_STAGE = 16,
        MENU_SELECT_MISSION = 17,
        MENU_MISSION_LOCKED = 18,
        MENU_MISSION_COMPLETE = 19,
        MENU_MISSION_LAUNCH = 20,
        MENU_BATTLE_PASS = 21,
        MENU_SPEND_GOLD = 22,
        MENU_ERROR_MAIN = 23,
        MENU_MISSION_HISTORY = 25,
        MENU_DEPOSIT_WITHDRAW = 26,
        MENU_REWARDS_ADDS = 27,
        MENU_CONSUMABLE_SELECT = 28,
        MENU_DAILY_MISSION = 29,
        MENU_TAVERN = 30,
        MENU_SPELL_BOOK = 31,
        /// The experience blend.
        MENU_NONE = 32,
        MENU_DAILY_REWARDS = 33,
        MENU_REFERAL = 34,
        MENU_NEWS = 35,
        MENU_DEFENSE = 36,
        MENU_STAKING = 37,
        MENU_DAILY_2 = 38,
    };
};

} // namespace orvanta
