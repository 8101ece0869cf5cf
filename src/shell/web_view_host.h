#pragma once

#include "engine/device.h"
#include "engine/web_view.h"

#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <QtQmlIntegration>

class QQmlEngine;

namespace orvanta {

/// Sets up what Qt WebEngine will need if it is loaded. Call it before the application is made.
void prepareWebEngine();

/// Stands between the game's web view and scenes/session/WebPages.qml, which holds the real one. Only that
/// file knows Qt WebEngine, so a game that opens no page never loads it.
class WebViewHost : public QObject, public WebViews {
    Q_OBJECT
    QML_NAMED_ELEMENT(WebViews)
    QML_SINGLETON
    /// What to load and how; empty while no page is open.
    Q_PROPERTY(QVariantMap page MEMBER page_ NOTIFY pageChanged)
    Q_PROPERTY(QRectF frame MEMBER frame_ NOTIFY placeChanged)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY placeChanged)
    /// Set by the scene.
    Q_PROPERTY(qreal pixelsPerUnit MEMBER pixelsPerUnit_ NOTIFY placeChanged)

public:
    explicit WebViewHost(Browser& browser) : browser_(browser) {}

    /// Makes this the engine's `WebViews` singleton. It must outlive the engine, and the game.
    void install(QQmlEngine& engine);

    std::unique_ptr<WebView> create() override;
    void allowWindowsFromScripts() override { windowsFromScripts_ = true; }
    /// QML cannot reach single cookies, so the next page starts a browsing session without any.
    void removeCookies(const std::string&) override { ++browsingSession_; }
    float pixelsPerUnit() const override { return static_cast<float>(pixelsPerUnit_); }

    // What the scene reports. Reports about a page that has been closed are ignored.
    Q_INVOKABLE void finishLoading(int pageNumber, bool succeeded);
    Q_INVOKABLE void answer(int evaluation, const QVariant& value);
    Q_INVOKABLE void openExternally(const QString& address);

Q_SIGNALS:
    void pageChanged();
    void placeChanged();
    void evaluationRequested(int evaluation, const QString& script);

private:
    class View;

    Browser& browser_;
    View* view_ = nullptr;
    QVariantMap page_;
    QRectF frame_;
    bool shown_ = false;
    qreal pixelsPerUnit_ = 1;
    bool windowsFromScripts_ = false;
    int browsingSession_ = 0;
    int lastPage_ = 0;
    int lastEvaluation_ = 0;
};

} // namespace orvanta
