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

constexpr const char* accessKind = "access";
constexpr const char* refreshKind = "refresh";
constexpr const char* deviceKind = "device";
/// Stands for a renewal whose grant may be asked for again, under the hash of the access token it gave.
constexpr const char* graceKind = "renewal grace";
constexpr Instant never = Instant::max();

constexpr std::size_t longestAccountName = 50;

constexpr std::array guestTraits{"Brave",  "Swift", "Noble", "Clever", "Mighty", "Silent",
                                 "Golden", "Wild",  "Loyal", "Bold",   "Keen",   "Proud"};
constexpr std::array guestAnimals{"Falcon", "Wolf", "Otter", "Lion",   "Raven", "Stag",
                                  "Badger", "Lynx", "Heron", "Dragon", "Fox",   "Bear"};

Store& storeOf(Call& call) {
    return call.transaction().store;
}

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
    return fmt::format("{}{}#{}", trait, animal, random.between(1000, 9999));
}

/// A guest has neither a user name nor a password.
PlayerId addPlayer(Call& call, const std::string& userName = {}, const std::string& hash = {}) {
    PlayerId player;
    do {
        player = fmt::format("{:016x}", call.random().next());
    } while (storeOf(call).first("SELECT 1 FROM players WHERE id = ?", {player}));
    storeOf(call).run("INSERT INTO players VALUES (?, nullif(?, ''), nullif(?, ''), ?, ?)",
                      {player, userName, hash, generatedName(call.random()), storedTime(call.now())});

    Call firstCall = call.actingFor(player);
    if (!userName.empty()) renamePlayer(firstCall, userName);
    foundTown(firstCall);
    return player;
}

std::string issueToken(Call& call, const char* kind, const PlayerId& player, Instant expires,
                       std::string token = newToken()) {
    storeOf(call).run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                      {tokenHash(token), kind, player, storedTime(expires)});
    return token;
}

std::optional<PlayerId> findHolder(Call& call, const char* kind, std::string_view token) {
    const auto row =
        storeOf(call).first("SELECT player FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                            {tokenHash(token), kind, storedTime(call.now())});
    return row ? std::optional{row->text(0)} : std::nullopt;
}

PlayerId holderOf(Call& call, const char* kind, std::string_view token) {
    if (auto holder = findHolder(call, kind, token)) return *holder;
    throw Refusal(Refusal::Unauthorized, fmt::format("The {} token is unknown or has expired.", kind));
}

SessionGrant grantAccess(Call& call, const PlayerId& player, std::string refreshToken,
                         std::string accessToken = newToken()) {
    constexpr std::chrono::seconds life = balance::session::accessTokenLife;
    storeOf(call).run("DELETE FROM tokens WHERE expires <= ?", {storedTime(call.now())});
    return {.playerId = player,
            .playerName = call.playerName(player),
            .accessToken = issueToken(call, accessKind, player, call.now() + life, std::move(accessToken)),
            .expiresIn = static_cast<int>(life.count()),
            .refreshToken = std::move(refreshToken)};
}

/// A new sign-in ends the sessions that came before it, which could otherwise be renewed for ever.
SessionGrant openSession(Call& call, const PlayerId& player) {
    const bool guest = call.userName(player).empty();
    const Instant end = guest ? never : call.now() + balance::session::refreshTokenLife;
    storeOf(call).run("DELETE FROM tokens WHERE kind = ? AND player = ?", {refreshKind, player});
    return grantAccess(call, player, issueToken(call, refreshKind, player, end));
}

} // namespace

SessionGrant signInGuest(Call& call, const std::string& deviceToken) {
    if (const auto guest = findHolder(call, deviceKind, deviceToken)) return openSession(call, *guest);
    SessionGrant grant = openSession(call, addPlayer(call));
    if (deviceToken.size() == tokenLength) {
        // It is from another database. Replacing it would cut the guest off from their town there.
        issueToken(call, deviceKind, grant.playerId, never, deviceToken);
    } else {
        grant.deviceToken = issueToken(call, deviceKind, grant.playerId, never);
    }
    return grant;
}

