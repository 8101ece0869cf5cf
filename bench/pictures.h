#pragma once

#include <QQuickItem>

#include <algorithm>

namespace orvanta {

/// Whether a picture that should be in sight has yet to be drawn. A screen does not count as shown till then.
/// One that is made ahead, unseen, does not count.
inline bool picturesPending(const QQuickItem& item) {
    constexpr int ready = 1; // Image.Ready
    if (!item.isVisible() || item.opacity() == 0) return false;
    if (item.inherits("QQuickImage")) {
        return !item.property("address").toString().isEmpty() && item.property("status").toInt() != ready;
    }
    return std::ranges::any_of(item.childItems(),
                               [](const QQuickItem* child) { return picturesPending(*child); });
}

} // namespace orvanta
