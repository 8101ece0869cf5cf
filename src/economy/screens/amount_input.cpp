/*
 * An amount field that can be stepped up or down as well as typed into.
 */
#include "economy/screens/amount_input.h"

#include "engine/numbers.h"
#include "engine/read_error.h"

namespace orvanta {
namespace {

constexpr std::string_view prompt = "Amount...";

} // namespace

AmountInput::AmountInput(Node* parent, std::string name) : Input(parent, std::move(name)) {
    setPrompt(prompt);
}

bool AmountInput::blank() const {
    // The prompt can stand in the field as its text, and is not an amount.
    return text().empty() || text() == prompt;
}

int AmountInput::wholeNumber() const {
    const std::optional<int> number = parseInt(text());
    if (!number) throw ReadError("The amount must be a whole number.");
    return *number;
}

void AmountInput::step(int change) {
    // A blank field counts as 0: add10 gives 10, reduce10 gives 0.
    if (blank()) return setText(std::to_string(std::max(change, 0)));
    // Held in 64 bits so that a step near the int limit cannot overflow before saturate().
    const std::int64_t amount = wholeNumber();
    if (change > 0 || amount > 0) setText(std::to_string(saturate(amount + change)));
}

} // namespace orvanta
