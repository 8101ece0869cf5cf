#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvanta {

class Scene;

/// A value on its way from the window to the game: a handler's argument, a slider's value, typed text.
using Argument = std::variant<double, std::string>;

/// All that the window needs to draw a node. Each kind of node uses the members that make sense for it.
struct NodeState {
    bool active = true;
    bool enabled = true;
    bool selected = false;
    bool wholeNumbers = false;
    /// Grows each time the node is shown, so that the latest panel can be drawn on top.
    int order = 0;
    std::string text;
    std::string hint;
    std::string picture;
    std::string color;
    /// The text is shown exactly as it is, markup and all, as with anything that a player typed.
    bool literal = false;
    float value = 0;
    float minimum = 0;
    float maximum = 1;
    float opacity = 1;
    float rotation = 0;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    float width = 0;
    float height = 0;

    bool operator==(const NodeState&) const = default;
};

enum class Visibility { Shown, Hidden };
inline constexpr Visibility hidden = Visibility::Hidden;

/// One element of the scene's tree. A node does not own its children: they are usually its members,
/// as in `Label title{this, "title"};`. Setting a value that a node already has costs next to nothing,
/// so components simply redraw every frame.
class Node {
public:
    Node(Node* parent, std::string name, Visibility visibility = Visibility::Shown);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Scene& scene() const { return scene_; }
    Node* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    const std::vector<Node*>& children() const { return children_; }
    /// The node at a path of names below this one, such as "rows/3/title", or null.
    Node* find(std::string_view path) const;

    const NodeState& state() const { return state_; }
    /// Changes whenever this node or anything below it does.
    std::uint64_t revision() const { return revision_; }

    bool active() const { return state_.active; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// Shows the node above its siblings, even if it is shown already.
    void showOnTop();

    bool selected() const { return state_.selected; }
    void setSelected(bool selected) { set(state_.selected, selected); }
    /// "#RRGGBB", or empty for the scene's own colour.
    void setColor(std::string_view color) { set(state_.color, color); }
    void setOpacity(float opacity) { set(state_.opacity, opacity); }
    void setRotation(float degrees) { set(state_.rotation, degrees); }
    void setScale(float scale) { set(state_.scale, scale); }
    void setOffset(float x, float y);
    void setSize(float width, float height);

    /// The player tapped this node.
    virtual void click();
    /// The player moved this slider, or typed into this input.
    virtual void edit(const Argument& value);

    /// Whether the children are rows of a list, named by their position.
    virtual bool holdsRows() const { return false; }

protected:
    template <class Field, class Value>
    void set(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        touch();
    }

    NodeState state_;

private:
    friend class Scene;
    explicit Node(Scene& scene) : scene_(scene) {}
    void touch();

    Scene& scene_;
    Node* parent_ = nullptr;
    std::string name_;
    std::vector<Node*> children_;
    std::uint64_t revision_ = 0;
};

} // namespace orvanta
