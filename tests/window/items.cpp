/*
 * Turns a tree of Qt Quick items into what a player could see, read or press, and finds controls
 * in it by name. The order of shownItems(), from back to front, carries the rest: itemsInFront()
 * cuts the list at the last modal, itemUnder() searches it from the end, and coverOf() looks only
 * at what comes after the control. Points are in scene coordinates and are mapped into each item
 * before they are tested. The lists hold plain pointers to the items as they stood at the call, so
 * take a new list after the scene has changed.
 */
#include "window/items.h"

#include <QJSValue>
#include <QTextDocumentFragment>
#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace orvanta {
namespace {

// Follows the order in which Qt Quick paints: children with a negative z lie beneath their parent,
// the others above it. The multimap keeps children of equal z in their order in childItems(), so
// later siblings stay in front. A hidden or fully transparent item drops out with its whole
// subtree.
void collectShown(QQuickItem& item, Items& items) {
    // A screen that is made ahead is transparent until it is shown.
    if (!item.isVisible() || item.opacity() == 0) return;
    std::multimap<double, QQuickItem*> children;
    for (QQuickItem* child : item.childItems()) children.emplace(child->z(), child);
    // For children with z of -1, 0 and 2, this is the one at 0, so only the first goes beneath the
    // item.
    const auto firstAbove = children.lower_bound(0);
    for (auto child = children.begin(); child != firstAbove; ++child) collectShown(*child->second, items);
    items.push_back(&item);
    for (auto child = firstAbove; child != children.end(); ++child) collectShown(*child->second, items);
}

bool isControl(const QQuickItem& item) {
    // Having the property is enough here, even if it is false. isUsable() reads its value.
    const bool isTappable = item.property("usable").isValid();
    return isTappable || item.inherits("QQuickControl") || item.inherits("QQuickTextInput");
}

/// Whether the point lies on the item, and within every ancestor that clips it.
bool liesOn(const QQuickItem& item, QPointF point) {
    for (const QQuickItem* area = &item; area; area = area->parentItem()) {
        // An ancestor that does not clip is passed over, because its children may be drawn outside
        // it.
        if ((area == &item || area->clip()) && !area->contains(area->mapFromScene(point))) return false;
    }
    return true;
}

bool takesPressAt(const QQuickItem& item, QPointF point) {
    // A text accepts presses only on its links, and hands on the others.
    if (!item.isEnabled() || !(item.acceptedMouseButtons() & Qt::LeftButton) || item.inherits("QQuickText")) {
        return false;
    }
    return liesOn(item, point);
}

/// Whether the item draws anything at the point: a rectangle's fill or border, a text with words, a loaded
/// image.
bool paintsAt(const QQuickItem& item, QPointF point) {
    if (!(item.flags() & QQuickItem::ItemHasContents) || !liesOn(item, point)) return false;
    if (item.inherits("QQuickRectangle")) {
        const bool filled = item.property("color").value<QColor>().alpha() > 0 ||
                            !item.property("gradient").value<QJSValue>().isUndefined();
        if (filled) return true;
        // A clear rectangle draws only its border.
        const auto* border = item.property("border").value<QObject*>();
        const double width = border ? border->property("width").toDouble() : 0;
        const QPointF at = item.mapFromScene(point);
        // With a border 2 wide on an item 100 wide, x of 1 or 99 is painted and 50 is not. A width
        // of 0 paints nowhere.
        return at.x() < width || at.y() < width || at.x() > item.width() - width ||
               at.y() > item.height() - width;
    }
    if (item.inherits("QQuickText")) return !item.property("text").toString().isEmpty();
    // An image with no picture, or one still loading, draws nothing.
    constexpr int ready = 1;
    if (item.inherits("QQuickImageBase")) return item.property("status").toInt() == ready;
    return true;
}

/// Moves one of a flickable's two axes, given the names of that axis's properties.
bool scrollAxis(QQuickItem& flickable, double distance, double room, std::array<const char*, 3> names) {
    const auto [position, origin, extent] = names;
    const double now = flickable.property(position).toDouble();
    const double first = flickable.property(origin).toDouble();
    // Content of 1000 in a room of 400, with its origin at 0, can be scrolled from 0 to 600.
    // Content smaller than the room leaves only the origin.
    const double last = first + std::max(0.0, flickable.property(extent).toDouble() - room);
    const double next = std::clamp(now + distance, first, last);
    // A move of less than one pixel is not made and reports false. A distance of 0 leaves the axis
    // alone, even if it stands outside its range.
    return distance != 0 && std::abs(next - now) >= 1 && flickable.setProperty(position, next);
}

/// How far a span must be scrolled to lie within 0..room, or to be centred when it cannot.
double distanceIntoView(double start, double end, double room) {
    // In a room of 100, a span from 30 to 250 is too long and moves by (280 - 100) / 2 = 90, which
    // centres it. A span from 80 to 130 moves by 30, and one from -20 to 30 by -20.
    if (end - start > room) return (start + end - room) / 2;
    return start < 0 ? start : std::max(0.0, end - room);
}

} // namespace

Items shownItems(QQuickItem& root) {
    Items items;
    collectShown(root, items);
    return items;
}

