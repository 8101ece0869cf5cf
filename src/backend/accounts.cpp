/*
 * Keeps the players' accounts and the tokens that prove who is calling. Guests come in with a
 * device token and account holders with a password; both paths end in `openSession`, which issues
 * a refresh token and a short-lived access token. The tokens table holds hashes only, while the
 * signing-in memory of the transaction holds the new-player allowance and the graces for repeated
 * renewals. Whatever ends or replaces a session must therefore change both the table and the
 * graces. A new account takes two steps, `admitNewAccount` and then `signUp`, with the password
 * hashed by the caller.
 */
#include "backend/accounts.h"

#include "backend/balance.h"
#include "backend/secrets.h"
#include "backend/town.h"
#include "backend/transaction.h"
#include "engine/text.h"
#include "services/chain_protocol.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {
namespace {

// These texts are stored with each token and also appear in the refusal of `holderOf`. Changing
// one would leave the tokens already stored under the old text unfound.
constexpr const char* accessKind = "access";
constexpr const char* refreshKind = "refresh";
constexpr const char* deviceKind = "device";
/// A refresh token that was renewed. Used again after its grace, it ends its session.
constexpr const char* spentKind = "spent refresh";
constexpr Instant never = Instant::max();

constexpr std::size_t longestAccountName = 50;

constexpr std::array guestTraits{"Brave",  "Swift", "Noble", "Clever", "Mighty", "Silent",
                                 "Golden", "Wild",  "Loyal", "Bold",   "Keen",   "Proud"};
constexpr std::array guestAnimals{"Falcon", "Wolf", "Otter", "Lion",   "Raven", "Stag",
                                  "Badger", "Lynx", "Heron", "Dragon", "Fox",   "Bear"};

Store& storeOf(Call& call) {
    return call.transaction().store;
}

// The number sign is not allowed, and `renamePlayer` relies on that: it marks where the number of
// a player's name begins.
void checkName(std::string_view name) {
    const auto allowed = [](char c) { return isAsciiAlnum(c) || c == '.' || c == '-' || c == '_'; };
    require(!name.empty() && name.size() <= longestAccountName && std::ranges::all_of(name, allowed),
            fmt::format("A name has 1 to {} letters, digits, full stops, hyphens or underscores.",
                        longestAccountName),
            Refusal::BadRequest);
}

std::string generatedName(Random& random) {
    const auto pick = [&](const auto& words) { return words[random.next() % words.size()]; };
    const char* trait = pick(guestTraits);
    const char* animal = pick(guestAnimals);
    // Gives names such as "SwiftOtter#4821". Nothing checks that they are unique; players are told
    // apart by their id.
    return fmt::format("{}{}#{}", trait, animal, random.between(1000, 9999));
}

/// A guest has neither a user name nor a password.
PlayerId addPlayer(Call& call, const std::string& userName = {}, const std::string& hash = {}) {
    PlayerId player;
    do {
        player = fmt::format("{:016x}", call.random().next());
    } while (storeOf(call).first("SELECT 1 FROM players WHERE id = ?", {player}));
    // `nullif` stores a guest's empty user name and hash as NULL, so no lookup by user name finds
    // a guest.
    storeOf(call).run("INSERT INTO players VALUES (?, nullif(?, ''), nullif(?, ''), ?, ?)",
                      {player, userName, hash, generatedName(call.random()), storedTime(call.now())});

    // The new player isn't the one that `call` acts for, so the naming and the founding of the
    // town need a call of their own.
    Call firstCall = call.actingFor(player);
    if (!userName.empty()) renamePlayer(firstCall, userName);
    foundTown(firstCall);
    return player;
}

std::string issueToken(Call& call, const char* kind, const PlayerId& player, Instant expires,
                       std::string token = newToken()) {
    // Only the hash is stored, so the token itself can't be had from the table again and must
    // reach the player through the value returned.
    storeOf(call).run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                      {tokenHash(token), kind, player, storedTime(expires)});
    return token;
}

