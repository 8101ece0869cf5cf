#pragma once

#include "engine/task.h"
#include "engine/time.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvanta {

/// Measured from the top left corner of the area that the scene keeps for web pages.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rectangle&) const = default;
};

/// A web page shown inside the game. Destroying the view closes the page, and nothing is heard of it
/// afterwards. It reports between frames, never from inside a call, and may be destroyed while it reports.
class WebView {
public:
    /// No value when the script failed or gave none.
    using Answer = std::optional<std::string>;
    using AnswerHandler = std::function<void(const Answer&)>;

    virtual ~WebView() = default;

    /// Lets the page open further windows, also from its scripts.
    virtual void allowMultipleWindows() = 0;
    /// Sends the links that the page follows to the device's own browser.
    virtual void openLinksExternally() = 0;
    virtual void cleanCache() = 0;
    virtual void setUserAgent(const std::string& userAgent) = 0;
    /// Runs a script in every page that is loaded from now on, before the page's own.
    virtual void addScript(const std::string& script) = 0;
    /// In whole pixels of the device.
    virtual void setFrame(Rectangle frame) = 0;

    virtual void load(const std::string& address) = 0;
    /// Shows the view, without a fade or a slide.
    virtual void show() = 0;
    virtual void evaluate(const std::string& script, AnswerHandler onAnswer) = 0;

    /// Raised each time a page has loaded.
    std::function<void()> onPageFinished;
};

/// The device's embedded browser.
class WebViews {
public:
    virtual ~WebViews() = default;

    /// There is one view at a time: destroy the last one first.
    virtual std::unique_ptr<WebView> create() = 0;
    /// Without this, no view lets a script open a window.
    virtual void allowWindowsFromScripts() = 0;
    virtual void removeCookies(const std::string& address) = 0;
    /// How many of the device's pixels make one unit of the stage.
    virtual float pixelsPerUnit() const = 0;
};

} // namespace orvanta
