#pragma once

#include "engine/component.h"

namespace orvanta {

/// The player's own page: name, avatar, standing, and the ways into its sub-panels.
class Profile : public Component {
public:
    explicit Profile(Node& parent);

    void generalButton() { generalPanel.show(); }
    void powersButton() { powersPanel.show(); }
    void collectionButton() { collectionPanel.show(); }
    void badgeButton() { badgesPanel.show(); }
    void tokenButton();
    void changeAvatarPanel() { avatarPanel.show(); }
    void changeNamePanel() { namePanel.show(); }
    /// Navigation hides the page itself.
    void close() { loadedPanel = false; }
    Task<> loadPoolShare();

    /// The pool share has been asked for since the page was last closed.
    bool loadedPanel = false;
    /// In whole percent.
    int poolShare = 0;

    Label UserName{this, "UserName"};
    Image currentAvatar{this, "currentAvatar"};
    Label CurrentLevel{this, "CurrentLevel"};
    /// The season's honour, on its way from this level to the next.
    Slider levelBar{this, "levelBar"};
    Label Honor{this, "Honor"};
    Label Ranking{this, "Ranking"};
    Label GoldBonus{this, "GoldBonus"};
    Label PoolShare{this, "PoolShare"};

    Panel generalPanel{this, "generalPanel", hidden};
    Panel powersPanel{this, "powersPanel", hidden};
    Panel collectionPanel{this, "collectionPanel", hidden};
    Panel badgesPanel{this, "badgesPanel", hidden};
    Panel avatarPanel{this, "avatarPanel", hidden};
    Panel namePanel{this, "namePanel", hidden};

private:
    void update() override;
};

} // namespace orvanta
