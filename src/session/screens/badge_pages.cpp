/*
 * Switches between three pages of badges under one panel and fills them from the inventory. Each
 * handler looks up a fixed target, whichever page is open, and hands it to turnTo, which activates
 * that child and deactivates its siblings.
 */
#include "session/screens/badge_pages.h"

#include "collection/inventory.h"

namespace orvanta {

BadgePage::BadgePage(Panel& panel, std::string name, Visibility visibility)
    : Component(panel, std::move(name), visibility), badgesPanel(panel) {
    expose("nextPage", &BadgePage::nextPage);
    expose("prevPage", &BadgePage::prevPage);
    expose("nextPage1", &BadgePage::nextPage1);
    expose("prevPage1", &BadgePage::prevPage1);
    expose("close", &BadgePage::close);
}

void BadgePage::nextPage() {
    turnTo(get<TavernCollection>());
}

void BadgePage::nextPage1() {
    turnTo(get<SeasonalCollection>());
}

void BadgePage::prevPage1() {
    turnTo(get<TrophiesCollection>());
}

void BadgePage::close() {
    prevPage1();
    badgesPanel.hide();
}

void BadgePage::turnTo(const BadgePage& page) {
    // Compares addresses, so the page must be a direct child of this panel; for any other page the
    // loop would switch every child off.
    for (Node* each : badgesPanel.children()) each->setActive(each == &page);
}

void TrophiesCollection::update() {
    showSeasonTrophies(get<Inventory>().totalTrophies, seasonTrophies);
}

void SeasonalCollection::update() {
    showSeasonStickers(get<Inventory>().totalStickers, seasonStickers);
}

void TavernCollection::update() {
    for (const Trophies& trophy : get<Inventory>().totalTrophies) {
        if (trophy.TrophieName == magicCoinName) tavernTrophies.show();
    }
}

} // namespace orvanta
