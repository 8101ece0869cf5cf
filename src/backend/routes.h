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
};

std::span<const ServiceRoute> serviceRoutes();

} // namespace orvanta
