/*
 * Calls the session and profile endpoints as a signed-in player and compares the answers, the
 * refusal codes and the gold left over. guest() and signUp() replace the player held in me, and
 * the calls after them act for that player, so a test copies an id it needs later. restart()
 * brings changed options into force, and asMe() runs a check inside a call of the current player.
 */
#include "backend/session/profile.h"
#include "backend/test_backend.h"
#include "session/profile_rules.h"
#include "support/turkish_locale.h"

namespace orvanta {
namespace {

using Session = TestBackend;

TEST_F(Session, TheRunThatLoadedLastHoldsTheAccount) {
    guest();
    EXPECT_EQ(function("VerifyID", R"({"newID":0})").body, "1");
    // This is 2^53 + 1, which a double cannot hold. Read as one, it would become 9007199254740992,
    // and the next two checks could not give different answers.
    function("SaveLastID", R"({"lastID":9007199254740993})");
    EXPECT_EQ(function("VerifyID", R"({"newID":9007199254740993})").body, "0");
    EXPECT_EQ(function("VerifyID", R"({"newID":9007199254740992})").body, "1");
    // The latest save wins even when its id is smaller, so the id saved before it no longer
    // answers "0".
    function("SaveLastID", R"({"lastID":-4})");
    EXPECT_EQ(function("VerifyID", R"({"newID":9007199254740993})").body, "1");
}

TEST_F(Session, HeadersMatchInAnyCaseUnderATurkishLocale) {
    const TurkishLocale turkish;
    if (!turkish.available()) GTEST_SKIP() << TurkishLocale::missing;
    guest();
    // The request is built by hand to control the spelling of the header. AUTHORIZATION contains
    // an I, which Turkish rules lower to a dotless ı, so a comparison that followed the locale
    // would miss the token.
    const HttpResponse response = backend->handle({"POST",
                                                   "/v1/functions/Resources/VerifyID",
                                                   {{"AUTHORIZATION", "Bearer " + me.accessToken}},
                                                   R"({"newID":0})"});
    EXPECT_EQ(response.status, 200) << response.body;
}

TEST_F(Session, SwitchesFollowTheOptions) {
    const auto switches = [&] {
        guest();
        return function("GetEnableLogin").body + ' ' + function("GetCurrentVersion").body + ' ' +
               function("GetEnableWithdraw").body;
    };
    EXPECT_EQ(switches(), "true V11.0.0 true");
    // The whole set of switches is replaced. The withdraw switch is not named here and takes its
    // default, hence the last "true" below.
    options.switches = {.enableLogin = false, .currentVersion = "V12"};
    restart();
    EXPECT_EQ(switches(), "false V12 true");
}

TEST_F(Session, SeasonsEndWithTheQuarter) {
    // The first two moments are one second apart and fall in different quarters: 23:59:59 on 31
    // March still ends that day, while midnight on 1 April already ends on 30 June.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"2026-03-31T23:59:59Z", "31/03/2026 23:59:59"},
        {"2026-04-01T00:00:00Z", "30/06/2026 23:59:59"},
        {"2026-06-30T23:59:59Z", "30/06/2026 23:59:59"},
        {"2026-11-15T12:00:00Z", "31/12/2026 23:59:59"}};
    for (const auto& [now, end] : cases) {
        clock.set(parseIso(now).value());
        guest();
        EXPECT_EQ(function("GetEndOfSeasonCode").body, end);
    }
}

TEST_F(Session, NobodyCanClaimAnotherWalletAccount) {
    signUp("abc");
    EXPECT_EQ(refusalOf("UpdateWaxAccount", R"({"waxAccount":"abc"})"), 0);
    // A request that names no account claims nothing, so it passes.
    EXPECT_EQ(refusalOf("UpdateWaxAccount", R"({"loggin":"CloudWallet"})"), 0);
    EXPECT_EQ(refusalOf("UpdateWaxAccount", R"({"waxAccount":"xyz"})"), 403);
    guest();
    // A guest may be called "abc" and still has no claim to that wallet account. The empty account
    // is refused too, so having none does not count as a match.
    send("PUT", "/v1/player/name", R"({"name":"abc"})");
    EXPECT_EQ(refusalOf("UpdateWaxAccount", R"({"waxAccount":"abc"})"), 403);
    EXPECT_EQ(refusalOf("UpdateWaxAccount", R"({"waxAccount":""})"), 403);
}

struct ProfileChange {
    std::string endpoint;
    std::string arguments;
    // In whole gold. hundredths() converts it to the unit that setGold() and gold() count in.
    int price = 0;
    std::string profile;
};

TEST_F(Session, ProfileChangesCostWhatTheScreensShow) {
    signUp("abc");
    EXPECT_EQ(function("GetConfigClient").body, "2");
    asMe([](Call& call) { EXPECT_EQ(call.displayName(), "abc"); });

    // The changes run in order on one player, so each expected profile also holds the earlier
    // ones. In the last, "a;9;7" is split at its final semicolon into the name "a;9" and the color
    // 7.
    const std::vector<ProfileChange> changes{
        {"ChangeAvatar", R"({"avatarID":14})", 2000, R"("Name":"","Color":0,"Avatar":14)"},
        {"ChangeAvatar", R"({"avatarID":"15"})", 4000, R"("Name":"","Color":0,"Avatar":15)"},
        {"ChangeColor", R"({"colorID":30})", 1000, R"("Name":"","Color":30,"Avatar":15)"},
        {"ChangeName", R"({"newName":"Ann\u200B"})", 1000,
         "\"Name\":\"Ann\u200B\",\"Color\":30,\"Avatar\":15"},
        {"ChangeNameColor", R"({"newName":"a;9;7"})", 2000, R"("Name":"a;9","Color":7,"Avatar":15)"}};
    for (const auto& [endpoint, arguments, price, profile] : changes) {
        const std::string before = function("GetConfigClient").body;
        // One hundredth too little must refuse the change and leave the profile alone. The exact
        // price must then be enough and leave nothing.
        setGold(hundredths(price) - 1);
        EXPECT_EQ(refusalOf(endpoint, arguments), 10001) << arguments;
        EXPECT_EQ(function("GetConfigClient").body, before);

        setGold(hundredths(price));
        EXPECT_EQ(function(endpoint, arguments).body, R"({"ID":")" + me.playerId + R"(",)" + profile + "}");
        EXPECT_EQ(gold(), 0);
    }
    asMe([](Call& call) { EXPECT_EQ(call.displayName(), "a;9"); });

    const std::string id = me.playerId;
    guest();
    // The body is JSON inside a JSON string, hence the doubled escapes. The new guest, who has
    // changed nothing, is not in the list.
    EXPECT_EQ(function("GetConfigAll").body, R"({"statusCode":200,"body":"[{\"ID\":\")" + id +
                                                 R"(\",\"Name\":\"a;9\",\"Color\":7,\"Avatar\":15}]"})");
}

TEST_F(Session, ANameMustHaveOneToTwentyCharactersThatNeitherControlNorTurnTheText) {
    guest();
    const auto refusal = [&](const std::string& endpoint, const std::string& name) {
        return refusalOf(endpoint, R"({"newName":)" + toJson(name) + "}");
    };
    // Each ñ takes two bytes in UTF-8, so this name has 20 characters in 40 bytes and shows that
    // the limit does not count bytes.
    std::string longest;
    for (int letter = 0; letter < 20; ++letter) longest += "ñ";

    // The length is passed with "a\0b" because a plain literal would end at the null. The other
    // names are empty to the eye, one character too long, or hold control characters or marks that
    // change the direction of text.
    const std::vector<std::string> refused{
        "",        "\u200B",     "  \u200B", longest + "x", std::string("a\0b", 3), "a\tb", "a\x7F",
        "a\u0085", "\u202Eevil", "a\u202A",  "\u2066a",     "a\u2069\u200B"};
    const std::int64_t before = gold();
    for (const std::string& name : refused) {
        EXPECT_EQ(refusal("ChangeName", name), 400) << name;
        EXPECT_EQ(refusal("ChangeNameColor", name + ";1"), 400) << name;
    }
    // The first two lack a separator and the third lacks a color. 0 and 31 are out of range,
    // though 30 is accepted in the test of prices.
    for (const char* text : {"Ann", "7", "Ann;", "Ann;0", "Ann;31"})
        EXPECT_EQ(refusal("ChangeNameColor", text), 400);
    std::string surrogates;
    // %ED%A0%80 spells a surrogate, which UTF-8 forbids. Twenty of them would fit the limit if
    // each counted as one character, so the refusal has to come from the encoding.
    for (int letter = 0; letter < 20; ++letter) surrogates += "%ED%A0%80";
    for (const std::string notText : {"%C3", "a%FFb", "%E2%80", "%C0%AF", "%E0%80%AF", surrogates.c_str()})
        EXPECT_EQ(refusalOf("ChangeName?newName=" + notText), 400) << notText;
    EXPECT_EQ(gold(), before);
    // The zero-width space at the end does not count towards the twenty characters.
    EXPECT_EQ(refusal("ChangeName", longest + "\u200B"), 0);
    // U+202F is a narrow space directly after the refused U+202E, so this guards the upper edge of
    // that range.
    EXPECT_EQ(refusal("ChangeName", "\u00ABA\u202Fb\u00BB\u200B"), 0);
}

TEST_F(Session, APlayerIsFoundByAShownNameThatNoOtherHas) {
    signUp("abc");
    const std::string ann = me.playerId;
    setGold(hundredths(nameChangePrice));
    function("ChangeName", R"({"newName":"Ann\u200B"})");
    guest();
    const auto found = [&](std::string_view typed) {
        std::optional<PlayerId> player;
        asMe([&](Call& call) { player = playerShownAs(call, typed); });
        return player;
    };
    EXPECT_EQ(found("Ann"), ann);
    EXPECT_EQ(found("Ann\u200B"), ann);
    EXPECT_EQ(found("abc"), std::nullopt) << "The profile's name hides the account's.";
    // Case, spaces and length must match exactly, and an empty name must not find a player whose
    // profile has no name.
    for (const std::string_view near : {"ann", "Ann ", "An", ""})
        EXPECT_EQ(found(near), std::nullopt) << near;

    // The guest takes the name without the zero-width space. Both players now show "Ann", and the
    // search answers with nobody rather than choosing one.
    setGold(hundredths(nameChangePrice));
    function("ChangeName", R"({"newName":"Ann"})");
    EXPECT_EQ(found("Ann"), std::nullopt) << "Two players show that name.";
}

} // namespace
} // namespace orvanta
