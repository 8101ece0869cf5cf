#include "engine/scene.h"

#include "engine/component.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <stdexcept>

namespace orvanta {
namespace {

std::string traceOf(const std::exception& failure, std::string_view origin) {
    return fmt::format("{} in {}", boost::core::demangle(typeid(failure).name()), origin);
}

} // namespace

Scene::Scene(const Clock& clock) : clock_(clock) {}

Scene::~Scene() {
    // Cancelled tasks still lower their flags, so they go before the components that hold those.
    tasks_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

void* Scene::lookUp(const void* key, const std::type_info& type) const {
    const auto found = objects_.find(key);
    if (found == objects_.end())
        throw std::logic_error(fmt::format("The scene holds no {}.", boost::core::demangle(type.name())));
    return found->second;
}

Component* Scene::findComponent(std::string_view name) const {
    const auto found = std::ranges::find(components_, name, &Component::name);
    return found == components_.end() ? nullptr : *found;
}

void Scene::frame() {
    ++frameNumber_;
    endDueDelays();
    // A component may show one that comes before it. Another pass draws that one in this same frame.
    for (bool updatedAny = true; updatedAny;) {
        updatedAny = false;
        for (std::size_t index = 0; index < components_.size(); ++index) {
            updatedAny |= components_[index]->takeTurn(frameNumber_);
        }
    }
    std::erase_if(tasks_, [](const Task<>& task) { return task.done(); });
}

void Scene::run(Task<> task, std::string origin) {
    drop(report(std::move(task), std::move(origin)));
}

void Scene::drop(Task<> task) {
    if (!task.done()) tasks_.push_back(std::move(task));
}

Task<> Scene::report(Task<> task, std::string origin) {
    try {
        co_await task;
    } catch (const std::exception& failure) {
        log_.exception(failure, traceOf(failure, origin));
    }
}

void Scene::guard(std::string_view origin, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        log_.exception(failure, traceOf(failure, origin));
    }
}

Task<> Scene::delay(Duration duration) {
    return delays_.emplace(clock_.now() + duration, Completion<>{})->second.task();
}

void Scene::endDueDelays() {
    // Taken out first, so that a task that waits again does not run twice in one frame.
    std::vector<Completion<>> due;
    const auto firstLater = delays_.upper_bound(clock_.now());
    for (auto delay = delays_.begin(); delay != firstLater; delay = delays_.erase(delay)) {
        due.push_back(delay->second);
    }
    for (const Completion<>& delay : due) delay.resolve();
}

} // namespace orvanta
