/*
 * Covers the profile screen and the panels reached from it: pool share, level bar, avatar and name
 * editors, keepsakes, bonus overview and active powers. The fixture signs in a guest and opens the
 * profile, so every test that uses it starts with the screen up and its opening requests already
 * made. Some tests write straight into the client's data and read the labels; others change the
 * back end's state and compare what it sends. Gold is held in hundredths, which is why prices pass
 * through hundredths() before they are compared with a balance.
 */
#include "backend/chain.h"
#include "backend/city/cards.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/buildings.h"
#include "collection/inventory.h"
#include "collection/powers.h"
#include "session/bonus.h"
#include "session/bonus_rules.h"
#include "session/player.h"
#include "session/profile_rules.h"
#include "session/screens/active_powers.h"
#include "session/screens/badge_pages.h"
#include "session/screens/change_avatar.h"
#include "session/screens/change_name.h"
#include "session/screens/collection_profile.h"
#include "session/screens/general_city.h"
#include "session/screens/profile.h"
#include "session/screens/slider_exp.h"
#include "support/test_game.h"
#include "tavern/leader_board.h"

#include <gmock/gmock.h>

#include <numeric>

namespace orvanta {
namespace {

using testing::StartsWith;

class ProfileScreen : public testing::Test {
protected:
    ProfileScreen() {
        game.signInAsGuest();
        game.tap("MenuActive", "Profile");
    }

    // Gives one mark per slot, so a whole row can be compared at once and a failure shows which
    // slot is wrong.
    template <class Slot>
    static std::string shown(const List<Slot>& slots) {
        std::string marks;
        for (const Slot& slot : slots) marks += slot.active() ? 'x' : '.';
        return marks;
    }

