#pragma once

#include "engine/component.h"

namespace orvanta {

struct Toast : Panel {
    using Panel::Panel;

    Label text{this, "text"};
    Panel success{this, "success"};
    Panel failed{this, "failed"};
};

struct NotificationsData {
    std::string text;
    bool successMission = false;
    Instant raised;
    /// When the toast has faded away.
    Instant DurationNotification;
};

/// Toasts that tell how a mission ended. They fade in at once, and leave one after the other.
class Notifications : public Component {
public:
    static constexpr auto TIME_EXPIRE_NOTIFICATION = 5s;

    explicit Notifications(Node& parent) : Component(parent, "Notifications") {}

    void loadNotification(bool successMission, int level, int mission);

    std::vector<NotificationsData> notifcations;
    List<Toast> toasts{this, "toasts"};

private:
    void update() override;
};

} // namespace orvanta
