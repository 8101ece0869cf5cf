#pragma once

#include "engine/node.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQmlIntegration>

#include <functional>
#include <map>

namespace orvanta {

class RowModel;
class SceneBridge;

/// QML's handle on one node of the game: a copy of the node's state, and a way to act on it.
///
/// Rows come and go, so a handle knows its node by name, not by address. While that node does not exist
/// the handle reads as blank and inactive, and acting on it does nothing.
class SceneNode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ask Scene.view() for one.")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(int order READ order NOTIFY orderChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString markup READ markup NOTIFY textChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(QString color READ color NOTIFY colorChanged)
    Q_PROPERTY(float opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(float rotation READ rotation NOTIFY rotationChanged)
    Q_PROPERTY(float scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(float offsetX READ offsetX NOTIFY offsetXChanged)
    Q_PROPERTY(float offsetY READ offsetY NOTIFY offsetYChanged)
    Q_PROPERTY(float width READ width NOTIFY widthChanged)
    Q_PROPERTY(float height READ height NOTIFY heightChanged)
    Q_PROPERTY(float value READ value NOTIFY valueChanged)
    Q_PROPERTY(float minimum READ minimum NOTIFY minimumChanged)
    Q_PROPERTY(float maximum READ maximum NOTIFY maximumChanged)
    Q_PROPERTY(float fraction READ fraction NOTIFY fractionChanged)
    Q_PROPERTY(bool wholeNumbers READ wholeNumbers NOTIFY wholeNumbersChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    /// A signal that is due. They are sent only when every handle is up to date.
    struct Change {
        SceneNode* node;
        void (SceneNode::*signal)();
    };

    /// The handle of a component; with null, a blank stand-in for one that does not exist.
    SceneNode(SceneBridge& bridge, std::string name, Node* component);

    bool active() const { return state_.active; }
    int order() const { return state_.order; }
    bool enabled() const { return state_.enabled; }
    bool selected() const { return state_.selected; }
    QString hint() const { return QString::fromStdString(state_.hint); }
    QString text() const { return QString::fromStdString(state_.text); }
    QString markup() const;
    QString picture() const { return QString::fromStdString(state_.picture); }
    QString color() const { return QString::fromStdString(state_.color); }
    float opacity() const { return state_.opacity; }
    float rotation() const { return state_.rotation; }
    float scale() const { return state_.scale; }
    float offsetX() const { return state_.offsetX; }
    float offsetY() const { return state_.offsetY; }
    float width() const { return state_.width; }
    float height() const { return state_.height; }
    float value() const { return state_.value; }
    float minimum() const { return state_.minimum; }
    float maximum() const { return state_.maximum; }
    float fraction() const;
    bool wholeNumbers() const { return state_.wholeNumbers; }
    int count() const { return count_; }
    QAbstractItemModel* rows();

    /// The node at a path below this one, such as "rows/3/title".
    Q_INVOKABLE orvanta::SceneNode* node(const QString& path);
    Q_INVOKABLE orvanta::SceneNode* at(int index);
    Q_INVOKABLE void call(const QString& handler);
    Q_INVOKABLE void call(const QString& handler, const QVariant& first);
    Q_INVOKABLE void call(const QString& handler, const QVariant& first, const QVariant& second);
    Q_INVOKABLE void click();
    Q_INVOKABLE void edit(const QVariant& value);

    /// Such as "Ranking/rows/3/title".
    std::string path() const;

    /// Brings a component's handle, and those below it, up to date.
    void refresh(std::vector<Change>& changes);

Q_SIGNALS:
    void activeChanged();
    void orderChanged();
    void enabledChanged();
    void selectedChanged();
    void hintChanged();
    void textChanged();
    void pictureChanged();
    void colorChanged();
    void opacityChanged();
    void rotationChanged();
    void scaleChanged();
    void offsetXChanged();
    void offsetYChanged();
    void widthChanged();
    void heightChanged();
    void valueChanged();
    void minimumChanged();
    void maximumChanged();
    void fractionChanged();
    void wholeNumbersChanged();
    void countChanged();

private:
    SceneNode(SceneNode& parent, std::string name);

    SceneNode* child(const std::string& name);
    Node* locate();
    Node* locateIn(const Node* parent);
    void load(const Node* node);
    void refresh(const Node* node, bool parentToggled, std::vector<Change>& changes);
    void noteChanges(const NodeState& before, int countBefore, std::vector<Change>& changes);
    void callWith(const QString& handler, const QVariantList& values);
    void act(const std::string& target, const std::function<void(Node&)>& action);

    SceneBridge& bridge_;
    SceneNode* parent_ = nullptr;
    Node* component_ = nullptr;
    std::string name_;
    /// Where the node was last found among its siblings.
    std::size_t position_ = 0;
    bool isRow_ = false;
    bool reportedUnknown_ = false;

    NodeState state_;
    int count_ = 0;
    std::uint64_t revision_ = 0;
    std::map<std::string, SceneNode*> children_;
    RowModel* rows_ = nullptr;
};

} // namespace orvanta
