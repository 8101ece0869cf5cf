#pragma once

// Players and their sign-ins. Passwords and tokens are stored only as hashes.

#include "backend/call.h"
#include "services/protocol.h"

#include <functional>

namespace orvanta {

/// What the back end holds of sign-ins in memory alone. It is touched only in a transaction's turn.
struct SignInMemory {
    /// A player's last renewal, whose grant is given again to a try of it during the grace.
    struct Grace {
        std::string spentHash;
        SessionGrant grant;
        Instant accessEnds;
        Instant ends;
    };
    std::map<PlayerId, Grace> graces;
    /// New players that may be made at `newPlayersCountedAt`; the allowance fills up again with time.
    double newPlayerAllowance = 0;
    std::optional<Instant> newPlayersCountedAt;
    /// Hears why a session was ended.
    std::function<void(const std::string&)> log;
};

/// A device token that is empty or unknown makes a new guest, unless too many were made of late.
SessionGrant signInGuest(Call& call, const std::string& deviceToken);
/// Refuses the call unless an account could be opened with these credentials.
void checkNewAccount(Call& call, const Credentials& credentials);
/// As `checkNewAccount`, and counts the account as a new player, as a new guest is counted. Made before the
/// password is hashed, so that a flood of sign-ups takes no place in the password work.
void admitNewAccount(Call& call, const Credentials& credentials);
/// The password's hash is worked out beforehand, outside the call, for it is slow on purpose.
SessionGrant signUp(Call& call, const Credentials& credentials, const std::string& passwordHash);

/// The empty text for a name that no account has.
std::string passwordHashOf(Call& call, const std::string& userName);
/// The password was checked beforehand against `checkedHash`, and this still has to be the account's hash.
SessionGrant signIn(Call& call, const Credentials& credentials, const std::string& checkedHash);

/// A new access token and a new refresh token, which ends when the old one would have. The old one ends now.
/// None when the token had been renewed already and its grace is over: the whole session then ends, for the
/// token was copied, and both of its holders must sign in again.
std::optional<SessionGrant> renewSession(Call& call, const std::string& refreshToken);

/// Refuses the call unless the access token is good.
PlayerId authorisedPlayer(Call& call, std::string_view accessToken);

/// Refuses the call for a name that no account could have.
bool userNameTaken(Call& call, const std::string& userName);

/// Changes the caller's player name up to its '#'.
void renamePlayer(Call& call, const std::string& name);

} // namespace orvanta
