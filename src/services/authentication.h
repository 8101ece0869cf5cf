#pragma once

#include "engine/component.h"
#include "engine/http_client.h"
#include "services/failures.h"
#include "services/protocol.h"

namespace orvanta {

/// The hosted sign-in service. It keeps a guest's device token, so that the guest returns to the same
/// town, and renews the access token for as long as the service allows.
class Authentication : public Component {
public:
    explicit Authentication(Node& parent) : Component(parent, "Authentication") {}

    Task<> signInAnonymously();
    Task<> signUp(std::string username, std::string password);
    Task<> signIn(std::string username, std::string password);

    /// Asks the service, which makes a name up for a player who has none.
    Task<std::string> getPlayerName();
    Task<> updatePlayerName(std::string name);

    bool signedIn() const { return !session_.accessToken.empty() && !expired_; }
    /// The session could not be renewed, and only a new sign-in helps.
    bool expired() const { return expired_; }
    const std::string& playerId() const { return session_.playerId; }
    const std::string& playerName() const { return session_.playerName; }
    /// While a busy service is waited for, the moment at which the sign-in is tried again.
    std::optional<Instant> busyRetryAt() const { return busyRetryAt_; }

    /// A request on the player's behalf. Gives the body of a success. Fails with a FunctionError when a
    /// server function refuses, and with a RequestFailure otherwise.
    Task<std::string> request(std::string method, std::string path, std::string body = {},
                              HttpHeaders headers = {});

    std::vector<std::function<void()>> onSignedIn;
    std::vector<std::function<void(const RequestFailure&)>> onSignInFailed;
    /// Never raised so far: the game has no way to sign out.
    std::vector<std::function<void()>> onSignedOut;
    std::vector<std::function<void()>> onExpired;
    /// A guest's device token was not known, and the back end began a new town. The earlier token is kept.
    std::vector<std::function<void()>> onNewTown;

private:
    void update() override;
    Task<> signInAt(std::string path, std::string credentials);
    Task<SessionGrant> grantAt(std::string path, std::string credentials);
    void keepGuest(const std::string& sent, const SessionGrant& grant);
    void begin(SessionGrant grant);
    /// Those who ask while a renewal is under way wait for that one.
    Task<> renew();
    Task<> sendRenewal();
    void adopt(SessionGrant grant);
    bool renewalDue() const;

    SessionGrant session_;
    Instant renewAt_;
    bool expired_ = false;
    std::vector<Completion<>> awaitingRenewal_;
    std::optional<Instant> busyRetryAt_;
};

} // namespace orvanta
