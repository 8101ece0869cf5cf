#pragma once

#include "engine/web_view.h"

#include <map>
#include <vector>

namespace orvanta {

class Backend;

/// Web views whose pages behave like the wallet pages, over the same routes of the back end.
/// The test plays the player's part: `signIn`, `approve` or `refuse`, each answered at the next poll.
class FakeWebViews : public WebViews {
public:
    /// What the game has done with one view.
    struct Page {
        std::string address;
        std::string userAgent;
        std::vector<std::string> addedScripts;
        std::vector<std::string> scripts;
        Rectangle frame;
        bool multipleWindows = false;
        bool externalLinks = false;
        bool cacheCleaned = false;
        bool shown = false;
    };

    explicit FakeWebViews(Backend& backend) : backend_(backend) {}

    std::unique_ptr<WebView> create() override;
    void allowWindowsFromScripts() override;
    void removeCookies(const std::string& address) override;
    float pixelsPerUnit() const override;

    /// Finishes loading the open page and answers its scripts, as a browser does between frames.
    /// Returns whether that closed the page.
    bool deliver();
    bool isOpen() const { return view_ != nullptr; }

    // These throw when no page is open, or it has not been asked for such a thing.
    void signIn(const std::string& account);
    /// Signs the deposit or burn. Returns the page's answer: the transaction id, or "400" if the ledger
    /// refused.
    std::string approve();
    void refuse() { answerWith("400"); }
    /// Makes the page give any answer to its polls.
    void answerWith(WebView::Answer answer);

    /// The latest view, open or not.
    Page page;
    std::vector<std::string> removedCookies;
    bool windowsFromScripts = false;
    float scale = 1;
    /// While this is set, it makes the views.
    WebViews* realViews = nullptr;

private:
    class View;

    View& openView();

    Backend& backend_;
    View* view_ = nullptr;
    /// The account that signed in and its key, as the pages remember them.
    std::map<std::string, std::string> signer_;
};

} // namespace orvanta
