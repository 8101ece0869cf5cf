// The figures of collectibles, items and chests, for the protocol's document, from the constants and rules
// beside this file.

#include "app/protocol_figures.h"
#include "backend/balance.h"
#include "collection/blend_rules.h"
#include "collection/chest_rules.h"
#include "collection/collection_functions.h"
#include "collection/inventory_rules.h"
#include "collection/item_rules.h"
#include "collection/ozmar_rules.h"
#include "economy/shop_rules.h"
#include "session/snapshot_records.h"

#include <ranges>

namespace orvanta::figures {
namespace {

// Writes the section on tokens and power-ups as Markdown. The numbers and kinds come from the rule
// constants, so a change of balance reaches the document by itself; the sentences around them are
// fixed text and must be checked by hand when a rule changes its meaning.
std::string itemRules() {
    std::string grades;
    // One index serves `powerGrades` and `itemRarityNames`, so the names must follow the order of
    // the grades and be at least as many; `[]` does not check.
    for (std::size_t rarity = 0; rarity < powerGrades.size(); ++rarity) {
        const PowerGrade& grade = powerGrades[rarity];
        // The five values match the five columns of the heading below. Of the sign only the
        // direction is printed: above zero reads "lengthens", anything else "shortens".
        grades +=
            fmt::format("| {} | {} | {} | {} | {} |\n", itemRarityNames[rarity], grade.BaseGoldCost,
                        grade.baseTime, grade.durationSign > 0 ? "lengthens" : "shortens", grade.percent);
    }
    // The arguments fill the placeholders in order, so text and list must change together; two
    // swapped numbers would still compile. Each row in `grades` ends with a line break, and the
    // one after its placeholder makes the blank line that ends the Markdown table.
    return fmt::format(
        "#### Boost tokens and power-ups\n\n`UseToken` runs a token for {} (`tokenDuration`). It adds {} "
        "percent "
        "(`tokenBonus`) to as many kinds of bonus as its rarity gives, {} (`tokenBonusCount`), drawn by the "
        "back "
        "end; the local "
        "one draws from {} (`tokenKinds`).\n\nA power-up (`UsePower`, `powerGrades`) adds its percentage to "
        "the "
        "kind of its `powerKinds` entry while it runs; the power-duration bonus changes its time by that "
        "percentage, but never below {} s at the local back end:\n\n| Rarity | Gold | Seconds | Duration "
        "bonus "
        "| Percent |\n|---|---|---|---|---|\n{}\nThe kinds of power-up, from 0: {}.\n",
        hoursOf(tokenDuration), tokenBonus, byRarity(tokenBonusCount),
        kindNames(balance::collection::tokenKinds),
        std::chrono::seconds(balance::collection::shortestPower).count(), grades,
        joined(powerKinds, [](const PowerTraits& power) {
            // No number is printed: a kind's place in the list, counted from 0, is its number.
            return fmt::format("{} (`{}`)", power.name, kindName(power.bonusType));
        }));
}

// Writes one table row for each chest, with ten chance columns that follow `ChestPrize`.
std::string chestTable() {
    // In the order of `ChestPrize`, because the chances are printed by position under these names.
    // A missing name at the end would compile and leave an empty heading.
    constexpr std::array<std::string_view, ChestPrize::COUNT> prizes{
        "resources", "experience", "gold",   "militia", "token",
        "power-up",  "sticker",    "troops", "hero",    "Ozmar"};
    // The names are joined with a bar between them, while the rule line repeats `---|` once per
    // prize without a separator. Both give 5 + 10 = 15 columns, which the rows below have to
    // match.
    std::string out = fmt::format(
        "#### Chests\n\nWhat a chest holds (`chestPlans`): so many rewards, each drawn with the chances "
        "shown, in "
        "percent; resources, experience, gold and militia are one to three times {}, {}, {} and {}, times "
        "the "
        "scale, at the local back end (`chestResources`, `chestExperience`, `chestGold`, `chestMilitia`).\n\n"
        "| Chest | Rewards | Scale | Best item | Best collectible | {} |\n|---|---|---|---|---|{}\n",
        balance::collection::chestResources, balance::collection::chestExperience,
        balance::collection::chestGold, balance::collection::chestMilitia,
        joined(
            prizes, [](std::string_view p) { return p; }, " | "),
        joined(prizes, [](std::string_view) { return "---|"; }, ""));
    // `chestPlans` and `chestKinds` are both read by chest rarity. `at` throws if the kinds are
    // fewer than the plans, so a mismatch is not printed as a wrong row.
    for (std::size_t rarity = 0; rarity < chestPlans.size(); ++rarity) {
        const ChestPlan& plan = chestPlans[rarity];
        // The plan stores its best item and best collectible as numbers, which are turned into
        // names here. The third plan gives 4 rewards, scale 4, the names of `EPIC` and `UNCOMMON`,
        // then 22, 18, 10, 8, 12, 12, 4, 6, 4, 4. The chances of each plan add up to 100, which
        // nothing here checks.
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", chestKinds.at(rarity).name, plan.rewards,
                           plan.scale, itemRarityNames.at(static_cast<std::size_t>(plan.bestItem)),
                           rarities.at(static_cast<std::size_t>(plan.bestCollectible)).name,
                           joined(plan.chances, [](int chance) { return chance; }, " | "));
    }
    return out;
}

// Explains the numbering of the blend records, the replies to a burn and the two ways of writing a
// rarity. Its two JSON samples are made from real records, so they follow any change of the
// fields.
std::string blendRules() {
    // Counts from 1 as `typeNFT` does, so the first entry of a list is written as 1. It is generic
    // so that it can take both lists of kinds. The comma goes in front of an entry, and the empty
    // string marks the first one.
    const auto numbered = [](const auto& kinds) {
        std::string out;
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            out += fmt::format("{}{} {}", out.empty() ? "" : ", ", kind + 1, kinds[kind].name);
        return out;
    };
    // Starts at 0, as this list explains the stored number of a rarity.
    const auto rarityCodes = joined(std::views::iota(0, static_cast<int>(rarities.size())), [](int rarity) {
        return fmt::format("{} {}", rarity, rarities.at(static_cast<std::size_t>(rarity)).name);
    });
    // Starts at 1: a blend reaches the rarity above the one burnt, so the lowest cannot be a
    // result.
    const auto reached = joined(std::views::iota(1, static_cast<int>(rarities.size())), [](int rarity) {
        return fmt::format("{} {}", rarity, rarities.at(static_cast<std::size_t>(rarity)).name);
    });
    // The sample reply prints this quantity in front of the `;` and the record after it, so the
    // experience and the item agree: `100;{...}`.
    const DInventoryData afterBlend{.TotalDExp = {{.expQuantity = 100, .expId = "7f3c"}}};
    // Two slots are enough for the sample: a filled one, and an empty one with "" for the texts
    // and "0" for the numbers. Level and id are texts here, also when filled.
    const OzmarsSelectedData slotted{.NameSelected = {std::string(ozmarKinds.front().name), ""},
                                     .IDSelected = {"1044", "0"},
                                     .RaritySelected = {std::string(rarities.at(2).name), ""},
                                     .LevelSelected = {"3", "0"}};
    // Seventeen arguments in the order of the text; most are numbers, so a swap would go
    // unnoticed. The enumerators are converted to `int` to be printed as numbers.
    return fmt::format(
        "#### Blends, burns and slotted Ozmars\n\n"
        "A `BurnInput` counts from 1 where the game's lists do not: `typeOzmarHero` is the tab, {} OZMARS, "
        "{} "
        "HEROES, {} TROOPS (`InventoryTab`); `typeNFT` the kind within it, {} for an Ozmar (`ozmarKinds`) "
        "and "
        "{} for a hero (`heroKinds`), troops being no blend; `rarityNFT` the rarity that the blend reaches, "
        "{}, which is one above that of the {} collectibles burnt (`blendSize`). A back end settles a burn "
        "only "
        "when all three agree with what was burnt.\n\n"
        "`VerifyBlendTransfer` (and `VerifyBlend`) answer {} when there is no such burn or too little gold, "
        "{} when it was settled already and {} when it is no blend (`BlendCode`); a settled blend answers "
        "the "
        "experience of the new experience item, then `;` and the player's whole `DInventoryData` after the "
        "blend, which takes the place of the items that the game holds. A reply of two parts is a finished "
        "blend whatever its number. Such as\n\n```\n{};{}\n```\n\n"
        "`BlendItemsData.typeItem` counts from 0: {} tokens, {} power-ups, {} experience items "
        "(`BlendItemKind`).\n\n"
        "Rarities are written in two ways. `OzmarsSelected`, the city's Ozmar slots, holds texts, one a "
        "slot: `RaritySelected` the rarity's name and `LevelSelected` the level as digits, with \"\" and "
        "\"0\" for an empty slot, such as `{}`; while a building's `OzmarSelectedBuilding.RaritySelected` is "
        "a "
        "number, {} (`rarities`).\n",
        int{InventoryTab::OZMARS}, int{InventoryTab::HEROES}, int{InventoryTab::TROOPS}, numbered(ozmarKinds),
        numbered(heroKinds), reached, blendSize, int{BlendCode::PROCESS_ERROR}, int{BlendCode::DUPLICATE},
        int{BlendCode::FORCED_TRANS}, afterBlend.TotalDExp.front().expQuantity, toJson(afterBlend),
        int{BlendItemKind::TOKEN}, int{BlendItemKind::POWER}, int{BlendItemKind::EXPERIENCE}, toJson(slotted),
        rarityCodes);
}

} // namespace

