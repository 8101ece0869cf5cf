/*
 * Mirrors one node of the scene for QML: a handle keeps a copy of the node's state, which QML
 * reads, and sends the player's actions back through the bridge. Below the component no node
 * pointer is kept; each handle finds its node again by name, starting from its parent's. On a
 * sync, refresh walks down the handles, reloads those whose revision has moved and collects the
 * signals to emit, which the bridge sends after the whole walk. Child handles are made on demand
 * and stay, even while their node is absent.
 */
#include "shell/scene_node.h"

#include "engine/component.h"
#include "engine/text.h"
#include "shell/row_model.h"
#include "shell/scene_bridge.h"

#include <QQmlEngine>

#include <algorithm>
#include <limits>

namespace orvanta {
namespace {

constexpr std::uint64_t absentRevision = 0;
// Set on a handle to make its next refresh reload, whatever the node's own revision.
constexpr std::uint64_t staleRevision = std::numeric_limits<std::uint64_t>::max();

std::uint64_t revisionOf(const Node* node) {
    return node ? node->revision() : absentRevision;
}

// An empty parent counts as a list, since its rows may simply have gone.
bool holdsRows(const Node& node) {
    return node.children().empty() || node.children().front()->name() == "0";
}

float fractionOf(const NodeState& state) {
    const float range = state.maximum - state.minimum;
    // A value of 15 between 10 and 30 gives 0.25; an empty or reversed range gives 0 instead of a
    // division by zero.
    return range > 0 ? std::clamp((state.value - state.minimum) / range, 0.f, 1.f) : 0;
}

/// A component is shown, hidden and raised along with the panels it sits on.
void inheritFromParents(const Node& component, bool& active, int& order) {
    // One inactive ancestor hides the component, and the highest order wins: order 2 on a panel of
    // order 5 becomes 5.
    for (const Node* parent = component.parent(); parent; parent = parent->parent()) {
        active = active && parent->active();
        order = std::max(order, parent->state().order);
    }
}

Argument toArgument(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
    bool isNumber = false;
    // A truth value becomes 1 or 0. What cannot be converted is still passed on, as 0, after the
    // warning.
    const double number = value.toDouble(&isNumber);
    if (!isNumber) qWarning() << "The game takes numbers, truth values and texts, not" << value;
    return number;
}

} // namespace

SceneNode::SceneNode(SceneBridge& bridge, std::string name, Node* component)
    : QObject(&bridge), bridge_(bridge), component_(component), name_(std::move(name)) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    load(component_);
}

SceneNode::SceneNode(SceneNode& parent, std::string name)
    : QObject(&parent), bridge_(parent.bridge_), parent_(&parent), name_(std::move(name)) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // A numeric name marks a row, and its number is the first position tried.
    if (const auto index = parseInt(name_)) {
        isRow_ = true;
        position_ = *index;
    }
    load(locate());
}

QString SceneNode::markup() const {
    return QString::fromStdString(state_.literal ? escapeHtml(state_.text) : labelToHtml(state_.text));
}

float SceneNode::fraction() const {
    return fractionOf(state_);
}

QAbstractItemModel* SceneNode::rows() {
    if (!rows_) {
        // The model starts with the present count; later ones reach it through countChanged, so
        // rows change only when that signal is sent.
        rows_ = new RowModel(*this);
        connect(this, &SceneNode::countChanged, rows_, [this] { rows_->resize(count_); });
    }
    return rows_;
}

SceneNode* SceneNode::node(const QString& path) {
    SceneNode* found = this;
    // Handles are made for each step of the path, whether or not the nodes exist yet; a later
    // refresh fills them in.
    for (const std::string& name : split(path.toStdString(), '/')) found = found->child(name);
    return found;
}

SceneNode* SceneNode::at(int index) {
    return child(std::to_string(index));
}

SceneNode* SceneNode::child(const std::string& name) {
    SceneNode*& found = children_[name];
    if (!found) found = new SceneNode(*this, name);
    return found;
}

std::string SceneNode::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void SceneNode::call(const QString& handler) {
    callWith(handler, {});
}

void SceneNode::call(const QString& handler, const QVariant& first) {
    callWith(handler, {first});
}

void SceneNode::call(const QString& handler, const QVariant& first, const QVariant& second) {
    callWith(handler, {first, second});
}

void SceneNode::callWith(const QString& handler, const QVariantList& values) {
    std::vector<Argument> arguments;
    std::ranges::transform(values, std::back_inserter(arguments), toArgument);
    act(path() + '.' + handler.toStdString(), [&](Node& node) {
        auto* component = dynamic_cast<Component*>(&node);
        if (!component) return qWarning("%s is not a component, so it has no handlers.", path().c_str());
        try {
            // A std::logic_error ends here as a warning; other exceptions pass on to the bridge.
            component->call(handler.toStdString(), arguments);
        } catch (const std::logic_error& unknownHandler) {
            qWarning("%s", unknownHandler.what());
        }
    });
}

void SceneNode::click() {
    act(path(), [](Node& node) { node.click(); });
}

