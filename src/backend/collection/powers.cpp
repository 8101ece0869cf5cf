#include "backend/balance.h"
#include "backend/collection/endpoints.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "collection/collection_functions.h"
#include "collection/item_rules.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

/// The id that the game proposes is not used: it is a count, and so repeats.
DInventoryData buyPowers(Call& call) {
    const auto wanted = call.argument(remote::BuyPowers::argument);
    grantPower(call, wanted.powerType, wanted.powerRarity);
    call.charge(hundredths(powerPrice(wanted.powerRarity, town(call).Bonus)), "Power");
    return itemsOf(call);
}

/// Takes the place of a running power of the same kind.
ProducedReply<remote::UsePower> usePower(Call& call) {
    const DPowers power = takeItem(itemsOf(call).TotalDPowers, call.argument(remote::UsePower::argument));
    const std::chrono::seconds duration{powerSeconds(power.powerRarity, town(call).Bonus)};
    PowersData& powers = town(call).Powers;
    powers.PowerTypeStatus.at(power.powerType) = MissionStatus::RUNNING;
    powers.RarityType.at(power.powerType) = power.powerRarity + 1;
    powers.RemainingTime.at(power.powerType) =
        call.now() + std::max(duration, balance::collection::shortestPower);
    return {itemsOf(call), snapshotOf(call)};
}

void addPowerBonuses(Call& call, BonusSheet& sheet) {
    const PowersData& powers = town(call).Powers;
    for (int kind = 0; kind < PowerKind::TOTAL_POWERS; ++kind) {
        if (powers.PowerTypeStatus.at(kind) != MissionStatus::RUNNING) continue;
        // The town was caught up when the power was used, so no earlier moment is asked about.
        if (!sheet.running({}, powers.RemainingTime.at(kind))) continue;
        const int percent = powerGrades.at(powers.RarityType.at(kind) - 1).percent;
        sheet.bonus.PowersBonus.at(kind) = percent;
        sheet.add(powerKinds[kind].bonusType, percent);
    }
}

void endSpentPowers(Call& call) {
    PowersData& powers = town(call).Powers;
    for (int kind = 0; kind < PowerKind::TOTAL_POWERS; ++kind) {
        if (powers.RemainingTime.at(kind) > call.now()) continue;
        powers.PowerTypeStatus.at(kind) = MissionStatus::STOPPED;
        powers.RarityType.at(kind) = 0;
    }
}

} // namespace

void addPowers(Rulebook& rulebook) {
    rulebook.add<remote::BuyPowers>(buyPowers);
    rulebook.add<remote::UsePower>(usePower);
    rulebook.bonusSources.emplace_back(addPowerBonuses);
    rulebook.onCatchUp.emplace_back(endSpentPowers);
}

} // namespace orvanta
