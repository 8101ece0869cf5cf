#pragma once

#include "engine/component.h"
#include "engine/web_view.h"
#include "session/wallet_rules.h"

namespace orvanta {

/// The bridge to the wallet pages. It opens one at a time, drives it with short scripts, asks it every
/// frame for its answer and hands that on through the flags below. It knows nothing of the chain.
///
/// Whoever opens a page shows the one `WebPanel`, and whoever serves a close flag hides it.
class Controller : public Component {
public:
    explicit Controller(Node& parent);

    void loginWax();
    void loginAnchor();
    void depositWax();
    void depositAnchor();
    void blendWax();
    void blendAnchor();
    void closeWeb();
    void closeBlendWeb();

    /// Places the open view over the rectangle of its page.
    void UpdateFrame();
    /// The rectangle of the panel that the page covers.
    Rectangle referenceRectangle() const;

    Rectangle ReferenceRectTransformLogin() const { return referenceRectTransformLogin; }
    Rectangle ReferenceRectTransformDeposit() const { return referenceRectTransformDeposit; }
    Rectangle ReferenceRectTransformBlend() const { return referenceRectTransformBlend; }
    Rectangle Frame() const { return frame; }
    void setReferenceRectTransformLogin(Rectangle value) { place(referenceRectTransformLogin, value); }
    void setReferenceRectTransformDeposit(Rectangle value) { place(referenceRectTransformDeposit, value); }
    void setReferenceRectTransformBlend(Rectangle value) { place(referenceRectTransformBlend, value); }
    void setFrame(Rectangle value) { place(frame, value); }

    std::unique_ptr<WebView> webView;

    /// A sign-in page has given an account.
    bool loggedIn = false;
    std::string loggedUser;

    // Requests, each cleared by the component that serves it.
    bool flagCloseWeb = false;
    bool flagOpenWeb = false;
    bool flagCloseWebBlend = false;
    bool flagOpenWebBlend = false;

    /// A deposit page, or a blend page, has been opened at some time.
    bool isDeposit = false;
    bool isBlend = false;

    // What the open page is being asked for: an account, a deposit's transaction or a blend's.
    bool isLogin = false;
    bool transactionFinished = false;
    bool blendingFinished = false;

    /// A deposit's transaction id is waiting in `transactionID`.
    bool transactDone = false;
    std::string transactionID;

    /// A blend's transaction id has arrived.
    bool isWebPanel = false;

private:
    void update() override;

    void place(Rectangle& rectangle, Rectangle value);
    std::string addressOf(std::string_view path) const;
    void createView();
    void openPage(std::string_view path, std::function<void()> onPageFinished);
    void closePage();
    void runScript(const std::string& script, WebView::AnswerHandler onAnswer);

    void sendDeposit(bool traced);
    void sendBlend();
    /// Whether the page answers otherwise than at the last poll. It is polled every frame, and the log
    /// notes an answer only when it changes.
    bool isNewAnswer(const WebView::Answer& answer);
    void takeAccount(const WebView::Answer& answer);
    void takeDeposit(const WebView::Answer& answer);
    void takeBlend(const WebView::Answer& answer);
    void reportFailedTransaction();

    /// Fits the panel in portrait and in landscape alike.
    static constexpr Rectangle pageArea{.width = 640, .height = 540};

    Rectangle referenceRectTransformLogin = pageArea;
    Rectangle referenceRectTransformDeposit = pageArea;
    Rectangle referenceRectTransformBlend = pageArea;
    /// Where the view was last placed, in pixels.
    Rectangle frame;
    /// The page's answer at the last poll; none before the first.
    std::optional<WebView::Answer> lastAnswer_;
};

} // namespace orvanta
