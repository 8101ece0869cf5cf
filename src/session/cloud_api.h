#pragma once

#include "engine/component.h"
#include "engine/json.h"
#include "services/functions.h"
#include "session/snapshot_records.h"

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

    template <ServerFunction F>
        requires(!TakesArgument<F>)
    Task<std::optional<typename F::Reply>> Call(CallOptions options = {}) {
        std::optional<typename F::Reply> record;
        co_await send({std::string(F::name), {}, {}, readInto(record)}, options);
        co_return record;
    }

    template <ServerFunction F, class T = std::remove_cvref_t<decltype(F::argument)>>
        requires TakesArgument<F>
    Task<std::optional<typename F::Reply>> Call(ArgumentValue<typename T::Type> value,
                                                CallOptions options = {}) {
        std::optional<typename F::Reply> record;
        co_await send({std::string(F::name), std::string(F::argument.name),
                       encodeArgument<typename T::Type>(value), readInto(record)},
                      options);
        co_return record;
    }

    /// Refreshes the snapshot before and after the call, then the inventory and the gold balance.
    template <ServerFunction F>
        requires(!TakesArgument<F>)
    Task<std::optional<typename F::Reply>> CallWithUpdate(UpdateOptions options = {}) {
        std::optional<typename F::Reply> record;
        co_await sendWithUpdate({std::string(F::name), {}, {}, readInto(record)}, options);
        co_return record;
    }

    template <ServerFunction F, class T = std::remove_cvref_t<decltype(F::argument)>>
        requires TakesArgument<F>
    Task<std::optional<typename F::Reply>> CallWithUpdate(ArgumentValue<typename T::Type> value,
                                                          UpdateOptions options = {}) {
        std::optional<typename F::Reply> record;
        co_await sendWithUpdate({std::string(F::name), std::string(F::argument.name),
                                 encodeArgument<typename T::Type>(value), readInto(record)},
                                options);
        co_return record;
    }

    /// CallWithUpdate for a function that answers with a snapshot, which is applied. False if it gave none.
    template <ServerFunction F, class... Value>
        requires std::is_same_v<typename F::Reply, TotalPlayerDataJson>
    Task<bool> callForSnapshot(Value... value) {
        return applySnapshot(CallWithUpdate<F>(std::move(value)...));
    }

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

    Task<bool> applySnapshot(Task<std::optional<TotalPlayerDataJson>> call);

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
