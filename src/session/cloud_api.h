#pragma once

#include "engine/component.h"
#include "engine/json.h"
#include "services/functions.h"

namespace orvanta {

struct CallOptions {
    int maxRetries = 3;
    bool loadingScreen = true;
};

struct UpdateOptions {
    bool loadingScreen = true;
    bool updateInventory = true;
};

/// Calls server functions with retries, the busy flags and the error panel. A call that gives no record
/// has already told the player why. For a single plain try, use `Functions`.
class CloudApi : public Component {
public:
    struct Http {
        enum : int {
            BadRequest = 400,
            Unauthorized = 401,
            Forbidden = 403,
            NotFound = 404,
            Conflict = 409,
            UnprocessableEntity = 422,
            TooManyRequests = 429,
            InternalServerError = 500,
            ServiceUnavailable = 503,
            GatewayTimeout = 504,
        };
    };

    struct App {
        enum : int {
            Unknown = 10000,
            NotEnoughGold = 10001,
            CloudSaveTooManyKeys = 10002,
            CloudSavePaginationMisuse = 10003,
            ExternalApiTimeout = 10010,
            ExternalApiMalformed = 10011,
        };
    };

    explicit CloudApi(Node& parent) : Component(parent, "CloudApi") {}

    template <class T>
    Task<std::optional<T>> Call(std::string endpoint, std::string inputName = {}, FunctionValue body = {},
                                CallOptions options = {}) {
        std::optional<T> record;
        co_await send({std::move(endpoint), std::move(inputName), std::move(body), readInto(record)},
                      options);
        co_return record;
    }

    /// Refreshes the snapshot before and after the call, then the inventory and the gold balance.
    template <class T>
    Task<std::optional<T>> CallWithUpdate(std::string endpoint, std::string inputName = {},
                                          FunctionValue body = {}, UpdateOptions options = {}) {
        std::optional<T> record;
        co_await sendWithUpdate(
            {std::move(endpoint), std::move(inputName), std::move(body), readInto(record)}, options);
        co_return record;
    }

    /// CallWithUpdate for an endpoint that answers with a snapshot, which is applied. False if it gave none.
    Task<bool> callForSnapshot(std::string endpoint, std::string inputName, FunctionValue body,
                               UpdateOptions options = {});

    static std::string_view GetError(int code);
    static std::optional<std::string_view> TryGetError(int code);

private:
    /// Keeps the record in a reply, and says whether there was one.
    using Reader = std::function<bool(const std::string&)>;

    struct Request {
        std::string endpoint;
        std::string inputName;
        FunctionValue body;
        Reader read;
        /// The same on every try of the call.
        std::string key;
    };

    template <class T>
    static Reader readInto(std::optional<T>& record) {
        return [&record](const std::string& reply) { return (record = fromJsonIfAny<T>(reply)).has_value(); };
    }

    Task<> send(Request request, CallOptions options);
    /// Returns whether the call is over; otherwise the pause before the next try has passed.
    Task<bool> tryOnce(Request request, bool lastTry);
    Task<> sendWithUpdate(Request request, UpdateOptions options);
};

} // namespace orvanta
