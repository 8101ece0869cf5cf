/*
 * Queues a toast for each finished mission and redraws the visible ones from that queue. Entries
 * stay in order of expiry, and a toast's opacity is computed from its times at each update, so no
 * animation state is kept.
 */
#include "missions/screens/notifications.h"

namespace orvanta {
namespace {

constexpr std::chrono::duration<float> fadeIn = 300ms;
constexpr std::chrono::duration<float> fadeOut = 1s;
/// The list is upside down so that it grows upward, and each toast is turned upright again.
constexpr float upright = 180;

} // namespace

// Each toast expires five seconds after the one before it, not after its own arrival. Two raised
// together on an empty list leave after 5 and 10 seconds.
void Notifications::loadNotification(bool successMission, int level, int mission) {
    const Instant lastExpiry = notifcations.empty() ? now() : notifcations.back().DurationNotification;
    notifcations.push_back({.text = fmt::format("Level: {} Mission: {}", level, mission),
                            .successMission = successMission,
                            .raised = now(),
                            .DurationNotification = lastExpiry + TIME_EXPIRE_NOTIFICATION});
}

void Notifications::update() {
    // Expired entries go first, so that the toasts resized next match the entries index by index.
    std::erase_if(notifcations, [this](const auto& entry) { return entry.DurationNotification <= now(); });
    toasts.resize(std::ssize(notifcations));
    for (int index = 0; index < toasts.size(); ++index) {
        const NotificationsData& entry = notifcations[index];
        Toast& toast = toasts[index];
        toast.text.setText(entry.text);
        toast.success.setActive(entry.successMission);
        toast.failed.setActive(!entry.successMission);
        toast.setRotation(upright);
        // Both ratios are 1 or more in the middle of a toast's life. The smaller one rules: 150 ms
        // after it was raised, or 500 ms before it expires, the opacity is one half.
        const float risen = (now() - entry.raised) / fadeIn;
        const float left = (entry.DurationNotification - now()) / fadeOut;
        toast.setOpacity(std::clamp(std::min(risen, left), 0.F, 1.F));
    }
}

} // namespace orvanta
