#pragma once

#include "engine/log.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/time.h"

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace orvanta {

class Component;

/// One running game: its tree of nodes, its components and services, and its unfinished tasks.
/// Nothing is shared between scenes, so two games can run side by side.
class Scene {
public:
    explicit Scene(const Clock& clock);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Node& root() { return root_; }
    Log& log() { return log_; }
    const Clock& clock() const { return clock_; }

    /// Makes an object that lives as long as the scene. `get<T>()` finds the first of each type.
    /// Components are updated in the order in which they were made.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto* object = new T(std::forward<Args>(args)...);
        owned_.emplace_back(object, [](void* owned) { delete static_cast<T*>(owned); });
        provide(*object);
        return *object;
    }

    /// Lets `get<T>()` find an object that outlives the scene, such as a port of the device.
    template <class T>
    void provide(T& object) {
        objects_.try_emplace(&typeKey<T>, &object);
    }

    template <class T>
    T& get() const {
        return *static_cast<T*>(lookUp(&typeKey<T>, typeid(T)));
    }

    const std::vector<Component*>& components() const { return components_; }
    /// The component of that name, or null.
    Component* findComponent(std::string_view name) const;

    /// Ends the delays that are due, then updates every active component.
    void frame();

    /// Keeps a task running. Its failure goes to the log as an exception, and so to the error panel.
    void run(Task<> task, std::string origin = "a task");
    /// Keeps a task running, and forgets its failure.
    void drop(Task<> task);
    /// Runs an action for the player or the device; a failure goes to the log as an exception.
    void guard(std::string_view origin, const std::function<void()>& action);

    /// Ends in the first frame after the time has passed.
    Task<> delay(Duration duration);

    /// Asks for the next frame now rather than at the next tick, for a change that the player is waiting to
    /// see.
    void askForFrame() const {
        if (frameAsked_) frameAsked_();
    }
    /// How the shell hears of it; one listener at a time.
    void onFrameAsked(std::function<void()> listener) { frameAsked_ = std::move(listener); }

private:
    friend class Node;
    friend class Component;

    template <class T>
    static constexpr char typeKey = 0;

    void* lookUp(const void* key, const std::type_info& type) const;
    Task<> report(Task<> task, std::string origin);
    void endDueDelays();

    const Clock& clock_;
    Log log_;
    std::uint64_t lastRevision_ = 0;
    std::uint64_t frameNumber_ = 0;
    int lastOrder_ = 0;
    Node root_{*this};
    std::vector<Component*> components_;
    std::unordered_map<const void*, void*> objects_;
    std::vector<std::unique_ptr<void, void (*)(void*)>> owned_;
    std::multimap<Instant, Completion<>> delays_;
    std::vector<Task<>> tasks_;
    std::function<void()> frameAsked_;
};

} // namespace orvanta
