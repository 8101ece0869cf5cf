#pragma once

#include "engine/component.h"
#include "missions/screens/claim_result.h"

namespace orvanta {

/// The pop-up after a daily quest's claim: its rewards before bonuses, and who gained its experience.
class DailyMission_Rewards : public Component {
public:
    explicit DailyMission_Rewards(Node& parent);

    void close() { hide(); }

    ClaimResult result{this, "result"};

    /// The extra reward, hidden when there is none.
    Image imageRewards{this, "imageRewards"};
    Label textRewards{this, "textRewards"};

private:
    void update() override;
};

} // namespace orvanta
