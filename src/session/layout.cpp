/*
 * Creates menu panels on demand under `gameView`, hidden at first, and finds them again by id.
 */
#include "session/layout.h"

namespace orvanta {

Panel& Layout::menu(int id) {
    return menus_.try_emplace(id, &gameView, fmt::format("menu{}", id), hidden).first->second;
}

Panel* Layout::findMenu(int id) {
    const auto found = menus_.find(id);
    return found == menus_.end() ? nullptr : &found->second;
}

} // namespace orvanta
