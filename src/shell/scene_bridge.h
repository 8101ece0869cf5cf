#pragma once

#include "shell/scene_node.h"

#include <QtQmlIntegration>

class QQmlEngine;

namespace orvanta {

/// The one bridge between the game and every screen: the singleton `Scene` of `import Orvanta`.
/// It keeps a handle only for the nodes that QML has asked for. An unknown name is a warning.
class SceneBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scene)
    QML_SINGLETON
    Q_PROPERTY(bool portrait READ portrait NOTIFY portraitChanged)

public:
    explicit SceneBridge(Scene& scene) : scene_(scene) {}

    /// The bridge must outlive the engine.
    void install(QQmlEngine& engine);

    /// The component of that name.
    Q_INVOKABLE orvanta::SceneNode* view(const QString& name);

    bool portrait() const { return portrait_; }
    void setPortrait(bool portrait);

    /// Tells QML what has changed in the game since the last time.
    void sync();

    /// Runs what the player did. A failure goes to the log, and so to the error panel.
    void act(const std::string& target, const std::function<void()>& action);

Q_SIGNALS:
    void portraitChanged();
    /// The player used a node, "Shop/tabs/1", or a handler, "Shop.close". A frame should follow soon.
    void acted(const std::string& target);

private:
    Scene& scene_;
    std::map<QString, SceneNode*> views_;
    bool portrait_ = false;
};

} // namespace orvanta
