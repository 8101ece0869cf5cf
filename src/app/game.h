#pragma once

#include "engine/device.h"
#include "engine/http_client.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/web_view.h"
#include "services/settings.h"

namespace orvanta {

/// All that the game uses of the machine it runs on, apart from the scene's clock. They outlive the scene.
struct Ports {
    HttpClient& http;
    Preferences& preferences;
    Browser& browser;
    Display& display;
    Random& random;
    Entropy& entropy;
    WebViews& webViews;
    AudioSource& music;
};

/// Fills an empty scene with the whole game, ready for its first frame.
void assembleGame(Scene& scene, Settings settings, Ports ports);

} // namespace orvanta
