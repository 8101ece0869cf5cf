#pragma once

#include "engine/node.h"

#include <concepts>
#include <deque>
#include <functional>

namespace orvanta {

/// Something that is shown or hidden as a whole. Rows and groups derive from it and add members.
class Panel : public Node {
public:
    using Node::Node;
};

/// Understands <color=#RRGGBB>…</color> and shows everything else literally.
class Label : public Node {
public:
    using Node::Node;

    const std::string& text() const { return state_.text; }
    /// The game's own text, which may hold colour tags.
    void setText(std::string_view text) {
        set(state_.text, text);
        set(state_.literal, false);
    }
    void setNumber(std::integral auto number) { setText(std::to_string(number)); }
    /// Text that a player typed, such as a name, shown as typed, in a colour such as "#FF0000" or in the
    /// label's own for none.
    void setTypedText(std::string_view text, std::string_view color = {}) {
        set(state_.text, text);
        set(state_.literal, true);
        setColor(color);
    }
};

class Image : public Node {
public:
    using Node::Node;

    const std::string& picture() const { return state_.picture; }
    /// A name from assets/pictures.txt, or empty for no picture.
    void setPicture(std::string_view picture) { set(state_.picture, picture); }
};

/// A button whose caption, look or action the game decides. One that always calls the same handler
/// needs no node: the scene calls the handler by name.
class Button : public Label {
public:
    using Label::Label;

    void setPicture(std::string_view picture) { set(state_.picture, picture); }

    bool enabled() const { return state_.enabled; }
    void setEnabled(bool enabled) { set(state_.enabled, enabled); }
    /// Disables the button and tells the player why; an empty reason enables it.
    void setRefusal(std::string_view reason);

    void click() override;

    std::function<void()> onClick;
};

/// A bar, a slider or a choice among numbered options. Its value is always within its range.
class Slider : public Node {
public:
    using Node::Node;

    float value() const { return state_.value; }
    int wholeValue() const;
    float minimum() const { return state_.minimum; }
    float maximum() const { return state_.maximum; }

    void setValue(float value);
    void setRange(float minimum, float maximum);
    void setWholeNumbers(bool whole) { set(state_.wholeNumbers, whole); }
    void setEnabled(bool enabled) { set(state_.enabled, enabled); }

    void edit(const Argument& value) override;

    /// Raised whenever the value changes, whether the player or the game changed it.
    std::function<void(float)> onChanged;
};

class Input : public Node {
public:
    using Node::Node;

    const std::string& text() const { return state_.text; }
    void setText(std::string_view text);
    /// Shown while the input is empty.
    void setPrompt(std::string_view prompt) { set(state_.hint, prompt); }

    void edit(const Argument& value) override;

    /// Raised whenever the text changes, whether the player or the game changed it.
    std::function<void(const std::string&)> onChanged;
};

/// Rows of one type, named by their position. Serves for fixed sets of widgets and for long lists alike.
template <std::derived_from<Node> Row>
class List : public Node {
public:
    List(Node* parent, std::string name, int count = 0) : Node(parent, std::move(name)) { resize(count); }
    ~List() override { clear(); }

    bool holdsRows() const override { return true; }

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    Row& operator[](int index) { return rows_.at(index); }
    const Row& operator[](int index) const { return rows_.at(index); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    Row& add() { return rows_.emplace_back(this, std::to_string(rows_.size())); }
    void clear() { resize(0); }

    /// Rows that stay keep what they show.
    void resize(std::ptrdiff_t count) {
        while (!empty() && size() > count) rows_.pop_back();
        while (size() < count) add();
    }

    /// Shows the row at the index and hides the others, as tabs and their pages need.
    void showOnly(int index) {
        for (int row = 0; row < size(); ++row) rows_[row].setActive(row == index);
    }

    void selectOnly(int index) {
        for (int row = 0; row < size(); ++row) rows_[row].setSelected(row == index);
    }

private:
    std::deque<Row> rows_;
};

} // namespace orvanta
