/*
 * Declares the session's remote functions as types that hold no data: name, argument, reply type
 * and the wording for the protocol's document are all static members or aliases, readable at
 * compile time. The two tuples at the end collect the types, and a new declaration belongs in
 * exactly one of them, depending on whether a back end has to serve it. Prices and ranges in the
 * texts are plain literals, so a change to a constant such as `avatarCount` or `nameChangePrice`
 * has to be repeated here.
 */
#pragma once

// The session's server functions. See services/function_protocol.h for the shape of a declaration.

#include "services/function_protocol.h"
#include "session/records.h"
#include "session/snapshot_records.h"

#include <tuple>

namespace orvanta::remote {

// Takes no argument, and the reply is a bare `true` or `false` rather than an object with a field.
struct GetEnableLogin {
    static constexpr std::string_view name = "GetEnableLogin";
    using Reply = bool;
    static constexpr std::string_view summary = "Whether the wallet sign-in buttons are offered.";
    static constexpr std::string_view example = "true";
};

// Separate from GetEnableLogin, so withdrawals can be closed while the sign-in buttons stay.
struct GetEnableWithdraw {
    static constexpr std::string_view name = "GetEnableWithdraw";
    using Reply = bool;
    static constexpr std::string_view summary = "Whether withdrawals are open.";
    static constexpr std::string_view example = "true";
};

// The game's version has to equal this one; being newer is not enough, since any other version
// leads to the request to update.
struct GetCurrentVersion {
    static constexpr std::string_view name = "GetCurrentVersion";
    using Reply = std::string;
    static constexpr std::string_view summary =
        "The version that a game must have; another one asks the player to update.";
    // The leading V is part of the text that is compared.
    static constexpr std::string_view example = "V11.0.0";
};

// The reply is the whole snapshot, not a list of changes. It has to carry `TotalDataResearch`,
// without which a snapshot is not accepted.
struct UpdateResources {
    static constexpr std::string_view name = "UpdateResources";
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary = "The town, caught up to now.";
};

// A second name for the same answer. Both are in the served list, so a back end has to answer to
// each.
struct GetResources {
    static constexpr std::string_view name = "GetResources";
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary = "The town, caught up to now (the same as UpdateResources).";
};

// Forms a pair with VerifyID. If run 7 saves its id and run 9 then saves its own, VerifyID answers
// 1 to run 7 and 0 to run 9: the later run wins.
struct SaveLastID {
    static constexpr std::string_view name = "SaveLastID";
    // The same 64-bit type as in VerifyID. A narrower type on one side could cut an id short, and
    // a run would then fail to recognise itself.
    static constexpr Parameter<std::int64_t> argument{"lastID", "the session id of this run of the game"};
    using Reply = int;
    static constexpr std::string_view summary = "Makes this run of the game the one that holds the account.";
    static constexpr std::string_view example = "0";
};

// Asks only whether this run still holds the account, and changes nothing; taking the account over
// is the work of SaveLastID.
struct VerifyID {
    static constexpr std::string_view name = "VerifyID";
    static constexpr Parameter<std::int64_t> argument{"newID", "the session id of this run of the game"};
    /// Compared as text: only "0" itself lets the action go on.
    using Reply = std::string;
    static constexpr std::string_view summary =
        "0 if the id is the one saved last, else 1: another run of the game has taken over the account.";
    // The comparison is with this exact text, so `00` or an empty reply stops the action just as 1
    // does.
    static constexpr std::string_view example = "0";
};

// One name serves two uses, told apart by the parameter that is sent: `waxAccount` asks for the
// account to be confirmed, `loggin` only notes the way of signing in.
struct UpdateWaxAccount {
    static constexpr std::string_view name = "UpdateWaxAccount";
    static constexpr Parameter<std::string> argument{"waxAccount",
                                                     "the wallet account the player signed in with"};
    /// Sent in place of `argument` to note how the player signed in.
    static constexpr Parameter<std::string> alternative{"loggin",
                                                        "how the player signed in, such as \"wax\""};
    using Reply = std::string;
    static constexpr std::string_view summary = "Confirms the caller's wallet account, and answers it.";
    // A guest has no wallet account that could match, and so gets the same refusal as a player who
    // names a wrong one.
    static constexpr std::string_view refusals =
        "403 \"That is not the wallet account you signed in with.\" when `waxAccount` is another account, or "
        "the caller is a guest.";
    static constexpr std::string_view example = "abc.wam";
};

// The format is fixed to the character: day before month, two digits each, and a 24-hour clock.
// The time named still belongs to the season, so with the example's value the season is over one
// second later, at midnight UTC.
struct GetEndOfSeasonCode {
    static constexpr std::string_view name = "GetEndOfSeasonCode";
    using Reply = std::string;
    static constexpr std::string_view summary =
        "The last second of the running season, in UTC, as dd/MM/yyyy HH:mm:ss exactly.";
    static constexpr std::string_view example = "31/03/2026 23:59:59";
};

// The reply is optional because a player who has never changed the profile has none stored.
struct GetConfigClient {
    static constexpr std::string_view name = "GetConfigClient";
    using Reply = std::optional<ProfileConfigData>;
    // The reply that stands for the empty optional. It is an ordinary answer, not an error, and
    // has to be recognised before the reply is read as a profile.
    static constexpr std::string_view none = "2";
    static constexpr std::string_view summary = "The caller's profile, or 2 while it has never been changed.";
};

// The body is JSON within JSON: the reply is parsed first, and then the text in `body` is parsed
// again to get at the array.
struct GetConfigAll {
    static constexpr std::string_view name = "GetConfigAll";
    using Reply = Lambda_Request;
    static constexpr std::string_view summary =
        "Every player's profile: `statusCode` 200 and a `body` that holds a JSON array of ProfileConfigData.";
    // Two raw strings that the compiler joins into one. The backslashes are part of the reply,
    // since the quotes of the inner JSON stand inside a JSON text.
    static constexpr std::string_view example =
        R"({"statusCode":200,"body":"[{\"ID\":\"p1\",\"Name\":\"Ada\",)"
        R"(\"Color\":3,\"Avatar\":5}]"})";
};

// The price steps up between two ids: 14 costs 2000 and 15 costs 4000. An id of 0, which the
// profile page treats as no avatar, is outside the range, so this call cannot take an avatar off
// again.
struct ChangeAvatar {
    static constexpr std::string_view name = "ChangeAvatar";
    static constexpr Parameter<int> argument{"avatarID", "1 to 28"};
    using Reply = ProfileConfigData;
    static constexpr std::string_view summary =
        "Buys an avatar: 2000 gold for 1 to 14, 4000 for 15 to 28. Answers the profile.";
    // The two refusals differ in kind: no amount of gold helps against 400, while after 10001 the
    // same request can succeed once the player has enough.
    static constexpr std::string_view refusals = "400 for another avatar; 10001 for too little gold.";
};

// One price for every colour, unlike the avatars. The reply is the whole profile, so a caller can
// replace its copy instead of patching the one field.
struct ChangeColor {
    static constexpr std::string_view name = "ChangeColor";
    static constexpr Parameter<int> argument{"colorID", "1 to 30"};
    using Reply = ProfileConfigData;
    static constexpr std::string_view summary = "Buys a name colour for 1000 gold. Answers the profile.";
    static constexpr std::string_view refusals = "400 for another colour; 10001 for too little gold.";
};

// The name is checked before the gold is taken, so a name that breaks the rules costs nothing.
struct ChangeName {
    static constexpr std::string_view name = "ChangeName";
    // The length is in characters, not bytes: twenty letters of two bytes each take 40 bytes and
    // still fit. Twenty characters followed by U+200B fit as well. The turning marks are barred
    // because they would also change how the text beside the name reads.
    static constexpr Parameter<std::string> argument{"newName",
                                                     "1 to 20 characters of UTF-8, none of them a control "
                                                     "character (U+0000 to U+001F, U+007F to U+009F) or a "
                                                     "mark that turns the text around (U+202A to U+202E, "
                                                     "U+2066 to U+2069); a trailing U+200B is not counted"};
    using Reply = ProfileConfigData;
    static constexpr std::string_view summary = "Buys a new profile name for 1000 gold. Answers the profile.";
    static constexpr std::string_view refusals =
        "400 with the reason when the name breaks those rules, before anything is charged; 10001 for too "
        "little gold.";
};

// Two values share the one argument. As the name may hold a ';' and the colour may not, the last
// ';' is the one that divides them: `A;B;7` is the name `A;B` with colour 7, whereas a split at
// the first would leave `B;7` as the colour.
struct ChangeNameColor {
    static constexpr std::string_view name = "ChangeNameColor";
    static constexpr Parameter<std::string> argument{
        "newName",
        "name;colour: the name, a ';' and the colour, 1 to 30; the name may hold a ';' of its own"};
    using Reply = ProfileConfigData;
    // The sum of the two single prices: doing both at once saves a call, not gold.
    static constexpr std::string_view summary =
        "Buys a new name and a name colour at once, for 2000 gold. Answers the profile.";
    static constexpr std::string_view refusals = "400 \"That is not a name colour.\", or the name's problem "
                                                 "as for ChangeName; 10001 for too little gold.";
};

// The game has calls for these, but no screen makes them, and the local back end refuses them with 404.

struct AnalizeData {
    static constexpr std::string_view name = "AnalizeData";
    static constexpr Parameter<int> argument{"foodValue", "an amount"};
    using Reply = ModifyBalance;
    static constexpr std::string_view summary = "Unused: would raise the balance. Not served.";
};

struct DecrementBalance {
    static constexpr std::string_view name = "DecrementBalance";
    static constexpr Parameter<int> argument{"amount", "an amount"};
    using Reply = ModifyBalance;
    static constexpr std::string_view summary = "Unused: would lower the balance. Not served.";
};

// Differs from AnalizeData in more than the number: it takes honour, and its reply is a text
// instead of a `ModifyBalance`.
struct AnalizeData2 {
    static constexpr std::string_view name = "AnalizeData2";
    static constexpr Parameter<int> argument{"amount", "an amount of honour"};
    using Reply = std::string;
    static constexpr std::string_view summary = "Unused: would raise the honour. Not served.";
};

struct LoadValuesPool {
    static constexpr std::string_view name = "LoadValuesPool";
    // One text carries all three numbers, in the form `10;20;30`.
    static constexpr Parameter<std::string> argument{"valuesPool", "three numbers joined by ';'"};
    using Reply = std::string;
    static constexpr std::string_view summary = "Unused: would fill the prize pool. Not served.";
};

struct VerifyMission {
    static constexpr std::string_view name = "VerifyMission";
    static constexpr Parameter<std::string> argument{"missionID", "a mission's id"};
    using Reply = std::string;
    static constexpr std::string_view summary = "Unused: would check a mission. Not served.";
};

struct GetTokensRewardedVideos {
    static constexpr std::string_view name = "GetTokensRewardedVideos";
    using Reply = std::string;
    static constexpr std::string_view summary = "Unused. Not served.";
};

// The season's end that a back end does serve comes from GetEndOfSeasonCode.
struct GetEndDateTimeSeason {
    static constexpr std::string_view name = "GetEndDateTimeSeason";
    using Reply = std::string;
    static constexpr std::string_view summary =
        "Unused: would give the end of the season as a date. Not served.";
};

struct CheckInitSeason {
    static constexpr std::string_view name = "CheckInitSeason";
    using Reply = std::string;
    static constexpr std::string_view summary = "Unused. Not served.";
};

using SessionFunctions =
    std::tuple<GetEnableLogin, GetEnableWithdraw, GetCurrentVersion, UpdateResources, GetResources,
               SaveLastID, VerifyID, UpdateWaxAccount, GetEndOfSeasonCode, GetConfigClient, GetConfigAll,
               ChangeAvatar, ChangeColor, ChangeName, ChangeNameColor>;

/// Declared for the game's calls; no back end needs to serve them.
using UnservedSessionFunctions =
    std::tuple<AnalizeData, DecrementBalance, AnalizeData2, LoadValuesPool, VerifyMission,
               GetTokensRewardedVideos, GetEndDateTimeSeason, CheckInitSeason>;

} // namespace orvanta::remote