bool isSeen(const QQuickItem& item) {
    if (!item.isVisible()) return false;
    // isVisible() already takes the ancestors into account, but opacity() is the item's own value,
    // so each ancestor has to be asked.
    for (const QQuickItem* within = &item; within; within = within->parentItem()) {
        if (within->opacity() == 0) return false;
    }
    return true;
}

Items itemsInFront(QQuickItem& root) {
    Items items;
    for (QQuickItem* item : shownItems(root)) {
        // Cleared before the push, so the modal itself heads the new list. With several modals,
        // the last one drawn decides.
        if (item->property("isModal").toBool()) items.clear();
        items.push_back(item);
    }
    return items;
}

QString textOf(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    const bool isMarkup = item.inherits("QQuickText") && item.property("textFormat").toInt() != Qt::PlainText;
    // Text with neither character holds no tag or entity, so it is returned as it is, without
    // going through HTML.
    if (!isMarkup || !(text.contains('<') || text.contains('&'))) return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

QQuickItem* controlOf(QQuickItem* item) {
    while (item && !isControl(*item)) item = item->parentItem();
    return item;
}

bool isUsable(const QQuickItem& control) {
    const QVariant usable = control.property("usable");
    return control.isEnabled() && (!usable.isValid() || usable.toBool());
}

Items controlsNamed(const Items& items, const QString& name) {
    Items found;
    std::ranges::copy_if(items, std::back_inserter(found),
                         [&](const QQuickItem* item) { return item->objectName() == name; });
    if (found.empty()) {
        for (QQuickItem* item : items) {
            // A caption may belong to a label inside a button, so the control around it is taken.
            // A button and its own label can both match, hence the check for duplicates. Text
            // outside a control is ignored.
            QQuickItem* control = textOf(*item) == name ? controlOf(item) : nullptr;
            if (control && std::ranges::count(found, control) == 0) found.push_back(control);
        }
    }
    std::ranges::sort(found, {}, [](const QQuickItem* control) {
        // Rounded to whole pixels, so that controls in one row with tiny differences in height
        // still sort from left to right.
        const QPoint centre = centreOf(*control).toPoint();
        return std::pair{centre.y(), centre.x()};
    });
    return found;
}

QStringList controlNames(const Items& items) {
    QStringList names;
    for (const QQuickItem* item : items) {
        if (isControl(*item)) names << (item->objectName().isEmpty() ? textOf(*item) : item->objectName());
    }
    names.removeAll("");
    names.removeDuplicates();
    return names;
}

QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

QQuickItem* itemUnder(QQuickItem& root, QPointF point) {
    const Items items = shownItems(root);
    const auto found = std::find_if(items.rbegin(), items.rend(),
                                    [&](const QQuickItem* item) { return takesPressAt(*item, point); });
    // The root gets the point unmapped, so its own coordinates must be those of the window, as a
    // content item's are.
    return found == items.rend() || !root.contains(point) ? nullptr : *found;
}

QQuickItem* coverOf(QQuickItem& root, const QQuickItem& control, QPointF point) {
    const Items items = shownItems(root);
    const auto self = std::ranges::find(items, &control);
    // A control that is not shown also gives null, so null alone does not mean that it is in
    // sight.
    if (self == items.end()) return nullptr;
    const auto cover = std::find_if(std::next(self), items.end(), [&](const QQuickItem* item) {
        const bool partOf = control.isAncestorOf(item) || item->isAncestorOf(&control);
        return !partOf && paintsAt(*item, point);
    });
    return cover == items.end() ? nullptr : *cover;
}

bool scrollBy(QQuickItem& flickable, QPointF distance) {
    // Both axes are moved before the results are joined. Calling scrollAxis() within the || would
    // skip the vertical move whenever the horizontal one succeeded.
    const bool across =
        scrollAxis(flickable, distance.x(), flickable.width(), {"contentX", "originX", "contentWidth"});
    const bool down =
        scrollAxis(flickable, distance.y(), flickable.height(), {"contentY", "originY", "contentHeight"});
    return across || down;
}

void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable")) continue;
        // Measured anew for each flickable, from the inside out, because scrolling an inner one
        // has already moved the item within the outer ones.
        const QRectF area = parent->mapRectFromItem(&item, {0, 0, item.width(), item.height()});
        scrollBy(*parent, {distanceIntoView(area.left(), area.right(), parent->width()),
                           distanceIntoView(area.top(), area.bottom(), parent->height())});
    }
}

std::string describe(const QQuickItem& item) {
    // A QML type's class is named after its file, such as BuildingStrip_QMLTYPE_39.
    const auto typeOf = [](const QQuickItem& of) {
        const std::string name = of.metaObject()->className();
        // Without "_QML" in it, the name is kept whole, as with QQuickRectangle.
        return name.substr(0, name.find("_QML"));
    };
    std::string words = typeOf(item);
    for (const QQuickItem* within = &item; within; within = within->parentItem()) {
        const QString name = within->objectName().isEmpty() ? textOf(*within) : within->objectName();
        if (name.isEmpty()) continue;
        if (within != &item) words += fmt::format(" in a {}", typeOf(*within));
        // A nameless rectangle in a GameButton captioned Buy reads: QQuickRectangle in a
        // GameButton "Buy".
        return words + fmt::format(" \"{}\"", name.toStdString());
    }
    return words;
}

} // namespace orvanta
