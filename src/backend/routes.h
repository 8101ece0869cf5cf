#pragma once

#include "backend/backend.h"

#include <span>

namespace orvanta {

/// What a route works with.
struct Exchange {
    Call& call;
    const HttpRequest& request;
    /// The part of the path that the route's '*' stands for.
    std::string segment;
    const BackendOptions& options;
    /// The hash that the route's preparation checked the password against, or made of it for a new account;
    /// empty when the password is wrong, or the route has no password.
    std::string verifiedPasswordHash;
};

/// What a route may do before the request takes its turn.
struct Preparation {
    const HttpRequest& request;
    const BackendOptions& options;
    /// Runs a short turn of its own, as a caller who has not signed in.
    std::function<void(const std::function<void(Call&)>&)> glance;
    /// Runs password work for an account name in its turn, fair across names. The work gives whether the
    /// password was right. Refuses when the queue has no place for the name, or the name is slowed down.
    std::function<void(const std::string& name, const std::function<bool()>& work)> passwordWorkInTurn;
};

/// One request of the hosted services' protocol.
struct ServiceRoute {
    enum Access {
        Anyone,
        SignedIn,
        /// Signed in, and with the town caught up first. Refusals are marked as the function's own.
        ServerFunction
    };

    std::string_view method;
    std::string_view pattern;
    Access access;
    HttpResponse (*answer)(Exchange&);
    /// Slow work that needs no turn, such as a password's hash, so that other players need not wait for it.
    /// What the state must still be for its result to hold is checked again by the answer.
    std::string (*prepare)(const Preparation&) = nullptr;
};

std::span<const ServiceRoute> serviceRoutes();

} // namespace orvanta
