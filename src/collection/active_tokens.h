#pragma once

#include "collection/item_records.h"
#include "engine/component.h"
#include "session/timer_report.h"

namespace orvanta {

struct BonusLine : Label {
    using Label::Label;

    Image icon{this, "icon"};
};

/// The boost token in use, and its panel. A token is settled when it expires, whether or not that is open.
class ActiveTokens : public Component {
public:
    explicit ActiveTokens(Node& parent);

    Task<> GetToken();
    Task<> CalculateTimeToken();
    void open() { currentPanel.showOnTop(); }
    void close() { currentPanel.hide(); }

    /// Writes into each row the bonus of its slot, followed by the suffix. An empty slot's row is blank.
    void describe(List<BonusLine>& rows, std::string_view suffix = {}) const;

    TokensData totalTokenData;

    Panel currentPanel{this, "currentPanel", hidden};
    List<BonusLine> descriptions{this, "descriptions", TokensData::slotCount};
    Label timer{this, "timer"};
    Panel timerIcon{this, "timerIcon"};

private:
    void update() override;

    TimerReports expiry_{scene()};
};

} // namespace orvanta
