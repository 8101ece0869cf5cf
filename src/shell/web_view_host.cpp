/*
 * Carries the game's web view calls to QML as property changes and signals, and QML's reports back
 * to the view. The view gathers settings, and loading publishes them as a numbered page. Scripts
 * queue until that page has finished, then go out numbered, and each answer finds its handler by
 * that number. The counters live in the host, so numbers are not used again when one view follows
 * another.
 */
#include "shell/web_view_host.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <unistd.h>

#include <map>
#include <vector>

namespace orvanta {

void prepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The pages are too plain to need the GPU, and Chromium has no business of its own on the network.
    constexpr const char* flags = "QTWEBENGINE_CHROMIUM_FLAGS";
    // Flags already in the environment are kept, after these two.
    qputenv(flags, "--disable-gpu --disable-background-networking " + qgetenv(flags));
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

class WebViewHost::View final : public WebView {
public:
    explicit View(WebViewHost& host) : host_(host) { host_.view_ = this; }

    ~View() override {
        // With no view set, the host drops reports that still arrive for the closed page.
        host_.view_ = nullptr;
        host_.shown_ = false;
        host_.page_.clear();
        Q_EMIT host_.placeChanged();
        Q_EMIT host_.pageChanged();
    }

    void allowMultipleWindows() override { settings_["multipleWindows"] = true; }
    // Like the other settings, this reaches QML only with the next load, which copies them into
    // the page.
    void openLinksExternally() override { settings_["externalLinks"] = true; }
    // Emptying the cache in place can hang the load that follows, so start afresh instead.
    void cleanCache() override { ++host_.browsingSession_; }

    void setUserAgent(const std::string& userAgent) override {
        settings_["userAgent"] = QString::fromStdString(userAgent);
    }

    void addScript(const std::string& script) override {
        settings_["scripts"] = settings_["scripts"].toStringList() << QString::fromStdString(script);
    }

    void setFrame(Rectangle frame) override {
        const QRectF wanted{frame.x, frame.y, frame.width, frame.height};
        if (std::exchange(host_.frame_, wanted) != wanted) Q_EMIT host_.placeChanged();
    }

    void load(const std::string& address) override {
        loading_ = true;
        host_.page_ = settings_;
        // A new number marks each load, so a late report about page 1 is ignored once page 2 has
        // been asked for.
        host_.page_.insert({{"number", ++host_.lastPage_},
                            {"address", QString::fromStdString(address)},
                            {"session", host_.browsingSession_},
                            {"windowsFromScripts", host_.windowsFromScripts_}});
        Q_EMIT host_.pageChanged();
    }

    void show() override {
        host_.shown_ = true;
        Q_EMIT host_.placeChanged();
    }

    void evaluate(const std::string& script, AnswerHandler onAnswer) override {
        handlers_[++host_.lastEvaluation_] = std::move(onAnswer);
        waiting_.emplace_back(host_.lastEvaluation_, QString::fromStdString(script));
        if (!loading_) sendWaiting();
    }

    void finishLoading(bool succeeded) {
        loading_ = false;
        // A failed load releases the waiting scripts too, but only a successful one is reported to
        // the game.
        sendWaiting();
        // A copy, since the handler may destroy this view.
        if (const auto report = onPageFinished; succeeded && report) report();
    }

    void answer(int evaluation, const Answer& value) {
        // Taking the handler out first means that a second answer with the same number does
        // nothing.
        if (const auto handler = handlers_.extract(evaluation)) handler.mapped()(value);
    }

private:
    void sendWaiting() {
        // The queue is emptied before sending, so a script added meanwhile starts a new queue and
        // is not sent twice.
        for (const auto& [evaluation, script] : std::exchange(waiting_, {})) {
            Q_EMIT host_.evaluationRequested(evaluation, script);
        }
    }

    WebViewHost& host_;
    QVariantMap settings_{{"scripts", QStringList{}}};
    bool loading_ = true;
    /// Scripts wait for the page, or they would run in the blank one before it.
    std::vector<std::pair<int, QString>> waiting_;
    std::map<int, AnswerHandler> handlers_;
};

void WebViewHost::install(QQmlEngine& engine) {
    static constexpr const char* hostProperty = "webViewHost";
    // The type is registered once per process, while the callback looks up the host on the engine
    // that asks, so each engine can have its own.
    [[maybe_unused]] static const int registered =
        qmlRegisterSingletonType<WebViewHost>("Orvanta", 1, 0, "WebViews", [](QQmlEngine* owner, QJSEngine*) {
            return owner->property(hostProperty).value<WebViewHost*>();
        });
    // Otherwise the QML engine would take ownership of the singleton and delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(hostProperty, QVariant::fromValue(this));
}

std::unique_ptr<WebView> WebViewHost::create() {
    return std::make_unique<View>(*this);
}

void WebViewHost::finishLoading(int pageNumber, bool succeeded) {
    if (view_ && pageNumber == lastPage_) view_->finishLoading(succeeded);
}

void WebViewHost::answer(int evaluation, const QVariant& value) {
    if (!view_) return;
    // A null result from the script becomes an empty answer, not an empty string.
    view_->answer(evaluation, value.isNull() ? WebView::Answer{} : value.toString().toStdString());
}

void WebViewHost::openExternally(const QString& address) {
    if (!browser_.open(address.toStdString())) qWarning("No web browser opened %s.", qUtf8Printable(address));
}

} // namespace orvanta
