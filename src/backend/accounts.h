#pragma once

// Players and their sign-ins. Passwords and tokens are stored only as hashes.

#include "backend/call.h"
#include "services/protocol.h"

namespace orvanta {

/// A device token that is empty or unknown makes a new guest.
SessionGrant signInGuest(Call& call, const std::string& deviceToken);
/// Refuses the call unless an account could be opened with these credentials.
void checkNewAccount(Call& call, const Credentials& credentials);
/// The password's hash is worked out beforehand, outside the call, for it is slow on purpose.
SessionGrant signUp(Call& call, const Credentials& credentials, const std::string& passwordHash);

/// The empty text for a name that no account has.
std::string passwordHashOf(Call& call, const std::string& userName);
/// The password was checked beforehand against `checkedHash`, and this still has to be the account's hash.
SessionGrant signIn(Call& call, const Credentials& credentials, const std::string& checkedHash);

/// A new access token and a new refresh token, which ends when the old one would have. The old one ends now.
SessionGrant renewSession(Call& call, const std::string& refreshToken);

/// Refuses the call unless the access token is good.
PlayerId authorisedPlayer(Call& call, std::string_view accessToken);

/// Refuses the call for a name that no account could have.
bool userNameTaken(Call& call, const std::string& userName);

/// Changes the caller's player name up to its '#'.
void renamePlayer(Call& call, const std::string& name);

} // namespace orvanta
