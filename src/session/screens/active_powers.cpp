/*
 * Lists the running powers and the time that each has left. An update that finds the list empty
 * builds a row for each running power; later updates rewrite only the timers. Emptying the list in
 * close is what makes the next opening build the rows anew.
 */
#include "session/screens/active_powers.h"

#include "collection/powers.h"
#include "engine/lookup.h"
#include "engine/text.h"

namespace orvanta {
namespace {

constexpr std::array<std::string_view, ItemRarity::COUNT> rarityColors{"3EA6FF", "EB3DFF", "FFD03D"};

} // namespace

ActivePowers::ActivePowers(Panel& panel) : Component(panel, "ActivePowers"), powerPanel(panel) {
    expose("close", &ActivePowers::close);
}

void ActivePowers::update() {
    const auto& powers = get<Powers>();
    // An empty list can also mean that nothing was running, so the scan is repeated at each update
    // until some power runs.
    if (activePowers.empty()) {
        const PowersData& data = powers.GamePowersData;
        for (int power = 0; power < Powers::TOTAL_POWERS; ++power) {
            if (valueAt(data.PowerTypeStatus, power) != MissionStatus::RUNNING) continue;
            addRow(power, valueAt(data.RarityType, power));
        }
    }
    for (PowerRow& row : activePowers)
        row.timer.setText(convertToHHMMSS(powers.remainingSecPower[row.power]));
}

void ActivePowers::addRow(int power, int rarityType) {
    log().info("Running: {}", power);
    log().info("+1 {}", activePowers.size() % 2 == 0 ? "left" : "right");

    const PowerTraits& traits = powerKinds[power];
    // Rarity types count from 1 and the tables from 0: type 3 takes index 2, the colour FFD03D.
    // The type is widened first, so that the subtraction cannot overflow.
    const std::int64_t rarity = std::int64_t{rarityType} - 1;
    const std::string_view color = valueAt(rarityColors, rarity);
    PowerRow& row = activePowers.add();
    row.power = power;
    row.setColor(color.empty() ? "" : fmt::format("#{}", color));
    row.main.setText(fmt::format("{} - {}", colored(color, valueAt(itemRarityNames, rarity)), traits.name));
    row.description.setText(traits.description);
    row.icon.setPicture(traits.picture);
}

void ActivePowers::close() {
    activePowers.clear();
    powerPanel.hide();
}

} // namespace orvanta
