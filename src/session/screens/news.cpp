/*
 * Shows the tab that a handler last stored in `currentMenu`, and leaves the tabs as they are when
 * that number names no tab.
 */
#include "session/screens/news.h"

namespace orvanta {

News::News(Node& parent) : Component(parent, "News") {
    expose("selectSeason", &News::selectSeason);
    expose("selectNews", &News::selectNews);
    expose("selectChangelog", &News::selectChangelog);
    expose("close", &News::close);
}

void News::update() {
    if (currentMenu >= SEASON && currentMenu < TAB_COUNT) tabs.showOnly(currentMenu);
}

} // namespace orvanta
