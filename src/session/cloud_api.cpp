/*
 * Sends server calls with retries, keeps the busy and overlay flags, and turns failures into error
 * panels. send drives the tries and tryOnce makes one, handing the reply to the request's reader,
 * which stores the record for the waiting caller. sendWithUpdate wraps a send in snapshot reloads,
 * all under one overlay. The service failures caught here become panels and counts, so the caller
 * sees only a missing record.
 */
#include "session/cloud_api.h"

#include "collection/collection_functions.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/session_functions.h"
#include "session/utility.h"

#include <algorithm>
#include <array>

namespace orvanta {
namespace {

constexpr Duration pauseBetweenTries = 5000ms;
constexpr CallOptions withoutOverlay{.loadingScreen = false};

constexpr std::string_view panelHeader = "API Response";
constexpr std::string_view generalProblem =
    "There has been a problem with the API response. Please try again later or contact the administrator.";

struct ErrorText {
    int code;
    std::string_view text;
};

constexpr std::string_view fallback = "Ha ocurrido un error.";
constexpr auto errors = std::to_array<ErrorText>({
    {CloudApi::Http::BadRequest, "La petición no es válida o faltan parámetros."},
    {CloudApi::Http::Unauthorized, "Inicia sesión o renueva las credenciales."},
    {CloudApi::Http::Forbidden, "No tienes permisos para esta operación."},
    {CloudApi::Http::NotFound, "El recurso solicitado no existe."},
    {CloudApi::Http::Conflict, "El estado del recurso impide completar la operación."},
    {CloudApi::Http::UnprocessableEntity, "Los datos son válidos pero no se pudieron procesar."},
    {CloudApi::Http::TooManyRequests, "Has superado el límite. Intenta de nuevo más tarde."},
    {CloudApi::Http::InternalServerError, "Algo falló en el servidor."},
    {CloudApi::Http::ServiceUnavailable, "El servicio no está disponible temporalmente."},
    {CloudApi::Http::GatewayTimeout, "El servicio tardó demasiado en responder."},
    {CloudApi::App::Unknown, "Ha ocurrido un error inesperado."},
    {CloudApi::App::NotEnoughGold, "Ha ocurrido un error inesperado."},
});

std::string describe(const FunctionValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

/// Lowers a flag, if there is one, when the scope ends.
struct Lowered {
    bool* flag;

    ~Lowered() {
        if (flag) *flag = false;
    }
};

} // namespace

std::optional<std::string_view> CloudApi::TryGetError(int code) {
    const auto found = std::ranges::find(errors, code, &ErrorText::code);
    return found == errors.end() ? std::nullopt : std::optional{found->text};
}

// A code without a row gets the general sentence: GetError(10002) falls back to it, while
// GetError(404) finds its own text.
std::string_view CloudApi::GetError(int code) {
    return TryGetError(code).value_or(fallback);
}

Task<> CloudApi::send(Request request, CallOptions options) {
    bool* const busy = &get<Utility>().isLoadingData;
    bool* const overlay = options.loadingScreen ? &get<Resources>().loadingFlag : nullptr;
    // Raised once but lowered after every try, so that later tries do not block the player.
    *busy = true;
    if (overlay) *overlay = true;
    request.key = get<Functions>().newCallKey();
    // Taken before the first co_await: by a later try the Counting scope that set it may have
    // ended or given way to another caller's.
    Outcome* const outcome = counting_;
    for (int attempt = 1;; ++attempt) {
        const Lowered busyAfterTry{busy};
        const Lowered overlayAfterTry{overlay};
        // With maxRetries at 3, tries 1 to 3 may be followed by another and the fourth is the
        // last. tryOnce includes the 5000 ms pause, so the flags raised above are lowered only
        // after the first pause, just before the second try.
        const bool over = co_await tryOnce(request, attempt > options.maxRetries, outcome);
        if (over) co_return;
    }
}

Task<bool> CloudApi::tryOnce(Request request, bool lastTry, Outcome* outcome) {
    auto& panel = get<ErrorHandler>();
    try {
        log().debug("Input Type {} : {}", request.endpoint, describe(request.body));
        const std::string reply = co_await get<Functions>().tryCall(request.key, request.endpoint,
                                                                    {{request.inputName, request.body}});
        log().debug("Type {} : {}", request.endpoint, reply);
        // Any reply counts as a success of the endpoint, even one in which the reader then finds
        // no record, so its next failure is told anew.
        toldFailing_.erase(request.endpoint);
        if (!request.read(reply)) panel.Show(panelHeader, generalProblem);
        // A reply without a record is neither tried again nor counted as a failure.
        co_return true;
    } catch (const FunctionError& error) {
        log().debug("Type Cloud Exception {} : {}", request.endpoint, error.what());
        if (lastTry && tellFailure(request.endpoint, outcome)) panel.ShowByCode(panelHeader, error.code);
    } catch (const RequestFailure& failure) {
        log().debug("Type Request Exception {} : {}", request.endpoint, failure.what());
        // Where the back end answered, its own words say more than any general text.
        const bool tell = lastTry && tellFailure(request.endpoint, outcome);
        // tellFailure counts and remembers as it answers, so its result is kept in tell; asking
        // twice would count two failures and could deny the panel.
        if (tell && failure.status != 0) panel.Show(panelHeader, failure.what(), failure.status);
        if (tell && failure.status == 0) panel.Show(panelHeader, generalProblem);
    }
    // The pause stands here because co_await is not allowed inside a catch handler. The last try
    // skips it.
    if (!lastTry) co_await delay(pauseBetweenTries);
    co_return lastTry;
}

bool CloudApi::tellFailure(const std::string& endpoint, Outcome* outcome) {
    if (outcome) ++outcome->failedCalls;
    // The player waits on a call under the overlay, and is told each time.
    if (get<Resources>().loadingFlag) return true;
    // True only for the first failure since the endpoint last replied; the count above has gone up
    // either way.
    return toldFailing_.insert(endpoint).second;
}

Task<> CloudApi::sendWithUpdate(Request request, UpdateOptions options) {
    auto& resources = get<Resources>();
    resources.loadingFlag = options.loadingScreen;
    const Lowered overlayAtEnd{&resources.loadingFlag};

    // The calls that start after the first has been awaited count in the caller's outcome too.
    const auto counted = [this, outcome = counting_](auto start) {
        // The scope ends as soon as start hands back its task, not when the task is done, so calls
        // that others start during the wait are not counted here.
        const Counting scope(*this, outcome);
        return start();
    };
    resources.updateAllData(co_await counted([&] { return Call<remote::UpdateResources>(withoutOverlay); }));
    co_await counted([&] { return send(std::move(request), withoutOverlay); });
    // Reached even if the request failed, since send does not pass on a FunctionError or
    // RequestFailure.
    resources.updateAllData(co_await counted([&] { return Call<remote::GetResources>(withoutOverlay); }));
    if (options.updateInventory) {
        auto inventory = co_await counted([&] { return Call<remote::UpdateInventory>(withoutOverlay); });
        get<Player>().loadInventory(required(std::move(inventory), "an inventory"));
    }
    co_await resources.getPlayerBalance();
}

const std::optional<TotalPlayerDataJson>& CloudApi::readSnapshot(const std::string& reply) {
    // An equal text is not parsed again. The returned reference points into the cache, which the
    // next different reply overwrites, so a caller that keeps the record has to copy it.
    if (reply != lastSnapshot_.reply) {
        // Read first: a reply that cannot be read leaves the last one as it was.
        auto record = fromJsonIfAny<TotalPlayerDataJson>(reply);
        lastSnapshot_ = {reply, std::move(record)};
    }
    return lastSnapshot_.record;
}

Task<bool> CloudApi::applySnapshot(Task<std::optional<TotalPlayerDataJson>> call) {
    auto snapshot = co_await std::move(call);
    if (!snapshot) co_return false;
    get<Resources>().updateAllData(std::move(snapshot));
    co_return true;
}

} // namespace orvanta
