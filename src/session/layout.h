#pragma once

#include "engine/component.h"

#include <map>

namespace orvanta {

/// The places in the scene that components sit on.
class Layout : public Component {
public:
    explicit Layout(Node& root) : Component(root, "Layout") {}

    /// The panel of a menu (an id of `MenuId`), made hidden on first use. Navigation shows and hides it.
    Panel& menu(int id);
    /// Null for an id that has no panel.
    Panel* findMenu(int id);
    /// Every menu that has a panel, by id.
    std::map<int, Panel>& menus() { return menus_; }

    /// Active until the load has finished.
    Panel titleView{this, "titleView"};
    /// Active from then on, for the components that hold state and run timers.
    Panel MainClasses{this, "MainClasses", hidden};
    /// Active from then on, for the town and all that is laid over it.
    Panel gameView{this, "gameView", hidden};

private:
    std::map<int, Panel> menus_;
};

} // namespace orvanta
