#pragma once

#include "collection/item_records.h"
#include "engine/component.h"

namespace orvanta {

/// The boost token in use.
class ActiveTokens : public Component {
public:
    explicit ActiveTokens(Node& parent) : Component(parent, "ActiveTokens") {}

    Task<> GetToken();

    TokensData totalTokenData;
};

} // namespace orvanta
