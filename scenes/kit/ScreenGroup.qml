import QtQuick

// A subsystem's screens. They move up to this item's parent, because only siblings stack by `z`.
Item {
    Component.onCompleted: {
        while (children.length > 0)
            children[0].parent = parent;
    }
}
