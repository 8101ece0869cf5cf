#pragma once

#include "collection/item_records.h"
#include "collection/item_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The powers that are running, and their countdowns.
class Powers : public Component, public PowerKind {
public:
    explicit Powers(Node& parent) : Component(parent, "Powers") {}

    /// Checks nothing: the shop looks at the gold first.
    Task<> buyPower(DPowers power);
    void closeReplace();

    /// Counts the running powers down. One that has run out stops here without a call; the next snapshot
    /// agrees.
    void startPowerTime();

    PowersData GamePowersData;
    /// A power that has ended keeps its last value.
    std::array<int, TOTAL_POWERS> remainingSecPower{};

private:
    void update() override { startPowerTime(); }
};

} // namespace orvanta