    TestGame game;
};

// 1250 is exactly 1.25k and goes to the even digit, 1.2k, while 1750 goes up to 1.8k. 999,950
// would round to 1000.0k, so it moves on to the next unit and reads 1M. A zero after the point is
// dropped.
TEST(ProfileRules, HonourIsShortenedWithTiesToEven) {
    for (const auto& [honor, text] : {std::pair{999, "999"},
                                      {1000, "1k"},
                                      {1250, "1.2k"},
                                      {1750, "1.8k"},
                                      {999'949, "999.9k"},
                                      {999'950, "1M"},
                                      {1'500'000, "1.5M"}}) {
        EXPECT_EQ(shortHonor(honor), text);
    }
}

// Rounds to the nearest whole number, with ties to even: 12.99 gives 13, but 12.5 gives 12. 29 of
// 100 guards against cutting off a fraction, since 0.29 * 100 is slightly below 29 in floating
// point. An empty pool gives 0 instead of a division by zero.
TEST(ProfileRules, ThePoolShareIsAWholePercentage) {
    EXPECT_EQ(poolSharePercent(1234, 10'000), 12);
    EXPECT_EQ(poolSharePercent(1299, 10'000), 13);
    EXPECT_EQ(poolSharePercent(125, 1000), 12);
    EXPECT_EQ(poolSharePercent(29, 100), 29);
    EXPECT_EQ(poolSharePercent(5, 0), 0);
}

TEST_F(ProfileScreen, ThePoolShareIsAskedForOncePerOpening) {
    game.get<Player>().GamePlayerData.TotalHonor = 1234;
    game.network.reply("GetTotalHonor", "10000");
    // The fixture's own opening has already asked once, so the count has to start afresh.
    game.network.sent.clear();
    game.advance(3s);
    EXPECT_EQ(game.network.count("GetTotalHonor"), 0);

    game.get<Profile>().close();
    game.tap("MenuActive", "Close");
    game.tap("MenuActive", "Profile");
    // Three seconds on the open screen asked for nothing, and reopening asks exactly once. 1234 of
    // 10000 is 12.34, shown as 12%.
    EXPECT_EQ(game.network.count("GetTotalHonor"), 1);
    EXPECT_EQ(game.get<Profile>().PoolShare.text(), "12%");
}

TEST_F(ProfileScreen, TheBarShowsItsValueUnderThePointerAndOtherwiseAPercentage) {
    Slider& bar = game.get<Profile>().levelBar;
    auto& text = game.get<SliderExp>();
    bar.setRange(0, 1000);
    bar.setValue(999);
    text.ShowRealValue();
    EXPECT_EQ(text.valueText.text(), "999 / 1000");
    text.HideRealValue();
    // 99.9 is cut to 99, so the bar does not claim a full level too early.
    EXPECT_EQ(text.valueText.text(), "99 %");
    // A range without width would divide by zero, and has to read as 0 %.
    bar.setRange(5, 5);
    text.HideRealValue();
    EXPECT_EQ(text.valueText.text(), "0 %");
}

TEST_F(ProfileScreen, AnAvatarCostsWhatThePickerShows) {
    // Exactly the two prices together, 2000 and 4000, so nothing is left for the third choice at
    // the end.
    game.setGold(hundredths(6000));
    game.tap("Profile", "changeAvatarPanel");
    auto& picker = game.get<ChangeAvatar>();
    for (const auto& [avatar, price] : {std::pair{14, 2000}, {15, 4000}}) {
        const std::int64_t before = game.gold();
        game.tap("ChangeAvatar", "selectNewAvatar", avatar);
        EXPECT_EQ(picker.currentCost.text(), fmt::format("Cost: {}", price));
        game.tap("ChangeAvatar", "confirmAvatar");
        EXPECT_EQ(before - game.gold(), hundredths(price));
        // Once confirmed, the choice is the current avatar, and so there is nothing more to pay.
        EXPECT_EQ(picker.currentCost.text(), "Cost: 0");
        EXPECT_EQ(picker.currentAvatar.picture(), fmt::format("avatar/{}", avatar));
    }
    game.tap("ChangeAvatar", "selectNewAvatar", 1);
    EXPECT_EQ(picker.confirmButton.state().hint, "Not enough gold");
}

// The cases build on each other, since each starts from the name and colour that the one before
// left behind. Name and colour together cost 2000, and either one alone costs 1000. "New Name" is
// the text the editor opens with and counts as no new name, so the second case keeps A;b. Colour 0
// counts as no new colour, so the third keeps the yellow of the second.
TEST_F(ProfileScreen, TheNameEditorSendsAndChargesOnlyWhatChanged) {
    struct Case {
        std::string typed;
        int color, cost;
        std::string preview, endpoint, body;
    };
    auto& editor = game.get<ChangeName>();
    for (const Case& change : std::vector<Case>{
             {"A;b", 2, 2000, "<color=#FF0000>A;b\u200B</color>", "ChangeNameColor",
              "{\"newName\":\"A;b\u200B;2\"}"},
             {"New Name", 12, 1000, "<color=#FFFF00>A;b\u200B</color>", "ChangeColor", R"({"colorID":12})"},
             {"Owl", 0, 1000, "<color=#FFFF00>Owl\u200B</color>", "ChangeName",
              "{\"newName\":\"Owl\u200B\"}"}}) {
        const std::int64_t before = game.gold();
        game.tap("Profile", "changeNamePanel");
        editor.inputText.setText(change.typed);
        game.tap("ChangeName", "changeColor", change.color);
        EXPECT_EQ(drawnName(editor.currentName), change.preview);
        EXPECT_EQ(editor.currentCostText.text(), fmt::format("Current Cost: {}", change.cost));

        game.tap("ChangeName", "confirmValues");
        // The first name contains the semicolon that also separates it from the colour, so only
        // the last semicolon in the body can be the separator. The zero-width space that follows
        // the typed text is sent along with the name.
        EXPECT_EQ(game.network.lastBody(change.endpoint), change.body);
        EXPECT_EQ(before - game.gold(), hundredths(change.cost));
        EXPECT_EQ(drawnName(game.get<Profile>().UserName), change.preview);
        EXPECT_FALSE(editor.activeInHierarchy());
    }

    // With neither name nor colour changed, confirming sends nothing and leaves the editor open.
    game.tap("Profile", "changeNamePanel");
    game.network.sent.clear();
    game.tap("ChangeName", "confirmValues");
    EXPECT_TRUE(game.network.sent.empty());
    EXPECT_TRUE(editor.activeInHierarchy());
}

TEST_F(ProfileScreen, TheNameEditorLogsWhatItReadsOnlyWhenItChanges) {
    // Uses the scene's frames directly, so that the editor reads its input sixty times.
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) game.scene().frame();
    };
    const auto lines = [this](std::string_view text) { return game.timesLogged(text); };
    game.tap("Profile", "changeNamePanel");
    frames(60);
    EXPECT_EQ(lines("selectedName: New Name\u200B"), 1);
    // True goes with the untouched opening text and False with a typed name. The counts run over
    // the whole test, so the second opening brings them to 2.
    EXPECT_EQ(lines("bool: True"), 1);

    game.get<ChangeName>().inputText.setText("Owl");
    frames(60);
    EXPECT_EQ(lines("selectedName: Owl\u200B"), 1);
    EXPECT_EQ(lines("bool: False"), 1);
    EXPECT_EQ(lines("bool: True"), 1);

    // Each opening says it once more.
    game.tap("ChangeName", "close");
    game.tap("Profile", "changeNamePanel");
    frames(60);
    EXPECT_EQ(lines("selectedName: New Name\u200B"), 2);
    EXPECT_EQ(lines("bool: True"), 2);
}

// Both changes go straight through Player and not through the editor, so no zero-width space
// follows the name. The restart drops what the client holds, so what is shown afterwards must have
// come from the back end.
TEST_F(ProfileScreen, TheChangesShowInTownAndOnTheRankingAfterARestart) {
    game.await(game.get<Player>().ChangeNameColor("Falcon", 2));
    game.await(game.get<Player>().ChangeAvatar(9));
    game.restart();
    game.signInAsGuest();
    EXPECT_EQ(drawnName(game.get<Player>().PlayerText), "<color=#FF0000>Falcon</color>");
    EXPECT_EQ(game.get<Player>().currentAvatar.picture(), "avatar/9");

    game.tap("MenuActive", "Ranking");
    const RankingRow& first = game.get<LeaderBoard>().rankingObj[0];
    EXPECT_EQ(drawnName(first.userName), "<color=#FF0000>Falcon</color>");
    EXPECT_EQ(first.avatar.picture(), "avatar/9");
}

TEST_F(ProfileScreen, ARefusedNameKeepsTheEditorAsItWas) {
    auto& editor = game.get<ChangeName>();
    game.tap("Profile", "changeNamePanel");
    editor.inputText.setText(" ");
    game.tap("ChangeName", "changeColor", 3);
    EXPECT_EQ(editor.confirmButton.state().hint, "A name cannot be empty.");

    // The hint does not keep the request from going out here, so the back end's own refusal has to
    // reach the error panel too.
    game.tap("ChangeName", "confirmValues");
    EXPECT_EQ(game.errorPanel(), "API Response: A name cannot be empty.");
    // The editor stays open with the chosen colour, so the player only has to correct the name.
    EXPECT_TRUE(editor.activeInHierarchy());
    EXPECT_EQ(editor.selectedColor, 3);
}

TEST_F(ProfileScreen, EachViewShowsItsOwnKeepsakesAndForgetsNone) {
    auto& inventory = game.get<Inventory>();
    // A slot's index is its season minus one: the stickers of seasons 2 and 5 appear as .x..x in
    // the list of five, and as .x.. in the list of four. Season 6 lights no slot in either.
    inventory.totalStickers = {
        {"Orvanta - Season 2"}, {"Orvanta - Season 5"}, {"Orvanta - Season 6"}, {"Halloween Sticker"}};
    // The trophies of seasons 1 and 2 light no slot. Season 3 has two entries, and its slot shows
    // Top 20, the later one, rather than Top 3.
    inventory.totalTrophies = {{"Season 1 - TOP 50"},
                               {"Season 2 - TOP 40"},
                               {"Season 3 - TOP 3"},
                               {"Season 3 - TOP 20"},
                               {"Season 5 - TOP 50"}};
    auto& collection = game.get<CollectionProfile>();
    game.tap("Profile", "collectionButton");
    game.tap("CollectionProfile", "nextPage");
    EXPECT_EQ(shown(collection.seasonTrophies), "..x.");
    EXPECT_EQ(shown(collection.seasonStickers), ".x..");
    EXPECT_TRUE(collection.hallowenSticker.active());

    game.tap("Profile", "badgeButton");
    game.tap("TrophiesCollection", "nextPage1");
    game.tap("SeasonalCollection", "nextPage");
    // The page has been left by now, yet its slots can still be read and keep their marks.
    EXPECT_FALSE(game.get<SeasonalCollection>().active());
    EXPECT_FALSE(game.get<TavernCollection>().tavernTrophies.active());
    EXPECT_EQ(shown(game.get<SeasonalCollection>().seasonStickers), ".x..x");

    // Replaces every season trophy with the coin. The coin's panel appears, while the trophy page
    // that is opened next still shows the seasons it had found before.
    inventory.totalTrophies = {{"Magic Coin - Season 5"}};
    game.frame();
    EXPECT_TRUE(game.get<TavernCollection>().tavernTrophies.active());
    game.tap("TavernCollection", "prevPage1");
    const auto& trophies = game.get<TrophiesCollection>().seasonTrophies;
    EXPECT_EQ(shown(trophies), "..x.x");
    EXPECT_EQ(trophies[2].textTopTrophie.text(), "Top 20");
    EXPECT_EQ(trophies[2].textBonusTrophie.text(), "+3% Mission Gold");
    EXPECT_EQ(trophies[4].textTopTrophie.text(), "Top 50");
}

TEST_F(ProfileScreen, TheOverviewReadsEachShareFromItsOwnPlace) {
    // Every share is a different number, whose last digit is its index.
    const auto from = [](int first, int count) {
        std::vector<int> shares(count);
        std::iota(shares.begin(), shares.end(), first);
        return shares;
    };
    game.get<Bonus>().GameBonusData = {.TotalBonus = from(100, 26),
                                       .ResearchBonus = from(200, 26),
                                       .OzmarsBonus = from(10, 9),
                                       .PowersBonus = from(20, 7),
                                       .SeasonalSticker = from(30, 3),
                                       .SpecialStickers = from(40, 1),
                                       .EventsBonus = from(50, 4),
                                       .CardBonus = from(300, 26)};
    // Numbers the power-ups 60, 61 and so on in the order of the buildings. With all buildings at
    // level 10, the building column is 18 or 9 for the kinds that a building feeds, and 0 for the
    // rest.
    for (int power = 60; BuildingData & building : game.get<Buildings>().GameBuildingsData.Buildings) {
        building.BuildingLevel = 10;
        building.OzmarSelectedBuilding.QuantityBonus = power++;
    }
    game.tap("Profile", "generalButton");
    auto& city = game.get<GeneralCity>();

    // Ozmars, powers, power-up, building, event, collection. The fourth season's sticker is missing above.
    const std::map<int, std::array<int, 6>> expected{
        {0, {17, 24, 62, 0, 50, 30}}, {1, {13, 22, 60, 0, 50, 32}},  {2, {11, 23, 61, 0, 50, 31}},
        {3, {0, 0, 66, 0, 0, 0}},     {4, {0, 0, 64, 0, 0, 0}},      {5, {16, 0, 0, 0, 51, 40}},
        {6, {0, 0, 63, 18, 51, 0}},   {7, {0, 0, 0, 0, 53, 0}},      {8, {15, 0, 67, 18, 53, 0}},
        {10, {18, 0, 0, 0, 0, 0}},    {13, {0, 21, 0, 0, 0, 0}},     {17, {0, 20, 0, 0, 0, 0}},
        {18, {0, 0, 0, 0, 0, 0}},     {19, {10, 26, 65, 18, 52, 0}}, {20, {14, 25, 0, 0, 52, 0}},
        {25, {0, 0, 68, 9, 0, 0}}};
    // Kind 0 reads total 100, research 200 and cards 300 from index 0 of their lists, but ozmars
    // 17 from index 7, powers 24 from index 4 and power-up 62 from the third building. The last
    // digit of a wrong number therefore tells which place it was read from. Staking is 0
    // throughout because the data above sets no such share.
    for (const auto& [kind, n] : expected) {
        game.tap("GeneralCity", "openTypeBonus", kind);
        std::string lines;
        for (const Label* line : {&city.TotalBonus, &city.ResearchText, &city.CardsText, &city.StakingText,
                                  &city.OzmarsText, &city.PowersText, &city.BuildingsPowerUps,
                                  &city.BuildingsText, &city.EventText, &city.CollectionText}) {
            lines += line->text() + '|';
        }
        EXPECT_EQ(
            lines,
            fmt::format("Total Bonus: {} %|Research: {} %|Cards: {} %|Staking: 0 %|Ozmars: {} %|"
                        "Powers: {} %|Building PowerUp: {} %|Building: {} %|Event: {} %|Collection: {} %|",
                        100 + kind, 200 + kind, 300 + kind, n[0], n[1], n[2], n[3], n[4], n[5]));
    }
}

// Fills the back end's data so that buildings, ozmars, research, powers, cards and stickers all
// have something to contribute. Gold for the stake is not part of it and has to be sent
// separately.
void arrangeEverySource(Call& call) {
    TotalPlayerDataJson& data = town(call);
    for (BuildingData& building : data.Building.Buildings) {
        building.BuildingLevel = 7;
        building.OzmarSelectedBuilding = {.NameSelected = "Zeus", .IDSelected = "1", .RaritySelected = 2};
    }
    for (ResearchData& research : data.TotalDataResearch->TotalDataResearch) research.currentLevel = 1;
    // Ids 2 to 7, because id 1 is already used in the buildings.
    data.OzmarsSelected = {{"Zeus", "Poseidon", "Anubis", "Isis", "Thor", "Loki"},
                           {"2", "3", "4", "5", "6", "7"},
                           std::vector<std::string>(6, "Epic"),
                           std::vector<std::string>(6, "1")};
    // Seven entries in each of three parallel lists. The 1000 hours outlast the 28 days, or 672
    // hours, that the test below runs through.
    data.Powers = {std::vector(7, 1), std::vector(7, 2), std::vector(7, call.now() + 1000h)};
    data.User.CurrentLevel = 50;
    while (pickDue(call)) takeCard(call, 0);
    for (const std::string_view name : std::span(stickerNames).first(5)) {
        mintAsset(call, {.kind = AssetKind::Sticker, .name = std::string(name), .owner = accountOf(call)});
    }
}

TEST_F(ProfileScreen, TheBackEndsSharesAddUpToItsTotals) {
    game.setGold(hundredths(1'000'000));
    // Goes through the ordinary call instead of arrangeEverySource, so the back end itself works
    // out the staking share.
    game.send("AddGoldStake", "quantityGold", 900'000);
    game.arrange(arrangeEverySource);

    // Remembers which of the nine sources ever gave a share. Without it the sums could agree
    // simply because a source was 0 throughout.
    std::array<bool, 9> seen{};
    // The clock moves on a day per pass, so a source that is idle on some days only needs to show
    // up on one of them.
    for (int day = 0; day < 28; ++day, game.clock.advance(24h)) {
        const auto snapshot = fromJson<TotalPlayerDataJson>(game.send("GetResources"));
        for (int kind = 0; kind < BonusKind::COUNT; ++kind) {
            const BonusBreakdown b = breakDownBonus(kind, snapshot.Bonus, snapshot.Building);
            const std::array shares{b.research, b.staking, b.ozmars,     b.powers, b.powerUp,
                                    b.building, b.event,   b.collection, b.cards};
            // The total for mission gold includes an ozmar bonus that the breakdown does not list,
            // so the sum starts from it. For the other kinds it starts from 0.
            const int unlisted = kind == BonusKind::MissionGoldBonus ? snapshot.Bonus.GoldBonusOzmars : 0;
            EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), unlisted), b.total)
                << kind << " on day " << day;
            for (std::size_t source = 0; source < shares.size(); ++source) seen[source] |= shares[source] > 0;
        }
    }
    EXPECT_THAT(seen, testing::Each(true));
}

TEST_F(ProfileScreen, ThePowersAreListedOnceAndThenOnlyCountDown) {
    const auto& rows = game.get<ActivePowers>().activePowers;
    game.tap("Profile", "powersButton");
    EXPECT_TRUE(rows.empty());

    PowersData& powers = game.get<Powers>().GamePowersData;
    // Entries 4 and 6 are active, with rarities 2 and 0, which is why the second row has an empty
    // name and colour. A plain 7 does not convert to a time, so the last braces make seven copies
    // of the end time, not a list of two values.
    powers = {{0, 0, 0, 0, 1, 0, 1}, {0, 0, 0, 0, 2, 0, 0}, {7, game.clock.now() + 1h}};
    game.frame();
    // Switched on after the list was built, so it must not add a row while the panel stays open.
    powers.PowerTypeStatus[0] = 1;
    game.advance(2s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].main.text(), "<color=#EB3DFF>Epic</color> - Food Generation");
    EXPECT_EQ(rows[1].main.text(), "<color=#></color> - Training Duration");
    // One hour less the two seconds that passed: the timers go on although the rows stay the same.
    EXPECT_EQ(rows[1].timer.text(), "00:59:58");

    game.tap("ActivePowers", "close");
    game.tap("Profile", "powersButton");
    // Opening the panel again builds the list anew, and now the third power is in it.
    EXPECT_EQ(rows.size(), 3);
}

} // namespace

} // namespace orvanta
