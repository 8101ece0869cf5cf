/*
 * Plays the wallet's pages without a browser, over the back end's wallet routes. Loads and scripts
 * from the game queue reports in the open view, and `deliver` runs them in order. `signIn` and
 * `approve` act for the player: they first deliver what is waiting, then post to the back end and
 * leave the result as the view's answer, which the game's next poll picks up.
 */
#include "support/fake_web_views.h"

#include "backend/backend.h"
#include "session/wallet_rules.h"

#include <deque>

namespace orvanta {
namespace {

using Fields = std::map<std::string, std::string>;

HttpResponse post(Backend& backend, const std::string& route, const Fields& body) {
    return backend.handle({.method = "POST",
                           .url = "/wallet/" + route,
                           .headers = {{"Content-Type", "application/json"}},
                           .body = toJson(body)});
}

// Takes what lies between the first and the last quote, so updateQuantity('12') gives 12.
std::string quotedArgument(const std::string& script) {
    const std::size_t start = script.find('\'') + 1;
    return script.substr(start, script.rfind('\'') - start);
}

} // namespace

class FakeWebViews::View final : public WebView {
public:
    // The view enters itself with its owner and leaves in its destructor, which is how `isOpen`
    // and `deliver` notice that the game has closed the page.
    explicit View(FakeWebViews& owner) : owner_(owner) { owner_.view_ = this; }
    ~View() override { owner_.view_ = nullptr; }

    void allowMultipleWindows() override { owner_.page.multipleWindows = true; }
    void openLinksExternally() override { owner_.page.externalLinks = true; }
    void cleanCache() override { owner_.page.cacheCleaned = true; }
    void setUserAgent(const std::string& userAgent) override { owner_.page.userAgent = userAgent; }
    void addScript(const std::string& script) override { owner_.page.addedScripts.push_back(script); }
    void setFrame(Rectangle frame) override { owner_.page.frame = frame; }
    void show() override { owner_.page.shown = true; }

    void load(const std::string& address) override {
        owner_.page.address = address;
        // The handler is looked up when the report runs, so one that is set after `load` is still
        // called.
        reports.emplace_back([this] {
            if (onPageFinished) onPageFinished();
        });
    }

    void evaluate(const std::string& script, AnswerHandler onAnswer) override {
        owner_.page.scripts.push_back(script);
        // The script runs at delivery, not now, so a poll gets the answer that stands at that
        // moment.
        reports.emplace_back([this, script, onAnswer] { onAnswer(run(script)); });
    }

    std::deque<std::function<void()>> reports;
    Answer answer = "";
    /// The route that an approval goes to, and what is sent there.
    std::string route;
    Fields request;

private:
    Answer run(const std::string& script) {
        // Polls repeat the standing answer until something changes it. The other scripts only note
        // what is to be approved; nothing is posted before `approve`.
        if (script == "getName();" || script == "getTransact();") return answer;
        if (script.starts_with("updateQuantity(")) request["quantity"] = quotedArgument(script);
        if (script.starts_with("updateAssetId(")) request["assetIds"] = quotedArgument(script);
        if (script == "transact();") route = "deposit";
        if (script == "blend();") route = "burn";
        return std::nullopt;
    }

    FakeWebViews& owner_;
};

std::unique_ptr<WebView> FakeWebViews::create() {
    // A real view never enters itself in `view_`, so `isOpen` stays false and the player's methods
    // throw.
    if (realViews) return realViews->create();
    if (view_) throw std::logic_error("The last web view is still open.");
    // Cleared at opening, not at closing, so that a test can still look at a page that has closed.
    page = {};
    return std::make_unique<View>(*this);
}

void FakeWebViews::allowWindowsFromScripts() {
    windowsFromScripts = true;
    if (realViews) realViews->allowWindowsFromScripts();
}

void FakeWebViews::removeCookies(const std::string& address) {
    removedCookies.push_back(address);
    if (realViews) realViews->removeCookies(address);
}

float FakeWebViews::pixelsPerUnit() const {
    return realViews ? realViews->pixelsPerUnit() : scale;
}

bool FakeWebViews::deliver() {
    const bool wasOpen = isOpen();
    // A report may close the page and destroy the view with its queue. So `view_` is checked again
    // each time, and the report is moved out before it runs.
    while (view_ && !view_->reports.empty()) {
        const auto report = std::move(view_->reports.front());
        view_->reports.pop_front();
        report();
    }
    return wasOpen && !isOpen();
}

FakeWebViews::View& FakeWebViews::openView() {
    // Scripts still waiting must run first, since they set the route and the request that
    // `approve` sends.
    deliver();
    if (!view_) throw std::logic_error("No wallet page is open.");
    return *view_;
}

void FakeWebViews::signIn(const std::string& account) {
    View& view = openView();
    const HttpResponse response = post(backend_, "sign-in", {{"account", account}});
    if (!response.ok()) throw std::logic_error("The wallet refused the sign-in: " + response.body);
    // Kept in the owner, not in the view, so a page opened later can approve without another
    // sign-in.
    signer_ = fromJson<Fields>(response.body);
    view.answer = account;
}

std::string FakeWebViews::approve() {
    View& view = openView();
    if (view.route.empty()) throw std::logic_error("The wallet page has nothing to approve.");
    // `insert` leaves existing keys alone, so a field set by a script is not overwritten by the
    // signer's.
    view.request.insert(signer_.begin(), signer_.end());
    const HttpResponse response = post(backend_, view.route, view.request);
    // Unlike a refused sign-in, a refused transaction does not throw: it becomes the page's
    // answer, for the game to deal with.
    view.answer = response.ok() ? fromJson<Fields>(response.body).at("id") : std::string(failedTransaction);
    return *view.answer;
}

void FakeWebViews::answerWith(WebView::Answer answer) {
    openView().answer = std::move(answer);
}

} // namespace orvanta
