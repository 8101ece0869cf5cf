#pragma once

#include "city/training_records.h"
#include "engine/component.h"

namespace orvanta {

/// The weekly militia offer. No screen shows it yet.
class BlackMarket : public Component {
public:
    explicit BlackMarket(Node& parent) : Component(parent, "BlackMarket") {}

    Task<> GetBlackMarket_Militia();
    Task<> BuyBlackMarket_Militia();

    /// The offer that was read or bought last.
    BlackMarketData GameBlackMarketData;
};

} // namespace orvanta
