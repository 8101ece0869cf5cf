/*
 * Pins down the seeded generator: its exact sequence, the ends of between, and how weighted shares
 * out its draws. Fixed seeds make each run the same.
 */
#include "engine/random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <vector>

namespace orvanta {
namespace {

TEST(RandomTest, ASeedGivesTheSameSequenceWithEveryCompiler) {
    Random random(0);
    // A change to the generator that alters these two values alters the draws of every seed in
    // use.
    EXPECT_EQ(random.next(), 0xe220a8397b1dcdafU);
    EXPECT_EQ(random.next(), 0x6e789e6aa1b965f4U);
}

TEST(RandomTest, BetweenReachesBothEndsAndNothingPastThem) {
    Random random(3);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.between(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(random.between(5, 5), 5);
    // With the bounds the wrong way round, the lower bound is given.
    EXPECT_EQ(random.between(5, 1), 5);
}

// A draw takes one ticket from 1 to the sum of the weights. A twin with the same seed sees which.
TEST(RandomTest, EachIndexHoldsExactlyAsManyTicketsAsItsWeight) {
    for (const std::vector<int>& weights :
         {std::vector{0, 3, 0, 1, 2, 0}, std::vector{35, 20, 15, 10, 12, 8, 0, 0}}) {
        Random random(11);
        // Stays in step only while weighted takes exactly one draw, the same one as between(1,
        // total).
        Random twin(11);
        int total = 0;
        for (const int weight : weights) total += weight;
        std::map<int, std::set<int>> ticketsOf;
        for (int draw = 0; draw < 40 * total; ++draw) {
            const int index = random.weighted(weights);
            ticketsOf[index].insert(twin.between(1, total));
        }
        // For weights 0, 3, 0, 1, 2, 0, index 1 holds tickets 1 to 3, index 3 holds 4 and index 4
        // holds 5 and 6. A weight of zero leaves an empty set.
        int first = 1;
        for (int index = 0; index < std::ssize(weights); ++index) {
            SCOPED_TRACE(index);
            std::set<int> expected;
            for (int ticket = first; ticket < first + weights[index]; ++ticket) expected.insert(ticket);
            EXPECT_EQ(ticketsOf[index], expected);
            first += weights[index];
        }
    }
}

} // namespace
} // namespace orvanta
