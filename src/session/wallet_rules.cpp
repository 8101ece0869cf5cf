#include "session/wallet_rules.h"

#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {

std::string depositQuantity(float tokens) {
    // By way of the shortest text, since widening the float itself would turn 1234.56 into 1234.560059.
    return fmt::format("{:.6f}", parseDouble(fmt::format("{}", tokens)).value_or(0));
}

} // namespace orvanta