std::optional<PlayerId> findHolder(Call& call, const char* kind, std::string_view token) {
    // The kind is part of the match, so a refresh token can't pass for an access token. A token is
    // no longer valid at the very moment it expires.
    const auto row =
        storeOf(call).first("SELECT player FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                            {tokenHash(token), kind, storedTime(call.now())});
    return row ? std::optional{row->text(0)} : std::nullopt;
}

PlayerId holderOf(Call& call, const char* kind, std::string_view token) {
    if (auto holder = findHolder(call, kind, token)) return *holder;
    throw Refusal(Refusal::Unauthorized, fmt::format("The {} token is unknown or has expired.", kind));
}

SessionGrant grantAccess(Call& call, const PlayerId& player, std::string refreshToken) {
    constexpr std::chrono::seconds life = balance::session::accessTokenLife;
    // Each grant sweeps out the expired tokens of all players, which keeps the table from growing
    // without end.
    storeOf(call).run("DELETE FROM tokens WHERE expires <= ?", {storedTime(call.now())});
    return {.playerId = player,
            .playerName = call.playerName(player),
            .accessToken = issueToken(call, accessKind, player, call.now() + life),
            .expiresIn = static_cast<int>(life.count()),
            .refreshToken = std::move(refreshToken)};
}

/// Ends every session of the player, and what is known of their renewals.
void endSessions(Call& call, const PlayerId& player) {
    // Device tokens are left alone, so a guest whose session is ended can still sign in again and
    // find the same town.
    storeOf(call).run("DELETE FROM tokens WHERE player = ? AND kind IN (?, ?, ?)",
                      {player, accessKind, refreshKind, spentKind});
    call.transaction().signIns.graces.erase(player);
}

/// A new sign-in ends the sessions that came before it, which could otherwise be renewed for ever.
SessionGrant openSession(Call& call, const PlayerId& player) {
    const bool guest = call.userName(player).empty();
    const Instant end = guest ? never : call.now() + balance::session::refreshTokenLife;
    // Spent tokens go too, so one from before this sign-in is merely unknown to `renewSession` and
    // can't end the new session. Access tokens are not deleted here and last until they expire.
    storeOf(call).run("DELETE FROM tokens WHERE kind IN (?, ?) AND player = ?",
                      {refreshKind, spentKind, player});
    call.transaction().signIns.graces.erase(player);
    return grantAccess(call, player, issueToken(call, refreshKind, player, end));
}

/// Counts a new player against the allowance, which fills up with time to a few at once.
void admitNewPlayer(Call& call) {
    using namespace balance::session;
    SignInMemory& memory = call.transaction().signIns;
    const Instant now = call.now();
    // A clock set back counts as no time passed. Before the first count the time is endless, so
    // the allowance starts full.
    const Duration since = memory.newPlayersCountedAt
                               ? std::max(Duration{}, now - *memory.newPlayersCountedAt)
                               : Duration::max();
    const double earned =
        std::chrono::duration<double>(since) / std::chrono::duration<double>(newPlayerEvery);
    // The allowance is a number with a fraction, capped at `newPlayersAtOnce`. With 0.25 left and
    // half of `newPlayerEvery` gone by, it becomes 0.75: still below one, so the player is refused
    // and told to wait a quarter of that interval, rounded up to whole seconds.
    memory.newPlayerAllowance = std::min<double>(newPlayersAtOnce, memory.newPlayerAllowance + earned);
    // The time is set before the test below, as what was earned up to now is already in the
    // allowance and must not be counted twice.
    memory.newPlayersCountedAt = now;
    if (memory.newPlayerAllowance < 1) {
        const auto wait =
            std::chrono::ceil<std::chrono::seconds>((1 - memory.newPlayerAllowance) * newPlayerEvery);
        throw Refusal(Refusal::TooManyRequests, "Too many new players of late. Try again shortly.", wait);
    }
    memory.newPlayerAllowance -= 1;
}

/// A grace still open for a renewal made again with this spent token, whose new tokens are unused.
const SignInMemory::Grace* graceOf(Call& call, const PlayerId& player, const std::string& spentHash) {
    auto& graces = call.transaction().signIns.graces;
    const auto grace = graces.find(player);
    // There is one grace for each player, that of the latest renewal. The hash must match, or a
    // token spent in an earlier renewal would be given the newest tokens.
    if (grace == graces.end() || grace->second.spentHash != spentHash || grace->second.ends <= call.now()) {
        return nullptr;
    }
    return &grace->second;
}

} // namespace