void SceneNode::edit(const QVariant& value) {
    const Argument argument = toArgument(value);
    // A field already shows what was typed. Noting that makes a refusal a change, which puts the field back.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        state_.text = *text;
        // Refresh stops at a handle whose revision is unchanged, so the ancestors must be stale
        // too, or it would not come down to this field. If "Anna" was typed and the game keeps
        // "Ann", the reload then sees a difference and signals it.
        for (SceneNode* handle = this; handle; handle = handle->parent_) handle->revision_ = staleRevision;
        Q_EMIT textChanged();
    }
    act(path(), [&](Node& node) { node.edit(argument); });
}

void SceneNode::act(const std::string& target, const std::function<void(Node&)>& action) {
    // The node is looked up at the moment of the action; if it has gone, nothing runs and nothing
    // is announced.
    if (Node* node = locate()) bridge_.act(target, [&] { action(*node); });
}

Node* SceneNode::locate() {
    return parent_ ? locateIn(parent_->locate()) : component_;
}

Node* SceneNode::locateIn(const Node* parent) {
    if (!parent) return nullptr;
    const auto& siblings = parent->children();
    // The last known position is tried first, and the name must match, as siblings may have moved.
    if (position_ < siblings.size() && siblings[position_]->name() == name_) return siblings[position_];
    // Row "2" of a list that has shrunk to two rows is merely absent, which deserves no warning.
    if (isRow_ && holdsRows(*parent)) return nullptr;

    const auto found = std::ranges::find(siblings, name_, &Node::name);
    if (found != siblings.end()) {
        position_ = found - siblings.begin();
        return *found;
    }
    if (!std::exchange(reportedUnknown_, true)) qWarning("The scene has no node %s.", path().c_str());
    return nullptr;
}

void SceneNode::load(const Node* node) {
    revision_ = revisionOf(node);
    count_ = node ? static_cast<int>(node->children().size()) : 0;
    // A missing node reads as inactive, with defaults for the rest.
    state_ = node ? node->state() : NodeState{.active = false};
    if (dynamic_cast<const Component*>(node)) inheritFromParents(*node, state_.active, state_.order);
}

void SceneNode::refresh(std::vector<Change>& changes) {
    if (!component_) return;
    bool active = component_->active();
    int order = component_->state().order;
    // The panels above may change without the component's own revision moving, so the inherited
    // values are compared as well.
    inheritFromParents(*component_, active, order);
    refresh(component_, active != state_.active || order != state_.order, changes);
}

void SceneNode::refresh(const Node* node, bool parentToggled, std::vector<Change>& changes) {
    // Skipping here leaves out the whole subtree, which relies on a node's revision moving
    // whenever something below it changes.
    if (revision_ == revisionOf(node) && !parentToggled) return;
    const NodeState before = std::move(state_);
    const int countBefore = count_;
    load(node);
    noteChanges(before, countBefore, changes);

    // Components further down inherit both values, and their own revisions need not show the
    // change, so a toggle forces the reload all the way down.
    const bool toggled = parentToggled || before.active != state_.active || before.order != state_.order;
    // Without a node, the children find none either and turn inactive in turn.
    for (const auto& [name, child] : children_) child->refresh(child->locateIn(node), toggled, changes);
}

void SceneNode::noteChanges(const NodeState& before, int countBefore, std::vector<Change>& changes) {
    const auto compare = [&](auto NodeState::* field, void (SceneNode::*signal)()) {
        if (before.*field != state_.*field) changes.push_back({this, signal});
    };
    compare(&NodeState::active, &SceneNode::activeChanged);
    compare(&NodeState::order, &SceneNode::orderChanged);
    compare(&NodeState::enabled, &SceneNode::enabledChanged);
    compare(&NodeState::selected, &SceneNode::selectedChanged);
    compare(&NodeState::hint, &SceneNode::hintChanged);
    compare(&NodeState::text, &SceneNode::textChanged);
    // The markup depends on both text and literal, so either one signals a text change; if both
    // differ, the signal is sent twice.
    compare(&NodeState::literal, &SceneNode::textChanged);
    compare(&NodeState::picture, &SceneNode::pictureChanged);
    compare(&NodeState::color, &SceneNode::colorChanged);
    compare(&NodeState::opacity, &SceneNode::opacityChanged);
    compare(&NodeState::rotation, &SceneNode::rotationChanged);
    compare(&NodeState::scale, &SceneNode::scaleChanged);
    compare(&NodeState::offsetX, &SceneNode::offsetXChanged);
    compare(&NodeState::offsetY, &SceneNode::offsetYChanged);
    compare(&NodeState::width, &SceneNode::widthChanged);
    compare(&NodeState::height, &SceneNode::heightChanged);
    compare(&NodeState::minimum, &SceneNode::minimumChanged);
    compare(&NodeState::maximum, &SceneNode::maximumChanged);
    compare(&NodeState::value, &SceneNode::valueChanged);
    compare(&NodeState::wholeNumbers, &SceneNode::wholeNumbersChanged);
    // The results are compared, not the fields: from 5 of 10 to 10 of 20, with a minimum of 0, the
    // fraction stays 0.5 and no signal is due.
    if (fractionOf(before) != fraction()) changes.push_back({this, &SceneNode::fractionChanged});
    if (countBefore != count_) changes.push_back({this, &SceneNode::countChanged});
}

} // namespace orvanta
