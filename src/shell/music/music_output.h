#pragma once

namespace orvanta {

/// The sound device, with the music on it.
class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    /// At 0 the device is closed, and the music later goes on where it stopped.
    virtual void playAt(float volume) = 0;
};

/// The music module's one entry. The caller owns the result.
extern "C" MusicOutput* makeMusicOutput();

} // namespace orvanta
