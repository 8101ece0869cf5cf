#pragma once

#include "engine/component.h"

namespace orvanta {

/// The avatar picker. The back end charges the price that it shows.
class ChangeAvatar : public Component {
public:
    explicit ChangeAvatar(Panel& panel);

    void selectNewAvatar(int avatarID) { selectedAvatar = avatarID; }
    Task<> confirmAvatar();
    void close();

    /// 1 to 28, or 0 while none is picked.
    int selectedAvatar = 0;

    Label currentCost{this, "currentCost"};
    Image currentAvatar{this, "currentAvatar"};
    List<Image> totalAvatars{this, "totalAvatars"};
    Button confirmButton{this, "confirmButton"};

private:
    void update() override;

    Panel& avatarPanel;
};

} // namespace orvanta
