/*
 * Lists what a player could do now from two sources: the node tree, which holds the widgets, and
 * the taps read from the QML, which tell where a handler is called and which nodes must be shown
 * for it. MoveFinder goes through both, gives each move the layer that it lies on, and drops those
 * behind the frontmost thing that can be closed. The moves point into the scene, so they must be
 * run while its nodes still exist. strayMove() ignores guards and layers and picks among the
 * handlers of active components.
 */
#include "simulation/moves.h"

#include "engine/text.h"
#include "session/layout.h"
#include "session/menu_active.h"
#include "simulation/scene_taps.h"

#include <climits>
#include <cmath>

namespace orvanta {
namespace {

// For stray calls only; the tappable moves keep to numbers from 0 to highestArgument.
constexpr std::array oddNumbers{INT_MIN, -1, 16, 50, 99, 1000, INT_MAX};
constexpr std::array oddTexts{"0", "", "-3", "2.5", "99999999999", "2147483647", "a;b", "<b>\"", "\xff"};
constexpr std::size_t mostRows = 60;
constexpr int highestArgument = 9;

// The highest order on the way up, without the root's own. A node of order 3 in a panel of order 7
// is on layer 7.
int layerOf(const Node& node) {
    return node.parent() ? std::max(node.state().order, layerOf(*node.parent())) : 0;
}

bool isRow(const Node& node) {
    return !node.name().empty() && isAsciiDigit(node.name().front());
}

/// A call of the handler, with the number for each of its arguments.
Move callOf(Component& component, const std::string& handler, int number) {
    // A count and a value: arity 3 with number 4 gives 4, 4, 4. Arity 0 gives no arguments, and
    // the detail stays empty.
    const std::vector<Argument> arguments(component.handlers().at(handler).arity,
                                          static_cast<double>(number));
    // The weight falls from 1 for number 0 to 0.5 for 2 and 0.2 for 8. The component is captured
    // by reference, the rest by copy.
    return {.kind = component.name() + "." + handler,
            .detail = arguments.empty() ? "" : std::to_string(number),
            .closes = handler.starts_with("clos") || handler.starts_with("Close"),
            .make = [&component, handler, arguments] { component.call(handler, arguments); },
            .weight = 2 / (2.0 + number)};
}

/// A guard is one of the component's nodes, or a member of the row that the call is about.
const Node* findGuard(const Node& component, const std::string& name, const std::string& row) {
    // The component's own node wins. For row "3" and name "lock", the children are then searched
    // for "3/lock".
    if (const Node* node = component.find(name)) return node;
    for (const Node* list : component.children()) {
        if (const Node* node = list->find(row + "/" + name)) return node;
    }
    return nullptr;
}

// The pointers stay good because the vector behind sceneTaps() is static and const. Equal targets
// keep their order of insertion, so findHandler() tries the places in the order in which they were
// read.
const std::multimap<std::string, const SceneTap*>& tapsByTarget() {
    static const auto index = [] {
        std::multimap<std::string, const SceneTap*> taps;
        for (const SceneTap& tap : sceneTaps()) taps.emplace(tap.target, &tap);
        return taps;
    }();
    return index;
}

class MoveFinder {
public:
    MoveFinder(TestGame& game, Random& random, std::span<const std::string> texts)
        : game_(game), random_(random), texts_(texts) {
        const Panel* menu = game.get<Layout>().findMenu(game.get<MenuActive>().MenuSelected);
        lowestLayer_ = menu ? menu->state().order : 0;
    }

    std::vector<Move> find() {
        findWidgets(game_.scene().root(), 0);
        for (Component* component : game_.scene().components()) {
            // Its handlers are those of the title screen.
            if (component->name() == "LoginManagement") continue;
            for (const auto& [name, handler] : component->handlers()) findHandler(*component, name);
        }
        // Added before the covered moves are dropped, so that a pop-up on layer 9 with a closing
        // move of its own still hides this one on layer 7.
        if (lowestLayer_ > 0 && !hasOwnCloseButton_) {
            moves_.push_back(callOf(game_.get<MenuActive>(), "Close", 0));
            moves_.back().layer = lowestLayer_;
        }
        dropWhatIsCovered();
        return std::move(moves_);
    }

private:
    /// Whatever can be closed is a pop-up or a sheet, and swallows the taps meant for what lies behind it.
    void dropWhatIsCovered() {
        // With closing moves on layers 2 and 5, the moves on 3 go and those on 5 and 8 stay. If
        // nothing closes, front stays 0 and nothing is dropped.
        int front = 0;
        for (const Move& move : moves_) {
            if (move.closes) front = std::max(front, move.layer);
        }
        std::erase_if(moves_, [&](const Move& move) { return move.layer < front; });
    }

    void findWidgets(Node& node, int layer) {
        if (!node.active() || !node.state().enabled) return;
        // The children are visited even if this node lies too low, as a panel deeper down may lift
        // them to the lowest layer or above.
        if (layer >= lowestLayer_) addWidget(node, layer);
        const std::span children{node.children()};
        const bool isList = !children.empty() && isRow(*children.front());
        for (Node* child : isList ? children.first(std::min(mostRows, children.size())) : children) {
            findWidgets(*child, std::max(layer, node.state().order));
        }
    }