SessionGrant signInGuest(Call& call, const std::string& deviceToken) {
    // A known device goes straight to a session and uses none of the new-player allowance.
    if (const auto guest = findHolder(call, deviceKind, deviceToken)) return openSession(call, *guest);
    admitNewPlayer(call);
    SessionGrant grant = openSession(call, addPlayer(call));
    // A token of the right length that isn't known here is stored for the new guest, and the grant
    // then carries no device token. Empty text, or any other length, gets a new one.
    if (deviceToken.size() == tokenLength) {
        // It is from another database. Replacing it would cut the guest off from their town there.
        issueToken(call, deviceKind, grant.playerId, never, deviceToken);
    } else {
        grant.deviceToken = issueToken(call, deviceKind, grant.playerId, never);
    }
    return grant;
}

void checkNewAccount(Call& call, const Credentials& credentials) {
    // `userNameTaken` also checks the form of the name, so a malformed one is refused before the
    // table is asked.
    require(!userNameTaken(call, credentials.username), "That user name is taken.");
    // Its player could claim the game's own chain account, and so its deposits and withdrawals.
    require(credentials.username != gameAccount, "That is the game's own account.", Refusal::Forbidden);
    require(!credentials.password.empty(), "A password is needed.", Refusal::BadRequest);
}

void admitNewAccount(Call& call, const Credentials& credentials) {
    // The check comes first, so a name that is taken or malformed uses up none of the allowance.
    checkNewAccount(call, credentials);
    admitNewPlayer(call);
}

SessionGrant signUp(Call& call, const Credentials& credentials, const std::string& passwordHash) {
    // The name may have been taken since `admitNewAccount`, so it is checked again. The allowance
    // was counted there and isn't counted twice.
    checkNewAccount(call, credentials);
    return openSession(call, addPlayer(call, credentials.username, passwordHash));
}

// Gives empty text for an unknown user name, which `signIn` refuses.
std::string passwordHashOf(Call& call, const std::string& userName) {
    const auto row = storeOf(call).first("SELECT password_hash FROM players WHERE user_name = ?", {userName});
    return row ? row->text(0) : "";
}

SessionGrant signIn(Call& call, const Credentials& credentials, const std::string& checkedHash) {
    const auto account = storeOf(call).first("SELECT id, password_hash FROM players WHERE user_name = ?",
                                             {credentials.username});
    // `checkedHash` is the hash that the caller compared the password with. It must still be the
    // stored one, so a hash that changed in between is refused. An unknown name and a wrong
    // password get the same answer.
    if (!account || checkedHash.empty() || account->text(1) != checkedHash) {
        throw Refusal(Refusal::Unauthorized, "The user name or the password is wrong.");
    }
    return openSession(call, account->text(0));
}

