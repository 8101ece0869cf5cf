#pragma once

// Looks at a window's items the way a player does.

#include <QQuickItem>

#include <string>
#include <vector>

namespace orvanta {

using Items = std::vector<QQuickItem*>;

/// The visible items, from back to front.
Items shownItems(QQuickItem& root);
/// Whether the item is in sight: visible, and not within a screen that is made ahead, transparent till shown.
bool isSeen(const QQuickItem& item);

/// The shown items that no modal panel covers.
Items itemsInFront(QQuickItem& root);

/// What an item says, without markup.
QString textOf(const QQuickItem& item);

/// An item as a failure names it: its type, and the name or text of the nearest item that it is part of.
std::string describe(const QQuickItem& item);

/// The items with that `objectName`, or else the controls with that caption, in reading order.
Items controlsNamed(const Items& items, const QString& name);

/// Every name by which a control among the items can be found.
QStringList controlNames(const Items& items);

QPointF centreOf(const QQuickItem& item);

/// The item that a press at that point of the window would reach, or null.
QQuickItem* itemUnder(QQuickItem& root, QPointF point);

/// The first item drawn over the control at that point of the window, or null: a shown item in front of it,
/// no part of it, that paints there.
QQuickItem* coverOf(QQuickItem& root, const QQuickItem& control, QPointF point);

/// The control that the item is a piece of, or null.
QQuickItem* controlOf(QQuickItem* item);

bool isUsable(const QQuickItem& control);

/// Scrolls by a distance, as far as the content allows. Returns whether anything moved.
bool scrollBy(QQuickItem& flickable, QPointF distance);
void scrollIntoView(QQuickItem& item);

} // namespace orvanta
