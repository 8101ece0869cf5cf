#pragma once

#include "engine/component.h"

namespace orvanta {

/// The one panel that frames the wallet pages of sign-in, deposit and blend. Shown without a page, as it is
/// for a guest, it says that a wallet is needed.
class WebPanel : public Component {
public:
    explicit WebPanel(Node& parent);

    void close();

    /// As large as the page.
    Panel page{this, "page"};
    Panel needsWallet{this, "needsWallet", hidden};

private:
    void update() override;
};

} // namespace orvanta
