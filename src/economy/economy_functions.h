/*
 * Describes each server call as a struct without state: its name, its argument if it has one, the
 * type of its reply and the text that documents it. Client code hands such a struct to
 * `Functions::call` as a template argument, as `DepositWithdraw` does, so that the name and the
 * types come from one place. The tuples at the end separate the functions to be served from the
 * one that need not be, so a new struct has to be entered in one of them as well.
 */
#pragma once

// The economy's server functions: deposits, withdrawals, shops, the lottery, staking, referrals and
// adverts. See services/function_protocol.h.

#include "collection/item_records.h"
#include "economy/records.h"
#include "missions/battle_pass_records.h"
#include "services/function_protocol.h"
#include "session/snapshot_records.h"

#include <tuple>

namespace orvanta::remote {

// The reply is a `DepositCode`. `DepositWithdraw::VerifyDepositLoop` repeats the call on 1 and
// stops on any other code. Since a deposit counts once, reporting the same transaction again
// answers 2 and adds no gold.
struct VerifyDeposit {
    static constexpr std::string_view name = "VerifyDeposit";
    static constexpr Parameter<std::string> argument{"transactionId", "the chain transaction of the deposit"};
    using Reply = int;
    static constexpr std::string_view summary =
        "Credits a deposit of OZMAR to the game's account, once: 0 (OK), 1 (PROCESS_ERROR: not found yet, or "
        "the balance cannot hold it), 2 (DUPLICATE: credited already) or 3 (FORCED_TRANS: not the caller's, "
        "or no deposit). Each OZMAR becomes one gold.";
    static constexpr std::string_view example = "0";
};

// Needs no transaction id, which is what makes it fit for deposits whose report got lost. The
// client drops the count and reads the balance again instead.
struct VerifyPendingDeposits {
    static constexpr std::string_view name = "VerifyPendingDeposits";
    using Reply = int;
    static constexpr std::string_view summary =
        "Credits the caller's deposits that were never reported, and answers how many.";
    static constexpr std::string_view example = "0";
};

struct GetPlayerBalanceOZMAR {
    static constexpr std::string_view name = "GetPlayerBalanceOZMAR";
    using Reply = std::string;
    static constexpr std::string_view summary =
        "The caller's OZMAR on the chain, as a JSON string: the amount with six decimals, a space and OZMAR.";
    // The raw literal keeps the inner quotation marks, which belong to the reply.
    // `DepositWithdraw::GetPlayerBalanceOZMAR` relies on them to cut the amount out.
    static constexpr std::string_view example = R"("12.500000 OZMAR")";
};

// Rounding up matters: with 0.2 seconds left the answer is 1. Rounded down it would be 0, and a
// withdrawal tried on that answer would still be refused.
struct CheckTimeWithdraw {
    static constexpr std::string_view name = "CheckTimeWithdraw";
    using Reply = std::int64_t;
    static constexpr std::string_view summary =
        "The whole seconds, rounded up, until a withdrawal is possible.";
    static constexpr std::string_view example = "0";
};

// The fee comes out of the tokens and not out of the gold: withdrawing 25 OZMAR costs 25 gold, and
// the wallet receives 25 less the fee.
struct VerifyWithdraw {
    static constexpr std::string_view name = "VerifyWithdraw";
    static constexpr Parameter<std::string> argument{"tokens",
                                                     "the whole OZMAR to withdraw, as digits, 1 to 10000"};
    using Reply = std::string;
    static constexpr std::string_view summary = "Charges one gold an OZMAR and pays the wallet, less the fee "
                                                "(see Figures). Answers the chain transaction's id.";
    // Refusals give a code with its message or its cause. Too little gold has the same code,
    // 10001, in the shop, lottery, staking and advert functions, so a caller can treat it alike
    // everywhere.
    static constexpr std::string_view refusals =
        "403 \"Withdrawals are disabled.\", \"A withdrawal needs a wallet.\"; 400 for another amount; 409 "
        "\"The "
        "next withdrawal is possible in HH:MM:SS.\"; 10001 for too little gold.";
    static constexpr std::string_view example = "7f3a…";
};

// The argument is a whole `DChests`, yet nothing in it but the rarity counts, so contents filled
// in by the caller change nothing.
struct BuyChests {
    static constexpr std::string_view name = "BuyChests";
    static constexpr Parameter<DChests> argument{"jsonChest", "the chest; only chestRarity counts"};
    using Reply = DInventoryData;
    // These prices are plain text, whereas the price table in the figures is computed from
    // `costChests`. A new price has to be written here too.
    static constexpr std::string_view summary =
        "Buys a chest: 500, 1000, 2500, 5000 or 10000 gold, by rarity from bronze to diamond.";
    static constexpr std::string_view refusals = "400 for no such rarity; 10001 for too little gold.";
};

struct BuyTokens {
    static constexpr std::string_view name = "BuyTokens";
    static constexpr Parameter<DTokens> argument{"jsonToken", "the token; only tokenRarity counts"};
    using Reply = DInventoryData;
    static constexpr std::string_view summary = "Buys a boost token: 50, 150 or 300 gold, by rarity.";
    // Shares the text of the chest, so an edit there changes this one as well, and `BuyChests` has
    // to be declared first.
    static constexpr std::string_view refusals = BuyChests::refusals;
};

struct BuyBattlePass {
    static constexpr std::string_view name = "BuyBattlePass";
    using Reply = TotalBattlePass;
    static constexpr std::string_view summary = "Buys the premium track of the battle pass, for 15000 gold.";
    static constexpr std::string_view refusals =
        "409 \"You have the premium track already.\"; 10001 for too little gold.";
};

// One feature runs at a time: buying research while buildings runs replaces buildings.
struct BuyPremiumFeature {
    static constexpr std::string_view name = "BuyPremiumFeature";
    static constexpr Parameter<Digits> argument{"premiumFeatureType",
                                                "a PremiumKind: 0 buildings, 1 research, 2 training"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Buys a premium feature; it takes the place of one that runs.";
    static constexpr std::string_view refusals = "400 for another kind; 10001 for too little gold.";
};

// Ends nothing by itself, so a report that comes late or not at all does not prolong the feature.
// The reply has the type that `BuyPremiumFeature` gives, and can be loaded the same way.
struct FinishPremiumFeature {
    static constexpr std::string_view name = "FinishPremiumFeature";
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Reports that a premium feature's time is up; time alone ends it, so this answers the town.";
};

// The week always has two digits: 202602 is week 2 of 2026. With that fixed width, weeks compare
// as text in the order of time.
struct GetWeek {
    static constexpr std::string_view name = "GetWeek";
    using Reply = std::string;
    static constexpr std::string_view summary =
        "This ISO week, as a JSON string of yyyyww in quotation marks.";
    static constexpr std::string_view example = R"("202602")";
};

// The lottery functions share `LotteryData`, and each query fills its own part of it. A reader
// therefore has to know which call a reply answers before picking a field.
struct GetTicketsCurrentWeek {
    static constexpr std::string_view name = "GetTicketsCurrentWeek";
    using Reply = LotteryData;
    static constexpr std::string_view summary = "The caller's tickets of this week, in `tickets`.";
};

// More than a read: the first request after a week has ended can be what draws it.
struct GetTicketsLastWeek {
    static constexpr std::string_view name = "GetTicketsLastWeek";
    using Reply = LotteryData;
    static constexpr std::string_view summary =
        "The caller's tickets of last week, drawn, in `lastTickets`. Asking draws a week that is not drawn.";
};

struct GetWinners {
    static constexpr std::string_view name = "GetWinners";
    using Reply = LotteryData;
    static constexpr std::string_view summary = "Last week's winning tickets by place, in `winners`.";
};

struct GetGoldLastWeek {
    static constexpr std::string_view name = "GetGoldLastWeek";
    using Reply = LotteryData;
    static constexpr std::string_view summary = "What last week's tickets took, in `totalGold`.";
};

// Once 120 of the 500 are sold, `quantity` is 380. `GetAmountUserTickets` answers in the same
// field, so the two replies must not be mixed up.
struct GetAmountTotalTickets {
    static constexpr std::string_view name = "GetAmountTotalTickets";
    using Reply = LotteryData;
    static constexpr std::string_view summary =
        "The tickets left for sale this week, of the 500 that a week sells, in `quantity`.";
};

// Counts against the limit of 10 for each player: after 3 purchases, 7 are left.
struct GetAmountUserTickets {
    static constexpr std::string_view name = "GetAmountUserTickets";
    using Reply = LotteryData;
    static constexpr std::string_view summary =
        "The tickets the caller may still buy this week, in `quantity`.";
};

// Takes no quantity, so each call buys one ticket, and a player's full 10 take ten calls and 100
// gold. Numbering restarts every week, which means that a number identifies a ticket only together
// with its week.
struct BuyTicket {
    static constexpr std::string_view name = "BuyTicket";
    using Reply = LotteryData;
    static constexpr std::string_view summary =
        "Buys a ticket for 10 gold, up to 10 a player and 500 a week; each week's are numbered from 1. "
        "Answers as GetTicketsCurrentWeek.";
    static constexpr std::string_view refusals =
        "409 when the week or the caller is sold out; 10001 for too little gold.";
};

// The number is looked up among last week's tickets. A ticket of this week with the same number is
// a different one and cannot be claimed yet.
struct ClaimTicket {
    static constexpr std::string_view name = "ClaimTicket";
    static constexpr Parameter<std::string> argument{"lotteryID", "a ticket's number, as digits"};
    using Reply = LotteryData;
    static constexpr std::string_view summary =
        "Pays a winning ticket of last week, once. Answers as GetTicketsLastWeek.";
    static constexpr std::string_view refusals =
        "404 \"You do not have that ticket.\"; 409 \"That ticket did not win.\"";
};

// Shared by `AddGoldStake` and `UnstakeGold`, so both send the amount under the same parameter
// name. Being `inline`, it is one object however many sources include this header.
inline constexpr Parameter<Digits> stakeAmount{"quantityGold", "whole gold, from 1"};

// Earnings grow by the second, so a stake read earlier is out of date. This call brings it up to
// the present without moving any gold.
struct UpdateStakedGold {
    static constexpr std::string_view name = "UpdateStakedGold";
    using Reply = StakeData;
    static constexpr std::string_view summary = "The caller's stake, its earnings caught up to now.";
};

struct AddGoldStake {
    static constexpr std::string_view name = "AddGoldStake";
    static constexpr Parameter<Digits> argument = stakeAmount;
    using Reply = StakeData;
    static constexpr std::string_view summary = "Stakes gold.";
    static constexpr std::string_view refusals =
        "400 for an amount below 1; 409 \"The stake is full.\"; 10001 for too little gold.";
};

// There is one waiting amount, not a queue. If 100 gold is waiting and 50 more is unstaked, all
// 150 waits the full period from that moment, so unstaking in small steps delays the earlier gold.
struct UnstakeGold {
    static constexpr std::string_view name = "UnstakeGold";
    static constexpr Parameter<Digits> argument = stakeAmount;
    using Reply = StakeData;
    static constexpr std::string_view summary =
        "Starts to take staked gold back; with what waits already, it waits anew.";
    static constexpr std::string_view refusals = "400 for more than is staked.";
};

// Coming too early is no error: the call answers the stake as usual and pays nothing. The caller
// has to read the outcome from the reply, since no refusal will report it.
struct ClaimUnstakedGold {
    static constexpr std::string_view name = "ClaimUnstakedGold";
    using Reply = StakeData;
    static constexpr std::string_view summary =
        "Pays the unstaked gold once its wait is over; before, it pays nothing.";
};

// Follows the same rule as `ClaimUnstakedGold`, but pays the earnings and leaves the staked gold
// where it is.
struct ClaimGeneratedGold {
    static constexpr std::string_view name = "ClaimGeneratedGold";
    using Reply = StakeData;
    static constexpr std::string_view summary =
        "Pays the stake's earnings when a claim is due; before, it pays nothing.";
};

// The argument is optional in its type, so null is a valid value and the code can be fetched when
// the address is unknown.
struct GetReferalCode {
    static constexpr std::string_view name = "GetReferalCode";
    static constexpr Parameter<std::optional<std::string>> argument{
        "currentIp", "the caller's public address, or null; it is not kept"};
    using Reply = ReferalData;
    static constexpr std::string_view summary =
        "The caller's referral code, when they joined (ISO 8601), and the code they entered.";
};

// A code can be entered once, within a limited time, and not by its owner. Each of these cases has
// its own message under 409, so the code alone does not tell the player what went wrong.
struct AddReferalCode {
    static constexpr std::string_view name = "AddReferalCode";
    static constexpr Parameter<std::string> argument{"referralCode", "a friend's code, in any letter case"};
    using Reply = ReferalData;
    static constexpr std::string_view summary = "Enters a friend's referral code. Answers as GetReferalCode.";
    static constexpr std::string_view refusals =
        "404 \"No player has this referral code.\"; 409 \"A referral code has been entered already.\", \"The "
        "time to enter a referral code is over.\", \"This is your own referral code.\", \"This referral code "
        "is "
        "used up.\"";
};

struct GetUsersReferred {
    static constexpr std::string_view name = "GetUsersReferred";
    using Reply = ReferalData;
    static constexpr std::string_view summary =
        "The players the caller referred, and the gold each owes them.";
};

// Pays for one friend at a time, so claiming from three friends takes three calls. Each reply
// carries the whole list again, which spares a call to `GetUsersReferred` afterwards.
struct ClaimGoldReferred {
    static constexpr std::string_view name = "ClaimGoldReferred";
    static constexpr Parameter<std::string> argument{"referredID", "the referred player's User_ID"};
    using Reply = ReferalData;
    static constexpr std::string_view summary =
        "Pays the share of a referred player's spending. Answers as GetUsersReferred.";
    static constexpr std::string_view refusals =
        "404 \"You have not referred this player.\"; 409 \"This gold cannot be claimed yet.\"";
};

// The reply is optional, so a caller must be ready for an answer without a ladder.
struct CheckRewardedVideo {
    static constexpr std::string_view name = "CheckRewardedVideo";
    using Reply = std::optional<RewardedVideosData>;
    static constexpr std::string_view summary =
        "The ladder of rewarded adverts: the step, the next advert, the skips.";
};

// Answers four parts in one reply: the player, the inventory, the ladder and the reward. The first
// three come even when nothing was earned; the last is then absent, and `none` is the text that
// marks it.
struct ClaimRewardedVideo {
    static constexpr std::string_view name = "ClaimRewardedVideo";
    using Reply =
        Joined<TotalPlayerDataJson, DInventoryData, RewardedVideosData, std::optional<RewardedVideosRewards>>;
    static constexpr std::string_view none = RewardedVideosRewards::none;
    static constexpr std::string_view summary = "Climbs a step after an advert was watched. Too early, "
                                                "twice, or past the last step, it earns nothing: "
                                                "the last part is then 0.";
};

// Borrows the reply of `ClaimRewardedVideo`, so one piece of code can read both. Unlike a claim
// past the last step, which earns nothing in silence, a skip there is refused.
struct SkipRewardedVideo {
    static constexpr std::string_view name = "SkipRewardedVideo";
    using Reply = ClaimRewardedVideo::Reply;
    static constexpr std::string_view none = RewardedVideosRewards::none;
    static constexpr std::string_view summary = "Climbs a step for gold, in place of an advert.";
    static constexpr std::string_view refusals =
        "409 \"Every step is done.\", \"No more videos can be skipped.\"; 10001 for too little gold.";
};

/// Declared for the game's call; no back end needs to serve it.
struct TestAddGoldReferal {
    static constexpr std::string_view name = "TestAddGoldReferal";
    static constexpr Parameter<std::string> argument{"gold", "an amount"};
    using Reply = std::string;
    static constexpr std::string_view summary = "Unused: would add referral gold for a test. Not served.";
};

using EconomyFunctions =
    std::tuple<VerifyDeposit, VerifyPendingDeposits, GetPlayerBalanceOZMAR, CheckTimeWithdraw, VerifyWithdraw,
               BuyChests, BuyTokens, BuyBattlePass, BuyPremiumFeature, FinishPremiumFeature, GetWeek,
               GetTicketsCurrentWeek, GetTicketsLastWeek, GetWinners, GetGoldLastWeek, GetAmountTotalTickets,
               GetAmountUserTickets, BuyTicket, ClaimTicket, UpdateStakedGold, AddGoldStake, UnstakeGold,
               ClaimUnstakedGold, ClaimGeneratedGold, GetReferalCode, AddReferalCode, GetUsersReferred,
               ClaimGoldReferred, CheckRewardedVideo, ClaimRewardedVideo, SkipRewardedVideo>;

using UnservedEconomyFunctions = std::tuple<TestAddGoldReferal>;

} // namespace orvanta::remote
