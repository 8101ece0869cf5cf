/*
 * A change by the player and one by the game take the same path: edit hands the new value to the
 * setter, and the setter stops when nothing differs, so a handler that sets the same value again
 * does not loop.
 */
#include "engine/widgets.h"

#include "engine/numbers.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

void Button::setRefusal(std::string_view reason) {
    setEnabled(reason.empty());
    set(state_.hint, reason);
}

void Button::click() {
    // A copy, since the action may well destroy the row that holds this button.
    if (const auto action = onClick; action && enabled()) action();
}

int Slider::wholeValue() const {
    return saturate(value());
}

void Slider::setValue(float value) {
    // NaN would pass through the clamp and differ even from itself, raising onChanged on every
    // call.
    if (std::isnan(value)) value = minimum();
    if (state_.wholeNumbers) value = std::nearbyint(value);
    // A maximum below the minimum counts as the minimum: a range of 5 to 3 holds 5.
    value = std::clamp(value, minimum(), std::max(minimum(), maximum()));
    if (value == state_.value) return;
    set(state_.value, value);
    if (onChanged) onChanged(value);
}

void Slider::setRange(float minimum, float maximum) {
    set(state_.minimum, minimum);
    set(state_.maximum, maximum);
    setValue(value());
}

void Slider::edit(const Argument& value) {
    if (state_.enabled) setValue(static_cast<float>(std::get<double>(value)));
}

void Input::setText(std::string_view text) {
    if (text == state_.text) return;
    set(state_.text, text);
    if (onChanged) onChanged(std::string{state_.text});
}

void Input::edit(const Argument& value) {
    setText(std::get<std::string>(value));
}

} // namespace orvanta
