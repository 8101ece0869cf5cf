#pragma once

#include "engine/component.h"
#include "missions/screens/claim_result.h"

namespace orvanta {

/// The result screen of a claim.
class Mission_Complete : public Component {
public:
    explicit Mission_Complete(Node& parent);

    void Home();
    void NextStage();

    /// Asks navigation to go on to the stages, and not to the town, when this screen closes.
    bool nextStage = false;

    ClaimResult result{this, "result"};

private:
    void update() override;
};

} // namespace orvanta
