#pragma once

#include "engine/component.h"
#include "session/screens/keepsake_slots.h"

namespace orvanta {

/// One of the three pages of badges. They all have the same handlers, so any page may serve any button.
class BadgePage : public Component {
public:
    static constexpr int seasonCount = 5;

    void nextPage();
    void prevPage() { nextPage(); }
    void nextPage1();
    void prevPage1();
    /// The view opens on its trophies next time.
    void close();

protected:
    BadgePage(Panel& panel, std::string name, Visibility visibility);

private:
    void turnTo(const BadgePage& page);

    Panel& badgesPanel;
};

/// The ranking trophies.
class TrophiesCollection : public BadgePage {
public:
    explicit TrophiesCollection(Panel& panel) : BadgePage(panel, "TrophiesCollection", Visibility::Shown) {}

    List<TrophySlot> seasonTrophies{this, "seasonTrophies", seasonCount};

private:
    void update() override;
};

/// The season stickers.
class SeasonalCollection : public BadgePage {
public:
    explicit SeasonalCollection(Panel& panel) : BadgePage(panel, "SeasonalCollection", hidden) {}

    List<KeepsakeSlot> seasonStickers{this, "seasonStickers", seasonCount};

private:
    void update() override;
};

/// The tavern's trophy.
class TavernCollection : public BadgePage {
public:
    explicit TavernCollection(Panel& panel) : BadgePage(panel, "TavernCollection", hidden) {}

    KeepsakeSlot tavernTrophies{this, "tavernTrophies"};

private:
    void update() override;
};

} // namespace orvanta
