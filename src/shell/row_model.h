#pragma once

#include <QAbstractListModel>

namespace orvanta {

class SceneNode;

/// A list's rows for a QML view. It grows and shrinks at its end and never resets, so the view keeps its
/// delegates and its scroll position.
class RowModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit RowModel(SceneNode& list);

    void resize(int count);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    SceneNode& list_;
    int count_;
};

} // namespace orvanta
