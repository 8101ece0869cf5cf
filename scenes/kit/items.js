.pragma library

// The nearest modal panel that holds `item`, or null.
function enclosingModal(item) {
    let ancestor = item.parent;
    while (ancestor && !ancestor.isModal)
        ancestor = ancestor.parent;
    return ancestor;
}

// The visible modal panel that is painted last within `item`, or null. A screen that is made ahead is
// transparent until it is shown.
function topModal(item) {
    let top = item.isModal ? item : null;
    let topZ = -Infinity;
    for (let i = 0; i < item.children.length; ++i) {
        const child = item.children[i];
        const modal = child.visible && child.opacity > 0 && child.z >= topZ ? topModal(child) : null;
        if (modal) {
            top = modal;
            topZ = child.z;
        }
    }
    return top;
}

function contains(ancestor, item) {
    while (item && item !== ancestor)
        item = item.parent;
    return item === ancestor;
}

function stageOf(item) {
    while (item && !item.isStage)
        item = item.parent;
    return item;
}
