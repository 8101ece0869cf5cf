#pragma once

#include "collection/active_tokens.h"
#include "collection/item_rules.h"

namespace orvanta {

/// Tells the player which bonuses the token that was just used raises.
class TokenRewards : public Component {
public:
    explicit TokenRewards(Node& parent) : Component(parent, "TokenRewards", hidden) {
        expose("close", &TokenRewards::close);
    }

    void close() { hide(); }

    List<BonusLine> descriptions{this, "descriptions", TokensData::slotCount};

private:
    void update() override { get<ActiveTokens>().describe(descriptions, fmt::format(" +{} %", tokenBonus)); }
};

} // namespace orvanta
