/*
 * Keeps the links, visibility and change marks of the scene's tree. A node registers with its
 * parent on construction and leaves it on destruction. A state change draws a new number from the
 * shared scene and stamps it on the node and its ancestors, so a branch with an unchanged revision
 * has not changed.
 */
#include "engine/node.h"

#include "engine/scene.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {

Node::Node(Node* parent, std::string name, Visibility visibility)
    : scene_(parent->scene_), parent_(parent), name_(std::move(name)) {
    state_.active = visibility == Visibility::Shown;
    parent_->children_.push_back(this);
    touch();
}

Node::~Node() {
    // A child that outlives this node must not reach for it in its own destructor.
    for (Node* child : children_) child->parent_ = nullptr;
    if (!parent_) return;
    // Members and rows die last first, so the search starts at the back.
    auto& siblings = parent_->children_;
    // The base of a reverse iterator lies one past the element found, hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_->touch();
}

Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
    if (child == children_.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->find(path.substr(slash + 1));
}

bool Node::activeInHierarchy() const {
    return state_.active && (!parent_ || parent_->activeInHierarchy());
}

void Node::setActive(bool active) {
    // Only a hidden node gets a new order here; after showOnTop the set below finds no difference.
    if (active && !state_.active) showOnTop();
    set(state_.active, active);
}

void Node::showOnTop() {
    state_.active = true;
    state_.order = ++scene_.lastOrder_;
    touch();
}

void Node::setOffset(float x, float y) {
    set(state_.offsetX, x);
    set(state_.offsetY, y);
}

void Node::setSize(float width, float height) {
    set(state_.width, width);
    set(state_.height, height);
}

void Node::click() {
    throw std::logic_error("The node \"" + name_ + "\" is not a button.");
}

void Node::edit(const Argument&) {
    throw std::logic_error("The node \"" + name_ + "\" cannot be edited.");
}

void Node::touch() {
    const auto revision = ++scene_.lastRevision_;
    for (Node* node = this; node; node = node->parent_) node->revision_ = revision;
}

} // namespace orvanta
