/*
 * Hands QML its handles on the scene's components, passes the player's actions to the scene, and
 * filters out clicks that come too soon after a change. Handles are made on first request and kept
 * by name. The game's changes reach them only through sync, while actions travel the other way
 * through act, which announces each one once it has run.
 */
#include "shell/scene_bridge.h"

#include "engine/component.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QQmlEngine>
#include <QStyleHints>

namespace orvanta {
namespace {

constexpr const char* moduleName = "Orvanta";
constexpr const char* bridgeProperty = "sceneBridge";

/// Types are registered for the whole process, while each engine has a bridge of its own.
int registerTypes() {
    qmlRegisterUncreatableType<SceneNode>(moduleName, 1, 0, "SceneNode", "Ask Scene.view() for one.");
    return qmlRegisterSingletonType<SceneBridge>(
        moduleName, 1, 0, "Scene", [](QQmlEngine* engine, QJSEngine*) {
            return engine->property(bridgeProperty).value<SceneBridge*>();
        });
}

} // namespace

void SceneBridge::install(QQmlEngine& engine) {
    // A static initialiser runs once per process, however many engines are served.
    [[maybe_unused]] static const int registered = registerTypes();
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(bridgeProperty, QVariant::fromValue(this));
}

SceneNode* SceneBridge::view(const QString& name) {
    SceneNode*& found = views_[name];
    if (!found) {
        Component* component = scene_.findComponent(name.toStdString());
        if (!component) qWarning("The scene has no component %s.", qUtf8Printable(name));
        // An unknown name gets a handle too, so it is warned of once; that handle stays inactive.
        found = new SceneNode(*this, name.toStdString(), component);
    }
    return found;
}

void SceneBridge::setPortrait(bool portrait) {
    if (std::exchange(portrait_, portrait) != portrait) Q_EMIT portraitChanged();
}

void SceneBridge::sync() {
    std::vector<SceneNode::Change> changes;
    // All handles are up to date before the first signal goes out, so a handler that reads another
    // node finds its new state.
    for (const auto& [name, view] : views_) view->refresh(changes);
    for (const auto& [node, signal] : changes) Q_EMIT(node->*signal)();
}

bool SceneBridge::followsClosely(double moment) const {
    return pressTime_ >= moment &&
           pressTime_ - moment < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool SceneBridge::eventFilter(QObject* watched, QEvent* event) {
    const auto timestamp = [event] {
        return static_cast<double>(static_cast<const QInputEvent*>(event)->timestamp());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        pressTime_ = timestamp();
        // With an interval of 400 ms and a change noted after the press at 1000, a press at 1200
        // is swallowed and one at 1400 is not.
        swallowing_ = followsClosely(changedAt_);
        return swallowing_;
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchUpdate:
        return swallowing_;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return std::exchange(swallowing_, false);
    default:
        return QObject::eventFilter(watched, event);
    }
}

void SceneBridge::act(const std::string& target, const std::function<void()>& action) {
    scene_.guard(target, action);
    Q_EMIT acted(target);
}

} // namespace orvanta
