/*
 * Drives the picker through its own buttons and checks what its cards say, how filters narrow the
 * list, how a lock is shortened for gold, and how blend picks move between list and blend. Some
 * tests write raw records straight into the inventory and then open the picker, which builds its
 * cards from them; others own real collectibles that the backend knows. Tests about leftovers open
 * the picker twice in one game, as a mode or filter that outlived its use shows up at the second
 * opening.
 */
#include "collection/blend.h"
#include "collection/picker_fixture.h"
#include "collection/screens/blend_picker.h"
#include "session/menu_id.h"
#include "session/resources.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PickerTest : public Picking {
protected:
    void browse() { game.tap("MenuActive", "Inventory"); }

    void chooseBlend(int kind, int rarity) {
        game.tap("Blend_Select", "selectRarity", rarity);
        game.tap("Blend_Select", "selectType", kind);
    }

    /// All that a card says, with its colours left out.
    std::string textOf(const std::string& id) {
        // Each label is followed by a bar, so an empty label stays visible as two bars in a row:
        // "Rarity: Rare|||Gold" means that both civilization and bonus are blank.
        std::string text;
        const InventoryCard& shown = card(id);
        for (const Label* label : {&shown.title, &shown.rarity, &shown.civ, &shown.bonus, &shown.gold,
                                   &shown.status, &shown.level, &shown.exp}) {
            text += label->text() + '|';
        }
        for (const std::string_view tag : {"<color=#BC8252>", "</color>"}) {
            // Searches from the start again after each erasure until the tag is gone, since
            // several labels can carry the same one.
            for (auto at = text.find(tag); at != text.npos; at = text.find(tag)) text.erase(at, tag.size());
        }
        return text;
    }
};

TEST_F(PickerTest, CardsDescribeTheirCollectibleEvenWhenItsRecordIsOdd) {
    // The strings are name, rarity, level, id, experience and status. Isis shows 50 % because 6365
    // is halfway between 3531 and 9199, the second and third experience thresholds. Hades has no
    // experience text and reads as 0 %, while Ra, with "many" for experience and level 100, gets a
    // blank there.
    inventory.totalOzmars = {{"Isis", "Epic", "2", "11", "6365", "2"},
                             {"Hades", "Rare", "0", "12", "", "1"},
                             {"Ra", "Mythic", "100", "13", "many", "0"}};
    // 9199 is exactly the third threshold, so at level 3 Ragnar has just begun and shows 0 %.
    inventory.totalHeroes = {{"Ragnar", "Rare", "3", "21", "9199", "4"}};
    inventory.FreeHeroe = {"General", "Epic", "2", "900", "0", "1"};
    browse();
    EXPECT_EQ(card("11").id.text(), "<color=#BC8252>ID: </color>11");
    EXPECT_EQ(textOf("11"), "Isis |Rarity: Epic|Civilization: Egyptians|Bonus: Research Speed|Gold: "
                            "150%|Status: In Building|2|50 %|");
    EXPECT_EQ(textOf("12"), "Hades |Rarity: Rare|||Gold: 50%|Status: In City|0|0 %|");
    EXPECT_EQ(card("12").image.picture(), "ozmar/hades");
    EXPECT_EQ(textOf("13"), "Ra |Rarity: Mythic|||Gold: |Status: Stopped|100||");

    game.tap("InventorySelect", "HeroesButton");
    // The free hero is listed under the id "0", which is also how other tests pick him.
    EXPECT_EQ(textOf("0"), "General |Rarity: Epic|Civilization: None|Status: Running|Size: 11||2|25 %|");
    EXPECT_EQ(textOf("21"), "Ragnar |Rarity: Rare|Civilization: Nordics|Status: Resting...|Size: 36||3|0 %|");
    EXPECT_FALSE(card("21").button.active());
    EXPECT_EQ(game.errorPanel(), "");
}

TEST_F(PickerTest, FiltersCombineAndEndWithTheirTab) {
    inventory.totalOzmars = {
        {"Zeus", "Common", "1", "1"}, {"Anubis", "Rare", "1", "2"}, {"Anubis", "Common", "1", "3"}};
    inventory.totalHeroes = {{"Keops", "Uncommon", "1", "4"}, {"Harald", "Common", "1", "5"}};
    struct Step {
        const char* handler;
        int value;
        std::vector<std::string> ids;
    };
    // Nothing is reset between steps, so each expected list is the outcome of all filters set so
    // far on that tab.
    const auto follow = [&](std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            game.tap("InventorySelect", step.handler, step.value);
            EXPECT_EQ(listed(), step.ids) << step.handler << ' ' << step.value;
        }
    };
    browse();
    // Type 3 keeps all three here and type 4 keeps the two Anubis. Rarity 3 on top of that leaves
    // the Rare one, and rarity 9 lifts the rarity filter while the type filter stays, so Zeus does
    // not come back.
    follow({{"setTypeOzmars", 3, {"1", "2", "3"}},
            {"setTypeOzmars", 4, {"2", "3"}},
            {"setRarity", 3, {"2"}},
            {"setRarity", 9, {"2", "3"}}});
    // The type filter from the other tab would leave gaps here if it survived the switch.
    game.tap("InventorySelect", "HeroesButton");
    EXPECT_THAT(listed(), ElementsAre("0", "4", "5"));
    EXPECT_TRUE(picker.totalObjectsOzmars.empty());
    // The free hero passes the filter for rarity 1 together with Harald; the type filter then
    // combines with it and leaves Harald alone.
    follow({{"setRarity", 2, {"4"}}, {"setRarity", 1, {"0", "5"}}, {"setTypeHeroes", 6, {"5"}}});
}