// Collects what the protocol's document says about the collection: prices by function, the three
// sections above, and limits. The inner block keeps the names of `remote` out of the rest of the
// function.
Figures collectionFigures() {
    Figures figures;
    {
        using namespace remote;
        // Each entry reads cost, then rarity name, in the order of `rarities`.
        const std::string ozmarFee = joined(rarities, [](const RarityTraits& rarity) {
            return fmt::format("{} {}", rarity.powerUpCost, rarity.name);
        });
        const std::string lockFee = joined(rarities, [](const RarityTraits& rarity) {
            return fmt::format("{} {}", rarity.lockReductionCost, rarity.name);
        });
        // Keyed by the functions' own `name`, so a renamed function keeps its price. The power-up
        // grades are listed one by one, so a fourth would need adding here. Experience items are
        // priced for 1 to 14, which spans three steps of `experienceBlendFee`: 1 to 4 cost 10, 5
        // to 9 cost 20, 10 to 14 cost 30.
        figures.prices = {
            {BuyPowers::name,
             fmt::format("{} by rarity, shortened by the power-cost bonus",
                         byRarity(std::array{powerGrades[0].BaseGoldCost, powerGrades[1].BaseGoldCost,
                                             powerGrades[2].BaseGoldCost})),
             "`powerGrades`"},
            {SetOzmarBuilding::name, ozmarFee + ", by the Ozmar's rarity", "`powerUpCost` of `rarities`"},
            {ReduceTiemReceived::name, lockFee + ", by the collectible's rarity",
             "`lockReductionCost` of `rarities`"},
            {VerifyBlendItems::name,
             fmt::format("tokens {}; power-ups {}; experience items {}", byRarity(tokenBlendFees),
                         byRarity(powerBlendFees),
                         priceRuns(
                             1, 14, [](int items) { return experienceBlendFee(items); }, "items")),
             "`tokenBlendFees`, `powerBlendFees`, `experienceBlendFee`"},
            {VerifyBlendTransfer::name,
             fmt::format("{} by the rarity that goes in, from {}", joined(blendFees), rarities.front().name),
             "`blendFees`"},
        };
    }
    figures.sections = {itemRules(), chestTable(), blendRules()};
    // The limits are texts, also where the constant is a number: `blendSize` becomes "3".
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    figures.limits = {
        {"Collectibles or items that one blend takes", text(blendSize), "`blendSize`"},
        {"Ozmar slots, Ozmars of one kind in them", fmt::format("{}, {}", ozmarSlotCount, mostOzmarsOfAKind),
         "`ozmarSlotCount`, `mostOzmarsOfAKind`"},
        {"The Ozmar that a season awards", std::string(ozmarKinds.at(OzmarKind::bonusOzmar).name),
         "`bonusOzmar`"},
        {"Trophies: seasons and ranks", fmt::format("{}, {}", trophySeasons, trophyRanks),
         "`trophySeasons`, `trophyRanks`"},
    };
    return figures;
}

} // namespace orvanta::figures
