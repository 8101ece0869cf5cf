/*
 * Registers components with the scene, runs their handlers by name and drives their life cycle.
 * Both a handler call and a frame's turn go through `followActivity` first, so `start` and
 * `onShown` precede either.
 */
#include "engine/component.h"

#include <stdexcept>

namespace orvanta {

Component::Component(Node& parent, std::string name, Visibility visibility)
    : Node(&parent, std::move(name), visibility) {
    scene().components_.push_back(this);
}

Component::~Component() {
    std::erase(scene().components_, this);
}

void Component::call(std::string_view handler, std::span<const Argument> arguments) {
    const auto found = handlers_.find(handler);
    if (found == handlers_.end() || found->second.arity != arguments.size()) {
        throw std::logic_error(
            fmt::format("{} has no handler \"{}\" of {} arguments.", name(), handler, arguments.size()));
    }
    scene().guard(fmt::format("{}.{}", name(), handler), [&] {
        followActivity();
        found->second.invoke(arguments);
    });
}

void Component::expose(std::string handler, std::function<void()> action) {
    handlers_[std::move(handler)] = {0,
                                     [action = std::move(action)](std::span<const Argument>) { action(); }};
}

bool Component::takeTurn(std::uint64_t frameNumber) {
    // A component that was active until now still gets a turn, in which `onHidden` runs.
    if (lastFrame_ == frameNumber || (!wasActive_ && !activeInHierarchy())) return false;
    if (activeInHierarchy()) lastFrame_ = frameNumber;
    scene().guard(name(), [this] {
        followActivity();
        // Checked again because `start` or `onShown` may have hidden the component.
        if (activeInHierarchy()) update();
    });
    return true;
}

void Component::followActivity() {
    if (wasActive_ == activeInHierarchy()) return;
    // Flipped before the hooks run, so a hook that throws isn't repeated on the next turn.
    wasActive_ = !wasActive_;
    if (!wasActive_) return onHidden();
    if (!std::exchange(started_, true)) start();
    onShown();
}

} // namespace orvanta
