#include "backend/town.h"
#include "city/research.h"
#include "city/training.h"
#include "collection/ozmars.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Research, ASlotResearchShowsAsCompleteAndOpensItsSlot) {
    TestGame game;
    game.signInAsGuest();
    game.arrange([](Call& call) {
        std::vector<ResearchData>& researches = town(call).TotalDataResearch->TotalDataResearch;
        for (const int id : {Research::BARRACKS_SLOT, Research::OZMARS_SLOT, Research::OZMARS_SLOT_2}) {
            researches[id].currentLevel = 1;
        }
    });
    game.frame();
    EXPECT_EQ(game.get<Research>().totalResearch[Research::BARRACKS_SLOT].currentLevel, 10);
    EXPECT_EQ(game.get<Training>().numSlots, 2);
    EXPECT_EQ(game.get<Ozmars>().slotsOzmarsUnlocked, 3);
}

} // namespace
} // namespace orvanta
