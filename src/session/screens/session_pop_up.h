#pragma once

#include "engine/component.h"

namespace orvanta {

/// Tells the player that this run can no longer play on the account, and why.
class SessionPopUp : public Component {
public:
    enum class Reason { inUseElsewhere, ended };

    explicit SessionPopUp(Node& parent);

    void open(Reason reason);

    Label header{this, "header"};
    Label text{this, "text"};

private:
    void word(Reason reason);
};

} // namespace orvanta
