#pragma once

// Players and their sign-ins. Passwords and tokens are stored only as hashes.

#include "backend/call.h"
#include "services/protocol.h"

namespace orvanta {

/// A device token that is empty or unknown makes a new guest.
SessionGrant signInGuest(Call& call, const std::string& deviceToken);
SessionGrant signUp(Call& call, const Credentials& credentials, bool quickPasswordHash);
SessionGrant signIn(Call& call, const Credentials& credentials);

/// A new access token. The refresh token stays the same, and lives no longer for it.
SessionGrant renewSession(Call& call, const std::string& refreshToken);

/// Refuses the call unless the access token is good.
PlayerId authorisedPlayer(Call& call, std::string_view accessToken);

/// Refuses the call for a name that no account could have.
bool userNameTaken(Call& call, const std::string& userName);

/// Changes the caller's player name up to its '#'.
void renamePlayer(Call& call, const std::string& name);

} // namespace orvanta
