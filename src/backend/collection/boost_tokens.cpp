#include "backend/collection/endpoints.h"
#include "collection/item_records.h"

namespace orvanta {
namespace {

struct BoostTokenBook {
    static constexpr std::string_view documentName = "boostToken";
    TokensData inUse;
};
ORVANTA_RECORD(BoostTokenBook, inUse)

} // namespace

void addBoostTokens(Rulebook& rulebook) {
    rulebook.endpoints["GetToken"] = [](Call& call) { return toJson(call.own<BoostTokenBook>().inUse); };
}

} // namespace orvanta
