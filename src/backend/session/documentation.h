#pragma once

namespace orvanta {

struct Rulebook;

/// The short pages that the game's links open unless the settings name others.
void addDocumentation(Rulebook& rulebook);

} // namespace orvanta
