#pragma once

// The records that the replies fuzzer reads every garbled reply as. The release build checks that the list
// holds each record that a server function answers, so that a new one cannot be left out unread.

#include "app/protocol_functions.h"
#include "city/card_records.h"
#include "city/defense_records.h"
#include "city/training_records.h"
#include "collection/blend_records.h"
#include "collection/inventory_records.h"
#include "collection/item_records.h"
#include "economy/records.h"
#include "missions/battle_pass_records.h"
#include "missions/daily_quest_records.h"
#include "missions/event_records.h"
#include "missions/records.h"
#include "services/protocol.h"
#include "session/records.h"
#include "session/snapshot_records.h"
#include "tavern/records.h"

#include <boost/mp11/algorithm.hpp>

#include <tuple>
#include <vector>

namespace orvanta {

/// The outermost records; the others are read as their members.
using FuzzedReplies = boost::mp11::mp_list<
    // Services and session.
    ErrorMessage, SessionGrant, PlayerNameMessage, EconomyConfiguration, TotalPlayerDataJson, PlayerBalance,
    ModifyBalance, WWW_Response, RouletteData, ProfileConfigData, std::vector<ProfileConfigData>,
    // City.
    TotalDefenseData, CardsSelectionData, TempCards, BlackMarketData,
    // Missions.
    MissionTotal, HistoryMissions, RewardsMissionData, RewardsMissionAll, DailyQuestsSaveDto, DailyQuestDto,
    RewardsDailyQuestDto, DailyQuestHistoryDto, TotalEvents, CFAllMissionsDTO, CFPlayersTeams,
    TotalBattlePass, ConfigBattlePass,
    // Collection.
    InventoryJson, DInventoryData, TokensData, ChestRewards,
    // Economy.
    StakeData, Tickets, LastTickets, Winners, LotteryData, ReferalData, std::vector<ReferredUser>,
    RewardedVideosData, RewardedVideosRewards,
    // Tavern.
    RewardsRoulette, RouletteDataCloud, DailyRewardData, DailyRewardResult, Result, RootScore>;

namespace fuzzing {

template <class T>
inline constexpr bool isListOfRecords = false;
template <json::Record T>
inline constexpr bool isListOfRecords<std::vector<T>> = true;

/// Whether the fuzzer reads every record that a reply of type T holds; plain values need none.
template <class T>
constexpr bool readsReply() {
    if constexpr (wire::isOptional<T>) {
        return readsReply<typename T::value_type>();
    } else if constexpr (wire::isJoined<T>) {
        return []<class... Part>(std::tuple<Part...>*) {
            return (readsReply<Part>() && ...);
        }(static_cast<typename T::Tuple*>(nullptr));
    } else if constexpr (json::Record<T> || isListOfRecords<T>) {
        return boost::mp11::mp_contains<FuzzedReplies, T>::value;
    } else {
        return true;
    }
}

template <class F>
struct Fuzzed {
    static_assert(
        readsReply<typename F::Reply>(),
        "This function's reply holds a record that FuzzedReplies, in tests/fuzz/fuzzed_replies.h, lacks.");
    static constexpr bool value = true;
};

template <class List>
inline constexpr bool readsEveryReply =
    []<class... F>(std::tuple<F...>*) { return (Fuzzed<F>::value && ...); }(static_cast<List*>(nullptr));

static_assert(readsEveryReply<remote::ServedFunctions> && readsEveryReply<remote::UnservedFunctions>);

} // namespace fuzzing
} // namespace orvanta
