#pragma once

#include "engine/numbers.h"
#include "engine/scene.h"
#include "engine/widgets.h"

#include <span>

namespace orvanta {

/// A piece of the game's behaviour. It sits on a node, holds its widgets as members, and is updated every
/// frame while it and its parents are active. The window finds it, and its handlers, by name.
///
/// Look other components up when they are needed, not in the constructor: they may not exist yet.
class Component : public Node {
public:
    struct Handler {
        std::size_t arity = 0;
        std::function<void(std::span<const Argument>)> invoke;
    };

    Component(Node& parent, std::string name, Visibility visibility = Visibility::Shown);
    ~Component() override;

    /// Calls a handler for the player. Whatever goes wrong in it is logged as an exception.
    /// An unknown name, or the wrong number of arguments, throws.
    void call(std::string_view handler, std::span<const Argument> arguments = {});

    const std::map<std::string, Handler, std::less<>>& handlers() const { return handlers_; }

protected:
    /// Runs once, when the component first becomes active.
    virtual void start() {}
    /// Runs each time the component becomes active, after `start` and before `update`.
    virtual void onShown() {}
    virtual void update() {}
    /// Runs in the first frame in which the component is no longer active.
    virtual void onHidden() {}

    template <class T>
    T& get() const {
        return scene().get<T>();
    }

    Instant now() const { return scene().clock().now(); }
    Log& log() const { return scene().log(); }
    Task<> delay(Duration duration) const { return scene().delay(duration); }
    void run(Task<> task) const { scene().run(std::move(task), name()); }
    void drop(Task<> task) const { scene().drop(std::move(task)); }

    /// Lets the scene call a method by name. It may take ints, floats, bools and strings, and be a task.
    template <std::derived_from<Component> Self, class Result, class... Params>
    void expose(std::string handler, Result (Self::*method)(Params...)) {
        const auto invoke = [this, method](std::span<const Argument> arguments) {
            invokeMethod(method, arguments, std::index_sequence_for<Params...>{});
        };
        handlers_[std::move(handler)] = {sizeof...(Params), invoke};
    }

    void expose(std::string handler, std::function<void()> action);

private:
    friend class Scene;

    template <class T>
    static T convert(const Argument& argument) {
        if constexpr (std::same_as<T, std::string>) {
            return std::get<std::string>(argument);
        } else if constexpr (std::same_as<T, int>) {
            return saturate(std::get<double>(argument));
        } else {
            return static_cast<T>(std::get<double>(argument));
        }
    }

    template <class Self, class Result, class... Params, std::size_t... Index>
    void invokeMethod(Result (Self::*method)(Params...), [[maybe_unused]] std::span<const Argument> arguments,
                      std::index_sequence<Index...>) {
        Self& self = static_cast<Self&>(*this);
        if constexpr (std::same_as<Result, Task<>>) {
            run((self.*method)(convert<std::decay_t<Params>>(arguments[Index])...));
        } else {
            (self.*method)(convert<std::decay_t<Params>>(arguments[Index])...);
        }
    }

    /// Returns whether the component was updated; it is at most once in a frame.
    bool takeTurn(std::uint64_t frameNumber);
    void followActivity();

    std::map<std::string, Handler, std::less<>> handlers_;
    std::uint64_t lastFrame_ = 0;
    bool started_ = false;
    bool wasActive_ = false;
};

} // namespace orvanta
