#pragma once

namespace orvanta {

class Scene;

/// The tap area over one building of the town: selects the building and opens its upgrade panel.
class bottomMenu {
public:
    bottomMenu(Scene& scene, int kind);

    void tap();

    const int currentType;

private:
    Scene& scene_;
};

} // namespace orvanta
