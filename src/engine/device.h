#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

enum class Orientation { Portrait, LandscapeLeft, AutoRotation };

/// What the game asks of the screen. The shell follows these values as far as the desktop allows.
struct Display {
    Orientation orientation = Orientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    bool neverSleep = false;
    bool runInBackground = false;
    int vSyncCount = 1;
    int targetFrameRate = 60;

    /// The window's width in pixels, which the shell keeps up to date.
    int width = 1280;

    bool portrait() const {
        return orientation == Orientation::Portrait ||
               (orientation == Orientation::AutoRotation && autorotateToPortrait);
    }
};

/// Key-value preferences that stay on the device, readable only by their owner.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<std::string> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;

    /// Writes a token or key in place of another, which joins the list of earlier ones: a back end that no
    /// longer knows the old one may know it again once its data is restored, and the way back is then kept.
    void replaceKeepingEarlier(const std::string& key, const std::string& value);
    /// Oldest first.
    std::vector<std::string> earlier(const std::string& key) const;
};

/// What plays the game's music, in an endless loop. It starts muted.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    /// From 0 to 1.
    virtual void setVolume(float volume) = 0;
    virtual void setMuted(bool muted) = 0;
};

/// The device's own web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Anything but an http or https address is ignored. False when the page was not opened: the address
    /// was of another kind, or the device has no browser that took it.
    [[nodiscard]] bool open(const std::string& address) {
        return (address.starts_with("http://") || address.starts_with("https://")) && launch(address);
    }

private:
    virtual bool launch(const std::string& address) = 0;
};

} // namespace orvanta
