#pragma once

#include "collection/blend_records.h"
#include "collection/blend_rules.h"
#include "engine/component.h"

namespace orvanta {

/// Turns three collectibles into one of the next rarity: the wallet page burns, the back end verifies.
class Blend : public Component, public BlendCode {
public:
    static constexpr const char* noPick = "0";

    explicit Blend(Node& parent);

    /// Opens the wallet page that burns the three picks, if the player can pay the fee.
    void startBlend();
    void closeRewards();
    /// Asks once about a burn. Returns a `BlendCode`, or another code of the back end's.
    Task<int> verifyBlendTransfer(BurnInput burn, bool fromBlendPage = false);
    /// Merges off-chain items; an experience blend takes those in `blendExpIDSelected`.
    Task<> verifyBlendItem(int typeItem, int rarity, int typePower);

    // For trying a back end out with a burn that was made by hand. No screen calls them.
    void test();
    void testBlendBurn(std::string transactionId);
    // These do nothing: the wallet page makes the transaction.
    void blend() {}
    void blendTransfer() {}

    /// Has the back end settle the burns that an earlier run left unverified.
    Task<> VerifyPendingBlend();

    /// The wallet page has been sent the picks.
    bool startedBurningAction = false;
    /// It has answered with `transactionID`.
    bool finishedBurningAction = false;
    std::string transactionID;
    /// Asset ids.
    std::array<std::string, blendSize> blendIDSelected{noPick, noPick, noPick};
    /// Positions in the list of experience items.
    std::vector<int> blendExpIDSelected;
    std::string testTxId;

    /// The blend that the reward panel shows, and the experience that it gave.
    BurnInput currentReward;
    int currentRewardExp = 0;

    /// Shown while the back end is being asked about a burn.
    Panel verifying{this, "verifying", hidden};
    Panel blendDone{this, "blendDone", hidden};

private:
    struct Success {
        BurnInput burn;
        int experience;
    };

    void update() override;
    void openPage();
    BurnInput pickedBurn() const;
    /// Keeps to the burn that it is given, whatever the player picks or burns meanwhile.
    Task<> verify(BurnInput burn, bool fromBlendPage, std::string logLabel);
    Task<> reloadHoldings();

    /// Successes that wait for their turn on the reward panel.
    std::deque<Success> finishedBlend;
    int verifications_ = 0;
};

} // namespace orvanta