void checkNewAccount(Call& call, const Credentials& credentials) {
    require(!userNameTaken(call, credentials.username), "That user name is taken.");
    // Its player could claim the game's own chain account, and so its deposits and withdrawals.
    require(credentials.username != gameAccount, "That is the game's own account.", Refusal::Forbidden);
    require(!credentials.password.empty(), "A password is needed.", Refusal::BadRequest);
}

SessionGrant signUp(Call& call, const Credentials& credentials, const std::string& passwordHash) {
    checkNewAccount(call, credentials);
    return openSession(call, addPlayer(call, credentials.username, passwordHash));
}

std::string passwordHashOf(Call& call, const std::string& userName) {
    const auto row = storeOf(call).first("SELECT password_hash FROM players WHERE user_name = ?", {userName});
    return row ? row->text(0) : "";
}

SessionGrant signIn(Call& call, const Credentials& credentials, const std::string& checkedHash) {
    const auto account = storeOf(call).first("SELECT id, password_hash FROM players WHERE user_name = ?",
                                             {credentials.username});
    if (!account || checkedHash.empty() || account->text(1) != checkedHash) {
        throw Refusal(Refusal::Unauthorized, "The user name or the password is wrong.");
    }
    return openSession(call, account->text(0));
}

SessionGrant renewSession(Call& call, const std::string& refreshToken) {
    // Worked out from the old token, so that a renewal made again gives the same grant.
    std::string accessToken = derivedToken(refreshToken, "access");
    std::string newRefreshToken = derivedToken(refreshToken, "refresh");
    const auto holder = findHolder(call, refreshKind, refreshToken);
    if (!holder) {
        // A renewal whose answer was lost, made again while the new tokens are unused.
        const auto grace = findHolder(call, graceKind, accessToken);
        const auto access = storeOf(call).first("SELECT expires FROM tokens WHERE hash = ? AND kind = ?",
                                                {tokenHash(accessToken), accessKind});
        if (!grace || !access || findHolder(call, refreshKind, newRefreshToken) != grace) {
            throw Refusal(Refusal::Unauthorized, "The refresh token is unknown or has expired.");
        }
        const auto left =
            std::chrono::ceil<std::chrono::seconds>(fromStoredTime(access->number(0)) - call.now());
        return {.playerId = *grace,
                .playerName = call.playerName(*grace),
                .accessToken = std::move(accessToken),
                .expiresIn = static_cast<int>(left.count()),
                .refreshToken = std::move(newRefreshToken)};
    }
    const Store::Parameters token{tokenHash(refreshToken), refreshKind};
    // The session lives no longer for being renewed.
    const Instant end =
        fromStoredTime(storeOf(call).number("SELECT expires FROM tokens WHERE hash = ? AND kind = ?", token));
    storeOf(call).run("DELETE FROM tokens WHERE hash = ? AND kind = ?", token);
    SessionGrant grant =
        grantAccess(call, *holder, issueToken(call, refreshKind, *holder, end, std::move(newRefreshToken)),
                    std::move(accessToken));
    issueToken(call, graceKind, *holder, call.now() + balance::session::renewalGrace, grant.accessToken);
    return grant;
}

PlayerId authorisedPlayer(Call& call, std::string_view accessToken) {
    PlayerId player = holderOf(call, accessKind, accessToken);
    // Once the new token is used, the renewal that gave it was heard. Writes only that once.
    storeOf(call).run("DELETE FROM tokens WHERE hash = ? AND kind = ?", {tokenHash(accessToken), graceKind});
    return player;
}

bool userNameTaken(Call& call, const std::string& userName) {
    checkName(userName);
    return storeOf(call).first("SELECT 1 FROM players WHERE user_name = ?", {userName}).has_value();
}

void renamePlayer(Call& call, const std::string& name) {
    checkName(name);
    const std::string before = call.playerName(call.player());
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

std::string Call::userName(const PlayerId& player) {
    const auto row = transaction_.store.first("SELECT user_name FROM players WHERE id = ?", {player});
    return row ? row->text(0) : "";
}

std::string Call::playerName(const PlayerId& player) {
    const auto row = transaction_.store.first("SELECT name FROM players WHERE id = ?", {player});
    return row ? row->text(0) : "";
}

} // namespace orvanta
