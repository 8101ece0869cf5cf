/*
 * Presents a list node's children as rows, each carrying that child's handle, and turns a new
 * count into rows added or removed at the end.
 */
#include "shell/row_model.h"

#include "shell/scene_node.h"

namespace orvanta {

RowModel::RowModel(SceneNode& list) : QAbstractListModel(&list), list_(list), count_(list.count()) {}

void RowModel::resize(int count) {
    if (count > count_) {
        // Qt counts both ends in: growing from 3 to 5 inserts rows 3 to 4.
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    } else if (count < count_) {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant RowModel::data(const QModelIndex& index, int) const {
    return QVariant::fromValue(list_.at(index.row()));
}

QHash<int, QByteArray> RowModel::roleNames() const {
    return {{Qt::UserRole, "row"}};
}

} // namespace orvanta
