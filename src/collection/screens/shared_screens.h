#pragma once

#include "engine/component.h"

namespace orvanta {

/// The picker and the consumables each show in two places, so they sit on neither. This keeps them active
/// exactly while one of their places is.
class SharedScreens : public Component {
public:
    explicit SharedScreens(Node& parent) : Component(parent, "SharedScreens") {}

    void share(Node& screen, const Node& place, const Node& otherPlace) {
        screens_.push_back({&screen, &place, &otherPlace});
    }

private:
    struct Shared {
        Node* screen;
        const Node* place;
        const Node* otherPlace;
    };

    void update() override {
        for (const auto [screen, place, otherPlace] : screens_)
            screen->setActive(place->activeInHierarchy() || otherPlace->activeInHierarchy());
    }

    std::vector<Shared> screens_;
};

} // namespace orvanta
