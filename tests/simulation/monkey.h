#pragma once

#include "simulation/moves.h"

namespace orvanta {

/// What the players of one simulation have found out, and share.
struct Lore {
    /// Moves by their kind and detail.
    using Trail = std::vector<std::pair<std::string, std::string>>;

    /// A way from the town to an endpoint's answer.
    struct Recipe {
        Trail trail;
        int uses = 1;
    };

    Lore();

    std::map<std::string, int> triesByKind;
    std::map<std::string, Recipe> recipes;
    /// Worth typing: amounts, names, and the players' referral codes.
    std::vector<std::string> texts{"1", "2", "5", "100", "100", "1000", "Ada"};
};

/// A player who taps, drags and types at random, but is curious: it prefers the
/// controls that it has tried least, and goes back along the ways that led to an endpoint.
class Monkey {
public:
    Monkey(TestGame& game, Random& random, Lore& lore) : game_(game), random_(random), lore_(lore) {}

    /// Does one thing that a player could do.
    void act();
    /// Calls any handler at all.
    void stray();
    /// Tells the monkey that its last moves got a good answer from the endpoint.
    void reached(const std::string& endpoint);

    /// The latest moves, oldest first.
    const std::deque<std::string>& story() const { return story_; }

private:
    void setOut();
    const Move* followPlan(const std::vector<Move>& moves);
    const Move& explore(const std::vector<Move>& moves);
    void make(const Move& move);

    TestGame& game_;
    Random& random_;
    Lore& lore_;
    /// Since it left the town.
    Lore::Trail trail_;
    /// What is left of a recipe, last move first.
    Lore::Trail plan_;
    std::deque<std::string> story_;
};

} // namespace orvanta
