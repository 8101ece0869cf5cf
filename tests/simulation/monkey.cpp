/*
 * Plays one player's moves against the scene: a turn repeats a step of a remembered way to an
 * endpoint, or picks a tappable control by weight. act() clears the pop-ups, answers an open web
 * page, and otherwise gathers the moves of the moment and tries followPlan() before explore().
 * setOut() draws a new plan when the player is in town with none left. Each choice ends in make(),
 * which records the move before running it, so that reached(), called while the move still runs,
 * saves a trail that ends in it.
 */
#include "simulation/monkey.h"

#include "engine/lookup.h"
#include "engine/text.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/screens/session_pop_up.h"

#include <cmath>

namespace orvanta {
namespace {

// In percent.
constexpr double chanceToBreakOut = 1;
constexpr double chanceToFollowRecipe = 35;
constexpr double chanceToApprove = 85;

constexpr double weightOfClosing = 0.3;

constexpr std::size_t longestStory = 15;
constexpr std::size_t longestRecipe = 25;

// The 1 keeps even the smallest share possible to draw: 0.5 becomes 50001, and 0.000001 becomes 1
// rather than 0.
int weightOf(double share) {
    constexpr double resolution = 100'000;
    return 1 + static_cast<int>(share * resolution);
}

/// "kind detail, kind detail".
Lore::Recipe recipeOf(std::string_view steps) {
    Lore::Recipe recipe;
    for (const std::string& step : split(steps, ',')) {
        const auto words = split(trim(step), ' ');
        // The detail has to look as it does in the moves: "/5" for a widget's row, but a bare "1"
        // for a handler's argument.
        recipe.trail.emplace_back(words.front(), valueAt(words, 1));
    }
    return recipe;
}

} // namespace

// These names share the map with the endpoints that reached() adds. A step whose kind matches no
// move is skipped by followPlan() without a complaint.
Lore::Lore() {
    // Too long to be stumbled upon within a month.
    recipes["a mission"] = recipeOf("MenuActive.Stage, Stage_1/boxes/panelComplete, "
                                    "MissionSelect.SelectMissionButton, MissionLaunch/heroSlot, "
                                    "InventorySelect/totalObjectsHeroes/button, MissionLaunch.addTroop, "
                                    "MissionLaunch/troops/sliderTroops, "
                                    "MissionLaunch.startButton");
    recipes["an exact number"] = recipeOf("MenuActive.Tavern, Tavern.selectDices, Dices.selectTypeOfGame 1, "
                                          "Dices/inputNumber, Dices/inputBet, Dices/rollButton");
    recipes["training"] = recipeOf("menuManagement/BuildingsImage /5, CenterMenu/ButtonsCenter /2, "
                                   "BuildingTraining.selectedSlot 1, BuildingTraining/troops, "
                                   "BuildingTraining.addTroop, BuildingTraining.setCustomQuantity");
    recipes["research"] =
        recipeOf("menuManagement/BuildingsImage /7, CenterMenu/ButtonsCenter /3, "
                 "ResearchMain/entries /0, ResearchSelected.startResearch, "
                 "ResearchMain/entries /0, ResearchReduceMenu/speedUpButton, ResearchMain.reduceTime");
    recipes["a blend"] = recipeOf("MenuActive.SpellBook, SpellBook.openBlend, Blend_Select.selectOzmarBlend, "
                                  "Blend_Select.selectRarity 1, "
                                  "Blend_Select.selectType 1, InventorySelect/totalObjectsOzmars/button, "
                                  "InventorySelect/totalObjectsOzmars/button, "
                                  "InventorySelect/totalObjectsOzmars/button, Blend.startBlend");
}

void Monkey::act() {
    game_.get<ErrorHandler>().Close();
    game_.get<ErrorMenu>().close();
    game_.get<SessionPopUp>().hide();
    if (game_.web.isOpen()) {
        // Both answers enter the trail, but followPlan() drops them from a recipe, as no tappable
        // move has such a kind. The open page asks for a new answer each time.
        if (random_.chance(chanceToApprove))
            return make({.kind = "approves", .make = [this] { game_.web.approve(); }});
        return make({.kind = "refuses", .make = [this] { game_.web.refuse(); }});
    }

    auto& menus = game_.get<MenuActive>();
    const bool inTown = menus.MenuSelected == MenuId::TOWN;
    // A plan goes on across the menus; only in town, once it has run out, is another drawn.
    if (inTown && plan_.empty()) setOut();
    const std::vector<Move> moves = tappableMoves(game_, random_, lore_.texts);
    if (const Move* planned = followPlan(moves)) return make(*planned);
    // For a screen whose way out is not among the moves.
    if (moves.empty() || (!inTown && random_.chance(chanceToBreakOut))) {
        return make({.kind = "goes back", .make = [&] { menus.Close(); }});
    }
    make(explore(moves));
}

void Monkey::stray() {
    const Move move = strayMove(game_, random_);
    make(move);
    // A handler may well say so when the scene gives it a number that it has no row for.
    std::erase_if(game_.log,
                  [&](const LogLine& line) { return line.trace == "std::out_of_range in " + move.kind; });
}

void Monkey::reached(const std::string& endpoint) {
    Lore::Recipe& recipe = lore_.recipes[endpoint];
    ++recipe.uses;
    // A longer trail leaves the former one in place. A new endpoint then has an empty trail, and a
    // plan drawn from it leaves the choice to explore().
    if (trail_.size() <= longestRecipe) recipe.trail = trail_;
}

void Monkey::setOut() {
    // A building's own menu opens from a strip that is part of the town, so the last move there is kept.
    if (!trail_.empty()) trail_.erase(trail_.begin(), trail_.end() - 1);
    if (lore_.recipes.empty() || !random_.chance(chanceToFollowRecipe)) return;
    std::vector<int> weights;
    // A recipe with 1 use weighs 100001, one with 4 uses 25001. As uses starts at 1 and only
    // grows, nothing is divided by zero.
    for (const auto& [endpoint, recipe] : lore_.recipes) weights.push_back(weightOf(1.0 / recipe.uses));
    Lore::Recipe& recipe = std::next(lore_.recipes.begin(), random_.weighted(weights))->second;
    // Counted when drawn, so a way that no longer works becomes rarer too.
    ++recipe.uses;
    // Reversed, since followPlan() takes its next step from the back.
    plan_.assign(recipe.trail.rbegin(), recipe.trail.rend());
}

/// Steps that cannot be taken now are left out, and where the same row is not there another will do.
const Move* Monkey::followPlan(const std::vector<Move>& moves) {
    const Move* found = nullptr;
    // The pop also runs after a match, so a step is used up whether or not it could be taken. Null
    // means that the plan has run out.
    for (; !found && !plan_.empty(); plan_.pop_back()) {
        const auto& [kind, detail] = plan_.back();
        int candidates = 0;
        for (const Move& move : moves) {
            if (move.kind != kind) continue;
            const bool exact = !detail.empty() && move.detail == detail;
            // The first candidate is always taken, the second replaces it with chance 1/2, the
            // third with 1/3, which leaves all equally likely. An exact row overrides them and
            // ends the search.
            if (exact || random_.between(1, ++candidates) == 1) found = &move;
            if (exact) break;
        }
    }
    return found;
}

const Move& Monkey::explore(const std::vector<Move>& moves) {
    std::map<std::string_view, int> rows;
    for (const Move& move : moves) ++rows[move.kind];
    // Kept in the order of the moves, as the draw gives an index into both. Nine untried widget
    // rows of one list weigh 1/3 each, 3 together, against 1 for a single button.
    std::vector<int> weights;
    for (const Move& move : moves) {
        // A list weighs more than one button, but not as much as all its rows would.
        double share = move.weight / std::sqrt(rows[move.kind]) / (1 + lore_.triesByKind[move.kind]);
        if (move.closes) share *= weightOfClosing;
        weights.push_back(weightOf(share));
    }
    return moves.at(random_.weighted(weights));
}

void Monkey::make(const Move& move) {
    // Counted by kind alone, so trying one row makes the whole list less attractive, also to the
    // other players who share the Lore.
    ++lore_.triesByKind[move.kind];
    trail_.emplace_back(move.kind, move.detail);
    story_.push_back(move.kind + " " + move.detail);
    if (story_.size() > longestStory) story_.pop_front();
    game_.scene().guard(move.kind, move.make);
    game_.frame();
}

} // namespace orvanta
