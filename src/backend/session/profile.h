#pragma once

namespace orvanta {

struct Rulebook;

/// Display names, name colours and avatars.
void addProfile(Rulebook& rulebook);

} // namespace orvanta