    void addWidget(Node& node, int layer) {
        if (auto* button = dynamic_cast<Button*>(&node); button && button->onClick) {
            // A collectible's lock lies over its card's button.
            const Node* lock = node.parent()->find("blocked");
            if (lock && lock != button && lock->active()) return;
            add(node, layer, "", [button] { button->click(); });
        } else if (auto* slider = dynamic_cast<Slider*>(&node);
                   slider && (slider->onChanged || node.state().wholeNumbers)) {
            // Goes past the maximum on purpose of the factor: on a slider from 0 to 10, a fraction
            // of 0.8 gives 12.
            const double value = std::lerp(slider->minimum(), slider->maximum(), random_.fraction() * 1.5);
            add(node, layer, "", [slider, value] { slider->edit(value); });
        } else if (auto* input = dynamic_cast<Input*>(&node)) {
            // Drawn while listing, not when the move is made. Each slider and input found uses up
            // random numbers, so a change to the walk changes what a seed plays from there on.
            const std::string text = random_.chance(15) ? pick(random_, oddTexts) : pick(random_, texts_);
            add(node, layer, text, [input, text] { input->edit(text); });
        }
    }

    void add(const Node& widget, int layer, std::string detail, std::function<void()> make) {
        std::string path;
        const Node* node = &widget;
        // Climbs to the nearest component, which must exist, and puts each name in front. Under
        // MissionLaunch, list/3/button gives the path "/list/button" and the detail "/3", so all
        // rows share one kind.
        for (; !dynamic_cast<const Component*>(node); node = node->parent()) {
            (isRow(*node) ? detail : path).insert(0, "/" + node->name());
        }
        Move move{node->name() + path, std::move(detail), layer, false, std::move(make)};
        // The scene may draw a component's own widget inside one of its pop-ups.
        auto [entry, end] = tapsByTarget().equal_range(path);
        while (entry != end && entry->second->screen != node->name()) ++entry;
        // A widget that no scene binds on this component's screen is offered without guards.
        if (entry == end || passes(*entry->second, *node, *node, move)) moves_.push_back(std::move(move));
    }

    void findHandler(Component& component, const std::string& handler) {
        const auto [first, end] = tapsByTarget().equal_range(handler);
        const auto isOwn = [&](const auto& entry) { return entry.second->screen == component.name(); };
        const bool hasOwnScene = std::any_of(first, end, isOwn);
        for (auto entry = first; entry != end; ++entry) {
            const SceneTap& tap = *entry->second;
            // Many components have a "close", and a call that names none of them could mean any.
            if (tap.receiver.empty() && hasOwnScene && !isOwn(*entry)) continue;
            if (!tap.receiver.empty() && tap.receiver != component.name()) continue;
            const Node* screen = tap.screen.empty() ? &component : game_.scene().findComponent(tap.screen);
            if (!screen || !screen->activeInHierarchy()) continue;
            // A call that names its receiver may reach a hidden component, as long as the screen
            // with the control is shown.
            if (tap.receiver.empty() && !component.activeInHierarchy()) continue;
            // A screen that has such a handler itself means its own.
            const bool meansAnother = tap.receiver.empty() && screen != &component &&
                                      static_cast<const Component*>(screen)->handlers().contains(handler);
            // The first place that yields a move settles it, so a handler is not listed again for
            // each scene that calls it.
            if (!meansAnother && offer(component, *screen, tap)) return;
        }
    }

    bool offer(Component& component, const Node& screen, const SceneTap& tap) {
        const std::size_t before = moves_.size();
        const int highest = component.handlers().at(tap.target).arity > 0 ? highestArgument : 0;
        for (int number = 0; number <= highest; ++number) {
            Move move = callOf(component, tap.target, number);
            move.layer = std::max(layerOf(screen), component.activeInHierarchy() ? layerOf(component) : 0);
            // The layer is compared after passes(), which may lift it: a move on layer 2 with a
            // guard on 6 is kept for a menu on 5.
            if (!passes(tap, screen, component, move) || move.layer < lowestLayer_) continue;
            if (tap.closesMenu) {
                // The capture copies the former call before the assignment replaces it.
                move.make = [call = move.make, &menus = game_.get<MenuActive>()] {
                    call();
                    menus.Close();
                };
            }
            // A pop-up's close button above the menu does not count, so find() still adds the
            // menu's own Close.
            hasOwnCloseButton_ |= tap.dismisses && move.layer == lowestLayer_;
            moves_.push_back(std::move(move));
        }
        return moves_.size() > before;
    }

    /// Whether all the guards are shown and enabled. Lifts the move to the layer of the highest.
    static bool passes(const SceneTap& tap, const Node& screen, const Node& component, Move& move) {
        for (const std::string& name : tap.guards) {
            const Node* guard = findGuard(screen, name, move.detail);
            if (!guard) guard = findGuard(component, name, move.detail);
            // If "7/lock" is missing but "0/lock" is there, the list is too short for row 7 and
            // the move is refused. A guard found in neither form is ignored.
            const bool noSuchRow = !guard && findGuard(screen, name, "0");
            if (noSuchRow) return false;
            if (!guard) continue;
            if (!guard->activeInHierarchy() || !guard->state().enabled) return false;
            move.layer = std::max(move.layer, layerOf(*guard));
        }
        return true;
    }

    TestGame& game_;
    Random& random_;
    std::span<const std::string> texts_;
    int lowestLayer_ = 0;
    bool hasOwnCloseButton_ = false;
    std::vector<Move> moves_;
};

} // namespace

std::vector<Move> tappableMoves(TestGame& game, Random& random, std::span<const std::string> texts) {
    return MoveFinder{game, random, texts}.find();
}

Move strayMove(TestGame& game, Random& random) {
    const int number = random.chance(30) ? pick(random, oddNumbers) : random.between(0, highestArgument);
    std::vector<Move> moves;
    for (Component* component : game.scene().components()) {
        if (!component->activeInHierarchy() || component->name() == "LoginManagement") continue;
        for (const auto& [name, handler] : component->handlers())
            moves.push_back(callOf(*component, name, number));
    }
    // pick() needs at least one choice, so some component with handlers, other than
    // LoginManagement, has to be active.
    return pick(random, moves);
}

} // namespace orvanta
