/*
 * Puts the settings, the ports and the services into the scene first, and then lets the subsystems
 * add themselves in the listed order, all to the one layout made on the scene's root.
 */
#include "app/game.h"

#include "services/hosted_services.h"
#include "session/subsystems.h"

namespace orvanta {

void assembleGame(Scene& scene, Settings settings, Ports ports) {
    scene.add<Settings>(std::move(settings));
    scene.provide(ports.http);
    scene.provide(ports.preferences);
    scene.provide(ports.browser);
    scene.provide(ports.display);
    scene.provide(ports.random);
    scene.provide(ports.entropy);
    scene.provide(ports.webViews);
    scene.provide(ports.music);
    addServices(scene);

    auto& layout = scene.add<Layout>(scene.root());
    for (const auto add : {addSession, addCity, addMissions, addCollection, addEconomy, addTavern})
        add(scene, layout);
}

} // namespace orvanta
