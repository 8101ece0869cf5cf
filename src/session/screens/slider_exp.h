#pragma once

#include "engine/component.h"

namespace orvanta {

/// The text of a progress bar: the exact value while the pointer is over it, and otherwise a percentage.
class SliderExp : public Component {
public:
    explicit SliderExp(Slider& bar);

    void ShowRealValue();
    void HideRealValue();

    Label valueText{this, "valueText"};

private:
    void onShown() override { HideRealValue(); }

    const Slider& slider;
};

} // namespace orvanta
