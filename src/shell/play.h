#pragma once

#include <functional>

namespace orvanta {

class GameWindow;

using WindowObserver = std::function<void(GameWindow&)>;

/// The whole program, from its arguments to its exit code. The benchmark looks on through `onOpened`,
/// which is called before the first frame.
int play(int argc, char** argv, const WindowObserver& onOpened = {});

} // namespace orvanta