TEST_F(PickerTest, APickLeavesNoModeAndNoFilterBehind) {
    const std::string zeus = ozmar("Zeus");
    const std::string loki = ozmar("Loki");
    // A slot takes no heroes, so this mode hides the hero tab and changes the title. Both the mode
    // and the type filter set below have to be gone once the pick is made.
    game.tap("OzmarsMenu", "selectOzmar", 0);
    EXPECT_EQ(picker.title.text(), "OZMARS");
    EXPECT_FALSE(picker.heroTab.active());
    game.tap("InventorySelect", "setTypeOzmars", 1);
    pick(zeus);

    // The opener for an experience item relies on both tabs being there.
    game.get<MenuActive>().open(MENU_INVENTORY);
    game.frame();
    EXPECT_THAT(listed(), ElementsAre(zeus, loki));
    EXPECT_TRUE(picker.heroTab.active());
}

TEST_F(PickerTest, ALockCountsDownAndIsShortenedOnceForTheCardThatWasTapped) {
    // Uses give instead of own, because own would skip three days and the locks would be over
    // before the test looks at them.
    const std::string keops = give(AssetKind::Hero, "Keops", "Rare");
    const std::string harald = give(AssetKind::Hero, "Harald", "Legendary");
    game.setGold(hundredths(400));
    browse();
    game.tap("InventorySelect", "HeroesButton");
    // Harald costs more than the 400 gold at hand and is refused. Tapping Keops afterwards must
    // replace him as the target, or the price and the shortened lock would belong to the wrong
    // card.
    game.tap(card(harald).blocked);
    game.tap(picker.reduceTimeButton);
    EXPECT_EQ(game.errorMenu(), "Reduce Time Inv.: Not enough gold");

    game.tap(card(keops).blocked);
    EXPECT_EQ(picker.costGoldReduceTime.text(), "150");
    // The delay keeps the first request under way while the second tap lands, so the count of one
    // shows that a double tap pays once.
    game.network.delay("ReduceTiemReceived", 1s);
    game.tap(picker.reduceTimeButton);
    game.tap(picker.reduceTimeButton);
    game.advance(2s);
    EXPECT_EQ(game.network.count("ReduceTiemReceived"), 1);
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, hundredths(250));
    EXPECT_FALSE(picker.reduceTimeButton.enabled());
    // Two seconds have passed for both. Harald's lock still runs from 72 hours, while Keops has 24
    // hours less, which is what the 150 gold bought.
    EXPECT_EQ(card(keops).blocked.text(), "47:59:58");
    EXPECT_EQ(card(harald).blocked.text(), "71:59:58");

    // Sends the request directly, past the disabled button: the backend itself must refuse a
    // second shortening, so the gold stays at 250.
    game.send("ReduceTiemReceived", "idNFT", keops + ";2");
    EXPECT_EQ(game.gold(), hundredths(250));
    // After 48 hours the 47:59:58 of Keops are over, and Harald still has 23:59:58 to go.
    game.skip(48h);
    EXPECT_FALSE(card(keops).blocked.active());
    EXPECT_TRUE(card(harald).blocked.active());
}

TEST_F(PickerTest, BlendPicksLeaveTheListAndCloseRanks) {
    const std::string slotted = ozmar("Thor");
    putInSlot(0, slotted);
    game.tap("MenuActive", "Close");
    // Braces fix the order in which these are created, which the id checks below depend on. The
    // last one comes through give, with no days skipped after it, and the blend accepts it all the
    // same.
    const std::vector thor{ozmar("Thor"), ozmar("Thor"), ozmar("Thor"),
                           give(AssetKind::Ozmar, "Thor", "Common")};
    const std::string rare = give(AssetKind::Ozmar, "Thor", "Rare");
    const auto& picks = game.get<Blend>().blendIDSelected;
    const auto& header = game.get<BlendPicker>();

    game.tap("MenuActive", "SpellBook");
    game.tap("SpellBook", "openBlend");
    // The blend screen numbers its types one higher than the Ozmars constants.
    chooseBlend(Ozmars::THOR + 1, 1);
    EXPECT_EQ(header.costBlendText.text(), "Cost: 250Gold");
    EXPECT_FALSE(card(slotted).button.enabled());
    // Four taps for three places: the fourth finds the blend full, so thor[3] stays in the list.
    for (const std::string& id : thor) pick(id);
    EXPECT_THAT(picks, ElementsAre(thor[0], thor[1], thor[2]));
    EXPECT_THAT(listed(), ElementsAre(slotted, thor[3]));
    EXPECT_TRUE(header.BlendButton.active());

    // Deleting position 0 moves the other two up and leaves "0" at the end. Position 2 is then
    // already empty, and 3 and -1 lie outside the blend, so these three taps change nothing.
    for (const int position : {0, 2, 3, -1}) game.tap("InventorySelect", "blendDelete", position);
    EXPECT_THAT(picks, ElementsAre(thor[1], thor[2], "0"));
    EXPECT_FALSE(header.BlendButton.active());
    pick(thor[3]);
    EXPECT_EQ(picks[2], thor[3]);

    // A new choice of type and rarity empties the places, since the old picks belong to the former
    // choice.
    chooseBlend(Ozmars::THOR + 1, 3);
    EXPECT_THAT(picks, ElementsAre("0", "0", "0"));
    EXPECT_THAT(listed(), ElementsAre(rare));
    EXPECT_EQ(picker.costBlend, 1000);

    game.tap("MenuActive", "Close");
    EXPECT_FALSE(picker.activeInHierarchy());
    EXPECT_THAT(listed(), IsEmpty());
    browse();
    // The slotted one, four Common and one Rare are all back, as nothing was blended.
    EXPECT_THAT(listed(), testing::SizeIs(6));
}

} // namespace
} // namespace orvanta
