/*
 * Switches a bar's text between the value over the maximum and the percentage of the range
 * covered.
 */
#include "session/screens/slider_exp.h"

namespace orvanta {

SliderExp::SliderExp(Slider& bar) : Component(bar, "SliderExp"), slider(bar) {
    expose("ShowRealValue", &SliderExp::ShowRealValue);
    expose("HideRealValue", &SliderExp::HideRealValue);
}

void SliderExp::ShowRealValue() {
    valueText.setText(formatNumber(slider.value()) + " / " + formatNumber(slider.maximum()));
}

void SliderExp::HideRealValue() {
    const float range = slider.maximum() - slider.minimum();
    // On a bar from 50 to 250, a value of 100 gives 50 / 200, or 25 %. An empty range gives 0
    // instead of a division by zero.
    const float percent = range == 0 ? 0 : (slider.value() - slider.minimum()) / range * 100;
    valueText.setText(fmt::format("{} %", saturate(percent)));
}

} // namespace orvanta
