#pragma once

#include "backend/chain.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {

/// A guest in town, who can be handed collectibles.
class Holdings : public testing::Test {
protected:
    Holdings() { game.signInAsGuest(); }

    /// Returns the new collectible's id.
    std::string give(int kind, std::string name, std::string rarity = {}) {
        std::string id;
        game.arrange([&](Call& call) {
            id = mintAsset(call, {.kind = kind, .name = name, .rarity = rarity, .owner = accountOf(call)}).id;
        });
        return id;
    }

    TestGame game;
};

} // namespace orvanta
