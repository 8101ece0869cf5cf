#pragma once

#include "engine/component.h"
#include "missions/battle_pass_rules.h"

namespace orvanta {

/// One reward of the pass. It is covered, waits to be claimed, or carries a tick.
struct PassSlot : Panel {
    using Panel::Panel;

    /// A code that the track does not know leaves the slot as it is.
    void drawReward(std::string_view code, PassTrack track);
    void drawState(bool open, bool claimed);

    Image image{this, "image"};
    Label quantity{this, "quantity"};
    Label text{this, "text"};
    Panel blocked{this, "blocked"};
    Button claimButton{this, "claimButton", hidden};
    Panel claimedTick{this, "claimedTick", hidden};
};

struct PassTier : Panel {
    using Panel::Panel;

    /// The level at which the tier opens; selected once the player has reached it.
    Label level{this, "level"};
    PassSlot starter{this, "starter"};
    PassSlot premium{this, "premium"};
};

/// The tiers of the battle pass on both tracks, and their claims. A pass that could not be loaded stays
/// covered.
class BattlePassMenu : public Component {
public:
    explicit BattlePassMenu(Node& parent);

    Task<> claimStarter(int index);
    Task<> claimPremium(int index);
    Task<> claimRewardStarter(int index) { return claimReward(PassTrack::Starter, index); }
    Task<> claimRewardPremium(int index) { return claimReward(PassTrack::Premium, index); }

    void loadStarterImgText(int i);
    void loadPremiumImgText(int i);
    void close() { loaded = false; }

    /// The rewards have been drawn since the screen was opened.
    bool loaded = false;

    List<PassTier> tiers{this, "tiers", battlePassTiers};
    Label playerLevel{this, "playerLevel"};
    /// Shown until the premium track is bought.
    Panel premiumOffer{this, "premiumOffer"};

private:
    void update() override;
    void drawStates();
    Task<> claimReward(PassTrack track, int index);
    Task<> showEffectOf(PassTrack track, int index);
    std::string rewardCode(PassTrack track, int index) const;
};

} // namespace orvanta
