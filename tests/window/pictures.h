#pragma once

#include <QQuickItem>

#include <algorithm>

namespace orvanta {

/// Whether a picture that should be in sight has yet to be drawn. A screen does not count as shown till then.
/// One that is made ahead, unseen, does not count, nor one that cannot be drawn.
inline bool picturesPending(const QQuickItem& item) {
    constexpr int ready = 1;  // Image.Ready
    constexpr int failed = 3; // Image.Error
    if (!item.isVisible() || item.opacity() == 0) return false;
    if (item.inherits("QQuickImage")) {
        const int status = item.property("status").toInt();
        return !item.property("address").toString().isEmpty() && status != ready && status != failed;
    }
    return std::ranges::any_of(item.childItems(),
                               [](const QQuickItem* child) { return picturesPending(*child); });
}

} // namespace orvanta