std::optional<SessionGrant> renewSession(Call& call, const std::string& refreshToken) {
    const std::string spentHash = tokenHash(refreshToken);
    // Spent tokens are looked for first: only they can mean a repeated renewal, and `holderOf`
    // below would refuse them as unknown.
    if (const auto spender = findHolder(call, spentKind, refreshToken)) {
        // A renewal whose answer was lost, made again while its new tokens are unused.
        if (const auto* grace = graceOf(call, *spender, spentHash)) {
            SessionGrant again = grace->grant;
            // The same tokens are given again, so the time left is worked out anew: with 29.2
            // seconds to go the answer says 30.
            again.expiresIn = static_cast<int>(
                std::chrono::ceil<std::chrono::seconds>(grace->accessEnds - call.now()).count());
            return again;
        }
        // Outside the grace, a second use ends the whole session, the newest tokens included. The
        // caller gets nothing, whereas an unknown or expired token throws from `holderOf`.
        endSessions(call, *spender);
        if (const auto& log = call.transaction().signIns.log) {
            log(fmt::format("The session of player {} was ended: a refresh token that had been renewed "
                            "was used again.",
                            *spender));
        }
        return std::nullopt;
    }
    const PlayerId holder = holderOf(call, refreshKind, refreshToken);
    const Store::Parameters token{spentHash, refreshKind};
    // The session lives no longer for being renewed.
    const Instant end =
        fromStoredTime(storeOf(call).number("SELECT expires FROM tokens WHERE hash = ? AND kind = ?", token));
    // The old token stays as a spent one, so that its next use is recognised. It is remembered for
    // `spentTokenMemory`, but not past the end of its session. That end has to be read before this
    // line overwrites it.
    storeOf(call).run("UPDATE tokens SET kind = ?, expires = ? WHERE hash = ? AND kind = ?",
                      {spentKind, storedTime(std::min(end, call.now() + balance::session::spentTokenMemory)),
                       spentHash, refreshKind});
    SessionGrant grant = grantAccess(call, holder, issueToken(call, refreshKind, holder, end));
    auto& graces = call.transaction().signIns.graces;
    // Graces that have run out are dropped for all players here, since those who never come back
    // would otherwise stay in memory.
    std::erase_if(graces, [&](const auto& entry) { return entry.second.ends <= call.now(); });
    graces[holder] = {.spentHash = spentHash,
                      .grant = grant,
                      .accessEnds = call.now() + balance::session::accessTokenLife,
                      .ends = call.now() + balance::session::renewalGrace};
    return grant;
}

PlayerId authorisedPlayer(Call& call, std::string_view accessToken) {
    PlayerId player = holderOf(call, accessKind, accessToken);
    // Once the new token is used, the renewal that gave it was heard.
    auto& graces = call.transaction().signIns.graces;
    const auto grace = graces.find(player);
    // Only the access token from the latest renewal closes the grace; an older one that is still
    // valid leaves it open. Once it is closed, using the spent refresh token again ends the
    // session.
    if (grace != graces.end() && grace->second.grant.accessToken == accessToken) graces.erase(grace);
    return player;
}

bool userNameTaken(Call& call, const std::string& userName) {
    // A malformed name is refused here rather than reported as free.
    checkName(userName);
    return storeOf(call).first("SELECT 1 FROM players WHERE user_name = ?", {userName}).has_value();
}

void renamePlayer(Call& call, const std::string& name) {
    checkName(name);
    const std::string before = call.playerName(call.player());
    // The number stays with the player: "BraveFalcon#1234" renamed to "rook" becomes "rook#1234".
    // The present name must hold a number sign, or `substr` throws. A name that wouldn't change is
    // not written.
    storeOf(call).run("UPDATE players SET name = ?1 WHERE id = ?2 AND name != ?1",
                      {name + before.substr(before.find('#')), call.player()});
}

std::vector<PlayerId> Call::allPlayers() {
    std::vector<PlayerId> players;
    for (const Store::Row& row : transaction_.store.run("SELECT id FROM players ORDER BY rowid")) {
        players.push_back(row.text(0));
    }
    return players;
}

// Guests and unknown players both give empty text, which `openSession` takes to mean a guest.
std::string Call::userName(const PlayerId& player) {
    const auto row = transaction_.store.first("SELECT user_name FROM players WHERE id = ?", {player});
    return row ? row->text(0) : "";
}

std::string Call::playerName(const PlayerId& player) {
    const auto row = transaction_.store.first("SELECT name FROM players WHERE id = ?", {player});
    return row ? row->text(0) : "";
}

} // namespace orvanta
