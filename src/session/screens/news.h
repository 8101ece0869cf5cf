#pragma once

#include "engine/component.h"

namespace orvanta {

/// Three tabs of news, whose texts are in the scene. It opens on the tab chosen last.
class News : public Component {
public:
    enum Tab : int { SEASON, NEWS, CHANGELOG, TAB_COUNT };

    explicit News(Node& parent);

    void selectSeason() { currentMenu = SEASON; }
    void selectNews() { currentMenu = NEWS; }
    void selectChangelog() { currentMenu = CHANGELOG; }
    /// Navigation hides the panel itself.
    void close() { totalObjNews.clear(); }

    // Where a news feed would fill `totalObjNews`. The game has none.
    void loadDiscordNews() { run(GetDiscordNews()); }
    Task<> GetDiscordNews() { co_return; }

    int currentMenu = SEASON;

    /// Each tab's highlight and body are shown with its entry here.
    List<Panel> tabs{this, "tabs", TAB_COUNT};
    List<Label> totalObjNews{this, "totalObjNews"};

private:
    void update() override;
};

} // namespace orvanta
