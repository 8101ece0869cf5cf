#pragma once

#include "session/layout.h"

namespace orvanta {

// Each adds one subsystem's components to the scene, and is defined in that subsystem's folder.
void addSession(Scene& scene, Layout& layout);
void addCity(Scene& scene, Layout& layout);
void addMissions(Scene& scene, Layout& layout);
void addCollection(Scene& scene, Layout& layout);
void addEconomy(Scene& scene, Layout& layout);
void addTavern(Scene& scene, Layout& layout);

} // namespace orvanta
