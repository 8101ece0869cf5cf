#pragma once

#include "city/defense_records.h"
#include "engine/component.h"

namespace orvanta {

/// One past attack.
struct DefenseWeekRow : Panel {
    using Panel::Panel;

    void draw(const HistoryWallData& history, int slot);

    Label level{this, "level"};
    Label honor{this, "honor"};
    Label experience{this, "experience"};
    Label chance{this, "chance"};
    Label result{this, "result"};
    Label levelReached{this, "levelReached"};
    List<Label> buildings{this, "buildings", HistoryWallData::Losses{}.size()};
};

/// The last ten attacks, the latest first.
class DefenseHistory : public Component {
public:
    explicit DefenseHistory(Node& parent);

    /// Forgets the rows, so that they are built anew when the panel is next shown.
    void closeMissionHistory();

    List<DefenseWeekRow> list{this, "list"};

private:
    void update() override;

    /// By slot, whether the week has its row.
    std::array<bool, HistoryWallData::weekCount> showedAlready{};
};

} // namespace orvanta
