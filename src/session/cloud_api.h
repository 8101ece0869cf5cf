#pragma once

#include "engine/component.h"
#include "engine/json.h"
#include "services/functions.h"
#include "session/snapshot_records.h"

#include <set>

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
        return ask<F>({std::string(F::name)}, options);
    }

    template <ServerFunction F, class T = std::remove_cvref_t<decltype(F::argument)>>
        requires TakesArgument<F>
    Task<std::optional<typename F::Reply>> Call(ArgumentValue<typename T::Type> value,
                                                CallOptions options = {}) {
        return ask<F>(requestWith<F, T>(std::move(value)), options);
    }

    /// Refreshes the snapshot before and after the call, then the inventory and the gold balance.
    template <ServerFunction F>
        requires(!TakesArgument<F>)
    Task<std::optional<typename F::Reply>> CallWithUpdate(UpdateOptions options = {}) {
        return ask<F>({std::string(F::name)}, options);
    }

    template <ServerFunction F, class T = std::remove_cvref_t<decltype(F::argument)>>
        requires TakesArgument<F>
    Task<std::optional<typename F::Reply>> CallWithUpdate(ArgumentValue<typename T::Type> value,
                                                          UpdateOptions options = {}) {
        return ask<F>(requestWith<F, T>(std::move(value)), options);
    }

    /// CallWithUpdate for a function that answers with a snapshot, which is applied. False if it gave none.
    template <ServerFunction F, class... Value>
        requires std::is_same_v<typename F::Reply, TotalPlayerDataJson>
    Task<bool> callForSnapshot(Value... value) {
        return applySnapshot(CallWithUpdate<F>(std::move(value)...));
    }

    /// What became of the calls of one caller: a caller that gets no record can tell a failure from a reply
    /// that holds none, whatever other calls do meanwhile.
    struct Outcome {
        int failedCalls = 0;
    };

    /// While it lives, the calls that start count their failures in the outcome, and so do the calls that
    /// those make later on, such as the refreshes around a call with update.
    class Counting {
    public:
        Counting(CloudApi& api, Outcome* outcome)
            : api_(api), previous_(std::exchange(api.counting_, outcome)) {}
        Counting(const Counting&) = delete;
        Counting& operator=(const Counting&) = delete;
        ~Counting() { api_.counting_ = previous_; }

    private:
        CloudApi& api_;
        Outcome* previous_;
    };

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

    template <ServerFunction F, class T>
    static Request requestWith(ArgumentValue<typename T::Type> value) {
        return {std::string(F::name), std::string(F::argument.name), encodeArgument<typename T::Type>(value)};
    }

    /// Sends the request with the options' way of calling, and keeps the record of the reply.
    template <ServerFunction F, class Options>
    Task<std::optional<typename F::Reply>> ask(Request request, Options options) {
        std::optional<typename F::Reply> record;
        request.read = readInto(record);
        if constexpr (std::is_same_v<Options, UpdateOptions>) {
            co_await sendWithUpdate(std::move(request), options);
        } else {
            co_await send(std::move(request), options);
        }
        co_return record;
    }

    template <class T>
    Reader readInto(std::optional<T>& record) {
        if constexpr (std::is_same_v<T, TotalPlayerDataJson>) {
            return [this, &record](const std::string& reply) {
                return (record = readSnapshot(reply)).has_value();
            };
        } else {
            return [&record](const std::string& reply) {
                return (record = fromJsonIfAny<T>(reply)).has_value();
            };
        }
    }

    /// The snapshot is the largest reply, and while the game loads the same one comes back a dozen times.
    const std::optional<TotalPlayerDataJson>& readSnapshot(const std::string& reply);

    Task<> send(Request request, CallOptions options);
    /// Returns whether the call is over; otherwise the pause before the next try has passed.
    Task<bool> tryOnce(Request request, bool lastTry, Outcome* outcome);
    Task<> sendWithUpdate(Request request, UpdateOptions options);
    /// Counts a call's failure on its last try, and says whether to open the panel for it.
    bool tellFailure(const std::string& endpoint, Outcome* outcome);

    struct ReadSnapshot {
        std::string reply;
        std::optional<TotalPlayerDataJson> record;
    };
    ReadSnapshot lastSnapshot_;
    /// Endpoints whose failure the player has been told of, while nothing covers the screen, and which
    /// have not succeeded since. A call in the background that keeps failing the same way is told once.
    std::set<std::string, std::less<>> toldFailing_;
    /// The outcome that calls starting now count in, if any.
    Outcome* counting_ = nullptr;
};

} // namespace orvanta
