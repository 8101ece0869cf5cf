#pragma once

#include "backend/call.h"

#include <optional>
#include <string_view>

namespace orvanta {

struct Rulebook;

/// The one player whose shown name (`Call::displayName`) is `typed`, letter for letter, both compared without
/// the invisible end that a typed name carries (`typedNameEnd`). None when no player has that name, and none
/// when several have it, for shown names are not unique: the caller says what it refuses then. It reads every
/// player's profile.
std::optional<PlayerId> playerShownAs(Call& call, std::string_view typed);

/// Display names, name colours and avatars.
void addProfile(Rulebook& rulebook);

} // namespace orvanta
