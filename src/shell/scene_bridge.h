#pragma once

#include "shell/scene_node.h"

#include <QtQmlIntegration>

#include <limits>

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

    /// When the latest press reached the window, by the clock of the window system's events; before the
    /// first, minus infinity. A click is dated by its press, as a double click is measured from press to
    /// press, however long each is held.
    Q_INVOKABLE double pressTime() const { return pressTime_; }
    /// Whether the latest press came within the double-click interval after that moment of `pressTime`: the
    /// second half of a double click, which has not seen what the first half did.
    Q_INVOKABLE bool followsClosely(double moment) const;

    /// A panel has opened or closed, or a list has changed. A press that follows closely on the press before
    /// that is swallowed, with the rest of its click: the second half of a double click would land on what
    /// the player has not seen yet.
    Q_INVOKABLE void noteChange() { changedAt_ = pressTime_; }

    /// Notes the times of the presses and releases that reach the window it is installed on, and swallows
    /// those that `noteChange` speaks of.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void portraitChanged();
    /// The player used a node, "Shop/tabs/1", or a handler, "Shop.close". A frame should follow soon.
    void acted(const std::string& target);

private:
    Scene& scene_;
    std::map<QString, SceneNode*> views_;
    bool portrait_ = false;
    double pressTime_ = -std::numeric_limits<double>::infinity();
    double changedAt_ = -std::numeric_limits<double>::infinity();
    bool swallowing_ = false;
};

} // namespace orvanta
