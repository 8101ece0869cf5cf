/*
 * Fills the result panel from a claim's rewards and two names. Each name decides whether its card
 * is active, and the pictures follow from that name.
 */
#include "missions/screens/claim_result.h"

#include "collection/inventory_rules.h"
#include "engine/lookup.h"
#include "missions/screens/portraits.h"

namespace orvanta {
namespace {

/// Results have no portrait of Hades or Odin.
constexpr auto portrayedOzmars =
    std::to_array<std::string_view>({"Zeus", "Poseidon", "Anubis", "Osiris", "Thor", "Loki", "Isis"});

} // namespace

void ClaimResult::draw(const MissionRewards& gained, std::string_view heroName, std::string_view ozmarName) {
    rewards.draw(gained);

    HeroeNFT.setActive(heroName != nameNotFound);
    HeroeNFT.setText(heroName);
    // active() reads back what setActive stored above, so the card must be switched before its
    // portrait is drawn.
    drawHeroPortrait(HeroeImage, HeroeNFT.active() ? heroName : "", PortraitFrame::Result);

    const bool portrayed = indexOf(portrayedOzmars, ozmarName) >= 0;
    OzmarNFT.setActive(ozmarName != nameNotFound);
    OzmarNFT.setText(ozmarName);
    OzmarImage.setPicture(portrayed ? ozmarPicture(ozmarName) : "");
    // An ozmar without a portrait keeps its caption and gets a transparent image: "Thor" is drawn
    // at opacity 1, "Hades" at 0.
    OzmarImage.setOpacity(portrayed ? 1 : 0);
}

} // namespace orvanta
