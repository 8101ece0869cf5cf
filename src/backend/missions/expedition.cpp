/*
 * Turns an army's departure, return and reward into changes to the town, the hero and the gold
 * balance. `marchOut` takes the troops through `levyTroops` and keeps the hero busy, and
 * `comeHome` later sets the hero's rest. `drawRewards` and `difficultyOf` fix what a mission
 * offers, and `payRewards` adds the bonuses and pays. Gold is a float in the records but is
 * rounded to whole hundredths before it is paid.
 */
#include "backend/missions/expedition.h"

#include "backend/balance.h"
#include "backend/collection/assets.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "collection/inventory_rules.h"
#include "engine/numbers.h"
#include "missions/rules.h"

#include <numeric>

namespace orvanta {
namespace {

namespace tuning = balance::missions;

// Widening to double before the product keeps the float's own error small enough to round away:
// 12.34 gives 1234. The result is held to the range that `saturate` allows.
std::int64_t toHundredths(float gold) {
    return saturate(roundHalfEven(static_cast<double>(gold) * 100));
}

float toGold(std::int64_t amount) {
    return static_cast<float>(amount) / 100;
}

// Goes through the slots in order and passes over an id that finds no Ozmar, so the name may come
// from a later slot.
std::string firstSlottedOzmar(Call& call) {
    for (const std::string& id : town(call).OzmarsSelected.IDSelected) {
        if (const auto ozmar = findOzmar(call, id)) return ozmar->name;
    }
    return std::string(nameNotFound);
}

} // namespace

Army levyTroops(Call& call, const Champion& hero, const std::vector<int>& troops, int alreadyLed) {
    // The count is checked first, because the minimum of an empty list is undefined.
    require(std::ssize(troops) == troopTypeCount && std::ranges::min(troops) >= 0,
            "An army needs a count for each troop type.", Refusal::BadRequest);
    // The sum starts from a 64-bit zero, so large counts from a request cannot overflow it.
    const auto size = std::accumulate(troops.begin(), troops.end(), std::int64_t{0});
    // A hero that already leads more than its limit has room for 0, not for a negative number:
    // with a limit of 100 and 120 led, an empty levy still passes.
    require(size <= std::max(armySizeOf(call, hero) - alreadyLed, 0),
            "The hero cannot lead that many troops.");

    Army army{.heroName = hero.name, .heroRarity = std::string(rarities.at(hero.rarity).name)};
    TrainingData& barracks = town(call).Training;
    for (int type = 0; type < troopTypeCount; ++type) {
        int& stock = barracks.TotalTypeTroops.at(type);
        require(troops[type] <= stock, "The town does not have those troops.");
        // The stock of the type and the total in the city fall by the same amount, which keeps the
        // two in step.
        stock -= troops[type];
        barracks.TroopsInCity -= troops[type];
        army.troops[type] = troops[type];
    }
    return army;
}

Army marchOut(Call& call, const std::string& heroId, const std::vector<int>& troops, Instant expectedBack) {
    Army army = levyTroops(call, requireIdleHero(call, heroId), troops);
    // `levyTroops` accepts an army of zeros, so the minimum of one troop is enforced here. It has
    // also checked the list's length by now, which the maximum relies on.
    require(std::ranges::max(troops) > 0, "An army needs at least one troop.", Refusal::BadRequest);
    markHeroBusy(call, heroId, expectedBack);
    return army;
}

void comeHome(Call& call, const std::string& heroId, Instant cameBack, int baseSeconds) {
    // `restingTime` is a percentage of the base: at 50, a base of 600 seconds gives 300 before the
    // bonus is applied.
    const int rest = CalculateModifiedBonus(baseSeconds * tuning::restingTime / 100,
                                            bonusOf(call, BonusKind::RestingTimeBonus));
    markHeroResting(call, heroId, cameBack + std::chrono::seconds{rest});
}

float chanceOnRecord(float chance) {
    return static_cast<float>(roundHalfEven(chance, 2));
}

Payout payRewards(Call& call, const MissionRewards& base, const std::string& heroId, std::string_view reason,
                  Settled settled) {
    // Reads the town's bonuses afresh at each call, so a call after `refreshBonuses` can give more
    // than one before it. Settled honour, gold and experience already contain their bonuses and
    // are put back as they came; iron, wood and food still gain theirs.
    const auto withBonusesNow = [&] {
        MissionRewards paid = withBonuses(base, town(call).Bonus);
        if (settled == Settled::honorGoldAndExperience) {
            paid.honor = base.honor;
            paid.gold = base.gold;
            paid.exp = base.exp;
        }
        return paid;
    };
    // Experience is fixed before it is granted, since granting it can change the bonuses.
    const int experience = withBonusesNow().exp;
    grantExperience(call, heroId, experience);
    grantSlottedOzmarsExperience(call, experience);

    // An Ozmar that has just gained a level raises the gold bonus, and the result screen counts that in.
    refreshBonuses(call);
    MissionRewards paid = withBonusesNow();
    const std::int64_t gold = toHundredths(paid.gold);
    paid.gold = toGold(gold);
    // The second calculation may give another experience figure, so the one that was really
    // granted is reported.
    paid.exp = experience;

    if (gold > 0) call.pay(gold, reason);
    grantHonor(call, paid.honor);
    grantResource(call, Resource::IRON, paid.iron);
    grantResource(call, Resource::WOOD, paid.wood);
    grantResource(call, Resource::FOOD, paid.food);

    const auto hero = findHero(call, heroId);
    return {paid, hero ? hero->name : std::string(nameNotFound), firstSlottedOzmar(call)};
}

MissionRewards drawRewards(Call& call, int stage, int scale) {
    const LevelTables& tables = levelTables();
    const int chance = tuning::resourceChance + bonusOf(call, BonusKind::ResourceChanceBonus);
    // Whole-number division drops the remainder: an amount of 15 at a scale of 150 gives 22. Each
    // of the three resources then has its own draw, for this full amount or nothing.
    const int amount = tuning::resourcesPerStage * (stage + 1) * scale / 100;
    const auto drawResource = [&] { return static_cast<float>(call.random().chance(chance) ? amount : 0); };
    return {.honor = tables.HonorPerMission.at(stage) * scale / 100,
            .gold = toGold(toHundredths(tables.GoldPerMission.at(stage) * static_cast<float>(scale) / 100)),
            .exp = tables.ExpPerMission.at(stage) * scale / 100,
            .iron = drawResource(),
            .wood = drawResource(),
            .food = drawResource()};
}

int difficultyOf(Call& call, int stage, int extra) {
    const int difficulty = tuning::baseDifficulty + tuning::difficultyPerStage * (stage + 1) + extra;
    // A strong bonus cannot bring the difficulty below 1.
    return std::max(CalculateModifiedBonus(difficulty, bonusOf(call, BonusKind::MissionDifficult)), 1);
}

} // namespace orvanta
