/*
 * Passes a call's requests on to its transaction and turns its text arguments into checked values.
 * The argument readers stand on one another, intArgument on int64Argument and that on
 * textArgument, so a failure at any step ends in the same refusal, which names the argument.
 */
#include "backend/call.h"

#include "backend/transaction.h"
#include "engine/numbers.h"
#include "engine/text.h"

#include <fmt/core.h>

// The members for gold, names and scores are with their tables: ledger.cpp, accounts.cpp, leaderboards.cpp.

namespace orvanta {
namespace {

constexpr const char* worldOwner = "world/";

} // namespace

void require(bool condition, std::string_view message, Refusal::Code code) {
    if (!condition) throw Refusal(code, std::string(message));
}

Call::Call(Transaction& transaction, PlayerId player, CallArguments arguments)
    : transaction_(transaction), player_(std::move(player)), arguments_(std::move(arguments)) {}

Instant Call::now() const {
    return transaction_.now;
}

Random& Call::random() {
    return transaction_.random;
}

const Rulebook& Call::rulebook() const {
    return transaction_.rulebook;
}

std::string Call::textArgument(std::string_view name) const {
    const auto argument = arguments_.find(name);
    // A body's text is UTF-8 for having been read as JSON, but a query's may be any bytes.
    if (argument == arguments_.end() || !decodeUtf8(argument->second)) refuseArgument(name);
    return argument->second;
}

std::int64_t Call::int64Argument(std::string_view name) const {
    const auto number = parseInt64(textArgument(name));
    if (!number) refuseArgument(name);
    return *number;
}

int Call::intArgument(std::string_view name, int lowest, int highest) const {
    const std::int64_t number = int64Argument(name);
    // Both bounds are allowed values. The test comes before the cast, on all 64 bits: 4294967297
    // would otherwise narrow to 1 and pass for a small number.
    if (number < lowest || number > highest) refuseArgument(name);
    return static_cast<int>(number);
}

void Call::refuseArgument(std::string_view name) {
    throw Refusal(Refusal::BadRequest, fmt::format("The argument \"{}\" is missing or not valid.", name));
}

void* Call::playerDocument(const DocumentKind& kind, const PlayerId& player) {
    // Reached by own() in a call without a sign-in. That is a mistake in the calling code, so it
    // is no Refusal.
    if (player.empty()) throw std::logic_error("A call without a player asked for a player's document.");
    return transaction_.document(kind, player);
}

void* Call::worldDocument(const DocumentKind& kind, const std::string& key) {
    // The prefix keeps the world's documents apart from those of players, whose owner is the bare
    // id. Key "12" gives "world/12". readWorldDocument must build the same owner to find the same
    // document.
    return transaction_.document(kind, worldOwner + key);
}

const void* Call::readWorldDocument(const DocumentKind& kind, const std::string& key) {
    return transaction_.readDocument(kind, worldOwner + key);
}

} // namespace orvanta
