/*
 * Draws 5000 quest extras in one backend call and checks their shares against the table's weights
 * to within 0.015.
 */
#include "backend/balance.h"
#include "backend/missions/daily_quests.h"
#include "support/shares.h"
#include "support/test_game.h"

namespace orvanta {

TEST(QuestDraws, EachExtraPrizeComesAsOftenAsItsWeightAndInItsQuantity) {
    using balance::missions::dailyExtras;
    TestGame game;
    game.signInAsGuest();
    Shares extras(dailyExtras.size());
    game.inspect([&](Call& call) {
        for (int quest = 0; quest < 5000; ++quest) {
            const DailyQuestReward extra = drawExtraReward(call);
            extras.add(extra.TypeReward);
            // The drawn type is also the index into dailyExtras, so the table's order has to
            // follow the reward types.
            ASSERT_EQ(extra.QuantityReward, dailyExtras.at(extra.TypeReward).quantity);
        }
    });
    std::vector<int> weights;
    for (const auto& extra : dailyExtras) weights.push_back(extra.weight);
    extras.expectNear(weights, 0.015);
}

} // namespace orvanta
