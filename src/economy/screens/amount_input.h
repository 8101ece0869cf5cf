#pragma once

#include "engine/widgets.h"

#include <array>

namespace orvanta {

/// A field for an amount, which is typed or stepped. scenes/economy/AmountStepper.qml draws it.
class AmountInput : public Input {
public:
    struct Step {
        const char* handler;
        int change;
    };

    /// The field's owner exposes each of these under its name.
    static constexpr auto steps = std::to_array<Step>({{"add1", 1},
                                                       {"add10", 10},
                                                       {"add100", 100},
                                                       {"add1000", 1000},
                                                       {"reduce1", -1},
                                                       {"reduce10", -10},
                                                       {"reduce100", -100},
                                                       {"reduce1000", -1000}});

    AmountInput(Node* parent, std::string name);

    bool blank() const;
    /// Throws a ReadError for any other text.
    int wholeNumber() const;
    /// An amount of 0 or less is not reduced any further.
    void step(int change);
};

} // namespace orvanta
