#pragma once

#include "window/window_driver.h"

namespace orvanta {

class Bindings;

struct TourOptions {
    std::filesystem::path folder;
    WindowSize size;
    bool lateGame = false;
};

/// A window driver that takes pictures as it goes, and fails on an error panel that it did not ask for.
class Tour : public WindowDriver {
public:
    Tour(TestGame& testGame, std::string area, TourOptions options, Bindings& bindings);

    /// Saves the window as "<area>-<number>-<name>.png".
    void picture(const std::string& name);

    /// Taps a control that opens a panel, and takes its picture.
    void open(const std::string& control, const std::string& pictureName, int nth = 0);
    /// Taps the front panel's close button, or another control that puts the panel away.
    void close(const std::string& control = "close");
    /// Opens a panel, takes its picture and closes it, by its button and once more by Esc.
    void visit(const std::string& control, const std::string& pictureName, int nth = 0);

    /// Runs an action that must lead to one of the two error panels, takes its picture and closes it.
    void expectError(const std::string& pictureName, const std::function<void()>& action);

    /// Counts what exists and what is bound by now. Every picture does this too.
    void noteBindings();

    bool lateGame() const { return options_.lateGame; }
    void settle() override;

    TestGame& game;

private:
    bool showsError() const;
    /// After a call that charged gold, the town must show what the ledger holds.
    void expectGoldOfLedger();
    void expectClosing(const std::string& means, const std::function<void()>& action);

    std::string area_;
    TourOptions options_;
    Bindings& bindings_;
    int pictureCount_ = 0;
    bool errorExpected_ = false;
    /// Whether a control was used since the game last came to rest.
    bool tapped_ = false;
    /// The server functions that moved gold since the last check.
    std::vector<std::string> goldMovedBy_;
};

} // namespace orvanta
