/*
 * Shows the total of each kind of bonus and splits the kind opened last into its sources. The
 * handlers only store the kind and show or hide panels; update reads the totals from Bonus and has
 * breakDownBonus work out the shares, even while the breakdown is hidden.
 */
#include "session/screens/general_city.h"

#include "city/buildings.h"
#include "engine/lookup.h"
#include "session/bonus.h"
#include "session/bonus_rules.h"

namespace orvanta {
namespace {

void showShare(Label& line, std::string_view caption, int percent) {
    line.setText(fmt::format("{}{} %", caption, percent));
    // Only 0 leaves a line unselected, so a negative share is selected too.
    line.setSelected(percent != 0);
}

} // namespace

GeneralCity::GeneralCity(Panel& panel) : Component(panel, "GeneralCity"), generalPanel(panel) {
    expose("openTypeBonus", &GeneralCity::openTypeBonus);
    expose("closeTypeBonus", &GeneralCity::closeTypeBonus);
    expose("close", &GeneralCity::close);
    // A row's index serves as its bonus kind in update, so the rows must keep the order of
    // BonusText.
    for (const std::string_view title : Bonus::BonusText) kinds.add().title.setText(title);
}

void GeneralCity::openTypeBonus(int type) {
    typeBonusPanel.show();
    typeBonus = type;
}

void GeneralCity::update() {
    const auto& bonus = get<Bonus>();
    for (int kind = 0; kind < kinds.size(); ++kind) showShare(kinds[kind].total, "", bonus.total(kind));

    const std::string_view title = valueAt(Bonus::BonusText, typeBonus);
    TypeSelected.setText(title);
    // Kind 3 gives bonus/3; a kind without a title clears the picture.
    typeImage.setPicture(title.empty() ? "" : fmt::format("bonus/{}", typeBonus));

    const auto shares = breakDownBonus(typeBonus, bonus.GameBonusData, get<Buildings>().GameBuildingsData);
    showShare(TotalBonus, "Total Bonus: ", shares.total);
    showShare(ResearchText, "Research: ", shares.research);
    showShare(CardsText, "Cards: ", shares.cards);
    showShare(StakingText, "Staking: ", shares.staking);
    showShare(OzmarsText, "Ozmars: ", shares.ozmars);
    showShare(PowersText, "Powers: ", shares.powers);
    showShare(BuildingsPowerUps, "Building PowerUp: ", shares.powerUp);
    showShare(BuildingsText, "Building: ", shares.building);
    showShare(EventText, "Event: ", shares.event);
    showShare(CollectionText, "Collection: ", shares.collection);
}

} // namespace orvanta
