#pragma once

#include "engine/device.h"

#include <QThread>

namespace orvanta {

/// Plays the game's music in a loop, on a thread of its own: a slow sound server delays no frame, and a slow
/// frame makes no gap. The device is open only while there is something to hear; without one, nothing
/// happens.
class MusicPlayer : public AudioSource {
public:
    MusicPlayer();
    ~MusicPlayer() override;

    /// Nothing is loaded or played before this.
    void start() { thread_.start(); }

    void setVolume(float volume) override;
    void setMuted(bool muted) override;

private:
    class Output;

    void passOn();

    float volume_ = 1;
    bool muted_ = true;
    QThread thread_;
    /// Lives on the thread, and ends with it.
    Output* output_;
};

} // namespace orvanta
